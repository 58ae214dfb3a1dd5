// The walker, stored facing down: a domed core on broad shoulders with a fan turret at its chin,
// two arms each carrying a spinner, two long stilt legs whose feet pour beams into the sea.
// The right-hand arm and leg are the left ones mirrored.
#include <cmath>

#include "assetgen/pictures/stage4/stage4.h"

namespace tav::assetgen {

namespace {

constexpr Rgb walker_plate = hex(0x8a98ac), walker_dark = hex(0x44506a), walker_joint = hex(0x2a3040);

void piston(cairo_t* cr, double x0, double y0, double x1, double y1, double w) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  s4_stroke(cr, s4_outline, w + 3);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  s4_stroke(cr, walker_dark, w);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, (x0 + x1) / 2, (y0 + y1) / 2);
  s4_stroke(cr, s4_brass, w * 0.45);
}

void joint(cairo_t* cr, double x, double y, double r) {
  ellipse(cr, x, y, r, r);
  shade_fill(cr, walker_joint, x - r, y - r, 2 * r, 2 * r, 1.5, s4_outline);
  ellipse(cr, x, y, r * 0.45, r * 0.45);
  set(cr, s4_brass);
  cairo_fill(cr);
}

void walker_core(cairo_t* cr, const PaintCut& c) {
  cairo_translate(cr, c.w / 2.0, c.h / 2.0);
  // shoulders: a broad yoke the arms hang from
  polygon(cr, {{-148, -40}, {148, -40}, {140, 30}, {-140, 30}});
  shade_fill(cr, walker_dark, -148, -40, 296, 70, 2.5, s4_outline);
  s4_rivet_row(cr, -136, -30, 136, -30, 18);
  // hull: an armoured hull narrowing to the chin, where the fan turret sits
  cairo_move_to(cr, -126, -20);
  cairo_curve_to(cr, -130, 60, -90, 104, -58, 118);
  cairo_curve_to(cr, -40, 166, 40, 166, 58, 118);
  cairo_curve_to(cr, 90, 104, 130, 60, 126, -20);
  cairo_close_path(cr);
  shade_fill(cr, walker_plate, -130, -20, 260, 186, 2.5, s4_outline);
  // the dome
  cairo_move_to(cr, -62, -20);
  cairo_curve_to(cr, -62, -130, 62, -130, 62, -20);
  cairo_close_path(cr);
  shade_fill(cr, s4_steel, -62, -150, 124, 130, 2.5, s4_outline);
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, i * 22, -24);
    cairo_curve_to(cr, i * 24, -70, i * 16, -100, i * 8, -108);
  }
  s4_stroke(cr, s4_steel_dark, 1.5, 0.6);
  s4_eye_glow(cr, 0, -52, 22);
  // the row of six muzzles under the chest
  for (int x : {-53, -33, -13, 13, 33, 53}) {
    ellipse(cr, x, 40, 7, 7);
    shade_fill(cr, hex(0x1a1010), x - 7, 33, 14, 14, 1.5, s4_brass);
    glow(cr, x, 42, 6, s4_eye, 0.5);
  }
  // chest plates and brass trim
  for (int side : {-1, 1}) {
    polygon(cr, {{side * 70.0, -10}, {side * 116.0, -10}, {side * 110.0, 54}, {side * 76.0, 78}});
    shade_fill(cr, walker_dark, side > 0 ? 70 : -116, -10, 46, 88, 1.5, s4_outline);
    s4_rivet_row(cr, side * 80.0, 0, side * 104.0, 0, 3);
  }
  cairo_move_to(cr, -100, 8);
  cairo_curve_to(cr, -40, 20, 40, 20, 100, 8);
  s4_stroke(cr, s4_brass, 3);
  // exhaust stacks on the shoulders, trailing a little smoke
  for (int side : {-1, 1}) {
    rounded_rect(cr, side * 120 - 9, -66, 18, 30, 5);
    shade_fill(cr, s4_rust, side * 120 - 9, -66, 18, 30, 1.5, s4_outline);
    glow(cr, side * 120, -74, 14, hex(0x5a6070), 0.5);
  }
}

// The left arm: a heavy forearm hanging from the shoulder, a claw at its lower outer corner.
void walker_arm(cairo_t* cr, const PaintCut& c) {
  cairo_translate(cr, c.w / 2.0, c.h / 2.0);
  piston(cr, 10, -100, 0, -40, 12);
  joint(cr, 10, -96, 12);
  rounded_rect(cr, -34, -96, 82, 186, 20);
  shade_fill(cr, walker_plate, -34, -96, 82, 186, 2.5, s4_outline);
  rounded_rect(cr, -24, -84, 62, 70, 12);
  shade_fill(cr, walker_dark, -24, -84, 62, 70, 1.5, s4_outline);
  s4_rivet_row(cr, -26, 20, -26, 80, 5);
  s4_rivet_row(cr, 40, 20, 40, 80, 5);
  // the claw
  for (int k = 0; k < 3; ++k) {
    const double a = 0.6 + k * 0.45;
    cairo_move_to(cr, -26, 46);
    cairo_line_to(cr, -26 - 40 * std::cos(a), 46 + 40 * std::sin(a));
  }
  s4_stroke(cr, s4_outline, 10);
  for (int k = 0; k < 3; ++k) {
    const double a = 0.6 + k * 0.45;
    cairo_move_to(cr, -26, 46);
    cairo_line_to(cr, -26 - 38 * std::cos(a), 46 + 38 * std::sin(a));
  }
  s4_stroke(cr, s4_steel_dark, 6);
  joint(cr, -26, 46, 14);
  // missile rack near the shoulder
  rounded_rect(cr, -2, -94, 20, 26, 4);
  shade_fill(cr, s4_steel_deep, -2, -94, 20, 26, 1.2, s4_outline);
  glow(cr, 8, -80, 7, hex(0xffb040), 0.7);
}

// The left leg: a hip joint at the top, a long thin shin, a knee spike, and the beam foot below.
void walker_leg(cairo_t* cr, const PaintCut& c) {
  cairo_translate(cr, c.w / 2.0, c.h / 2.0);
  // the knee spike
  polygon(cr, {{-20, -110}, {-58, -134}, {-46, -96}});
  shade_fill(cr, s4_steel_dark, -58, -134, 38, 38, 1.5, s4_outline);
  // the shin
  rounded_rect(cr, -6, -100, 20, 244, 8);
  shade_fill(cr, walker_plate, -6, -100, 20, 244, 2, s4_outline);
  for (int y = -80; y < 140; y += 24) {
    cairo_move_to(cr, -4, y);
    cairo_line_to(cr, 12, y);
  }
  s4_stroke(cr, walker_dark, 2);
  piston(cr, -14, -60, -10, 60, 6);
  // the hip housing
  rounded_rect(cr, -44, -146, 96, 92, 22);
  shade_fill(cr, walker_dark, -44, -146, 96, 92, 2.5, s4_outline);
  joint(cr, 4, -100, 22);
  s4_rivet_row(cr, -34, -136, 42, -136, 8);
  // the emitter foot, glowing where the beam pours out
  polygon(cr, {{-20, 126}, {28, 126}, {16, 148}, {-8, 148}});
  shade_fill(cr, s4_steel_dark, -20, 126, 48, 22, 1.5, s4_outline);
  glow(cr, 4, 146, 12, hex(0x7ad8ff), 0.9);
}

// The fan turret: a round head whose shutters open (frames 0..4) on a glowing muzzle cluster.
void fan_turret(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0, open = c.frame / 4.0;
  ellipse(cr, cx, cy, 46, 46);
  shade_fill(cr, walker_dark, cx - 46, cy - 46, 92, 92, 2.5, s4_outline);
  glow(cr, cx, cy + 8, 30 * (0.3 + open), s4_eye, 0.4 + 0.5 * open);
  for (int k = 0; k < 6; ++k) {
    const double a = pi / 2 + (k - 2.5) * 0.32;
    ellipse(cr, cx + 22 * std::cos(a), cy + 22 * std::sin(a), 4.5, 4.5);
    set(cr, open > 0 ? hex(0xffd0a0) : hex(0x20141a));
    cairo_fill(cr);
  }
  // shutters slide back toward the top as it opens
  for (int side : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, side * open * 0.9);
    cairo_move_to(cr, 0, -40);
    cairo_arc(cr, 0, 0, 40, -pi / 2, side > 0 ? pi / 2 - 0.15 : -pi / 2);
    if (side < 0) cairo_arc_negative(cr, 0, 0, 40, -pi / 2, pi / 2 + 0.15);
    cairo_close_path(cr);
    shade_fill(cr, s4_steel, -40, -40, 80, 80, 1.5, s4_outline);
    cairo_restore(cr);
  }
  ellipse(cr, cx, cy - 30, 8, 8);
  shade_fill(cr, s4_brass, cx - 8, cy - 38, 16, 16, 1.2, s4_outline);
}

void gear(cairo_t* cr, double cx, double cy) {
  star(cr, cx, cy, 16, 12, 10);
  shade_fill(cr, s4_brass, cx - 16, cy - 16, 32, 32, 1.2, s4_outline);
  ellipse(cr, cx, cy, 5, 5);
  set(cr, s4_eye);
  cairo_fill(cr);
}

// The spinner: a disc with four gun ports at right angles, opening (frames 0..4).
void spinner(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0, open = c.frame / 4.0;
  ellipse(cr, cx, cy, 40, 40);
  shade_fill(cr, s4_steel, cx - 40, cy - 40, 80, 80, 2.5, s4_outline);
  for (int k = 0; k < 4; ++k) {
    const double a = k * pi / 2;
    const double x = cx + 28 * std::cos(a), y = cy + 28 * std::sin(a);
    ellipse(cr, x, y, 9, 9);
    shade_fill(cr, walker_joint, x - 9, y - 9, 18, 18, 1.5, s4_outline);
    if (open > 0) glow(cr, x, y, 10 * open + 2, s4_eye, 0.9);
    ellipse(cr, x, y, 7 * (1 - open) + 0.5, 7 * (1 - open) + 0.5);
    set(cr, s4_steel_dark);
    cairo_fill(cr);
  }
  gear(cr, cx, cy);
}

}  // namespace

void paint_stage4_walker(cairo_t* cr, const PaintCut& c) {
  cairo_save(cr);
  if (c.index == 8 || c.index == 10) s4_mirror(cr, c.w);
  switch (c.index) {
    case 2: fan_turret(cr, c); break;
    case 3: spinner(cr, c); break;
    case 6: walker_core(cr, c); break;
    case 7:
    case 8: walker_arm(cr, c); break;
    case 9:
    case 10: walker_leg(cr, c); break;
    default: paint_placeholder(cr, c); break;
  }
  cairo_restore(cr);
}

}  // namespace tav::assetgen
