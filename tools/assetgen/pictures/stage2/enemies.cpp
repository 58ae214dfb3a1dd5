// Stage 2's enemies, stored facing down: the walkers that march over the plateau, the wall cannon,
// the ground hatch that lets homing mines out, the two swoopers, the boss's spinners and the mother
// ship's three-way turret. Iron bodies in rusty and olive_drab with the invaders' red eyes.
#include <algorithm>
#include <cmath>

#include "assetgen/pictures/enemy_kit.h"
#include "assetgen/pictures/stage2/stage2.h"

namespace tav::assetgen {

namespace {

using namespace plateau;

// A two-legged walker seen from above: a squat armoured body, feet stepping in turn.
void walker(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  for (int side : {-1, 1}) {
    const bool forward = (side < 0) == (c.frame == 0);
    const double fy = cy + (forward ? 12 : -6);
    rounded_rect(cr, cx + side * 13 - 5, std::min(cy, fy) - 2, 10, std::abs(fy - cy) + 8, 3);
    shade_fill(cr, iron, cx + side * 13 - 5, cy - 8, 10, 24, 1.0, outline);
    rounded_rect(cr, cx + side * 13 - 7, fy - 4, 14, 9, 3);
    shade_fill(cr, rusty_dark, cx + side * 13 - 7, fy - 4, 14, 9, 1.0, outline);
  }
  ellipse(cr, cx, cy - 2, 15, 13);
  shade_fill(cr, olive_drab, cx - 15, cy - 15, 30, 26, 1.4, outline);
  rounded_rect(cr, cx - 11, cy - 12, 22, 7, 3);  // armour plate across the back
  shade_fill(cr, rusty, cx - 11, cy - 12, 22, 7, 1.0, outline);
  eye(cr, cx, cy + 5, 4, eye_red, c.frame == 0);
}

// A mortar in an iron collar, meant for a wall: the collar sits at the top (the wall side), the
// barrel points down. Its muzzle glows on alternate frames.
void wall_cannon(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0;
  rounded_rect(cr, 3, 1, c.w - 6, 14, 4);
  shade_fill(cr, sand_dark, 3, 1, c.w - 6, 14, 1.2, outline);
  for (int i = 0; i < 4; ++i) {
    ellipse(cr, 10 + i * (c.w - 20) / 3.0, 8, 2, 2);
    set(cr, rusty_dark);
    cairo_fill(cr);
  }
  rounded_rect(cr, cx - 9, 10, 18, c.h - 14, 5);
  shade_fill(cr, iron, cx - 9, 10, 18, c.h - 14, 1.3, outline);
  rounded_rect(cr, cx - 11, c.h - 10, 22, 8, 3);
  shade_fill(cr, rusty, cx - 11, c.h - 10, 22, 8, 1.2, outline);
  glow(cr, cx, c.h - 4, 8, ember, c.frame == 0 ? 0.85 : 0.35);
  ellipse(cr, cx, 16, 9, 7);
  shade_fill(cr, olive_deep, cx - 9, 9, 18, 14, 1.2, outline);
  eye(cr, cx, 16, 3, eye_red, c.frame == 0);
}

// A round trapdoor in a stone ring: two leaves slide apart over frames 0..4 and show the glow of
// the mine waiting below.
void hatch(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0, r = c.w / 2.0 - 3;
  ellipse(cr, cx, cy, r, r);
  shade_fill(cr, sand_dark, cx - r, cy - r, 2 * r, 2 * r, 1.5, outline);
  ellipse(cr, cx, cy, r * 0.72, r * 0.72);
  set(cr, hex(0x1a120c));
  cairo_fill(cr);
  const double open = c.frame / 4.0;
  glow(cr, cx, cy + 4, r * 0.6, ember, 0.25 + 0.6 * open);
  cairo_save(cr);
  ellipse(cr, cx, cy, r * 0.72, r * 0.72);
  cairo_clip(cr);
  for (int side : {-1, 1}) {
    const double shift = side * open * r * 0.62;
    const double x0 = side < 0 ? cx - r * 0.72 + shift : cx + shift;
    cairo_rectangle(cr, x0, cy - r * 0.72, r * 0.72, r * 1.44);
    shade_fill(cr, rusty, x0, cy - r, r * 0.72, 2 * r, 1.2, outline);
    for (int i = -1; i <= 1; ++i) {
      cairo_move_to(cr, x0 + 3, cy + i * r * 0.35);
      cairo_line_to(cr, x0 + r * 0.72 - 3, cy + i * r * 0.35);
    }
    set(cr, rusty_dark);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  for (int i = 0; i < 8; ++i) {
    const double a = i * pi / 4 + pi / 8;
    ellipse(cr, cx + r * 0.86 * std::cos(a), cy + r * 0.86 * std::sin(a), 2.2, 2.2);
    set(cr, iron_light);
    cairo_fill(cr);
  }
}

// A spinning blade craft: a hub with swept blades; the swooper turns as it flies, so the blades
// carry their own light, which alternates between frames.
void swooper(cairo_t* cr, const PaintCut& c, int blades, Rgb hull, Rgb blade) {
  const double cx = c.w / 2.0, cy = c.h / 2.0, r = c.w / 2.0 - 2;
  for (int i = 0; i < blades; ++i) {
    const double a = i * 2 * pi / blades;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, a);
    cairo_move_to(cr, 0, -5);
    cairo_curve_to(cr, r * 0.5, -9, r * 0.95, -4, r, 3);
    cairo_curve_to(cr, r * 0.6, 4, r * 0.3, 6, 0, 5);
    cairo_close_path(cr);
    shade_fill(cr, blade, 0, -r, r, 2 * r, 1.2, outline);
    glow(cr, r * 0.85, 0, 4, (i + c.frame) % 2 ? ember : eye_red, 0.8);
    cairo_restore(cr);
  }
  ellipse(cr, cx, cy, r * 0.42, r * 0.42);
  shade_fill(cr, hull, cx - r * 0.42, cy - r * 0.42, r * 0.84, r * 0.84, 1.4, outline);
  eye(cr, cx, cy, r * 0.16, eye_red, c.frame == 0);
}

// The boss's spinner: a closed seed that unfolds four vanes over frames 0..3.
void spinner(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0, r = c.w / 2.0 - 2;
  const double open = c.frame / 3.0;
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, i * pi / 2 + pi / 4);
    const double len = r * (0.45 + 0.55 * open), wid = 5 + 3 * open;
    polygon(cr, {{0, -wid}, {len, -wid * 0.4}, {len, wid * 0.4}, {0, wid}});
    shade_fill(cr, i % 2 ? rusty : olive_drab, 0, -wid, len, 2 * wid, 1.0, outline);
    cairo_restore(cr);
  }
  ellipse(cr, cx, cy, r * 0.38, r * 0.38);
  shade_fill(cr, iron, cx - r * 0.38, cy - r * 0.38, r * 0.76, r * 0.76, 1.2, outline);
  eye(cr, cx, cy, r * 0.15, eye_red, true);
}

// The mother ship's turret: three barrels side by side pointing down from an armoured drum.
void three_way_turret(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h * 0.42, r = c.w * 0.3;
  for (int i = -1; i <= 1; ++i) {
    const double bx = cx + i * 9;
    rounded_rect(cr, bx - 3.5, cy, 7, c.h * 0.55, 2.5);
    shade_fill(cr, iron, bx - 3.5, cy, 7, c.h * 0.55, 1.0, outline);
    glow(cr, bx, cy + c.h * 0.54, 5, ember, c.frame == 0 ? 0.85 : 0.3);
  }
  gear_ring(cr, cx, cy, r, 10, rusty, c.frame * 0.2);
  ellipse(cr, cx, cy, r * 0.64, r * 0.64);
  shade_fill(cr, olive_drab, cx - r, cy - r, 2 * r, 2 * r, 1.2, outline);
  eye(cr, cx, cy + 2, r * 0.22, eye_red, c.frame == 0);
}

}  // namespace

void paint_stage2_enemy(cairo_t* cr, const PaintCut& c) {
  switch (c.index) {
    case 15: return walker(cr, c);
    case 16: return wall_cannon(cr, c);
    case 17: return hatch(cr, c);
    case 19: return swooper(cr, c, 3, rusty, plateau::sand_dark);
    case 20: return swooper(cr, c, 4, olive_drab, plateau::rusty);
    case 21: return spinner(cr, c);
    case 22: return three_way_turret(cr, c);
    default: return paint_placeholder(cr, c);
  }
}

}  // namespace tav::assetgen
