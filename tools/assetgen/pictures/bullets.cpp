// Enemy bullets: the brightest, highest-contrast things on screen. White-hot cores with saturated
// rims, one colour family per kind; frames 1..4 pulse so a moving swarm shimmers. Bullets are drawn
// rotated by their heading, so elongated ones point right as stored. Frame 0 is the muzzle flash
// left where a bullet was fired; frames 8..15 of kind 0 are the burst of a cancelled bullet.
#include <algorithm>
#include <cmath>

#include "assetgen/pictures/draw.h"
#include "assetgen/pictures/painters.h"

namespace tav::assetgen {

namespace {

constexpr Rgb red = hex(0xff2a3c), magenta = hex(0xff2cd2), blue = hex(0x2f7bff), violet = hex(0xa640ff),
              orange = hex(0xff7a1a), pink = hex(0xff5fa8), cyan = hex(0x28d9ff), gold = hex(0xffc21a);

Rgb family(int kind) {
  switch (kind) {
    case 0: return red;
    case 1: return blue;
    case 2: return magenta;
    case 3: return red;
    case 4:
    case 7: return pink;
    case 5: return orange;
    case 6:
    case 8: return violet;
    case 9: return violet;
    case 10: return orange;
    case 11: return magenta;
    case 12:
    case 13: return gold;
    case 14:
    case 15: return cyan;
    case 20: return red;
    case 21: return orange;
    case 22: return gold;
    case 23: return magenta;
    default: return red;
  }
}

// Pulse of the four flight frames: size and glow swell and settle.
double pulse(int frame) {
  constexpr double p[8] = {1.0, 0.86, 0.95, 1.0, 0.92, 0.8, 0.8, 0.8};
  return p[frame & 7];
}

void round_bullet(cairo_t* cr, const PaintCut& c, Rgb rim) {
  double cx = c.w / 2.0, cy = c.h / 2.0, r = std::min(c.w, c.h) / 2.0;
  double k = pulse(c.frame);
  glow(cr, cx, cy, r, rim, 0.45 + 0.25 * k);
  orb(cr, cx, cy, r * (0.8 + 0.18 * k), rim, 0.32 + 0.12 * (c.frame % 2));
  // a thin dark ring makes the rim read against bright backgrounds too
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r * (0.8 + 0.18 * k) * 0.72, 0, 2 * pi);
  cairo_set_source_rgba(cr, 0.1, 0, 0.1, 0.35);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

void elongated_bullet(cairo_t* cr, const PaintCut& c, Rgb rim) {
  double cx = c.w / 2.0, cy = c.h / 2.0;
  double rx = c.w / 2.0 - 1, ry = c.h / 2.0 - 1;
  double k = pulse(c.frame);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  glow(cr, 0, 0, 1.0, rim, 0.5 * k);
  cairo_restore(cr);
  ellipse(cr, cx + 1, cy, rx * 0.8, ry * 0.55);
  set(cr, rim);
  cairo_fill(cr);
  ellipse(cr, cx + 2, cy, rx * 0.5, ry * 0.3 * k);
  set(cr, Rgb{1, 1, 1});
  cairo_fill(cr);
}

void muzzle_flash(cairo_t* cr, const PaintCut& c, Rgb rim) {
  // A star-shaped flash, longer along the firing direction (right).
  double cx = c.w * 0.42, cy = c.h / 2.0;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, c.w * 0.55, c.h * 0.5);
  glow(cr, 0, 0, 1.0, rim, 0.65);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, c.w / 48.0, c.h / 48.0);
  star(cr, 0, 0, 22, 6, 4, pi / 4);
  set(cr, lighter(rim, 0.3), 0.85);
  cairo_fill(cr);
  star(cr, 0, 0, 14, 4, 4, 0);
  set(cr, Rgb{1, 1, 1});
  cairo_fill(cr);
  cairo_restore(cr);
}

void vanish_burst(cairo_t* cr, const PaintCut& c) {
  // Frames 8..15: a ring that widens and fades, with a few sparks.
  double t = (c.frame - 8) / 7.0;
  double cx = c.w / 2.0, cy = c.h / 2.0, r = (c.w / 2.0 - 1.5) * (0.35 + 0.65 * t);
  double a = 1.0 - t * 0.9;
  glow(cr, cx, cy, r, hex(0xff8ad8), 0.6 * a);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r * 0.85, 0, 2 * pi);
  cairo_set_source_rgba(cr, 1, 1, 1, a);
  cairo_set_line_width(cr, 2.5 * (1 - t) + 0.6);
  cairo_stroke(cr);
  for (int i = 0; i < 6; ++i) {
    double ang = i * pi / 3 + t;
    double d = r * (0.9 + 0.2 * t);
    cairo_arc(cr, cx + d * std::cos(ang), cy + d * std::sin(ang), 1.4 * (1 - t) + 0.4, 0, 2 * pi);
    cairo_set_source_rgba(cr, 1, 0.8, 1, a);
    cairo_fill(cr);
  }
}

void trail_puff(cairo_t* cr, const PaintCut& c, Rgb rim) {
  // Frames 1..6 of a puff: a small hot ball that swells and thins out.
  double t = std::max(0, c.frame - 1) / 5.0;
  double cx = c.w / 2.0, cy = c.h / 2.0, r = c.w / 2.0 * (0.45 + 0.5 * t);
  glow(cr, cx, cy, r, rim, 0.9 - 0.6 * t);
  glow(cr, cx, cy, r * 0.5, lighter(rim, 0.7), 0.9 - 0.7 * t);
}

void seeker(cairo_t* cr, const PaintCut& c) {
  // A homing orb with four fins that turn from frame to frame.
  double cx = c.w / 2.0, cy = c.h / 2.0, r = c.w / 2.0;
  glow(cr, cx, cy, r, gold, 0.5);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, c.frame * pi / 8);
  star(cr, 0, 0, r * 0.95, r * 0.35, 4);
  set(cr, hex(0xffa020));
  cairo_fill(cr);
  cairo_restore(cr);
  orb(cr, cx, cy, r * 0.6, gold, 0.4);
}

void grenade(cairo_t* cr, const PaintCut& c) {
  double cx = c.w / 2.0, cy = c.h / 2.0, r = c.w / 2.0 - 1;
  if (c.frame >= 5) {  // bursting
    double t = (c.frame - 5) / 2.0;
    glow(cr, cx, cy, r, orange, 1.0 - 0.3 * t);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    star(cr, 0, 0, r * (0.7 + 0.3 * t), r * 0.3, 8, t);
    set(cr, Rgb{1, 0.95, 0.7}, 1 - 0.4 * t);
    cairo_fill(cr);
    cairo_restore(cr);
    return;
  }
  glow(cr, cx, cy, r, red, 0.55);
  ellipse(cr, cx, cy, r * 0.62, r * 0.62);
  shade_fill(cr, hex(0x501020), cx - r, cy - r, 2 * r, 2 * r, 1.2, hex(0xffb0b0));
  // a blinking fuse light that circles the shell
  double a = (c.frame - 1) * pi / 2;
  orb(cr, cx + r * 0.4 * std::cos(a), cy + r * 0.4 * std::sin(a), r * 0.45, red, 0.5);
}

void wall_bar(cairo_t* cr, const PaintCut& c) {
  double k = c.frame == 0 ? 1.0 : 0.8;
  rounded_rect(cr, 2, 2, c.w - 4, c.h - 4, c.w / 2.0 - 2);
  cairo_set_source_rgba(cr, magenta.r, magenta.g, magenta.b, 0.45);
  cairo_fill(cr);
  rounded_rect(cr, c.w * 0.25, 5, c.w * 0.5, c.h - 10, c.w * 0.25);
  linear_fill(cr, 0, 0, c.w, 0, {{0, magenta}, {0.5, Rgb{1, 1, 1}}, {1, magenta}}, k);
}

void unused_kind(cairo_t* cr, const PaintCut& c) {
  // Kinds no behaviour fires still get a clean picture.
  if (c.w > c.h * 2) elongated_bullet(cr, c, family(c.index));
  else if (c.h > c.w * 2) wall_bar(cr, c);
  else round_bullet(cr, c, family(c.index));
}

void beam_segment(cairo_t* cr, const PaintCut& c) {
  // Along the beam is x. Frames 0, 1: the glow at the emitter; 2, 3: the running beam.
  double cy = c.h / 2.0;
  if (c.frame < 2) {
    double k = c.frame == 0 ? 1.0 : 0.8;
    cairo_save(cr);
    cairo_translate(cr, c.w / 2.0, cy);
    cairo_scale(cr, c.w / 2.0, c.h / 2.0);
    glow(cr, 0, 0, 1.0, violet, 0.9 * k);
    cairo_restore(cr);
    glow(cr, c.w / 2.0, cy, c.h * 0.35 * k, Rgb{1, 1, 1}, 1.0);
    return;
  }
  double flick = c.frame == 2 ? 1.0 : 0.85;
  cairo_rectangle(cr, 0, 0, c.w, c.h);
  linear_fill(cr, 0, 0, 0, c.h,
              {{0.0, violet}, {0.2, violet}, {0.42, lighter(violet, 0.7)}, {0.5, Rgb{1, 1, 1}},
               {0.58, lighter(violet, 0.7)}, {0.8, violet}, {1.0, violet}},
              1.0);
  // soften the outer edges so the beam has a glowing hem
  cairo_rectangle(cr, 0, 0, c.w, c.h * 0.22);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  linear_fill(cr, 0, 0, 0, c.h * 0.22, {{0, Rgb{0, 0, 0}}, {1, Rgb{0, 0, 0}}}, 0.55 * flick);
  cairo_rectangle(cr, 0, c.h * 0.78, c.w, c.h * 0.22);
  linear_fill(cr, 0, 0, 0, c.h, {{0, Rgb{0, 0, 0}}, {1, Rgb{0, 0, 0}}}, 0.55 * flick);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

}  // namespace

void paint_bullet(cairo_t* cr, const PaintCut& c) {
  const int kind = c.index;
  if (kind >= 25) return paint_stage_bullet(cr, c);  // each stage's own kinds, in its band of the sheet
  Rgb rim = family(kind);
  if (kind == 9) return beam_segment(cr, c);
  if (kind == 0 && c.frame >= 8) return vanish_burst(cr, c);
  if (c.frame == 0 && c.w > c.h && kind <= 20 && kind != 7 && kind != 10 && kind != 11 && kind != 12 && kind != 14)
    return muzzle_flash(cr, c, rim);
  switch (kind) {
    case 5:
      if (c.frame <= 4) return elongated_bullet(cr, c, rim);
      return round_bullet(cr, c, rim);
    case 12: return c.frame >= 2 ? seeker(cr, c) : trail_puff(cr, c, gold);
    case 13:
    case 15: return trail_puff(cr, c, rim);
    case 14: return trail_puff(cr, PaintCut{c.file, c.table, c.index, 0, c.x, c.y, c.w, c.h}, cyan);
    case 20: return grenade(cr, c);
    case 23: return wall_bar(cr, c);
    case 10:
    case 11:
    case 19: return unused_kind(cr, c);
    default: return round_bullet(cr, c, rim);
  }
}

}  // namespace tav::assetgen
