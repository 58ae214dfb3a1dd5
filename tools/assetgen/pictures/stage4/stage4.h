// Stage 4's painters, the fleet at sea: the battleship (boss sheet), the walker, shells, bomblets
// and beams (enemy sheet), the open-sea strips and Commodore Tidewrack's portrait.
// Palette: navy sea, steel hulls with brass trim and rust waterlines, foam white; the invaders'
// demon eyes glow red on every vessel.
#pragma once

#include <cairo.h>

#include "assetgen/pictures/draw.h"
#include "assetgen/pictures/painters.h"

namespace tav::assetgen {

inline constexpr Rgb s4_steel = hex(0x687890), s4_steel_dark = hex(0x4a5668), s4_steel_deep = hex(0x2c3442),
                     s4_deck = hex(0x7888a0), s4_brass = hex(0xc49a3e), s4_rust = hex(0x8e3b2e),
                     s4_foam = hex(0xeef6fb), s4_navy = hex(0x14284a), s4_outline = hex(0x0c1018),
                     s4_eye = hex(0xff3b2e), s4_hazard = hex(0xf2c230);

void paint_stage4_battleship(cairo_t* cr, const PaintCut& c);
void paint_stage4_walker(cairo_t* cr, const PaintCut& c);
void paint_stage4_small(cairo_t* cr, const PaintCut& c);  // shells, bomblets, the stage's bullets
void paint_stage4_backdrop(cairo_t* cr, const PaintCut& c);
void draw_tidewrack(cairo_t* cr);  // 300 x 397, facing left toward the heroine

// Shared bits of the fleet's look.
void s4_mirror(cairo_t* cr, double w);
void s4_eye_glow(cairo_t* cr, double x, double y, double r);
void s4_rivet_row(cairo_t* cr, double x0, double y0, double x1, double y1, int n);
void s4_stroke(cairo_t* cr, Rgb c, double width, double alpha = 1.0);

}  // namespace tav::assetgen
