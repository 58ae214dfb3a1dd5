// Where the loaders read the game's data. The game names its files relative to the folder that
// holds data/ ("data/jiki.bmp"); a portable copy reads them from the working folder, an installed
// game from its share folder while it works in the player's save folder.
#pragma once

#include <string>

namespace tav {

// The file a loader opens for `path`: a relative path under the data folder (SetDataFolder), any
// other path as given.
std::string data_file(const char* path);

}  // namespace tav
