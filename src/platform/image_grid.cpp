// A sheet cut into a grid of equal cells, on either platform: built from its LoadImage and CutImage.
#include "platform/platform.h"

namespace tav {

int LoadImageGrid(const char* path, int count, int columns, int, int cell_w, int cell_h, int* handles) {
  int sheet = LoadImage(path);
  for (int i = 0; i < count; ++i)
    handles[i] = sheet < 0 ? -1 : CutImage((i % columns) * cell_w, (i / columns) * cell_h, cell_w, cell_h, sheet);
  return sheet < 0 ? -1 : 0;
}

}  // namespace tav
