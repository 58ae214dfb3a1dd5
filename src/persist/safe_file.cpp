#include "persist/safe_file.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define TAVIRNA_POSIX_FILES 1
#endif

namespace tav {

namespace fs = std::filesystem;

namespace {

// Pushes the bytes to the disk before the rename, so a power cut cannot leave a renamed but empty file.
bool flush_to_disk(std::FILE* f) {
  if (std::fflush(f) != 0) return false;
#ifdef TAVIRNA_POSIX_FILES
  if (fsync(fileno(f)) != 0) return false;
#endif
  return true;
}

// A file made new at `temp`: never an existing file and never reached through a link, so a link
// planted under the temporary name cannot turn a save into a write over the file it points at.
// A leftover of that name (a file or a link, never a folder) is removed first.
std::FILE* create_temporary(const std::string& temp) {
  std::error_code ec;
  if (fs::symlink_status(temp, ec).type() != fs::file_type::directory) fs::remove(temp, ec);
#ifdef TAVIRNA_POSIX_FILES
  int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  std::FILE* f = fdopen(fd, "wb");
  if (!f) close(fd);
  return f;
#else
  return std::fopen(temp.c_str(), "wbx");  // exclusive: fails on anything already there
#endif
}

// Removes the temporary again when the write fails; only a file this call made.
bool write_temporary(const std::string& temp, std::span<const std::byte> bytes) {
  std::FILE* f = create_temporary(temp);
  if (!f) return false;
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = ok && flush_to_disk(f);
  ok = (std::fclose(f) == 0) && ok;
  std::error_code ec;
  if (!ok) fs::remove(temp, ec);
  return ok;
}

// A rename is an entry in the folder: until the folder itself reaches the disk, a power cut may
// bring back the old name or none. Best effort: a file system that cannot sync folders still has
// the complete file under one of the two names.
void flush_folder_of(const std::string& path) {
#ifdef TAVIRNA_POSIX_FILES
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
  if (!write_temporary(temp, bytes)) return false;
  std::error_code ec;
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
  if (fs::symlink_status(temp, ec).type() != fs::file_type::regular) return;
  // A young one may be a save of another copy of the game, running now; a save takes far less.
  const auto written = fs::last_write_time(temp, ec);
  if (!ec && fs::file_time_type::clock::now() - written > leftover_age) fs::remove(temp, ec);
}

std::optional<std::size_t> read_regular_file(const std::string& path, std::span<std::byte> into) {
#ifdef TAVIRNA_POSIX_FILES
  // Opened without waiting, so a pipe or a device never holds the game up, then let through only
  // when it is a plain file.
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return std::nullopt;
  }
  std::size_t got = 0;
  while (got < into.size()) {
    const ssize_t n = read(fd, into.data() + got, into.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  close(fd);
  return got;
#else
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  in.read(reinterpret_cast<char*>(into.data()), static_cast<std::streamsize>(into.size()));
  return static_cast<std::size_t>(in.gcount());
#endif
}

std::optional<int> read_int_file(const std::string& path) {
  // An option file holds one short number; anything past the first few hundred bytes is not ours.
  char text[256] = {};
  const auto got = read_regular_file(path, std::as_writable_bytes(std::span(text, sizeof text - 1)));
  if (!got) return std::nullopt;
  const char* p = text;
  const char* end = text + *got;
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
