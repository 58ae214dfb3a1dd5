#include "persist/game_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "persist/replay_files.h"
#include "persist/safe_file.h"
#include "platform/data_folder.h"
#include "platform/platform.h"

namespace tav {

namespace fs = std::filesystem;

namespace {

// Where an install puts the data, relative to the executable's folder: the Debian games layout
// first (games/ and share/games/tavirna), then the plain one (bin/ and share/tavirna).
constexpr std::array<const char*, 2> installed_data_folders{"../share/games/tavirna", "../share/tavirna"};

bool holds_data(const fs::path& folder) {
  std::error_code ec;
  return fs::is_directory(folder / "data", ec);
}

bool set(const char* value) { return value && *value; }

// $XDG_DATA_HOME when it is an absolute path (a relative one is to be ignored), else ~/.local/share.
fs::path data_home(const char* xdg_data_home, const char* home) {
  if (set(xdg_data_home) && fs::path(xdg_data_home).is_absolute()) return xdg_data_home;
  if (set(home)) return fs::path(home) / ".local/share";
  return {};
}

}  // namespace

GameFolders find_game_folders(const fs::path& executable_folder, const char* xdg_data_home, const char* home) {
  const GameFolders portable{executable_folder, executable_folder, false};
  if (holds_data(executable_folder)) return portable;
  const fs::path home_folder = data_home(xdg_data_home, home);
  for (const char* relative : installed_data_folders) {
    fs::path data = (executable_folder / relative).lexically_normal();
    // No home to save in: no save folder, rather than one inside the install.
    if (holds_data(data)) return GameFolders{data, home_folder.empty() ? fs::path{} : home_folder / "tavirna", true};
  }
  return portable;
}

GameFolders game_folders_of_this_process(const char* argv0) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) exe = fs::absolute(argv0, ec);
  const char* home = std::getenv("HOME");
  if (!set(home))
    if (const passwd* entry = getpwuid(getuid())) home = entry->pw_dir;
  return find_game_folders(exe.parent_path(), std::getenv("XDG_DATA_HOME"), home);
}

bool enter_game_folders(const GameFolders& folders) {
  // The portable layout reads data/ from the working folder, by the very paths the game names.
  SetDataFolder(folders.installed ? folders.data.c_str() : "");
  if (folders.saves.empty()) return false;
  std::error_code ec;
  if (folders.installed) {
    for (const char* name : difficulty_names) fs::create_directories(folders.saves / "replay" / name, ec);
    fs::create_directories(folders.saves / "screenshots", ec);
  }
  fs::current_path(folders.saves, ec);
  return !ec;
}

bool restore_sample_replay() {
  const std::string target = sample_replay_path();
  std::error_code ec;
  if (fs::is_regular_file(target, ec)) return true;
  if (fs::exists(fs::symlink_status(target, ec))) return false;  // something else of that name: left alone
  std::ifstream in(data_file(shipped_sample_replay), std::ios::binary);
  if (!in) return false;
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  return write_file_safely(target, std::as_bytes(std::span<const char>(bytes)));
}

}  // namespace tav
