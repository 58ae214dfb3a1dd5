// Tavirna's courier ship in both sets (normal and gold), Mel the familiar, the sixteen pods and the
// warp ghost. The ship is drawn upright; its seven bank columns squash the wings toward the side it
// turns to, rows 0-1 flicker the engines, rows 2-3 add the gun flashes, 28-29 are the frozen pair.
#include <algorithm>
#include <cmath>

#include "assetgen/pictures/draw.h"
#include "assetgen/pictures/icons.h"
#include "assetgen/pictures/painters.h"

namespace tav::assetgen {

namespace {

// The five colours a ship is painted in. normal_look, gold_look and frozen_look are the fixed
// looks; ghost builds a sixth inline.
struct ShipLook {
  Rgb hull, trim, wing, canopy, flame;
};
constexpr ShipLook normal_look{hex(0xeef3f8), hex(0xff8a3d), hex(0x2fa7b5), hex(0x6fe0ff), hex(0x8ff4ff)};
constexpr ShipLook gold_look{hex(0xfff4d0), hex(0xffc02e), hex(0xd9a21b), hex(0xfff0a0), hex(0xffe88a)};
constexpr ShipLook frozen_look{hex(0xaab8d0), hex(0x7f8fb8), hex(0x6878a8), hex(0xc8e0ff), hex(0x9fb0ff)};

// bank -1 (full left) .. 1 (full right); flame 0..1; firing adds muzzle flashes.
void ship(cairo_t* cr, double w, double /*h*/, const ShipLook& L, double bank, double flame, bool firing) {
  // s maps the ship's 52-unit design grid onto the cut, so w=52 gives s=1 and w=104 gives s=2. The
  // centre slides up to 2 px toward the bank side.
  const double cx = w / 2 + bank * 2.0, s = w / 52.0;
  const double near_wing = 1.0 - 0.35 * std::abs(bank);  // wings foreshorten as the ship rolls
  // Banking left (bank<0) puts the left wing at near_wing, while the other wing shrinks less. At
  // bank -1, lw=22*s*0.65=14.3s and rw=22*s*0.88=19.36s.
  const double lw = 22 * s * (bank < 0 ? near_wing : 1.0 - 0.12 * std::abs(bank));
  const double rw = 22 * s * (bank > 0 ? near_wing : 1.0 - 0.12 * std::abs(bank));
  // engine flames (drawn first, under the hull)
  for (double ex : {-6.0, 6.0}) {
    // Each flame starts at y=52s and runs 6s long at flame 0, up to 13s at flame 1.
    double fx = cx + ex * s, fy = 52 * s;
    double len = (6 + 7 * flame) * s;
    // The glow is centred 40% of the way down the flame, with a white triangle on top of it.
    glow(cr, fx, fy + len * 0.4, len * 0.9, L.flame, 0.7);
    polygon(cr, {{fx - 3 * s, fy}, {fx, fy + len}, {fx + 3 * s, fy}});
    set(cr, Rgb{1, 1, 1}, 0.9);
    cairo_fill(cr);
  }
  // wings
  polygon(cr, {{cx - 3 * s, 22 * s}, {cx - lw, 40 * s}, {cx - lw + 2 * s, 47 * s}, {cx - 4 * s, 44 * s}});
  // The wing on the turning side darkens once |bank| passes 0.3. Every bank column except the
  // centre one (bank 0) therefore gets one dark wing: column 2 has bank -1/3 and is already
  // shaded.
  shade_fill(cr, bank < -0.3 ? darker(L.wing, 0.25) : L.wing, cx - lw, 20 * s, lw, 28 * s, 1.4);
  polygon(cr, {{cx + 3 * s, 22 * s}, {cx + rw, 40 * s}, {cx + rw - 2 * s, 47 * s}, {cx + 4 * s, 44 * s}});
  shade_fill(cr, bank > 0.3 ? darker(L.wing, 0.25) : L.wing, cx, 20 * s, rw, 28 * s, 1.4);
  // wing stripes in the courier's colour
  cairo_move_to(cr, cx - 5 * s, 30 * s);
  // Both stripes go into one path so a single stroke draws them.
  cairo_line_to(cr, cx - lw + 3 * s, 41 * s);
  cairo_move_to(cr, cx + 5 * s, 30 * s);
  cairo_line_to(cr, cx + rw - 3 * s, 41 * s);
  set(cr, L.trim);
  cairo_set_line_width(cr, 2.2 * s);
  cairo_stroke(cr);
  // wing-tip lights
  glow(cr, cx - lw + 1.5 * s, 42 * s, 3 * s, hex(0xff4a4a), 0.9);
  glow(cr, cx + rw - 1.5 * s, 42 * s, 3 * s, hex(0x4aff8a), 0.9);
  // engine pods
  for (double ex : {-6.0, 6.0}) {
    // The pods are drawn over the wings and flame bases but under the fuselage.
    rounded_rect(cr, cx + ex * s - 3.5 * s, 38 * s, 7 * s, 15 * s, 3 * s);
    shade_fill(cr, darker(L.hull, 0.25), cx + ex * s - 4 * s, 38 * s, 8 * s, 15 * s, 1.2);
  }
  // fuselage
  mirrored_polygon(cr, cx, {{0, 4 * s}, {3 * s, 10 * s}, {5 * s, 22 * s}, {5.5 * s, 40 * s}, {3.5 * s, 48 * s}});
  shade_fill(cr, L.hull, cx - 6 * s, 4 * s, 12 * s, 44 * s, 1.5);
  // nose trim and canopy
  mirrored_polygon(cr, cx, {{0, 4 * s}, {2.2 * s, 9 * s}, {2.6 * s, 12 * s}});
  set(cr, L.trim);
  cairo_fill(cr);
  // The canopy slides 0.8s per unit of bank toward the turn.
  ellipse(cr, cx + bank * 0.8 * s, 20 * s, 2.8 * s, 6 * s);
  // The canopy gradient runs diagonally from white through the canopy colour to a darkened canopy
  // colour. fill_preserve keeps the ellipse path for the dark outline stroke below.
  cairo_pattern_t* p = cairo_pattern_create_linear(cx - 3 * s, 14 * s, cx + 3 * s, 26 * s);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 0.4, L.canopy.r, L.canopy.g, L.canopy.b);
  cairo_pattern_add_color_stop_rgb(p, 1, L.canopy.r * 0.4, L.canopy.g * 0.5, L.canopy.b * 0.7);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set(cr, hex(0x14101c));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  if (firing) {
    for (double gx : {-9.0, 9.0}) {
      // The gun flashes sit at ±9s, scaled by that wing's squash. At bank -1 the left flash is at
      // cx - 9*0.65*s = cx - 5.85s.
      double x = cx + gx * s * (gx < 0 ? lw / (22 * s) : rw / (22 * s));
      glow(cr, x, 27 * s, 6 * s, L.flame, 0.9);
      star(cr, x, 25 * s, 5 * s, 1.2 * s, 4);
      set(cr, Rgb{1, 1, 1});
      cairo_fill(cr);
    }
    // The nose flash sits at y=3s, just above the nose tip at 4s.
    glow(cr, cx, 3 * s, 5 * s, L.flame, 0.9);
  }
}

void companion(cairo_t* cr, double w, double h, int frame, bool gold) {
  // Mel: a round, big-eyed sky-fox familiar with feathered wings; the wings flap over four frames.
  const double cx = w / 2, cy = h * 0.52, s = w / 52.0;
  Rgb fur = gold ? hex(0xffe08a) : hex(0xb9a7ff), belly = gold ? hex(0xfff6d8) : hex(0xf1ecff);
  Rgb wing = gold ? hex(0xfff2b0) : hex(0xd7f6ff);
  const double flap[4] = {-0.5, -0.1, 0.35, -0.1};
  // frame & 3 wraps any frame number into the 4-step flap table. Frame 5, for example, uses
  // flap[1] = -0.1 rad.
  double f = flap[frame & 3];
  // The gold form gets a larger, stronger halo than the normal one.
  if (gold) glow(cr, cx, cy, 24 * s, hex(0xffd24a), 0.5);
  else glow(cr, cx, cy, 22 * s, hex(0x9ad8ff), 0.25);
  for (int side : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, cx + side * 8 * s, cy - 2 * s);
    // Multiplying by side mirrors the angle, so both wings lift and drop together.
    cairo_rotate(cr, side * f);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, side * 10 * s, -14 * s, side * 20 * s, -10 * s, side * 21 * s, -2 * s);
    cairo_curve_to(cr, side * 16 * s, 0, side * 12 * s, 4 * s, side * 2 * s, 6 * s);
    cairo_close_path(cr);
    // The shading box is in the wing's translated and rotated space. It covers x -21s..0 on the
    // left and 0..21s on the right.
    shade_fill(cr, wing, side < 0 ? -21 * s : 0, -14 * s, 21 * s, 20 * s, 1.2);
    cairo_restore(cr);
  }
  // tail curling below
  cairo_move_to(cr, cx + 4 * s, cy + 10 * s);
  cairo_curve_to(cr, cx + 14 * s, cy + 14 * s, cx + 12 * s, cy + 24 * s, cx + 4 * s, cy + 22 * s);
  set(cr, fur);
  cairo_set_line_width(cr, 4 * s);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // body and head
  ellipse(cr, cx, cy + 6 * s, 9 * s, 10 * s);
  shade_fill(cr, fur, cx - 9 * s, cy - 4 * s, 18 * s, 20 * s, 1.3);
  ellipse(cr, cx, cy + 8 * s, 5 * s, 6 * s);
  set(cr, belly);
  cairo_fill(cr);
  // The ears are drawn before the head, so the head ellipse covers their bases.
  for (int side : {-1, 1}) {  // ears
    polygon(cr, {{cx + side * 3 * s, cy - 13 * s}, {cx + side * 10 * s, cy - 22 * s}, {cx + side * 10 * s, cy - 9 * s}});
    shade_fill(cr, fur, cx - 10 * s, cy - 22 * s, 20 * s, 14 * s, 1.2);
  }
  ellipse(cr, cx, cy - 8 * s, 10 * s, 8.5 * s);
  shade_fill(cr, fur, cx - 10 * s, cy - 17 * s, 20 * s, 17 * s, 1.3);
  for (int side : {-1, 1}) {
    // Each eye is a dark oval with a white catchlight offset up and to the left.
    ellipse(cr, cx + side * 4 * s, cy - 9 * s, 2.4 * s, 3 * s);
    set(cr, hex(0x1a1430));
    cairo_fill(cr);
    ellipse(cr, cx + side * 4 * s - 0.7 * s, cy - 10 * s, 0.9 * s, 1.1 * s);
    set(cr, Rgb{1, 1, 1});
    cairo_fill(cr);
  }
  ellipse(cr, cx, cy - 5 * s, 1.2 * s, 0.8 * s);
  set(cr, hex(0xff7aa0));
  cairo_fill(cr);
}

void pod(cairo_t* cr, double w, int weapon, int frame) {
  // A round shell with the weapon's emblem on a coloured lens; its ring of lights turns.
  const double c = w / 2, R = w / 2 - 4;
  Rgb col = weapon_colour(weapon);
  glow(cr, c, c, R + 3, col, 0.35);
  ellipse(cr, c, c, R * 0.92, R * 0.92);
  shade_fill(cr, hex(0xc8d2de), c - R, c - R, 2 * R, 2 * R, 1.6);
  // Eight lights sit 45° apart, and the ring rotates pi/16 per frame. The lit ones are those where
  // (i+frame)%4==0: frame 1 lights i=3 and i=7, two opposite lights.
  for (int i = 0; i < 8; ++i) {
    double a = i * pi / 4 + frame * pi / 16;
    bool lit = (i + frame) % 4 == 0;
    ellipse(cr, c + R * 0.78 * std::cos(a), c + R * 0.78 * std::sin(a), 2.2, 2.2);
    set(cr, lit ? lighter(col, 0.6) : darker(col, 0.3));
    cairo_fill(cr);
  }
  ellipse(cr, c, c, R * 0.58, R * 0.58);
  // The radial gradient's bright centre is offset up and to the left of the lens centre.
  cairo_pattern_t* p = cairo_pattern_create_radial(c - R * 0.2, c - R * 0.2, 1, c, c, R * 0.6);
  Rgb hi = lighter(col, 0.55), lo = darker(col, 0.35);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set(cr, hex(0x14101c));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  weapon_icon(cr, weapon, c, c, R * 0.75, Rgb{1, 1, 1});
  highlight(cr, c - R * 0.35, c - R * 0.45, R * 0.35, R * 0.2, 0.6);
}

void ghost(cairo_t* cr, double w, double h, int frame) {
  // The warp ghost: the ship as a shimmer of light, scan lines rippling through it frame to frame.
  double wobble = 1.0 + 0.06 * std::sin(frame * pi / 2);
  glow(cr, w / 2, h / 2, w * 0.5, hex(0x7fe8ff), 0.35);
  // Painting into a group lets the ATOP scan lines land only on the ship's own pixels. The whole
  // group is then composited at 75% alpha.
  cairo_push_group(cr);
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  // Scaling about the centre by wobble horizontally and 2-wobble vertically makes the ship stretch
  // one way while it squeezes the other.
  cairo_scale(cr, wobble, 2.0 - wobble);
  cairo_translate(cr, -w / 2, -h / 2);
  ship(cr, w, h, ShipLook{hex(0xc8f8ff), hex(0x8ff0ff), hex(0x7fd8ff), hex(0xffffff), hex(0xffffff)}, 0, 0.6, false);
  cairo_restore(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  for (int i = 0; i < 4; ++i) {
    // The four lines sit 16 px apart and move 4 px per frame, wrapping at h. At frame 3 they are
    // at y 12, 28, 44 and 60.
    double y = std::fmod(frame * 4.0 + i * 16.0, h);
    cairo_rectangle(cr, 0, y, w, 2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_fill(cr);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.75);
}

}  // namespace

void paint_ship_emblem(cairo_t* cr, double size) {
  // The courier ship over a night sky in a rounded badge, the ship's orange trim as its rim.
  const double n = size, rim = std::max(1.0, n / 48);
  rounded_rect(cr, rim / 2, rim / 2, n - rim, n - rim, n * 0.2);
  cairo_pattern_t* sky = cairo_pattern_create_radial(n * 0.5, n * 0.42, n * 0.05, n * 0.5, n * 0.5, n * 0.75);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.16, 0.13, 0.36);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.03, 0.02, 0.08);
  cairo_set_source(cr, sky);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(sky);
  set(cr, normal_look.trim);
  cairo_set_line_width(cr, rim);
  cairo_stroke(cr);
  // Stars are drawn only on badges of 32 px or more. The fixed seed gives the same 14 stars on
  // every bake.
  if (n >= 32) {
    Rng rng(7);
    for (int i = 0; i < 14; ++i) {
      ellipse(cr, rng.range(0.15, 0.85) * n, rng.range(0.12, 0.88) * n, n / 160 + 0.4, n / 160 + 0.4);
      set(cr, Rgb{1, 1, 1}, rng.range(0.35, 0.9));
      cairo_fill(cr);
    }
  }
  glow(cr, n * 0.5, n * 0.5, n * 0.42, normal_look.canopy, 0.35);
  // The ship spans 4 to 65 of its 52-unit width downwards, flames included: centred in the badge.
  const double w = n * 0.6, s = w / 52;
  cairo_save(cr);
  // Translating to n/2 minus the span's midpoint, 34.5s, centres the ship vertically. For n=64,
  // w=38.4 and s≈0.738, giving a y offset of about 6.5.
  cairo_translate(cr, (n - w) / 2, n / 2 - 34.5 * s);
  ship(cr, w, w, normal_look, 0, 1.0, false);
  cairo_restore(cr);
}

void paint_player(cairo_t* cr, const PaintCut& c) {
  switch (c.table) {
    case ImageTable::ship:
    case ImageTable::ship_gold: {
      const ShipLook& look = c.table == ImageTable::ship ? normal_look : gold_look;
      // Indexes 28 and up use the frozen look in both sets, with no bank and flame 0 for 28 or
      // 0.15 for 29.
      if (c.index >= 28) return ship(cr, c.w, c.h, frozen_look, 0, 0.15 * (c.index - 28), false);
      // Indexes 0-27 are 7 bank columns of 4 rows, and bank runs -1..1 in thirds. Index 9 is
      // column 2, row 1, so bank -1/3, flame 0.55 and no firing.
      int column = c.index / 4, row = c.index % 4;
      double bank = (column - 3) / 3.0;
      return ship(cr, c.w, c.h, look, bank, row % 2 ? 0.55 : 1.0, row >= 2);
    }
    // Companion index 1 is the gold form; a pod's index picks the weapon; the ghost's index is its
    // animation frame.
    case ImageTable::companion: return companion(cr, c.w, c.h, c.frame, c.index == 1);
    case ImageTable::pod: return pod(cr, c.w, c.index, c.frame);
    case ImageTable::ghost: return ghost(cr, c.w, c.h, c.index);
    default: return paint_placeholder(cr, c);
  }
}

}  // namespace tav::assetgen
