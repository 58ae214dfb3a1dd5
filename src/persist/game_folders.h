// Where the game reads its data and keeps its saves. Started from a folder that holds data/ beside
// the executable (the build tree, a portable copy), both are that folder, as they always were.
// Installed, the data lies in the share folder of the install prefix, found from the executable,
// so any prefix (or a staged copy) runs as it lies; the saves go to the player's data home, and
// nothing is ever written into the prefix.
#pragma once

#include <filesystem>

namespace tav {

struct GameFolders {
  std::filesystem::path data;   // the folder that holds data/
  std::filesystem::path saves;  // the folder that holds Option/, replay/ and screenshots/
  bool installed = false;
};

// The folders for an executable in `executable_folder`, given $XDG_DATA_HOME and $HOME (null or
// empty when unset). With no data found anywhere, the portable layout; installed with no home at
// all, no save folder (empty).
GameFolders find_game_folders(const std::filesystem::path& executable_folder, const char* xdg_data_home,
                              const char* home);
// The same for this process, from its executable and environment.
GameFolders game_folders_of_this_process(const char* argv0);

// Points the loaders at the data folder and makes the save folder the working folder. An installed
// game first creates its save folder with the replay folders and screenshots/ in it. False when
// there is no save folder or it cannot be made or entered (the working folder is then left as it
// was; the data is found all the same).
bool enter_game_folders(const GameFolders& folders);

// The sample replay shipped with the data, and its copy in the option folder the demo plays.
inline constexpr const char* shipped_sample_replay = "data/mihon.rpy";
// Copies the shipped sample replay into the option folder when it is missing there; true when the
// option folder holds one afterwards.
bool restore_sample_replay();

}  // namespace tav
