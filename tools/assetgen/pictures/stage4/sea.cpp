// The open sea under the fleet: sixteen strips of one continuous picture. The swell repeats every
// 480 px of world height, so the strips the map loops over (4..7, 12..15) join seamlessly; the
// first strips pass the last buoys of the coast, the middle ones a far convoy and its wakes.
// Dark navy and low contrast: nothing here may compete with what can hurt the ship.
// Also Commodore Tidewrack's portrait.
#include <cmath>

#include "assetgen/pictures/stage4/stage4.h"

namespace tav::assetgen {

namespace {

constexpr double swell_period = 480;
constexpr Rgb sea_deep = hex(0x0c1c36), sea_mid = hex(0x163055), sea_light = hex(0x24497a);

// World height s runs up the stage from the bottom of strip 0; local y of s inside strip k.
double local_y(int strip, double s) { return 120 - (s - 120.0 * strip); }

void swell(cairo_t* cr, int strip) {
  // broad darker and lighter bands rolling across
  for (int j = -2; j <= 8; ++j) {
    const double s = std::floor(120.0 * strip / 40) * 40 + j * 20;
    const double phase = std::fmod(s, swell_period) / swell_period * 2 * pi;
    const double y = local_y(strip, s);
    cairo_move_to(cr, 0, y);
    for (int x = 0; x <= 480; x += 24) cairo_line_to(cr, x, y + 5 * std::sin(x / 60.0 + phase * 3));
    s4_stroke(cr, (j & 1) ? sea_light : sea_deep, 9, 0.35);
  }
  // foam-flecked crests, seeded by their place in the swell so the loop points match
  for (int j = -3; j <= 9; ++j) {
    const int line = static_cast<int>(std::floor(120.0 * strip / 24)) + j;
    const double s = line * 24.0;
    const int seed = ((line % 20) + 20) % 20;
    Rng rng(4000 + static_cast<std::uint64_t>(seed));
    const double y = local_y(strip, s);
    for (int k = 0; k < 5; ++k) {
      const double x = rng.range(0, 480), len = rng.range(18, 46), lift = rng.range(2, 5);
      cairo_move_to(cr, x, y);
      cairo_curve_to(cr, x + len * 0.3, y - lift, x + len * 0.7, y - lift, x + len, y);
      s4_stroke(cr, s4_foam, 1.6, rng.range(0.12, 0.28));
      if (x + len > 480) {  // wrap across the field's edges
        cairo_move_to(cr, x - 480, y);
        cairo_curve_to(cr, x - 480 + len * 0.3, y - lift, x - 480 + len * 0.7, y - lift, x - 480 + len, y);
        s4_stroke(cr, s4_foam, 1.6, 0.2);
      }
    }
  }
}

// A buoy bobbing in the first stretch of open water.
void buoy(cairo_t* cr, double x, double y) {
  glow(cr, x, y + 4, 16, s4_foam, 0.12);
  ellipse(cr, x, y, 7, 7);
  shade_fill(cr, hex(0x6a2a26), x - 7, y - 7, 14, 14, 1, hex(0x0a0a12));
  glow(cr, x, y - 2, 5, hex(0xffd080), 0.5);
}

// A distant escort, low and dark, with a pale wake behind it (it steams up the field).
void far_ship(cairo_t* cr, double x, double y, double len) {
  cairo_move_to(cr, x - 4, y + len * 0.5);
  cairo_line_to(cr, x - len * 0.35, y + len * 2.2);
  cairo_line_to(cr, x + len * 0.35, y + len * 2.2);
  cairo_line_to(cr, x + 4, y + len * 0.5);
  cairo_close_path(cr);
  linear_fill(cr, 0, y + len * 0.5, 0, y + len * 2.2, {{0, s4_foam}, {1, sea_mid}}, 0.16);
  cairo_move_to(cr, x, y - len * 0.5);
  cairo_curve_to(cr, x + len * 0.18, y - len * 0.2, x + len * 0.16, y + len * 0.4, x, y + len * 0.5);
  cairo_curve_to(cr, x - len * 0.16, y + len * 0.4, x - len * 0.18, y - len * 0.2, x, y - len * 0.5);
  set(cr, hex(0x2a3850), 0.85);
  cairo_fill(cr);
  ellipse(cr, x, y, len * 0.06, len * 0.12);
  set(cr, hex(0x4a566a), 0.9);
  cairo_fill(cr);
}

struct Feature {
  double s, x;
  int kind;  // 0 buoy, 1 far ship
  double size;
};
// Only inside world heights 0..480 and 960..1440, clear of the loop points.
constexpr Feature features[] = {
    {60, 90, 0, 0}, {170, 400, 0, 0}, {300, 150, 0, 0}, {410, 330, 0, 0},
    {1060, 380, 1, 36}, {1180, 110, 1, 50}, {1290, 300, 1, 32}, {1390, 60, 1, 20},
};

void sea_strip(cairo_t* cr, const PaintCut& c) {
  const int strip = c.index;
  cairo_rectangle(cr, 0, 0, c.w, c.h);
  linear_fill(cr, 0, 0, c.w, 0, {{0, sea_deep}, {0.5, sea_mid}, {1, sea_deep}});
  swell(cr, strip);
  for (const Feature& f : features) {
    const double y = local_y(strip, f.s);
    if (y < -120 || y > 240) continue;
    if (f.kind == 0)
      buoy(cr, f.x, y);
    else
      far_ship(cr, f.x, y, f.size);
  }
  // the sea is opaque everywhere: a last wash keeps every pixel solid
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);
  set(cr, sea_deep);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

}  // namespace

void paint_stage4_backdrop(cairo_t* cr, const PaintCut& c) { sea_strip(cr, c); }

// Commodore Tidewrack: a barrel-chested old sea dog of the clockwork fleet, steel jaw under a white
// beard, a red gauge for an eye, peaked cap with the anchor-and-gear badge. Facing left.
void draw_tidewrack(cairo_t* cr) {
  const double cx = 150, cy = 140;
  const Rgb line = s4_outline, coat = hex(0x1c2c52), beard = hex(0xe8ecf0), skin = hex(0xd9a882);
  // greatcoat with brass buttons and heavy epaulettes
  cairo_move_to(cr, cx - 40, cy + 62);
  cairo_curve_to(cr, cx - 120, cy + 74, cx - 142, cy + 130, cx - 146, cy + 257);
  cairo_line_to(cr, cx + 146, cy + 257);
  cairo_curve_to(cr, cx + 142, cy + 130, cx + 120, cy + 74, cx + 40, cy + 62);
  cairo_close_path(cr);
  shade_fill(cr, coat, cx - 146, cy + 62, 292, 195, 2.4, line);
  polygon(cr, {{cx - 34, cy + 70}, {cx + 34, cy + 70}, {cx + 10, cy + 160}, {cx - 10, cy + 160}});
  shade_fill(cr, hex(0xe8e4da), cx - 34, cy + 70, 68, 90, 1.6, line);
  for (int side : {-1, 1}) {
    ellipse(cr, cx + side * 100, cy + 90, 40, 16);
    shade_fill(cr, hex(0xe0b848), cx + side * 100 - 40, cy + 74, 80, 32, 2, line);
    for (int i = -4; i <= 4; ++i) {
      cairo_move_to(cr, cx + side * 100 + i * 8, cy + 102);
      cairo_line_to(cr, cx + side * 100 + i * 8, cy + 120);
    }
    s4_stroke(cr, hex(0xe0b848), 3);
    for (int i = 0; i < 3; ++i) {
      ellipse(cr, cx + side * 44, cy + 150 + i * 32, 6, 6);
      shade_fill(cr, s4_brass, cx + side * 44 - 6, cy + 144 + i * 32, 12, 12, 1.2, line);
    }
  }
  // medals
  for (int i = 0; i < 3; ++i) {
    cairo_rectangle(cr, cx + 58 + i * 14, cy + 128, 10, 14);
    set(cr, i == 1 ? hex(0x2a6ad0) : hex(0xc03030));
    cairo_fill(cr);
    star(cr, cx + 63 + i * 14, cy + 152, 7, 3.5, 5);
    shade_fill(cr, s4_brass, cx + 56 + i * 14, cy + 145, 14, 14, 1, line);
  }
  // the head: weathered face, steel jaw plate, great white beard
  ellipse(cr, cx, cy, 50, 56);
  shade_fill(cr, skin, cx - 50, cy - 56, 100, 112, 2.2, line);
  cairo_move_to(cr, cx - 52, cy + 4);
  cairo_curve_to(cr, cx - 66, cy + 70, cx - 30, cy + 116, cx, cy + 120);
  cairo_curve_to(cr, cx + 30, cy + 116, cx + 66, cy + 70, cx + 52, cy + 4);
  cairo_curve_to(cr, cx + 30, cy + 30, cx - 30, cy + 30, cx - 52, cy + 4);
  cairo_close_path(cr);
  shade_fill(cr, beard, cx - 66, cy + 4, 132, 116, 2, line);
  for (int i = -3; i <= 3; ++i) {
    cairo_move_to(cr, cx + i * 12, cy + 40);
    cairo_curve_to(cr, cx + i * 14, cy + 70, cx + i * 10, cy + 90, cx + i * 8, cy + 108);
  }
  s4_stroke(cr, hex(0xa8b4c0), 1.5, 0.8);
  rounded_rect(cr, cx - 26, cy + 22, 52, 16, 6);
  shade_fill(cr, s4_steel, cx - 26, cy + 22, 52, 16, 1.5, line);
  s4_rivet_row(cr, cx - 20, cy + 30, cx + 20, cy + 30, 5);
  // a bulbous nose, a bushy brow and a scowl
  ellipse(cr, cx - 10, cy + 6, 13, 10);
  shade_fill(cr, hex(0xe08a6a), cx - 23, cy - 4, 26, 20, 1.5, line);
  cairo_move_to(cr, cx + 8, cy - 22);
  cairo_line_to(cr, cx + 36, cy - 14);
  s4_stroke(cr, beard, 7);
  ellipse(cr, cx + 22, cy - 6, 5, 4);
  set(cr, line);
  cairo_fill(cr);
  // the gauge eye, glowing red
  glow(cr, cx - 20, cy - 12, 22, s4_eye, 0.55);
  ellipse(cr, cx - 20, cy - 12, 13, 13);
  shade_fill(cr, s4_brass, cx - 33, cy - 25, 26, 26, 2, line);
  ellipse(cr, cx - 20, cy - 12, 8, 8);
  set(cr, hex(0xff5a3a));
  cairo_fill(cr);
  cairo_move_to(cr, cx - 20, cy - 12);
  cairo_line_to(cr, cx - 25, cy - 17);
  s4_stroke(cr, line, 1.5);
  cairo_move_to(cr, cx - 40, cy - 24);
  cairo_line_to(cr, cx - 6, cy - 30);
  s4_stroke(cr, beard, 7);
  // pipe, trailing a wisp of smoke
  cairo_move_to(cr, cx - 8, cy + 44);
  cairo_line_to(cr, cx - 44, cy + 52);
  s4_stroke(cr, hex(0x5a3420), 4);
  rounded_rect(cr, cx - 56, cy + 36, 14, 20, 3);
  shade_fill(cr, hex(0x6a4024), cx - 56, cy + 36, 14, 20, 1.5, line);
  glow(cr, cx - 49, cy + 36, 6, hex(0xff9040), 0.8);
  for (int i = 0; i < 3; ++i) glow(cr, cx - 54 - i * 8, cy + 22 - i * 16, 8 + i * 3, hex(0xc8ccd4), 0.35);
  // peaked captain's cap with the anchor-and-gear badge
  cairo_move_to(cr, cx - 62, cy - 36);
  cairo_curve_to(cr, cx - 66, cy - 96, cx + 66, cy - 96, cx + 62, cy - 36);
  cairo_close_path(cr);
  shade_fill(cr, hex(0x18223e), cx - 66, cy - 96, 132, 60, 2.2, line);
  cairo_rectangle(cr, cx - 62, cy - 46, 124, 12);
  shade_fill(cr, hex(0x0e1424), cx - 62, cy - 46, 124, 12, 1.5, line);
  cairo_move_to(cr, cx - 66, cy - 34);
  cairo_curve_to(cr, cx - 40, cy - 18, cx + 10, cy - 20, cx + 20, cy - 34);
  cairo_close_path(cr);
  shade_fill(cr, hex(0x0a0e18), cx - 66, cy - 34, 86, 16, 1.5, line);
  star(cr, cx, cy - 64, 16, 12, 10);
  shade_fill(cr, hex(0xe0b848), cx - 16, cy - 80, 32, 32, 1.4, line);
  cairo_move_to(cr, cx, cy - 74);
  cairo_line_to(cr, cx, cy - 54);
  cairo_move_to(cr, cx - 8, cy - 58);
  cairo_curve_to(cr, cx - 6, cy - 52, cx + 6, cy - 52, cx + 8, cy - 58);
  s4_stroke(cr, s4_navy, 2.5);
}

}  // namespace tav::assetgen
