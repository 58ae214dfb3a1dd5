// Front-end pictures: the studio logo, the title logo and its white glint copy, the title
// portraits and backdrop, captions, the closet, the roulette machine and its labels, the save
// question and the closing picture. Texts come from the scenes' own tables.
#include <cmath>
#include <cstring>
#include <string>

#include "assetgen/pictures/characters.h"
#include "assetgen/pictures/draw.h"
#include "assetgen/pictures/painters.h"
#include "scenes/closet_cuts.h"
#include "scenes/roulette_cuts.h"
#include "scenes/title_cuts.h"

namespace tav::assetgen {

namespace {

// The colour set shared by every scene picture below.
constexpr Rgb ink = hex(0x0a0e1e), cream = hex(0xfff4dc), gold = hex(0xffc83a), orange = hex(0xff8a3a),
              teal = hex(0x2fb0b8), night = hex(0x101a34);

// Scene cuts are recognised by the exact file name string they belong to.
bool is(const PaintCut& c, const char* file) { return std::strcmp(c.file, file) == 0; }

// dim darkens every stop and fades the glints, whose alpha is 0.35*(1-dim). The title backdrop's
// 0.35 gives the glints about 0.23.
void dawn_sky(cairo_t* cr, double w, double h, double dim) {
  cairo_rectangle(cr, 0, 0, w, h);
  // The stops at 0.62 and 0.63 put a hard horizon between the sky and the water.
  linear_fill(cr, 0, 0, 0, h,
              {{0, darker(hex(0x3a3a7a), dim)}, {0.45, darker(hex(0xff9a5a), dim)}, {0.62, darker(hex(0xffd090), dim)},
               {0.63, darker(hex(0x2a8a94), dim)}, {1, darker(hex(0x0c3a48), dim)}});
  glow(cr, w * 0.7, h * 0.62, h * 0.35, darker(hex(0xfff0c0), dim), 0.8);
  // harbour silhouette on the horizon
  cairo_move_to(cr, 0, h * 0.63);
  // Skyline heights come from arithmetic, not random numbers, so every bake matches. For i=5:
  // 185%17=15, plus 16 for every fifth point, gives 31 px above the horizon.
  for (int i = 0; i <= 24; ++i) cairo_line_to(cr, i * w / 24, h * 0.63 - ((i * 37) % 17) - (i % 5 == 0 ? 16 : 4));
  cairo_line_to(cr, w, h * 0.64);
  cairo_line_to(cr, 0, h * 0.64);
  cairo_close_path(cr);
  set(cr, darker(hex(0x1c3048), dim));
  cairo_fill(cr);
  for (int i = 0; i < 12; ++i) {  // glints on the water
    // Glints start within 120 px of 0.7w-60, step 12 px down, and are 20 to 49 px wide.
    cairo_rectangle(cr, w * 0.7 - 60 + (i * 53) % 120, h * 0.66 + i * 12, 20 + (i * 7) % 30, 2);
    set(cr, hex(0xffe0b0), 0.35 * (1 - dim));
    cairo_fill(cr);
  }
}

void title_logo(cairo_t* cr, const PaintCut& c, bool white) {
  // Of the title logo's cuts, only the one with index 1 and width 154 gets the subtitle; every
  // other cut gets the wings and the word.
  if (c.index == 1 && c.w == 154) {  // the subtitle strip
    select_font(cr, Font::sans_bold, 17);
    // In the white copy, fill and outline are both white, which gives a solid silhouette of the
    // text.
    if (white) outlined_text(cr, title_cuts::subtitle_text, c.w / 2.0, 21, 0.5, Rgb{1, 1, 1}, Rgb{1, 1, 1}, 1.5);
    else fancy_text(cr, title_cuts::subtitle_text, c.w / 2.0, 21, 0.5, cream, gold, ink, 1.5);
    return;
  }
  // feathered wings fanning out behind both ends of the word, then the word itself
  const double cx = c.w / 2.0, cy = c.h * 0.58;
  for (int side : {-1, 1}) {
    // Feathers are drawn from f=4 down to 0, so later, longer feathers lie on top. f=4 is spread
    // 1.5 rad and length 48; f=0 is spread 0.3 and length 76.
    for (int f = 4; f >= 0; --f) {
      const double spread = 0.3 + 0.3 * f, length = 76 - f * 7;
      cairo_save(cr);
      cairo_translate(cr, cx + side * 132, cy - 22);
      cairo_rotate(cr, side > 0 ? -spread : pi + spread);
      // The ellipse is centred half its length out, so each feather starts at the anchor point.
      ellipse(cr, length / 2, 0, length / 2, 10);
      if (white) {
        set(cr, Rgb{1, 1, 1});
        cairo_fill(cr);
      } else {
        // Each feather moves 0.18 further toward teal, so f=4 is mixed 0.72.
        shade_fill(cr, mix(hex(0xffffff), teal, f * 0.18), 0, -10, length, 20, 2, ink);
      }
      cairo_restore(cr);
    }
  }
  fit_font(cr, Font::serif_bold, "TAVIRNA", c.w - 60, 78);
  if (white) outlined_text(cr, "TAVIRNA", cx, cy + 26, 0.5, Rgb{1, 1, 1}, Rgb{1, 1, 1}, 4);
  else fancy_text(cr, "TAVIRNA", cx, cy + 26, 0.5, hex(0xfff8e0), orange, ink, 4);
}

void title_portrait(cairo_t* cr, const PaintCut& c) {
  // Both portraits face left; the second is her battle form with a bright aura.
  const bool battle = c.y > 100;
  if (battle) {
    glow(cr, c.w / 2.0, c.h * 0.4, c.w * 0.6, hex(0x6ae0ff), 0.45);
    for (int i = 0; i < 10; ++i) {
      double a = i * pi / 5;
      // Ten stars sit on an ellipse 110 wide and 150 tall around the figure.
      star(cr, c.w / 2.0 + 110 * std::cos(a), c.h * 0.38 + 150 * std::sin(a), 7, 2, 4);
      set(cr, Rgb{1, 1, 1}, 0.8);
      cairo_fill(cr);
    }
  }
  cairo_save(cr);
  // Flips horizontally about the cut, then scales the figure by 1.05.
  cairo_translate(cr, c.w, 0);
  cairo_scale(cr, -1, 1);
  cairo_translate(cr, c.w / 2.0 - 233 * 1.05, 20);
  cairo_scale(cr, 1.05, 1.05);
  draw_tavirna(cr, battle ? Expression::determined : Expression::smile);
  cairo_restore(cr);
  // The lower body fades out over the last quarter, so the portrait has no hard edge at the bottom.
  cairo_rectangle(cr, 0, c.h * 0.72, c.w, c.h * 0.28);
  // DEST_OUT erases the existing pixels by the source's alpha. That alpha is 0 at 72% of the
  // height, 0.7 at 60% of the band, and full at the bottom, where everything is cleared. The
  // operator goes back to OVER afterwards, or later drawing on this context would erase instead of
  // paint.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, c.h * 0.72, 0, c.h);
  cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(fade, 0.6, 0, 0, 0, 0.7);
  cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 1);
  cairo_set_source(cr, fade);
  cairo_fill(cr);
  cairo_pattern_destroy(fade);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// The hint strips' plates; the game writes the words, which name the keys as bound.
void caption(cairo_t* cr, const PaintCut& c) {
  // The plate is inset 6 px at the top and bottom.
  rounded_rect(cr, 1, 6, c.w - 2, c.h - 12, 12);
  set(cr, night, 0.65);
  cairo_fill_preserve(cr);
  set(cr, teal);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void studio_logo(cairo_t* cr, const PaintCut& c) {
  cairo_rectangle(cr, 0, 0, c.w, c.h);
  set(cr, Rgb{0, 0, 0});
  cairo_fill(cr);
  glow(cr, c.w / 2.0, c.h / 2.0 - 20, 120, teal, 0.35);
  star(cr, c.w / 2.0, c.h / 2.0 - 40, 50, 20, 4);
  shade_fill(cr, gold, c.w / 2.0 - 50, c.h / 2.0 - 90, 100, 100, 2, ink);
  select_font(cr, Font::sans_bold, 34);
  outlined_text(cr, "HARBOUR LIGHT GAMES", c.w / 2.0, c.h / 2.0 + 60, 0.5, cream, ink, 2);
  select_font(cr, Font::sans, 16);
  outlined_text(cr, "presents", c.w / 2.0, c.h / 2.0 + 90, 0.5, hex(0xa0c8d0), ink, 1);
}

void closet_backdrop(cairo_t* cr, const PaintCut& c) {
  cairo_rectangle(cr, 0, 0, c.w, c.h);
  linear_fill(cr, 0, 0, 0, c.h, {{0, hex(0x3a2a4a)}, {1, hex(0x1a1428)}});
  // Stripes are 20 px wide every 40 px, at 3% white.
  for (int x = 0; x < c.w; x += 40) {  // wallpaper stripes
    cairo_rectangle(cr, x, 0, 20, c.h);
    set(cr, Rgb{1, 1, 1}, 0.03);
    cairo_fill(cr);
  }
  // mirror frame around the layered figure at (56, 194)
  rounded_rect(cr, 26, 150, 126, 190, 40);
  shade_fill(cr, hex(0x2a3a5a), 26, 150, 126, 190, 6, hex(0xc0983e));
  glow(cr, 89, 240, 70, hex(0x8ad8ff), 0.25);
  select_font(cr, Font::serif_bold, 34);
  fancy_text(cr, "Closet", 89, 110, 0.5, cream, gold, ink, 2);
  const char* parts[4] = {"HAIR", "DRESS", "SKIRT", "BOOTS"};
  for (int col = 0; col < 4; ++col) {
    select_font(cr, Font::sans_bold, 13);
    // The slot grid is 4 columns by 5 rows, starting at x 264 and y 34 with pitches of 91 and 89.
    // Each heading is centred 41 px into its column: column 2 sits at 264+182+41=487.
    outlined_text(cr, parts[col], 264 + 91 * col + 41, 26, 0.5, cream, ink, 1.5);
    for (int row = 0; row < 5; ++row) {
      double x = 264 + 91 * col, y = 34 + 89 * row;
      rounded_rect(cr, x + 2, y + 2, 78, 82, 10);
      set(cr, hex(0x0e0a18), 0.6);
      cairo_fill_preserve(cr);
      set(cr, hex(0x6a5a80));
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    }
  }
}

void selection_frame(cairo_t* cr, const PaintCut& c, Rgb col) {
  rounded_rect(cr, 3, 3, c.w - 6, c.h - 6, 10);
  set(cr, col, 0.35);
  cairo_set_line_width(cr, 6);
  // A wide translucent stroke followed by a narrow lighter one on the same preserved path gives a
  // haloed edge.
  cairo_stroke_preserve(cr);
  set(cr, lighter(col, 0.5));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // One glow sits 4 px in from each corner.
  for (auto [x, y] : {std::pair{4.0, 4.0}, {c.w - 4.0, 4.0}, {4.0, c.h - 4.0}, {c.w - 4.0, c.h - 4.0}}) glow(cr, x, y, 7, Rgb{1, 1, 1}, 0.9);
}

void roulette_machine(cairo_t* cr, const PaintCut& c) {
  rounded_rect(cr, 4, 4, c.w - 8, c.h - 8, 24);
  shade_fill(cr, hex(0xb8862e), 4, 4, c.w - 8, c.h - 8, 3, ink);
  rounded_rect(cr, 22, 58, c.w - 44, 100, 12);
  set(cr, hex(0x1a1020));
  cairo_fill(cr);
  for (int i = 0; i < 14; ++i) {
    // The 14 bulbs are spaced evenly from x 20 to w-20 and alternate between two colours.
    double x = 20 + i * (c.w - 40) / 13.0;
    glow(cr, x, 22, 6, i % 2 ? hex(0xff6a4a) : hex(0xffe07a), 0.9);
  }
  select_font(cr, Font::serif_bold, 24);
  fancy_text(cr, "WARDROBE WHEEL", c.w / 2.0, 48, 0.5, cream, gold, ink, 2);
  rounded_rect(cr, 22, 162, c.w - 44, 56, 10);
  set(cr, hex(0x2a1a10), 0.8);
  cairo_fill(cr);
}

void roulette_label(cairo_t* cr, const PaintCut& c) {
  // Indexes 0-3 are row labels; index 4 and up index the column table from 0, so index 5 uses
  // column_label_texts[1].
  bool row = c.index < 4;
  const char* text = row ? roulette_cuts::row_label_texts[c.index] : roulette_cuts::column_label_texts[c.index - 4];
  rounded_rect(cr, 1, 1, c.w - 2, c.h - 2, 8);
  set(cr, row ? hex(0x6a2a7a) : hex(0x1a6a7a), 0.9);
  cairo_fill(cr);
  fit_font(cr, Font::sans_bold, text, c.w - 12, 17);
  outlined_text(cr, text, c.w / 2.0, c.h / 2.0 + 6, 0.5, cream, ink, 1.6);
}

void save_question(cairo_t* cr, const PaintCut& c) {
  rounded_rect(cr, 2, 2, c.w - 4, c.h - 4, 14);
  set(cr, night, 0.78);
  cairo_fill_preserve(cr);
  set(cr, teal);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  select_font(cr, Font::sans_bold, 19);
  outlined_text(cr, "SAVE REPLAY?", c.w / 2.0, 28, 0.5, cream, ink, 2);
  select_font(cr, Font::sans_bold, 17);
  // YES and NO are left-aligned (anchor 0) at x 170, one above the other.
  outlined_text(cr, "YES", 170, 56, 0, hex(0xa0ffb0), ink, 1.6);
  outlined_text(cr, "NO", 170, 76, 0, hex(0xffb0a0), ink, 1.6);
}

void ending(cairo_t* cr, const PaintCut& c) {
  // Sunset over the freed harbour: Tavirna and Mel look out over it; THE END.
  cairo_rectangle(cr, 0, 0, c.w, c.h);
  linear_fill(cr, 0, 0, 0, c.h, {{0, hex(0x2a2a6a)}, {0.5, hex(0xff7a4a)}, {0.62, hex(0xffc080)}, {0.63, hex(0x2a6a7a)}, {1, hex(0x0a2a3a)}});
  glow(cr, 320, 300, 150, hex(0xffe0a0), 0.9);
  cairo_save(cr);
  cairo_translate(cr, 20, 90);
  cairo_scale(cr, 0.98, 0.98);
  draw_tavirna(cr, Expression::smile);
  cairo_restore(cr);
  select_font(cr, Font::serif_italic, 64);
  // Both text lines are centred at x 470, to the right of the figure placed at (20, 90).
  fancy_text(cr, "The End", 470, 120, 0.5, cream, gold, ink, 3);
  select_font(cr, Font::sans_bold, 16);
  outlined_text(cr, "The harbour sleeps safe again.", 470, 160, 0.5, cream, ink, 1.5);
  outlined_text(cr, "Thank you for flying with Tavirna and Mel!", 470, 186, 0.5, cream, ink, 1.5);
}

}  // namespace

// Each file gets its own painter, and any file not listed falls through to the placeholder.
void paint_scene(cairo_t* cr, const PaintCut& c) {
  if (is(c, "data/logo.bmp")) return studio_logo(cr, c);
  if (is(c, "data/title_.dds")) return title_logo(cr, c, false);
  if (is(c, "data/t_w.dds")) return title_logo(cr, c, true);
  if (is(c, "data/tavtav.dds")) return title_portrait(cr, c);
  if (is(c, "data/titleback.bmp")) return dawn_sky(cr, c.w, c.h, 0.35);
  if (is(c, "data/capt.dds")) return caption(cr, c);
  if (is(c, "data/closet.bmp")) return closet_backdrop(cr, c);
  if (is(c, "data/closetCur.bmp")) return selection_frame(cr, c, hex(0xffd24a));
  if (is(c, "data/rulet.dds")) return roulette_machine(cr, c);
  if (is(c, "data/ruletCur.bmp")) return selection_frame(cr, c, hex(0x6ae0ff));
  if (is(c, "data/ruletMoji.dds")) return roulette_label(cr, c);
  if (is(c, "data/yesno.bmp")) return save_question(cr, c);
  if (is(c, "data/tkend.bmp")) return ending(cr, c);
  paint_placeholder(cr, c);
}

}  // namespace tav::assetgen
