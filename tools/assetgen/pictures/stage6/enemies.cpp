// Stage 6's guards, stored facing down: black armour plates with crimson seams and green demon
// eyes. Frames 0 and 1 flicker the eyes and engines; the gunner's four frames open its gun.
// Also the citadel's ground works: the armoured block and the rolling ball.
#include <cmath>

#include "assetgen/pictures/enemy_kit.h"
#include "assetgen/pictures/stage6/stage6.h"

namespace tav::assetgen::citadel_art {

namespace {

// The glow radius alternates with the frame's parity, 1.2r on even frames and 1.6r on odd ones (r
// 9 gives 10.8 then 14.4). The bright core is a 0.45r by 0.7r ellipse, so it is taller than it is
// wide.
void engine_flame(cairo_t* cr, double x, double y, double r, int frame) {
  glow(cr, x, y, r * (frame % 2 ? 1.6 : 1.2), bile, 0.7);
  ellipse(cr, x, y, r * 0.45, r * 0.7);
  set(cr, lighter(bile, 0.7));
  cairo_fill(cr);
}

void dart(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  // The flame sits 24 px above the centre, behind the nose-down hull. It is painted first, so the
  // wings and hull drawn after it overlap it.
  engine_flame(cr, cx, cy - 24, 9, c.frame);
  // swept blade wings
  for (int s : {-1, 1}) {
    // Both wings share one shading box spanning cx-30 to cx+30, so the mirrored halves get the
    // same gradient.
    polygon(cr, {{cx, cy - 14}, {cx + s * 30.0, cy - 22}, {cx + s * 24.0, cy + 4}, {cx + s * 6.0, cy + 10}});
    shade_fill(cr, basalt, cx - 30, cy - 22, 60, 32, 1.4, ink);
    spike(cr, cx + s * 22.0, cy - 12, cx + s * 30.0, cy + 14, 6, crimson);
  }
  // armoured hull, nose down
  polygon(cr, {{cx, cy + 28}, {cx + 11, cy + 6}, {cx + 9, cy - 20}, {cx - 9, cy - 20}, {cx - 11, cy + 6}});
  shade_fill(cr, iron, cx - 11, cy - 20, 22, 48, 1.6, ink);
  cairo_move_to(cr, cx, cy - 18);
  cairo_line_to(cr, cx, cy + 22);
  set(cr, crimson, 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Only frame 0 lights the eye, and frame 1 dims it; this is the flicker.
  green_eye(cr, cx, cy + 10, 5, c.frame == 0);
}

void swayer(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  // a hovering spiked shell, bat-winged
  for (int s : {-1, 1}) {
    cairo_move_to(cr, cx + s * 8, cy - 6);
    cairo_curve_to(cr, cx + s * 18, cy - 20, cx + s * 26, cy - 18, cx + s * 27, cy - 4);
    cairo_line_to(cr, cx + s * 20, cy + 2);
    // On any nonzero frame the lower wing point drops from 8 to 12 px below the centre, which
    // flaps the wings.
    cairo_line_to(cr, cx + s * 16, cy + (c.frame ? 12 : 8));
    cairo_line_to(cr, cx + s * 10, cy + 4);
    cairo_close_path(cr);
    shade_fill(cr, blood, cx - 27, cy - 20, 54, 32, 1.2, ink);
  }
  ellipse(cr, cx, cy, 15, 15);
  shade_fill(cr, iron, cx - 15, cy - 15, 30, 30, 1.6, ink);
  for (int i = 0; i < 6; ++i) {
    // The spikes sit at 30° plus multiples of 60°, so none points straight up or down. With y
    // growing downward, the 90° direction is never used.
    const double a = i * pi / 3 + pi / 6;
    spike(cr, cx + 13 * std::cos(a), cy + 13 * std::sin(a), cx + 21 * std::cos(a), cy + 21 * std::sin(a), 5,
          crimson);
  }
  green_eye(cr, cx, cy + 3, 6, c.frame == 0);
}

void gunner(cairo_t* cr, const PaintCut& c) {
  // Frames 0..3: the maw-gun at the front opens wider.
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  // This maps frames 0..3 onto 0..1. At frame 3 the jaw tips reach 22 px out and the glow reaches
  // radius 16 at alpha 0.95.
  const double open = c.frame / 3.0;
  for (int s : {-1, 1}) {
    // The plates span -34..-14 and 14..34 around the centre, 20 px wide each, so the pair is
    // symmetric.
    armour_plate(cr, cx + (s < 0 ? -34 : 14), cy - 20, 20, 36, 6, basalt);
    // Both flames get the same frame, so they flicker together; the raider and flank carrier
    // offset one side instead.
    engine_flame(cr, cx + s * 24, cy - 24, 6, c.frame);
  }
  ellipse(cr, cx, cy - 2, 24, 24);
  shade_fill(cr, iron, cx - 24, cy - 26, 48, 48, 1.8, ink);
  // The rune ring turns 0.3 rad per frame, so its ticks visibly move as the gun opens.
  rune_ring(cr, cx, cy - 2, 17, c.frame * 0.3, 0.8);
  // jaws at the front, opening
  for (int s : {-1, 1}) {
    polygon(cr, {{cx + s * 4.0, cy + 16}, {cx + s * (12 + 10 * open), cy + 36}, {cx + s * 18.0, cy + 14}});
    shade_fill(cr, bone, cx - 30, cy + 14, 60, 24, 1.2, ink);
  }
  glow(cr, cx, cy + 24, 6 + 10 * open, bile, 0.35 + 0.6 * open);
  // This eye stays lit on every frame; the gunner animates through its jaws instead.
  green_eye(cr, cx, cy - 4, 7, true);
}

void hunter(cairo_t* cr, const PaintCut& c) {
  // A long armoured stalker: a horned head above a segmented body (box 28 x 84, head 24 above).
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  // Segments are drawn from i = 3 (y = cy-14) down to i = 0 (y = cy+34), so each lower segment
  // overlaps the one above. Widths go 20, 22, 24, 26 as i falls, and the +i offset keeps each
  // centred.
  for (int i = 3; i >= 0; --i) {
    const double y = cy + 34 - i * 16;
    armour_plate(cr, cx - 13 + i, y - 9, 26 - 2 * i, 18, 5, i % 2 ? basalt : iron);
  }
  // The flame at cy+44 is drawn after the segments, so it covers the end of the last one.
  engine_flame(cr, cx, cy + 44, 7, c.frame);
  for (int s : {-1, 1}) {
    spike(cr, cx + s * 10.0, cy - 38, cx + s * 24.0, cy - 54, 7, bone);
    spike(cr, cx + s * 12.0, cy - 4, cx + s * 28.0, cy + 8, 6, crimson);
  }
  // The head is filled after the horn spikes, so the horn bases are hidden under it.
  ellipse(cr, cx, cy - 24, 20, 22);
  shade_fill(cr, iron, cx - 20, cy - 46, 40, 44, 1.8, ink);
  polygon(cr, {{cx - 12, cy - 12}, {cx, cy + 2}, {cx + 12, cy - 12}});
  set(cr, blood);
  cairo_fill(cr);
  green_eye(cr, cx - 8, cy - 26, 4.5, c.frame == 0);
  green_eye(cr, cx + 8, cy - 26, 4.5, c.frame == 0);
}

// r is the head radius; paint_enemy uses 17 and 14. The barrel runs from the centre down to 3 px
// above the bottom edge, and its muzzle glow brightens from 0.4 to 0.9 on nonzero frames.
void turret(cairo_t* cr, const PaintCut& c, double r) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  rounded_rect(cr, cx - 4, cy, 8, c.h / 2.0 - 3, 3);
  shade_fill(cr, basalt, cx - 4, cy, 8, c.h / 2.0, 1.2, ink);
  glow(cr, cx, c.h - 5, 6, bile, c.frame ? 0.9 : 0.4);
  ellipse(cr, cx, cy, r, r);
  shade_fill(cr, iron, cx - r, cy - r, 2 * r, 2 * r, 1.4, ink);
  // The ticks turn 0.26 rad per frame, while the eye is lit only on frame 0.
  rune_ring(cr, cx, cy, r * 0.65, c.frame * 0.26, 0.8);
  green_eye(cr, cx, cy, r * 0.3, c.frame == 0);
}

void armoured_mine(cairo_t* cr, const PaintCut& c) {
  // Box 24 x 16 12 px right of the centre: a barbed pod with its spine offset right.
  const double cx = c.w / 2.0 + 6, cy = c.h / 2.0;
  armour_plate(cr, cx - 14, cy - 10, 28, 20, 8, iron);
  // The side barbs tilt 4 px up on frame 0 and 4 px down on any other frame.
  for (int s : {-1, 1}) spike(cr, cx + s * 12.0, cy, cx + s * 20.0, cy + (c.frame ? 4 : -4), 6, crimson);
  green_eye(cr, cx, cy, 4, c.frame == 0);
}

void boss_mine(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  // The six-point star turns 0.26 rad per frame.
  star(cr, cx, cy, 12, 6, 6, c.frame * 0.26);
  shade_fill(cr, crimson, cx - 12, cy - 12, 24, 24, 1.2, ink);
  orb(cr, cx, cy, 4.5, bile, 0.6);
}

void raider(cairo_t* cr, const PaintCut& c) {
  // A hovering horned skull-ship, r 33.
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  for (int s : {-1, 1}) {
    cairo_move_to(cr, cx + s * 16, cy - 10);
    cairo_curve_to(cr, cx + s * 40, cy - 30, cx + s * 42, cy - 4, cx + s * 38, cy + 16);
    cairo_line_to(cr, cx + s * 20, cy + 8);
    cairo_close_path(cr);
    shade_fill(cr, blood, cx - 42, cy - 30, 84, 46, 1.4, ink);
    spike(cr, cx + s * 14.0, cy - 22, cx + s * 30.0, cy - 40, 8, bone);
    // Adding 1 for the right side gives its flame the opposite parity, so the two engines
    // alternate sizes instead of pulsing together.
    engine_flame(cr, cx + s * 30, cy - 18, 6, c.frame + (s > 0));
  }
  ellipse(cr, cx, cy, 28, 30);
  shade_fill(cr, iron, cx - 28, cy - 30, 56, 60, 2, ink);
  armour_plate(cr, cx - 18, cy + 8, 36, 18, 6, basalt);
  for (int i = -2; i <= 2; ++i) {
    rounded_rect(cr, cx + i * 6 - 2, cy + 16, 4, 10, 1.5);
    set(cr, bone);
    cairo_fill(cr);
  }
  green_eye(cr, cx - 11, cy - 6, 6, c.frame == 0);
  green_eye(cr, cx + 11, cy - 6, 6, c.frame == 0);
}

void flank_carrier(cairo_t* cr, const PaintCut& c) {
  // r 51: a crimson-seamed armoured disc with a socket for its turret at the front.
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  engine_flame(cr, cx - 22, cy - 50, 8, c.frame);
  // The +1 offsets this flame's parity from the left one, the same way the raider's engines
  // alternate.
  engine_flame(cr, cx + 22, cy - 50, 8, c.frame + 1);
  ellipse(cr, cx, cy, 54, 52);
  shade_fill(cr, basalt, cx - 54, cy - 52, 108, 104, 2.2, ink);
  // There are eight plates at 45° steps on a 38 px radius. Each is 18 x 18, and the -9 centres it
  // on its point.
  for (int i = 0; i < 8; ++i) {
    const double a = i * pi / 4;
    armour_plate(cr, cx + 38 * std::cos(a) - 9, cy + 38 * std::sin(a) - 9, 18, 18, 4, iron);
  }
  rune_ring(cr, cx, cy, 26, c.frame * 0.2, 0.9);
  // The turret socket sits 21 px below the centre, at the front of a sprite that faces down.
  ellipse(cr, cx, cy + 21, 16, 16);
  shade_fill(cr, blood, cx - 16, cy + 5, 32, 32, 1.6, ink);
  green_eye(cr, cx, cy - 8, 7, c.frame == 0);
}

void flank_pod(cairo_t* cr, const PaintCut& c) {
  // The carrier's side pods (frames 9 left, 10 right): a tall armoured fin with salvo ports.
  if (c.frame == 10) {
    // Frame 10 flips the cell horizontally, so the same outline serves as the right-hand pod. Any
    // other frame draws the left-hand one.
    cairo_translate(cr, c.w, 0);
    cairo_scale(cr, -1, 1);
  }
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  polygon(cr, {{cx - 4, cy - 44}, {cx + 18, cy - 20}, {cx + 16, cy + 30}, {cx - 2, cy + 46}, {cx - 16, cy + 20},
               {cx - 14, cy - 24}});
  shade_fill(cr, iron, cx - 16, cy - 44, 34, 90, 1.8, ink);
  for (int k = -1; k <= 1; ++k) {
    ellipse(cr, cx - 6, cy + k * 16, 4, 4);
    set(cr, lighter(bile, 0.3));
    cairo_fill(cr);
  }
  spike(cr, cx + 10, cy - 14, cx + 24, cy - 34, 7, crimson);
}

void ring_carrier(cairo_t* cr, const PaintCut& c) {
  // A square-ish armoured hub (box 51) that turns; its six turrets ride 48 px out.
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  for (int i = 0; i < 6; ++i) {
    const double a = i * pi / 3 + pi / 6;
    // Six struts of length 50 are stroked before the hub, so the hub covers their inner ends and
    // only the outer parts show.
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 50 * std::cos(a), cy + 50 * std::sin(a));
  }
  set(cr, crimson, 0.8);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // The hub is a flattened hexagon, 96 wide and 80 tall, with points at ±48 on the horizontal
  // axis.
  polygon(cr, {{cx - 40, cy - 40}, {cx + 40, cy - 40}, {cx + 48, cy}, {cx + 40, cy + 40}, {cx - 40, cy + 40},
               {cx - 48, cy}});
  shade_fill(cr, basalt, cx - 48, cy - 40, 96, 80, 2.2, ink);
  armour_plate(cr, cx - 26, cy - 26, 52, 52, 10, iron);
  rune_ring(cr, cx, cy, 18, c.frame * 0.25, 0.9);
  green_eye(cr, cx, cy, 8, c.frame == 0);
}

}  // namespace

// The sprite is chosen by image index, and unknown indices fall back to the placeholder. Indices
// 19 and 23 share the turret painter and differ only in head radius.
void paint_enemy(cairo_t* cr, const PaintCut& c) {
  switch (c.index) {
    case 15: return dart(cr, c);
    case 16: return swayer(cr, c);
    case 17: return gunner(cr, c);
    case 18: return hunter(cr, c);
    case 19: return turret(cr, c, 17);
    // One image holds both parts: frames from 8 up draw the side pods, and lower frames draw the
    // carrier itself.
    case 20: return c.frame >= 8 ? flank_pod(cr, c) : flank_carrier(cr, c);
    case 21: return armoured_mine(cr, c);
    case 22: return raider(cr, c);
    case 23: return turret(cr, c, 14);
    case 24: return ring_carrier(cr, c);
    case 25: return boss_mine(cr, c);
    default: return paint_placeholder(cr, c);
  }
}

// ---- ground works ------------------------------------------------------------------------------

namespace {

void armoured_block(cairo_t* cr, const PaintCut& c) {
  // 96 x 96 of black masonry bound in crimson iron, a green sigil burning in it.
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  rounded_rect(cr, cx - 48, cy - 48, 96, 96, 6);
  shade_fill(cr, basalt, cx - 48, cy - 48, 96, 96, 2.2, ink);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      // The bricks lie on a 29.5 px grid shifted 3 px left, and odd rows shift a further 6 px
      // right. For example, row 1, column 0 starts at cx-41. The centre brick (row 1, column 1) is
      // filled darker, with obsidian.
      const double x = cx - 44 + col * 29.5 + (row % 2 ? 6 : 0) - 3, y = cy - 44 + row * 29.5;
      rounded_rect(cr, x, y, 27, 26, 3);
      set(cr, row == 1 && col == 1 ? obsidian : darker(basalt, 0.15));
      cairo_fill(cr);
    }
  for (int s : {-1, 1}) {
    // Two crimson bands cross at 34 px above and below the centre, each studded with five rivets
    // 20 px apart.
    rounded_rect(cr, cx - 48, cy + s * 34 - 5, 96, 10, 3);
    shade_fill(cr, blood, cx - 48, cy + s * 34 - 5, 96, 10, 1.2, ink);
    for (int k = -2; k <= 2; ++k) {
      ellipse(cr, cx + k * 20, cy + s * 34, 2.2, 2.2);
      set(cr, bone);
      cairo_fill(cr);
    }
  }
  rune_ring(cr, cx, cy, 16, 0.2, 0.9);
  glow(cr, cx, cy, 14, bile, 0.6);
  star(cr, cx, cy, 8, 3.5, 5, -pi / 2);
  set(cr, lighter(bile, 0.4));
  cairo_fill(cr);
}

void rolling_ball(cairo_t* cr, const PaintCut& c) {
  // Grows over frames 0 and 1 as it rolls out of the demon's mouth, then rolls (2..5).
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  // The radius grows 15, 28, then 40 from frame 2 on, so the spikes, spokes and eye all scale with
  // it.
  const double r = c.frame == 0 ? 15 : c.frame == 1 ? 28 : 40;
  // Frames 0..2 have no turn; after that each frame adds pi/8. Frame 4's spikes, which repeat
  // every pi/4, match frame 2's, but its three spokes, which repeat every 2pi/3, do not.
  const double turn = (c.frame >= 2 ? c.frame - 2 : 0) * pi / 8;
  glow(cr, cx, cy, r * 1.15, crimson, 0.35);
  ellipse(cr, cx, cy, r, r);
  shade_fill(cr, iron, cx - r, cy - r, 2 * r, 2 * r, 1.8, ink);
  for (int i = 0; i < 8; ++i) {
    const double a = turn + i * pi / 4;
    spike(cr, cx + r * 0.8 * std::cos(a), cy + r * 0.8 * std::sin(a), cx + r * 1.05 * std::cos(a),
          cy + r * 1.05 * std::sin(a), r * 0.22, bone);
  }
  for (int i = 0; i < 3; ++i) {
    const double a = turn + i * 2 * pi / 3;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.7 * std::cos(a), cy + r * 0.7 * std::sin(a));
  }
  set(cr, crimson, 0.9);
  cairo_set_line_width(cr, r * 0.12);
  cairo_stroke(cr);
  green_eye(cr, cx, cy, r * 0.22, true);
}

}  // namespace

// Only ground indices 2 and 3 have art here; every other index gets the placeholder.
void paint_ground(cairo_t* cr, const PaintCut& c) {
  switch (c.index) {
    case 2: return armoured_block(cr, c);
    case 3: return rolling_ball(cr, c);
    default: return paint_placeholder(cr, c);
  }
}

}  // namespace tav::assetgen::citadel_art
