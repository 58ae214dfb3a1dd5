// Stage 6's own painters, entered through paint_stage6 by the table of each cut, and the citadel's
// palette: black stone, crimson armour seams and a sickly green glow.
#pragma once

#include <cairo.h>

#include "assetgen/pictures/draw.h"
#include "assetgen/pictures/painters.h"

namespace tav::assetgen::citadel_art {

constexpr Rgb obsidian = hex(0x17121d), basalt = hex(0x2b2433), iron = hex(0x3d3646), crimson = hex(0xb3182f),
              blood = hex(0x5c0a1b), bile = hex(0x8fe04a), bile_dark = hex(0x3f7a1e), bone = hex(0xd6ccb4),
              ink = hex(0x0a0710);

// An armour plate: a dark shaded shape with a crimson seam around it.
void armour_plate(cairo_t* cr, double x, double y, double w, double h, double r, Rgb base = iron);
// A demon eye glowing sickly green (lit) or smouldering (unlit).
void green_eye(cairo_t* cr, double x, double y, double r, bool lit);
// A crimson rune ring: a thin glowing circle with tick marks.
void rune_ring(cairo_t* cr, double x, double y, double r, double turn, double alpha);
void spike(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c);

void paint_enemy(cairo_t* cr, const PaintCut& c);
void paint_ground(cairo_t* cr, const PaintCut& c);
void paint_boss(cairo_t* cr, const PaintCut& c);
void paint_backdrop(cairo_t* cr, const PaintCut& c);  // the wall strips and the gate's pulse
void paint_picture(cairo_t* cr, const PaintCut& c);   // the Duke, his visions and the victory picture

}  // namespace tav::assetgen::citadel_art
