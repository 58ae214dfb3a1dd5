// A fresh temporary working directory per test, removed afterwards.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace tav::testing {

// Makes a unique directory under the system temp folder and works inside it until destruction.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tavirna-test-XXXXXX").string();
    // mkdtemp fills in the six X's in place and creates the directory, so the pattern must be a
    // writable buffer.
    path_ = mkdtemp(pattern.data());
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  // The working directory is restored before the tree is removed. The error_code overloads keep
  // both steps from throwing in a destructor.
  ~TempDir() {
    std::error_code ec;
    std::filesystem::current_path(old_, ec);
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

  // Creates any missing parent directories, then writes the bytes unchanged in binary mode.
  void write(const std::string& relative, const std::string& content) const {
    std::filesystem::path p = path_ / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
  }

 private:
  std::filesystem::path path_;
  std::filesystem::path old_;
};

}  // namespace tav::testing
