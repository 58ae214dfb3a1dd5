// The stage bullet kinds' looks (the bands under the shared rows of the bullet sheet): each stage's
// own shells, blobs, beams, bars, columns, chains and emitters. Like every enemy bullet they are
// the brightest things on screen: white-hot cores and saturated rims. Elongated looks point right
// as stored, since bullets turn with their heading; bars lie across it.
#include <algorithm>
#include <cmath>

#include "assetgen/pictures/draw.h"
#include "assetgen/pictures/painters.h"
#include "services/stage_bullet_cuts.h"

namespace tav::assetgen {

namespace {

Rgb hue_colour(BulletHue h) {
  switch (h) {
    case BulletHue::red: return hex(0xff2a3c);
    case BulletHue::magenta: return hex(0xff2cd2);
    case BulletHue::blue: return hex(0x2f7bff);
    case BulletHue::violet: return hex(0xa640ff);
    case BulletHue::orange: return hex(0xff7a1a);
    case BulletHue::gold: return hex(0xffc21a);
    case BulletHue::cyan: return hex(0x28d9ff);
    case BulletHue::green: return hex(0x6cff3a);
    case BulletHue::crimson: return hex(0xe0103a);
    case BulletHue::white: return hex(0xd8e0ff);
  }
  return hex(0xff2a3c);
}

constexpr Rgb white{1, 1, 1};

// A glow stretched to fill w x h around the centre.
void oval_glow(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  glow(cr, 0, 0, 1.0, c, alpha);
  cairo_restore(cr);
}

double pulse(int frame) { return 0.86 + 0.14 * ((frame % 2) ? 1.0 : 0.6); }

void muzzle(cairo_t* cr, double w, double h, Rgb rim) {
  oval_glow(cr, w / 2, h / 2, w / 2, h / 2, rim, 0.7);
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  star(cr, 0, 0, std::min(w, h) * 0.48, std::min(w, h) * 0.14, 4, pi / 4);
  set(cr, lighter(rim, 0.4), 0.9);
  cairo_fill(cr);
  cairo_restore(cr);
  glow(cr, w / 2, h / 2, std::min(w, h) * 0.25, white, 1.0);
}

void paint_orb(cairo_t* cr, double w, double h, Rgb rim, int frame) {
  if (frame == 0) return muzzle(cr, w, h, rim);
  double r = std::min(w, h) / 2.0 - 0.5;
  glow(cr, w / 2, h / 2, r, rim, 0.55);
  orb(cr, w / 2, h / 2, r * 0.8 * pulse(frame), rim, 0.35 + 0.1 * (frame % 2));
}

// An arrowhead along +x with a white-hot spine.
void paint_dart(cairo_t* cr, double w, double h, Rgb rim, int frame) {
  if (frame == 0) return muzzle(cr, w, h, rim);
  oval_glow(cr, w / 2, h / 2, w / 2, h / 2, rim, 0.5 * pulse(frame));
  polygon(cr, {{w - 1, h / 2}, {w * 0.2, h * 0.12}, {w * 0.38, h / 2}, {w * 0.2, h * 0.88}});
  set(cr, rim);
  cairo_fill(cr);
  polygon(cr, {{w - 2, h / 2}, {w * 0.35, h * 0.34}, {w * 0.45, h / 2}, {w * 0.35, h * 0.66}});
  set(cr, white);
  cairo_fill(cr);
}

// A capsule along +x; its core heats up as it slows (frames 2..4), frame 0 the muzzle flash.
void paint_shell(cairo_t* cr, double w, double h, Rgb rim, int frame) {
  if (frame == 0) return muzzle(cr, w, h, rim);
  double heat = std::clamp((frame - 1) / 3.0, 0.0, 1.0);
  oval_glow(cr, w / 2, h / 2, w / 2, h / 2, rim, 0.45 + 0.35 * heat);
  ellipse(cr, w / 2, h / 2, w * 0.38, h * 0.24);
  set(cr, darker(rim, 0.35 - 0.3 * heat));
  cairo_fill(cr);
  ellipse(cr, w / 2 + 2, h / 2, w * 0.22, h * 0.13);
  set(cr, mix(lighter(rim, 0.4), white, heat));
  cairo_fill(cr);
}

// Swelling plasma: a soft ball whose skin wobbles from frame to frame. The hit circle is 48
// pixels at full size, so the bright body fills that radius.
void paint_blob(cairo_t* cr, double w, double h, Rgb rim, int frame) {
  double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2.0 - 1;
  glow(cr, cx, cy, r, rim, 0.55);
  cairo_new_path(cr);
  for (int i = 0; i <= 48; ++i) {
    double a = i * 2 * pi / 48;
    double rr = r * (0.86 + 0.05 * std::sin(5 * a + frame * 2.1));
    cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.2, cy - r * 0.25, r * 0.05, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.95);
  cairo_pattern_add_color_stop_rgba(g, 0.45, lighter(rim, 0.45).r, lighter(rim, 0.45).g, lighter(rim, 0.45).b, 0.9);
  cairo_pattern_add_color_stop_rgba(g, 1, rim.r, rim.g, rim.b, 0.85);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r * 0.9, 0, 2 * pi);
  set(cr, white, 0.6);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// A ring of fire with a hot middle; the flames turn between frames.
void paint_blast(cairo_t* cr, double w, double h, Rgb rim, int frame) {
  double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2.0 - 1;
  glow(cr, cx, cy, r, rim, 0.75);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  star(cr, 0, 0, r * 0.95, r * 0.62, 12, frame * 0.26);
  set(cr, hex(0xffb040), 0.85);
  cairo_fill(cr);
  star(cr, 0, 0, r * 0.7, r * 0.45, 9, -frame * 0.35);
  set(cr, hex(0xfff0a0), 0.9);
  cairo_fill(cr);
  cairo_restore(cr);
  glow(cr, cx, cy, r * 0.45, white, 1.0);
}

// A beam segment along +x: frames 0, 1 the glow at the muzzle, 2, 3 the running beam.
void paint_beam(cairo_t* cr, double w, double h, Rgb rim, int frame) {
  double cy = h / 2;
  if (frame < 2) {
    oval_glow(cr, w / 2, cy, w / 2, h / 2, rim, frame == 0 ? 0.95 : 0.8);
    glow(cr, w / 2, cy, h * 0.35, white, 1.0);
    return;
  }
  double flick = frame == 2 ? 1.0 : 0.88;
  cairo_rectangle(cr, 0, 0, w, h);
  linear_fill(cr, 0, 0, 0, h,
              {{0.0, darker(rim, 0.3)}, {0.15, rim}, {0.4, lighter(rim, 0.65)}, {0.5, white},
               {0.6, lighter(rim, 0.65)}, {0.85, rim}, {1.0, darker(rim, 0.3)}},
              0.75 + 0.25 * flick);
  cairo_rectangle(cr, 0, 0, w, h * 0.12);
  cairo_rectangle(cr, 0, h * 0.88, w, h * 0.12);
  set(cr, rim, 0.35);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// A thin sighting line that flickers: no harm yet, a warning of the beam to come.
void paint_sight_line(cairo_t* cr, double w, double h, Rgb rim, int frame) {
  double a = frame % 2 == 0 ? 0.9 : 0.55;
  cairo_rectangle(cr, 0, 0, w, h);
  linear_fill(cr, 0, 0, 0, h, {{0, rim}, {0.5, lighter(rim, 0.6)}, {1, rim}}, a * 0.6);
  for (double x = (frame % 2) * 6; x < w; x += 12) {
    cairo_rectangle(cr, x, h * 0.3, 6, h * 0.4);
  }
  set(cr, white, a);
  cairo_fill(cr);
}

// A flat bar lying across its heading: stored upright, it lies flat when it flies down.
void paint_bar(cairo_t* cr, double w, double h, Rgb rim, int frame) {
  double k = frame == 0 ? 1.0 : 0.8;
  rounded_rect(cr, 1, 1, w - 2, h - 2, w / 2 - 1);
  set(cr, rim, 0.5 * k);
  cairo_fill(cr);
  rounded_rect(cr, w * 0.25, 3, w * 0.5, h - 6, w * 0.25);
  linear_fill(cr, 0, 0, w, 0, {{0, rim}, {0.5, white}, {1, rim}}, k);
}

// A column segment along +x: frames 0..3 its first, short flash; 4..7 the running column.
void paint_column(cairo_t* cr, double w, double h, Rgb rim, int frame) {
  bool running = frame >= 4;
  double flick = frame % 2 == 0 ? 1.0 : 0.85;
  if (!running) {
    oval_glow(cr, w / 2, h / 2, w / 2, h / 2, rim, 0.8 * flick);
    glow(cr, w / 2, h / 2, h * 0.6, white, 0.9);
    return;
  }
  rounded_rect(cr, 0, 0, w, h, h / 2);
  linear_fill(cr, 0, 0, 0, h, {{0, rim}, {0.5, white}, {1, rim}}, flick);
}

void paint_puff(cairo_t* cr, double w, double h, Rgb rim, int frame) {
  double t = std::max(0, frame - 1) / 5.0;
  double r = std::min(w, h) / 2.0 * (0.45 + 0.5 * t);
  glow(cr, w / 2, h / 2, r, rim, 0.9 - 0.6 * t);
  glow(cr, w / 2, h / 2, r * 0.5, lighter(rim, 0.7), 0.9 - 0.7 * t);
}

// A chain link: dim while it forms (frame 0), then lit, brighter on odd frames.
void paint_link(cairo_t* cr, double w, double h, Rgb rim, int frame) {
  double lit = frame == 0 ? 0.35 : (frame % 2 ? 1.0 : 0.8);
  double r = std::min(w, h) / 2.0 - 1;
  glow(cr, w / 2, h / 2, r, rim, 0.6 * lit);
  cairo_new_path(cr);
  cairo_arc(cr, w / 2, h / 2, r * 0.6, 0, 2 * pi);
  set(cr, lighter(rim, 0.3), lit);
  cairo_set_line_width(cr, r * 0.35);
  cairo_stroke(cr);
  glow(cr, w / 2, h / 2, r * 0.35, white, lit);
}

// An orb inside a ring of little sparks that turns from frame to frame.
void paint_emitter(cairo_t* cr, double w, double h, Rgb rim, int frame) {
  if (frame == 0) return muzzle(cr, w, h, rim);
  double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2.0 - 0.5;
  glow(cr, cx, cy, r, rim, 0.5);
  for (int i = 0; i < 8; ++i) {
    double a = i * pi / 4 + frame * pi / 16;
    glow(cr, cx + r * 0.75 * std::cos(a), cy + r * 0.75 * std::sin(a), r * 0.2, lighter(rim, 0.5), 0.95);
  }
  orb(cr, cx, cy, r * 0.5, rim, 0.45);
}

}  // namespace

void paint_stage_bullet(cairo_t* cr, const PaintCut& c) {
  int frame = 0;
  const StageBulletLook* look = stage_bullet_look_at(c.x, c.y, frame);
  if (look == nullptr) return paint_placeholder(cr, c);
  const Rgb rim = hue_colour(look->hue);
  const double w = c.w, h = c.h;
  switch (look->look) {
    case BulletLook::orb: return paint_orb(cr, w, h, rim, frame);
    case BulletLook::dart: return paint_dart(cr, w, h, rim, frame);
    case BulletLook::shell: return paint_shell(cr, w, h, rim, frame);
    case BulletLook::blob: return paint_blob(cr, w, h, rim, frame);
    case BulletLook::blast: return paint_blast(cr, w, h, rim, frame);
    case BulletLook::beam: return paint_beam(cr, w, h, rim, frame);
    case BulletLook::sight_line: return paint_sight_line(cr, w, h, rim, frame);
    case BulletLook::bar: return paint_bar(cr, w, h, rim, frame);
    case BulletLook::column: return paint_column(cr, w, h, rim, frame);
    case BulletLook::puff: return paint_puff(cr, w, h, rim, frame);
    case BulletLook::link: return paint_link(cr, w, h, rim, frame);
    case BulletLook::emitter: return paint_emitter(cr, w, h, rim, frame);
  }
}

}  // namespace tav::assetgen
