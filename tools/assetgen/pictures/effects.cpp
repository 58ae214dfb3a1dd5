// Explosions, debris, sparks, hit flashes and the warp flash. An explosion's twelve frames bloom
// from a white-hot flash through orange fire into smoke that thins away; the same puffs drift
// outward from frame to frame so the animation reads as one blast. The second look (kinds 9..11)
// is a cold plasma burst.
#include <algorithm>
#include <cmath>

#include "assetgen/pictures/draw.h"
#include "assetgen/pictures/painters.h"

namespace tav::assetgen {

namespace {

struct Palette {
  Rgb flash, fire, ember, smoke;
};
constexpr Palette fire_look{hex(0xfff6c8), hex(0xffa530), hex(0xd83a16), hex(0x4a3a3a)};
constexpr Palette plasma_look{hex(0xeefcff), hex(0x4fd2ff), hex(0x5a3cff), hex(0x2a2a58)};

void explosion(cairo_t* cr, double size, int frame, int frames, const Palette& p, std::uint64_t seed) {
  const double t = frame / static_cast<double>(frames - 1);
  const double cx = size / 2, cy = size / 2, R = size / 2 - 1;
  const double grow = 1 - (1 - t) * (1 - t);
  Rng rng(seed);
  // Flash halo: strong at first, gone by the middle.
  if (t < 0.5) glow(cr, cx, cy, R * (0.55 + 0.45 * grow), p.fire, 0.8 * (1 - 2 * t));
  const int puffs = 11;
  for (int layer = 0; layer < 3; ++layer) {
    Rng local = rng;
    for (int i = 0; i < puffs; ++i) {
      double ang = local.range(0, 2 * pi), dist = local.range(0.12, 0.5), rad = local.range(0.26, 0.42);
      double life = local.range(0.85, 1.1);
      double d = R * dist * grow, r = R * rad * (0.55 + 0.7 * grow);
      if (r + d > R) r = std::max(1.0, R - d);
      double x = cx + d * std::cos(ang), y = cy + d * std::sin(ang);
      double fade = std::clamp((life - t) / 0.55, 0.0, 1.0);
      if (fade <= 0) continue;
      if (layer == 0) {  // smoke underneath, growing darker and thinner
        Rgb s = mix(p.ember, p.smoke, std::min(1.0, t * 1.6));
        glow(cr, x, y + R * 0.04 * t, r * 1.1, s, 0.95 * fade);
      } else if (layer == 1 && t < 0.85) {  // fire body
        Rgb f = mix(p.fire, p.ember, std::min(1.0, t * 1.3));
        glow(cr, x, y, r * (0.9 - 0.3 * t), f, std::pow(1 - t / 0.85, 0.7) * fade);
      } else if (layer == 2 && t < 0.55) {  // hot cores
        glow(cr, x, y, r * 0.6 * (1 - t), p.flash, 1 - t / 0.55);
      }
    }
  }
  if (t < 0.25) glow(cr, cx, cy, R * 0.45 * (1 - t * 2), Rgb{1, 1, 1}, 1.0 - t * 3);
  // A shock ring on the first frames.
  if (t > 0.02 && t < 0.4) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, R * (0.5 + 1.2 * t), 0, 2 * pi);
    set(cr, p.flash, 0.5 * (1 - t / 0.4));
    cairo_set_line_width(cr, std::max(1.0, size * 0.02));
    cairo_stroke(cr);
  }
}

void debris(cairo_t* cr, const PaintCut& c) {
  // Kind 3: a glowing chip that tumbles and cools over five frames.
  double t = c.frame / 4.0, cx = c.w / 2.0, cy = c.h / 2.0;
  glow(cr, cx, cy, c.w * 0.5 * (1 - 0.4 * t), mix(hex(0xffd060), hex(0xc03010), t), 0.9 - 0.5 * t);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, c.frame * 1.1);
  polygon(cr, {{-4, -3}, {3, -4}, {5, 2}, {-2, 4}});
  set(cr, mix(Rgb{1, 1, 0.85}, hex(0x802010), t));
  cairo_fill(cr);
  cairo_restore(cr);
}

void long_spark(cairo_t* cr, const PaintCut& c) {
  // Kind 4: a star spark that twinkles and dims over eight frames.
  double t = c.frame / 7.0, cx = c.w / 2.0, cy = c.h / 2.0;
  double k = (c.frame % 2) ? 0.7 : 1.0;
  glow(cr, cx, cy, c.w * 0.5, hex(0xffe080), (0.8 - 0.5 * t) * k);
  star(cr, cx, cy, c.w * 0.48 * k, 1.2, 4, c.frame * 0.2);
  set(cr, Rgb{1, 1, 0.9}, 1 - 0.6 * t);
  cairo_fill(cr);
}

void hit_flash(cairo_t* cr, const PaintCut& c) {
  // Kinds 5..7: where a blade, saw or drill bites. A fan of streaks pointing right.
  constexpr Rgb tint[3] = {hex(0x9ff7ff), hex(0xffe07a), hex(0xc0ff8a)};
  Rgb col = tint[c.index - 5];
  double t = c.frame / 4.0, cx = c.w * 0.35, cy = c.h / 2.0;
  glow(cr, cx, cy, c.w * 0.45 * (1 - 0.3 * t), col, 0.85 - 0.6 * t);
  for (int i = -3; i <= 3; ++i) {
    double a = i * 0.28, len = c.w * (0.35 + 0.3 * t) * (1 - std::abs(i) * 0.12);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + len * std::cos(a), cy + len * std::sin(a));
  }
  set(cr, lighter(col, 0.6), 1 - 0.8 * t);
  cairo_set_line_width(cr, 2.2 * (1 - t) + 0.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void warp_flash(cairo_t* cr, const PaintCut& c) {
  // Kind 8, drawn additively where the ship left: a ring of light that opens and fades.
  double t = c.frame / 5.0, cx = c.w / 2.0, cy = c.h / 2.0, R = c.w / 2.0 - 1;
  glow(cr, cx, cy, R * (0.4 + 0.6 * t), hex(0x7fe8ff), 0.9 * (1 - t));
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, R * (0.25 + 0.65 * t), 0, 2 * pi);
  cairo_set_source_rgba(cr, 0.85, 1, 1, 1 - t * 0.8);
  cairo_set_line_width(cr, 6 * (1 - t) + 1);
  cairo_stroke(cr);
  for (int i = 0; i < 8; ++i) {
    double a = i * pi / 4 + t * 0.6, r0 = R * (0.3 + 0.5 * t), r1 = r0 + R * 0.25 * (1 - t);
    cairo_move_to(cr, cx + r0 * std::cos(a), cy + r0 * std::sin(a));
    cairo_line_to(cr, cx + r1 * std::cos(a), cy + r1 * std::sin(a));
  }
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9 * (1 - t));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

}  // namespace

void paint_effect(cairo_t* cr, const PaintCut& c) {
  switch (c.index) {
    case 0:
    case 1:
    case 2:
      return explosion(cr, c.w, c.frame, 12, fire_look, 101 + c.index);
    case 9:
    case 10:
    case 11:
      return explosion(cr, c.w, c.frame, 12, plasma_look, 201 + c.index);
    case 3: return debris(cr, c);
    case 4: return long_spark(cr, c);
    case 5:
    case 6:
    case 7: return hit_flash(cr, c);
    case 8: return warp_flash(cr, c);
    default: return paint_placeholder(cr, c);
  }
}

}  // namespace tav::assetgen
