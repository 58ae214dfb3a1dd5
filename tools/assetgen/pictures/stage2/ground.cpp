// Stage 2's ground works, each in one 96-pixel square centred on the object: the fortress block with
// its two girders (what the ship cannot pass), the bunker that is the wall's door, the gun
// emplacement (lower half) standing on its half block (upper half), the wreck a gun leaves, and the
// falling mine, whose light quickens once it brakes.
#include <algorithm>
#include <cmath>

#include "assetgen/pictures/enemy_kit.h"
#include "assetgen/pictures/stage2/stage2.h"

namespace tav::assetgen {

namespace {

using namespace plateau;

void rivets(cairo_t* cr, double x0, double y0, double x1, double y1, int n, Rgb c) {
  for (int i = 0; i < n; ++i) {
    const double t = n == 1 ? 0.5 : i / (n - 1.0);
    ellipse(cr, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 1.8, 1.8);
    set(cr, c);
    cairo_fill(cr);
  }
}

// A girder across the full width, y0..y0 + h.
void girder(cairo_t* cr, double w, double y0, double h) {
  rounded_rect(cr, 1, y0, w - 2, h, 3);
  shade_fill(cr, rusty, 1, y0, w - 2, h, 1.4, outline);
  for (double x = 8; x < w - 8; x += 14) {
    cairo_move_to(cr, x, y0 + 2);
    cairo_line_to(cr, x + 7, y0 + h - 2);
  }
  set(cr, rusty_dark, 0.8);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// Block: a stone keep 76 wide with two girders across 96 (the shapes the ship collides with).
void block(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0;
  rounded_rect(cr, cx - 38, 1, 76, c.h - 2, 6);
  shade_fill(cr, sand, cx - 38, 1, 76, c.h - 2, 2.0, outline);
  for (int row = 0; row < 6; ++row) {  // masonry courses
    const double y = 6 + row * 15.0;
    cairo_move_to(cr, cx - 36, y);
    cairo_line_to(cr, cx + 36, y);
    const double off = row % 2 ? 0 : 12;
    for (double x = cx - 36 + off; x < cx + 36; x += 24) {
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x, y + 15);
    }
  }
  set(cr, sand_dark, 0.8);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  girder(cr, c.w, 4, 24);         // the upper girder: 20..44 px above the centre
  girder(cr, c.w, c.h - 28, 24);  // the lower one
  ellipse(cr, cx, c.h / 2.0, 10, 10);
  shade_fill(cr, olive_deep, cx - 10, c.h / 2.0 - 10, 20, 20, 1.2, outline);
  rivets(cr, cx - 6, c.h / 2.0, cx + 6, c.h / 2.0, 2, iron_light);
}

// Bunker: an armoured dome on a square footing, a gun slit facing down and a hatch on top.
void bunker(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  rounded_rect(cr, 2, 2, c.w - 4, c.h - 4, 12);
  shade_fill(cr, olive_deep, 2, 2, c.w - 4, c.h - 4, 1.6, outline);
  rivets(cr, 10, 10, c.w - 10, 10, 6, iron_light);
  rivets(cr, 10, c.h - 10, c.w - 10, c.h - 10, 6, iron_light);
  ellipse(cr, cx, cy, 36, 34);
  shade_fill(cr, olive_drab, cx - 36, cy - 34, 72, 68, 1.6, outline);
  for (int i = 0; i < 3; ++i) {  // camouflage patches
    ellipse(cr, cx - 18 + i * 16, cy - 14 + (i % 2) * 18, 9, 6);
    set(cr, i == 1 ? sand_dark : rusty_dark, 0.55);
    cairo_fill(cr);
  }
  rounded_rect(cr, cx - 20, cy + 16, 40, 8, 3);  // the gun slit
  set(cr, hex(0x120c08));
  cairo_fill(cr);
  glow(cr, cx, cy + 20, 12, eye_red, 0.45);
  ellipse(cr, cx, cy - 8, 11, 11);
  shade_fill(cr, rusty, cx - 11, cy - 19, 22, 22, 1.2, outline);
  highlight(cr, cx - 14, cy - 18, 10, 6, 0.3);
}

// Gun emplacement (the lower half of the square): a twin gun in an iron ring, barrels down.
void gun_emplacement(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, top = c.h / 2.0;
  rounded_rect(cr, 4, top + 1, c.w - 8, c.h / 2.0 - 3, 8);
  shade_fill(cr, iron, 4, top + 1, c.w - 8, c.h / 2.0 - 3, 1.5, outline);
  for (int side : {-1, 1}) {
    rounded_rect(cr, cx + side * 10 - 4, top + 14, 8, 32, 3);
    shade_fill(cr, hex(0x2c2e34), cx + side * 10 - 4, top + 14, 8, 32, 1.1, outline);
    glow(cr, cx + side * 10, c.h - 3, 6, ember, 0.6);
  }
  ellipse(cr, cx, top + 16, 17, 13);
  shade_fill(cr, rusty, cx - 17, top + 3, 34, 26, 1.4, outline);
  eye(cr, cx, top + 16, 4, eye_red, true);
  rivets(cr, 12, top + 8, 12, c.h - 8, 3, iron_light);
  rivets(cr, c.w - 12, top + 8, c.w - 12, c.h - 8, 3, iron_light);
}

// Half block (the upper half of the square): a concrete slab with a girder edge.
void half_block(cairo_t* cr, const PaintCut& c) {
  rounded_rect(cr, 2, 1, c.w - 4, c.h / 2.0 - 1, 6);
  shade_fill(cr, sand, 2, 1, c.w - 4, c.h / 2.0 - 1, 2.0, outline);
  for (double x = 10; x < c.w - 10; x += 16) {
    cairo_move_to(cr, x, 6);
    cairo_line_to(cr, x + 8, c.h / 2.0 - 14);
  }
  set(cr, darker(sand_dark, 0.3), 0.6);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  girder(cr, c.w, c.h / 2.0 - 14, 12);
}

// Wreck: what is left of a gun emplacement, a heap of blackened plates and twisted girders.
void wreck(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  Rng rng(2202);
  rounded_rect(cr, 3, 3, c.w - 6, c.h - 6, 10);
  shade_fill(cr, hex(0x3a3028), 3, 3, c.w - 6, c.h - 6, 1.6, outline);
  for (int i = 0; i < 9; ++i) {
    const double x = rng.range(10, c.w - 30), y = rng.range(10, c.h - 30), s = rng.range(12, 24);
    polygon(cr, {{x, y + s * 0.3}, {x + s, y}, {x + s * 1.2, y + s * 0.8}, {x + s * 0.2, y + s}});
    shade_fill(cr, i % 3 == 0 ? rusty_dark : (i % 3 == 1 ? iron : olive_deep), x, y, s * 1.2, s, 1.0, outline);
  }
  for (int i = 0; i < 2; ++i) {
    cairo_move_to(cr, 8, 20 + i * 50);
    cairo_curve_to(cr, 30, 10 + i * 50, 60, 40 + i * 40, c.w - 8, 26 + i * 44);
    set(cr, rusty, 0.9);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
  glow(cr, cx + 6, cy + 4, 14, ember, 0.35);
}

// Falling mine: a spiked iron ball; its light blinks (frames 0, 1), brighter once braking (2).
void falling_mine(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0, r = c.w / 2.0 - 1;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  star(cr, 0, 0, r, r * 0.62, 8, c.frame * pi / 8);
  shade_fill(cr, iron, -r, -r, 2 * r, 2 * r, 1.0, outline);
  cairo_restore(cr);
  ellipse(cr, cx, cy, r * 0.5, r * 0.5);
  shade_fill(cr, rusty, cx - r * 0.5, cy - r * 0.5, r, r, 1.0, outline);
  glow(cr, cx, cy, r * (c.frame == 2 ? 0.9 : 0.5), c.frame == 1 ? ember : eye_red, c.frame == 0 ? 0.5 : 0.95);
}

}  // namespace

void paint_stage2_ground(cairo_t* cr, const PaintCut& c) {
  switch (c.index) {
    case 2: return block(cr, c);
    case 3: return bunker(cr, c);
    case 4: return gun_emplacement(cr, c);
    case 5: return wreck(cr, c);
    case 6: return half_block(cr, c);
    case 7: return falling_mine(cr, c);
    default: return paint_placeholder(cr, c);
  }
}

}  // namespace tav::assetgen
