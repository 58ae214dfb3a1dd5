// Backgrounds every stage shares: the boss backdrop scrolled during a boss fight, the falling light
// pieces drawn additively over it, and the full-field warning before a boss. Each stage paints its
// own strips in its room. Backgrounds stay darker and calmer than anything that can touch the ship.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "assetgen/pictures/draw.h"
#include "assetgen/pictures/painters.h"

namespace tav::assetgen {

namespace {

// ---- boss backdrop, scenery and the warning ---------------------------------------------------

void boss_backdrop(cairo_t* cr, const PaintCut& c) {
  // High sky over a sea of clouds; tiles vertically (every band repeats with the 480 height).
  cairo_rectangle(cr, 0, 0, c.w, c.h);
  linear_fill(cr, 0, 0, c.w, 0, {{0, hex(0x1a1838)}, {0.5, hex(0x2a2450)}, {1, hex(0x1a1838)}});
  for (int band = 0; band < 6; ++band) {
    double y0 = band * 80.0;
    for (int i = 0; i < 7; ++i) {
      double x = std::fmod(i * 83.0 + band * 47.0, 520) - 20;
      for (int copy = -1; copy <= 1; ++copy) {
        double y = y0 + 20 * std::sin(i * 1.7 + band) + copy * 480.0;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 2.6, 1.0);
        glow(cr, 0, 0, 26 + 6 * (i % 3), band % 2 ? hex(0x5a4a88) : hex(0x6a5080), 0.35);
        cairo_restore(cr);
      }
    }
  }
  for (int i = 0; i < 60; ++i) {
    double x = std::fmod(i * 127.0, 480), y = std::fmod(i * 211.0, 480);
    ellipse(cr, x, y, 1, 1);
    set(cr, Rgb{1, 0.95, 0.85}, 0.3 + 0.3 * (i % 3) / 2);
    cairo_fill(cr);
  }
}

void scenery_piece(cairo_t* cr, const PaintCut& c) {
  // Drawn additively over the boss backdrop: soft shapes of light that drift down past the fight.
  const double cx = c.w / 2.0, cy = c.h / 2.0, R = c.w / 2.0 - 4;
  Rng rng(500 + c.index);
  switch ((c.index - 101) % 4) {
    case 0:  // a bank of lit cloud
      for (int i = 0; i < 9; ++i)
        glow(cr, cx + rng.range(-R, R) * 0.6, cy + rng.range(-R, R) * 0.3, R * rng.range(0.25, 0.45), hex(0x6a5a9a), 0.45);
      break;
    case 1:  // a shaft of morning light
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_rotate(cr, 0.5);
      cairo_scale(cr, 0.25, 1.0);
      glow(cr, 0, 0, R, hex(0xffb070), 0.35);
      cairo_restore(cr);
      break;
    case 2:  // a drift of sparkles
      for (int i = 0; i < 14; ++i) {
        double x = cx + rng.range(-R, R) * 0.8, y = cy + rng.range(-R, R) * 0.8, r = rng.range(3, 9);
        glow(cr, x, y, r * 2.5, hex(0x80c8ff), 0.4);
        star(cr, x, y, r, r * 0.25, 4);
        set(cr, Rgb{0.9, 0.95, 1}, 0.5);
        cairo_fill(cr);
      }
      break;
    default:  // a faint ring of runes
      cairo_new_path(cr);
      cairo_arc(cr, cx, cy, R * 0.7, 0, 2 * pi);
      set(cr, hex(0x8a7aff), 0.35);
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
      star(cr, cx, cy, R * 0.62, R * 0.3, 7);
      set(cr, hex(0x8a7aff), 0.25);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      break;
  }
}

void boss_approach(cairo_t* cr, const PaintCut& c) {
  // The full-field warning that fades in as the boss arrives: hazard bands, a gear sigil, text.
  cairo_rectangle(cr, 0, 0, c.w, c.h);
  linear_fill(cr, 0, 0, 0, c.h, {{0, hex(0x1a0608)}, {0.5, hex(0x3a0a10)}, {1, hex(0x1a0608)}});
  for (double band_y : {70.0, 390.0}) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, band_y, c.w, 22);
    cairo_clip(cr);
    set(cr, hex(0xd8a020));
    cairo_paint(cr);
    for (double x = -40; x < c.w + 40; x += 32) {
      polygon(cr, {{x, band_y}, {x + 16, band_y}, {x + 38, band_y + 22}, {x + 22, band_y + 22}});
    }
    set(cr, hex(0x1a1010));
    cairo_fill(cr);
    cairo_restore(cr);
  }
  star(cr, 240, 240, 110, 86, 16);
  set(cr, hex(0x5a1a1e), 0.9);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, 240, 240, 70, 0, 2 * pi);
  set(cr, hex(0x8a2a2e));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  glow(cr, 240, 240, 60, hex(0xff3020), 0.6);
  ellipse(cr, 240, 240, 34, 14);
  set(cr, hex(0xffd0a0));
  cairo_fill(cr);
  ellipse(cr, 240, 240, 8, 13);
  set(cr, hex(0x2a0404));
  cairo_fill(cr);
  select_font(cr, Font::sans_bold, 64);
  fancy_text(cr, "WARNING", 240, 160, 0.5, hex(0xffe0d0), hex(0xff4030), hex(0x200404), 3);
  select_font(cr, Font::sans_bold, 22);
  outlined_text(cr, "A HUGE ENEMY IS APPROACHING", 240, 360, 0.5, hex(0xffd0c0), hex(0x200404), 2.5);
}

}  // namespace

void paint_backdrop(cairo_t* cr, const PaintCut& c) {
  switch (c.table) {
    case ImageTable::background_strip:
    case ImageTable::base_tile: return paint_placeholder(cr, c);
    case ImageTable::label: return scenery_piece(cr, c);
    case ImageTable::picture:
      if (c.index == picture_boss_backdrop) return boss_backdrop(cr, c);
      return boss_approach(cr, c);
    default: return paint_placeholder(cr, c);
  }
}

}  // namespace tav::assetgen
