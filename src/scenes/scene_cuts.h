// The shape of a front-end scene's picture table: each file the scene loads, its full size, and the
// rectangles the scene cuts from it. The asset baker paints from these same tables, so a picture
// always has every cut the scene asks for; keep every cut inside its sheet.
#pragma once

#include <span>

namespace tav {

struct SceneCut {
  int x, y, w, h;
};

struct ScenePicture {
  const char* file;
  int width, height;               // the whole picture
  std::span<const SceneCut> cuts;  // empty: the scene draws the picture whole
  const char* content;             // what the picture shows, for whoever paints it
};

// True when every cut lies inside its picture (checked at compile time by each table).
consteval bool cuts_fit(std::span<const ScenePicture> pictures) {
  for (const ScenePicture& p : pictures)
    for (const SceneCut& c : p.cuts)
      if (c.x < 0 || c.y < 0 || c.w <= 0 || c.h <= 0 || c.x + c.w > p.width || c.y + c.h > p.height) return false;
  return true;
}

}  // namespace tav
