/*
 * Loads a table's picture and its cuts as handles and frees them again; when the whole picture
 * fails to load, every cut becomes -1.
 */
#include "scenes/scene_pictures.h"

#include "platform/platform.h"

namespace tav {

LoadedPicture load_scene_picture(const ScenePicture& picture) {
  LoadedPicture loaded;
  loaded.whole = LoadImage(picture.file);
  for (const SceneCut& c : picture.cuts)
    loaded.cuts.push_back(loaded.whole < 0 ? -1 : CutImage(c.x, c.y, c.w, c.h, loaded.whole));
  return loaded;
}

void release_scene_picture(LoadedPicture& picture) {
  for (int handle : picture.cuts) DeleteHandle(handle);
  DeleteHandle(picture.whole);
  // Reset to -1 with no cuts, so cut_of then reports every cut as missing.
  picture = LoadedPicture{};
}

int cut_of(const LoadedPicture& picture, std::size_t index) {
  return index < picture.cuts.size() ? picture.cuts[index] : -1;
}

}  // namespace tav
