// Stage 4's sheets, the fleet at sea: the battleship, the walker, its shells and beams, the sea
// strips and Commodore Tidewrack are painted here; the dialogue lines, the win picture and the
// falling scenery go to the topical painters.
#include <cmath>
#include <cstring>

#include "assetgen/pictures/stage4/stage4.h"
#include "stages/stage4/cuts.h"

namespace tav::assetgen {

void s4_mirror(cairo_t* cr, double w) {
  cairo_translate(cr, w, 0);
  cairo_scale(cr, -1, 1);
}

void s4_eye_glow(cairo_t* cr, double x, double y, double r) {
  glow(cr, x, y, r * 2.2, s4_eye, 0.5);
  ellipse(cr, x, y, r, r);
  shade_fill(cr, hex(0x5a0c0c), x - r, y - r, 2 * r, 2 * r, 1.5, s4_outline);
  ellipse(cr, x, y, r * 0.62, r * 0.62);
  set(cr, hex(0xff7a4a));
  cairo_fill(cr);
  ellipse(cr, x - r * 0.15, y - r * 0.15, r * 0.28, r * 0.28);
  set(cr, hex(0xfff2d0));
  cairo_fill(cr);
}

void s4_rivet_row(cairo_t* cr, double x0, double y0, double x1, double y1, int n) {
  for (int i = 0; i < n; ++i) {
    const double t = n == 1 ? 0.5 : static_cast<double>(i) / (n - 1);
    ellipse(cr, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 1.6, 1.6);
    set(cr, s4_brass);
    cairo_fill(cr);
  }
}

void s4_stroke(cairo_t* cr, Rgb c, double width, double alpha) {
  set(cr, c, alpha);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void paint_stage4(cairo_t* cr, const PaintCut& c) {
  const bool boss_sheet = std::strcmp(c.file, stage4_sheet::boss) == 0;
  switch (c.table) {
    case ImageTable::ground: return paint_stage4_battleship(cr, c);
    case ImageTable::boss:
    case ImageTable::boss_part:
      return boss_sheet ? paint_stage4_battleship(cr, c) : paint_stage4_walker(cr, c);
    case ImageTable::enemy: return paint_stage4_small(cr, c);
    case ImageTable::bullet:
      if (c.index == 9) return paint_topical(cr, c);
      return paint_stage4_small(cr, c);
    case ImageTable::background_strip: return paint_stage4_backdrop(cr, c);
    case ImageTable::face:
      if (c.index == face_stage_portrait) return draw_tidewrack(cr);
      return paint_topical(cr, c);
    default: return paint_topical(cr, c);
  }
}

}  // namespace tav::assetgen
