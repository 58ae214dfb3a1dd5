// Stage 3's bosses, stored facing down. The crab fortress: a broad carapace core, two claw hatches
// whose doors open to launch mines, two swivel guns, a jaw with sliding pincers, and the cannons,
// spread dish and laser lens on the core. The mid-boss: a white armoured sphere carrying a
// six-spoked beam rotor and a four-way spinner. Also the stage's beams: the solid one burns
// magenta-white, the warning one is a thin cold-blue thread.
#include <algorithm>
#include <cmath>

#include "assetgen/pictures/enemy_kit.h"
#include "assetgen/pictures/stage3/stage3.h"
#include "stages/stage3/boss_parts.h"

namespace tav::assetgen {

namespace {

using namespace canyon;

constexpr Rgb shell = hex(0xc4bcdc), shell_dark = hex(0x6e6494), seam = hex(0x4a7ac8);

void plate_lines(cairo_t* cr, double cx, double cy, double rx, double ry, int n) {
  for (int i = 1; i < n; ++i) {
    double t = -0.9 + 1.8 * i / n;
    cairo_move_to(cr, cx + rx * t, cy - ry * std::sqrt(std::max(0.0, 1 - t * t)) * 0.9);
    cairo_curve_to(cr, cx + rx * t * 1.05, cy, cx + rx * t * 1.05, cy, cx + rx * t, cy + ry * 0.8);
  }
  set(cr, seam, 0.55);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// ---- the fortress core (kind 6): a wide carapace with a turret socket in the middle.
void fortress_core(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  cairo_move_to(cr, cx - 122, cy + 10);
  cairo_curve_to(cr, cx - 124, cy - 50, cx - 70, cy - 70, cx, cy - 70);
  cairo_curve_to(cr, cx + 70, cy - 70, cx + 124, cy - 50, cx + 122, cy + 10);
  cairo_curve_to(cr, cx + 118, cy + 52, cx + 80, cy + 70, cx + 40, cy + 66);
  cairo_line_to(cr, cx + 24, cy + 52);
  cairo_line_to(cr, cx - 24, cy + 52);
  cairo_line_to(cr, cx - 40, cy + 66);
  cairo_curve_to(cr, cx - 80, cy + 70, cx - 118, cy + 52, cx - 122, cy + 10);
  cairo_close_path(cr);
  shade_fill(cr, shell, cx - 124, cy - 70, 248, 140, 3, ink);
  plate_lines(cr, cx, cy, 118, 66, 7);
  for (int side : {-1, 1}) {  // eye stalks and their lenses, looking down at the ship
    rounded_rect(cr, cx + side * 62 - 6, cy - 62, 12, 26, 5);
    shade_fill(cr, shell_dark, cx + side * 62 - 6, cy - 62, 12, 26, 1.4, ink);
    lens_eye(cr, cx + side * 62, cy - 38, 9, true);
    cairo_move_to(cr, cx + side * 100, cy - 30);
    cairo_curve_to(cr, cx + side * 110, cy, cx + side * 100, cy + 30, cx + side * 80, cy + 50);
    set(cr, seam, 0.8);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
  ellipse(cr, cx, cy, 50, 46);
  shade_fill(cr, hex(0x2a2248), cx - 50, cy - 46, 100, 92, 2.5, ink);
  ellipse(cr, cx, cy, 42, 38);
  set(cr, hex(0x3e2e6e));
  cairo_fill(cr);
  glow(cr, cx, cy, 44, lens, 0.35);
  if (c.frame == 1) {
    smoke_and_scorch(cr, cx - 70, cy + 10, 46, 1);
    smoke_and_scorch(cr, cx + 75, cy - 10, 40, 2);
    smoke_and_scorch(cr, cx + 10, cy - 52, 30, 3);
  }
}

// ---- hatches (kinds 7 left, 8 right): claw-shaped side pods; the doors sit over the recess.
void hatch(cairo_t* cr, const PaintCut& c, bool left) {
  if (!left) {
    cairo_translate(cr, c.w, 0);
    cairo_scale(cr, -1, 1);
  }
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  // the claw: a heavy shell curling down and outward to a pincer tip
  cairo_move_to(cr, cx + 52, cy - 56);
  cairo_curve_to(cr, cx + 40, cy - 70, cx - 30, cy - 70, cx - 48, cy - 40);
  cairo_curve_to(cr, cx - 60, cy - 10, cx - 58, cy + 40, cx - 44, cy + 68);
  cairo_line_to(cr, cx - 30, cy + 46);
  cairo_curve_to(cr, cx - 18, cy + 60, cx + 10, cy + 62, cx + 30, cy + 40);
  cairo_curve_to(cr, cx + 52, cy + 14, cx + 58, cy - 30, cx + 52, cy - 56);
  cairo_close_path(cr);
  shade_fill(cr, shell, cx - 60, cy - 70, 120, 140, 2.6, ink);
  plate_lines(cr, cx, cy + 6, 50, 58, 4);
  // the launch recess at (18, -40)
  rounded_rect(cr, cx + 18 - 32, cy - 40 - 22, 64, 44, 12);
  shade_fill(cr, hex(0x221a3c), cx - 14, cy - 62, 64, 44, 2, ink);
  glow(cr, cx + 18, cy - 40, 22, lens, 0.4);
  for (int i = 0; i < 3; ++i) glow(cr, cx - 40 + i * 10, cy + 20 + i * 12, 4, ice, 0.7);
  if (c.frame == 1) {
    smoke_and_scorch(cr, cx - 20, cy + 20, 34, left ? 4 : 5);
    smoke_and_scorch(cr, cx + 30, cy, 26, left ? 6 : 7);
  }
}

// ---- guns (kinds 9, 10): armoured swivel mounts; the barrel is a separate sprite.
void gun_mount(cairo_t* cr, const PaintCut& c, bool left) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  rounded_rect(cr, cx - 30, cy - 56, 60, 112, 18);
  shade_fill(cr, shell_dark, cx - 30, cy - 56, 60, 112, 2.2, ink);
  rounded_rect(cr, cx - 24, cy - 50, 48, 30, 10);
  shade_fill(cr, shell, cx - 24, cy - 50, 48, 30, 1.4, ink);
  for (int i = 0; i < 3; ++i) glow(cr, cx + (left ? -14 : 14), cy + 20 + i * 11, 3.5, ice, 0.8);
  gear_ring(cr, cx, cy, 24, 12, lavender, left ? 0.1 : 0.3);
  ellipse(cr, cx, cy, 15, 15);
  shade_fill(cr, hex(0x2a2248), cx - 15, cy - 15, 30, 30, 1.5, ink);
  if (c.frame == 1) smoke_and_scorch(cr, cx, cy + 10, 30, left ? 8 : 9);
}

void gun_barrel(cairo_t* cr, const PaintCut& c) {
  // Pivot at the centre, the barrel pointing down from it.
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  rounded_rect(cr, cx - 6, cy, 12, c.h / 2.0 - 4, 4);
  shade_fill(cr, steel, cx - 6, cy, 12, c.h / 2.0 - 4, 1.3, ink);
  rounded_rect(cr, cx - 9, c.h - 14, 18, 10, 3);
  shade_fill(cr, shell, cx - 9, c.h - 14, 18, 10, 1.2, ink);
  ellipse(cr, cx, cy, 11, 11);
  shade_fill(cr, lavender, cx - 11, cy - 11, 22, 22, 1.4, ink);
  if (c.frame == 1) glow(cr, cx, c.h - 6, 9, lens, 0.95);
}

// ---- the jaw (kind 5): a segmented neck; its pincers, lower jaw, gauge and lamp are sprites.
void jaw_neck(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0;
  for (int i = 0; i < 6; ++i) {
    double y = 4 + i * 30;
    rounded_rect(cr, cx - 24 + i, y, 48 - 2 * i, 30, 8);
    shade_fill(cr, i % 2 ? shell_dark : shell, cx - 24, y, 48, 30, 1.6, ink);
  }
  glow(cr, cx, 12 + (c.frame == 0 ? 60 : 120), 8, lens, 0.7);
}

void pincers(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, top = 3, bot = c.h - 3;
  for (int side : {-1, 1}) {
    double x = cx + side * 39;
    cairo_move_to(cr, x - side * 14, top + 10);
    cairo_curve_to(cr, x + side * 22, top + 60, x + side * 20, bot - 70, x - side * 6, bot);
    cairo_curve_to(cr, x - side * 2, bot - 60, x - side * 10, top + 80, x - side * 16, top + 40);
    cairo_close_path(cr);
    shade_fill(cr, shell, x - 22, top, 44, bot - top, 2.4, ink);
    for (int i = 0; i < 5; ++i) {  // serrated inner edge
      double y = top + 70 + i * 26;
      polygon(cr, {{x - side * 8, y}, {x - side * 16, y + 8}, {x - side * 6, y + 14}});
      set(cr, shell_dark);
      cairo_fill(cr);
    }
    glow(cr, x - side * 4, bot - 18, 6, ice, 0.8);
  }
}

void lower_jaw(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  cairo_move_to(cr, cx - 46, cy - 40);
  cairo_line_to(cr, cx + 46, cy - 40);
  cairo_curve_to(cr, cx + 44, cy + 10, cx + 20, cy + 50, cx, cy + 52);
  cairo_curve_to(cr, cx - 20, cy + 50, cx - 44, cy + 10, cx - 46, cy - 40);
  cairo_close_path(cr);
  shade_fill(cr, shell, cx - 46, cy - 40, 92, 92, 2.2, ink);
  for (int i = -2; i <= 2; ++i) {  // teeth along the lower rim
    polygon(cr, {{cx + i * 12 - 5, cy + 28 - std::abs(i) * 6}, {cx + i * 12 + 5, cy + 28 - std::abs(i) * 6},
                 {cx + i * 12, cy + 40 - std::abs(i) * 6}});
    set(cr, cloud);
    cairo_fill_preserve(cr);
    set(cr, ink);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  rounded_rect(cr, cx - 24, cy - 6, 48, 28, 6);  // the gauge's bezel (the gauge sits at +16)
  shade_fill(cr, hex(0x221a3c), cx - 24, cy - 6, 48, 28, 1.4, ink);
}

void jaw_gauge(cairo_t* cr, const PaintCut& c) {
  // Five pips, as many lit as the jaw's strength in fifths: frame 6 all, frame 2 one.
  const int lit = c.frame - 1;
  for (int i = 0; i < 5; ++i) {
    double x = 6 + i * 7.2, y = c.h / 2.0;
    ellipse(cr, x, y, 2.8, 5);
    Rgb on = lit >= 4 ? hex(0x7ae0ff) : (lit >= 2 ? hex(0xffd060) : hex(0xff5050));
    set(cr, i < lit ? on : hex(0x3a3050));
    cairo_fill(cr);
    if (i < lit) glow(cr, x, y, 5, on, 0.5);
  }
}

void jaw_lamp(cairo_t* cr, const PaintCut& c) {
  // The grab warning: dark at frame 0, then pulsing amber to red across frames 1..5.
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  rounded_rect(cr, cx - 14, cy - 8, 28, 16, 6);
  shade_fill(cr, steel, cx - 14, cy - 8, 28, 16, 1.2, ink);
  if (c.frame == 0) return;
  Rgb hot = mix(hex(0xffc040), hex(0xff3030), (c.frame - 1) / 4.0);
  glow(cr, cx, cy, 12, hot, 0.6 + 0.08 * c.frame);
  ellipse(cr, cx, cy, 8, 5);
  set(cr, lighter(hot, 0.4));
  cairo_fill(cr);
}

// Cannons of the core: frames 0..3 the side cannons, 4..7 the front ones, closed to open.
void core_cannon(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  const int open = c.frame % 4;
  const bool front = c.frame >= 4;
  ellipse(cr, cx, cy, 19, 19);
  shade_fill(cr, front ? shell_dark : steel, cx - 19, cy - 19, 38, 38, 1.6, ink);
  for (int side : {-1, 1}) {  // two shutters slide apart as it opens
    double shift = open * 4.0;
    rounded_rect(cr, cx + side * (shift + 1) - (side < 0 ? 14 : 0), cy - 13, 14, 26, 4);
    shade_fill(cr, shell, cx - 15, cy - 13, 30, 26, 1.2, ink);
  }
  if (open > 0) glow(cr, cx, cy, 4 + open * 3.0, front ? ember : lens, 0.3 + open * 0.2);
}

// Hatch doors (part images 7 left, 8 right): two leaves that swing apart, frames 0..3.
void hatch_doors(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  const double open = c.frame / 3.0;
  glow(cr, cx, cy, 24 * open + 2, lens, 0.8 * open);
  for (int side : {-1, 1}) {
    double w = 30 * (1 - open * 0.75);
    double x = side < 0 ? cx - 2 - w - open * 6 : cx + 2 + open * 6;
    rounded_rect(cr, x, cy - 20, w, 40, 6);
    shade_fill(cr, shell, x, cy - 20, w, 40, 1.6, ink);
    cairo_move_to(cr, x + w / 2, cy - 14);
    cairo_line_to(cr, x + w / 2, cy + 14);
    set(cr, seam, 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
}

// ---- the core's turrets: the spread dish (kind 2) and the laser lens (kind 3), both facing down.
void spread_dish(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  cairo_move_to(cr, cx, cy);
  cairo_arc(cr, cx, cy, 44, pi * 0.15, pi * 0.85);
  cairo_close_path(cr);
  shade_fill(cr, lavender, cx - 44, cy, 88, 44, 2, ink);
  for (int i = 0; i < 7; ++i) {
    double a = pi * (0.2 + 0.6 * i / 6);
    double x = cx + 38 * std::cos(a), y = cy + 38 * std::sin(a);
    ellipse(cr, x, y, 4, 4);
    set(cr, hex(0x2a2248));
    cairo_fill(cr);
    if (c.frame == 1) glow(cr, x, y, 7, lens, 0.9);
  }
  gear_ring(cr, cx, cy, 26, 12, shell, 0.2 + c.frame * 0.1);
}

void laser_lens(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  rounded_rect(cr, cx - 9, cy, 18, 26, 6);
  shade_fill(cr, steel, cx - 9, cy, 18, 26, 1.4, ink);
  ellipse(cr, cx, cy, 18, 18);
  shade_fill(cr, cloud, cx - 18, cy - 18, 36, 36, 1.8, ink);
  Rgb tone = c.frame == 0 ? lens : (c.frame == 1 ? hex(0xffc040) : hex(0xff70e0));
  double power = c.frame == 0 ? 0.35 : (c.frame == 1 ? 0.7 : (c.frame == 2 ? 1.0 : 0.85));
  glow(cr, cx, cy + 24, 10 + 6 * power, tone, power);
  lens_eye(cr, cx, cy, 8, c.frame >= 2);
}

// ---- the mid-boss: core (22), beam rotor (23), spinner (24).
void mid_core(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  for (int i = 0; i < 8; ++i) {  // petal plates around the sphere
    double a = i * pi / 4;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, a);
    ellipse(cr, 40, 0, 17, 12);
    shade_fill(cr, i % 2 ? shell_dark : shell, 23, -12, 34, 24, 1.6, ink);
    cairo_restore(cr);
  }
  ellipse(cr, cx, cy, 44, 44);
  shade_fill(cr, cloud, cx - 44, cy - 44, 88, 88, 2.4, ink);
  ellipse(cr, cx, cy, 30, 30);
  set(cr, seam, 0.6);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  lens_eye(cr, cx, cy + 26, 8, c.frame % 2 == 0);
  if (c.frame >= 2) {
    smoke_and_scorch(cr, cx - 16, cy - 10, 30, 11);
    smoke_and_scorch(cr, cx + 20, cy + 6, 24, 12);
  }
}

void beam_rotor(cairo_t* cr, const PaintCut& c) {
  // Six spokes at the beams' offsets (about a sixth of a turn apart), the first pointing down.
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  const bool burning = c.frame >= 2;
  for (int i = 0; i < 6; ++i) {
    double a = pi / 2 + i * pi / 3;
    double tx = cx + 28 * std::cos(a), ty = cy + 28 * std::sin(a);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, tx, ty);
    set(cr, ink);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, tx, ty);
    set(cr, steel);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    glow(cr, tx, ty, burning ? 9 : 6, burning ? hex(0xff70e0) : ice, burning ? (c.frame == 2 ? 1.0 : 0.8) : 0.7);
  }
  ellipse(cr, cx, cy, 14, 14);
  shade_fill(cr, lavender, cx - 14, cy - 14, 28, 28, 1.6, ink);
  glow(cr, cx, cy, 8, burning ? hex(0xff70e0) : ice, c.frame % 2 ? 0.6 : 0.9);
}

void spinner(cairo_t* cr, const PaintCut& c) {
  // A cross of four triple barrels (down, left, up, right); muzzles flash while it fires.
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  for (int q = 0; q < 4; ++q) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, q * pi / 2);
    for (int k = -1; k <= 1; ++k) {
      rounded_rect(cr, k * 7 - 2.5, 8, 5, 24, 2);
      shade_fill(cr, steel, k * 7 - 2.5, 8, 5, 24, 1, ink);
      if (c.frame >= 2) glow(cr, k * 7, 32, c.frame == 2 ? 6 : 4, lens, 0.9);
    }
    cairo_restore(cr);
  }
  gear_ring(cr, cx, cy, 16, 10, shell, c.frame * 0.2);
  lens_eye(cr, cx, cy, 6, c.frame % 2 == 0);
}

// ---- beams, along x: frames 0, 1 the glow at the emitter, 2, 3 the running beam.
void solid_beam(cairo_t* cr, const PaintCut& c) {
  const double cy = c.h / 2.0;
  const Rgb rim = hex(0xe040ff);
  if (c.frame < 2) {
    glow(cr, c.w / 2.0, cy, c.h * (c.frame == 0 ? 0.5 : 0.42), rim, 0.95);
    glow(cr, c.w / 2.0, cy, c.h * 0.3, Rgb{1, 1, 1}, 1.0);
    return;
  }
  const double a = c.frame == 2 ? 1.0 : 0.85;
  cairo_rectangle(cr, 0, 0, c.w, c.h);
  linear_fill(cr, 0, 0, 0, c.h,
              {{0.0, Rgb{0, 0, 0}}, {0.15, rim}, {0.38, lighter(rim, 0.6)}, {0.5, Rgb{1, 1, 1}},
               {0.62, lighter(rim, 0.6)}, {0.85, rim}, {1.0, Rgb{0, 0, 0}}},
              a);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);  // fade the outer hem
  cairo_rectangle(cr, 0, 0, c.w, c.h * 0.18);
  cairo_rectangle(cr, 0, c.h * 0.82, c.w, c.h * 0.18);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.7);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void warning_beam(cairo_t* cr, const PaintCut& c) {
  const double cy = c.h / 2.0;
  if (c.frame < 2) {
    glow(cr, c.w / 2.0, cy, c.h * 0.45, ice, c.frame == 0 ? 0.7 : 0.5);
    return;
  }
  // a thin dashed thread: harmless, but it shows where the burn will come
  for (int i = 0; i < 3; ++i) {
    double x = (c.frame == 2 ? 0 : 8) + i * 16;
    rounded_rect(cr, x, cy - 1.5, 10, 3, 1.5);
    set(cr, ice, 0.8);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 0, cy - 4, c.w, 8);
  set(cr, cold_blue, 0.18);
  cairo_fill(cr);
}

void boss_part(cairo_t* cr, const PaintCut& c) {
  switch (c.index) {
    case stage3::jaw_light_image: return jaw_lamp(cr, c);
    case stage3::jaw_image:
      if (c.frame == 0) return pincers(cr, c);
      if (c.frame == 1) return lower_jaw(cr, c);
      return jaw_gauge(cr, c);
    case stage3::cannon_image: return core_cannon(cr, c);
    case stage3::left_hatch_image:
    case stage3::right_hatch_image: return hatch_doors(cr, c);
    case stage3::gun_barrel_image: return gun_barrel(cr, c);
    default: return paint_placeholder(cr, c);
  }
}

}  // namespace

void paint_stage3_boss(cairo_t* cr, const PaintCut& c) {
  if (c.table == ImageTable::boss_part) return boss_part(cr, c);
  if (c.table == ImageTable::bullet) return c.index == 9 ? solid_beam(cr, c) : warning_beam(cr, c);
  switch (c.index) {
    case 2: return spread_dish(cr, c);
    case 3: return laser_lens(cr, c);
    case 5: return jaw_neck(cr, c);
    case 6: return fortress_core(cr, c);
    case 7:
    case 8: return hatch(cr, c, c.index == 7);
    case 9:
    case 10: return gun_mount(cr, c, c.index == 9);
    case 22: return mid_core(cr, c);
    case 23: return beam_rotor(cr, c);
    case 24: return spinner(cr, c);
    default: return paint_placeholder(cr, c);
  }
}

}  // namespace tav::assetgen
