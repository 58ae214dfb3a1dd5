/*
 * Every boss cut is painted with the generic placeholder picture.
 */
#include "assetgen/pictures/draw.h"
#include "assetgen/pictures/painters.h"

namespace tav::assetgen {

void paint_boss(cairo_t* cr, const PaintCut& c) { paint_placeholder(cr, c); }

}  // namespace tav::assetgen
