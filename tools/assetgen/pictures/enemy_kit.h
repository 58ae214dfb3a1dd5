// Parts every enemy painter draws from: the invaders' palette, demon eyes, rotors, gear rings,
// winged craft, round hulls and the carrier.
#pragma once

#include <cairo.h>

#include "assetgen/pictures/draw.h"
#include "assetgen/pictures/painters.h"

namespace tav::assetgen {

constexpr Rgb gunmetal = hex(0x5b6272), brass = hex(0xb8913a), copper = hex(0xa8603a), dark = hex(0x2c2f3a),
              eye_red = hex(0xff4436), eye_violet = hex(0xc35bff), navy = hex(0x3c4f78), rust = hex(0x8a4a36),
              olive = hex(0x6f7a4a);

// A winged fighter pointing down: body along y, wings across, a demon eye at the nose.
struct Craft {
  double body_len, body_w, span, sweep, chord;
  Rgb hull, wing, accent, eye;
  int rotors = 0;        // 0, 1 (nose) or 2 (wing)
  bool forked = false;   // twin-boom tail
};

void eye(cairo_t* cr, double x, double y, double r, Rgb c, bool lit);
void rotor(cairo_t* cr, double x, double y, double r, int frame);
void gear_ring(cairo_t* cr, double x, double y, double r, int teeth, Rgb c, double turn);
void craft(cairo_t* cr, double w, double h, const Craft& k, int frame);
void round_hull(cairo_t* cr, double cx, double cy, double r, Rgb hull, Rgb accent, int frame, double turn);
void carrier(cairo_t* cr, const PaintCut& c, int frame, Rgb hull);

}  // namespace tav::assetgen
