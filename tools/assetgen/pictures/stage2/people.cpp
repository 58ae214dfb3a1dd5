// Marshal Ferrox, the iron general of the plateau, in his 300 x 397 portrait facing left toward the
// heroine: a tall riveted helmet with a spike and a visor slit that glows, a square iron jaw, a
// greatcoat in olive with rust-red facings and a row of gear medals. And the victory picture:
// Tavirna grinning in front of the breached wall of the plateau at sunset.
#include <cmath>

#include "assetgen/pictures/characters.h"
#include "assetgen/pictures/stage2/stage2.h"

namespace tav::assetgen {

namespace {

using namespace plateau;

const Rgb steel = hex(0x6c7078), steel_dark = hex(0x3c4048), coat = hex(0x4e5a2c), facing = hex(0x8a2e1e),
          gold_trim = hex(0xe0b848), visor = hex(0xff4a2a);

void greatcoat(cairo_t* cr, double cx, double cy) {
  cairo_move_to(cr, cx - 34, cy + 66);
  cairo_curve_to(cr, cx - 118, cy + 78, cx - 140, cy + 130, cx - 146, cy + 270);
  cairo_line_to(cr, cx + 146, cy + 270);
  cairo_curve_to(cr, cx + 140, cy + 130, cx + 118, cy + 78, cx + 34, cy + 66);
  cairo_close_path(cr);
  shade_fill(cr, coat, cx - 146, cy + 66, 292, 204, 2.2, outline);
  // rust-red lapels and the high collar
  for (int side : {-1, 1}) {
    polygon(cr, {{cx + side * 30, cy + 70}, {cx + side * 70, cy + 86}, {cx + side * 34, cy + 210}, {cx + side * 8, cy + 210}});
    shade_fill(cr, facing, cx - 70, cy + 70, 140, 140, 1.8, outline);
  }
  polygon(cr, {{cx - 40, cy + 52}, {cx + 40, cy + 52}, {cx + 34, cy + 82}, {cx - 34, cy + 82}});
  shade_fill(cr, steel_dark, cx - 40, cy + 52, 80, 30, 1.8, outline);
  // epaulettes: iron plates with gold fringe
  for (int side : {-1, 1}) {
    ellipse(cr, cx + side * 96, cy + 92, 38, 15);
    shade_fill(cr, steel, cx + side * 96 - 38, cy + 77, 76, 30, 1.8, outline);
    for (int i = -3; i <= 3; ++i) {
      cairo_move_to(cr, cx + side * 96 + i * 10, cy + 104);
      cairo_line_to(cr, cx + side * 96 + i * 10, cy + 120);
    }
    set(cr, gold_trim);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // gear medals on the left breast and a sash
  for (int i = 0; i < 4; ++i) {
    const double mx = cx + 52 + (i % 2) * 20, my = cy + 130 + i * 16;
    star(cr, mx, my, 8, 6, 8);
    shade_fill(cr, i % 2 ? gold_trim : hex(0xc0c4cc), mx - 8, my - 8, 16, 16, 1.0, outline);
  }
  cairo_move_to(cr, cx - 70, cy + 96);
  cairo_line_to(cr, cx + 40, cy + 250);
  set(cr, hex(0xa83a22), 0.9);
  cairo_set_line_width(cr, 16);
  cairo_stroke(cr);
}

void helmet_and_face(cairo_t* cr, double cx, double cy) {
  // the iron face: a square jaw plate with a grille mouth
  rounded_rect(cr, cx - 40, cy - 20, 80, 88, 14);
  shade_fill(cr, steel, cx - 40, cy - 20, 80, 88, 2.2, outline);
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, cx - 20, cy + 38 + i * 6);
    cairo_line_to(cr, cx + 12, cy + 38 + i * 6);
  }
  set(cr, steel_dark);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // heavy brow ridge, the glowing visor slit (he looks left), a scar of welded seam
  polygon(cr, {{cx - 46, cy - 4}, {cx + 46, cy - 4}, {cx + 40, cy + 10}, {cx - 44, cy + 12}});
  shade_fill(cr, steel_dark, cx - 46, cy - 4, 92, 16, 1.8, outline);
  glow(cr, cx - 10, cy + 17, 34, visor, 0.45);
  rounded_rect(cr, cx - 36, cy + 13, 58, 8, 3);
  set(cr, visor);
  cairo_fill(cr);
  rounded_rect(cr, cx - 30, cy + 15, 20, 3, 1.5);
  set(cr, Rgb{1, 0.9, 0.8});
  cairo_fill(cr);
  cairo_move_to(cr, cx + 24, cy + 24);
  for (int i = 1; i <= 6; ++i) cairo_line_to(cr, cx + 24 + (i % 2 ? 4 : -2), cy + 24 + i * 6);
  set(cr, hex(0xc07050), 0.8);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // the helmet: a tall riveted dome with a spike and a neck guard
  cairo_move_to(cr, cx - 58, cy + 4);
  cairo_curve_to(cr, cx - 60, cy - 60, cx - 30, cy - 86, cx, cy - 88);
  cairo_curve_to(cr, cx + 30, cy - 86, cx + 60, cy - 60, cx + 58, cy + 4);
  cairo_curve_to(cr, cx + 30, cy - 6, cx - 30, cy - 6, cx - 58, cy + 4);
  cairo_close_path(cr);
  shade_fill(cr, steel_dark, cx - 60, cy - 88, 120, 92, 2.2, outline);
  for (int i = 0; i < 9; ++i) {
    const double a = pi * (1.1 + 0.8 * i / 8.0);
    ellipse(cr, cx + 50 * std::cos(a), cy - 10 + 62 * std::sin(a) * 0.9, 2.6, 2.6);
    set(cr, steel);
    cairo_fill(cr);
  }
  polygon(cr, {{cx - 8, cy - 86}, {cx, cy - 126}, {cx + 8, cy - 86}});
  shade_fill(cr, gold_trim, cx - 8, cy - 126, 16, 40, 1.6, outline);
  // the badge: a crenellated tower, the plateau's sign
  polygon(cr, {{cx - 14, cy - 30}, {cx - 14, cy - 54}, {cx - 8, cy - 54}, {cx - 8, cy - 48}, {cx - 3, cy - 48},
               {cx - 3, cy - 54}, {cx + 3, cy - 54}, {cx + 3, cy - 48}, {cx + 8, cy - 48}, {cx + 8, cy - 54},
               {cx + 14, cy - 54}, {cx + 14, cy - 30}});
  shade_fill(cr, facing, cx - 14, cy - 54, 28, 24, 1.4, outline);
}

void draw_ferrox(cairo_t* cr) {
  const double cx = 150, cy = 140;
  greatcoat(cr, cx, cy);
  helmet_and_face(cr, cx, cy);
}

// The plateau at sunset behind Tavirna: the breached wall smoking on the left, dunes beyond.
void win_picture(cairo_t* cr, const PaintCut& c) {
  rounded_rect(cr, 2, 2, c.w - 4, c.h - 4, 22);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  linear_fill(cr, 0, 0, 0, c.h, {{0, hex(0x3a2a5a)}, {0.35, hex(0xd86a3a)}, {0.6, hex(0xf0b060)}, {1, hex(0x8a6a3a)}});
  glow(cr, c.w * 0.68, c.h * 0.58, 140, hex(0xfff0b0), 0.8);
  cairo_move_to(cr, 0, c.h * 0.72);
  for (int i = 0; i <= 8; ++i) cairo_line_to(cr, i * c.w / 8.0, c.h * 0.72 - 14 * std::sin(i * 1.3));
  cairo_line_to(cr, c.w, c.h);
  cairo_line_to(cr, 0, c.h);
  cairo_close_path(cr);
  set(cr, hex(0x7a5a32));
  cairo_fill(cr);
  // the wall, broken open in the middle, with its towers
  for (int side : {0, 1}) {
    const double x0 = side == 0 ? 0 : c.w * 0.36, x1 = side == 0 ? c.w * 0.2 : c.w * 0.52;
    cairo_rectangle(cr, x0, c.h * 0.52, x1 - x0, c.h * 0.3);
    set(cr, hex(0x5a3a26));
    cairo_fill(cr);
    for (double x = x0; x < x1; x += 16) cairo_rectangle(cr, x, c.h * 0.52 - 8, 9, 8);
    cairo_fill(cr);
  }
  for (int i = 0; i < 6; ++i) glow(cr, c.w * 0.28 + i * 6, c.h * 0.48 - i * 22, 24 + i * 6, hex(0x4a3a34), 0.5);
  glow(cr, c.w * 0.28, c.h * 0.6, 30, ember, 0.9);
  cairo_save(cr);
  cairo_translate(cr, c.w * 0.66 - 233 * 0.78, 14);
  cairo_scale(cr, 0.78, 0.78);
  draw_tavirna(cr, Expression::grin);
  cairo_restore(cr);
  cairo_restore(cr);
  rounded_rect(cr, 2, 2, c.w - 4, c.h - 4, 22);
  set(cr, hex(0xffc84a));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

}  // namespace

void paint_stage2_people(cairo_t* cr, const PaintCut& c) {
  if (c.table == ImageTable::face && c.index == face_stage_portrait) return draw_ferrox(cr);
  if (c.table == ImageTable::stage_picture) return win_picture(cr, c);
  paint_topical(cr, c);
}

}  // namespace tav::assetgen
