// Stage 2's own painters, entered through paint_stage2 by the table of each cut.
#pragma once

#include <cairo.h>

#include "assetgen/pictures/draw.h"
#include "assetgen/pictures/painters.h"

namespace tav::assetgen {

// The plateau's palette: sand, rust and olive, with the invaders' iron.
namespace plateau {
constexpr Rgb sand = hex(0xb89a68), sand_dark = hex(0x7a6444), rusty = hex(0x9a4a2a), rusty_dark = hex(0x5e2c1c),
              olive_drab = hex(0x6f7a3e), olive_deep = hex(0x434a26), iron = hex(0x4e5058), iron_light = hex(0x7a7c84),
              ember = hex(0xff7a2a), outline = hex(0x17120e);
}

void paint_stage2_enemy(cairo_t* cr, const PaintCut& c);     // walkers, cannons, hatches, swoopers, spinners, turret
void paint_stage2_ground(cairo_t* cr, const PaintCut& c);    // blocks, bunkers, guns, wrecks, mines
void paint_stage2_boss(cairo_t* cr, const PaintCut& c);      // the gun platform and the twin craft
void paint_stage2_backdrop(cairo_t* cr, const PaintCut& c);  // the fortress floor's strips
void paint_stage2_people(cairo_t* cr, const PaintCut& c);    // Marshal Ferrox and the win picture

}  // namespace tav::assetgen
