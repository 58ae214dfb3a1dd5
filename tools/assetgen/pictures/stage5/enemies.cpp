// Stage 5's enemies, stored facing down: copper-plated carriers with smoking stacks and paddle
// gears, brass turrets with lamps that light while they fire, spinning cog bouncers and the great
// flywheel. Frames 0 and 1 animate (gears turn, lamps blink); carriers' frames 2 and 3 are the
// same scorched and cracked; turrets' 2 and 3 glow at the muzzle.
#include <cmath>

#include "assetgen/pictures/stage5/foundry_kit.h"

namespace tav::assetgen::foundry {

namespace {

// Bundles a cell's centre, scale and frame for the painters; lit() is true on odd frames and
// hurt() from frame 2 up, so frame 3 is both lit and hurt while frame 1 is only lit.
struct Look {
  double cx, cy, s;  // centre and scale (1 = a 64-pixel cell)
  int frame;
  bool lit() const { return frame % 2 == 1; }
  bool hurt() const { return frame >= 2; }
};

// Scale comes from the shorter side, so a design drawn for a base-sized square still fits a
// non-square cell: a 64 x 48 cell with base 64 gives s = 0.75.
Look look_of(const PaintCut& c, double base) {
  return {c.w / 2.0, c.h / 2.0, std::min(c.w, c.h) / base, c.frame};
}

// ---- turrets --------------------------------------------------------------------------------

void turret_base(cairo_t* cr, const Look& k, Rgb c, int teeth) {
  // The gear's angle advances by pi/teeth per frame, so a 10-tooth base is turned pi/10 on frame 1
  // and 3pi/10 on frame 3.
  gear(cr, k.cx, k.cy, 22 * k.s, teeth, darker(c, 0.1), k.frame * pi / teeth, 0);
  ellipse(cr, k.cx, k.cy, 15 * k.s, 15 * k.s);
  shade_fill(cr, c, k.cx - 15 * k.s, k.cy - 15 * k.s, 30 * k.s, 30 * k.s, 1.4, line);
  rivets(cr, k.cx, k.cy, 11 * k.s, 6, darker(c, 0.4), 1.2 * k.s);
}

// The index picks the barrel layout; frames 2 and 3 count as firing and are passed to every
// barrel, and the shared base, lamp and scale are the same for all six kinds.
void paint_turret(cairo_t* cr, const PaintCut& c) {
  const Look k = look_of(c, 64);
  const bool firing = c.frame >= 2;
  switch (c.index) {
    case 15:  // lance turret: one long barrel
      turret_base(cr, k, copper, 10);
      barrel(cr, k.cx, k.cy, 28 * k.s, 7 * k.s, brass, firing);
      break;
    case 17:  // spread turret: three barrels fanned
      turret_base(cr, k, brass, 12);
      // Each barrel is drawn at the origin after translating to the centre and rotating by -0.35,
      // 0 or 0.35 radians; save and restore keep that transform from leaking into the next barrel
      // or the lamp.
      for (int side = -1; side <= 1; ++side) {
        cairo_save(cr);
        cairo_translate(cr, k.cx, k.cy);
        cairo_rotate(cr, side * 0.35);
        barrel(cr, 0, 0, 22 * k.s, 5 * k.s, copper, firing);
        cairo_restore(cr);
      }
      break;
    case 19:  // heavy turret: twin heavy barrels
      turret_base(cr, k, iron, 12);
      for (int side : {-1, 1}) barrel(cr, k.cx + side * 6 * k.s, k.cy, 26 * k.s, 8 * k.s, copper, firing);
      break;
    case 21:  // burst turret: a fat drum
      turret_base(cr, k, copper, 8);
      ellipse(cr, k.cx, k.cy + 12 * k.s, 10 * k.s, 12 * k.s);
      shade_fill(cr, brass, k.cx - 10 * k.s, k.cy, 20 * k.s, 24 * k.s, 1.2, line);
      if (firing) glow(cr, k.cx, k.cy + 22 * k.s, 12 * k.s, ember_hot, 0.85);
      break;
    case 23:  // small turret
      turret_base(cr, k, brass_dark, 8);
      barrel(cr, k.cx, k.cy, 20 * k.s, 6 * k.s, brass, firing);
      break;
    // The dispatcher only routes indices 15, 17, 19, 21, 23 and 28 here, so this branch draws
    // index 28.
    default:  // 28: lance with a crystal tip
      turret_base(cr, k, iron, 14);
      barrel(cr, k.cx, k.cy, 30 * k.s, 6 * k.s, verdigris, firing);
      polygon(cr, {{k.cx - 5 * k.s, k.cy + 28 * k.s}, {k.cx + 5 * k.s, k.cy + 28 * k.s}, {k.cx, k.cy + 35 * k.s}});
      set(cr, firing ? hex(0xffe0ff) : hex(0xb080ff));
      cairo_fill(cr);
      break;
  }
  // The lamp is lit on odd frames or while firing, so only frame 0 shows it dark; index 28 gets a
  // violet lamp to match its crystal.
  lamp(cr, k.cx, k.cy - 4 * k.s, 3.5 * k.s, c.index == 28 ? hex(0xc070ff) : ember, c.frame % 2 == 1 || firing);
}

// ---- carriers -------------------------------------------------------------------------------

void smoke(cairo_t* cr, double x, double y, double s, int frame) {
  // Three puffs alternate left and right of x and rise by 3 * s for each step of frame, so passing
  // frame % 2 lifts the smoke slightly between the two hurt frames.
  for (int i = 0; i < 3; ++i) glow(cr, x + (i % 2 ? 3 : -3) * s, y - (6 + 7 * i + 3 * frame) * s, (5 + 2 * i) * s, hex(0x5a5058), 0.5);
}

// A riveted hull boat pointing down with paddle gears at its flanks and a stack at its tail.
void paint_carrier(cairo_t* cr, const PaintCut& c) {
  // Carriers size from the width over 96 rather than through look_of, so a taller cell keeps the
  // same horizontal scale.
  const Look k{c.w / 2.0, c.h / 2.0, c.w / 96.0, c.frame};
  // Index 16 is plated copper; the other carrier index, 18, is verdigris.
  const Rgb hull = c.index == 16 ? copper : verdigris;
  // The rotation is multiplied by side, so the two paddle gears turn in opposite directions as
  // frames advance.
  for (int side : {-1, 1}) gear(cr, k.cx + side * 34 * k.s, k.cy - 4 * k.s, 15 * k.s, 10, brass, side * k.frame * 0.3);
  // The x values act as half-widths mirrored about k.cx while the y values are absolute, which is
  // why the fill box below spans k.cx plus or minus 30 * k.s.
  mirrored_polygon(cr, k.cx, {{14 * k.s, k.cy - 50 * k.s}, {30 * k.s, k.cy - 30 * k.s}, {30 * k.s, k.cy + 22 * k.s},
                              {12 * k.s, k.cy + 52 * k.s}});
  shade_fill(cr, hull, k.cx - 30 * k.s, k.cy - 50 * k.s, 60 * k.s, 102 * k.s, 1.8, line);
  rounded_rect(cr, k.cx - 18 * k.s, k.cy - 26 * k.s, 36 * k.s, 40 * k.s, 6 * k.s);
  shade_fill(cr, iron, k.cx - 18 * k.s, k.cy - 26 * k.s, 36 * k.s, 40 * k.s, 1.2, line);
  // All eight rivets are added to one path and filled together with the lightened hull colour
  // after the loop.
  for (int i = 0; i < 4; ++i) {
    ellipse(cr, k.cx - 24 * k.s, k.cy - 30 * k.s + i * 16 * k.s, 1.5 * k.s, 1.5 * k.s);
    ellipse(cr, k.cx + 24 * k.s, k.cy - 30 * k.s + i * 16 * k.s, 1.5 * k.s, 1.5 * k.s);
  }
  set(cr, lighter(hull, 0.4));
  cairo_fill(cr);
  // stack at the tail (top) with its ember mouth
  ellipse(cr, k.cx, k.cy - 40 * k.s, 8 * k.s, 6 * k.s);
  shade_fill(cr, iron_dark, k.cx - 8 * k.s, k.cy - 46 * k.s, 16 * k.s, 12 * k.s, 1.2, line);
  glow(cr, k.cx, k.cy - 40 * k.s, 6 * k.s, ember, k.lit() ? 0.9 : 0.6);
  // The two tail lamps take opposite states, so frame 0 lights the right one and frame 1 the left.
  lamp(cr, k.cx - 10 * k.s, k.cy + 28 * k.s, 3 * k.s, ember, k.lit());
  lamp(cr, k.cx + 10 * k.s, k.cy + 28 * k.s, 3 * k.s, ember, !k.lit());
  if (k.hurt()) {
    // The scorch seed mixes index and frame, so each carrier and each hurt frame gets its own burn
    // pattern.
    scorch(cr, k.cx + 6 * k.s, k.cy + 4 * k.s, 22 * k.s, c.index + c.frame);
    smoke(cr, k.cx + 8 * k.s, k.cy, k.s, k.frame % 2);
  }
}

// Carrier C and the bouncing carrier: a round geared pod.
void paint_round_carrier(cairo_t* cr, const PaintCut& c) {
  const Look k{c.w / 2.0, c.h / 2.0, c.w / 96.0, c.frame};
  // Index 27 is the spiked pod: eight iron teeth turning 0.39 per frame, against sixteen
  // darker-brass teeth turning 0.2 for index 24.
  const bool spiked = c.index == 27;
  gear(cr, k.cx, k.cy, 44 * k.s, spiked ? 8 : 16, spiked ? iron : brass_dark, k.frame * (spiked ? 0.39 : 0.2), 0);
  ellipse(cr, k.cx, k.cy, 34 * k.s, 34 * k.s);
  shade_fill(cr, spiked ? copper : brass, k.cx - 34 * k.s, k.cy - 34 * k.s, 68 * k.s, 68 * k.s, 1.6, line);
  ellipse(cr, k.cx, k.cy, 24 * k.s, 24 * k.s);
  shade_fill(cr, iron, k.cx - 24 * k.s, k.cy - 24 * k.s, 48 * k.s, 48 * k.s, 1.2, line);
  rivets(cr, k.cx, k.cy, 29 * k.s, 10, spiked ? copper : brass, 1.8 * k.s);
  for (int i = 0; i < 4; ++i) {
    const double a = i * pi / 2 + pi / 4;
    // Lamps sit on the diagonals and light when (i + frame) is even, so frame 0 lights lamps 0 and
    // 2 and frame 1 lights 1 and 3.
    lamp(cr, k.cx + 17 * k.s * std::cos(a), k.cy + 17 * k.s * std::sin(a), 3 * k.s, ember, (i + k.frame) % 2 == 0);
  }
  if (k.hurt()) scorch(cr, k.cx - 4 * k.s, k.cy + 6 * k.s, 26 * k.s, c.index * 3 + c.frame);
}

// The bouncer: a spinning cog with an ember eye; four frames turn it a quarter tooth each.
void paint_bouncer(cairo_t* cr, const PaintCut& c) {
  // The radius leaves a 2-pixel margin so the teeth stay inside the cell; the glow reaches
  // slightly past it.
  const double cx = c.w / 2.0, cy = c.h / 2.0, r = c.w / 2.0 - 2;
  glow(cr, cx, cy, r * 1.05, ember, 0.25);
  gear(cr, cx, cy, r, 8, copper, c.frame * pi / 16, 0);
  ellipse(cr, cx, cy, r * 0.5, r * 0.5);
  shade_fill(cr, brass, cx - r * 0.5, cy - r * 0.5, r, r, 1.2, line);
  lamp(cr, cx, cy, r * 0.22, ember, true);
}

// Heavy carriers: a wide furnace barge; its side pods are separate boiler drums.
void paint_heavy_body(cairo_t* cr, const PaintCut& c) {
  // Heavy bodies scale from a 176-pixel-wide design; index 22 swaps the body to iron and copper
  // where 20 uses dark copper and dark brass.
  const double cx = c.w / 2.0, cy = c.h / 2.0, s = c.w / 176.0;
  const bool b = c.index == 22;
  const int frame = c.frame;
  mirrored_polygon(cr, cx, {{40 * s, cy - 36 * s}, {84 * s, cy - 20 * s}, {84 * s, cy + 14 * s}, {50 * s, cy + 36 * s}});
  shade_fill(cr, b ? iron : copper_dark, cx - 84 * s, cy - 36 * s, 168 * s, 72 * s, 2, line);
  rounded_rect(cr, cx - 56 * s, cy - 22 * s, 112 * s, 44 * s, 8 * s);
  shade_fill(cr, b ? copper : brass_dark, cx - 56 * s, cy - 22 * s, 112 * s, 44 * s, 1.4, line);
  // a molten window across the deck
  rounded_rect(cr, cx - 40 * s, cy - 6 * s, 80 * s, 12 * s, 5 * s);
  // The gradient runs horizontally across the window and only its middle stop changes, brightening
  // on odd frames.
  linear_fill(cr, cx - 40 * s, 0, cx + 40 * s, 0,
              {{0, hex(0x8a2a10)}, {0.5, frame % 2 ? hex(0xc05a20) : hex(0xa84418)}, {1, hex(0x8a2a10)}});
  for (int i = -3; i <= 3; ++i) {
    ellipse(cr, cx + i * 14 * s, cy - 16 * s, 1.8 * s, 1.8 * s);
    ellipse(cr, cx + i * 14 * s, cy + 16 * s, 1.8 * s, 1.8 * s);
  }
  set(cr, lighter(brass, 0.3));
  cairo_fill(cr);
  for (int side : {-1, 1}) gear(cr, cx + side * 70 * s, cy + 20 * s, 9 * s, 8, brass, frame * 0.4 * side, 0.3);
  // Hurt frames add two scorches with seeds five apart so they do not repeat each other.
  if (frame >= 2) {
    scorch(cr, cx - 30 * s, cy + 4 * s, 26 * s, c.index + frame);
    scorch(cr, cx + 36 * s, cy - 8 * s, 20 * s, c.index + frame + 5);
  }
}

void paint_side_pod(cairo_t* cr, const PaintCut& c) {
  // Pod frames 8..15 pack side and state into f: frame 13 gives f = 5, a right pod that is lit and
  // unhurt; frame 14 gives f = 6, right, dark and hurt.
  const int f = c.frame - 8;  // 0..3 left, 4..7 right
  const bool right = f >= 4, lit = f % 2 == 1, hurt = f % 4 >= 2;
  const double cx = c.w / 2.0, cy = c.h / 2.0, s = c.w / 40.0;
  // Right pods mirror the whole cell about its vertical centre, so the drawing below is written
  // once for the left pod.
  if (right) {
    cairo_translate(cr, c.w, 0);
    cairo_scale(cr, -1, 1);
  }
  rounded_rect(cr, cx - 15 * s, cy - 28 * s, 30 * s, 56 * s, 12 * s);
  shade_fill(cr, c.index == 22 ? copper : brass, cx - 15 * s, cy - 28 * s, 30 * s, 56 * s, 1.6, line);
  for (double y : {-16.0, 0.0, 16.0}) {
    cairo_rectangle(cr, cx - 15 * s, cy + y * s - 1.5 * s, 30 * s, 3 * s);
    set(cr, iron_dark, 0.8);
    cairo_fill(cr);
  }
  lamp(cr, cx, cy + 22 * s, 4 * s, ember, lit);
  barrel(cr, cx, cy + 10 * s, 20 * s, 5 * s, iron, false);
  if (hurt) scorch(cr, cx, cy - 4 * s, 14 * s, f + c.index);
}

// The big bouncing carrier: a great spoked flywheel with a furnace hub; frames turn it.
void paint_flywheel(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0, r = c.w / 2.0 - 3;
  // One frame turns the wheel pi/24, and the spokes below add the same turn so they rotate with
  // the teeth.
  const double turn = c.frame * pi / 24;
  gear(cr, cx, cy, r, 24, iron, turn, 0);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r * 0.74, 0, 2 * pi);
  set(cr, brass_dark);
  cairo_set_line_width(cr, r * 0.1);
  cairo_stroke(cr);
  for (int i = 0; i < 6; ++i) {
    const double a = turn + i * pi / 3;
    cairo_move_to(cr, cx + r * 0.2 * std::cos(a), cy + r * 0.2 * std::sin(a));
    cairo_line_to(cr, cx + r * 0.72 * std::cos(a), cy + r * 0.72 * std::sin(a));
  }
  set(cr, brass);
  cairo_set_line_width(cr, r * 0.08);
  cairo_stroke(cr);
  ellipse(cr, cx, cy, r * 0.34, r * 0.34);
  shade_fill(cr, copper, cx - r * 0.34, cy - r * 0.34, r * 0.68, r * 0.68, 2, line);
  glow(cr, cx, cy, r * 0.25, ember, c.frame % 2 ? 0.9 : 0.7);
  rivets(cr, cx, cy, r * 0.86, 20, brass, 2.2);
  // Adding 29 to the frame gives the flywheel scorch seeds distinct from the other painters'
  // index-based ones.
  if (c.frame >= 2) scorch(cr, cx + r * 0.3, cy - r * 0.2, r * 0.4, c.frame + 29);
}

}  // namespace

// Routes each index to its painter; indices 20 and 22 split by frame, drawing the barge body for
// frames below 8 and the side pods for 8 and up, and any unlisted index gets a placeholder.
void paint_foundry_enemy(cairo_t* cr, const PaintCut& c) {
  switch (c.index) {
    case 15:
    case 17:
    case 19:
    case 21:
    case 23:
    case 28: return paint_turret(cr, c);
    case 16:
    case 18: return paint_carrier(cr, c);
    case 20:
    case 22: return c.frame >= 8 ? paint_side_pod(cr, c) : paint_heavy_body(cr, c);
    case 24:
    case 27: return paint_round_carrier(cr, c);
    case 25: return paint_bouncer(cr, c);
    case 29: return paint_flywheel(cr, c);
    default: return paint_placeholder(cr, c);
  }
}

}  // namespace tav::assetgen::foundry
