// Admiral Nimbra, the invasion's vain commander of the air, facing left toward the heroine: a
// porcelain clockwork face with violet eyes and long lashes, a swept wave of silver hair, a plumed
// admiral's hat, winged epaulettes and a cloud-white cape lined cold blue; she holds up a hand
// mirror. And the stage's victory picture: Tavirna grinning over the cleared canyon at sunrise.
#include <cmath>

#include "assetgen/pictures/characters.h"
#include "assetgen/pictures/stage3/stage3.h"

namespace tav::assetgen {

namespace {

using namespace canyon;

constexpr Rgb porcelain = hex(0xf2ecf4), hair = hex(0xdcdcf0), coat = hex(0x3a3470), lining = hex(0x4a8ad8),
              braid = hex(0xe8c860), line = hex(0x1a1430);

void cape_and_coat(cairo_t* cr, double cx, double cy) {
  // cape: wide cloud-white wings of cloth behind the shoulders, lined cold blue
  cairo_move_to(cr, cx - 40, cy + 60);
  cairo_curve_to(cr, cx - 150, cy + 80, cx - 150, cy + 200, cx - 140, cy + 270);
  cairo_line_to(cr, cx + 140, cy + 270);
  cairo_curve_to(cr, cx + 150, cy + 200, cx + 150, cy + 80, cx + 40, cy + 60);
  cairo_close_path(cr);
  shade_fill(cr, lining, cx - 150, cy + 60, 300, 210, 2.2, line);
  cairo_move_to(cr, cx - 46, cy + 62);
  cairo_curve_to(cr, cx - 140, cy + 90, cx - 128, cy + 190, cx - 146, cy + 270);
  cairo_line_to(cr, cx - 104, cy + 270);
  cairo_curve_to(cr, cx - 100, cy + 170, cx - 80, cy + 100, cx - 30, cy + 70);
  cairo_close_path(cr);
  shade_fill(cr, cloud, cx - 146, cy + 62, 116, 208, 2, line);
  // coat with a braided front
  cairo_move_to(cr, cx - 34, cy + 62);
  cairo_curve_to(cr, cx - 96, cy + 80, cx - 100, cy + 150, cx - 96, cy + 270);
  cairo_line_to(cr, cx + 96, cy + 270);
  cairo_curve_to(cr, cx + 100, cy + 150, cx + 96, cy + 80, cx + 34, cy + 62);
  cairo_close_path(cr);
  shade_fill(cr, coat, cx - 100, cy + 62, 200, 208, 2.2, line);
  for (int i = 0; i < 4; ++i) {
    double y = cy + 110 + i * 32;
    cairo_move_to(cr, cx - 26, y);
    cairo_curve_to(cr, cx - 10, y + 8, cx + 10, y + 8, cx + 26, y);
    set(cr, braid);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
  }
  // high collar, and a jabot of ruffles
  polygon(cr, {{cx - 36, cy + 50}, {cx - 44, cy + 92}, {cx, cy + 76}, {cx + 44, cy + 92}, {cx + 36, cy + 50}});
  shade_fill(cr, cloud, cx - 44, cy + 50, 88, 42, 1.8, line);
  for (int i = 0; i < 3; ++i) {
    ellipse(cr, cx, cy + 88 + i * 12, 14 - i * 2, 7);
    shade_fill(cr, porcelain, cx - 14, cy + 81 + i * 12, 28, 14, 1.2, line);
  }
  // winged epaulettes
  for (int side : {-1, 1}) {
    for (int f = 0; f < 4; ++f) {
      cairo_save(cr);
      cairo_translate(cr, cx + side * 70, cy + 80);
      cairo_rotate(cr, side * (0.25 + f * 0.22));
      ellipse(cr, side * 26, 0, 30, 8);
      shade_fill(cr, f % 2 ? cloud : porcelain, side * 26 - 30, -8, 60, 16, 1.4, line);
      cairo_restore(cr);
    }
    ellipse(cr, cx + side * 70, cy + 80, 14, 10);
    shade_fill(cr, braid, cx + side * 70 - 14, cy + 70, 28, 20, 1.5, line);
  }
}

void head(cairo_t* cr, double cx, double cy) {
  // hair: a great silver wave swept back behind the head
  cairo_move_to(cr, cx + 40, cy - 30);
  cairo_curve_to(cr, cx + 90, cy - 10, cx + 100, cy + 60, cx + 70, cy + 96);
  cairo_curve_to(cr, cx + 60, cy + 60, cx + 40, cy + 40, cx + 30, cy + 20);
  cairo_close_path(cr);
  shade_fill(cr, hair, cx + 30, cy - 30, 70, 126, 1.8, line);
  // the face: a porcelain oval turned toward the left, a keyhole seam at the jaw
  ellipse(cr, cx, cy + 6, 40, 50);
  shade_fill(cr, porcelain, cx - 40, cy - 44, 80, 100, 2.2, line);
  cairo_move_to(cr, cx + 30, cy + 34);
  cairo_curve_to(cr, cx + 20, cy + 50, cx + 6, cy + 56, cx - 6, cy + 56);
  set(cr, hex(0xb8b0c8));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // eyes: violet, half-lidded, long lashes; a beauty mark
  for (auto [ex, ew] : {std::pair{-16.0, 10.0}, {12.0, 9.0}}) {
    ellipse(cr, cx + ex, cy + 2, ew, 6);
    set(cr, Rgb{1, 1, 1});
    cairo_fill(cr);
    ellipse(cr, cx + ex - 2, cy + 3, 5, 5);
    set(cr, violet);
    cairo_fill(cr);
    glow(cr, cx + ex - 2, cy + 3, 7, lens, 0.5);
    cairo_move_to(cr, cx + ex - ew - 2, cy - 1);
    cairo_curve_to(cr, cx + ex - ew / 2, cy - 7, cx + ex + ew / 2, cy - 7, cx + ex + ew + 3, cy - 3);
    set(cr, line);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int l = 0; l < 3; ++l) {
      cairo_move_to(cr, cx + ex + ew * (0.2 + 0.35 * l), cy - 5);
      cairo_line_to(cr, cx + ex + ew * (0.4 + 0.4 * l), cy - 11);
    }
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
  ellipse(cr, cx - 24, cy + 22, 1.8, 1.8);
  set(cr, line);
  cairo_fill(cr);
  // a small superior smile in violet lacquer
  cairo_move_to(cr, cx - 14, cy + 32);
  cairo_curve_to(cr, cx - 6, cy + 38, cx + 4, cy + 37, cx + 10, cy + 30);
  set(cr, hex(0x8a3aa8));
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // fringe
  cairo_move_to(cr, cx - 42, cy - 4);
  cairo_curve_to(cr, cx - 40, cy - 50, cx + 20, cy - 60, cx + 44, cy - 24);
  cairo_curve_to(cr, cx + 10, cy - 34, cx - 20, cy - 30, cx - 42, cy - 4);
  cairo_close_path(cr);
  shade_fill(cr, hair, cx - 42, cy - 60, 86, 56, 1.6, line);
  // the hat: a tall bicorne with a great violet and white plume
  cairo_move_to(cr, cx - 80, cy - 34);
  cairo_curve_to(cr, cx - 50, cy - 100, cx + 50, cy - 100, cx + 80, cy - 34);
  cairo_curve_to(cr, cx + 30, cy - 50, cx - 30, cy - 50, cx - 80, cy - 34);
  cairo_close_path(cr);
  shade_fill(cr, coat, cx - 80, cy - 100, 160, 66, 2.2, line);
  cairo_move_to(cr, cx - 74, cy - 38);
  cairo_curve_to(cr, cx - 30, cy - 52, cx + 30, cy - 52, cx + 74, cy - 38);
  set(cr, braid);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (int i = 0; i < 5; ++i) {
    double t = i / 4.0;
    cairo_save(cr);
    cairo_translate(cr, cx + 20 + 40 * t, cy - 84 - 40 * std::sin(t * 2.4));
    cairo_rotate(cr, -0.6 + t * 1.1);
    ellipse(cr, 0, 0, 30 - 4 * t, 9);
    shade_fill(cr, i % 2 ? cloud : lavender, -30, -9, 60, 18, 1.4, line);
    cairo_restore(cr);
  }
  star(cr, cx, cy - 62, 9, 4, 5);
  shade_fill(cr, braid, cx - 9, cy - 71, 18, 18, 1.2, line);
}

void hand_mirror(cairo_t* cr, double x, double y) {
  rounded_rect(cr, x - 5, y + 22, 10, 44, 4);
  shade_fill(cr, braid, x - 5, y + 22, 10, 44, 1.4, line);
  ellipse(cr, x, y, 22, 26);
  shade_fill(cr, braid, x - 22, y - 26, 44, 52, 1.8, line);
  ellipse(cr, x, y, 17, 21);
  linear_fill(cr, x - 17, y - 21, x + 17, y + 21, {{0, ice}, {0.5, Rgb{1, 1, 1}}, {1, cold_blue}});
  highlight(cr, x - 6, y - 8, 6, 9, 0.8);
  // her gloved hand around the handle
  ellipse(cr, x, y + 50, 12, 10);
  shade_fill(cr, cloud, x - 12, y + 40, 24, 20, 1.4, line);
}

void nimbra(cairo_t* cr) {
  const double cx = 156, cy = 142;
  cape_and_coat(cr, cx, cy);
  head(cr, cx, cy);
  hand_mirror(cr, cx - 104, cy + 196);
}

void victory(cairo_t* cr, const PaintCut& c) {
  // Sunrise over the cleared canyon: the cloud walls part, the fortress smoulders far below.
  rounded_rect(cr, 2, 2, c.w - 4, c.h - 4, 22);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  linear_fill(cr, 0, 0, 0, c.h, {{0, hex(0x4a3a9a)}, {0.4, hex(0xb08ad8)}, {0.62, hex(0xffd8c0)}, {1, hex(0x6a7ac8)}});
  glow(cr, c.w * 0.62, c.h * 0.6, 140, hex(0xfff0d8), 0.85);
  for (int i = 0; i < 16; ++i) {
    double a = i * pi / 8;
    cairo_move_to(cr, c.w * 0.62, c.h * 0.6);
    cairo_line_to(cr, c.w * 0.62 + 700 * std::cos(a), c.h * 0.6 + 700 * std::sin(a));
    cairo_line_to(cr, c.w * 0.62 + 700 * std::cos(a + 0.1), c.h * 0.6 + 700 * std::sin(a + 0.1));
    cairo_close_path(cr);
  }
  cairo_set_source_rgba(cr, 1, 1, 1, 0.14);
  cairo_fill(cr);
  for (int side : {-1, 1}) {  // the cloud walls, parting
    for (int i = 0; i < 9; ++i) {
      double x = side < 0 ? 30 + (i % 3) * 30 : c.w - 30 - (i % 3) * 30, y = 40 + i * 34;
      ellipse(cr, x, y, 64 - (i % 3) * 10, 40);
      set(cr, mix(cloud, lavender, 0.3 + 0.05 * (i % 4)));
      cairo_fill(cr);
      highlight(cr, x - 12, y - 14, 30, 12, 0.4);
    }
  }
  for (int i = 0; i < 5; ++i) glow(cr, 120 + i * 10, c.h * 0.78 - i * 20, 24 + i * 5, hex(0x5a4a6a), 0.5);
  glow(cr, 120, c.h * 0.84, 30, ember, 0.8);
  cairo_save(cr);
  cairo_translate(cr, c.w * 0.62 - 233 * 0.78, 14);
  cairo_scale(cr, 0.78, 0.78);
  draw_tavirna(cr, Expression::grin);
  cairo_restore(cr);
  cairo_restore(cr);
  rounded_rect(cr, 2, 2, c.w - 4, c.h - 4, 22);
  set(cr, hex(0xd8c8ff));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

}  // namespace

void paint_stage3_people(cairo_t* cr, const PaintCut& c) {
  if (c.table == ImageTable::stage_picture) return victory(cr, c);
  nimbra(cr);
}

}  // namespace tav::assetgen
