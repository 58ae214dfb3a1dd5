// Portraits and what is laid over them: Tavirna's portrait and its mirror, the face pictures that
// line up on it, the closet's costume layers, the dialogue bubbles, the stage commander's portrait
// and the victory cut-in picture.
#include <cmath>
#include <cstring>

#include "assetgen/pictures/characters.h"
#include "assetgen/pictures/draw.h"
#include "assetgen/pictures/painters.h"
#include "services/graphics_cuts.h"

namespace tav::assetgen {

namespace {

void mirror(cairo_t* cr, double w) {
  cairo_translate(cr, w, 0);
  cairo_scale(cr, -1, 1);
}

Expression face_expression(int face) {
  switch (face) {
    case 3: return Expression::grin;
    case 4: return Expression::wary;
    case 5: return Expression::determined;
    case 6: return Expression::shocked;
    default: return Expression::resolute;
  }
}

void face_picture(cairo_t* cr, const PaintCut& c) {
  cairo_translate(cr, -portrait_face_x, -portrait_face_y);
  if (c.index == 8) mirror(cr, portrait_w);
  draw_tavirna(cr, face_expression(c.index), true);
}

void bubble(cairo_t* cr, const PaintCut& c) {
  const Rgb edge = hex(0x59d6e0), dark = hex(0x0c1428);
  switch (c.index) {
    case 0:
    case 3: {  // the speech window; 3 is the cut-in frame with its ribbon
      bool cutin = c.index == 3;
      double top = cutin ? 16 : 2;
      rounded_rect(cr, 3, top, c.w - 6, c.h - top - 3, 14);
      linear_fill(cr, 0, top, 0, c.h, {{0, hex(0x1c2a50)}, {1, dark}}, 0.82);
      rounded_rect(cr, 3, top, c.w - 6, c.h - top - 3, 14);
      set(cr, cutin ? hex(0xffd24a) : edge);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      rounded_rect(cr, 8, top + 5, c.w - 16, c.h - top - 13, 10);
      set(cr, Rgb{1, 1, 1}, 0.25);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      if (cutin) {
        rounded_rect(cr, 14, 1, 150, 22, 8);
        linear_fill(cr, 0, 0, 0, 22, {{0, hex(0xffe070)}, {1, hex(0xe09a20)}});
        select_font(cr, Font::sans_bold, 15);
        outlined_text(cr, "MISSION CLEAR", 89, 17, 0.5, Rgb{1, 1, 1}, hex(0x5a3a10), 1.5);
      }
      return;
    }
    case 1:
    case 2: {  // the speaker's tag: a tail pointing down toward the speaker's side
      bool left = c.index == 1;
      cairo_save(cr);
      if (!left) mirror(cr, c.w);
      cairo_move_to(cr, 20, 0);
      cairo_line_to(cr, 66, 0);
      cairo_line_to(cr, 8, c.h - 2);
      cairo_close_path(cr);
      set(cr, dark, 0.85);
      cairo_fill_preserve(cr);
      set(cr, edge);
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
      cairo_restore(cr);
      return;
    }
    default: return paint_placeholder(cr, c);
  }
}

void win_picture(cairo_t* cr, const PaintCut& c) {
  // The victory cut-in: Tavirna grinning over the freed harbour at sunrise, rays behind her.
  rounded_rect(cr, 2, 2, c.w - 4, c.h - 4, 22);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  linear_fill(cr, 0, 0, 0, c.h, {{0, hex(0xff9a4a)}, {0.45, hex(0xffd08a)}, {0.7, hex(0x5ac8c8)}, {1, hex(0x1a6a7a)}});
  for (int i = 0; i < 18; ++i) {
    double a = i * pi / 9;
    cairo_move_to(cr, c.w * 0.62, c.h * 0.6);
    cairo_line_to(cr, c.w * 0.62 + 700 * std::cos(a), c.h * 0.6 + 700 * std::sin(a));
    cairo_line_to(cr, c.w * 0.62 + 700 * std::cos(a + 0.12), c.h * 0.6 + 700 * std::sin(a + 0.12));
    cairo_close_path(cr);
  }
  cairo_set_source_rgba(cr, 1, 1, 0.9, 0.18);
  cairo_fill(cr);
  glow(cr, c.w * 0.62, c.h * 0.62, 120, hex(0xfff0c0), 0.8);
  // harbour skyline and the smoking wreck of the warship on the left
  cairo_move_to(cr, 0, c.h * 0.78);
  for (int i = 0; i <= 16; ++i) cairo_line_to(cr, i * c.w / 16.0, c.h * 0.78 - ((i * 37) % 23) - (i % 3 == 0 ? 18 : 0));
  cairo_line_to(cr, c.w, c.h);
  cairo_line_to(cr, 0, c.h);
  cairo_close_path(cr);
  set(cr, hex(0x1c3a4a));
  cairo_fill(cr);
  for (int i = 0; i < 6; ++i) glow(cr, 70 + i * 8, c.h * 0.5 - i * 22, 30 + i * 6, hex(0x4a3a3a), 0.5);
  glow(cr, 70, c.h * 0.62, 36, hex(0xff8a30), 0.9);
  // Tavirna, scaled from her portrait
  cairo_save(cr);
  cairo_translate(cr, c.w * 0.62 - 233 * 0.78, 14);
  cairo_scale(cr, 0.78, 0.78);
  draw_tavirna(cr, Expression::grin);
  cairo_restore(cr);
  cairo_restore(cr);
  rounded_rect(cr, 2, 2, c.w - 4, c.h - 4, 22);
  set(cr, hex(0xffd24a));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

}  // namespace

void paint_portrait(cairo_t* cr, const PaintCut& c) {
  switch (c.table) {
    case ImageTable::face:
      if (c.index == face_player_portrait) return draw_tavirna(cr, Expression::smile);
      if (c.index == face_player_mirrored) {
        mirror(cr, c.w);
        return draw_tavirna(cr, Expression::smile);
      }
      if (c.index == face_stage_portrait) {
        if (std::strcmp(c.file, "data/stand1.dds") == 0) return draw_brassmoor(cr);
        return paint_placeholder(cr, c);
      }
      return face_picture(cr, c);
    case ImageTable::costume: return draw_costume_layer(cr, c.index % 4, c.index / 4);
    case ImageTable::bubble: return bubble(cr, c);
    case ImageTable::stage_picture: return win_picture(cr, c);
    default: return paint_placeholder(cr, c);
  }
}

}  // namespace tav::assetgen
