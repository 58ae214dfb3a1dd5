// Everything the HUD and the labels draw: the bitmap font, digits, popup labels, items, the graze
// ring, the shield, the ghost's circles, banners and the information panel. Text is DejaVu with a
// dark outline so it reads on any background.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "assetgen/pictures/draw.h"
#include "assetgen/pictures/icons.h"
#include "assetgen/pictures/painters.h"

namespace tav::assetgen {

namespace {

constexpr Rgb ink = hex(0x101428), white = hex(0xffffff), pale = hex(0xd8f4ff), gold = hex(0xffd24a),
              amber = hex(0xffa528), cyan = hex(0x49e6ff), panel_dark = hex(0x141a2e), panel_mid = hex(0x24304e);

constexpr double glyph_font_px = 19;

// The baseline that centres a capital letter in a cell of height h (the current font).
double glyph_baseline(cairo_t* cr, double h) {
  cairo_text_extents_t cap;
  cairo_text_extents(cr, "H", &cap);
  return (h - cap.height) / 2 - cap.y_bearing;
}

// Text centred in the cut, as large as fits.
void label_text(cairo_t* cr, const PaintCut& c, std::string_view text, Rgb top, Rgb bottom, Font f = Font::sans_bold,
                double max_px = 0) {
  double outline = std::max(1.0, c.h * 0.08);
  double size = fit_font(cr, f, text, c.w - 2 * outline - 2, max_px > 0 ? max_px : c.h * 0.9);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  double baseline = c.h / 2.0 + (fe.ascent - fe.descent) / 2.0 - size * 0.04;
  fancy_text(cr, text, c.w / 2.0, baseline, 0.5, top, bottom, ink, outline);
}

void glyph(cairo_t* cr, const PaintCut& c) {
  int code = c.index;
  if (code < 33 || code > 126) return;  // blanks and control codes draw nothing
  std::string s(1, static_cast<char>(code));
  select_font(cr, Font::sans_bold, glyph_font_px);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  // Every glyph stands on one baseline, capitals centred in the cell: "." sits low, "_" below it.
  double x = (c.w - e.width) / 2 - e.x_bearing, y = glyph_baseline(cr, c.h);
  cairo_new_path(cr);
  cairo_move_to(cr, x + 1, y + 1);
  cairo_text_path(cr, s.c_str());
  cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
  cairo_set_line_width(cr, 3);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, s.c_str());
  set(cr, ink);
  cairo_set_line_width(cr, 3);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 3, 0, 21);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 0.55, 0.93, 0.97, 1);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.62, 0.82, 0.98);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void digit(cairo_t* cr, const PaintCut& c, std::string_view d, Rgb top, Rgb bottom) {
  // As tall as the font's digits, so numbers and text on one line (the stage tally) read as one.
  select_font(cr, Font::sans_bold, glyph_font_px);
  cairo_text_extents_t font_digit;
  cairo_text_extents(cr, "0", &font_digit);
  select_font(cr, Font::sans_bold, 24);
  std::string s(d);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  cairo_text_extents_t zero;
  cairo_text_extents(cr, "0", &zero);
  // Numbers are laid out 14 pixels apart, so a digit stays within 13 of its 20 pixels.
  double scale = std::min(std::min(13.0, c.w - 3.0) / e.width, font_digit.height / zero.height);
  cairo_save(cr);
  cairo_translate(cr, c.w / 2.0, c.h / 2.0);
  cairo_scale(cr, scale, scale);
  double x = -e.width / 2 - e.x_bearing, y = -e.height / 2 - e.y_bearing;
  fancy_text(cr, d, x, y, 0, top, bottom, ink, 1.4 / scale);
  cairo_restore(cr);
}

void banner(cairo_t* cr, const PaintCut& c, std::string_view text, Rgb a, Rgb b) {
  rounded_rect(cr, 2, c.h * 0.12, c.w - 4, c.h * 0.76, c.h * 0.2);
  linear_fill(cr, 0, 0, 0, c.h, {{0, darker(a, 0.4)}, {0.5, darker(a, 0.65)}, {1, darker(a, 0.4)}}, 0.8);
  rounded_rect(cr, 2, c.h * 0.12, c.w - 4, c.h * 0.76, c.h * 0.2);
  set(cr, a);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, 0, c.h * 0.08);
  label_text(cr, PaintCut{c.file, c.table, c.index, 0, 0, 0, c.w, static_cast<int>(c.h * 0.84)}, text, white, b);
  cairo_restore(cr);
}

void item(cairo_t* cr, const PaintCut& c) {
  // A rounded capsule with a lit rim: colour by family, emblem inside. Shield blue, bomb red-gold.
  const int type = c.index;
  Rgb col = type == 0 ? hex(0x3aa0ff) : type == 20 ? hex(0xff6a3a) : weapon_colour(type);
  double s = c.w;
  glow(cr, s / 2, s / 2, s / 2, col, 0.35);
  rounded_rect(cr, 3, 3, s - 6, s - 6, 7);
  shade_fill(cr, col, 3, 3, s - 6, s - 6, 1.6, white);
  rounded_rect(cr, 5.5, 5.5, s - 11, s - 11, 5);
  set(cr, darker(col, 0.35), 0.6);
  cairo_fill(cr);
  if (type == 0) {  // shield
    cairo_move_to(cr, s / 2, 7);
    cairo_line_to(cr, s - 9, 10);
    cairo_curve_to(cr, s - 9, 18, s / 2 + 3, 22, s / 2, 24);
    cairo_curve_to(cr, s / 2 - 3, 22, 9, 18, 9, 10);
    cairo_close_path(cr);
    set(cr, white);
    cairo_fill(cr);
  } else if (type == 20) {  // bomb
    ellipse(cr, s / 2, s / 2 + 2, 6.5, 6.5);
    set(cr, white);
    cairo_fill(cr);
    cairo_move_to(cr, s / 2 + 3, s / 2 - 4);
    cairo_line_to(cr, s / 2 + 6, s / 2 - 8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    glow(cr, s / 2 + 6.5, s / 2 - 8.5, 3.5, gold, 1);
  } else {
    weapon_icon(cr, type, s / 2, s / 2, s * 0.55, white);
  }
  highlight(cr, s * 0.35, s * 0.3, s * 0.22, s * 0.1, 0.7);
}

void graze_ring(cairo_t* cr, const PaintCut& c) {
  // Around the ship's heart: a ring of ticks, brighter at each step.
  double cx = c.w / 2.0, cy = c.h / 2.0, r = c.w / 2.0 - 2;
  double k = 0.5 + 0.12 * c.index;
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * pi);
  set(cr, cyan, k);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {
    double a = i * pi / 2;
    cairo_move_to(cr, cx + (r - 3) * std::cos(a), cy + (r - 3) * std::sin(a));
    cairo_line_to(cr, cx + (r + 1) * std::cos(a), cy + (r + 1) * std::sin(a));
  }
  set(cr, white, k);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  glow(cr, cx, cy, 3.5, white, k);
}

void magic_circle(cairo_t* cr, const PaintCut& c, int rings, int spokes) {
  // The warp ghost's circle, drawn additively: rings of runes in pale cyan.
  double cx = c.w / 2.0, cy = c.h / 2.0, R = c.w / 2.0 - 2;
  glow(cr, cx, cy, R, hex(0x3ad0ff), 0.25);
  cairo_set_line_width(cr, std::max(1.2, R * 0.02));
  for (int i = 0; i < rings; ++i) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, R * (1.0 - 0.16 * i), 0, 2 * pi);
    set(cr, pale, 0.85 - 0.15 * i);
    cairo_stroke(cr);
  }
  star(cr, cx, cy, R * 0.84, R * 0.36, spokes);
  set(cr, cyan, 0.7);
  cairo_stroke(cr);
  for (int i = 0; i < spokes * 2; ++i) {
    double a = i * pi / spokes;
    ellipse(cr, cx + R * 0.92 * std::cos(a), cy + R * 0.92 * std::sin(a), R * 0.03, R * 0.03);
    set(cr, white);
    cairo_fill(cr);
  }
}

void shield(cairo_t* cr, const PaintCut& c) {
  // Drawn four times rotated, additively and tinted red or cyan: a white hex-patterned bubble arc.
  double cx = c.w / 2.0, cy = c.h / 2.0, R = c.w / 2.0 - 2;
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, R * 0.5, cx, cy, R);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.75, 1, 1, 1, 0.25);
  cairo_pattern_add_color_stop_rgba(p, 0.95, 1, 1, 1, 0.8);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, R, 0, 2 * pi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // a quarter arc of hexagon cells, so four rotated copies shimmer
  for (int i = 0; i < 7; ++i) {
    double a = -pi / 2 + i * pi / 12;
    double x = cx + R * 0.82 * std::cos(a), y = cy + R * 0.82 * std::sin(a);
    cairo_new_path(cr);
    for (int k = 0; k < 6; ++k) {
      double b = k * pi / 3;
      if (k == 0) cairo_move_to(cr, x + 7 * std::cos(b), y + 7 * std::sin(b));
      else cairo_line_to(cr, x + 7 * std::cos(b), y + 7 * std::sin(b));
    }
    cairo_close_path(cr);
    set(cr, white, 0.55);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
}

void full_shield_glow(cairo_t* cr, const PaintCut& c) {
  constexpr std::array<double, 10> level{0, 0, 0.45, 0.7, 1.0, 0.7, 0, 0, 0, 0};
  double k = level[static_cast<std::size_t>(c.index)];
  glow(cr, c.w / 2.0, c.h / 2.0, c.w / 2.0, hex(0x7ff0ff), k);
  glow(cr, c.w / 2.0, c.h / 2.0, c.w / 4.0, white, k * 0.8);
}

void hit_mark(cairo_t* cr, const PaintCut& c) {
  // Centred on the ship when it is hit: a jagged burst outline and the word HIT.
  double cx = c.w / 2.0, cy = c.h / 2.0;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, c.w / 2.0 - 4, c.h / 2.0 - 4);
  star(cr, 0, 0, 1.0, 0.72, 14);
  cairo_restore(cr);
  set(cr, hex(0xff3030), 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  PaintCut top{c.file, c.table, c.index, 0, 0, 0, c.w, 34};
  cairo_save(cr);
  cairo_translate(cr, 0, 2);
  label_text(cr, top, "HIT!", white, hex(0xff6a5a));
  cairo_restore(cr);
}

void panel(cairo_t* cr, const PaintCut& c) {
  // The panel right of the field: dark navy plate, brass trim, captions and empty slots that the
  // HUD fills (scores at y 75 and 120, shield cells at y 219, warp gauge at y 267, stock at 387).
  cairo_rectangle(cr, 0, 0, c.w, c.h);
  linear_fill(cr, 0, 0, c.w, c.h, {{0, panel_mid}, {0.5, panel_dark}, {1, hex(0x0c1020)}});
  for (int y = 0; y < c.h; y += 4) {
    cairo_rectangle(cr, 0, y, c.w, 1);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.025);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 1.5, 1.5, c.w - 3, c.h - 3);
  set(cr, hex(0xb8913a));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  select_font(cr, Font::serif_bold, 26);
  fancy_text(cr, "Tavirna", c.w / 2.0, 40, 0.5, hex(0xfff0c0), amber, ink, 1.5);
  auto caption = [&](std::string_view t, double y) {
    select_font(cr, Font::sans_bold, 12);
    outlined_text(cr, t, 12, y, 0, hex(0x9fd8ff), ink, 1.5);
  };
  auto well = [&](double x, double y, double w, double h) {
    rounded_rect(cr, x, y, w, h, 3);
    set(cr, hex(0x070a14), 0.85);
    cairo_fill_preserve(cr);
    set(cr, hex(0x3a4a70));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  };
  // The score wells hold all ten digit places; nothing of them touches the brass border.
  caption("HI-SCORE", 68);
  well(8, 72, c.w - 13, 31);
  caption("SCORE", 114);
  well(8, 117, c.w - 13, 31);
  caption("SHIELD", 210);
  well(14, 216, 65, 14);
  well(83, 216, 65, 14);
  caption("WARP", 258);
  well(14, 264, 134, 14);
  // STOCK stands over its box, clear of the costume well and the border.
  select_font(cr, Font::sans_bold, 9);
  outlined_text(cr, "STOCK", 137, 380, 0.5, hex(0x9fd8ff), ink, 1.5);
  well(44, 352, 74, 102);
  well(119, 384, 36, 31);
}

std::string_view label_word(int kind) {
  static constexpr std::array<std::string_view, 20> strips{
      "STAGE 1", "STAGE 2", "STAGE 3", "STAGE 4", "STAGE 5", "STAGE 6", "BOSS", "MID BOSS", "CLEAR", "BONUS",
      "GREAT", "NICE", "SHIELD UP", "POWER UP", "BOMB", "WARP", "PERFECT", "NO MISS", "READY", "GO"};
  static constexpr std::array<std::string_view, 6> small{"BONUS", "GOOD", "GREAT", "NICE", "WOW", "MAX"};
  if (kind >= 4 && kind <= 23) return strips[static_cast<std::size_t>(kind - 4)];
  if (kind >= 39 && kind <= 44) return small[static_cast<std::size_t>(kind - 39)];
  return "";
}

void label(cairo_t* cr, const PaintCut& c) {
  const int k = c.index;
  if (k >= 60 && k <= 69) return digit(cr, c, std::string(1, static_cast<char>('0' + k - 60)), white, pale);
  if (k >= 25 && k <= 34) return digit(cr, c, std::string(1, static_cast<char>('0' + k - 25)), hex(0xffe070), amber);
  switch (k) {
    case 0:  // the panel's extra-life banner
      banner(cr, PaintCut{c.file, c.table, k, 0, 0, 0, c.w, c.h / 2}, "EXTEND", gold, amber);
      cairo_translate(cr, 0, c.h / 2.0);
      return label_text(cr, PaintCut{c.file, c.table, k, 0, 0, 0, c.w, c.h / 2}, "1UP!", hex(0xfff0a0), amber);
    case 1: return label_text(cr, c, "TIME", hex(0xffe070), amber);
    case 2:
    case 3: return banner(cr, c, "FULL SHIELD", cyan, hex(0x8ff0ff));
    case 24: {  // the hint beside a fresh ship: an arrow toward it and YOU
      cairo_move_to(cr, 1, c.h - 1);
      cairo_line_to(cr, 8, c.h - 3);
      cairo_line_to(cr, 3, c.h - 8);
      cairo_close_path(cr);
      set(cr, gold);
      cairo_fill(cr);
      cairo_translate(cr, 5, 0);
      return label_text(cr, PaintCut{c.file, c.table, k, 0, 0, 0, c.w - 5, c.h}, "YOU", white, gold);
    }
    case 35: return label_text(cr, c, "READY", white, cyan, Font::sans_bold, 13);
    case 45:
    case 46:
    case 47:
    case 48: {
      static constexpr std::array<std::string_view, 4> bonus{"7500", "10000", "12500", "15000"};
      return label_text(cr, c, bonus[static_cast<std::size_t>(k - 45)], white, gold);
    }
    case 55: return hit_mark(cr, c);
    case 70: return digit(cr, c, "\xc3\x97", gold, amber);
    default: {
      std::string_view w = label_word(k);
      if (!w.empty()) return label_text(cr, c, w, white, pale, Font::sans_bold);
      return paint_placeholder(cr, c);
    }
  }
}

void hud(cairo_t* cr, const PaintCut& c) {
  switch (c.index) {
    case 0: return shield(cr, c);
    case 2:
    case 3:
    case 4:
    case 5: return full_shield_glow(cr, c);
    case 6: return magic_circle(cr, c, 3, 6);
    case 7: return magic_circle(cr, c, 2, 5);
    case 8: return banner(cr, c, "EXTEND", gold, amber);
    case 9: return banner(cr, c, "WARNING", hex(0xff4040), hex(0xff9a7a));
    default: return paint_placeholder(cr, c);
  }
}

void picture(cairo_t* cr, const PaintCut& c) {
  switch (c.index) {
    case picture_panel: return panel(cr, c);
    case picture_demo_marker: return label_text(cr, c, "DEMO PLAY", white, hex(0xff9ad0));
    case picture_demo_caption:  // the plate; the game writes the words, naming the key as bound
      rounded_rect(cr, 1, 1, c.w - 2, c.h - 2, 10);
      set(cr, hex(0x0a0e1e), 0.6);
      return cairo_fill(cr);
    default: return paint_placeholder(cr, c);
  }
}

}  // namespace

void paint_hud(cairo_t* cr, const PaintCut& c) {
  switch (c.table) {
    case ImageTable::font: return glyph(cr, c);
    case ImageTable::label: return label(cr, c);
    case ImageTable::item: return item(cr, c);
    case ImageTable::spark: return graze_ring(cr, c);
    case ImageTable::hud: return hud(cr, c);
    case ImageTable::picture: return picture(cr, c);
    default: return paint_placeholder(cr, c);
  }
}

}  // namespace tav::assetgen
