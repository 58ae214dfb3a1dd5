// The player's shots (stored pointing right), the bosses' thrown bombs and their blasts.
// Player shots keep to cool, paler hues (aqua, mint, ice) so they never read as enemy bullets;
// only the gold gun of the gold set is warm.
#include <algorithm>
#include <cmath>

#include "assetgen/pictures/draw.h"
#include "assetgen/pictures/painters.h"

namespace tav::assetgen {

namespace {

constexpr Rgb aqua = hex(0x8fe6f2), mint = hex(0x9ff0c4), ice = hex(0xcfe8ff), teal = hex(0x49c6c0),
              gold = hex(0xffd86a), steel = hex(0x9aa8b8);

// length is a fraction of the cut width, centred on it; thick is in pixels. With w = 32 and length
// 0.85 the tail sits at x 2.4 and the tip at x 29.6. Odd frames dim the glow to 0.9 of its
// strength, so alternate frames flicker.
void bolt(cairo_t* cr, const PaintCut& c, Rgb col, double length, double thick) {
  // A streak pointing right with a bright head.
  double cy = c.h / 2.0, x1 = c.w * (0.5 + length / 2), x0 = c.w * (0.5 - length / 2);
  double wob = (c.frame % 2) ? 0.9 : 1.0;
  // Save and restore limit the translate and scale to the glow. Inside them a unit radius spans
  // half the streak plus 2 across and 1.6 times thick vertically.
  cairo_save(cr);
  cairo_translate(cr, (x0 + x1) / 2, cy);
  cairo_scale(cr, (x1 - x0) / 2 + 2, thick * 1.6);
  glow(cr, 0, 0, 1, col, 0.45 * wob);
  cairo_restore(cr);
  cairo_move_to(cr, x0, cy);
  // Two curves meet at the tip and return to the tail, making a lens fattest near the middle. The
  // gradient runs from dark at the tail to white at the tip.
  cairo_curve_to(cr, x0 + (x1 - x0) * 0.5, cy - thick, x1 - thick, cy - thick * 0.8, x1, cy);
  cairo_curve_to(cr, x1 - thick, cy + thick * 0.8, x0 + (x1 - x0) * 0.5, cy + thick, x0, cy);
  cairo_close_path(cr);
  linear_fill(cr, x0, 0, x1, 0, {{0, darker(col, 0.2)}, {0.7, col}, {1, Rgb{1, 1, 1}}}, 0.95);
  ellipse(cr, x1 - thick * 1.3, cy, thick * 1.2, thick * 0.5);
  set(cr, Rgb{1, 1, 1});
  cairo_fill(cr);
}

void rocket(cairo_t* cr, const PaintCut& c, Rgb body, Rgb flame) {
  // Coordinates are laid out for a 37-pixel-wide cut and scaled by s to the real width. (frame *
  // 7) % 4 goes 0, 3, 2, 1, so flick is 0.7, 1.0, 0.9, 0.8 and then repeats.
  double cy = c.h / 2.0, s = c.w / 37.0;
  double flick = 0.7 + 0.3 * ((c.frame * 7) % 4) / 3.0;
  // exhaust flame behind (left), length flickering by frame
  cairo_move_to(cr, 12 * s, cy - 3 * s);
  cairo_line_to(cr, (12 - 10 * flick) * s, cy);
  cairo_line_to(cr, 12 * s, cy + 3 * s);
  cairo_close_path(cr);
  set(cr, flame, 0.9);
  cairo_fill(cr);
  glow(cr, 9 * s, cy, 6 * s * flick, flame, 0.7);
  // body
  polygon(cr, {{11 * s, cy - 3.5 * s}, {26 * s, cy - 3.5 * s}, {33 * s, cy}, {26 * s, cy + 3.5 * s}, {11 * s, cy + 3.5 * s}});
  shade_fill(cr, body, 11 * s, cy - 4 * s, 22 * s, 8 * s, 1.0);
  // Both fins are added to one path and filled together in the darker body colour.
  polygon(cr, {{11 * s, cy - 3.5 * s}, {14 * s, cy - 3.5 * s}, {10 * s, cy - 7 * s}, {8 * s, cy - 7 * s}});
  polygon(cr, {{11 * s, cy + 3.5 * s}, {14 * s, cy + 3.5 * s}, {10 * s, cy + 7 * s}, {8 * s, cy + 7 * s}});
  set(cr, darker(body, 0.3));
  cairo_fill(cr);
}

void energy_cloud(cairo_t* cr, const PaintCut& c, Rgb col, int frames) {
  // The cloud a charge bursts into: a swelling sphere of light with a rim, fading.
  double t = c.frame / std::max(1.0, frames - 1.0), cx = c.w / 2.0, cy = c.h / 2.0, R = std::min(c.w, c.h) / 2.0 - 1;
  glow(cr, cx, cy, R * (0.6 + 0.4 * t), col, 0.9 - 0.35 * t);
  glow(cr, cx, cy, R * (0.35 + 0.2 * t), Rgb{1, 1, 1}, 0.95 - 0.5 * t);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, R * (0.55 + 0.35 * t), 0, 2 * pi);
  set(cr, lighter(col, 0.5), 0.8 - 0.5 * t);
  cairo_set_line_width(cr, R * 0.06);
  cairo_stroke(cr);
  // The seed depends only on the cut's index, not on the frame. t is added to each angle and also
  // stretches the distances, so the sparkles turn and drift outward as the cloud swells.
  Rng rng(77 + c.index);
  for (int i = 0; i < 10; ++i) {
    double a = rng.range(0, 2 * pi) + t, d = R * rng.range(0.3, 0.85) * (0.7 + 0.3 * t);
    glow(cr, cx + d * std::cos(a), cy + d * std::sin(a), R * 0.12, Rgb{1, 1, 1}, 0.7 - 0.4 * t);
  }
}

void ring_shot(cairo_t* cr, const PaintCut& c, Rgb col) {
  double cx = c.w / 2.0, cy = c.h / 2.0, R = c.w / 2.0 - 2;
  glow(cr, cx, cy, R, col, 0.5);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Turns pi/8 per frame. The three arcs each cover a quarter circle, and each starts 120 degrees
  // after the last.
  cairo_rotate(cr, c.frame * pi / 8);
  for (int i = 0; i < 3; ++i) {
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, R * 0.62, i * 2 * pi / 3, i * 2 * pi / 3 + pi / 2);
    set(cr, lighter(col, 0.5));
    cairo_set_line_width(cr, R * 0.22);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  glow(cr, cx, cy, R * 0.35, Rgb{1, 1, 1}, 0.9);
}

void spinner_blade(cairo_t* cr, const PaintCut& c, Rgb col, int teeth, double inner) {
  double cx = c.w / 2.0, cy = c.h / 2.0, R = std::min(c.w, c.h) / 2.0 - 1.5;
  glow(cr, cx, cy, R, col, 0.35);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Turns a quarter of the tooth spacing per frame, so four frames advance exactly one tooth and
  // the loop closes. With 4 teeth that is pi/8 per frame.
  cairo_rotate(cr, c.frame * pi / (2 * teeth));
  // All teeth are traced as one path, each from the inner radius out along a curve to the rim and
  // back in. The path is then closed and filled once.
  for (int i = 0; i < teeth; ++i) {
    double a = i * 2 * pi / teeth;
    cairo_move_to(cr, inner * R * std::cos(a - 0.25), inner * R * std::sin(a - 0.25));
    cairo_curve_to(cr, R * std::cos(a - 0.1), R * std::sin(a - 0.1), R * std::cos(a + 0.15), R * std::sin(a + 0.15),
                   R * 0.98 * std::cos(a + 0.3), R * 0.98 * std::sin(a + 0.3));
    cairo_line_to(cr, inner * R * std::cos(a + 0.35), inner * R * std::sin(a + 0.35));
  }
  cairo_close_path(cr);
  shade_fill(cr, col, -R, -R, 2 * R, 2 * R, 1.2, darker(col, 0.6));
  // The steel hub covers the inner ends of the teeth.
  ellipse(cr, 0, 0, R * inner * 0.7, R * inner * 0.7);
  shade_fill(cr, steel, -R, -R, 2 * R, 2 * R, 1.0);
  cairo_restore(cr);
}

void boomerang(cairo_t* cr, const PaintCut& c) {
  double cx = c.w / 2.0, cy = c.h / 2.0, R = c.w / 2.0 - 2;
  glow(cr, cx, cy, R, mint, 0.4);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Turns pi/4 per frame. A high outer curve and a flatter inner curve between the same two tips
  // make the crescent.
  cairo_rotate(cr, c.frame * pi / 4);
  cairo_move_to(cr, -R * 0.9, R * 0.1);
  cairo_curve_to(cr, -R * 0.4, -R * 0.9, R * 0.4, -R * 0.9, R * 0.9, R * 0.1);
  cairo_curve_to(cr, R * 0.4, -R * 0.35, -R * 0.4, -R * 0.35, -R * 0.9, R * 0.1);
  cairo_close_path(cr);
  shade_fill(cr, mint, -R, -R, 2 * R, 2 * R, 1.2, hex(0x1e5a48));
  cairo_restore(cr);
}

void laser(cairo_t* cr, const PaintCut& c) {
  // Frame 0 is a thin ice bolt and frames 5 and up are a bright burst. Frames 1 to 4 fill the
  // whole cut with a band whose gradient varies only along y, so every column is the same.
  if (c.frame == 0) return bolt(cr, c, ice, 0.85, c.h * 0.3);
  if (c.frame >= 5) {
    double cx = c.w / 2.0, cy = c.h / 2.0;
    glow(cr, cx, cy, c.w / 2.0, ice, 0.8);
    glow(cr, cx, cy, c.w / 4.0, Rgb{1, 1, 1}, 1.0);
    return;
  }
  cairo_rectangle(cr, 0, 0, c.w, c.h);
  linear_fill(cr, 0, 0, 0, c.h, {{0, teal}, {0.25, aqua}, {0.5, Rgb{1, 1, 1}}, {0.75, aqua}, {1, teal}}, 0.9);
}

void blade(cairo_t* cr, const PaintCut& c) {
  // A long light blade, its edge shimmer moving along it from frame to frame.
  double cy = c.h / 2.0;
  cairo_move_to(cr, 2, cy);
  cairo_curve_to(cr, c.w * 0.3, cy - c.h * 0.45, c.w * 0.8, cy - c.h * 0.4, c.w - 1, cy);
  cairo_curve_to(cr, c.w * 0.8, cy + c.h * 0.3, c.w * 0.3, cy + c.h * 0.35, 2, cy);
  cairo_close_path(cr);
  // The white highlight moves right by 0.22 of the width per frame, from 0.15 on frame 0 to 0.81
  // on frame 3. The following stop is capped at 1.
  double hot = 0.15 + 0.22 * c.frame;
  linear_fill(cr, 0, 0, c.w, 0, {{0, teal}, {hot, Rgb{1, 1, 1}}, {std::min(1.0, hot + 0.2), aqua}, {1, ice}}, 0.9);
}

void drill(cairo_t* cr, const PaintCut& c) {
  // A cone pointing right; its spiral grooves move a quarter turn per frame.
  double cy = c.h / 2.0, x0 = 4, x1 = c.w - 2;
  polygon(cr, {{x0, cy - c.h * 0.45}, {x1, cy}, {x0, cy + c.h * 0.45}});
  shade_fill(cr, steel, x0, 0, x1 - x0, c.h, 1.2);
  cairo_save(cr);
  // The cone is traced again as the clip, so the groove lines stay inside it; the restore drops
  // the clip before the tip glow.
  polygon(cr, {{x0, cy - c.h * 0.45}, {x1, cy}, {x0, cy + c.h * 0.45}});
  cairo_clip(cr);
  // Grooves are 20 apart and start 5 further right each frame, so four frames move them one full
  // spacing. Starting 40 left of the cone keeps the slanted lines covering its left end.
  for (double x = x0 - 40 + c.frame * 5; x < x1; x += 20) {
    cairo_move_to(cr, x, cy - c.h * 0.5);
    cairo_line_to(cr, x + 12, cy + c.h * 0.5);
  }
  cairo_set_source_rgba(cr, 0.15, 0.2, 0.3, 0.6);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
  glow(cr, x1 - 6, cy, 10, aqua, 0.7);
}

void charge_seed(cairo_t* cr, const PaintCut& c) {
  ellipse(cr, c.w / 2.0, c.h / 2.0, c.w / 2.0 - 0.5, c.h / 2.0 - 0.5);
  set(cr, aqua, 0.8);
  cairo_fill(cr);
  ellipse(cr, c.w / 2.0, c.h / 2.0, c.w / 4.0, c.h / 4.0);
  set(cr, Rgb{1, 1, 1});
  cairo_fill(cr);
}

void thrown_bomb(cairo_t* cr, const PaintCut& c) {
  // Drawn additively: a fizzing red ball, brighter the higher it flies (frames 1..5).
  double cx = c.w / 2.0, cy = c.h / 2.0, r = std::min(c.w, c.h) / 2.0;
  // Only bomb cuts with an index above 0 are dimmed: index 1 gives 0.64 and index 5 gives 1.0.
  double k = c.table == ImageTable::bomb && c.index > 0 ? 0.55 + 0.09 * c.index : 1.0;
  glow(cr, cx, cy, r, hex(0xff4030), k);
  glow(cr, cx, cy, r * 0.45, hex(0xffe0a0), k);
}

void blast(cairo_t* cr, const PaintCut& c) {
  // A boss blast, drawn additively and scaled up to four times: a red shock disc that thins out.
  double t = c.index / 3.0, cx = c.w / 2.0, cy = c.h / 2.0, R = c.w / 2.0 - 1;
  glow(cr, cx, cy, R, hex(0xff5a28), 0.75 * (1 - 0.7 * t));
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, R * 0.8, 0, 2 * pi);
  set(cr, hex(0xffd090), 0.8 * (1 - 0.7 * t));
  cairo_set_line_width(cr, R * 0.1 * (1 - 0.5 * t));
  cairo_stroke(cr);
  glow(cr, cx, cy, R * 0.5, hex(0xfff0d0), 0.6 * (1 - t));
}

}  // namespace

// The bomb and blast tables are checked before the index, so for them the index only picks a stage
// of that effect. Every other table picks a painter by index, and indices without a case, such as
// 2, 3 or 5, get the placeholder.
void paint_shot(cairo_t* cr, const PaintCut& c) {
  if (c.table == ImageTable::bomb) return thrown_bomb(cr, c);
  if (c.table == ImageTable::blast) return blast(cr, c);
  switch (c.index) {
    case 0: return bolt(cr, c, aqua, 0.85, c.h * 0.16);
    case 1: return bolt(cr, c, mint, 0.6, c.h * 0.13);
    case 4: return rocket(cr, c, hex(0xb8c8d8), hex(0x9ff0ff));
    case 12: return rocket(cr, c, hex(0xd0d8c0), hex(0xc8ffb0));
    case 6:
    case 13: return charge_seed(cr, c);
    case 7:
    case 14: return energy_cloud(cr, c, aqua, 4);
    case 20: return energy_cloud(cr, c, ice, 4);
    case 8: return laser(cr, c);
    case 9: return blade(cr, c);
    case 10: return ring_shot(cr, c, aqua);
    case 11: return ring_shot(cr, c, mint);
    case 15: return spinner_blade(cr, c, mint, 4, 0.35);
    case 16: return spinner_blade(cr, c, steel, 12, 0.55);
    case 17: return boomerang(cr, c);
    case 18: return bolt(cr, c, gold, 0.75, c.h * 0.16);
    case 19: return drill(cr, c);
    default: return paint_placeholder(cr, c);
  }
}

}  // namespace tav::assetgen
