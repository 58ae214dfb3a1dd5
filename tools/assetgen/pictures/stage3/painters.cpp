// Stage 3's sheets, the cloud canyon: its strips, its flyers, both bosses and their beams, Admiral
// Nimbra's portrait and the victory picture are painted here; the dialogue lines go to the topical
// painter.
#include <cmath>
#include <cstring>

#include "assetgen/pictures/stage3/stage3.h"

namespace tav::assetgen {

void lens_eye(cairo_t* cr, double x, double y, double r, bool lit) {
  using namespace canyon;
  glow(cr, x, y, r * 2.0, lens, lit ? 0.55 : 0.25);
  ellipse(cr, x, y, r, r);
  shade_fill(cr, deep_violet, x - r, y - r, 2 * r, 2 * r, 1.2, ink);
  ellipse(cr, x, y, r * 0.62, r * 0.62);
  set(cr, lit ? lighter(lens, 0.35) : lens);
  cairo_fill(cr);
  highlight(cr, x - r * 0.25, y - r * 0.3, r * 0.28, r * 0.2, lit ? 0.95 : 0.6);
}

void smoke_and_scorch(cairo_t* cr, double cx, double cy, double r, int seed) {
  // Damage: soot patches, a glowing crack and a wisp of smoke, placed by a seeded jitter.
  Rng rng(static_cast<std::uint64_t>(seed) + 77);
  for (int i = 0; i < 3; ++i) {
    double x = cx + rng.range(-r, r) * 0.6, y = cy + rng.range(-r, r) * 0.6;
    glow(cr, x, y, r * rng.range(0.25, 0.4), hex(0x100810), 0.7);
  }
  double x0 = cx + rng.range(-r, r) * 0.4, y0 = cy + rng.range(-r, r) * 0.4;
  cairo_move_to(cr, x0, y0);
  for (int i = 0; i < 4; ++i) cairo_rel_line_to(cr, rng.range(-r, r) * 0.25, rng.range(-r, r) * 0.25);
  set(cr, canyon::ember, 0.9);
  cairo_set_line_width(cr, std::max(1.2, r * 0.05));
  cairo_stroke(cr);
  glow(cr, x0, y0, r * 0.25, canyon::ember, 0.5);
}

void paint_stage3(cairo_t* cr, const PaintCut& c) {
  switch (c.table) {
    case ImageTable::enemy: return paint_stage3_enemy(cr, c);
    case ImageTable::boss:
    case ImageTable::boss_part:
    case ImageTable::bullet: return paint_stage3_boss(cr, c);
    case ImageTable::background_strip: return paint_stage3_backdrop(cr, c);
    case ImageTable::face:
      if (c.index == face_stage_portrait) return paint_stage3_people(cr, c);
      return paint_topical(cr, c);
    case ImageTable::stage_picture: return paint_stage3_people(cr, c);
    default: return paint_topical(cr, c);
  }
}

}  // namespace tav::assetgen
