/*
 * Keeps per-difficulty replay folders under replay/, relative to the working folder, and the
 * shared replay_list the title page reads. Listing walks the current difficulty's folder, keeps
 * regular .rpy files of allowed name length, sorts them, caps them at replay_list_limit and
 * numbers each by position. Saving and loading both go through replay_buffer. The leftover sweep
 * rebuilds the same name pattern that replay_file_name produces, so it can only touch files a save
 * wrote.
 */
#include "persist/replay_files.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "persist/option_names.h"
#include "persist/safe_file.h"
#include "player/player.h"
#include "services/input.h"
#include "services/run_state.h"

namespace tav {

namespace fs = std::filesystem;

std::vector<ReplayEntry> replay_list;

namespace {

constexpr char missing_byte = '0';  // reads back as buttons 1 and 2 held

// An out-of-range difficulty is clamped, so 7 reads as "insane" and -1 as "easy".
const char* difficulty_name(int d) { return difficulty_names[std::clamp(d, 0, 3)]; }

// Case is ignored, so "RUN.RPY" passes as well as "run.rpy".
bool ends_with_rpy(const std::string& name) {
  if (name.size() < 4) return false;
  std::string tail = name.substr(name.size() - 4);
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == ".rpy";
}

// A stat error counts as not listable. The length limits include the ".rpy" tail, so ".rpy" alone,
// with 4 characters, is accepted.
bool listable(const fs::directory_entry& entry, const std::string& name) {
  std::error_code ec;
  if (!entry.is_regular_file(ec) || ec) return false;
  return name.size() >= replay_name_min && name.size() <= replay_name_max && ends_with_rpy(name);
}

}  // namespace

// For example, difficulty 2 and score 12345 give "replay/hard/hard_000012345.rpy".
std::string replay_file_name(int difficulty, int score) {
  char path[64];
  const char* name = difficulty_name(difficulty);
  std::snprintf(path, sizeof path, "replay/%s/%s_%09d.rpy", name, name, score);
  return path;
}

std::string listed_replay_path(int difficulty, const std::string& name) {
  return std::string("replay/") + difficulty_name(difficulty) + "/" + name;
}

std::string sample_replay_path() { return option_file("mihon.rpy"); }

bool sample_replay_present() {
  std::error_code ec;
  return fs::is_regular_file(sample_replay_path(), ec);
}

void empty_replay_list() { replay_list.clear(); }

// Names come back sorted, so the page reads the same on every file system.
int list_replays() {
  empty_replay_list();
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(std::string("replay/") + difficulty_name(difficulty), ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (listable(*it, name)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  // Sorting happens before the cut, so the first 1000 names in sort order stay and each entry's
  // index is its place in that order.
  if (names.size() > static_cast<std::size_t>(replay_list_limit)) names.resize(replay_list_limit);
  for (std::string& name : names)
    replay_list.push_back(ReplayEntry{std::move(name), static_cast<int>(replay_list.size())});
  return static_cast<int>(replay_list.size());
}

bool save_replay() {
  std::error_code ec;
  fs::create_directories(std::string("replay/") + difficulty_name(difficulty), ec);
  // The whole buffer is written, whatever length of game it holds.
  return write_file_safely(replay_file_name(difficulty, player_state.player_score), std::as_bytes(std::span(replay_buffer)));
}

bool saved_replay_name(int difficulty, const std::string& name) {
  const std::string prefix = std::string(difficulty_name(difficulty)) + "_";
  constexpr std::size_t digits = 9;
  // For example, "normal_000000100.rpy" has length 7 + 9 + 4 = 20.
  if (name.size() != prefix.size() + digits + 4 || !name.starts_with(prefix) || !name.ends_with(".rpy")) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()),
                     name.begin() + static_cast<std::ptrdiff_t>(prefix.size() + digits),
                     [](char c) { return c >= '0' && c <= '9'; });
}

void remove_replay_leftovers() {
  // The suffix is taken as what temporary_path adds to an empty name.
  const std::string tmp = temporary_path("");
  for (int d = 0; d < 4; ++d) {
    const std::string folder = std::string("replay/") + difficulty_name(d);
    std::vector<std::string> ours;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
      const std::string name = it->path().filename().string();
      if (name.ends_with(tmp) && saved_replay_name(d, name.substr(0, name.size() - tmp.size())))
        ours.push_back(folder + "/" + name.substr(0, name.size() - tmp.size()));
    }
    // Removed after the listing, so the walk never sees its folder change under it.
    for (const std::string& path : ours) remove_leftover_of(path);
  }
}

void load_replay(const std::string& path) {
  // An unreadable file counts as 0 bytes read, so the whole buffer becomes missing_byte.
  const auto got = static_cast<std::ptrdiff_t>(
      read_regular_file(path, std::as_writable_bytes(std::span(replay_buffer))).value_or(0));
  std::fill(replay_buffer.begin() + got, replay_buffer.end(), static_cast<std::uint8_t>(missing_byte));
}

}  // namespace tav
