// Stage 6's sheets, the demon's citadel: its enemies, ground works, bosses, wall strips, the gate's
// pulse, the Duke's portrait, his five visions and the victory picture are painted here; the
// dialogue lines go to the topical painter.
#include <cmath>

#include "assetgen/pictures/stage6/stage6.h"

namespace tav::assetgen {

namespace citadel_art {

// The inset outline uses radius r-2, floored at 1, so small plates still get a valid corner
// radius.
void armour_plate(cairo_t* cr, double x, double y, double w, double h, double r, Rgb base) {
  rounded_rect(cr, x, y, w, h, r);
  shade_fill(cr, base, x, y, w, h, 1.6, ink);
  rounded_rect(cr, x + 2.5, y + 2.5, w - 5, h - 5, std::max(r - 2, 1.0));
  set(cr, crimson, 0.75);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

// An unlit eye skips the glow and uses the dark fill. The pupil is always a 0.28r by 0.62r slit.
void green_eye(cairo_t* cr, double x, double y, double r, bool lit) {
  if (lit) glow(cr, x, y, r * 2.4, bile, 0.55);
  ellipse(cr, x, y, r, r * 0.72);
  set(cr, lit ? lighter(bile, 0.55) : bile_dark);
  cairo_fill(cr);
  ellipse(cr, x, y, r * 0.28, r * 0.62);
  set(cr, ink);
  cairo_fill(cr);
}

void rune_ring(cairo_t* cr, double x, double y, double r, double turn, double alpha) {
  // This clears any pending path first, because cairo_arc would otherwise join a line from the
  // current point to the arc's start.
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * pi);
  set(cr, crimson, alpha);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // There are twelve ticks at 30° steps, each 8 px long and straddling the circle. turn rotates
  // them all together.
  for (int i = 0; i < 12; ++i) {
    const double a = turn + i * pi / 6;
    cairo_move_to(cr, x + (r - 4) * std::cos(a), y + (r - 4) * std::sin(a));
    cairo_line_to(cr, x + (r + 4) * std::cos(a), y + (r + 4) * std::sin(a));
  }
  set(cr, lighter(crimson, 0.3), alpha);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void spike(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c) {
  const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
  // A zero-length spike draws nothing; this also avoids dividing by zero below.
  if (len <= 0) return;
  // This is the half-width normal at the base. For (0,0) to (0,10) with width 6 it is (-3,0),
  // giving a base from (-3,0) to (3,0) and the apex at (0,10).
  const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
  polygon(cr, {{x0 + nx, y0 + ny}, {x1, y1}, {x0 - nx, y0 - ny}});
  shade_fill(cr, c, std::min(x0, x1) - width, std::min(y0, y1) - width, std::abs(dx) + 2 * width,
             std::abs(dy) + 2 * width, 1.2, ink);
}

}  // namespace citadel_art

// The image table picks the painter. Boss and boss_part share paint_boss, which checks the table
// again itself, and any table not listed goes to the topical painter.
void paint_stage6(cairo_t* cr, const PaintCut& c) {
  using namespace citadel_art;
  switch (c.table) {
    case ImageTable::enemy: return citadel_art::paint_enemy(cr, c);
    case ImageTable::ground: return paint_ground(cr, c);
    case ImageTable::boss:
    case ImageTable::boss_part: return paint_boss(cr, c);
    case ImageTable::background_strip:
    case ImageTable::label: return citadel_art::paint_backdrop(cr, c);
    case ImageTable::face:
    case ImageTable::stage_picture: return paint_picture(cr, c);
    default: return paint_topical(cr, c);
  }
}

}  // namespace tav::assetgen
