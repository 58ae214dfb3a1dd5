// Stage 1's sheets, the harbour coast: its strips and floor, its raiders and both bosses are
// painted here; the dialogue, Captain Brassmoor's portrait, the win picture and the beam go to the
// topical painters.
#include "assetgen/pictures/stage1/stage1.h"

namespace tav::assetgen {

void paint_stage1(cairo_t* cr, const PaintCut& c) {
  switch (c.table) {
    case ImageTable::enemy: return paint_stage1_enemy(cr, c);
    case ImageTable::boss:
    case ImageTable::boss_part: return paint_stage1_boss(cr, c);
    case ImageTable::background_strip:
    case ImageTable::base_tile: return paint_stage1_backdrop(cr, c);
    default: return paint_topical(cr, c);
  }
}

}  // namespace tav::assetgen
