// Stage 1's harbour coast: sixteen strips over an animated sea. Strips join seamlessly, also where
// the map loops (strip 7 -> 4, 15 -> 12); the sea's four floor tiles animate under them.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "assetgen/pictures/draw.h"
#include "assetgen/pictures/stage1/stage1.h"

namespace tav::assetgen {

namespace {

// ---- the harbour coast ------------------------------------------------------------------------
// World height s runs up the stage from the bottom of strip 0: strip k covers s 120k .. 120k + 120.
// Loops: s 480..960 repeats (strips 4..7), and so does s 1440..1920 (strips 12..15).
constexpr double loop_a0 = 480, loop_a1 = 960, loop_b0 = 1440, loop_b1 = 1920, period = 480;

// k is a whole number of cycles per 480 units, so wave(s + 480) equals wave(s); this lets each
// loop's end join its start.
double wave(double s, double k, double phase) { return std::sin(2 * pi * k * s / period + phase); }

// Smoothstep, clamped to 0..1 and flat at both ends, so blends start and stop without a kink in
// the coastline.
double smooth(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// Left coast (land from x 0 to the returned x) in the looping coast stretch and the open sea.
double coast_loop_a(double s) { return 120 + 38 * wave(s, 1, 0.4) + 16 * wave(s, 2, 1.3) + 8 * wave(s, 5, 2.0); }
// Also repeats every 480, and always lies between -48 and -12. In the open sea only the shallow
// band, 18 seaward of it, can reach into the picture.
double coast_loop_b(double s) { return -30 + 18 * wave(s, 1, 2.2); }
// Does not repeat, so it is used only below s 480. The step of 30 between s 200 and 260 widens the
// left bank there.
double harbour_left(double s) { return 150 + 10 * std::sin(s / 37.0) + (s > 200 && s < 260 ? 30 : 0); }

// Below 480 the harbour edge fades into coast_loop_a over s 360..480. smooth reaches 1 at 480, so
// the value there is pure coast_loop_a, which matches s 960 where the loop wraps. From 960 to 1440
// it blends from coast_loop_a(960), so strip 8 continues strip 7, to pure coast_loop_b, which
// repeats for the second loop.
double left_coast(double s) {
  if (s < loop_a0) return harbour_left(s) * (1 - smooth((s - 360) / 120)) + coast_loop_a(s) * smooth((s - 360) / 120);
  if (s < loop_a1) return coast_loop_a(s);
  if (s < loop_b0) {
    double t = smooth((s - loop_a1) / (loop_b0 - loop_a1));
    return coast_loop_a(s) * (1 - t) + coast_loop_b(s) * t;
  }
  return coast_loop_b(s);
}

// Same scheme as left_coast, except that above 960 the bank blends over 480 units to a constant
// 520.
double right_coast(double s) {
  double loop_a = 452 + 22 * wave(s, 2, 0.7);
  if (s < loop_a0) return (335 + 8 * std::sin(s / 29.0)) * (1 - smooth((s - 360) / 120)) + loop_a * smooth((s - 360) / 120);
  if (s < loop_a1) return loop_a;
  if (s < loop_b0) return loop_a * (1 - smooth((s - loop_a1) / 480)) + 520 * smooth((s - loop_a1) / 480);
  return 520;
}

constexpr Rgb sand = hex(0xc7a070), grass = hex(0x4f6a3a), grass_dawn = hex(0x7a7040), rock = hex(0x6a5c5a),
              roof = hex(0xa4503a), wall = hex(0xd8c8a8), foam = hex(0xe8fff8), shallow = hex(0x6ad8d0);

// One decoration, at world height s and picture x, with size as its scale.
struct Prop {
  enum Kind { house, tree, rock_pile, pier, boat, lighthouse, reef, crest, islet } kind;
  double x, s, size;
};

// Props in world height; those in a looping stretch are drawn again one period above and below.
std::vector<Prop> coast_props() {
  // One generator with a fixed seed gives the same layout on every run. Values come out in the
  // order of the rng.range calls, so inserting a prop changes every prop placed after it.
  std::vector<Prop> p;
  Rng rng(1977);
  // harbour: houses on both banks, piers into the basin, a lighthouse on the right mole
  for (int i = 0; i < 9; ++i) p.push_back({Prop::house, rng.range(12, 120), 30 + i * 48.0, rng.range(20, 30)});
  for (int i = 0; i < 6; ++i) p.push_back({Prop::house, rng.range(360, 465), 40 + i * 62.0, rng.range(20, 28)});
  for (int i = 0; i < 4; ++i) p.push_back({Prop::pier, 150, 50 + i * 90.0, 60});
  p.push_back({Prop::lighthouse, 360, 420, 20});
  for (int i = 0; i < 5; ++i) p.push_back({Prop::boat, rng.range(200, 300), 40 + i * 80.0, 12});
  // coast stretch (looping)
  for (int i = 0; i < 14; ++i) {
    double s = loop_a0 + i * 34.0;
    // Trees land between x 10 and 30 short of the coastline at their height; the upper bound never
    // drops below 20 where the coast is narrow.
    p.push_back({Prop::tree, rng.range(10, std::max(20.0, coast_loop_a(s) - 30)), s, rng.range(9, 15)});
  }
  for (int i = 0; i < 3; ++i) p.push_back({Prop::rock_pile, rng.range(200, 400), loop_a0 + 60 + i * 150.0, 14});
  // open sea: islands fading out, then reefs (looping)
  for (int i = 0; i < 3; ++i) p.push_back({Prop::reef, rng.range(240, 420), loop_a1 + 80 + i * 140.0, rng.range(22, 34)});
  for (int i = 0; i < 4; ++i) p.push_back({Prop::reef, rng.range(60, 420), loop_b0 + 60 + i * 120.0, rng.range(14, 26)});
  p.push_back({Prop::islet, 330, loop_a1 + 200, 44});
  p.push_back({Prop::islet, 110, loop_b0 + 250, 36});
  // wave crests on the open water
  for (int i = 0; i < 10; ++i) p.push_back({Prop::crest, rng.range(150, 440), loop_a1 + 20 + i * 45.0, rng.range(10, 18)});
  for (int i = 0; i < 9; ++i) p.push_back({Prop::crest, rng.range(30, 450), loop_b0 + 25 + i * 50.0, rng.range(10, 18)});
  return p;
}

// Reports whether s lies in a looping stretch and, if so, stores that stretch's start in lo. Both
// ranges are half-open, so 960 and 1920 fall outside.
bool in_loop(double s, double& lo) {
  if (s >= loop_a0 && s < loop_a1) return lo = loop_a0, true;
  if (s >= loop_b0 && s < loop_b1) return lo = loop_b0, true;
  return false;
}

void draw_prop(cairo_t* cr, const Prop& p, double x, double y) {
  const double z = p.size;
  switch (p.kind) {
    case Prop::house:
      cairo_rectangle(cr, x - z / 2, y - z * 0.3, z, z * 0.7);
      shade_fill(cr, wall, x - z / 2, y - z * 0.3, z, z * 0.7, 1, hex(0x3a2a20));
      polygon(cr, {{x - z * 0.6, y - z * 0.3}, {x, y - z * 0.75}, {x + z * 0.6, y - z * 0.3}});
      shade_fill(cr, roof, x - z * 0.6, y - z * 0.75, z * 1.2, z * 0.45, 1, hex(0x3a2a20));
      cairo_rectangle(cr, x - z * 0.15, y, z * 0.18, z * 0.2);
      set(cr, hex(0xffc070), 0.8);
      cairo_fill(cr);
      break;
    case Prop::tree:
      ellipse(cr, x + 3, y + 3, z, z * 0.9);
      set(cr, Rgb{0, 0, 0}, 0.25);
      cairo_fill(cr);
      ellipse(cr, x, y, z, z * 0.9);
      shade_fill(cr, hex(0x3e6a3a), x - z, y - z, 2 * z, 2 * z, 1, hex(0x1a2a18));
      break;
    case Prop::rock_pile:
    case Prop::reef: {
      // The seed comes from the prop's own s and x, not from the drawn position, so every copy of
      // a looping pile shows the same stones.
      Rng r(static_cast<std::uint64_t>(p.s * 13 + p.x));
      for (int i = 0; i < 4; ++i) {
        double dx = r.range(-z, z) * 0.7, dy = r.range(-z, z) * 0.5, rr = z * r.range(0.35, 0.6);
        ellipse(cr, x + dx, y + dy, rr * 1.5, rr * 1.2);
        set(cr, shallow, 0.35);
        cairo_fill(cr);
        ellipse(cr, x + dx, y + dy, rr, rr * 0.8);
        shade_fill(cr, rock, x + dx - rr, y + dy - rr, 2 * rr, 2 * rr, 1, hex(0x2a2220));
      }
      break;
    }
    case Prop::crest:
      for (int i = 0; i < 2; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, x + i * z * 1.3, y + i * 3, z, pi * 1.15, pi * 1.85);
        set(cr, foam, 0.28);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
      }
      break;
    case Prop::islet:
      ellipse(cr, x, y, z * 1.3, z);
      set(cr, shallow, 0.3);
      cairo_fill(cr);
      ellipse(cr, x, y, z, z * 0.75);
      shade_fill(cr, sand, x - z, y - z, 2 * z, 2 * z, 1, hex(0x3a2a20));
      ellipse(cr, x - z * 0.1, y - z * 0.1, z * 0.7, z * 0.5);
      shade_fill(cr, grass, x - z, y - z, 2 * z, 2 * z, 0);
      for (int i = 0; i < 3; ++i) {
        ellipse(cr, x - z * 0.4 + i * z * 0.35, y - z * 0.15 + (i % 2) * 5, z * 0.22, z * 0.2);
        shade_fill(cr, hex(0x3e6a3a), x - z, y - z, 2 * z, 2 * z, 1, hex(0x1a2a18));
      }
      break;
    case Prop::pier:
      cairo_rectangle(cr, x - 4, y - 5, z, 10);
      shade_fill(cr, hex(0x7a5a3a), x - 4, y - 5, z, 10, 1, hex(0x2a1a10));
      for (int i = 0; i < 4; ++i) {
        cairo_rectangle(cr, x + i * z / 4, y + 5, 3, 3);
        set(cr, hex(0x3a2a1a));
        cairo_fill(cr);
      }
      break;
    case Prop::boat:
      ellipse(cr, x, y, z * 0.5, z);
      shade_fill(cr, hex(0xe0d8c8), x - z * 0.5, y - z, z, 2 * z, 1, hex(0x3a3030));
      cairo_rectangle(cr, x - 1, y - z * 0.6, 2, z * 0.9);
      set(cr, hex(0x6a4a30));
      cairo_fill(cr);
      cairo_move_to(cr, x, y + z);
      cairo_line_to(cr, x - 4, y + z * 2.2);
      cairo_move_to(cr, x, y + z);
      cairo_line_to(cr, x + 4, y + z * 2.2);
      set(cr, foam, 0.4);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      break;
    case Prop::lighthouse:
      ellipse(cr, x, y, z * 0.7, z * 0.7);
      shade_fill(cr, hex(0xe8e0d8), x - z * 0.7, y - z * 0.7, z * 1.4, z * 1.4, 1.2, hex(0x3a3030));
      ellipse(cr, x, y, z * 0.35, z * 0.35);
      set(cr, hex(0xb8453a));
      cairo_fill(cr);
      glow(cr, x, y, z * 1.6, hex(0xffe0a0), 0.35);
      break;
  }
}

// One coastline as a filled polygon over the strip's world rows; `right` fills toward x 480.
void land(cairo_t* cr, double s_bottom, bool right) {
  auto edge = [&](double s) { return right ? right_coast(s) : left_coast(s); };
  // Maps world height to strip y: s_bottom sits at y 120 and s_bottom + 120 at y 0, because world
  // height runs upward.
  auto y_of = [&](double s) { return 120 - (s - s_bottom); };
  const double outer = right ? 490 : -10;
  // shallow water, beach, then the grass inland
  for (int pass = 0; pass < 4; ++pass) {
    // Passes run from seaward to inland, each painted over the last, and a positive inset moves
    // the edge inland. Shallow water reaches 18 past the coast, foam 5, sand stops at the
    // coastline, and grass begins 12 inland. Sampling from 4 below to 4 above the strip keeps both
    // strip edges covered.
    double inset = pass == 0 ? -18 : pass == 1 ? -5 : pass == 2 ? 0 : 12;
    cairo_move_to(cr, outer, y_of(s_bottom - 4));
    for (double s = s_bottom - 4; s <= s_bottom + 124; s += 2) {
      // Left land lies at smaller x, so its edge moves by -inset; right land moves by +inset.
      double x = edge(s) + (right ? -inset : inset) * -1;
      cairo_line_to(cr, x, y_of(s));
    }
    cairo_line_to(cr, outer, y_of(s_bottom + 124));
    cairo_close_path(cr);
    if (pass == 0) set(cr, shallow, 0.28);
    else if (pass == 1) set(cr, foam, 0.55);
    else if (pass == 2) set(cr, sand);
    else {
      // Grass shades horizontally from the picture's outer edge, x 0 or 480, to grass_dawn 180
      // units in. The pattern is freed after its fill, and continue skips the shared fill.
      cairo_pattern_t* p = cairo_pattern_create_linear(right ? 480 : 0, 0, right ? 300 : 180, 0);
      cairo_pattern_add_color_stop_rgb(p, 0, grass.r, grass.g, grass.b);
      cairo_pattern_add_color_stop_rgb(p, 1, grass_dawn.r, grass_dawn.g, grass_dawn.b);
      cairo_set_source(cr, p);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
      continue;
    }
    cairo_fill(cr);
  }
}

void coast_strip(cairo_t* cr, const PaintCut& c) {
  // Strip k shows world heights 120k to 120k + 120.
  const double s_bottom = 120.0 * c.index;
  land(cr, s_bottom, false);
  land(cr, s_bottom, true);
  // Built once, on first use, and shared by every strip.
  static const std::vector<Prop> props = coast_props();
  for (const Prop& p : props) {
    double lo = 0;
    bool loops = in_loop(p.s, lo);
    // A looping prop is tried at its own height and one period above and below. For example, a
    // tree at s 500 drawn in strip 7 (s 840..960) lands at s 980, y -20, just above the top edge
    // where strip 4 follows. That matches its place near strip 4's bottom.
    for (int n = loops ? -1 : 0; n <= (loops ? 1 : 0); ++n) {
      double s = p.s + n * period;
      if (loops) {
        // copies only where the strip shows that loop
        double strip_lo = 0;
        // Copies appear only when the strip's middle height lies in the same loop as the prop, so
        // harbour and open-sea strips never show props from a loop.
        if (!in_loop(s_bottom + 60, strip_lo) || strip_lo != lo) continue;
      }
      double y = 120 - (s - s_bottom);
      // Props up to 60 beyond either edge are still drawn, so a piece crossing a seam appears on
      // both sides.
      if (y < -60 || y > 180) continue;
      draw_prop(cr, p, p.x, y);
    }
  }
  // dawn light: warm from the top-left, a faint darkening toward the bottom right
  cairo_rectangle(cr, 0, 0, c.w, c.h);
  // ATOP paints only where the strip already has content and keeps that content's alpha, so the
  // tint never covers the transparent water where the sea shows through. The operator goes back to
  // OVER afterwards.
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  linear_fill(cr, 0, 0, 480, 120, {{0, hex(0xffb060)}, {1, hex(0x203040)}}, 0.16);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// The sea beneath the strips, four frames of gently moving swell; tiles join on every side.
void sea_tile(cairo_t* cr, const PaintCut& c) {
  // Renders the swell pixel by pixel at device resolution. The surface is n x n with n = c.w * k,
  // and its device scale of k makes painting it at 0, 0 cover the cut. c.w is used for both sides.
  const int k = device_scale(cr);
  const int n = c.w * k;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, n, n);
  cairo_surface_set_device_scale(s, k, k);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  const double phase = c.index * pi / 2;
  const Rgb deep = hex(0x0a3844), mid = hex(0x0f5560), light = hex(0x1f7378), glint = hex(0xd8b090);
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      // u and v run 0..2pi across the tile, and every term has whole-number frequencies in both,
      // so the pattern repeats exactly at the tile edges. The phase advances pi/2 per frame with
      // whole multipliers 1, 2, -1 and 3, so a fifth frame would equal the first and the four
      // frames loop.
      double u = 2 * pi * x / n, v = 2 * pi * y / n;
      double w = std::sin(2 * u + v + phase) + 0.6 * std::sin(-u + 3 * v + 2 * phase) + 0.35 * std::sin(5 * u + 2 * v - phase) +
                 0.25 * std::sin(3 * u - 4 * v + 3 * phase);
      // The amplitudes sum to 2.2, so w lies in -2.2..2.2 and t in 0..1. Below t 0.5 the colour
      // blends deep to mid, above it mid to light. Crests above w 1.6 take a warm glint, at most
      // about 31 percent at w 2.2.
      double t = (w + 2.2) / 4.4;
      Rgb col = t < 0.5 ? mix(deep, mid, t * 2) : mix(mid, light, (t - 0.5) * 2);
      if (w > 1.6) col = mix(col, glint, std::min(1.0, (w - 1.6) * 1.5) * 0.35);
      auto* px = reinterpret_cast<std::uint32_t*>(data + y * stride) + x;
      *px = 0xff000000u | (static_cast<std::uint32_t>(col.r * 255) << 16) | (static_cast<std::uint32_t>(col.g * 255) << 8) |
            static_cast<std::uint32_t>(col.b * 255);
    }
  }
  // Needed after writing pixel data directly, before cairo reads the surface.
  cairo_surface_mark_dirty(s);
  cairo_set_source_surface(cr, s, 0, 0);
  cairo_paint(cr);
  cairo_surface_destroy(s);
}

}  // namespace

void paint_stage1_backdrop(cairo_t* cr, const PaintCut& c) {
  // Base tiles get the sea; every other table gets the coast strip picked by its index.
  if (c.table == ImageTable::base_tile) return sea_tile(cr, c);
  coast_strip(cr, c);
}

}  // namespace tav::assetgen
