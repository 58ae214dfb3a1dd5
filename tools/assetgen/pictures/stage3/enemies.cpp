// Stage 3's flyers, stored facing down: Admiral Nimbra's squadron in cloud-white and lavender
// armour with cold blue trim and violet lenses, dark-outlined so they stand off the violet canyon.
// Frames 0 and 1 flicker (thrusters, lights); 2 and 3 are the same, damaged.
#include <cmath>

#include "assetgen/pictures/enemy_kit.h"
#include "assetgen/pictures/stage3/stage3.h"

namespace tav::assetgen {

namespace {

using namespace canyon;

bool damaged(const PaintCut& c) { return c.frame >= 2; }
bool flicker(const PaintCut& c) { return c.frame % 2 == 1; }

void thruster(cairo_t* cr, double x, double y, double r, bool hot) {
  glow(cr, x, y, r * (hot ? 1.5 : 1.1), ice, 0.85);
  glow(cr, x, y, r * 0.5, Rgb{1, 1, 1}, hot ? 0.9 : 0.6);
}

// ---- kind 16: hopper — a squat round craft on two spring legs, its canopy a violet lens.
void hopper(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  for (int side : {-1, 1}) {  // folded spring legs, splayed backward (up)
    cairo_move_to(cr, cx + side * 10, cy - 2);
    for (int i = 1; i <= 6; ++i) cairo_line_to(cr, cx + side * (12 + i * 2.6), cy - 4 - i * 3.2 + (i % 2 ? 3 : -3));
    set(cr, ink);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
    cairo_move_to(cr, cx + side * 10, cy - 2);
    for (int i = 1; i <= 6; ++i) cairo_line_to(cr, cx + side * (12 + i * 2.6), cy - 4 - i * 3.2 + (i % 2 ? 3 : -3));
    set(cr, cold_blue);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    ellipse(cr, cx + side * 27, cy - 24, 5, 4);
    shade_fill(cr, steel, cx + side * 27 - 5, cy - 28, 10, 8, 1, ink);
  }
  thruster(cr, cx, cy - 17, 6, flicker(c));
  ellipse(cr, cx, cy, 17, 19);
  shade_fill(cr, cloud, cx - 17, cy - 19, 34, 38, 1.8, ink);
  cairo_move_to(cr, cx - 15, cy - 4);
  cairo_curve_to(cr, cx - 8, cy + 2, cx + 8, cy + 2, cx + 15, cy - 4);
  set(cr, cold_blue, 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  lens_eye(cr, cx, cy + 7, 6.5, !flicker(c));
  if (damaged(c)) smoke_and_scorch(cr, cx, cy, 18, c.index);
}

// ---- kind 19: swerver — a slim forward-swept dart with long cold-blue wing stripes.
void swerver(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  for (int side : {-1, 1}) {
    polygon(cr, {{cx + side * 4, cy - 8}, {cx + side * 29, cy + 8}, {cx + side * 27, cy + 14}, {cx + side * 5, cy + 8}});
    shade_fill(cr, lavender, cx - 29, cy - 8, 58, 22, 1.5, ink);
    cairo_move_to(cr, cx + side * 7, cy - 2);
    cairo_line_to(cr, cx + side * 26, cy + 10);
    set(cr, ice, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    glow(cr, cx + side * 28, cy + 11, 4, flicker(c) ? ice : lens, flicker(c) ? 0.9 : 0.6);
  }
  mirrored_polygon(cr, cx, {{3, cy - 27}, {7, cy - 10}, {6, cy + 14}, {2, cy + 27}});
  shade_fill(cr, cloud, cx - 7, cy - 27, 14, 54, 1.6, ink);
  thruster(cr, cx, cy - 26, 5, flicker(c));
  lens_eye(cr, cx, cy + 12, 3.5, !flicker(c));
  if (damaged(c)) smoke_and_scorch(cr, cx, cy, 16, c.index + 3);
}

// ---- kinds 17 and 20: bombers — broad flying wings with two rotors; the real bomber carries
// two bomb bays where its bombs fall from, the decoy (20) is painted in bright chevrons instead.
void bomber(cairo_t* cr, const PaintCut& c, bool decoy) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  const Rgb hull = decoy ? hex(0xb8a8e0) : hex(0x8c86b0);
  cairo_move_to(cr, cx, cy + 30);
  cairo_curve_to(cr, cx + 20, cy + 26, cx + 44, cy + 12, cx + 46, cy - 4);
  cairo_line_to(cr, cx + 40, cy - 18);
  cairo_curve_to(cr, cx + 24, cy - 12, cx + 12, cy - 24, cx, cy - 26);
  cairo_curve_to(cr, cx - 12, cy - 24, cx - 24, cy - 12, cx - 40, cy - 18);
  cairo_line_to(cr, cx - 46, cy - 4);
  cairo_curve_to(cr, cx - 44, cy + 12, cx - 20, cy + 26, cx, cy + 30);
  cairo_close_path(cr);
  shade_fill(cr, hull, cx - 46, cy - 26, 92, 56, 2.2, ink);
  for (int side : {-1, 1}) {
    rotor(cr, cx + side * 26, cy - 6, 12, c.frame * 2 + (side > 0 ? 1 : 0));
    if (!decoy) {  // bomb bays at (x ± 33, y + 48) of the game's numbers, scaled onto the wing
      rounded_rect(cr, cx + side * 33 - 7, cy + 12, 14, 16, 4);
      shade_fill(cr, hex(0x2a2440), cx + side * 33 - 7, cy + 12, 14, 16, 1.4, ink);
      glow(cr, cx + side * 33, cy + 24, 5, ember, flicker(c) ? 0.9 : 0.4);
    } else {
      for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, cx + side * (12 + k * 9), cy + 6 + k * 2);
        cairo_line_to(cr, cx + side * (18 + k * 9), cy + 14 + k * 2);
        cairo_line_to(cr, cx + side * (24 + k * 9), cy + 6 + k * 2);
      }
      set(cr, violet, 0.95);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
    }
  }
  ellipse(cr, cx, cy, 14, 20);
  shade_fill(cr, cloud, cx - 14, cy - 20, 28, 40, 1.8, ink);
  lens_eye(cr, cx, cy + 10, 6, !flicker(c));
  for (int side : {-1, 1}) glow(cr, cx + side * 44, cy - 6, 4, flicker(c) ? ice : lens, 0.8);
  if (damaged(c)) smoke_and_scorch(cr, cx, cy, 34, c.index * 3 + 1);
}

// ---- kind 21: ring carrier — a wide ring of cloud armour on four spokes around a lens hub; its
// pods turn on a ring just outside this one.
void ring_carrier(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0, r = 100;
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  ellipse(cr, cx, cy, r, r);
  ellipse(cr, cx, cy, r - 22, r - 22);
  shade_fill(cr, hex(0x9c94c4), cx - r, cy - r, 2 * r, 2 * r, 2.5, ink);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  for (int i = 0; i < 24; ++i) {  // plating seams and running lights around the ring
    double a = i * pi / 12;
    cairo_move_to(cr, cx + (r - 20) * std::cos(a), cy + (r - 20) * std::sin(a));
    cairo_line_to(cr, cx + (r - 2) * std::cos(a), cy + (r - 2) * std::sin(a));
  }
  set(cr, deep_violet, 0.6);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  for (int i = 0; i < 8; ++i) {
    double a = i * pi / 4 + pi / 8;
    glow(cr, cx + (r - 11) * std::cos(a), cy + (r - 11) * std::sin(a), 5, i % 2 ? ice : lens, 0.8);
  }
  for (int i = 0; i < 4; ++i) {  // spokes
    double a = i * pi / 2 + pi / 4;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, a);
    rounded_rect(cr, 24, -7, r - 46, 14, 5);
    shade_fill(cr, steel, 24, -7, r - 46, 14, 1.4, ink);
    cairo_restore(cr);
  }
  gear_ring(cr, cx, cy, 34, 14, lavender, 0.2);
  ellipse(cr, cx, cy, 24, 24);
  shade_fill(cr, cloud, cx - 24, cy - 24, 48, 48, 2, ink);
  lens_eye(cr, cx, cy + 4, 11, true);
  if (c.frame == 1) {
    smoke_and_scorch(cr, cx - 50, cy + 40, 40, 5);
    smoke_and_scorch(cr, cx + 45, cy - 35, 36, 9);
  }
}

// ---- kind 22: ring pod — a spiked orb whose muzzle points outward (down as stored). The key pod
// (frames 2, 3), whose loss breaks the ring, wears a gold collar and burns brighter.
void ring_pod(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  const bool key = c.frame % 4 >= 2, hurt = c.frame >= 4, lit = c.frame % 2 == 0;
  rounded_rect(cr, cx - 4, cy + 6, 8, 12, 2);
  shade_fill(cr, steel, cx - 4, cy + 6, 8, 12, 1, ink);
  glow(cr, cx, cy + 17, 4, lens, lit ? 0.9 : 0.5);
  ellipse(cr, cx, cy, 13, 13);
  shade_fill(cr, key ? hex(0xe8d8a0) : lavender, cx - 13, cy - 13, 26, 26, 1.6, ink);
  if (key) {
    ellipse(cr, cx, cy, 15, 15);
    set(cr, gold);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
  lens_eye(cr, cx, cy, key ? 6 : 5, lit || key);
  if (hurt) smoke_and_scorch(cr, cx, cy, 12, c.frame);
}

// ---- kind 23: looping mine — a small spiked star; hot once it breaks out of its loop.
void looping_mine(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  const bool hot = c.frame >= 2;
  star(cr, cx, cy, 10.5, 6, 6, c.frame % 2 ? 0.26 : 0);
  shade_fill(cr, hot ? hex(0xb880e0) : steel, cx - 10, cy - 10, 20, 20, 1.2, ink);
  glow(cr, cx, cy, hot ? 7 : 5, hot ? ember : lens, 0.9);
}

}  // namespace

void paint_stage3_enemy(cairo_t* cr, const PaintCut& c) {
  switch (c.index) {
    case 16: return hopper(cr, c);
    case 17: return bomber(cr, c, false);
    case 19: return swerver(cr, c);
    case 20: return bomber(cr, c, true);
    case 21: return ring_carrier(cr, c);
    case 22: return ring_pod(cr, c);
    case 23: return looping_mine(cr, c);
    default: return paint_placeholder(cr, c);
  }
}

}  // namespace tav::assetgen
