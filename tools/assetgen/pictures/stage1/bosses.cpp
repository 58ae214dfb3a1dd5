// Stage 1's bosses, stored facing down: the twin-laser gunship (mid-boss) and Captain Brassmoor's
// warship with its arms, pods, bridge and mast; plus the cannons and hatches that open on the
// warship's deck. Navy armour with brass trim and the fleet's teal stripes; red reactor glow.
#include <cmath>
#include <cstring>

#include "assetgen/pictures/draw.h"
#include "assetgen/pictures/stage1/stage1.h"

namespace tav::assetgen {

namespace {

constexpr Rgb hull = hex(0x33446a), hull_dark = hex(0x222c48), plate = hex(0x4a5c84), brass = hex(0xc0983e),
              teal = hex(0x2aa6a0), reactor = hex(0xff4a30), outline = hex(0x0e1020);

// Places n brass dots of radius 1.8 evenly on a circle of radius r; 16 dots around the reactor sit
// 22.5 degrees apart.
void rivets(cairo_t* cr, double cx, double cy, double r, int n) {
  for (int i = 0; i < n; ++i) {
    double a = i * 2 * pi / n;
    ellipse(cr, cx + r * std::cos(a), cy + r * std::sin(a), 1.8, 1.8);
    set(cr, brass);
    cairo_fill(cr);
  }
}

// Layers an outer glow, a dark disc, and then a radial gradient. The gradient goes from pale near
// a point 0.2 r up and left of centre to deep red at 0.65 r, and its pattern is freed after the
// fill.
void reactor_eye(cairo_t* cr, double x, double y, double r) {
  glow(cr, x, y, r * 1.8, reactor, 0.45);
  ellipse(cr, x, y, r, r);
  shade_fill(cr, hex(0x601010), x - r, y - r, 2 * r, 2 * r, 2, outline);
  ellipse(cr, x, y, r * 0.65, r * 0.65);
  cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.2, y - r * 0.2, 1, x, y, r * 0.65);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.95, 0.8);
  cairo_pattern_add_color_stop_rgb(p, 0.4, 1, 0.5, 0.25);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.6, 0.08, 0.05);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Points down: runs len from y, centred on x. A brass muzzle band 1.3 times the barrel width
// covers the last 0.8 w. Callers draw barrels before their housing, so the housing hides their
// roots.
void barrel(cairo_t* cr, double x, double y, double w, double len) {
  rounded_rect(cr, x - w / 2, y, w, len, w * 0.3);
  shade_fill(cr, hull_dark, x - w / 2, y, w, len, 1.2, outline);
  rounded_rect(cr, x - w * 0.65, y + len - w * 0.8, w * 1.3, w * 0.8, w * 0.2);
  shade_fill(cr, brass, x - w * 0.65, y + len - w * 0.8, w * 1.3, w * 0.8, 1, outline);
}

// Draws around the cut centre; the hull reaches 160 each way, with the bow at +y.
void warship_core(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  // broad hull: an armoured shield shape, bow at the bottom
  cairo_move_to(cr, cx, cy + 160);
  cairo_curve_to(cr, cx + 90, cy + 150, cx + 160, cy + 60, cx + 158, cy - 40);
  cairo_curve_to(cr, cx + 150, cy - 130, cx + 80, cy - 160, cx, cy - 160);
  cairo_curve_to(cr, cx - 80, cy - 160, cx - 150, cy - 130, cx - 158, cy - 40);
  cairo_curve_to(cr, cx - 160, cy + 60, cx - 90, cy + 150, cx, cy + 160);
  cairo_close_path(cr);
  shade_fill(cr, hull, cx - 160, cy - 160, 320, 320, 3, outline);
  // deck plates
  for (int ring = 1; ring <= 3; ++ring) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 40.0 * ring + 10, 0, 2 * pi);
    set(cr, hull_dark, 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  // Eight spokes offset by pi/8, so they fall between the axes; they are collected into one path
  // and stroked together.
  for (int i = 0; i < 8; ++i) {
    double a = i * pi / 4 + pi / 8;
    cairo_move_to(cr, cx + 50 * std::cos(a), cy + 50 * std::sin(a));
    cairo_line_to(cr, cx + 140 * std::cos(a), cy + 140 * std::sin(a));
  }
  set(cr, hull_dark, 0.6);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // fleet stripes and brass edge
  for (int side : {-1, 1}) {
    cairo_move_to(cr, cx + side * 110, cy - 120);
    cairo_curve_to(cr, cx + side * 150, cy - 40, cx + side * 140, cy + 40, cx + side * 80, cy + 125);
    set(cr, teal, 0.85);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
  }
  // mounts under the cannons and hatches (the parts are drawn over them)
  for (int side : {-1, 1}) {
    // Each side gets an ellipse centred at (±125, +61) and a 48 x 72 plate centred at (±141, -55).
    ellipse(cr, cx + side * 125, cy + 61, 34, 32);
    shade_fill(cr, plate, cx + side * 125 - 34, cy + 29, 68, 64, 2, outline);
    rounded_rect(cr, cx + side * 141 - 24, cy - 55 - 36, 48, 72, 10);
    shade_fill(cr, plate, cx + side * 141 - 24, cy - 91, 48, 72, 2, outline);
  }
  // chin guns at the bow
  for (int side : {-1, 1}) barrel(cr, cx + side * 25, cy + 118, 12, 30);
  // central reactor
  ellipse(cr, cx, cy, 56, 56);
  shade_fill(cr, plate, cx - 56, cy - 56, 112, 112, 2.5, outline);
  rivets(cr, cx, cy, 48, 16);
  reactor_eye(cr, cx, cy + 8, 30);
  // stern engines glowing at the top
  for (int i = -2; i <= 2; ++i) glow(cr, cx + i * 38, cy - 150, 14, hex(0xffa050), 0.8);
}

void warship_arm(cairo_t* cr, const PaintCut& c, bool left) {
  // The left arm mirrors the right one. Translating by the width and scaling x by -1 maps x to w -
  // x, so cx stays put and every offset changes side.
  if (left) {
    cairo_translate(cr, c.w, 0);
    cairo_scale(cr, -1, 1);
  }
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  // triple cannon pointing down, the shoulder joint toward the hull (left of a right arm)
  for (double bx : {-26.0, 0.0, 26.0}) barrel(cr, cx + bx, cy + 10, 14, 42 + (bx == 0 ? 4 : 0));
  cairo_move_to(cr, cx - 60, cy - 20);
  cairo_line_to(cr, cx - 20, cy - 62);
  cairo_line_to(cr, cx + 40, cy - 60);
  cairo_line_to(cr, cx + 62, cy - 10);
  cairo_line_to(cr, cx + 40, cy + 30);
  cairo_line_to(cr, cx - 40, cy + 30);
  cairo_close_path(cr);
  // The rectangle passed here spans the hexagon above: x from cx - 62 to cx + 62, y from cy - 62
  // to cy + 30.
  shade_fill(cr, hull, cx - 62, cy - 62, 124, 92, 2.5, outline);
  cairo_move_to(cr, cx - 40, cy + 12);
  cairo_line_to(cr, cx + 40, cy + 12);
  set(cr, teal);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  ellipse(cr, cx - 48, cy - 18, 16, 16);
  shade_fill(cr, brass, cx - 64, cy - 34, 32, 32, 2, outline);
  reactor_eye(cr, cx + 8, cy - 22, 13);
}

void warship_pod(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  for (double bx : {-19.0, 0.0, 19.0}) barrel(cr, cx + bx, cy + 2, 8, 30);
  ellipse(cr, cx, cy - 4, 28, 26);
  shade_fill(cr, plate, cx - 28, cy - 30, 56, 52, 2, outline);
  rivets(cr, cx, cy - 4, 22, 10);
  reactor_eye(cr, cx, cy - 4, 10);
}

void bridge_tower(cairo_t* cr, const PaintCut& c) {
  // The fin: the bridge tower with its crossbar (hit boxes 44 x 12 at (-3, -10), 16 x 60 at (20, 2)).
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  // The drawn shapes are the listed boxes doubled and centred on their offsets. 16 x 60 at (20, 2)
  // becomes the 32 x 120 tower from (cx + 4, cy - 58), and 44 x 12 at (-3, -10) becomes the 88 x
  // 24 crossbar from (cx - 47, cy - 22).
  rounded_rect(cr, cx + 20 - 16, cy + 2 - 60, 32, 120, 10);
  shade_fill(cr, hull_dark, cx + 4, cy - 58, 32, 120, 2, outline);
  rounded_rect(cr, cx - 3 - 44, cy - 10 - 12, 88, 24, 8);
  shade_fill(cr, plate, cx - 47, cy - 22, 88, 24, 2, outline);
  // Five lit windows, 16 apart, inside the crossbar.
  for (int i = 0; i < 5; ++i) {
    rounded_rect(cr, cx - 40 + i * 16, cy - 16, 10, 8, 2);
    set(cr, hex(0xffd88a), 0.85);
    cairo_fill(cr);
  }
  glow(cr, cx + 20, cy - 50, 8, hex(0xff5040), 0.9);
}

void mast(cairo_t* cr, const PaintCut& c) {
  // The keel: a tall mast with a flag in the Captain's brass and red.
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  // The pole is 32 x 180, centred at (cx, cy - 11), and the plate 70 x 80, centred at (cx, cy -
  // 19). The star and reactor share the plate's centre, and the flag hangs near the pole's lower
  // end.
  rounded_rect(cr, cx - 16, cy - 11 - 90, 32, 180, 8);
  shade_fill(cr, hull_dark, cx - 16, cy - 101, 32, 180, 2, outline);
  rounded_rect(cr, cx - 35, cy - 19 - 40, 70, 80, 12);
  shade_fill(cr, plate, cx - 35, cy - 59, 70, 80, 2, outline);
  star(cr, cx, cy - 19, 22, 17, 12);
  shade_fill(cr, brass, cx - 22, cy - 41, 44, 44, 1.5, outline);
  reactor_eye(cr, cx, cy - 19, 8);
  polygon(cr, {{cx + 4, cy + 70}, {cx + 40, cy + 80}, {cx + 4, cy + 94}});
  shade_fill(cr, hex(0xb83a30), cx + 4, cy + 70, 36, 24, 1.5, outline);
}

void deck_cannon(cairo_t* cr, const PaintCut& c) {
  // Frames 0..3 open the armoured shutter and run the barrel out; 4..7 are the right-hand copy.
  const int step = c.frame % 4;
  if (c.frame >= 4) {
    cairo_translate(cr, c.w, 0);
    cairo_scale(cr, -1, 1);
  }
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  // The barrel grows 6.5 per step, from 8 at step 0 to 27.5 at step 3. It is drawn first so the
  // closed shutters cover it.
  barrel(cr, cx, cy - 4, 14, 8 + step * 6.5);
  double open = step / 3.0;
  for (int side : {-1, 1}) {
    cairo_save(cr);
    // Each shutter half is placed at its inner edge, then slides out 12 and turns up to 0.7
    // radians as open goes from 0 to 1. Save and restore keep each half's transform to itself.
    cairo_translate(cr, cx + side * (8 + 12 * open), cy - 4);
    cairo_rotate(cr, side * open * 0.7);
    rounded_rect(cr, side < 0 ? -24 : 0, -18, 24, 28, 6);
    shade_fill(cr, hull, -24, -18, 48, 28, 1.6, outline);
    cairo_restore(cr);
  }
  // The flash sits at the fully run-out barrel tip, cy - 4 plus 27.5.
  if (step == 3) glow(cr, cx, cy - 4 + 8 + 3 * 6.5, 8, hex(0xffb060), 0.9);
}

void deck_hatch(cairo_t* cr, const PaintCut& c) {
  // Same frame scheme as deck_cannon: stage from frame % 4, mirrored from frame 4 on.
  const int step = c.frame % 4;
  if (c.frame >= 4) {
    cairo_translate(cr, c.w, 0);
    cairo_scale(cr, -1, 1);
  }
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  rounded_rect(cr, cx - 20, cy - 32, 40, 64, 8);
  shade_fill(cr, hex(0x1a1010), cx - 20, cy - 32, 40, 64, 1.6, outline);
  // The glow in the dark pit grows from radius 1 at step 0 to 23 at step 3.
  glow(cr, cx, cy, 22 * step / 3.0 + 1, reactor, 0.8);
  double open = step / 3.0;
  // The lid's top rises 26 per unit of open while its height shrinks by 40. Closed, it covers the
  // pit from cy - 32 to cy + 32. At step 3 it spans cy - 58 to cy - 34, just above the pit,
  // leaving the pit bare; the three slats move with it.
  rounded_rect(cr, cx - 20, cy - 32 - open * 26, 40, 64 - open * 40, 8);
  shade_fill(cr, plate, cx - 20, cy - 32, 40, 64, 1.6, outline);
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, cx - 14, cy - 22 + i * 10 - open * 26);
    cairo_line_to(cr, cx + 14, cy - 22 + i * 10 - open * 26);
  }
  set(cr, hull_dark);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// ---- the twin-laser gunship -------------------------------------------------------------------

void gunship_core(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  // spine (8 x 110 box) and cross wing (114 x 12 at -28)
  rounded_rect(cr, cx - 12, cy - 112, 24, 224, 10);
  shade_fill(cr, hull_dark, cx - 12, cy - 112, 24, 224, 2, outline);
  // Shapes here are a little larger than the listed boxes doubled: the wing, listed as 114 x 12 at
  // -28, is drawn 232 x 28, centred on cy - 28.
  rounded_rect(cr, cx - 116, cy - 28 - 14, 232, 28, 12);
  shade_fill(cr, hull, cx - 116, cy - 42, 232, 28, 2.2, outline);
  cairo_move_to(cr, cx - 110, cy - 28);
  cairo_line_to(cr, cx + 110, cy - 28);
  set(cr, teal);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // armoured body (56 x 56 at -39; 78 x 25 at -33)
  cairo_move_to(cr, cx, cy + 24);
  cairo_curve_to(cr, cx + 46, cy + 16, cx + 62, cy - 50, cx + 50, cy - 92);
  cairo_line_to(cr, cx - 50, cy - 92);
  cairo_curve_to(cr, cx - 62, cy - 50, cx - 46, cy + 16, cx, cy + 24);
  cairo_close_path(cr);
  shade_fill(cr, plate, cx - 62, cy - 92, 124, 116, 2.5, outline);
  rivets(cr, cx, cy - 40, 40, 12);
  reactor_eye(cr, cx, cy - 10, 16);
  // One engine glow at the tail, 108 below centre, and a pair at the top, 96 above.
  glow(cr, cx, cy + 108, 10, hex(0xffa050), 0.8);
  for (int i = -1; i <= 1; i += 2) glow(cr, cx + i * 30, cy - 96, 10, hex(0xffa050), 0.8);
}

void gunship_side_pod(cairo_t* cr, const PaintCut& c, bool right) {
  // Boxes for the left pod: 64 x 64 at the centre, 13 x 50 at (-107, 92), 27 x 32 at (-73, 48),
  // 32 x 70 at (76, -17) toward the core. The right pod is the mirror image.
  if (right) {
    cairo_translate(cr, c.w, 0);
    cairo_scale(cr, -1, 1);
  }
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  // inner arm toward the core
  rounded_rect(cr, cx + 76 - 32, cy - 17 - 70, 64, 140, 16);
  shade_fill(cr, hull_dark, cx + 44, cy - 87, 64, 140, 2, outline);
  // outer fin and strut
  polygon(cr, {{cx - 60, cy + 10}, {cx - 96, cy + 40}, {cx - 120, cy + 142}, {cx - 94, cy + 142}, {cx - 46, cy + 70}});
  shade_fill(cr, hull, cx - 120, cy + 10, 74, 132, 2, outline);
  cairo_move_to(cr, cx - 100, cy + 60);
  cairo_line_to(cr, cx - 112, cy + 130);
  set(cr, teal);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // main block
  rounded_rect(cr, cx - 64, cy - 64, 128, 128, 24);
  shade_fill(cr, hull, cx - 64, cy - 64, 128, 128, 2.5, outline);
  rounded_rect(cr, cx - 44, cy - 44, 88, 88, 16);
  shade_fill(cr, plate, cx - 44, cy - 44, 88, 88, 2, outline);
  rivets(cr, cx, cy, 36, 12);
  // the five gun ports across its bow
  for (int i = 0; i < 5; ++i) barrel(cr, cx - 77 + i * 39, cy + 60 - i * 6, 10, 22);
  reactor_eye(cr, cx, cy, 18);
  for (int i = 0; i < 2; ++i) glow(cr, cx - 24 + i * 48, cy - 72, 12, hex(0xffa050), 0.8);
}

// Indices 23 and 24 share this picture. The violet emitter sits at the end of the 38-long stem
// below the body.
void laser_pod(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  rounded_rect(cr, cx - 12, cy, 24, 38, 8);
  shade_fill(cr, hull_dark, cx - 12, cy, 24, 38, 1.8, outline);
  ellipse(cr, cx, cy, 30, 30);
  shade_fill(cr, plate, cx - 30, cy - 30, 60, 60, 2, outline);
  rivets(cr, cx, cy, 24, 10);
  glow(cr, cx, cy + 36, 14, hex(0xc070ff), 0.9);
  ellipse(cr, cx, cy + 36, 6, 6);
  set(cr, hex(0xf0e0ff));
  cairo_fill(cr);
  reactor_eye(cr, cx, cy - 4, 10);
}

void gun_turret(cairo_t* cr, const PaintCut& c, int barrels) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  // A single barrel is centred; two sit 9 either side of centre.
  for (int i = 0; i < barrels; ++i) barrel(cr, cx + (barrels == 1 ? 0 : (i ? 9 : -9)), cy, 10, 32);
  ellipse(cr, cx, cy, 24, 24);
  shade_fill(cr, hull, cx - 24, cy - 24, 48, 48, 2, outline);
  ellipse(cr, cx, cy, 14, 14);
  shade_fill(cr, brass, cx - 14, cy - 14, 28, 28, 1.6, outline);
  reactor_eye(cr, cx, cy, 6);
}

}  // namespace

void paint_stage1_boss(cairo_t* cr, const PaintCut& c) {
  // Boss-part cuts are the deck pieces: index 2 is the cannon and any other index a hatch. Main
  // boss cuts are picked by index. Index 4 uses its frame to choose the arm, frame 1 for the left
  // and any other frame for the right, and 5 and 6 share the pod. Unlisted indices get the
  // placeholder.
  if (c.table == ImageTable::boss_part) return c.index == 2 ? deck_cannon(cr, c) : deck_hatch(cr, c);
  switch (c.index) {
    case 2: return warship_core(cr, c);
    case 3: return bridge_tower(cr, c);
    case 4: return warship_arm(cr, c, c.frame == 1);
    case 5:
    case 6: return warship_pod(cr, c);
    case 7: return mast(cr, c);
    case 22: return gunship_core(cr, c);
    case 23:
    case 24: return laser_pod(cr, c);
    case 25: return gun_turret(cr, c, 2);
    case 26: return gun_turret(cr, c, 1);
    case 27: return gunship_side_pod(cr, c, false);
    case 28: return gunship_side_pod(cr, c, true);
    default: return paint_placeholder(cr, c);
  }
}

}  // namespace tav::assetgen
