// Stage 2's sheets, the fortress plateau: its strips, walkers and ground works, both bosses,
// Marshal Ferrox's portrait and the win picture are painted here; the dialogue lines go to the
// topical painter, which renders them from the stage's dialogue text.
#include "assetgen/pictures/stage2/stage2.h"

namespace tav::assetgen {

void paint_stage2(cairo_t* cr, const PaintCut& c) {
  switch (c.table) {
    case ImageTable::enemy: return paint_stage2_enemy(cr, c);
    case ImageTable::ground: return paint_stage2_ground(cr, c);
    case ImageTable::boss:
    case ImageTable::boss_part: return paint_stage2_boss(cr, c);
    case ImageTable::background_strip: return paint_stage2_backdrop(cr, c);
    case ImageTable::face:
    case ImageTable::stage_picture: return paint_stage2_people(cr, c);
    default: return paint_topical(cr, c);
  }
}

}  // namespace tav::assetgen
