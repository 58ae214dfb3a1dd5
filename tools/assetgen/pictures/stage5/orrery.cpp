// Stage 5's stage boss, the Forgemaster's orrery: a brass core with a glass furnace heart that
// leans as it flies (frames 0..7, upright at 2), scorches below half (8..14) and fades to a ghost
// during an ambush (15); and six kinds of satellite, each its own instrument, that form (0), blink
// (1, 2), shine (3, 4) and show damage (5, 6). Satellites are stored facing down, their muzzle at
// the bottom, since they fire outward along their heading.
#include <cmath>

#include "assetgen/pictures/stage5/foundry_kit.h"

namespace tav::assetgen::foundry {

namespace {

void orrery_core(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0;
  const bool ghost = c.frame == 15;
  const int lean_frame = ghost ? 2 : c.frame % 8;
  const bool scorched = !ghost && c.frame >= 8;
  const double lean = (lean_frame - 2) / 5.0 * (lean_frame < 2 ? 2.5 : 1.0);  // -1 .. 1
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, lean * 0.22);
  cairo_scale(cr, 0.92, 0.92);
  if (ghost) {
    glow(cr, 0, 0, 36, hex(0xc0e0ff), 0.5);
    mirrored_polygon(cr, 0, {{8, -38}, {20, -20}, {20, 20}, {8, 38}});
    set(cr, hex(0xe0f0ff), 0.5);
    cairo_fill_preserve(cr);
    set(cr, Rgb{1, 1, 1}, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    return;
  }
  for (int side : {-1, 1}) gear(cr, side * 18, -10, 10, 8, brass_dark, lean_frame * 0.3 * side, 0.3);
  mirrored_polygon(cr, 0, {{8, -40}, {20, -22}, {21, 18}, {9, 40}});
  shade_fill(cr, brass, -21, -40, 42, 80, 1.8, line);
  // glass heart with the furnace inside
  ellipse(cr, 0, 2, 12, 17);
  set(cr, iron_dark);
  cairo_fill(cr);
  glow(cr, 0, 2, 14, ember, 0.9);
  ellipse(cr, 0, 2, 5, 8);
  set(cr, hex(0xfff0c0));
  cairo_fill(cr);
  highlight(cr, -4, -6, 4, 6, 0.6);
  // the pointer at the bottom, its gun
  polygon(cr, {{-4, 30}, {4, 30}, {0, 41}});
  shade_fill(cr, copper, -4, 30, 8, 11, 1.0, line);
  lamp(cr, 0, -30, 3, ember, lean_frame % 2 == 0);
  if (scorched) scorch(cr, 4, 6, 18, c.frame);
  cairo_restore(cr);
}

struct SatelliteLook {
  Rgb body, glow;
};

SatelliteLook satellite_look(int kind) {
  switch (kind) {
    case 2: return {copper, hex(0xff7040)};
    case 3: return {brass, hex(0xffd040)};
    case 4: return {verdigris, hex(0x60ffd0)};
    case 5: return {hex(0x8a6ab0), hex(0xd090ff)};
    case 7: return {iron, hex(0xff4060)};
    default: return {hex(0x6a8ab8), hex(0x80c0ff)};
  }
}

// The instrument each kind carries at its muzzle: a pointer, a fork, a trident, a shell bulb, a
// mine hatch, a beam lens.
void instrument(cairo_t* cr, int kind, double cx, double cy, Rgb body) {
  switch (kind) {
    case 2:
      polygon(cr, {{cx - 5, cy + 8}, {cx + 5, cy + 8}, {cx, cy + 24}});
      shade_fill(cr, body, cx - 5, cy + 8, 10, 16, 1.2, line);
      break;
    case 3:
      for (int side : {-1, 1}) {
        polygon(cr, {{cx + side * 3, cy + 6}, {cx + side * 12, cy + 8}, {cx + side * 20, cy + 18}, {cx + side * 9, cy + 14}});
        shade_fill(cr, body, cx - 20, cy + 6, 40, 12, 1.2, line);
      }
      break;
    case 4:
      for (int k = -1; k <= 1; ++k) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, k * pi / 2);
        polygon(cr, {{-3, 8}, {3, 8}, {0, 22}});
        shade_fill(cr, body, -3, 8, 6, 14, 1.0, line);
        cairo_restore(cr);
      }
      break;
    case 5:
      ellipse(cr, cx, cy + 14, 8, 9);
      shade_fill(cr, body, cx - 8, cy + 5, 16, 18, 1.2, line);
      break;
    case 7:
      rounded_rect(cr, cx - 9, cy + 8, 18, 12, 3);
      shade_fill(cr, body, cx - 9, cy + 8, 18, 12, 1.2, line);
      cairo_rectangle(cr, cx - 6, cy + 12, 12, 4);
      set(cr, soot);
      cairo_fill(cr);
      break;
    default:
      ellipse(cr, cx, cy + 15, 7, 5);
      set(cr, hex(0xd0f0ff));
      cairo_fill(cr);
      break;
  }
}

void satellite(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0, cy = c.h / 2.0 - 4;
  const SatelliteLook k = satellite_look(c.index);
  switch (c.frame) {
    case 0:  // forming: a faint ring of light
      cairo_new_path(cr);
      cairo_arc(cr, cx, cy, 16, 0, 2 * pi);
      set(cr, k.glow, 0.45);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      return;
    case 1:
    case 2: {  // blinking outline
      const double a = c.frame == 1 ? 0.85 : 0.35;
      glow(cr, cx, cy, 22, k.glow, a * 0.5);
      gear(cr, cx, cy, 18, 10, lighter(k.body, 0.5), 0, 0);
      cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
      set(cr, Rgb{1, 1, 1}, a);
      cairo_paint(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
      return;
    }
    default:
      break;
  }
  const bool shine = c.frame % 2 == 1;
  glow(cr, cx, cy, 24, k.glow, shine ? 0.35 : 0.2);
  gear(cr, cx, cy, 18, 10, k.body, c.frame * 0.15, 0);
  instrument(cr, c.index, cx, cy, darker(k.body, 0.1));
  ellipse(cr, cx, cy, 8, 8);
  set(cr, iron_dark);
  cairo_fill(cr);
  glow(cr, cx, cy, 7, k.glow, shine ? 1.0 : 0.75);
  if (c.frame >= 5) scorch(cr, cx + 3, cy - 2, 12, c.index * 10 + c.frame);
}

}  // namespace

void paint_orrery(cairo_t* cr, const PaintCut& c) {
  if (c.index == 6) return orrery_core(cr, c);
  return satellite(cr, c);
}

}  // namespace tav::assetgen::foundry
