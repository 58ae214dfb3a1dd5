#include "persist/safe_file.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tav {

namespace fs = std::filesystem;

namespace {

// Pushes the bytes to the disk before the rename, so a power cut cannot leave a renamed but empty file.
bool flush_to_disk(std::FILE* f) {
  if (std::fflush(f) != 0) return false;
#if __has_include(<unistd.h>)
  if (fsync(fileno(f)) != 0) return false;
#endif
  return true;
}

bool write_temporary(const std::string& temp, std::span<const std::byte> bytes) {
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = ok && flush_to_disk(f);
  ok = (std::fclose(f) == 0) && ok;
  return ok;
}

// A rename is an entry in the folder: until the folder itself reaches the disk, a power cut may
// bring back the old name or none. Best effort: a file system that cannot sync folders still has
// the complete file under one of the two names.
void flush_folder_of(const std::string& path) {
#if __has_include(<unistd.h>)
  fs::path folder = fs::path(path).parent_path();
  if (folder.empty()) folder = ".";
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
#else
  (void)path;
#endif
}

}  // namespace

std::string temporary_path(const std::string& path) { return path + ".tmp"; }

bool write_file_safely(const std::string& path, std::span<const std::byte> bytes) {
  const std::string temp = temporary_path(path);
  std::error_code ec;
  if (!write_temporary(temp, bytes)) {
    fs::remove(temp, ec);
    return false;
  }
  fs::rename(temp, path, ec);
  if (ec) {
    fs::remove(temp, ec);
    return false;
  }
  flush_folder_of(path);
  return true;
}

void remove_leftover_of(const std::string& path) {
  const std::string temp = temporary_path(path);
  std::error_code ec;
  // Only a plain file: a folder or a link of that name is not something we left behind.
  if (fs::symlink_status(temp, ec).type() == fs::file_type::regular) fs::remove(temp, ec);
}

std::optional<int> read_int_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // An option file holds one short number; anything past the first few hundred bytes is not ours.
  char text[256] = {};
  in.read(text, sizeof text - 1);
  const char* p = text;
  const char* end = text + in.gcount();
  while (p < end && std::isspace(static_cast<unsigned char>(*p))) ++p;
  if (end - p >= 2 && *p == '+' && std::isdigit(static_cast<unsigned char>(p[1]))) ++p;
  int value = 0;
  auto [stop, err] = std::from_chars(p, end, value);
  if (err != std::errc{} || stop == p) return std::nullopt;
  return value;
}

std::string option_folder() {
  std::error_code ec;
  if (fs::is_directory("Option", ec)) return "Option";
  if (fs::is_directory("option", ec)) return "option";
  return "Option";
}

}  // namespace tav
