// The battleship, stored bow up as it lies in the field: two long hull halves split down the keel
// (they are the side walls the ship flies between), the bridge across the bow that is its core,
// the rear hulls with their missile tubes, the deckhouses, turrets, inner guns and launchers, and
// the hatches and doors that open on its deck. The right half of every pair is the left mirrored.
#include <cmath>

#include "assetgen/pictures/stage4/stage4.h"
#include "stages/stage4/cuts.h"

namespace tav::assetgen {

namespace {

// ---- hatches and doors ------------------------------------------------------------------------

// Two plates slide apart from the middle (open 0..1), showing a dark well with a red glow.
void sliding_hatch(cairo_t* cr, double w, double h, double open) {
  const double m = 3;
  rounded_rect(cr, m, m, w - 2 * m, h - 2 * m, 4);
  shade_fill(cr, s4_steel_deep, m, m, w - 2 * m, h - 2 * m, 1.5, s4_outline);
  if (open > 0) {
    glow(cr, w / 2, h / 2, std::min(w, h) * 0.45 * open, s4_eye, 0.8);
    ellipse(cr, w / 2, h / 2, 3 * open, 3 * open);
    set(cr, hex(0xffe0b0));
    cairo_fill(cr);
  }
  const double plate = (w / 2 - m - 1) * (1 - open * 0.85);
  for (int side : {0, 1}) {
    const double x = side == 0 ? m + 1 : w - m - 1 - plate;
    cairo_rectangle(cr, x, m + 1, plate, h - 2 * m - 2);
    shade_fill(cr, s4_steel, x, m + 1, plate, h - 2 * m - 2, 1, s4_outline);
    for (double y = m + 6; y < h - m - 4; y += 7) {
      cairo_move_to(cr, x + 2, y);
      cairo_line_to(cr, x + plate - 2, y);
    }
    s4_stroke(cr, s4_steel_dark, 1, 0.7);
  }
  cairo_rectangle(cr, m, m, w - 2 * m, 3);
  set(cr, s4_hazard, 0.9);
  cairo_fill(cr);
}

// ---- the hull halves --------------------------------------------------------------------------
// Local coordinates from the deckhouse, which sits at the middle of the picture. The inner edge
// (the split) runs at x +70, wider at the bow (+114, where the halves meet when closed) and at the
// stern (+108); the outer side at -110.

void hull_outline(cairo_t* cr) {
  cairo_move_to(cr, 112, -512);
  cairo_curve_to(cr, 40, -500, -60, -420, -104, -260);
  cairo_line_to(cr, -110, -200);
  cairo_line_to(cr, -110, 420);
  cairo_curve_to(cr, -110, 462, -96, 486, -66, 488);
  cairo_line_to(cr, 100, 488);
  cairo_line_to(cr, 108, 478);
  cairo_line_to(cr, 108, 398);
  cairo_line_to(cr, 72, 380);
  cairo_line_to(cr, 70, -96);
  cairo_line_to(cr, 114, -112);
  cairo_line_to(cr, 114, -500);
  cairo_close_path(cr);
}

void hull_half(cairo_t* cr, const PaintCut& c) {
  cairo_save(cr);
  cairo_translate(cr, c.w / 2.0, c.h / 2.0);
  // a soft shadow on the sea below and right of the hull
  cairo_save(cr);
  cairo_translate(cr, 4, 6);
  hull_outline(cr);
  set(cr, hex(0x050a14), 0.35);
  cairo_fill(cr);
  cairo_restore(cr);

  hull_outline(cr);
  shade_fill(cr, s4_steel, -116, -516, 232, 1032, 2.5, s4_outline);

  cairo_save(cr);
  hull_outline(cr);
  cairo_clip(cr);
  // the deck: lighter plating inside the gunwale, seams every 48 px, a plank line down the middle
  cairo_rectangle(cr, -96, -420, 160, 860);
  linear_fill(cr, -96, 0, 64, 0, {{0, lighter(s4_deck, 0.1)}, {1, s4_deck}});
  cairo_move_to(cr, -96, -440);
  cairo_curve_to(cr, -60, -480, 20, -500, 100, -496);
  cairo_line_to(cr, 100, -120);
  cairo_line_to(cr, 64, -100);
  cairo_line_to(cr, -96, -100);
  cairo_close_path(cr);
  set(cr, s4_deck);
  cairo_fill(cr);
  for (int y = -460; y < 470; y += 48) {
    cairo_move_to(cr, -96, y);
    cairo_line_to(cr, 110, y);
  }
  s4_stroke(cr, s4_steel_dark, 1.2, 0.55);
  for (int x : {-60, -20, 20}) {
    cairo_move_to(cr, x, -470);
    cairo_line_to(cr, x, 470);
  }
  s4_stroke(cr, s4_steel_dark, 0.8, 0.35);
  // the waterline: rust below the gunwale, a foam-white spray line at the very edge
  cairo_move_to(cr, 112, -516);
  cairo_curve_to(cr, 40, -504, -60, -424, -104, -264);
  cairo_line_to(cr, -110, -200);
  cairo_line_to(cr, -110, 420);
  cairo_curve_to(cr, -110, 462, -96, 490, -66, 492);
  s4_stroke(cr, s4_rust, 22);
  cairo_move_to(cr, 112, -516);
  cairo_curve_to(cr, 40, -504, -60, -424, -104, -264);
  cairo_line_to(cr, -110, -200);
  cairo_line_to(cr, -110, 420);
  s4_stroke(cr, s4_foam, 3, 0.8);
  // portholes along the side
  for (int y = -180; y <= 420; y += 34) {
    ellipse(cr, -101, y, 3.2, 3.2);
    set(cr, hex(0xffd98a));
    cairo_fill(cr);
  }
  // the split: a brass rail and hazard chevrons along the inner edge
  cairo_move_to(cr, 114, -500);
  cairo_line_to(cr, 114, -112);
  cairo_line_to(cr, 70, -96);
  cairo_line_to(cr, 72, 380);
  cairo_line_to(cr, 108, 398);
  cairo_line_to(cr, 108, 480);
  s4_stroke(cr, s4_steel_deep, 16);
  for (int y = -490; y < 470; y += 22) {
    const double x = y < -104 ? 108 : (y < 388 ? 64 : 102);
    polygon(cr, {{x - 5, static_cast<double>(y)}, {x + 6, y + 6.0}, {x + 6, y + 14.0}, {x - 5, y + 8.0}});
    set(cr, s4_hazard, 0.9);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  cairo_move_to(cr, 104, -496);
  cairo_line_to(cr, 104, -118);
  cairo_move_to(cr, 58, -94);
  cairo_line_to(cr, 60, 376);
  s4_stroke(cr, s4_brass, 2.5);

  // turret tubs on the inner edge (the turrets sit on them; a scorched ring is left when they fall)
  for (int y : {33, 253}) {
    ellipse(cr, 75, y, 32, 32);
    shade_fill(cr, s4_steel_deep, 43, y - 32, 64, 64, 2, s4_outline);
    s4_rivet_row(cr, 50, y - 26.0, 50, y + 26.0, 5);
  }
  // the bow: anchors, a brass chevron and the fleet's red eye staring forward
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, -40 + i * 30, -330 - i * 34);
    cairo_line_to(cr, 30 + i * 24, -300 - i * 40);
  }
  s4_stroke(cr, s4_brass, 4);
  s4_eye_glow(cr, 40, -420, 9);
  for (int y : {-230, -160}) {
    rounded_rect(cr, -80, y, 40, 26, 4);
    shade_fill(cr, s4_steel_dark, -80, y, 40, 26, 1.5, s4_outline);
    s4_rivet_row(cr, -76, y + 13.0, -44, y + 13.0, 4);
  }
  // vents and deck boxes down the long middle
  for (int y = 80; y <= 360; y += 70) {
    rounded_rect(cr, -78, y, 30, 46, 5);
    shade_fill(cr, s4_steel, -78, y, 30, 46, 1.5, s4_outline);
    for (int k = 0; k < 4; ++k) {
      cairo_move_to(cr, -74, y + 8.0 + k * 9);
      cairo_line_to(cr, -52, y + 8.0 + k * 9);
    }
    s4_stroke(cr, s4_steel_deep, 2);
  }
  cairo_restore(cr);
}

// ---- the core: the bridge across the bow --------------------------------------------------------

void bridge_core(cairo_t* cr, const PaintCut& c) {
  cairo_translate(cr, c.w / 2.0, c.h / 2.0);
  // the keel mast behind everything
  cairo_rectangle(cr, -7, -110, 14, 220);
  shade_fill(cr, s4_steel_dark, -7, -110, 14, 220, 1.5, s4_outline);
  // the armoured deck spanning both halves
  polygon(cr, {{-186, -62}, {186, -62}, {198, 14}, {176, 96}, {-176, 96}, {-198, 14}});
  shade_fill(cr, s4_steel_dark, -198, -62, 396, 158, 2.5, s4_outline);
  polygon(cr, {{-170, -50}, {170, -50}, {182, 12}, {164, 76}, {-164, 76}, {-182, 12}});
  shade_fill(cr, s4_steel, -182, -50, 364, 126, 1.5, s4_outline);
  for (int x = -150; x <= 150; x += 50) {
    cairo_move_to(cr, x, -48);
    cairo_line_to(cr, x, 74);
  }
  s4_stroke(cr, s4_steel_dark, 1, 0.5);
  s4_rivet_row(cr, -176, -56, 176, -56, 22);
  // the gun row: eight muzzles along the stern-facing edge
  rounded_rect(cr, -150, 70, 300, 32, 8);
  shade_fill(cr, s4_steel_deep, -150, 70, 300, 32, 2, s4_outline);
  for (int x : {-128, -98, -68, -38, 38, 68, 98, 128}) {
    ellipse(cr, x, 88, 8, 8);
    shade_fill(cr, hex(0x1a1010), x - 8, 80, 16, 16, 1.5, s4_brass);
    glow(cr, x, 88, 6, s4_eye, 0.6);
  }
  // the bridge tower with lit windows, the demon eye at its heart
  rounded_rect(cr, -66, -96, 132, 128, 14);
  shade_fill(cr, s4_steel, -66, -96, 132, 128, 2.5, s4_outline);
  rounded_rect(cr, -54, -84, 108, 22, 5);
  shade_fill(cr, s4_navy, -54, -84, 108, 22, 1.5, s4_outline);
  for (int x = -46; x <= 38; x += 14) {
    cairo_rectangle(cr, x, -80, 9, 13);
    set(cr, hex(0xffd98a));
    cairo_fill(cr);
  }
  s4_eye_glow(cr, 0, -8, 24);
  cairo_move_to(cr, -56, 22);
  cairo_line_to(cr, 56, 22);
  s4_stroke(cr, s4_brass, 4);
  // side gun sponsons and lifeboats
  for (int side : {-1, 1}) {
    ellipse(cr, side * 150, 10, 22, 22);
    shade_fill(cr, s4_steel_dark, side * 150 - 22, -12, 44, 44, 2, s4_outline);
    rounded_rect(cr, side * 150 - 5, 10, 10, 34, 3);
    shade_fill(cr, s4_steel_deep, side * 150 - 5, 10, 10, 34, 1, s4_outline);
    rounded_rect(cr, side * 96 - 14, -40, 28, 60, 12);
    shade_fill(cr, s4_foam, side * 96 - 14, -40, 28, 60, 1.5, s4_outline);
  }
}

// ---- rear hulls ----------------------------------------------------------------------------------
// The left one; missile tubes open at (72, 62), (25, 62), (-22, 62), the hatch at (-86, 30).

void rear_hull(cairo_t* cr, const PaintCut& c) {
  cairo_translate(cr, c.w / 2.0, c.h / 2.0);
  cairo_move_to(cr, -106, -70);
  cairo_line_to(cr, 106, -70);
  cairo_line_to(cr, 108, 40);
  cairo_curve_to(cr, 106, 66, 90, 72, 60, 72);
  cairo_line_to(cr, -60, 72);
  cairo_curve_to(cr, -96, 72, -108, 60, -108, 30);
  cairo_close_path(cr);
  shade_fill(cr, s4_steel_dark, -108, -70, 216, 142, 2.5, s4_outline);
  rounded_rect(cr, -96, -60, 192, 96, 10);
  shade_fill(cr, s4_steel, -96, -60, 192, 96, 1.5, s4_outline);
  // engine block with a red core
  rounded_rect(cr, -40, -46, 90, 60, 8);
  shade_fill(cr, s4_steel_deep, -40, -46, 90, 60, 2, s4_outline);
  s4_eye_glow(cr, 5, -16, 15);
  s4_rivet_row(cr, -90, -64, 90, -64, 14);
  // missile tubes along the stern
  for (int x : {72, 25, -22}) {
    rounded_rect(cr, x - 13, 40, 26, 28, 5);
    shade_fill(cr, s4_steel_deep, x - 13, 40, 26, 28, 1.5, s4_outline);
    ellipse(cr, x, 60, 8, 6);
    set(cr, hex(0x140a0a));
    cairo_fill(cr);
    glow(cr, x, 62, 7, hex(0xffb040), 0.7);
  }
  // screws churning foam below the stern
  for (int x : {-70, 96}) glow(cr, x, 70, 14, s4_foam, 0.6);
  // the hatch bed
  rounded_rect(cr, -86 - 26, 30 - 22, 52, 44, 6);
  shade_fill(cr, s4_steel_deep, -112, 8, 52, 44, 1.5, s4_outline);
}

// ---- deckhouses -----------------------------------------------------------------------------------

void deckhouse(cairo_t* cr, const PaintCut& c) {
  cairo_translate(cr, c.w / 2.0, c.h / 2.0);
  rounded_rect(cr, -46, -28, 80, 50, 6);
  shade_fill(cr, s4_steel, -46, -28, 80, 50, 2, s4_outline);
  for (int x = -38; x <= 20; x += 12) {
    cairo_rectangle(cr, x, -20, 7, 9);
    set(cr, hex(0xffd98a));
    cairo_fill(cr);
  }
  // a short radar mast aft, the funnel on top
  cairo_rectangle(cr, 17, 0, 6, 40);
  shade_fill(cr, s4_steel_dark, 17, 0, 6, 40, 1.2, s4_outline);
  ellipse(cr, 20, 34, 14, 5);
  shade_fill(cr, s4_steel, 6, 29, 28, 10, 1.2, s4_outline);
  glow(cr, 20, 34, 4, hex(0x7ad8ff), 0.8);
  ellipse(cr, 20, -6, 16, 14);
  shade_fill(cr, s4_rust, 4, -20, 32, 28, 2, s4_outline);
  ellipse(cr, 20, -6, 9, 7);
  set(cr, hex(0x1a1412));
  cairo_fill(cr);
  glow(cr, 20, -30, 16, hex(0x50586a), 0.6);
  glow(cr, 14, -44, 12, hex(0x50586a), 0.4);
}

// ---- inner guns, turrets, launchers ---------------------------------------------------------------

// Gun A (it points right, into the gap); frame 0 behind shutters, frame 1 run out.
void inner_gun(cairo_t* cr, const PaintCut& c, bool out) {
  cairo_translate(cr, c.w / 2.0, c.h / 2.0);
  for (int y : {-64, 64}) {
    rounded_rect(cr, 0, y - 5, 24, 10, 3);
    shade_fill(cr, out ? s4_steel_dark : s4_steel_deep, 0, y - 5, 24, 10, 1.2, s4_outline);
  }
  rounded_rect(cr, -22, -80, 38, 160, 9);
  shade_fill(cr, out ? s4_steel : s4_steel_dark, -22, -80, 38, 160, 2, s4_outline);
  if (out) {
    s4_eye_glow(cr, -3, 0, 10);
    for (int y : {-64, 64}) glow(cr, 20, y, 6, hex(0xffb040), 0.8);
  } else {
    for (int y = -72; y <= 72; y += 9) {
      cairo_move_to(cr, -18, y);
      cairo_line_to(cr, 12, y);
    }
    s4_stroke(cr, s4_steel_deep, 3);
  }
  s4_rivet_row(cr, -16, -74, -16, 74, 9);
}

void turret_base(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  ellipse(cr, cx, cy, 29, 29);
  shade_fill(cr, s4_steel_dark, cx - 29, cy - 29, 58, 58, 2, s4_outline);
  ellipse(cr, cx, cy, 22, 22);
  shade_fill(cr, s4_steel_deep, cx - 22, cy - 22, 44, 44, 1.5, s4_outline);
  for (int i = 0; i < 10; ++i) {
    const double a = i * pi / 5;
    ellipse(cr, cx + 25.5 * std::cos(a), cy + 25.5 * std::sin(a), 1.6, 1.6);
    set(cr, s4_brass);
    cairo_fill(cr);
  }
}

// A twin barrel pointing down from the middle of the picture, on a round turret head.
void turret_barrel(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  for (int side : {-1, 1}) {
    rounded_rect(cr, cx + side * 5 - 3, cy + 4, 6, 42, 2);
    shade_fill(cr, s4_steel_dark, cx + side * 5 - 3, cy + 4, 6, 42, 1, s4_outline);
    cairo_rectangle(cr, cx + side * 5 - 3.5, cy + 40, 7, 6);
    set(cr, s4_brass);
    cairo_fill(cr);
  }
  ellipse(cr, cx, cy, 13, 13);
  shade_fill(cr, s4_steel, cx - 13, cy - 13, 26, 26, 2, s4_outline);
  s4_eye_glow(cr, cx, cy - 2, 4.5);
}

void launcher(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0 - 6;
  rounded_rect(cr, cx - 20, cy - 22, 40, 46, 8);
  shade_fill(cr, s4_steel_dark, cx - 20, cy - 22, 40, 46, 2, s4_outline);
  cairo_save(cr);
  cairo_translate(cr, cx - 14, cy - 18);
  sliding_hatch(cr, 28, 30, c.frame / 3.0);
  cairo_restore(cr);
  s4_rivet_row(cr, cx - 16, cy + 19, cx + 16, cy + 19, 5);
}

}  // namespace

void paint_stage4_battleship(cairo_t* cr, const PaintCut& c) {
  // The right-hand pieces are the left ones mirrored.
  const bool right = (c.table == ImageTable::ground && c.index == 9) ||
                     (c.table == ImageTable::boss && (c.index == 24 || c.index == 26 || c.index == 31)) ||
                     (c.table == ImageTable::boss_part && (c.index == 24 || c.index == 26 || (c.index == 22 && c.frame >= 4)));
  cairo_save(cr);
  if (right) s4_mirror(cr, c.w);
  if (c.table == ImageTable::ground) {
    hull_half(cr, c);
  } else if (c.table == ImageTable::boss) {
    switch (c.index) {
      case 22: bridge_core(cr, c); break;
      case 23:
      case 24: rear_hull(cr, c); break;
      case 25:
      case 26: deckhouse(cr, c); break;
      case 27: launcher(cr, c); break;
      case 28:
      case 29: turret_base(cr, c); break;
      default: inner_gun(cr, c, c.frame == 1); break;
    }
  } else {
    switch (c.index) {
      case 22: sliding_hatch(cr, c.w, c.h, (c.frame % 4) / 3.0); break;
      case 23:
      case 24: sliding_hatch(cr, c.w, c.h, c.frame / 3.0); break;
      case 25:
      case 26: sliding_hatch(cr, c.w, c.h, c.frame / 4.0); break;
      default: turret_barrel(cr, c); break;
    }
  }
  cairo_restore(cr);
}

}  // namespace tav::assetgen
