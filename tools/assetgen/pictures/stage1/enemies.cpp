// Stage 1's harbour raiders, stored facing down: the carriers' turrets, the twin turret, the
// armoured gunship with its swivel arms, and the carrier.
#include "assetgen/pictures/enemy_kit.h"
#include "assetgen/pictures/stage1/stage1.h"

namespace tav::assetgen {

namespace {

void turret(cairo_t* cr, const PaintCut& c, int barrels, Rgb hull, int frame) {
  // A round turret with its barrels pointing down; the muzzles glow on alternate frames.
  double cx = c.w / 2.0, cy = c.h * 0.42, r = c.w * 0.3;
  for (int i = 0; i < barrels; ++i) {
    double bx = cx + (barrels == 1 ? 0 : (i == 0 ? -r * 0.35 : r * 0.35));
    rounded_rect(cr, bx - r * 0.14, cy, r * 0.28, c.h * 0.52, r * 0.1);
    shade_fill(cr, dark, bx - r * 0.15, cy, r * 0.3, c.h * 0.52, 1.0);
    glow(cr, bx, cy + c.h * 0.5, r * 0.3, hex(0xffa040), frame % 2 ? 0.9 : 0.3);
  }
  gear_ring(cr, cx, cy, r, 12, darker(hull, 0.1), frame * 0.13);
  ellipse(cr, cx, cy, r * 0.62, r * 0.62);
  shade_fill(cr, hull, cx - r, cy - r, 2 * r, 2 * r, 1.2);
  eye(cr, cx, cy + r * 0.05, r * 0.22, eye_red, frame % 2 == 0);
}

void gunship(cairo_t* cr, const PaintCut& c, int frame) {
  // Stage 1's armoured gunship: a broad armoured hull with a central dome and two side nacelles;
  // its keel bar across the bottom is what blocks shots. 272 x 176, centre at the middle.
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  // keel bar (256 x 34 box 27 px below the centre)
  rounded_rect(cr, cx - 128, cy + 27 - 17, 256, 34, 14);
  shade_fill(cr, navy, cx - 128, cy + 10, 256, 34, 2.0);
  for (int i = -5; i <= 5; ++i) {
    rounded_rect(cr, cx + i * 22 - 7, cy + 22, 14, 10, 3);
    set(cr, darker(navy, 0.35));
    cairo_fill(cr);
  }
  // side nacelles (36 x 100 boxes at +-65, -13)
  for (int side : {-1, 1}) {
    double x = cx + side * 65;
    rounded_rect(cr, x - 20, cy - 13 - 52, 40, 104, 16);
    shade_fill(cr, gunmetal, x - 20, cy - 65, 40, 104, 1.8);
    rotor(cr, x, cy - 50, 17, frame + (side > 0 ? 3 : 0));
    glow(cr, x, cy + 33, 8, hex(0xffa040), frame % 2 ? 0.9 : 0.45);
  }
  // central armoured dome (radius 63)
  round_hull(cr, cx, cy, 64, hex(0x4a5f8a), brass, frame, frame * 0.05);
  ellipse(cr, cx, cy + 6, 26, 22);
  shade_fill(cr, darker(navy, 0.2), cx - 26, cy - 16, 52, 44, 1.5);
  eye(cr, cx, cy + 10, 8, eye_red, frame % 2 == 0);
  // teal harbour stripes so it belongs to the coast fleet
  for (int side : {-1, 1}) {
    cairo_move_to(cr, cx + side * 36, cy - 40);
    cairo_line_to(cr, cx + side * 50, cy + 18);
    set(cr, hex(0x2fb0a8), 0.8);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
}

void swivel_cannon(cairo_t* cr, const PaintCut& c) {
  // The gunship's arm: a pivot at the centre and a long barrel pointing down (10 is the right one).
  if (c.frame == 10) {
    cairo_translate(cr, c.w, 0);
    cairo_scale(cr, -1, 1);
  }
  double cx = c.w / 2.0, cy = c.h / 2.0;
  rounded_rect(cr, cx - 8, cy, 16, c.h / 2.0 - 4, 6);
  shade_fill(cr, gunmetal, cx - 8, cy, 16, c.h / 2.0, 1.4);
  rounded_rect(cr, cx - 10, c.h - 16, 20, 12, 4);
  shade_fill(cr, brass, cx - 10, c.h - 16, 20, 12, 1.2);
  ellipse(cr, cx, cy, 18, 18);
  shade_fill(cr, navy, cx - 18, cy - 18, 36, 36, 1.6);
  eye(cr, cx, cy, 5, eye_red, true);
}

}  // namespace

void paint_stage1_enemy(cairo_t* cr, const PaintCut& c) {
  switch (c.index) {
    case 15: return turret(cr, c, 1, hex(0x5a6a80), c.frame);
    case 16: return c.frame >= 8 ? swivel_cannon(cr, c) : gunship(cr, c, c.frame);
    case 17: return turret(cr, c, 2, hex(0x5a7a78), c.frame);
    case 18: return carrier(cr, c, c.frame, hex(0x4a6a7a));
    default: return paint_placeholder(cr, c);
  }
}

}  // namespace tav::assetgen
