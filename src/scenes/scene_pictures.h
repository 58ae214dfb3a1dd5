// Loading a scene's pictures from its table (scene_cuts.h) and freeing them again.
// Handles of pictures that failed to load are -1 and draw nothing.
#pragma once

#include <span>
#include <vector>

#include "scenes/scene_cuts.h"

namespace tav {

struct LoadedPicture {
  int whole = -1;          // the picture itself
  std::vector<int> cuts;   // one handle per cut of its table, in table order
};

LoadedPicture load_scene_picture(const ScenePicture& picture);
void release_scene_picture(LoadedPicture& picture);
// The handle of a cut, or -1 when it is missing.
int cut_of(const LoadedPicture& picture, std::size_t index);

}  // namespace tav
