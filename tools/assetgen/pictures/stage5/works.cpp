// Stage 5's ground works and the armoured barge. Ground works sit on the foundry floor: iron ingot
// blocks, time bombs with ticking clock faces, mine bombs, brass-banded crates, and the floor hatch
// a crate regrows from. The barge is two armoured hull halves around a furnace core, with armour
// plates stacked below it and gun turrets along its stern.
#include <cmath>

#include "assetgen/pictures/stage5/foundry_kit.h"
#include "stages/stage5/cuts.h"

namespace tav::assetgen::foundry {

namespace {

// ---- ground works (six frames each) -----------------------------------------------------------

void ingot_block(cairo_t* cr, const PaintCut& c) {
  const double s = c.w / 96.0;
  rounded_rect(cr, 4 * s, 4 * s, 88 * s, 88 * s, 6 * s);
  shade_fill(cr, iron, 4 * s, 4 * s, 88 * s, 88 * s, 2, line);
  for (double y : {10.0, 74.0}) {
    rounded_rect(cr, 2 * s, y * s, 92 * s, 12 * s, 3 * s);
    shade_fill(cr, brass_dark, 2 * s, y * s, 92 * s, 12 * s, 1.2, line);
    for (int i = 0; i < 6; ++i) {
      ellipse(cr, (10 + i * 15.2) * s, (y + 6) * s, 1.8 * s, 1.8 * s);
      set(cr, brass);
      cairo_fill(cr);
    }
  }
  cairo_move_to(cr, 16 * s, 30 * s);
  cairo_line_to(cr, 80 * s, 66 * s);
  cairo_move_to(cr, 80 * s, 30 * s);
  cairo_line_to(cr, 16 * s, 66 * s);
  set(cr, iron_dark, 0.8);
  cairo_set_line_width(cr, 5 * s);
  cairo_stroke(cr);
  lamp(cr, 48 * s, 48 * s, 4 * s, ember, c.frame % 2 == 0);
}

void time_bomb(cairo_t* cr, const PaintCut& c, bool mines) {
  const double s = c.w / 96.0, cx = c.w / 2.0, cy = c.h / 2.0;
  const bool flash = c.frame % 2 == 1;
  if (flash) glow(cr, cx, cy, 46 * s, mines ? hex(0xc050ff) : ember, 0.5);
  gear(cr, cx, cy, 44 * s, 12, mines ? iron : copper_dark, 0, 0);
  ellipse(cr, cx, cy, 34 * s, 34 * s);
  shade_fill(cr, mines ? hex(0x3a3448) : iron, cx - 34 * s, cy - 34 * s, 68 * s, 68 * s, 1.8, line);
  // the clock face and its hand, a tick further each frame
  ellipse(cr, cx, cy, 22 * s, 22 * s);
  set(cr, flash ? hex(0xffe0c0) : hex(0xd8c8a0));
  cairo_fill(cr);
  for (int i = 0; i < 12; ++i) {
    const double a = i * pi / 6;
    cairo_move_to(cr, cx + 17 * s * std::cos(a), cy + 17 * s * std::sin(a));
    cairo_line_to(cr, cx + 21 * s * std::cos(a), cy + 21 * s * std::sin(a));
  }
  set(cr, line);
  cairo_set_line_width(cr, 1.5 * s);
  cairo_stroke(cr);
  const double a = -pi / 2 + c.frame * pi / 3;
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx + 16 * s * std::cos(a), cy + 16 * s * std::sin(a));
  set(cr, hex(0xa01010));
  cairo_set_line_width(cr, 3 * s);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  if (mines)
    for (int i = 0; i < 4; ++i) lamp(cr, cx + 28 * s * std::cos(i * pi / 2 + pi / 4), cy + 28 * s * std::sin(i * pi / 2 + pi / 4),
                                     4 * s, hex(0xc050ff), flash);
  else
    lamp(cr, cx, cy - 38 * s, 5 * s, ember, flash);
}

void crate_body(cairo_t* cr, double x, double y, double w, Rgb band, bool emblem) {
  rounded_rect(cr, x, y, w, w, w * 0.08);
  shade_fill(cr, hex(0x7a5230), x, y, w, w, 1.6, line);
  for (double t : {0.12, 0.82}) {
    cairo_rectangle(cr, x, y + w * t, w, w * 0.08);
    cairo_rectangle(cr, x + w * t, y, w * 0.08, w);
  }
  set(cr, band);
  cairo_fill(cr);
  cairo_move_to(cr, x + w * 0.2, y + w * 0.2);
  cairo_line_to(cr, x + w * 0.8, y + w * 0.8);
  set(cr, hex(0x4a3018));
  cairo_set_line_width(cr, w * 0.07);
  cairo_stroke(cr);
  if (emblem) gear(cr, x + w / 2, y + w / 2, w * 0.2, 8, copper, 0, 0.35);
}

void crate(cairo_t* cr, const PaintCut& c, bool regrows) {
  const double w = c.w - 6.0;
  crate_body(cr, 3, 3, w, regrows ? copper : brass, regrows);
}

// A floor hatch: its lamp blinks while the crate below grows (0, 1), then it opens and the crate
// rises out of it (2..5).
void hatch(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0, r = c.w / 2.0 - 3;
  rounded_rect(cr, 3, 3, 2 * r, 2 * r, 4);
  shade_fill(cr, iron_dark, 3, 3, 2 * r, 2 * r, 1.4, line);
  const int open = std::max(0, c.frame - 1);  // 0..4
  if (open > 0) {
    const double w = (2 * r - 8) * open / 4.0;
    glow(cr, cx, cy, r, ember, 0.35);
    crate_body(cr, cx - w / 2, cy - w / 2, w, copper, true);
  } else {
    for (int side : {-1, 1}) {
      cairo_rectangle(cr, cx + (side < 0 ? -r + 3 : 1), 6, r - 4, 2 * r - 6);
      shade_fill(cr, iron, cx - r, 6, 2 * r, 2 * r - 6, 1.0, line);
    }
    lamp(cr, cx, cy, 3.5, ember, c.frame == 1);
  }
}

// ---- the armoured barge ------------------------------------------------------------------------

// A hull half seen from above; the left hull, mirrored for the right. Its gun ports open (frame 1)
// and its flank guns glow (frame 2).
void hull(cairo_t* cr, const PaintCut& c) {
  if (c.index == 27) {
    cairo_translate(cr, c.w, 0);
    cairo_scale(cr, -1, 1);
  }
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  // outer armour: a tall plate that narrows toward the bow (bottom)
  polygon(cr, {{cx - 42, cy - 100}, {cx + 60, cy - 100}, {cx + 74, cy - 58}, {cx + 40, cy - 44}, {cx + 40, cy + 70},
               {cx + 14, cy + 110}, {cx - 50, cy + 110}, {cx - 66, cy + 60}, {cx - 66, cy - 60}});
  shade_fill(cr, copper_dark, cx - 66, cy - 100, 140, 210, 2.2, line);
  rounded_rect(cr, cx - 40, cy - 78, 70, 150, 10);
  shade_fill(cr, iron, cx - 40, cy - 78, 70, 150, 1.6, line);
  for (int i = 0; i < 7; ++i) {
    cairo_move_to(cr, cx - 36, cy - 60 + i * 20);
    cairo_line_to(cr, cx + 26, cy - 60 + i * 20);
  }
  set(cr, iron_dark, 0.7);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  for (int i = 0; i < 9; ++i) {
    ellipse(cr, cx - 58, cy - 70 + i * 16, 2, 2);
  }
  set(cr, brass);
  cairo_fill(cr);
  // the funnel and its ember
  ellipse(cr, cx - 8, cy - 40, 14, 14);
  shade_fill(cr, soot, cx - 22, cy - 54, 28, 28, 1.4, line);
  glow(cr, cx - 8, cy - 40, 11, ember, 0.8);
  // gun ports down the outer side
  for (int i = 0; i < 3; ++i) {
    const double y = cy - 38 + i * 32;
    rounded_rect(cr, cx - 66, y, 10, 16, 3);
    set(cr, c.frame == 2 ? ember_hot : soot);
    cairo_fill(cr);
    if (c.frame == 2) glow(cr, cx - 66, y + 8, 12, ember, 0.7);
  }
  // the side gun at the bow
  barrel(cr, cx - 46, cy + 74, 30, 10, brass, c.frame == 1);
  lamp(cr, cx - 46, cy + 66, 4, ember, c.frame == 1);
}

void barge_core(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0, r = c.w / 2.0 - 2;
  gear(cr, cx, cy, r, 14, brass, c.frame * 0.1, 0);
  ellipse(cr, cx, cy, r * 0.72, r * 0.72);
  shade_fill(cr, iron_dark, cx - r * 0.72, cy - r * 0.72, r * 1.44, r * 1.44, 1.4, line);
  const bool pulse = c.frame % 2 == 1;
  glow(cr, cx, cy, r * 0.9, ember, pulse ? 0.9 : 0.6);
  ellipse(cr, cx, cy, r * 0.36, r * 0.36);
  set(cr, pulse ? hex(0xfff0c0) : ember_hot);
  cairo_fill(cr);
  if (c.frame >= 2) scorch(cr, cx, cy, r * 0.8, 220 + c.frame);
}

void armour_plate(cairo_t* cr, const PaintCut& c) {
  rounded_rect(cr, 2, 2, c.w - 4, c.h - 4, 4);
  shade_fill(cr, brass_dark, 2, 2, c.w - 4, c.h - 4, 1.4, line);
  for (int i = 0; i < 5; ++i) {
    ellipse(cr, 7 + i * (c.w - 14) / 4.0, c.h / 2.0, 1.6, 1.6);
    set(cr, brass);
    cairo_fill(cr);
  }
  if (c.frame == 1) {
    cairo_move_to(cr, c.w * 0.3, 2);
    cairo_line_to(cr, c.w * 0.42, c.h * 0.55);
    cairo_line_to(cr, c.w * 0.36, c.h - 2);
    set(cr, soot);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    glow(cr, c.w * 0.4, c.h / 2.0, 6, ember, 0.7);
  }
}

void turret_body(cairo_t* cr, const PaintCut& c, bool launcher) {
  const double cx = c.w / 2.0, cy = c.h / 2.0, r = 13;
  gear(cr, cx, cy + (launcher ? 3 : 0), r, 10, launcher ? copper : brass, 0, 0);
  ellipse(cr, cx, cy + (launcher ? 3 : 0), r * 0.6, r * 0.6);
  shade_fill(cr, iron, cx - 8, cy - 5, 16, 16, 1.2, line);
  lamp(cr, cx, cy + (launcher ? 3 : 0), 2.5, ember, c.frame == 1);
  if (c.frame == 2) scorch(cr, cx, cy, r, 300 + c.index);
}

// Extra sprites drawn rotated about the turret: the barrel hangs from the centre of its cut.
void turret_barrel(cairo_t* cr, const PaintCut& c) { barrel(cr, c.w / 2.0, c.h / 2.0 - 2, c.h / 2.0, 7, iron, false); }

void launcher(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0;
  for (int side : {-1, 1}) {
    rounded_rect(cr, cx + side * 5 - 3.5, c.h / 2.0 - 2, 7, 14, 2);
    shade_fill(cr, copper, cx + side * 5 - 3.5, c.h / 2.0 - 2, 7, 14, 1.0, line);
    if (c.frame == 1) glow(cr, cx + side * 5, c.h / 2.0 + 12, 5, ember_hot, 0.9);
  }
}

}  // namespace

void paint_foundry_work(cairo_t* cr, const PaintCut& c) {
  if (c.table == ImageTable::ground) {
    switch (c.index) {
      case 2: return ingot_block(cr, c);
      case 3: return time_bomb(cr, c, false);
      case 4: return time_bomb(cr, c, true);
      case 5: return crate(cr, c, false);
      case 6: return crate(cr, c, true);
      case 7: return hatch(cr, c);
      default: return paint_placeholder(cr, c);
    }
  }
  if (c.table == ImageTable::boss_part)
    return c.index == stage5_barrel_part_image ? turret_barrel(cr, c) : launcher(cr, c);
  switch (c.index) {
    case 22: return barge_core(cr, c);
    case 23: return armour_plate(cr, c);
    case 24:
    case 27: return hull(cr, c);
    case 25: return turret_body(cr, c, false);
    case 26: return turret_body(cr, c, true);
    default: return paint_placeholder(cr, c);
  }
}

}  // namespace tav::assetgen::foundry
