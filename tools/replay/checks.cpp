/*
 * Validates companion command-line input and the files it touches before any game is played,
 * returning either a parsed value or a ready-to-print message. Frame ranges are split at colons,
 * and each part goes through parse_number. Replay and output-folder checks ask the file system
 * first, then try a real open, so that permission and mount problems show up too.
 */
#include "replay/checks.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "services/input.h"

namespace tav::companion {

namespace fs = std::filesystem;

std::optional<long> parse_number(const char* text) {
  char* end = nullptr;
  // Cleared so that an ERANGE seen afterwards can only come from this strtol call.
  errno = 0;
  long v = std::strtol(text, &end, 10);
  // Empty text and trailing characters are refused: "12x" leaves end at 'x'.
  if (!text[0] || *end || errno == ERANGE) return std::nullopt;
  return v;
}

std::optional<FrameRange> parse_frame_range(const std::string& text) {
  long parts[3] = {};
  std::size_t from = 0;
  for (int i = 0; i < 3; ++i) {
    // The third part runs to the end of the text, so "1:2:3:4" gives the part "3:4", which the
    // digit check refuses.
    const std::size_t colon = i < 2 ? text.find(':', from) : text.size();
    if (colon == std::string::npos) return std::nullopt;
    const std::string part = text.substr(from, colon - from);
    // Digits only: no sign, no white space, nothing strtol would skip or accept beyond a number.
    if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const auto n = parse_number(part.c_str());
    if (!n) return std::nullopt;
    parts[i] = *n;
    from = colon + 1;
  }
  const FrameRange r{parts[0], parts[1], parts[2]};
  // "10:20:5" passes; "0:5:1", "9:3:1" and "1:2:0" do not.
  if (r.first < 1 || r.last < r.first || r.step < 1) return std::nullopt;
  return r;
}

std::string frame_range_text(const FrameRange& r) {
  return std::to_string(r.first) + ":" + std::to_string(r.last) + ":" + std::to_string(r.step);
}

std::optional<std::string> replay_file_problem(const std::string& path) {
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  // Tested before ec, because a missing path also sets ec and the plain message reads better.
  if (st.type() == fs::file_type::not_found) return "cannot open replay " + path + ": no such file";
  if (ec) return "cannot open replay " + path + ": " + ec.message();
  if (fs::is_directory(st)) return "cannot open replay " + path + ": it is a folder";
  if (!fs::is_regular_file(st)) return "cannot open replay " + path + ": not a plain file";
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return "cannot open replay " + path + ": " + std::strerror(errno);
  char probe = 0;
  // An empty file reads 0 bytes without an error, so it passes here and only the size warning
  // flags it.
  const bool unreadable = std::fread(&probe, 1, 1, f) == 0 && std::ferror(f) != 0;
  // Saved before fclose, which may change errno.
  const int read_error = errno;
  std::fclose(f);
  if (unreadable) return "cannot read replay " + path + ": " + std::strerror(read_error);
  return std::nullopt;
}

std::optional<std::string> replay_size_warning(const std::string& path) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(path, ec);
  // When the size cannot be read, no warning is given.
  if (ec || size == static_cast<std::uintmax_t>(replay_buffer_size)) return std::nullopt;
  return "warning: " + path + " holds " + std::to_string(size) + " bytes, not " +
         std::to_string(replay_buffer_size) +
         "; it plays as the game loads it (missing bytes read as buttons 1 and 2 held, extra bytes are ignored)";
}

// A probe file made and removed again: the folder's permissions alone do not tell (root passes
// them, a read-only file system does not).
std::optional<std::string> output_folder_problem(const std::string& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  std::error_code is_folder_ec;
  if (!fs::is_directory(folder, is_folder_ec)) return "cannot write to " + folder + ": " + (ec ? ec.message() : "not a folder");
  const std::string probe = (fs::path(folder) / ".tavirna-render-probe").string();
  // The "x" mode makes the open fail instead of reusing an existing file.
  std::FILE* f = std::fopen(probe.c_str(), "wbx");
  if (!f) return "cannot write to " + folder + ": " + std::strerror(errno);
  std::fclose(f);
  // A failed removal is ignored; the open has already shown that the folder takes writes.
  fs::remove(probe, ec);
  return std::nullopt;
}

}  // namespace tav::companion
