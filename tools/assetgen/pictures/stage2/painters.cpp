// Stage 2's sheets. Nothing of its own yet: every cut goes to the topical painters.
#include "assetgen/pictures/painters.h"

namespace tav::assetgen {

void paint_stage2(cairo_t* cr, const PaintCut& c) { paint_topical(cr, c); }

}  // namespace tav::assetgen
