// Stage 6's scenery: the citadel's causeway seen from above, in six strips whose top and bottom
// edges all match (a 40-pixel flagstone grid and two crimson rune channels at fixed columns), so
// the background can take them in any order; and the gate's pulse, a green-and-crimson sigil
// drawn additively behind the boss fight (black is transparent there).
#include <algorithm>
#include <cmath>

#include "assetgen/pictures/stage6/stage6.h"
#include "services/stage_cut_kit.h"
#include "stages/stage6/cuts.h"

namespace tav::assetgen::citadel_art {

namespace {

constexpr double strip_w = 480, strip_h = 120;
constexpr Rgb floor_dark = hex(0x120e16), floor_mid = hex(0x1c1622), joint = hex(0x0a070d);
constexpr double channel_x[2] = {64, 416};

void flagstones(cairo_t* cr, Rng& rng) {
  set(cr, floor_dark);
  cairo_rectangle(cr, 0, 0, strip_w, strip_h);
  cairo_fill(cr);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 12; ++col) {
      const double x = col * 40 + 1.5, y = row * 40 + 1.5;
      rounded_rect(cr, x, y, 37, 37, 3);
      set(cr, mix(floor_mid, floor_dark, rng.uniform() * 0.6));
      cairo_fill(cr);
    }
  // faint cracks, kept away from the edges so the strips join cleanly
  for (int i = 0; i < 6; ++i) {
    double x = rng.range(20, 460), y = rng.range(16, 104);
    cairo_move_to(cr, x, y);
    for (int k = 0; k < 4; ++k) {
      x += rng.range(-10, 10);
      y += rng.range(-8, 8);
      cairo_line_to(cr, x, std::clamp(y, 8.0, 112.0));
    }
    set(cr, joint, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
}

void rune_channels(cairo_t* cr) {
  for (double x : channel_x) {
    cairo_rectangle(cr, x - 9, 0, 18, strip_h);
    set(cr, joint);
    cairo_fill(cr);
    linear_fill(cr, x - 5, 0, x + 5, 0, {{0, hex(0x3a0612)}, {0.5, hex(0x5a0c1a)}, {1, hex(0x3a0612)}});
    cairo_rectangle(cr, x - 5, 0, 10, strip_h);
    cairo_fill(cr);
    for (int k = 0; k < 3; ++k) glow(cr, x, 20 + k * 40, 8, crimson, 0.35);
  }
}

void grate(cairo_t* cr, double x, double y, double w, double h) {
  rounded_rect(cr, x, y, w, h, 4);
  set(cr, joint);
  cairo_fill(cr);
  glow(cr, x + w / 2, y + h / 2, std::max(w, h) * 0.6, bile_dark, 0.35);
  for (double gx = x + 6; gx < x + w - 3; gx += 8) {
    cairo_move_to(cr, gx, y + 3);
    cairo_line_to(cr, gx, y + h - 3);
  }
  set(cr, hex(0x2e2836));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void pillar_top(cairo_t* cr, double x, double y, double r) {
  glow(cr, x + 6, y + 8, r * 1.6, hex(0x000000), 0.6);
  ellipse(cr, x, y, r, r);
  shade_fill(cr, hex(0x2a2230), x - r, y - r, 2 * r, 2 * r, 1.2, joint);
  ellipse(cr, x, y, r * 0.55, r * 0.55);
  set(cr, hex(0x1a141e));
  cairo_fill(cr);
  glow(cr, x, y, r * 0.5, bile_dark, 0.5);
}

void bone_pile(cairo_t* cr, double x, double y, Rng& rng) {
  for (int i = 0; i < 5; ++i) {
    const double a = rng.range(0, pi), l = rng.range(8, 16);
    cairo_move_to(cr, x - l * std::cos(a), y - l * std::sin(a));
    cairo_line_to(cr, x + l * std::cos(a), y + l * std::sin(a));
    set(cr, hex(0x5a5448), 0.7);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    x += rng.range(-6, 6);
    y += rng.range(-4, 4);
  }
}

void chasm(cairo_t* cr, double y, double h) {
  // A dark rift across the causeway between the channels, with a narrow bridge in the middle.
  cairo_rectangle(cr, channel_x[0] + 14, y, channel_x[1] - channel_x[0] - 28, h);
  linear_fill(cr, 0, y, 0, y + h, {{0, hex(0x050307)}, {0.5, hex(0x10200a)}, {1, hex(0x050307)}});
  glow(cr, 240, y + h / 2, 90, bile_dark, 0.3);
  rounded_rect(cr, 220, y - 2, 40, h + 4, 4);
  shade_fill(cr, hex(0x241d2a), 220, y - 2, 40, h + 4, 1.2, joint);
}

void paint_strip(cairo_t* cr, int unique) {
  Rng rng(0x6a11 + static_cast<std::uint64_t>(unique) * 7919);
  flagstones(cr, rng);
  switch (unique) {
    case 0:
      grate(cr, 200, 30, 80, 60);
      break;
    case 1:
      for (double x : {140.0, 340.0}) pillar_top(cr, x, 60, 24);
      bone_pile(cr, 240, 60, rng);
      break;
    case 2:
      chasm(cr, 34, 52);
      break;
    case 3:
      for (double x : {130.0, 240.0, 350.0}) grate(cr, x - 22, 40, 44, 40);
      break;
    case 4:
      pillar_top(cr, 160, 36, 18);
      pillar_top(cr, 320, 84, 18);
      bone_pile(cr, 300, 40, rng);
      bone_pile(cr, 180, 86, rng);
      break;
    default:
      rune_ring(cr, 240, 60, 40, 0.3, 0.35);
      glow(cr, 240, 60, 36, bile_dark, 0.3);
      break;
  }
  // side walls beyond the channels: dark battlements
  for (int s = 0; s < 2; ++s) {
    const double x0 = s == 0 ? 0 : channel_x[1] + 9, w = channel_x[0] - 9;
    cairo_rectangle(cr, x0, 0, w, strip_h);
    set(cr, hex(0x0d0a10));
    cairo_fill(cr);
    for (int k = 0; k < 3; ++k) {
      rounded_rect(cr, x0 + 6, k * 40 + 6, w - 12, 28, 3);
      set(cr, hex(0x19141d));
      cairo_fill(cr);
    }
  }
  rune_channels(cr);
}

void gate_pulse(cairo_t* cr, const PaintCut& c) {
  // Additive: black adds nothing, so only the sigil lights the boss backdrop.
  set(cr, hex(0x000000));
  cairo_paint(cr);
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  glow(cr, cx, cy, c.w * 0.5, hex(0x3a0812), 0.9);
  for (int ring = 0; ring < 3; ++ring) rune_ring(cr, cx, cy, 60 + ring * 40, ring * 0.4, 0.7 - ring * 0.15);
  star(cr, cx, cy, 110, 44, 5, -pi / 2);
  set(cr, hex(0x4a0c16), 0.9);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  glow(cr, cx, cy, 70, bile_dark, 0.8);
  glow(cr, cx, cy, 30, bile, 0.6);
}

}  // namespace

void paint_backdrop(cairo_t* cr, const PaintCut& c) {
  if (c.table == ImageTable::label) return gate_pulse(cr, c);
  // Strips are painted by where they lie on the sheet: slots that share a rectangle share a strip.
  paint_strip(cr, c.y / background_strip_h);
}

}  // namespace tav::assetgen::citadel_art
