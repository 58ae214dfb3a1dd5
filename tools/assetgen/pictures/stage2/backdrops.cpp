// Stage 2's fortress plateau, sixteen strips that scroll under the walls: a sand floor inside the
// fortress, ramparts with crenellations down both sides, a paved road with wheel ruts up the middle,
// rust-red iron plates and olive scrub. World height s runs up the stage from the bottom of strip 0
// (strip k covers s 120k .. 120k + 120). Everything repeats every 480 pixels and the region dressing
// (the outer gate, the barracks yard, trenches, the inner citadel) never crosses a 480 line, so the
// map's loops (strip 7 -> 4, 15 -> 12) and every change of region join without a seam. The floor
// stays darker and calmer than anything that can hurt the ship.
#include <algorithm>
#include <cmath>

#include "assetgen/pictures/stage2/stage2.h"

namespace tav::assetgen {

namespace {

using namespace plateau;

constexpr double period = 480;
constexpr double rampart_w = 30;

const Rgb floor_sand = darker(sand, 0.58), floor_shade = darker(sand, 0.66), road = darker(sand_dark, 0.35),
          wall_top = darker(sand_dark, 0.25), wall_face = darker(rusty, 0.45), scrub = darker(olive_drab, 0.3);

double hash01(int a, int b) {
  std::uint64_t z = static_cast<std::uint64_t>(a) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(b) * 0xC2B2AE3D27D4EB4Full;
  z = (z ^ (z >> 31)) * 0xBF58476D1CE4E5B9ull;
  return static_cast<double>((z ^ (z >> 29)) >> 11) * (1.0 / 9007199254740992.0);
}

// Everything is drawn at its world height s; y in the strip is top - (s - bottom).
struct Strip {
  cairo_t* cr;
  double bottom;  // world height of the strip's bottom edge
  double h;
  double y(double s) const { return h - (s - bottom); }
};

void floor_base(const Strip& st, double w) {
  cairo_rectangle(st.cr, 0, 0, w, st.h);
  set(st.cr, floor_sand);
  cairo_fill(st.cr);
  // flagstone courses every 40 px of height, joints shifted every other course
  for (int row = static_cast<int>(std::floor((st.bottom - 40) / 40)); row * 40 <= st.bottom + st.h + 40; ++row) {
    const double y = st.y(row * 40.0);
    cairo_move_to(st.cr, rampart_w, y);
    cairo_line_to(st.cr, w - rampart_w, y);
    const int course = ((row % 12) + 12) % 12;
    for (double x = rampart_w + (course % 2 ? 0 : 24); x < w - rampart_w; x += 48) {
      cairo_move_to(st.cr, x, y);
      cairo_line_to(st.cr, x, y - 40);
    }
  }
  set(st.cr, floor_shade, 0.6);
  cairo_set_line_width(st.cr, 1.0);
  cairo_stroke(st.cr);
}

// Wind-blown sand: soft drifts lighter and darker than the flagstones, repeating every period.
void sand_drifts(const Strip& st, double w) {
  const int first = static_cast<int>(std::floor((st.bottom - 120) / 60));
  const int last = static_cast<int>(std::ceil((st.bottom + st.h + 120) / 60));
  for (int n = first; n <= last; ++n) {
    const int slot = ((n % 8) + 8) % 8;
    const double x = rampart_w + hash01(slot, 7) * (w - 2 * rampart_w);
    const double y = st.y(n * 60.0 + 30);
    const double r = 40 + 30 * hash01(slot, 8);
    cairo_save(st.cr);
    cairo_translate(st.cr, x, y);
    cairo_scale(st.cr, 1.6, 0.7);
    glow(st.cr, 0, 0, r, slot % 2 ? lighter(floor_sand, 0.12) : darker(floor_sand, 0.25), 0.55);
    cairo_restore(st.cr);
  }
}

// The ramparts throw a shadow onto the floor beside them (light from the top left).
void rampart_shadow(const Strip& st, double w) {
  cairo_rectangle(st.cr, rampart_w, 0, 22, st.h);
  linear_fill(st.cr, rampart_w, 0, rampart_w + 22, 0, {{0, hex(0x000000)}, {1, floor_sand}}, 0.35);
  cairo_rectangle(st.cr, w - rampart_w - 10, 0, 10, st.h);
  linear_fill(st.cr, w - rampart_w - 10, 0, w - rampart_w, 0, {{0, floor_sand}, {1, hex(0x000000)}}, 0.2);
}

void paved_road(const Strip& st, double w) {
  const double x0 = w / 2 - 56, x1 = w / 2 + 56;
  cairo_rectangle(st.cr, x0, 0, x1 - x0, st.h);
  set(st.cr, road, 0.55);
  cairo_fill(st.cr);
  for (double x : {w / 2 - 28.0, w / 2 + 28.0}) {  // wheel ruts
    cairo_move_to(st.cr, x, 0);
    cairo_line_to(st.cr, x, st.h);
  }
  set(st.cr, darker(road, 0.4), 0.7);
  cairo_set_line_width(st.cr, 5);
  cairo_stroke(st.cr);
}

void ramparts(const Strip& st, double w) {
  for (int side : {0, 1}) {
    const double x0 = side == 0 ? 0 : w - rampart_w;
    cairo_rectangle(st.cr, x0, 0, rampart_w, st.h);
    linear_fill(st.cr, x0, 0, x0 + rampart_w, 0,
                side == 0 ? std::initializer_list<std::pair<double, Rgb>>{{0, wall_top}, {0.75, wall_top}, {1, wall_face}}
                          : std::initializer_list<std::pair<double, Rgb>>{{0, wall_face}, {0.25, wall_top}, {1, wall_top}});
    // crenellations every 40 px, facing the floor
    for (int n = static_cast<int>(std::floor(st.bottom / 40)) - 1; n * 40 <= st.bottom + st.h + 40; ++n) {
      const double y = st.y(n * 40.0 + 20);
      const double xm = side == 0 ? rampart_w : w - rampart_w - 8;
      cairo_rectangle(st.cr, xm, y - 10, 8, 20);
    }
    set(st.cr, wall_face);
    cairo_fill(st.cr);
  }
}

void scrub_tuft(cairo_t* cr, double x, double y, double r) {
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * pi / 5;
    ellipse(cr, x + r * 0.5 * std::cos(a), y + r * 0.5 * std::sin(a), r * 0.55, r * 0.45);
  }
  set(cr, scrub, 0.85);
  cairo_fill(cr);
}

void iron_plate(cairo_t* cr, double x, double y, double w, double h) {
  rounded_rect(cr, x, y, w, h, 3);
  set(cr, darker(rusty, 0.4), 0.9);
  cairo_fill(cr);
  for (double cx : {x + 4, x + w - 4})
    for (double cy : {y + 4, y + h - 4}) {
      ellipse(cr, cx, cy, 1.5, 1.5);
      set(cr, darker(iron_light, 0.3));
      cairo_fill(cr);
    }
}

// Scrub and rust plates scattered by a hash of their slot, repeating every period.
void scatter(const Strip& st, double w) {
  const int first = static_cast<int>(std::floor((st.bottom - 60) / 30));
  const int last = static_cast<int>(std::ceil((st.bottom + st.h + 60) / 30));
  for (int n = first; n <= last; ++n) {
    const int slot = ((n % 16) + 16) % 16;
    const double s = n * 30.0 + 15;
    const double xs = rampart_w + 20 + hash01(slot, 1) * (w - 2 * rampart_w - 40);
    if (std::abs(xs - w / 2) < 60) continue;  // keep the road clear
    if (hash01(slot, 2) < 0.5) scrub_tuft(st.cr, xs, st.y(s), 6 + 5 * hash01(slot, 3));
    else iron_plate(st.cr, xs - 12, st.y(s) - 8, 24, 16);
  }
}

// Region dressing: set pieces placed inside one region (never across a 480 line).
void gatehouse(const Strip& st, double w, double s) {  // the outer gate, open, seen from above
  const double y = st.y(s);
  for (int side : {-1, 1}) {
    const double x = w / 2 + side * 110;
    rounded_rect(st.cr, x - 44, y - 30, 88, 60, 6);
    shade_fill(st.cr, darker(sand_dark, 0.3), x - 44, y - 30, 88, 60, 1.5, darker(outline, 0.2));
    ellipse(st.cr, x, y, 18, 18);
    set(st.cr, darker(rusty, 0.35));
    cairo_fill(st.cr);
  }
  cairo_rectangle(st.cr, w / 2 - 66, y - 6, 132, 12);  // the fallen portcullis
  set(st.cr, darker(iron, 0.3), 0.9);
  cairo_fill(st.cr);
}

void barracks(const Strip& st, double w, double s, int side) {
  const double x = side < 0 ? rampart_w + 50 : w - rampart_w - 50, y = st.y(s);
  rounded_rect(st.cr, x - 40, y - 26, 80, 52, 4);
  set(st.cr, darker(olive_deep, 0.25));
  cairo_fill(st.cr);
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(st.cr, x - 40, y - 26 + i * 13 + 6);
    cairo_line_to(st.cr, x + 40, y - 26 + i * 13 + 6);
  }
  set(st.cr, darker(olive_deep, 0.5), 0.9);
  cairo_set_line_width(st.cr, 2);
  cairo_stroke(st.cr);
}

void trench(const Strip& st, double w, double s) {
  const double y = st.y(s);
  cairo_move_to(st.cr, rampart_w + 10, y);
  for (double x = rampart_w + 10; x <= w - rampart_w - 10; x += 20) cairo_line_to(st.cr, x, y + ((static_cast<int>(x) / 20) % 2 ? 5 : -5));
  set(st.cr, darker(floor_shade, 0.5), 0.95);
  cairo_set_line_width(st.cr, 10);
  cairo_stroke(st.cr);
  for (double x = rampart_w + 30; x < w - rampart_w - 20; x += 36) {  // sandbags along its lip
    ellipse(st.cr, x, y - 12, 9, 5);
    set(st.cr, darker(sand_dark, 0.15));
    cairo_fill(st.cr);
  }
}

void citadel_grate(const Strip& st, double w, double s) {
  const double y = st.y(s);
  rounded_rect(st.cr, w / 2 - 90, y - 40, 180, 80, 8);
  set(st.cr, darker(rusty_dark, 0.2));
  cairo_fill(st.cr);
  for (double x = w / 2 - 80; x <= w / 2 + 80; x += 16) {
    cairo_move_to(st.cr, x, y - 34);
    cairo_line_to(st.cr, x, y + 34);
  }
  set(st.cr, darker(iron, 0.45));
  cairo_set_line_width(st.cr, 4);
  cairo_stroke(st.cr);
  glow(st.cr, w / 2, y, 40, hex(0x802010), 0.25);
}

void dressing(const Strip& st, double w) {
  // Regions by world height: 0 the outer gate (strips 0..3), 1 the barracks yard (4..7, looping),
  // 2 the trenches (8..11), 3 the inner citadel (12..15, looping). Each piece sits at a height
  // within 40..440 of its region, so none crosses a region's edge.
  struct Piece {
    int region;
    double local;
    int what;  // 0 gatehouse, 1 barracks left, 2 barracks right, 3 trench, 4 grate
  };
  static constexpr Piece pieces[] = {{0, 150, 0}, {0, 360, 3}, {1, 100, 1}, {1, 260, 2}, {1, 400, 1},
                                     {2, 80, 3},  {2, 240, 3}, {2, 400, 3}, {3, 140, 4}, {3, 330, 1},
                                     {3, 330, 2}};
  for (const Piece& p : pieces) {
    const double s = p.region * period + p.local;
    if (s < st.bottom - 80 || s > st.bottom + st.h + 80) continue;
    switch (p.what) {
      case 0: gatehouse(st, w, s); break;
      case 1: barracks(st, w, s, -1); break;
      case 2: barracks(st, w, s, 1); break;
      case 3: trench(st, w, s); break;
      default: citadel_grate(st, w, s); break;
    }
  }
}

}  // namespace

void paint_stage2_backdrop(cairo_t* cr, const PaintCut& c) {
  // Strip k (0..14) is cut at y 1800 - 120k and strip 15 at y 0; both give it the world slice k.
  const int k = c.index;
  const Strip st{cr, k * 120.0, static_cast<double>(c.h)};
  floor_base(st, c.w);
  sand_drifts(st, c.w);
  paved_road(st, c.w);
  rampart_shadow(st, c.w);
  scatter(st, c.w);
  dressing(st, c.w);
  ramparts(st, c.w);
}

}  // namespace tav::assetgen
