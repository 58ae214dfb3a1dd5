// Stage 5's sheets: the clockwork foundry's floor, its carriers, turrets and bouncers, its ground
// works, the armoured barge, the Forgemaster's orrery and the Forgemaster himself. The dialogue
// lines go to the shared dialogue painter.
#include <cmath>
#include <cstring>

#include "assetgen/pictures/stage5/foundry_kit.h"
#include "stages/stage5/cuts.h"

namespace tav::assetgen {

namespace foundry {

// Every tooth is traced in one path, with w set to 0.55 of half the tooth pitch. The path runs
// along the root circle at 0.82r, out to two tip points at r, and back to the root. Each cairo_arc
// joins the previous point with a line, so the outline stays closed. With 8 teeth, w is about
// 0.216 rad.
void gear(cairo_t* cr, double x, double y, double r, int teeth, Rgb c, double turn, double hub) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  cairo_new_path(cr);
  for (int i = 0; i < teeth; ++i) {
    const double a = i * 2 * pi / teeth, w = pi / teeth * 0.55;
    cairo_arc(cr, 0, 0, r * 0.82, a - w * 1.4, a - w);
    cairo_line_to(cr, r * std::cos(a - w * 0.6), r * std::sin(a - w * 0.6));
    cairo_line_to(cr, r * std::cos(a + w * 0.6), r * std::sin(a + w * 0.6));
    cairo_arc(cr, 0, 0, r * 0.82, a + w, a + w * 1.4);
  }
  cairo_close_path(cr);
  // The shading box is the whole 2r square around the rotated origin, so the gradient turns with
  // the gear.
  shade_fill(cr, c, -r, -r, 2 * r, 2 * r, 1.2, line);
  // A hub of 0 skips the dark centre.
  if (hub > 0) {
    ellipse(cr, 0, 0, r * hub, r * hub);
    shade_fill(cr, darker(c, 0.45), -r * hub, -r * hub, 2 * r * hub, 2 * r * hub, 1.0, line);
  }
  cairo_restore(cr);
}

void rivets(cairo_t* cr, double x, double y, double r, int n, Rgb c, double size) {
  for (int i = 0; i < n; ++i) {
    // Adding pi/n shifts the ring half a step, so with n = 4 the rivets sit at 45°, 135°, 225° and
    // 315° rather than on the axes.
    const double a = i * 2 * pi / n + pi / n;
    ellipse(cr, x + r * std::cos(a), y + r * std::sin(a), size, size);
    set(cr, lighter(c, 0.3));
    cairo_fill(cr);
  }
}

void lamp(cairo_t* cr, double x, double y, double r, Rgb c, bool lit) {
  // The glow is laid down first so the lamp's disc covers its centre.
  if (lit) glow(cr, x, y, r * 2.6, c, 0.55);
  ellipse(cr, x, y, r, r);
  set(cr, lit ? lighter(c, 0.45) : darker(c, 0.5));
  cairo_fill_preserve(cr);
  set(cr, line);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  if (lit) highlight(cr, x - r * 0.3, y - r * 0.3, r * 0.35, r * 0.3, 0.8);
}

void barrel(cairo_t* cr, double x, double y, double len, double w, Rgb c, bool hot) {
  rounded_rect(cr, x - w / 2, y, w, len, w * 0.3);
  shade_fill(cr, c, x - w / 2, y, w, len, 1.2, line);
  // The muzzle ring is 1.3 times the barrel's width and runs from half a width above the barrel's
  // end to 0.1 width past it.
  rounded_rect(cr, x - w * 0.65, y + len - w * 0.5, w * 1.3, w * 0.6, w * 0.2);
  shade_fill(cr, darker(c, 0.2), x - w * 0.65, y + len - w * 0.5, w * 1.3, w * 0.6, 1.0, line);
  if (hot) glow(cr, x, y + len + 1, w * 1.4, ember_hot, 0.85);
}

void scorch(cairo_t* cr, double cx, double cy, double r, int seed) {
  // Damage is deterministic per seed. Every rng draw below consumes the same sequence, so
  // reordering draws changes all later shapes.
  Rng rng(static_cast<std::uint64_t>(seed) + 77);
  glow(cr, cx + rng.range(-r, r) * 0.3, cy + rng.range(-r, r) * 0.3, r * 0.9, soot, 0.55);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 3; ++i) {
    double x = cx + rng.range(-r, r) * 0.5, y = cy + rng.range(-r, r) * 0.5;
    cairo_move_to(cr, x, y);
    for (int k = 0; k < 3; ++k) {
      x += rng.range(-r, r) * 0.3;
      y += rng.range(-r, r) * 0.3;
      cairo_line_to(cr, x, y);
    }
    set(cr, soot, 0.9);
    // With r = 12 the scaled width is 0.72, so the floor of 1 applies.
    cairo_set_line_width(cr, std::max(1.0, r * 0.06));
    cairo_stroke(cr);
  }
  glow(cr, cx + rng.range(-r, r) * 0.4, cy + rng.range(-r, r) * 0.4, r * 0.35, ember, 0.6);
}

}  // namespace foundry

void paint_stage5(cairo_t* cr, const PaintCut& c) {
  using namespace foundry;
  switch (c.table) {
    case ImageTable::enemy: return paint_foundry_enemy(cr, c);
    case ImageTable::ground: return paint_foundry_work(cr, c);
    case ImageTable::boss:
    case ImageTable::boss_part:
      // Only the orrery's sheet goes to paint_orrery. Other boss and boss-part cuts belong to the
      // barge.
      if (std::strcmp(c.file, stage5_sheet::boss) == 0) return paint_orrery(cr, c);
      return paint_foundry_work(cr, c);
    case ImageTable::background_strip: return paint_foundry_strip(cr, c);
    case ImageTable::face:
    case ImageTable::stage_picture: return paint_cogsworth(cr, c);
    default: return paint_topical(cr, c);
  }
}

}  // namespace tav::assetgen
