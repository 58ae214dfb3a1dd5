// The cloud canyon's strips: a deep violet gorge between walls of piled cloud, lit cold blue from
// above. The sheet is one column painted in world height (0 at the bottom of strip 0), and every
// shape repeats every 480 px, so the map's loops (strips 4..7 and 12..15) join without a seam.
// Strips 0..3 open the canyon out of a wider sky, 8..11 darken it into the deep gorge of 12..15.
// Kept dark and soft: nothing here may compete with what can touch the ship.
#include <algorithm>
#include <cmath>

#include "assetgen/pictures/stage3/stage3.h"

namespace tav::assetgen {

namespace {

using namespace canyon;

constexpr double period = 480;    // the map's loop: four strips
constexpr double column_h = 1920;  // sixteen strips

double smooth(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// How far into the deep gorge a height is: 0 up to strip 8, 1 from strip 12.
double depth(double world_y) { return smooth((world_y - 960) / 480); }
// How far the canyon has closed in: the walls grow out of the open sky over strips 0..3.
double closure(double world_y) { return 0.35 + 0.65 * smooth(world_y / 480); }

double wave(double world_y, double cycles, double phase) { return std::sin(2 * pi * (world_y / period * cycles + phase)); }

// Width of a wall, in pixels from its edge of the field, at a world height.
double wall_width(double world_y, int side, double scale) {
  const double ph = side < 0 ? 0.0 : 0.37;
  double w = 86 + 34 * wave(world_y, 1, ph) + 18 * wave(world_y, 2, ph + 0.21) + 8 * wave(world_y, 5, ph * 2);
  return w * scale * closure(world_y) * (1 - 0.15 * depth(world_y));
}

Rgb floor_tone(double d) { return mix(hex(0x2a2050), hex(0x141a3a), d); }
Rgb wall_tone(double d, bool far) {
  Rgb near_tone = mix(hex(0x5c5088), hex(0x3e4678), d);
  return far ? darker(near_tone, 0.35) : near_tone;
}

double sheet_y(double world_y) { return column_h - world_y; }

// The gorge's floor: a vertical gradient, darker toward the deep part, with faint mist bands.
void paint_floor(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, 480, column_h);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, column_h, 0, 0);
  for (double y = 0; y <= column_h; y += 120) {
    Rgb t = floor_tone(depth(y));
    cairo_pattern_add_color_stop_rgb(p, y / column_h, t.r, t.g, t.b);
  }
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // mist bands drifting across, repeated every period
  for (double base = -period; base < column_h + period; base += period)
    for (int i = 0; i < 3; ++i) {
      double y = base + 80 + i * 160;
      cairo_save(cr);
      cairo_translate(cr, 240 + 60 * std::sin(i * 2.1), sheet_y(y));
      cairo_scale(cr, 190, 26);
      glow(cr, 0, 0, 1, mix(lavender, cold_blue, depth(y)), 0.12);
      cairo_restore(cr);
    }
  // the thin river of cold light far below
  for (double y = 0; y < column_h; y += 6) {
    double x = 240 + 30 * wave(y, 1, 0.6) + 12 * wave(y, 3, 0.1);
    glow(cr, x, sheet_y(y), 9, mix(cold_blue, ice, 0.3), 0.05 + 0.05 * depth(y));
  }
}

// One wall as a piled-cloud silhouette: a body, then billows along its edge.
void paint_wall(cairo_t* cr, int side, bool far) {
  const double scale = far ? 1.35 : 1.0;
  const double step = 4;
  auto edge_x = [&](double y) {
    double w = wall_width(y, side, scale) + (far ? 24 : 0);
    return side < 0 ? w : 480 - w;
  };
  cairo_move_to(cr, side < 0 ? -10 : 490, sheet_y(-20));
  for (double y = -20; y <= column_h + 20; y += step) cairo_line_to(cr, edge_x(y), sheet_y(y));
  cairo_line_to(cr, side < 0 ? -10 : 490, sheet_y(column_h + 20));
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, column_h, 0, 0);
  for (double y = 0; y <= column_h; y += 120) {
    Rgb t = wall_tone(depth(y), far);
    cairo_pattern_add_color_stop_rgb(p, y / column_h, t.r, t.g, t.b);
  }
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // billows: puffs along the edge, lit from the top-left, placed the same in every period
  Rng rng(far ? 31 : 17 + side);
  struct Puff {
    double y, r, in;
  };
  // the inner ones first (texture deep in the wall), then the edge's billows over them
  std::array<Puff, 36> puffs{};
  for (std::size_t i = 0; i < puffs.size(); ++i) {
    const bool inner = i < 14;
    const std::size_t n = inner ? 14 : puffs.size() - 14, k = inner ? i : i - 14;
    puffs[i] = {period * (k + rng.uniform() * 0.6) / n, rng.range(16, 34) * (far ? 1.2 : 1) * (inner ? 1.4 : 1),
                inner ? rng.range(40, 110) : rng.range(-12, 4)};
  }
  for (double base = -period; base < column_h + period; base += period)
    for (const Puff& f : puffs) {
      double y = base + f.y;
      double x = edge_x(y) + side * f.in;  // into the wall
      Rgb t = wall_tone(depth(y), far);
      // each billow a soft ball: lit on its upper left, shaded toward the gorge below
      const double sy = sheet_y(y);
      ellipse(cr, x, sy, f.r, f.r * 0.8);
      cairo_pattern_t* ball = cairo_pattern_create_radial(x - f.r * 0.35, sy - f.r * 0.35, f.r * 0.1, x, sy, f.r * 1.05);
      Rgb lit = lighter(t, far ? 0.08 : 0.16), shade = darker(t, far ? 0.15 : 0.28);
      cairo_pattern_add_color_stop_rgb(ball, 0, lit.r, lit.g, lit.b);
      cairo_pattern_add_color_stop_rgb(ball, 0.55, t.r, t.g, t.b);
      cairo_pattern_add_color_stop_rgb(ball, 1, shade.r, shade.g, shade.b);
      cairo_set_source(cr, ball);
      cairo_fill(cr);
      cairo_pattern_destroy(ball);
    }
}

// Cold glints on the near walls: the light catching ice in the clouds.
void paint_glints(cairo_t* cr) {
  Rng rng(99);
  std::array<std::pair<double, double>, 10> spots{};
  for (auto& s : spots) s = {rng.uniform() * period, rng.range(-1, 1)};
  for (double base = -period; base < column_h + period; base += period)
    for (auto [fy, fx] : spots) {
      double y = base + fy;
      int side = fx < 0 ? -1 : 1;
      double x = side < 0 ? wall_width(y, -1, 1) * 0.5 : 480 - wall_width(y, 1, 1) * 0.5;
      glow(cr, x, sheet_y(y), 5, ice, 0.22);
    }
}

}  // namespace

void paint_stage3_backdrop(cairo_t* cr, const PaintCut& c) {
  if (c.table != ImageTable::background_strip) return paint_topical(cr, c);
  cairo_translate(cr, 0, -c.y);  // draw the whole column; the cut's clip keeps this strip
  paint_floor(cr);
  paint_wall(cr, -1, true);
  paint_wall(cr, 1, true);
  paint_wall(cr, -1, false);
  paint_wall(cr, 1, false);
  paint_glints(cr);
}

}  // namespace tav::assetgen
