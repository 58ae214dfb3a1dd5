// Stage 4's small pictures: the battleship's shells and bomblets (stored facing down), and the
// stage's own bullets (stored pointing right, turned to their heading by the drawing): the
// stop-and-aim shell and its hot trail, the walker's warning and solid beams, leg columns and the
// arms' growing bars. Bullets stay the brightest things on the sea.
#include <cmath>

#include "assetgen/pictures/stage4/stage4.h"

namespace tav::assetgen {

namespace {

constexpr Rgb hot_orange = hex(0xff8a1e), column_cyan = hex(0x3ad8ff), bar_magenta = hex(0xff3ad0),
              warn_violet = hex(0xb060ff);

// A finned canister falling nose down; the lamp blinks between frames.
void shell_body(cairo_t* cr, double cx, double cy, double w, double h, int frame, Rgb band) {
  polygon(cr, {{cx - w / 2 - 4, cy - h / 2}, {cx + w / 2 + 4, cy - h / 2}, {cx + w / 2, cy - h / 2 + 8}, {cx - w / 2, cy - h / 2 + 8}});
  shade_fill(cr, s4_steel_dark, cx - w / 2 - 4, cy - h / 2, w + 8, 8, 1.2, s4_outline);
  cairo_move_to(cr, cx - w / 2, cy - h / 2 + 6);
  cairo_line_to(cr, cx + w / 2, cy - h / 2 + 6);
  cairo_line_to(cr, cx + w / 2, cy + h / 2 - w / 2);
  cairo_curve_to(cr, cx + w / 2, cy + h / 2, cx - w / 2, cy + h / 2, cx - w / 2, cy + h / 2 - w / 2);
  cairo_close_path(cr);
  shade_fill(cr, s4_steel, cx - w / 2, cy - h / 2, w, h, 1.5, s4_outline);
  cairo_rectangle(cr, cx - w / 2 + 1, cy - 2, w - 2, 5);
  set(cr, band);
  cairo_fill(cr);
  glow(cr, cx, cy + h / 2 - w / 2, w * (frame == 0 ? 0.9 : 0.5), s4_eye, frame == 0 ? 0.95 : 0.55);
}

void mine_shell(cairo_t* cr, const PaintCut& c) {
  // The body sits right of the picture's middle, where the shell is solid.
  shell_body(cr, c.w / 2.0 + 19, c.h / 2.0, 12, 34, c.frame, hex(0xd04040));
  for (int i = 0; i < 2; ++i) {
    ellipse(cr, c.w / 2.0 + 19, c.h / 2.0 - 8 + i * 8, 2.2, 2.2);
    set(cr, s4_hazard);
    cairo_fill(cr);
  }
}

void bullet_shell(cairo_t* cr, const PaintCut& c) { shell_body(cr, c.w / 2.0, c.h / 2.0, 14, 30, c.frame, s4_hazard); }

// A round bomb under a little rotor.
void bomblet(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0 + 2;
  ellipse(cr, cx, cy, 13, 13);
  shade_fill(cr, s4_steel_dark, cx - 13, cy - 13, 26, 26, 1.5, s4_outline);
  highlight(cr, cx - 4, cy - 5, 4, 3, 0.6);
  s4_eye_glow(cr, cx, cy + 3, 4.5);
  const double turn = c.frame * pi / 4;
  for (int k = 0; k < 2; ++k) {
    const double a = turn + k * pi / 2;
    cairo_move_to(cr, cx - 18 * std::cos(a), cy - 16 - 4 * std::sin(a));
    cairo_line_to(cr, cx + 18 * std::cos(a), cy - 16 + 4 * std::sin(a));
  }
  s4_stroke(cr, s4_foam, 2.5, 0.85);
  ellipse(cr, cx, cy - 16, 3, 3);
  set(cr, s4_brass);
  cairo_fill(cr);
}

// ---- bullets (pointing right) ---------------------------------------------------------------------

void stop_and_aim_shell(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  if (c.frame == 0) {  // the muzzle mark
    glow(cr, cx, cy, 15, hot_orange, 0.9);
    glow(cr, cx, cy, 7, Rgb{1, 1, 1}, 1.0);
    return;
  }
  const double pulse = c.frame == 1 ? 1.0 : 0.75 + 0.25 * std::sin(c.frame * 1.6);
  glow(cr, cx, cy, 15 * pulse, hot_orange, 0.7);
  ellipse(cr, cx, cy, 9, 6);
  shade_fill(cr, hot_orange, cx - 9, cy - 6, 18, 12, 1.2, hex(0x401000));
  ellipse(cr, cx + 2, cy, 4.5, 3);
  set(cr, Rgb{1, 1, 0.92});
  cairo_fill(cr);
  if (c.frame >= 2) {  // standing: fins spin out
    for (int k = 0; k < 3; ++k) {
      const double a = c.frame * 0.9 + k * 2 * pi / 3;
      cairo_move_to(cr, cx, cy);
      cairo_line_to(cr, cx + 13 * std::cos(a), cy + 13 * std::sin(a));
    }
    s4_stroke(cr, Rgb{1, 0.9, 0.6}, 2);
  }
}

// The shell's trail is hot enough to hurt: white-orange puffs that cool and shrink.
void trail_puff(cairo_t* cr, const PaintCut& c) {
  const double t = (c.frame - 1) / 5.0;
  const double cx = c.w / 2.0, cy = c.h / 2.0, r = 13 * (1 - 0.45 * t);
  glow(cr, cx, cy, r + 3, mix(hot_orange, hex(0x9a4a30), t), 0.85 - 0.45 * t);
  ellipse(cr, cx, cy, r * 0.55, r * 0.55);
  set(cr, mix(Rgb{1, 1, 0.85}, hot_orange, t), 0.95 - 0.4 * t);
  cairo_fill(cr);
}

// A thin flickering guide line: where the walker's beam will run.
void warning_beam(cairo_t* cr, const PaintCut& c) {
  const double cy = c.h / 2.0;
  if (c.frame < 2) {
    glow(cr, c.w / 2.0, cy, c.h * 0.3, warn_violet, c.frame == 0 ? 0.6 : 0.45);
    return;
  }
  cairo_rectangle(cr, 0, cy - 2, c.w, 4);
  set(cr, warn_violet, c.frame == 2 ? 0.7 : 0.5);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, cy - 0.75, c.w, 1.5);
  set(cr, Rgb{1, 1, 1}, 0.8);
  cairo_fill(cr);
}

// A leg column: 0..3 the charge gathering at the foot, 4..7 the pouring beam. The warning kind is
// a faint dashed guide of the same length.
void column(cairo_t* cr, const PaintCut& c, bool solid) {
  const double cy = c.h / 2.0;
  const int f = c.frame % 4;
  if (c.frame < 4) {
    glow(cr, c.w / 2.0, cy, c.h * (0.35 + 0.08 * f), column_cyan, solid ? 0.85 : 0.4);
    return;
  }
  if (!solid) {
    for (int x = (f % 2) * 6; x < c.w; x += 12) {
      cairo_rectangle(cr, x, cy - 1.5, 7, 3);
      set(cr, column_cyan, 0.6);
      cairo_fill(cr);
    }
    return;
  }
  cairo_rectangle(cr, 0, 0, c.w, c.h);
  linear_fill(cr, 0, 0, 0, c.h,
              {{0.0, column_cyan}, {0.3, lighter(column_cyan, 0.5)}, {0.5, Rgb{1, 1, 1}}, {0.7, lighter(column_cyan, 0.5)}, {1.0, column_cyan}},
              f % 2 == 0 ? 0.95 : 0.8);
  for (int k = 0; k < 3; ++k) {  // crackle
    const double x = std::fmod(13.0 * (f + 1) + 23.0 * k, c.w);
    cairo_move_to(cr, x, 2);
    cairo_line_to(cr, x + 4, cy);
    cairo_line_to(cr, x - 2, c.h - 2);
  }
  s4_stroke(cr, Rgb{1, 1, 1}, 1.2, 0.9);
}

// The arms' bar, stored upright so that, turned to head down, it lies flat across the field.
void growing_bar(cairo_t* cr, const PaintCut& c) {
  rounded_rect(cr, 1, 1, c.w - 2, c.h - 2, 4);
  linear_fill(cr, 0, 0, c.w, 0, {{0, bar_magenta}, {0.5, Rgb{1, 1, 1}}, {1, bar_magenta}}, c.frame == 0 ? 1.0 : 0.8);
  rounded_rect(cr, 1, 1, c.w - 2, c.h - 2, 4);
  s4_stroke(cr, hex(0x500030), 1);
}

}  // namespace

void paint_stage4_small(cairo_t* cr, const PaintCut& c) {
  if (c.table == ImageTable::enemy) {
    switch (c.index) {
      case 15: return mine_shell(cr, c);
      case 16: return bullet_shell(cr, c);
      default: return bomblet(cr, c);
    }
  }
  switch (c.index) {
    case 24: return warning_beam(cr, c);
    case 25: return growing_bar(cr, c);
    case 26: return column(cr, c, true);
    case 27: return column(cr, c, false);
    case 28: return stop_and_aim_shell(cr, c);
    case 29: return trail_puff(cr, c);
    default: return paint_topical(cr, c);
  }
}

}  // namespace tav::assetgen
