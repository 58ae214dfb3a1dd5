// Stage 5's drawing vocabulary: the foundry's palette (brass, copper, iron and ember red) and the
// shapes its machines are built from — gears, rivets, lamps, barrels, scorch and cracks.
#pragma once

#include <cairo.h>

#include "assetgen/pictures/draw.h"
#include "assetgen/pictures/painters.h"

namespace tav::assetgen::foundry {

inline constexpr Rgb brass = hex(0xc09a3e), brass_dark = hex(0x7a5a22), copper = hex(0xb8683a),
                     copper_dark = hex(0x6e3a22), iron = hex(0x4a4550), iron_dark = hex(0x2a262e),
                     soot = hex(0x17141a), ember = hex(0xff5a1e), ember_hot = hex(0xffb040),
                     verdigris = hex(0x4f8a78), line = hex(0x140e10);

// A toothed wheel centred at (x, y), turned by `turn` radians, with a dark hub.
void gear(cairo_t* cr, double x, double y, double r, int teeth, Rgb c, double turn, double hub = 0.35);
// A ring of small rivets.
void rivets(cairo_t* cr, double x, double y, double r, int n, Rgb c, double size = 1.6);
// A round lamp: lit glows, unlit is dull.
void lamp(cairo_t* cr, double x, double y, double r, Rgb c, bool lit);
// A barrel from (x, y) pointing down, `len` long and `w` wide, with a muzzle ring; a hot muzzle glows.
void barrel(cairo_t* cr, double x, double y, double len, double w, Rgb c, bool hot);
// Battle damage: a few dark cracks and a soot smear, laid out by seed.
void scorch(cairo_t* cr, double cx, double cy, double r, int seed);
// The painter for each group of stage 5's cuts.
void paint_foundry_enemy(cairo_t* cr, const PaintCut& c);
void paint_foundry_work(cairo_t* cr, const PaintCut& c);   // ground works and the barge
void paint_orrery(cairo_t* cr, const PaintCut& c);         // the stage boss
void paint_foundry_strip(cairo_t* cr, const PaintCut& c);  // the background
void paint_cogsworth(cairo_t* cr, const PaintCut& c);      // portrait and victory picture

}  // namespace tav::assetgen::foundry
