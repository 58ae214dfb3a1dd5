// A fresh, empty working folder per file test, with the folders the build ships beside the game.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "test_dirs.h"

namespace tav::testing {

class FileTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = std::make_unique<TempDir>(); }
  void TearDown() override { dir_.reset(); }

  static void write_text(const std::string& path, const std::string& text) {
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Option with option pointing at it, and the four replay folders.
  static void make_install_folders() {
    std::filesystem::create_directory("Option");
    std::filesystem::create_directory_symlink("Option", "option");
    for (const char* d : {"easy", "normal", "hard", "insane"})
      std::filesystem::create_directories(std::string("replay/") + d);
  }

 private:
  std::unique_ptr<TempDir> dir_;
};

}  // namespace tav::testing
