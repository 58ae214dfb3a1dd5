// The cast of the story pictures, drawn as busts in one vector style: Mel, the six commanders and
// the people of the coast. Each draws around (0, 0) = the middle of the face, at unit scale a face
// about 100 px across; the caller translates and scales.
#pragma once

#include <cairo.h>

#include "assetgen/pictures/draw.h"

namespace tav::assetgen::story_art {

enum class Who {
  nobody,
  mel,
  ferrox,
  nimbra,
  tidewrack,
  cogsworth,
  morvane,
  oda,
  wren,
  pip,
  lina,
  kell,
  child,
  tock,
  herald,
};

// Mel, the lavender sky-fox familiar; `flap` -0.5..0.4 turns the wings; `worried` droops the ears.
void draw_mel(cairo_t* cr, double flap = 0.0, bool worried = false);
// A bust of anyone but Tavirna (her portrait lives with the other characters) and Brassmoor.
void draw_bust(cairo_t* cr, Who who);

}  // namespace tav::assetgen::story_art
