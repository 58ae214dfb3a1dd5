// Forgemaster Cogsworth, the invasion's fussy inventor: a lanky clockwork figure in a soot-stained
// leather apron, brass goggles pushed up on a tall gear-crowned hat, one eye behind a jeweller's
// loupe, a spanner in his hand and a tuft of steam from his collar. He faces left, toward the
// heroine. The victory picture shows Tavirna over the cooling foundry, sparks drifting up.
#include <cmath>
#include <cstring>

#include "assetgen/pictures/characters.h"
#include "assetgen/pictures/stage5/foundry_kit.h"
#include "stages/stage5/cuts.h"

namespace tav::assetgen::foundry {

namespace {

constexpr Rgb leather = hex(0x6a4428), apron_dark = hex(0x3e2818), shirt = hex(0xd8cfb8), face_metal = hex(0xd0a860);

void steam(cairo_t* cr, double x, double y) {
  for (int i = 0; i < 4; ++i) glow(cr, x + (i % 2 ? 8 : -6) + i * 3, y - i * 14, 12 + i * 4, hex(0xe8e8f0), 0.35);
}

void portrait(cairo_t* cr) {
  const double cx = 160, hy = 186;  // keeps the hat below the speech window
  // shoulders, shirt and the leather apron
  cairo_move_to(cr, cx - 40, hy + 70);
  cairo_curve_to(cr, cx - 120, hy + 80, cx - 140, hy + 140, cx - 145, hy + 277);
  cairo_line_to(cr, cx + 135, hy + 277);
  cairo_curve_to(cr, cx + 130, hy + 140, cx + 110, hy + 80, cx + 40, hy + 70);
  cairo_close_path(cr);
  shade_fill(cr, shirt, cx - 145, hy + 70, 280, 207, 2.2, line);
  polygon(cr, {{cx - 60, hy + 100}, {cx + 55, hy + 100}, {cx + 75, hy + 277}, {cx - 85, hy + 277}});
  shade_fill(cr, leather, cx - 85, hy + 100, 160, 177, 2.0, line);
  for (int side : {-1, 1}) {  // apron straps and a brass buckle each
    cairo_move_to(cr, cx + side * 50, hy + 100);
    cairo_line_to(cr, cx + side * 35, hy + 72);
    set(cr, apron_dark);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    rounded_rect(cr, cx + side * 50 - 7, hy + 98, 14, 12, 3);
    shade_fill(cr, brass, cx + side * 50 - 7, hy + 98, 14, 12, 1.2, line);
  }
  scorch(cr, cx + 20, hy + 200, 30, 5);
  // apron pocket with tools
  rounded_rect(cr, cx - 40, hy + 170, 70, 40, 6);
  shade_fill(cr, apron_dark, cx - 40, hy + 170, 70, 40, 1.4, line);
  for (int i = 0; i < 3; ++i) {
    rounded_rect(cr, cx - 30 + i * 20, hy + 150, 6, 30, 2);
    shade_fill(cr, i == 1 ? copper : iron, cx - 30 + i * 20, hy + 150, 6, 30, 1.0, line);
  }
  // the arm raised with a spanner, toward the left
  cairo_move_to(cr, cx - 90, hy + 110);
  cairo_curve_to(cr, cx - 120, hy + 60, cx - 130, hy + 30, cx - 112, hy + 4);
  set(cr, shirt);
  cairo_set_line_width(cr, 22);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  set(cr, line);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  ellipse(cr, cx - 112, hy, 12, 12);
  shade_fill(cr, face_metal, cx - 124, hy - 12, 24, 24, 1.6, line);
  cairo_save(cr);
  cairo_translate(cr, cx - 112, hy - 6);
  cairo_rotate(cr, -0.5);
  rounded_rect(cr, -4, -50, 8, 50, 3);
  shade_fill(cr, iron, -4, -50, 8, 50, 1.2, line);
  cairo_arc(cr, 0, -56, 11, 0, 2 * pi);
  shade_fill(cr, iron, -11, -67, 22, 22, 1.2, line);
  cairo_rectangle(cr, -4, -70, 8, 12);
  set(cr, Rgb{0, 0, 0}, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_restore(cr);
  steam(cr, cx + 40, hy + 58);
  // the head: a long brass face with a clockwork jaw
  rounded_rect(cr, cx - 34, hy - 40, 68, 104, 26);
  shade_fill(cr, face_metal, cx - 34, hy - 40, 68, 104, 2.2, line);
  for (int i = 0; i < 5; ++i) {
    cairo_move_to(cr, cx - 20 + i * 10, hy + 44);
    cairo_line_to(cr, cx - 20 + i * 10, hy + 58);
  }
  set(cr, brass_dark);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // mouth pursed in disapproval, bushy spring eyebrows
  cairo_move_to(cr, cx - 18, hy + 32);
  cairo_curve_to(cr, cx - 8, hy + 28, cx + 4, hy + 36, cx + 12, hy + 30);
  set(cr, hex(0x4a3010));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // loupe over his right eye (screen left), plain eye on the other
  ellipse(cr, cx - 14, hy + 6, 15, 15);
  shade_fill(cr, brass, cx - 29, hy - 9, 30, 30, 2, line);
  ellipse(cr, cx - 14, hy + 6, 10, 10);
  set(cr, hex(0xa8e0ff), 0.85);
  cairo_fill(cr);
  ellipse(cr, cx - 15, hy + 6, 5, 5);
  set(cr, hex(0x20304a));
  cairo_fill(cr);
  highlight(cr, cx - 18, hy + 2, 3, 2, 0.9);
  ellipse(cr, cx + 14, hy + 6, 5, 4);
  set(cr, hex(0x20304a));
  cairo_fill(cr);
  for (int side : {-1, 1}) {
    cairo_move_to(cr, cx + side * 6, hy - 10);
    for (int i = 1; i <= 8; ++i) cairo_line_to(cr, cx + side * (6 + i * 3), hy - 10 - (i % 2 ? 4 : 0));
    set(cr, hex(0xe8e0d0));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
  // tall hat with goggles and a crown of gears
  rounded_rect(cr, cx - 36, hy - 112, 72, 78, 6);
  shade_fill(cr, iron_dark, cx - 36, hy - 112, 72, 78, 2, line);
  rounded_rect(cr, cx - 48, hy - 42, 96, 12, 5);
  shade_fill(cr, iron_dark, cx - 48, hy - 42, 96, 12, 1.8, line);
  cairo_rectangle(cr, cx - 36, hy - 58, 72, 10);
  set(cr, copper);
  cairo_fill(cr);
  for (int side : {-1, 1}) {
    ellipse(cr, cx + side * 16, hy - 52, 12, 11);
    shade_fill(cr, brass, cx + side * 16 - 12, hy - 63, 24, 22, 1.6, line);
    ellipse(cr, cx + side * 16, hy - 52, 7, 6);
    set(cr, hex(0xff9a40), 0.85);
    cairo_fill(cr);
  }
  gear(cr, cx - 14, hy - 118, 14, 10, brass, 0.2);
  gear(cr, cx + 12, hy - 124, 18, 12, copper, 0.1);
}

void victory(cairo_t* cr, const PaintCut& c) {
  rounded_rect(cr, 2, 2, c.w - 4, c.h - 4, 22);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  linear_fill(cr, 0, 0, 0, c.h, {{0, hex(0x2a1018)}, {0.45, hex(0x7a2a18)}, {0.75, hex(0xd86a28)}, {1, hex(0x3a2218)}});
  // the cooled foundry: chimneys and a fallen orrery ring
  for (int i = 0; i < 6; ++i) {
    const double x = 20 + i * 44, h = 60 + (i * 37) % 50;
    cairo_rectangle(cr, x, c.h - h - 40, 22, h + 40);
    set(cr, hex(0x1c1216));
    cairo_fill(cr);
    glow(cr, x + 11, c.h - h - 52, 20, hex(0x6a5a60), 0.5);
  }
  cairo_new_path(cr);
  cairo_arc(cr, 80, c.h - 30, 70, pi, 2 * pi);
  set(cr, hex(0x8a6a2a));
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  Rng rng(55);
  for (int i = 0; i < 40; ++i) glow(cr, rng.range(0, c.w), rng.range(0, c.h), rng.range(2, 5), ember_hot, rng.range(0.4, 0.9));
  cairo_save(cr);
  cairo_translate(cr, c.w * 0.62 - 233 * 0.78, 14);
  cairo_scale(cr, 0.78, 0.78);
  draw_tavirna(cr, Expression::grin);
  cairo_restore(cr);
  cairo_restore(cr);
  rounded_rect(cr, 2, 2, c.w - 4, c.h - 4, 22);
  set(cr, hex(0xffb040));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

}  // namespace

void paint_cogsworth(cairo_t* cr, const PaintCut& c) {
  if (c.table == ImageTable::stage_picture) return victory(cr, c);
  if (std::strcmp(c.file, stage5_sheet::portrait) == 0) return portrait(cr);
  return paint_topical(cr, c);
}

}  // namespace tav::assetgen::foundry
