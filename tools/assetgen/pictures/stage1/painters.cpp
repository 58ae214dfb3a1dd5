// Stage 1's sheets: the harbour coast's strips and floor, its enemies, both bosses and Captain
// Brassmoor. Its painters are the topical ones for now.
#include "assetgen/pictures/painters.h"

namespace tav::assetgen {

void paint_stage1(cairo_t* cr, const PaintCut& c) { paint_topical(cr, c); }

}  // namespace tav::assetgen
