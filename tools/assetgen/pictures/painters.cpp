// Routes each cut to the painter of its kind of picture.
#include "assetgen/pictures/painters.h"

#include <cstring>
#include <string>

#include "assetgen/pictures/draw.h"
#include "assetgen/pictures/story.h"
#include "assetgen/pictures/stage_sheets.h"

namespace tav::assetgen {

// Returns a stage 1..6 only when that stage is the sole table naming file; a file in stage 0's
// table, in two different stages or in none gives 0. Stage 0 is scanned first, so any file it
// names returns 0 at once. The break stops after the first matching cut, so repeats inside one
// stage count once.
int stage_owning(const char* file) {
  int owner = 0;
  for (int stage = 0; stage <= 6; ++stage)
    for (const ImageCut& cut : stage_sheets[static_cast<std::size_t>(stage)].cuts)
      if (std::strcmp(cut.file, file) == 0) {
        if (owner != 0 && owner != stage) return 0;
        if (stage == 0) return 0;
        owner = stage;
        break;
      }
  return owner;
}

void paint_cut(cairo_t* cr, const PaintCut& c) {
  // Shared and unowned files (0) go straight to the topical painters.
  switch (stage_owning(c.file)) {
    case 1: return paint_stage1(cr, c);
    case 2: return paint_stage2(cr, c);
    case 3: return paint_stage3(cr, c);
    case 4: return paint_stage4(cr, c);
    case 5: return paint_stage5(cr, c);
    case 6: return paint_stage6(cr, c);
    default: return paint_topical(cr, c);
  }
}

void paint_topical(cairo_t* cr, const PaintCut& c) {
  switch (c.table) {
    case ImageTable::effect: paint_effect(cr, c); break;
    case ImageTable::bullet: paint_bullet(cr, c); break;
    case ImageTable::shot:
    case ImageTable::bomb:
    case ImageTable::blast: paint_shot(cr, c); break;
    case ImageTable::enemy: paint_enemy(cr, c); break;
    case ImageTable::ship:
    case ImageTable::ship_gold:
    case ImageTable::companion:
    case ImageTable::pod:
    case ImageTable::ghost: paint_player(cr, c); break;
    case ImageTable::label:
      // Label indices from 101 up are backdrops, and the rest are HUD pictures.
      if (c.index >= 101) paint_backdrop(cr, c);
      else paint_hud(cr, c);
      break;
    case ImageTable::item:
    case ImageTable::spark:
    case ImageTable::hud:
    case ImageTable::font: paint_hud(cr, c); break;
    case ImageTable::picture:
      if (c.index == picture_boss_backdrop || c.index == picture_boss_approach) paint_backdrop(cr, c);
      else paint_hud(cr, c);
      break;
    case ImageTable::costume:
    case ImageTable::face:
    case ImageTable::bubble:
    case ImageTable::stage_picture: paint_portrait(cr, c); break;
    case ImageTable::dialogue_face: paint_dialogue(cr, c); break;
    case ImageTable::background_strip:
    case ImageTable::base_tile: paint_backdrop(cr, c); break;
    case ImageTable::ground: paint_placeholder(cr, c); break;
    case scene_table:
      // Scene pictures go to the story painter first, and to paint_scene only when it returns
      // false.
      if (!paint_story(cr, c)) paint_scene(cr, c);
      break;
    default: paint_placeholder(cr, c); break;
  }
}

void paint_placeholder(cairo_t* cr, const PaintCut& c) {
  // Inset 1 pixel with corners of 20% of the shorter side. A 40 × 20 cut gets radius 4 and,
  // through the 6-point floor, font size 6 for its index.
  rounded_rect(cr, 1, 1, c.w - 2, c.h - 2, std::min(c.w, c.h) * 0.2);
  shade_fill(cr, hex(0x6a5acd), 0, 0, c.w, c.h);
  select_font(cr, Font::sans_bold, std::max(6.0, std::min(c.w, c.h) * 0.3));
  outlined_text(cr, std::to_string(c.index), c.w / 2.0, c.h * 0.62, 0.5, Rgb{1, 1, 1}, Rgb{0, 0, 0}, 1.0);
}

}  // namespace tav::assetgen
