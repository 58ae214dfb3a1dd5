// Stage 1's own painters, entered through paint_stage1 by the table of each cut.
#pragma once

#include <cairo.h>

#include "assetgen/pictures/painters.h"

namespace tav::assetgen {

void paint_stage1_enemy(cairo_t* cr, const PaintCut& c);
void paint_stage1_boss(cairo_t* cr, const PaintCut& c);      // both bosses, their parts, the beam excepted
void paint_stage1_backdrop(cairo_t* cr, const PaintCut& c);  // the coast strips and the sea's floor tiles

}  // namespace tav::assetgen
