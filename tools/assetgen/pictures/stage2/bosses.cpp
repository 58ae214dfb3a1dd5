// Stage 2's bosses, stored facing down. Marshal Ferrox's gun platform: a broad armoured core
// with two wing booms carrying the cannons (extra sprites that open over frames 0..3), a domed
// top turret, a gun mount whose two barrels are extra sprites turning about their pivots, and two
// mine-laying pods. Frame 1 of the core, the pods and the mount shows them battered. The twin craft
// of the mid-point: round flying forts in rust (A) and olive (B), each with a turret sprite; frame 1
// is the wreck that waits for its partner.
#include <algorithm>
#include <cmath>

#include "assetgen/pictures/enemy_kit.h"
#include "assetgen/pictures/stage2/stage2.h"

namespace tav::assetgen {

namespace {

using namespace plateau;

// Scorch marks, cracks and a wisp of fire over a part that has taken a beating.
void battered(cairo_t* cr, double w, double h, std::uint64_t seed) {
  Rng rng(seed);
  for (int i = 0; i < 6; ++i) {
    const double x = rng.range(w * 0.15, w * 0.85), y = rng.range(h * 0.2, h * 0.8);
    glow(cr, x, y, rng.range(8, 16), hex(0x120a06), 0.7);
  }
  for (int i = 0; i < 4; ++i) {
    double x = rng.range(w * 0.2, w * 0.8), y = rng.range(h * 0.2, h * 0.8);
    cairo_move_to(cr, x, y);
    for (int k = 0; k < 4; ++k) {
      x += rng.range(-10, 10);
      y += rng.range(-8, 8);
      cairo_line_to(cr, x, y);
    }
    set(cr, hex(0x0c0806), 0.85);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  glow(cr, rng.range(w * 0.3, w * 0.7), rng.range(h * 0.3, h * 0.7), 10, ember, 0.8);
}

void plate_rivets(cairo_t* cr, double x0, double x1, double y, int n) {
  for (int i = 0; i < n; ++i) {
    ellipse(cr, x0 + (x1 - x0) * i / std::max(1, n - 1), y, 2, 2);
    set(cr, iron_light);
    cairo_fill(cr);
  }
}

// The core: wing booms 360 wide across the middle, a hexagonal armoured hub 160 tall.
void platform_core(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  // the booms (the 360 x 60 bar the shots stop on)
  rounded_rect(cr, 2, cy - 30, c.w - 4, 60, 14);
  shade_fill(cr, rusty, 2, cy - 30, c.w - 4, 60, 2.0, outline);
  for (double x = 14; x < c.w - 14; x += 22) {
    cairo_move_to(cr, x, cy - 26);
    cairo_line_to(cr, x + 11, cy + 26);
  }
  set(cr, rusty_dark, 0.7);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  plate_rivets(cr, 12, c.w - 12, cy - 22, 16);
  plate_rivets(cr, 12, c.w - 12, cy + 22, 16);
  // cannon mounts at the boom ends (the cannons themselves are sprites at +-141, +9)
  for (int side : {-1, 1}) {
    ellipse(cr, cx + side * 141, cy + 9, 30, 30);
    shade_fill(cr, olive_deep, cx + side * 141 - 30, cy - 21, 60, 60, 1.6, outline);
  }
  // the hub (the 160 x 160 box)
  const double r = 80;
  cairo_new_path(cr);
  for (int i = 0; i < 6; ++i) {
    const double a = pi / 6 + i * pi / 3;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * 0.98 * std::sin(a));
  }
  cairo_close_path(cr);
  shade_fill(cr, olive_drab, cx - r, cy - r, 2 * r, 2 * r, 2.2, outline);
  cairo_new_path(cr);
  for (int i = 0; i < 6; ++i) {
    const double a = pi / 6 + i * pi / 3;
    cairo_line_to(cr, cx + r * 0.7 * std::cos(a), cy + r * 0.7 * std::sin(a));
  }
  cairo_close_path(cr);
  shade_fill(cr, sand_dark, cx - r, cy - r, 2 * r, 2 * r, 1.6, outline);
  gear_ring(cr, cx, cy + 10, 30, 14, iron, 0.1);
  // the core's eye: the Marshal's iron stare
  ellipse(cr, cx, cy + 10, 16, 12);
  set(cr, hex(0x1a0606));
  cairo_fill(cr);
  eye(cr, cx, cy + 10, 9, eye_red, true);
  // the spinner chutes below the hub (+-44, +65)
  for (int side : {-1, 1}) {
    rounded_rect(cr, cx + side * 44 - 10, cy + 56, 20, 18, 5);
    shade_fill(cr, iron, cx + side * 44 - 10, cy + 56, 20, 18, 1.2, outline);
  }
  if (c.frame == 1) battered(cr, c.w, c.h, 606);
}

// The top turret: an armoured dome with one heavy barrel pointing down.
void top_turret(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  rounded_rect(cr, cx - 9, cy, 18, c.h / 2.0 - 2, 6);
  shade_fill(cr, iron, cx - 9, cy, 18, c.h / 2.0 - 2, 1.4, outline);
  rounded_rect(cr, cx - 12, c.h - 14, 24, 12, 4);
  shade_fill(cr, rusty, cx - 12, c.h - 14, 24, 12, 1.2, outline);
  ellipse(cr, cx, cy - 6, 42, 40);
  shade_fill(cr, rusty, cx - 42, cy - 46, 84, 80, 2.0, outline);
  ellipse(cr, cx, cy - 8, 26, 24);
  shade_fill(cr, olive_drab, cx - 26, cy - 32, 52, 48, 1.4, outline);
  plate_rivets(cr, cx - 34, cx + 34, cy + 22, 7);
  eye(cr, cx, cy - 8, 6, eye_red, true);
}

// The gun mount: a squat iron box with the two barrel pivots at (+-58, +11).
void gun_mount(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  rounded_rect(cr, 3, 3, c.w - 6, c.h - 6, 12);
  shade_fill(cr, iron, 3, 3, c.w - 6, c.h - 6, 2.0, outline);
  rounded_rect(cr, 16, 10, c.w - 32, c.h - 26, 8);
  shade_fill(cr, olive_deep, 16, 10, c.w - 32, c.h - 26, 1.4, outline);
  for (int side : {-1, 1}) {
    ellipse(cr, cx + side * 58, cy + 11, 12, 12);
    shade_fill(cr, rusty_dark, cx + side * 58 - 12, cy - 1, 24, 24, 1.2, outline);
  }
  plate_rivets(cr, 24, c.w - 24, c.h - 10, 8);
  eye(cr, cx, cy - 4, 7, eye_red, true);
  if (c.frame == 1) battered(cr, c.w, c.h, 909);
}

// A pod: a round mine-layer with a chute at its belly.
void pod(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  round_hull(cr, cx, cy, 58, c.index == 7 ? olive_drab : rusty, sand_dark, 0, c.index == 7 ? 0.2 : -0.2);
  ellipse(cr, cx, cy + 26, 18, 12);
  shade_fill(cr, hex(0x1a120c), cx - 18, cy + 14, 36, 24, 1.4, outline);
  glow(cr, cx, cy + 26, 10, ember, 0.6);
  eye(cr, cx, cy - 10, 8, eye_red, true);
  if (c.frame == 1) battered(cr, c.w, c.h, 707 + c.index);
}

// A boom cannon: a breech whose iron shutters open over frames 0..3 to bare a glowing muzzle.
void boom_cannon(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0, open = c.frame / 3.0;
  ellipse(cr, cx, cy, 24, 24);
  shade_fill(cr, iron, cx - 24, cy - 24, 48, 48, 1.6, outline);
  glow(cr, cx, cy + 6, 16, ember, 0.2 + 0.8 * open);
  ellipse(cr, cx, cy + 6, 9, 9);
  set(cr, mix(hex(0x201008), hex(0xffd080), open));
  cairo_fill(cr);
  for (int side : {-1, 1}) {
    const double shift = side * open * 16;
    const double x0 = side < 0 ? cx - 16 + shift : cx + shift;
    rounded_rect(cr, x0, cy - 14, 16, 32, 3);
    shade_fill(cr, rusty, x0, cy - 14, 16, 32, 1.2, outline);
  }
}

// A barrel turning about its pivot at the sprite's centre, pointing down.
void barrel(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  rounded_rect(cr, cx - 6, cy, 12, c.h / 2.0 - 2, 4);
  shade_fill(cr, hex(0x34363c), cx - 6, cy, 12, c.h / 2.0 - 2, 1.2, outline);
  rounded_rect(cr, cx - 8, c.h - 10, 16, 8, 3);
  shade_fill(cr, rusty, cx - 8, c.h - 10, 16, 8, 1.0, outline);
  ellipse(cr, cx, cy, 10, 10);
  shade_fill(cr, olive_drab, cx - 10, cy - 10, 20, 20, 1.2, outline);
}

// A twin craft: a round fort (radius 80) with four thruster pods; A rust, B olive.
void twin_craft(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  const bool a = c.index == 21;
  const Rgb hull = a ? rusty : olive_drab, trim = a ? sand_dark : rusty_dark;
  if (c.frame == 1) {  // the wreck: blackened, a pod torn away, embers in the cracks
    round_hull(cr, cx, cy, 72, darker(hull, 0.55), darker(trim, 0.5), 0, 0.4);
    battered(cr, c.w, c.h, 2121);
    glow(cr, cx - 20, cy + 12, 20, ember, 0.6);
    return;
  }
  for (int i = 0; i < 4; ++i) {
    const double ang = pi / 4 + i * pi / 2;
    const double px_ = cx + 66 * std::cos(ang), py_ = cy + 66 * std::sin(ang);
    ellipse(cr, px_, py_, 18, 18);
    shade_fill(cr, trim, px_ - 18, py_ - 18, 36, 36, 1.4, outline);
    glow(cr, px_, py_, 10, ember, 0.7);
  }
  round_hull(cr, cx, cy, 72, hull, trim, 0, a ? 0.3 : -0.3);
  ellipse(cr, cx, cy, 40, 40);
  shade_fill(cr, iron, cx - 40, cy - 40, 80, 80, 1.6, outline);
  // the marking that tells the twins apart: one bar (A) or two (B)
  for (int i = 0; i < (a ? 1 : 2); ++i) {
    rounded_rect(cr, cx - 30, cy - 60 + i * 9, 60, 6, 2);
    set(cr, hex(0xe8d8a0), 0.85);
    cairo_fill(cr);
  }
}

// A twin craft's turret: a drum with a long barrel, turning to aim.
void twin_turret(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  rounded_rect(cr, cx - 6, cy, 12, c.h / 2.0 - 2, 4);
  shade_fill(cr, hex(0x34363c), cx - 6, cy, 12, c.h / 2.0 - 2, 1.2, outline);
  ellipse(cr, cx, cy, 20, 20);
  shade_fill(cr, sand_dark, cx - 20, cy - 20, 40, 40, 1.4, outline);
  eye(cr, cx, cy, 6, eye_red, true);
}

}  // namespace

void paint_stage2_boss(cairo_t* cr, const PaintCut& c) {
  if (c.table == ImageTable::boss_part) {
    switch (c.index) {
      case 6: return boom_cannon(cr, c);
      case 9: return barrel(cr, c);
      case 21: return twin_turret(cr, c);
      default: return paint_placeholder(cr, c);
    }
  }
  switch (c.index) {
    case 2: return top_turret(cr, c);
    case 6: return platform_core(cr, c);
    case 7:
    case 8: return pod(cr, c);
    case 9: return gun_mount(cr, c);
    case 21:
    case 22: return twin_craft(cr, c);
    default: return paint_placeholder(cr, c);
  }
}

}  // namespace tav::assetgen
