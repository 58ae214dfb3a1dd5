// Stage 3's own painters, entered through paint_stage3 by the table of each cut, and the canyon's
// palette they share: cloud white and lavender armour, cold blue trim, violet lenses.
#pragma once

#include <cairo.h>

#include "assetgen/pictures/draw.h"
#include "assetgen/pictures/painters.h"

namespace tav::assetgen {

namespace canyon {
constexpr Rgb cloud = hex(0xd8d4ea), lavender = hex(0x9a8cc4), violet = hex(0x7a4ec8), deep_violet = hex(0x3a2a6a),
              cold_blue = hex(0x5a8ad8), ice = hex(0xa8d4ff), steel = hex(0x6a7088), ink = hex(0x120e22),
              lens = hex(0xc86bff), ember = hex(0xff7a3a), gold = hex(0xf0c050);
}  // namespace canyon

void paint_stage3_enemy(cairo_t* cr, const PaintCut& c);     // the canyon's flyers, the ring and its pods
void paint_stage3_boss(cairo_t* cr, const PaintCut& c);      // the crab fortress, the mid-boss and its beams
void paint_stage3_backdrop(cairo_t* cr, const PaintCut& c);  // the canyon strips
void paint_stage3_people(cairo_t* cr, const PaintCut& c);    // Admiral Nimbra and the victory picture

// Shared bits of the stage's look.
void lens_eye(cairo_t* cr, double x, double y, double r, bool lit);
void smoke_and_scorch(cairo_t* cr, double cx, double cy, double r, int seed);

}  // namespace tav::assetgen
