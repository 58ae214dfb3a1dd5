// Stage 6's bosses, stored facing down. The giant of the citadel: a horned head-and-torso core
// under a broad yoke of black armour (the shoulder) with two scatter cannons and two turrets, a
// lower body on long legs whose feet open as hatches, a lower core hanging beneath it, and six
// jointed arms with gem tips. The demon that rises from its wreck: a crowned, crimson head with
// the same claws and third-eye maw. Extra sprites: claws, the maw's six frames, barrels, cannons,
// feet, the vent and the belly light.
#include <algorithm>
#include <cmath>

#include "assetgen/pictures/stage6/stage6.h"

namespace tav::assetgen::citadel_art {

namespace {

void mirror_x(cairo_t* cr, double w) {
  cairo_translate(cr, w, 0);
  cairo_scale(cr, -1, 1);
}

void horn(cairo_t* cr, double x, double y, double side, double len, Rgb c) {
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, x + side * len * 0.5, y - len * 0.2, x + side * len * 0.9, y - len * 0.6, x + side * len * 0.7,
                 y - len);
  cairo_curve_to(cr, x + side * len * 0.5, y - len * 0.55, x + side * len * 0.25, y - len * 0.3, x - side * len * 0.15,
                 y - len * 0.12);
  cairo_close_path(cr);
  shade_fill(cr, c, x - len, y - len, 2 * len, len * 1.2, 1.6, ink);
}

// ---- the giant ---------------------------------------------------------------------------------

void shoulder(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  // the yoke bar across (200 x 27 at (0, 61)) and the collar behind the head (102 x 102 at (0, -28))
  for (int s : {-1, 1}) {
    cairo_move_to(cr, cx + s * 60, cy - 90);
    cairo_curve_to(cr, cx + s * 140, cy - 100, cx + s * 200, cy - 40, cx + s * 212, cy + 40);
    cairo_line_to(cr, cx + s * 200, cy + 96);
    cairo_line_to(cr, cx + s * 150, cy + 88);
    cairo_curve_to(cr, cx + s * 130, cy + 40, cx + s * 100, cy + 30, cx + s * 60, cy + 40);
    cairo_close_path(cr);
    shade_fill(cr, basalt, cx - 212, cy - 100, 424, 196, 2.4, ink);
    // pauldron plates
    for (int k = 0; k < 3; ++k) {
      const double px = cx + s * (120 + k * 28), py = cy - 40 + k * 24;
      cairo_move_to(cr, px - s * 40, py - 10);
      cairo_curve_to(cr, px, py - 30, px + s * 30, py - 12, px + s * 34, py + 14);
      cairo_line_to(cr, px - s * 30, py + 12);
      cairo_close_path(cr);
      shade_fill(cr, k % 2 ? iron : darker(iron, 0.1), px - 40, py - 30, 80, 44, 1.6, ink);
      cairo_move_to(cr, px - s * 30, py + 10);
      cairo_line_to(cr, px + s * 32, py + 12);
      set(cr, crimson, 0.85);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    }
    spike(cr, cx + s * 150.0, cy - 60, cx + s * 176.0, cy - 104, 16, bone);
    spike(cr, cx + s * 110.0, cy - 78, cx + s * 122.0, cy - 108, 12, bone);
    // cannon housings (16 x 61 at (+-180, 67)) under the cannons
    rounded_rect(cr, cx + s * 180 - 20, cy + 20, 40, 84, 10);
    shade_fill(cr, obsidian, cx + s * 180 - 20, cy + 20, 40, 84, 2, ink);
    rune_ring(cr, cx + s * 180, cy + 60, 22, 0.3 * s, 0.7);
  }
  // the collar: a ring of black iron and a crimson mantle behind the head
  ellipse(cr, cx, cy - 24, 96, 84);
  shade_fill(cr, obsidian, cx - 96, cy - 108, 192, 168, 2.4, ink);
  for (int i = 0; i < 9; ++i) {
    const double a = pi + i * pi / 8;
    spike(cr, cx + 80 * std::cos(a), cy - 24 + 70 * std::sin(a), cx + 104 * std::cos(a), cy - 24 + 92 * std::sin(a),
          12, i % 2 ? crimson : iron);
  }
  rounded_rect(cr, cx - 200, cy + 48, 400, 26, 8);
  shade_fill(cr, iron, cx - 200, cy + 48, 400, 26, 2, ink);
  for (int k = -9; k <= 9; ++k) {
    ellipse(cr, cx + k * 21, cy + 61, 2.5, 2.5);
    set(cr, bone);
    cairo_fill(cr);
  }
  glow(cr, cx, cy + 61, 40, bile, 0.25);
}

void head(cairo_t* cr, double cx, double cy, bool demon) {
  // Horned head over a chest; the eyes, the maw and the claws are separate sprites.
  const Rgb skin = demon ? hex(0x4a1422) : iron;
  const Rgb plate = demon ? crimson : basalt;
  // chest plate (109 x 40 at (0, 54)) and the body (104 x 104)
  cairo_move_to(cr, cx - 100, cy + 20);
  cairo_curve_to(cr, cx - 104, cy + 70, cx - 60, cy + 100, cx, cy + 110);
  cairo_curve_to(cr, cx + 60, cy + 100, cx + 104, cy + 70, cx + 100, cy + 20);
  cairo_curve_to(cr, cx + 80, cy - 10, cx - 80, cy - 10, cx - 100, cy + 20);
  shade_fill(cr, plate, cx - 104, cy - 10, 208, 120, 2.2, ink);
  for (int k = 0; k < 3; ++k) {
    cairo_move_to(cr, cx - 80 + k * 8, cy + 40 + k * 18);
    cairo_curve_to(cr, cx - 30, cy + 52 + k * 18, cx + 30, cy + 52 + k * 18, cx + 80 - k * 8, cy + 40 + k * 18);
  }
  set(cr, demon ? hex(0x2a0810) : crimson, 0.8);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  rune_ring(cr, cx, cy + 62, 20, demon ? 0.4 : 0.0, 0.9);
  glow(cr, cx, cy + 62, 18, bile, 0.6);
  // horns
  for (int s : {-1, 1}) {
    horn(cr, cx + s * 44, cy - 64, s, demon ? 74 : 60, bone);
    if (demon) horn(cr, cx + s * 20, cy - 84, s, 42, bone);
  }
  // the skull
  cairo_move_to(cr, cx, cy - 100);
  cairo_curve_to(cr, cx + 58, cy - 100, cx + 66, cy - 50, cx + 58, cy - 10);
  cairo_curve_to(cr, cx + 50, cy + 20, cx + 24, cy + 26, cx, cy + 30);
  cairo_curve_to(cr, cx - 24, cy + 26, cx - 50, cy + 20, cx - 58, cy - 10);
  cairo_curve_to(cr, cx - 66, cy - 50, cx - 58, cy - 100, cx, cy - 100);
  shade_fill(cr, skin, cx - 66, cy - 100, 132, 130, 2.4, ink);
  // brow ridge over the eyes (eyes at (+-22, -29)) and the third-eye socket for the maw (0, -26)
  for (int s : {-1, 1}) {
    polygon(cr, {{cx + s * 6.0, cy - 52}, {cx + s * 48.0, cy - 44}, {cx + s * 40.0, cy - 36}, {cx + s * 8.0, cy - 42}});
    set(cr, ink);
    cairo_fill(cr);
    ellipse(cr, cx + s * 22, cy - 29, 15, 10);
    set(cr, hex(0x050308));
    cairo_fill(cr);
  }
  // jaw with fangs
  for (int k = -3; k <= 3; ++k) {
    polygon(cr, {{cx + k * 9 - 4.0, cy + 4}, {cx + k * 9.0, cy + 16 - std::abs(k) * 2}, {cx + k * 9 + 4.0, cy + 4}});
    set(cr, bone);
    cairo_fill(cr);
  }
  if (demon) {
    // a crown of green fire
    for (int k = -2; k <= 2; ++k) glow(cr, cx + k * 18, cy - 104 - (k == 0 ? 10 : 0), 12, bile, 0.8);
    star(cr, cx, cy - 110, 14, 6, 5, -pi / 2);
    set(cr, lighter(bile, 0.5));
    cairo_fill(cr);
  }
}

void claws(cairo_t* cr, const PaintCut& c, bool resting) {
  // Frames 0/1 left (flickering), 4/5 right (mirrored); at rest the talons close.
  if (c.frame >= 4) mirror_x(cr, c.w);
  const double cx = c.w / 2.0, cy = 14;
  const bool flick = c.frame % 2 == 1;
  ellipse(cr, cx, cy, 15, 12);
  shade_fill(cr, iron, cx - 15, cy - 12, 30, 24, 1.6, ink);
  for (int k = -1; k <= 1; ++k) {
    const double spread = resting ? 3 : (flick ? 9 : 7);
    spike(cr, cx + k * 6.0, cy + 8, cx + k * spread * 1.6, cy + (resting ? 28 : 38), 7, bone);
  }
  if (!resting) glow(cr, cx, cy + 30, 10, bile, flick ? 0.7 : 0.4);
}

void maw(cairo_t* cr, const PaintCut& c) {
  // The third-eye maw between the eyes: frame 0 shut, 5 wide open and burning.
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  const double open = c.frame / 5.0;
  ellipse(cr, cx, cy, 9, 16);
  shade_fill(cr, blood, cx - 9, cy - 16, 18, 32, 1.4, ink);
  if (open > 0) {
    glow(cr, cx, cy, 8 + 14 * open, bile, 0.4 + 0.5 * open);
    ellipse(cr, cx, cy, 2 + 5 * open, 3 + 11 * open);
    set(cr, lighter(bile, 0.6 * open));
    cairo_fill(cr);
  }
  for (int s : {-1, 1}) {
    cairo_move_to(cr, cx - 9, cy + s * (2 + 12 * open));
    cairo_curve_to(cr, cx - 3, cy + s * (8 + 8 * open), cx + 3, cy + s * (8 + 8 * open), cx + 9, cy + s * (2 + 12 * open));
  }
  set(cr, ink);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void eye_sprite(cairo_t* cr, const PaintCut& c) {
  green_eye(cr, c.w / 2.0, c.h / 2.0, 9, true);
}

void shoulder_cannon(cairo_t* cr, const PaintCut& c) {
  // Pointing down; frames 0..4 slide the muzzle shutters open.
  const double cx = c.w / 2.0, cy = 22;
  const double open = c.frame / 4.0;
  rounded_rect(cr, cx - 12, cy, 24, 50, 6);
  shade_fill(cr, iron, cx - 12, cy, 24, 50, 1.6, ink);
  ellipse(cr, cx, cy, 20, 18);
  shade_fill(cr, basalt, cx - 20, cy - 18, 40, 36, 1.8, ink);
  for (int s : {-1, 1}) {
    rounded_rect(cr, cx + s * (4 + 8 * open) - 6, cy + 44, 12, 14, 3);
    shade_fill(cr, crimson, cx + s * (4 + 8 * open) - 6, cy + 44, 12, 14, 1.2, ink);
  }
  if (open > 0) glow(cr, cx, cy + 52, 6 + 10 * open, bile, 0.3 + 0.6 * open);
  green_eye(cr, cx, cy, 5, c.frame > 0);
}

void turret_body(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  ellipse(cr, cx, cy, 22, 22);
  shade_fill(cr, basalt, cx - 22, cy - 22, 44, 44, 1.8, ink);
  rune_ring(cr, cx, cy, 15, 0.2, 0.8);
}

void barrel_sprite(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0;
  rounded_rect(cr, cx - 5, c.h / 2.0, 10, c.h / 2.0 - 2, 3);
  shade_fill(cr, iron, cx - 5, c.h / 2.0, 10, c.h / 2.0, 1.2, ink);
  ellipse(cr, cx, c.h / 2.0, 9, 9);
  shade_fill(cr, blood, cx - 9, c.h / 2.0 - 9, 18, 18, 1.2, ink);
  glow(cr, cx, c.h - 4, 5, bile, 0.8);
}

void lower_body(cairo_t* cr, const PaintCut& c) {
  // Hips and long legs; boxes 107 x 138 at (0, -40), legs 11 x 114 at (+-154, 76), 140 x 55 at (0, -90).
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  for (int s : {-1, 1}) {
    // thigh from the hip to the knee, shin down to the foot (the feet are the hatch sprites)
    cairo_move_to(cr, cx + s * 70, cy - 70);
    cairo_line_to(cr, cx + s * 150, cy - 20);
    cairo_line_to(cr, cx + s * 176, cy + 175);
    cairo_line_to(cr, cx + s * 162, cy + 175);
    cairo_line_to(cr, cx + s * 134, cy + 10);
    cairo_line_to(cr, cx + s * 60, cy - 30);
    cairo_close_path(cr);
    shade_fill(cr, basalt, cx - 160, cy - 70, 320, 245, 2.2, ink);
    armour_plate(cr, cx + s * 154 - 14, cy - 30, 28, 60, 8, iron);
    armour_plate(cr, cx + s * 154 - 12, cy + 60, 24, 70, 8, iron);
    spike(cr, cx + s * 150.0, cy - 20, cx + s * 168.0, cy - 50, 12, bone);
  }
  // the pelvis: a wide armoured bowl
  cairo_move_to(cr, cx - 140, cy - 120);
  cairo_line_to(cr, cx + 140, cy - 120);
  cairo_curve_to(cr, cx + 140, cy - 60, cx + 110, cy + 40, cx, cy + 100);
  cairo_curve_to(cr, cx - 110, cy + 40, cx - 140, cy - 60, cx - 140, cy - 120);
  shade_fill(cr, iron, cx - 140, cy - 120, 280, 220, 2.6, ink);
  for (int k = 0; k < 4; ++k) {
    cairo_move_to(cr, cx - 120 + k * 20, cy - 100 + k * 40);
    cairo_line_to(cr, cx + 120 - k * 20, cy - 100 + k * 40);
  }
  set(cr, crimson, 0.8);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  for (int s : {-1, 1}) spike(cr, cx + s * 120.0, cy - 118, cx + s * 150.0, cy - 150, 14, bone);
  // the socket the lower core hangs from
  ellipse(cr, cx, cy + 40, 40, 30);
  shade_fill(cr, obsidian, cx - 40, cy + 10, 80, 60, 2, ink);
  rune_ring(cr, cx, cy - 40, 46, 0.0, 0.55);
}

void foot(cairo_t* cr, const PaintCut& c, bool folded) {
  // The leg's end: a talon foot whose sole is a hatch opening over frames 0..3.
  const double cx = c.w / 2.0;
  const double open = c.frame / 3.0;
  if (!folded) {
    rounded_rect(cr, cx - 7, 0, 14, 70, 5);
    shade_fill(cr, basalt, cx - 7, 0, 14, 70, 1.6, ink);
  }
  const double fy = folded ? 40 : 80;
  ellipse(cr, cx, fy, 22, 18);
  shade_fill(cr, iron, cx - 22, fy - 18, 44, 36, 1.8, ink);
  for (int k = -1; k <= 1; ++k) spike(cr, cx + k * 9.0, fy + 10, cx + k * 14.0, fy + (folded ? 22 : 36), 7, bone);
  ellipse(cr, cx, fy, 10, 3 + 6 * open);
  set(cr, open > 0 ? lighter(bile, 0.3 * open) : ink);
  cairo_fill(cr);
  if (open > 0) glow(cr, cx, fy, 10 + 10 * open, bile, 0.6 * open);
}

void lower_core(cairo_t* cr, const PaintCut& c) {
  // Boxes 150 x 75 at (0, 99) and 107 x 107 at (0, -81): a hanging heart in an iron cage.
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  for (int i = 0; i < 7; ++i) {
    const double x = cx - 120 + i * 40;
    cairo_move_to(cr, x, cy - 180);
    cairo_curve_to(cr, x, cy - 60, x * 0.3 + cx * 0.7, cy + 60, cx + (x - cx) * 0.2, cy + 170);
  }
  set(cr, iron);
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  ellipse(cr, cx, cy - 80, 100, 100);
  shade_fill(cr, blood, cx - 100, cy - 180, 200, 200, 2.4, ink);
  for (int k = 0; k < 5; ++k) {
    cairo_move_to(cr, cx - 70 + k * 35, cy - 150);
    cairo_curve_to(cr, cx - 60 + k * 30, cy - 80, cx - 40 + k * 20, cy - 40, cx - 20 + k * 10, cy - 0);
  }
  set(cr, crimson, 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  glow(cr, cx, cy - 80, 60, bile, 0.35);
  rune_ring(cr, cx, cy - 80, 60, 0.1, 0.8);
  // the gun deck below (150 x 75 at (0, 99))
  cairo_move_to(cr, cx - 148, cy + 30);
  cairo_line_to(cr, cx + 148, cy + 30);
  cairo_line_to(cr, cx + 120, cy + 170);
  cairo_line_to(cr, cx - 120, cy + 170);
  cairo_close_path(cr);
  shade_fill(cr, basalt, cx - 148, cy + 30, 296, 140, 2.4, ink);
  for (int s : {-1, 1}) armour_plate(cr, cx + s * 105 - 26, cy + 60, 52, 34, 8, iron);
  armour_plate(cr, cx - 40, cy + 110, 80, 40, 10, iron);
}

void vent(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  glow(cr, cx, cy, 50, bile, 0.6);
  rounded_rect(cr, cx - 50, cy - 18, 100, 36, 12);
  shade_fill(cr, iron, cx - 50, cy - 18, 100, 36, 1.8, ink);
  for (int k = -3; k <= 3; ++k) {
    rounded_rect(cr, cx + k * 13 - 3, cy - 12, 6, 24, 2);
    set(cr, lighter(bile, 0.3));
    cairo_fill(cr);
  }
}

void belly_light(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  const bool asleep = c.frame == 6;
  const double pulse = asleep ? 0 : 0.4 + 0.2 * c.frame;
  if (!asleep) glow(cr, cx, cy, 14 + 8 * pulse, bile, pulse);
  ellipse(cr, cx, cy, 14, 14);
  shade_fill(cr, asleep ? bile_dark : lighter(bile, 0.2 * c.frame), cx - 14, cy - 14, 28, 28, 1.6, ink);
  rune_ring(cr, cx, cy, 19, c.frame * 0.4, asleep ? 0.4 : 0.9);
}

void fan_gun(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  const double open = c.frame / 3.0;
  for (int k = 0; k < 5; ++k) {
    const double a = pi / 2 + (k - 2) * (0.2 + 0.25 * open);
    spike(cr, cx, cy, cx + 26 * std::cos(a), cy + 26 * std::sin(a), 8, k % 2 ? iron : crimson);
  }
  ellipse(cr, cx, cy, 14, 14);
  shade_fill(cr, basalt, cx - 14, cy - 14, 28, 28, 1.6, ink);
  green_eye(cr, cx, cy, 6, open > 0);
}

void twin_mount(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  rounded_rect(cr, cx - 30, cy - 10, 60, 20, 6);
  shade_fill(cr, iron, cx - 30, cy - 10, 60, 20, 1.4, ink);
}

void twin_barrel(cairo_t* cr, const PaintCut& c) {
  // Frames 0..3 left, 4..7 right: the shutter opens.
  if (c.frame >= 4) mirror_x(cr, c.w);
  const double cx = c.w / 2.0, cy = 14;
  const double open = (c.frame % 4) / 3.0;
  rounded_rect(cr, cx - 6, cy, 12, 30, 4);
  shade_fill(cr, iron, cx - 6, cy, 12, 30, 1.4, ink);
  ellipse(cr, cx, cy, 12, 11);
  shade_fill(cr, blood, cx - 12, cy - 11, 24, 22, 1.4, ink);
  if (open > 0) glow(cr, cx, cy + 30, 4 + 6 * open, bile, 0.4 + 0.5 * open);
}

void arm(cairo_t* cr, const PaintCut& c) {
  // A jointed forearm pointing down from its elbow at the centre (the tip rides 48 px further).
  if (c.index == 8) mirror_x(cr, c.w);
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  cairo_move_to(cr, cx - 16, cy - 50);
  cairo_line_to(cr, cx + 14, cy - 54);
  cairo_line_to(cr, cx + 10, cy + 56);
  cairo_line_to(cr, cx - 8, cy + 60);
  cairo_close_path(cr);
  shade_fill(cr, basalt, cx - 16, cy - 54, 30, 114, 2, ink);
  for (int k = 0; k < 3; ++k) armour_plate(cr, cx - 13 + k, cy - 40 + k * 32, 24 - 2 * k, 26, 6, iron);
  spike(cr, cx + 10, cy - 30, cx + 30, cy - 50, 10, bone);
  ellipse(cr, cx, cy - 50, 15, 15);
  shade_fill(cr, blood, cx - 15, cy - 65, 30, 30, 1.6, ink);
}

void arm_tip(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  for (int s : {-1, 1}) spike(cr, cx + s * 8.0, cy - 6, cx + s * 12.0, cy + 20, 8, bone);
  ellipse(cr, cx, cy, 14, 14);
  shade_fill(cr, crimson, cx - 14, cy - 14, 28, 28, 1.6, ink);
  orb(cr, cx, cy + 2, 7, bile, 0.5);
}

}  // namespace

void paint_boss(cairo_t* cr, const PaintCut& c) {
  if (c.table == ImageTable::boss_part) {
    switch (c.index) {
      case 1: return claws(cr, c, true);
      case 2: return maw(cr, c);
      case 3: return barrel_sprite(cr, c);
      case 5: return twin_barrel(cr, c);
      case 6: return claws(cr, c, false);
      case 9: return shoulder_cannon(cr, c);
      case 10: return foot(cr, c, false);
      case 11: return foot(cr, c, true);
      case 12: return vent(cr, c);
      case 13: return belly_light(cr, c);
      default: return paint_placeholder(cr, c);
    }
  }
  switch (c.index) {
    case 2: return eye_sprite(cr, c);
    case 3: return turret_body(cr, c);
    case 4: return fan_gun(cr, c);
    case 5: return twin_mount(cr, c);
    case 6: return head(cr, c.w / 2.0, c.h / 2.0, false);
    case 7:
    case 8: return arm(cr, c);
    case 9: return shoulder(cr, c);
    case 10: return arm_tip(cr, c);
    case 11: return lower_body(cr, c);
    case 12: return lower_core(cr, c);
    case 22: return head(cr, c.w / 2.0, c.h / 2.0, true);
    default: return paint_placeholder(cr, c);
  }
}

}  // namespace tav::assetgen::citadel_art
