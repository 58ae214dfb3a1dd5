// The invaders: clockwork aircraft in gunmetal and brass with glowing demon eyes, stored facing
// down. Their bodies stay darker and less saturated than any bullet; frames 0 and 1 differ by
// spinning rotors and blinking lights. The shared parts are in enemy_kit.h for the stages' own
// enemies.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "assetgen/pictures/draw.h"
#include "assetgen/pictures/enemy_kit.h"
#include "assetgen/pictures/painters.h"

namespace tav::assetgen {

// Draws a demon eye as a halo of 1.6 times its radius, a solid iris and a small white highlight
// set up and left of centre. Lit eyes get a stronger halo, an iris mixed halfway toward white and
// a brighter highlight (0.9 against 0.5).
void eye(cairo_t* cr, double x, double y, double r, Rgb c, bool lit) {
  glow(cr, x, y, r * 1.6, c, lit ? 0.45 : 0.2);
  ellipse(cr, x, y, r, r);
  set(cr, lit ? lighter(c, 0.5) : c);
  cairo_fill(cr);
  ellipse(cr, x - r * 0.3, y - r * 0.3, r * 0.35, r * 0.35);
  set(cr, Rgb{1, 1, 1}, lit ? 0.9 : 0.5);
  cairo_fill(cr);
}

void rotor(cairo_t* cr, double x, double y, double r, int frame) {
  // A spinning propeller disc: blurred blades at a different angle each frame.
  ellipse(cr, x, y, r, r);
  set(cr, Rgb{0.85, 0.85, 0.9}, 0.18);
  cairo_fill(cr);
  // Three blades sit 120 degrees apart and advance pi/5 (36 degrees) per frame, so the pattern
  // repeats after ten frames. Callers add 2 to the frame for a second rotor, which puts it 72
  // degrees out of step with the first.
  for (int i = 0; i < 3; ++i) {
    double a = frame * pi / 5 + i * 2 * pi / 3;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
  }
  set(cr, Rgb{0.9, 0.9, 0.95}, 0.6);
  cairo_set_line_width(cr, std::max(1.2, r * 0.2));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // The brass hub is filled last so it covers the blades where they meet at the centre.
  ellipse(cr, x, y, r * 0.22, r * 0.22);
  set(cr, brass);
  cairo_fill(cr);
}

// Builds the outline from 2*teeth arcs, each pi/teeth wide, alternating between radius r and
// 0.86r. cairo_arc joins each arc to the last with a straight line, and those lines form the tooth
// flanks. With 16 teeth that is 32 arcs of 11.25 degrees.
void gear_ring(cairo_t* cr, double x, double y, double r, int teeth, Rgb c, double turn) {
  // save/restore keeps the translate and rotate local, so callers' later coordinates are
  // untouched.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  for (int i = 0; i < teeth * 2; ++i) {
    double a0 = i * pi / teeth, a1 = (i + 1) * pi / teeth;
    double rr = i % 2 ? r * 0.86 : r;
    cairo_arc(cr, 0, 0, rr, a0, a1);
  }
  cairo_close_path(cr);
  shade_fill(cr, c, -r, -r, 2 * r, 2 * r, 1.2);
  ellipse(cr, 0, 0, r * 0.5, r * 0.5);
  set(cr, darker(c, 0.5));
  cairo_fill(cr);
  cairo_restore(cr);
}


// s maps design units to pixels, min(w,h)/77, so a 77-pixel cut draws at 1:1 and a 154-pixel cut
// at 2:1. Every Craft length is multiplied by s.
void craft(cairo_t* cr, double w, double h, const Craft& k, int frame) {
  const double cx = w / 2, cy = h / 2, s = std::min(w, h) / 77.0;
  const double top = cy - k.body_len / 2 * s, bot = cy + k.body_len / 2 * s;
  glow(cr, cx, top + 2 * s, 8 * s, k.eye, 0.0);
  // wings (swept back = toward the top, since the craft points down)
  for (int side : {-1, 1}) {
    // The wing root lies 0.3 chord above the centre. The tip is raised by sweep, so a negative
    // sweep (case 10 uses -6) tilts the wing toward the nose instead.
    double root = cy - k.chord * 0.3 * s;
    polygon(cr, {{cx + side * k.body_w * 0.4 * s, root},
                 {cx + side * k.span / 2 * s, root - k.sweep * s},
                 {cx + side * k.span / 2 * s, root - k.sweep * s + k.chord * 0.45 * s},
                 {cx + side * k.body_w * 0.4 * s, root + k.chord * s}});
    // The gradient box spans the full wingspan, so both wings shade as one surface.
    shade_fill(cr, k.wing, cx - k.span / 2 * s, root - k.sweep * s, k.span * s, k.chord * s + k.sweep * s, 1.4);
    // a brass edge stripe
    cairo_move_to(cr, cx + side * k.body_w * 0.45 * s, root + k.chord * 0.85 * s);
    cairo_line_to(cr, cx + side * k.span / 2 * 0.95 * s, root - k.sweep * s + k.chord * 0.4 * s);
    set(cr, k.accent, 0.9);
    cairo_set_line_width(cr, 2 * s);
    cairo_stroke(cr);
    // wing-tip light blinks with the frame
    glow(cr, cx + side * k.span / 2 * 0.92 * s, root - k.sweep * s + k.chord * 0.2 * s, 4 * s,
         frame % 2 ? hex(0xffd080) : hex(0xff6040), frame % 2 ? 0.9 : 0.5);
    // With two rotors, the right-hand one runs two frames ahead of the left so the discs don't
    // spin in step.
    if (k.rotors == 2) rotor(cr, cx + side * k.span / 2 * 0.6 * s, root - k.sweep * 0.6 * s + k.chord * 0.3 * s,
                             9 * s, frame + (side > 0 ? 2 : 0));
  }
  if (k.forked) {
    for (int side : {-1, 1}) {
      rounded_rect(cr, cx + side * k.body_w * 0.55 * s - 3 * s, top - 4 * s, 6 * s, k.body_len * 0.45 * s, 3 * s);
      shade_fill(cr, k.hull, cx - k.body_w * s, top - 4 * s, 2 * k.body_w * s, k.body_len * 0.5 * s, 1.2);
    }
  }
  // body: tapered toward the nose at the bottom
  mirrored_polygon(cr, cx, {{k.body_w * 0.25 * s, top}, {k.body_w * 0.5 * s, top + k.body_len * 0.25 * s},
                            {k.body_w * 0.5 * s, bot - k.body_len * 0.3 * s}, {k.body_w * 0.2 * s, bot}});
  // The body is filled after the wings and booms so it covers their roots.
  shade_fill(cr, k.hull, cx - k.body_w / 2 * s, top, k.body_w * s, k.body_len * s, 1.5);
  // rivets
  for (int i = 0; i < 3; ++i) {
    // Three rivets sit on the centreline at 25, 40 and 55 percent of the body length.
    ellipse(cr, cx, top + k.body_len * (0.25 + 0.15 * i) * s, 1.3 * s, 1.3 * s);
    set(cr, k.accent);
    cairo_fill(cr);
  }
  // engine glow at the tail (top), flickering
  glow(cr, cx, top + 1 * s, (5 + 2 * (frame % 2)) * s, hex(0xffa040), 0.8);
  // The eye is lit on even frames, while the wing-tip lights are bright on odd frames, so the two
  // alternate.
  eye(cr, cx, bot - k.body_len * 0.16 * s, 3.2 * s, k.eye, frame % 2 == 0);
  if (k.rotors == 1) rotor(cr, cx, bot + 1 * s, 11 * s, frame);
}

// Layers, back to front: a 16-tooth gear a shade darker than the hull, a hull disc of 0.8r, an
// accent ring at 0.62r, and eight lights at 0.71r offset by 22.5 degrees. (i + frame) % 2 makes
// neighbouring lights swap colour every frame.
void round_hull(cairo_t* cr, double cx, double cy, double r, Rgb hull, Rgb accent, int frame, double turn) {
  gear_ring(cr, cx, cy, r, 16, darker(hull, 0.15), turn);
  ellipse(cr, cx, cy, r * 0.8, r * 0.8);
  shade_fill(cr, hull, cx - r, cy - r, 2 * r, 2 * r, 1.5);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r * 0.62, 0, 2 * pi);
  set(cr, accent);
  cairo_set_line_width(cr, r * 0.06);
  cairo_stroke(cr);
  for (int i = 0; i < 8; ++i) {
    double a = i * pi / 4 + pi / 8;
    ellipse(cr, cx + r * 0.71 * std::cos(a), cy + r * 0.71 * std::sin(a), r * 0.035, r * 0.035);
    set(cr, (i + frame) % 2 ? hex(0xffd080) : accent);
    cairo_fill(cr);
  }
}

// The side rotors are drawn first so the hull hides their inner halves. They get frame-1 and
// frame+1, two frames apart. The gear turns 0.06 radians per frame. Of the three bay windows, 0
// and 2 are lit on even frames and only 1 on odd frames.
void carrier(cairo_t* cr, const PaintCut& c, int frame, Rgb hull) {
  // A round carrier (radius about 51) with a turret ring toward its nose (down).
  double cx = c.w / 2.0, cy = c.h / 2.0, r = c.w / 2.0 - 6;
  for (int side : {-1, 1}) rotor(cr, cx + side * r * 0.78, cy - r * 0.55, r * 0.3, frame + side);
  round_hull(cr, cx, cy, r, hull, brass, frame, frame * 0.06);
  ellipse(cr, cx, cy + r * 0.25, r * 0.3, r * 0.3);
  shade_fill(cr, dark, cx - r * 0.3, cy, r * 0.6, r * 0.6, 1.2);
  for (int i = 0; i < 3; ++i) {
    rounded_rect(cr, cx - r * 0.5 + i * r * 0.37, cy - r * 0.5, r * 0.22, r * 0.3, 3);
    set(cr, frame % 2 == i % 2 ? hex(0xffd27a) : hex(0x6a5030));
    cairo_fill(cr);
  }
}

namespace {

// step is expected in 0..2, and open = step/3 slides each brass half outward by open*0.9r. At step
// 0 the halves meet at cx; at step 2 each has moved 0.6r.
void hatch_frame(cairo_t* cr, const PaintCut& c, int step) {
  // A round hatch that slides open in three steps, showing the red glow of the bay.
  double cx = c.w / 2.0, cy = c.h / 2.0, r = c.w / 2.0 - 2;
  ellipse(cr, cx, cy, r, r);
  shade_fill(cr, dark, cx - r, cy - r, 2 * r, 2 * r, 1.2);
  glow(cr, cx, cy, r * 0.8 * step / 3.0, eye_red, 0.9);
  double open = step / 3.0;
  for (int side : {-1, 1}) {
    // The save/restore per side drops the circular clip again, so it doesn't cut the next half or
    // anything drawn later.
    cairo_save(cr);
    ellipse(cr, cx, cy, r * 0.9, r * 0.9);
    cairo_clip(cr);
    cairo_rectangle(cr, side < 0 ? cx - r - open * r * 0.9 : cx + open * r * 0.9, cy - r, r, 2 * r);
    shade_fill(cr, brass, cx - r, cy - r, 2 * r, 2 * r, 1.0);
    cairo_restore(cr);
  }
}

// which must be 0..3. The petal is built pointing toward -y, and rotating by ang + pi/2 swings
// that tip onto the angle ang. With y pointing down, index 0 points up-left, 1 up-right, 2
// down-left and 3 down-right.
void petal(cairo_t* cr, const PaintCut& c, int which) {
  // One of the flower fortress's four armoured petals, pointing out along its diagonal.
  const double ang[4] = {-0.75 * pi, -0.25 * pi, 0.75 * pi, 0.25 * pi};
  double cx = c.w / 2.0, cy = c.h / 2.0, r = c.w / 2.0 - 3;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, ang[which] + pi / 2);
  cairo_move_to(cr, 0, r * 0.8);
  cairo_curve_to(cr, r * 0.9, r * 0.3, r * 0.7, -r * 0.7, 0, -r);
  cairo_curve_to(cr, -r * 0.7, -r * 0.7, -r * 0.9, r * 0.3, 0, r * 0.8);
  cairo_close_path(cr);
  shade_fill(cr, hex(0x8a3f6a), -r, -r, 2 * r, 2 * r, 1.5);
  cairo_move_to(cr, 0, r * 0.6);
  cairo_line_to(cr, 0, -r * 0.8);
  set(cr, brass);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  eye(cr, 0, -r * 0.35, r * 0.12, eye_violet, true);
  cairo_restore(cr);
}

// The six-pointed star is rotated by turn. The eye is drawn after cairo_restore in unrotated
// coordinates, so it stays upright while the star spins.
void mine(cairo_t* cr, const PaintCut& c, double turn) {
  double cx = c.w / 2.0, cy = c.h / 2.0, r = c.w / 2.0 - 3;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, turn);
  star(cr, 0, 0, r, r * 0.55, 6);
  shade_fill(cr, gunmetal, -r, -r, 2 * r, 2 * r, 1.2);
  cairo_restore(cr);
  eye(cr, cx, cy, r * 0.3, eye_red, true);
}

void common_enemy(cairo_t* cr, const PaintCut& c) {
  // Each case below paints one kind from data/teki.bmp, chosen by c.index. Unlisted kinds fall
  // through to the placeholder.
  const int f = c.frame;
  switch (c.index) {
    // Craft fields in order: body_len, body_w, span, sweep, chord, hull, wing, accent, eye,
    // rotors, forked.
    case 1: return craft(cr, c.w, c.h, {40, 14, 56, 12, 16, gunmetal, hex(0x6c4a58), brass, eye_red, 0, false}, f);
    case 2: {  // bomb carrier: a wide bomber with a bomb bay
      const double cx = c.w / 2.0, cy = c.h / 2.0;
      // The bomber uses fixed pixel offsets from the centre rather than a scale, so its plate is
      // always 144 pixels wide.
      rounded_rect(cr, cx - 72, cy - 6, 144, 24, 10);
      shade_fill(cr, olive, cx - 72, cy - 6, 144, 24, 1.6);
      for (int side : {-1, 1}) rotor(cr, cx + side * 50, cy - 12, 14, f + side);
      ellipse(cr, cx, cy, 27, 27);
      shade_fill(cr, darker(olive, 0.1), cx - 27, cy - 27, 54, 54, 1.6);
      for (int i = -1; i <= 1; ++i) {
        ellipse(cr, cx + i * 44, cy + 14, 6, 6);
        set(cr, hex(0xff9040), f % 2 ? 0.9 : 0.4);
        cairo_fill(cr);
      }
      eye(cr, cx, cy + 6, 5, eye_red, f % 2 == 0);
      return;
    }
    case 3:
      // hatch steps: part_frame 0..2 show frames 8..10 (closed to nearly open); 12..14 the same again
      if (f >= 12) return hatch_frame(cr, c, f - 12);
      if (f >= 8) return hatch_frame(cr, c, f - 8);
      return carrier(cr, c, f, hex(0x5a5070));
    case 4: return craft(cr, c.w, c.h, {46, 20, 40, 4, 22, hex(0x5e5a74), hex(0x4a6a6a), copper, eye_violet, 1, false}, f);
    // Turning 20 degrees per frame against six-fold symmetry repeats the mine's look every three
    // frames.
    case 5: return mine(cr, c, f * pi / 9);
    case 6: {  // swirler: a disc with curved blades
      double cx = c.w / 2.0, cy = c.h / 2.0, r = 33;
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      // The blade set spins pi/6 per frame. Each loop pass adds another 2*pi/3 on top, so the
      // three blades end up 120 degrees apart and the look repeats every four frames.
      cairo_rotate(cr, f * pi / 6);
      for (int i = 0; i < 3; ++i) {
        cairo_rotate(cr, 2 * pi / 3);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, r * 0.8, -r * 0.2, r * 1.05, r * 0.4, r * 0.6, r * 0.8);
        cairo_curve_to(cr, r * 0.6, r * 0.3, r * 0.3, r * 0.1, 0, 0);
        shade_fill(cr, hex(0x6e4a7a), -r, -r, 2 * r, 2 * r, 1.3);
      }
      cairo_restore(cr);
      ellipse(cr, cx, cy, 16, 16);
      shade_fill(cr, gunmetal, cx - 16, cy - 16, 32, 32, 1.4);
      eye(cr, cx, cy + 5, 4.5, eye_violet, f % 2 == 0);
      return;
    }
    case 7:
      // Frames 8 to 11 each show one petal, in the order of petal's angle table.
      if (f >= 8) return petal(cr, c, f - 8);
      // With turn fixed at 0 the core's gear never rotates, but its ring lights still alternate
      // with the frame.
      round_hull(cr, c.w / 2.0, c.h / 2.0, 62, hex(0x6a3f5e), brass, f, 0);
      eye(cr, c.w / 2.0, c.h / 2.0, 14, eye_violet, true);
      return;
    case 8: {  // dropper: a small pod hanging from a spinning rotor
      double cx = c.w / 2.0, cy = c.h / 2.0;
      rotor(cr, cx, cy - 6, 12, f);
      ellipse(cr, cx, cy + 3, 9, 11);
      shade_fill(cr, copper, cx - 9, cy - 8, 18, 22, 1.2);
      eye(cr, cx, cy + 6, 2.8, eye_red, f % 2 == 0);
      return;
    }
    // forked adds the twin tail booms, and the negative sweep tilts the wing tips toward the nose.
    case 10: return craft(cr, c.w, c.h, {50, 16, 48, -6, 14, hex(0x6a6f80), rust, brass, eye_red, 0, true}, f);
    case 11: {  // orbiter: a ring drone
      double cx = c.w / 2.0, cy = c.h / 2.0;
      // The orbiter's gear turns 0.2 radians per frame.
      gear_ring(cr, cx, cy, 22, 10, hex(0x7a6a9a), f * 0.2);
      eye(cr, cx, cy, 6, eye_violet, f % 2 == 0);
      return;
    }
    case 13: {  // item carrier: a friendly-looking cargo balloon, gold banded so it reads as a reward
      double cx = c.w / 2.0, cy = c.h / 2.0;
      ellipse(cr, cx, cy - 4, 26, 22);
      shade_fill(cr, hex(0xc8a050), cx - 26, cy - 26, 52, 44, 1.6);
      for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, cx + i * 12, cy - 25);
        cairo_curve_to(cr, cx + i * 17, cy - 10, cx + i * 17, cy + 4, cx + i * 12, cy + 17);
      }
      set(cr, hex(0x7a4a20));
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      rounded_rect(cr, cx - 12, cy + 20, 24, 12, 3);
      shade_fill(cr, hex(0x8a6a40), cx - 12, cy + 20, 24, 12, 1.2);
      // The lamp's opacity cycles over four frames: 0.4, 0.55, 0.7 and 0.85.
      glow(cr, cx, cy + 26, 10, hex(0xfff0a0), 0.4 + 0.15 * (f % 4));
      return;
    }
    case 14: return craft(cr, c.w, c.h, {52, 12, 34, 16, 18, hex(0x70607a), hex(0x5a4a6a), copper, eye_red, 0, false}, f);
    default: return paint_placeholder(cr, c);
  }
}

}  // namespace

// Only data/teki.bmp is painted here, matched by exact string comparison. Every other file gets
// the placeholder.
void paint_enemy(cairo_t* cr, const PaintCut& c) {
  if (std::strcmp(c.file, "data/teki.bmp") == 0) return common_enemy(cr, c);
  paint_placeholder(cr, c);
}

}  // namespace tav::assetgen
