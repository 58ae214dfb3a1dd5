/*
 * Draws the character art with cairo at fixed coordinates: Tavirna's portrait, with her face
 * changed by an Expression; the Brassmoor portrait; and the costume layers of a small paper doll
 * in five palettes. Every figure is built in painter's order, so later shapes cover earlier ones.
 * Nearly every filled shape goes through shade_fill, which is given a box around the path just
 * built and the shared outline colour. The portrait helpers place everything as offsets from the
 * fixed face centre.
 */
#include "assetgen/pictures/characters.h"

#include <array>
#include <cmath>

#include "assetgen/pictures/draw.h"

namespace tav::assetgen {

namespace {

// Shared palette. line is the dark outline colour, passed as the last argument of shade_fill and
// used for strokes throughout.
constexpr Rgb skin = hex(0xffd9c0), skin_shade = hex(0xeab49a), hair = hex(0x8a3b22), hair_light = hex(0xc0603a),
              eye_teal = hex(0x1fa3a8), jacket = hex(0x1f8f9c), jacket_dark = hex(0x136470), trim = hex(0xf4f7fa),
              scarf = hex(0xff7a2e), line = hex(0x2a1610), brass = hex(0xc9a040), navy = hex(0x1d2a4e);

// Every head and body coordinate is an offset from this point, so moving it moves the whole
// portrait. For example, the eyes land at (215, 179) and (251, 179).
constexpr double hx = 233, hy = 175;  // centre of Tavirna's face in the portrait frame

// A grin draws only an arc over the eye, from 1.1π to 1.9π around (x, y+3) with radius 8, so its
// peak sits at y-5. Every other expression layers the white, the iris gradient, the pupil, a
// catchlight and a lash line.
void eye(cairo_t* cr, double x, double y, Expression e, bool left) {
  if (e == Expression::grin) {  // closed, happy
    cairo_new_path(cr);
    cairo_arc(cr, x, y + 3, 8, pi * 1.1, pi * 1.9);
    set(cr, line);
    cairo_set_line_width(cr, 2.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    return;
  }
  // Scales every vertical eye size. For example, shocked makes the white 11 × 1.15 = 12.65 tall
  // and resolute makes it 7.7.
  double open = e == Expression::shocked ? 1.15 : e == Expression::resolute ? 0.7 : e == Expression::determined ? 0.85 : 1.0;
  ellipse(cr, x, y, 8.5, 11 * open);
  set(cr, Rgb{1, 1, 1});
  cairo_fill_preserve(cr);
  set(cr, line);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Both branches give 2.5, so a wary look shifts the iris, pupil and catchlight 2.5 to the right
  // on both eyes.
  double look = e == Expression::wary ? (left ? 2.5 : 2.5) : 0;
  ellipse(cr, x + look, y + 1, 6.5, 8.5 * open);
  // The iris runs from dark teal at the top (y-8) to a lighter teal at the bottom (y+9). The
  // pattern is created and released for each eye.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y - 8, 0, y + 9);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.05, 0.3, 0.35);
  cairo_pattern_add_color_stop_rgb(p, 1, eye_teal.r + 0.2, eye_teal.g + 0.1, eye_teal.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  ellipse(cr, x + look, y + 2, 3, 4 * open);
  set(cr, hex(0x08181c));
  cairo_fill(cr);
  // The catchlight keeps a fixed size and is not scaled by open.
  ellipse(cr, x + look - 2.5, y - 3, 2.2, 2.6);
  set(cr, Rgb{1, 1, 1});
  cairo_fill(cr);
  // upper lid: a thick lash line, lowered for narrowed looks
  double lid = y - 11 * open + (e == Expression::resolute ? 3 : 0);
  cairo_move_to(cr, x - 10, lid + 4);
  // The outer end drops 2 on the left eye and 5 on the right, so the two lids are not mirror
  // images.
  cairo_curve_to(cr, x - 5, lid - 1, x + 5, lid - 1, x + 10, lid + (left ? 2 : 5));
  set(cr, line);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// y grows downward, so a positive offset lowers that end of the brow. Angry (inner +6, outer -3)
// gives a steep V. Wary and shocked lift the inner end by 5. For the left brow (side -1), the
// inner end is at x+8 and the outer end at x-9.
void brow(cairo_t* cr, double x, double y, Expression e, int side) {
  // side -1 left brow (viewer's left), +1 right; the inner end is toward the face's centre.
  double inner_dy = 0, outer_dy = 0;
  switch (e) {
    case Expression::angry: inner_dy = 6, outer_dy = -3; break;
    case Expression::determined: inner_dy = 3, outer_dy = -1; break;
    case Expression::wary:
    case Expression::shocked: inner_dy = -5, outer_dy = 0; break;
    case Expression::resolute: inner_dy = 2, outer_dy = 1; break;
    default: break;
  }
  double inner_x = x - side * 8, outer_x = x + side * 9;
  cairo_move_to(cr, outer_x, y + outer_dy);
  // The first control point sits near the average of the two end offsets, so the brow bends
  // smoothly between its tilted ends.
  cairo_curve_to(cr, x + side * 2, y - 3 + (outer_dy + inner_dy) / 2, x - side * 4, y - 2 + inner_dy, inner_x, y + inner_dy);
  set(cr, hair);
  cairo_set_line_width(cr, 3.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Colour, width and round caps are set once before the switch, and every case relies on them.
void mouth(cairo_t* cr, double x, double y, Expression e) {
  set(cr, line);
  cairo_set_line_width(cr, 2.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  switch (e) {
    case Expression::smile:
      cairo_move_to(cr, x - 9, y - 1);
      cairo_curve_to(cr, x - 4, y + 5, x + 4, y + 5, x + 9, y - 1);
      cairo_stroke(cr);
      break;
    case Expression::grin:
    case Expression::angry: {
      // Grin and angry share one closed shape. The lower lip dips 12 for a grin and 8 for anger.
      // The upper edge rises 1 for a grin and 4 for anger, so the angry mouth is wider open at the
      // top.
      bool grin = e == Expression::grin;
      cairo_move_to(cr, x - 11, y - 3);
      cairo_curve_to(cr, x - 6, y + (grin ? 12 : 8), x + 6, y + (grin ? 12 : 8), x + 11, y - 3);
      cairo_curve_to(cr, x + 4, y - (grin ? 1 : 4), x - 4, y - (grin ? 1 : 4), x - 11, y - 3);
      // The shape is filled and then outlined with the same path kept by fill_preserve.
      cairo_close_path(cr);
      set(cr, hex(0x7a2230));
      cairo_fill_preserve(cr);
      set(cr, line);
      cairo_stroke(cr);
      // The teeth strip, 14 wide and 3 tall, is drawn after the mouth fill so it lies on top along
      // the upper edge.
      cairo_rectangle(cr, x - 7, y - 3, 14, 3);
      set(cr, Rgb{1, 1, 1});
      cairo_fill(cr);
      break;
    }
    case Expression::shocked:
      ellipse(cr, x, y + 2, 4, 5.5);
      set(cr, hex(0x7a2230));
      cairo_fill_preserve(cr);
      set(cr, line);
      cairo_stroke(cr);
      break;
    case Expression::wary:
      cairo_move_to(cr, x - 6, y + 1);
      cairo_curve_to(cr, x - 2, y - 1, x + 2, y + 1, x + 6, y);
      cairo_stroke(cr);
      break;
    case Expression::determined:
      cairo_move_to(cr, x - 8, y);
      cairo_curve_to(cr, x - 3, y + 3, x + 4, y + 3, x + 9, y - 2);
      cairo_stroke(cr);
      break;
    case Expression::resolute:
      cairo_move_to(cr, x - 7, y + 1);
      cairo_line_to(cr, x + 7, y + 1);
      cairo_stroke(cr);
      break;
  }
}

// Layers are drawn back to front: ponytail and back hair, face, cheeks, eyes, brows, nose, mouth,
// bangs, then goggles. The bangs come after the brows, so their jagged lower edge lies over the
// top of the face.
void tavirna_head(cairo_t* cr, Expression e) {
  // back hair and the side ponytail
  cairo_move_to(cr, hx + 40, hy - 30);
  cairo_curve_to(cr, hx + 95, hy - 40, hx + 100, hy + 40, hx + 70, hy + 85);
  cairo_curve_to(cr, hx + 75, hy + 30, hx + 65, hy - 5, hx + 35, hy - 5);
  cairo_close_path(cr);
  shade_fill(cr, hair, hx + 30, hy - 40, 70, 125, 2, line);
  ellipse(cr, hx, hy - 12, 56, 58);
  shade_fill(cr, hair, hx - 56, hy - 70, 112, 116, 2, line);
  cairo_move_to(cr, hx - 52, hy - 10);
  cairo_curve_to(cr, hx - 60, hy + 30, hx - 50, hy + 60, hx - 40, hy + 72);
  cairo_line_to(cr, hx - 30, hy + 20);
  cairo_close_path(cr);
  shade_fill(cr, hair, hx - 60, hy - 10, 30, 82, 2, line);
  // face
  cairo_move_to(cr, hx - 40, hy - 12);
  cairo_curve_to(cr, hx - 42, hy + 20, hx - 22, hy + 48, hx, hy + 50);
  cairo_curve_to(cr, hx + 22, hy + 48, hx + 42, hy + 20, hx + 40, hy - 12);
  cairo_curve_to(cr, hx + 30, hy - 45, hx - 30, hy - 45, hx - 40, hy - 12);
  cairo_close_path(cr);
  // A diagonal gradient from a pale upper left to skin_shade at the lower right. cairo_set_source
  // keeps its own reference, so the pattern can be released before the outline stroke.
  cairo_pattern_t* p = cairo_pattern_create_linear(hx - 40, hy - 40, hx + 30, hy + 50);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.9, 0.82);
  cairo_pattern_add_color_stop_rgb(p, 0.6, skin.r, skin.g, skin.b);
  cairo_pattern_add_color_stop_rgb(p, 1, skin_shade.r, skin_shade.g, skin_shade.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set(cr, line);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // cheeks
  ellipse(cr, hx - 24, hy + 20, 8, 4.5);
  ellipse(cr, hx + 24, hy + 20, 8, 4.5);
  set(cr, hex(0xff8a8a), e == Expression::grin || e == Expression::shocked ? 0.55 : 0.35);
  cairo_fill(cr);
  eye(cr, hx - 18, hy + 4, e, true);
  eye(cr, hx + 18, hy + 4, e, false);
  brow(cr, hx - 18, hy - 13, e, -1);
  brow(cr, hx + 18, hy - 13, e, 1);
  // The nose is only a short 4-pixel stroke between the eyes and the mouth.
  cairo_move_to(cr, hx + 1, hy + 16);
  cairo_line_to(cr, hx - 1, hy + 20);
  set(cr, skin_shade);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  mouth(cr, hx, hy + 32, e);
  // bangs
  cairo_move_to(cr, hx - 46, hy - 8);
  cairo_curve_to(cr, hx - 44, hy - 60, hx + 44, hy - 66, hx + 48, hy - 10);
  cairo_line_to(cr, hx + 30, hy - 22);
  cairo_line_to(cr, hx + 22, hy - 8);
  cairo_line_to(cr, hx + 8, hy - 24);
  cairo_line_to(cr, hx - 6, hy - 12);
  cairo_line_to(cr, hx - 18, hy - 26);
  cairo_line_to(cr, hx - 30, hy - 10);
  cairo_close_path(cr);
  shade_fill(cr, hair, hx - 46, hy - 66, 94, 60, 2, line);
  cairo_move_to(cr, hx - 25, hy - 50);
  cairo_curve_to(cr, hx - 10, hy - 58, hx + 10, hy - 58, hx + 25, hy - 48);
  set(cr, hair_light, 0.8);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // aviator goggles pushed up on the hair
  rounded_rect(cr, hx - 44, hy - 62, 88, 12, 6);
  set(cr, hex(0x5a3a28));
  cairo_fill(cr);
  for (int side : {-1, 1}) {
    ellipse(cr, hx + side * 20, hy - 58, 15, 11);
    shade_fill(cr, brass, hx + side * 20 - 15, hy - 69, 30, 22, 1.6, line);
    ellipse(cr, hx + side * 20, hy - 58, 10, 7);
    // Each lens gets its own gradient, created and released inside the loop.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, hy - 65, 0, hy - 51);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.75, 0.98, 1);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.1, 0.55, 0.7);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    highlight(cr, hx + side * 20 - 4, hy - 61, 4, 2.5, 0.9);
  }
}

// Drawn before the head, so the chin and hair overlap the neck and collar. The jacket reaches
// hy+230, which is 405.
void tavirna_body(cairo_t* cr) {
  // neck, then the courier jacket with its white collar and the orange scarf
  rounded_rect(cr, hx - 13, hy + 35, 26, 40, 8);
  shade_fill(cr, skin_shade, hx - 13, hy + 35, 26, 40, 1.8, line);
  cairo_move_to(cr, hx - 40, hy + 78);
  cairo_curve_to(cr, hx - 100, hy + 85, hx - 118, hy + 120, hx - 122, hy + 230);
  cairo_line_to(cr, hx + 122, hy + 230);
  cairo_curve_to(cr, hx + 118, hy + 120, hx + 100, hy + 85, hx + 40, hy + 78);
  cairo_close_path(cr);
  // The jacket box is its full 244×150 extent, so the shading spans the whole coat.
  shade_fill(cr, jacket, hx - 122, hy + 78, 244, 150, 2.2, line);
  // courier bag strap across the chest
  cairo_move_to(cr, hx - 70, hy + 92);
  cairo_line_to(cr, hx + 90, hy + 225);
  set(cr, hex(0x6a4026));
  cairo_set_line_width(cr, 14);
  cairo_stroke(cr);
  ellipse(cr, hx + 5, hy + 160, 8, 8);
  set(cr, brass);
  cairo_fill(cr);
  // collar and zip
  for (int side : {-1, 1}) {
    // Both collar halves pass the same full-width box, so the shading runs across the collar as
    // one piece instead of restarting on each side.
    polygon(cr, {{hx + side * 14, hy + 74}, {hx + side * 52, hy + 82}, {hx + side * 30, hy + 124}, {hx + side * 4, hy + 96}});
    shade_fill(cr, trim, hx - 52, hy + 74, 104, 50, 1.8, line);
  }
  cairo_move_to(cr, hx, hy + 100);
  cairo_line_to(cr, hx, hy + 222);
  set(cr, jacket_dark);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // scarf, with its tail flying to the right
  cairo_move_to(cr, hx - 30, hy + 66);
  cairo_curve_to(cr, hx - 10, hy + 84, hx + 10, hy + 84, hx + 30, hy + 66);
  cairo_line_to(cr, hx + 34, hy + 80);
  cairo_curve_to(cr, hx + 10, hy + 98, hx - 10, hy + 98, hx - 34, hy + 80);
  cairo_close_path(cr);
  shade_fill(cr, scarf, hx - 34, hy + 66, 68, 32, 1.8, line);
  // The scarf tail reaches hx+140, to the right of the jacket edge.
  cairo_move_to(cr, hx + 26, hy + 84);
  cairo_curve_to(cr, hx + 70, hy + 80, hx + 100, hy + 60, hx + 140, hy + 70);
  cairo_curve_to(cr, hx + 110, hy + 82, hx + 80, hy + 104, hx + 30, hy + 100);
  cairo_close_path(cr);
  shade_fill(cr, scarf, hx + 26, hy + 60, 114, 44, 1.8, line);
  // shoulder badges: the courier's wing emblem
  for (int side : {-1, 1}) {
    ellipse(cr, hx + side * 88, hy + 120, 12, 12);
    shade_fill(cr, scarf, hx + side * 88 - 12, hy + 108, 24, 24, 1.5, line);
    cairo_move_to(cr, hx + side * 88 - 7, hy + 122);
    cairo_line_to(cr, hx + side * 88, hy + 114);
    cairo_line_to(cr, hx + side * 88 + 7, hy + 122);
    set(cr, Rgb{1, 1, 1});
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
  }
}

}  // namespace

// The head is always drawn and always last. features_only skips only the body.
void draw_tavirna(cairo_t* cr, Expression e, bool features_only) {
  if (!features_only) tavirna_body(cr);
  tavirna_head(cr, e);
}

// Uses its own centre (150, 130). The coat, chest gears, epaulettes and buttons come first, then
// the head and its details, and the hat last so it overlaps the dome.
void draw_brassmoor(cairo_t* cr) {
  const double cx = 150, cy = 130;
  // coat and epaulettes
  cairo_move_to(cr, cx - 30, cy + 60);
  cairo_curve_to(cr, cx - 110, cy + 70, cx - 130, cy + 120, cx - 135, cy + 270);
  cairo_line_to(cr, cx + 135, cy + 270);
  cairo_curve_to(cr, cx + 130, cy + 120, cx + 110, cy + 70, cx + 30, cy + 60);
  cairo_close_path(cr);
  shade_fill(cr, navy, cx - 135, cy + 60, 270, 210, 2.2, line);
  // open chest showing turning gears
  polygon(cr, {{cx - 30, cy + 68}, {cx + 30, cy + 68}, {cx + 18, cy + 200}, {cx - 18, cy + 200}});
  shade_fill(cr, hex(0x3a2a1e), cx - 30, cy + 68, 60, 132, 1.8, line);
  // Each triple is a gear's centre x, centre y and radius. A 10-point star with its inner radius
  // at 0.78 gives the teeth, and a dark hub of 0.35 × radius is punched over it.
  for (auto [gx, gy, gr] : {std::array<double, 3>{cx - 6, cy + 100, 16}, {cx + 10, cy + 135, 12}, {cx - 4, cy + 168, 14}}) {
    star(cr, gx, gy, gr, gr * 0.78, 10);
    shade_fill(cr, brass, gx - gr, gy - gr, 2 * gr, 2 * gr, 1.2, line);
    ellipse(cr, gx, gy, gr * 0.35, gr * 0.35);
    set(cr, hex(0x3a2a1e));
    cairo_fill(cr);
  }
  for (int side : {-1, 1}) {
    ellipse(cr, cx + side * 92, cy + 86, 34, 14);
    shade_fill(cr, hex(0xe8c050), cx + side * 92 - 34, cy + 72, 68, 28, 1.8, line);
    // Seven fringe lines, 9 apart, go into one path and are stroked together.
    for (int i = -3; i <= 3; ++i) {
      cairo_move_to(cr, cx + side * 92 + i * 9, cy + 96);
      cairo_line_to(cr, cx + side * 92 + i * 9, cy + 112);
    }
    set(cr, hex(0xe8c050));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Three buttons per side, 30 apart from cy+120, on the coat front at ±45.
    for (int i = 0; i < 3; ++i) {
      ellipse(cr, cx + side * 45, cy + 120 + i * 30, 5, 5);
      shade_fill(cr, brass, cx + side * 45 - 5, cy + 115 + i * 30, 10, 10, 1.2, line);
    }
  }
  // brass head: a riveted dome with a glowing monocle and a spring moustache
  ellipse(cr, cx, cy, 46, 52);
  shade_fill(cr, brass, cx - 46, cy - 52, 92, 104, 2.2, line);
  for (int i = 0; i < 7; ++i) {
    // The angles run from 0.15π to 0.85π, so the seven rivets line the lower half of the dome on a
    // 40×45 ellipse inside the 46×52 head.
    double a = pi * (0.15 + 0.7 * i / 6.0);
    ellipse(cr, cx + 40 * std::cos(a), cy + 45 * std::sin(a), 2.5, 2.5);
    set(cr, hex(0x7a5a20));
    cairo_fill(cr);
  }
  // A red glow goes under the monocle lens, and a thin line from the lens to the coat forms its
  // chain.
  glow(cr, cx - 17, cy - 4, 20, hex(0xff3a2a), 0.6);
  ellipse(cr, cx - 17, cy - 4, 12, 12);
  shade_fill(cr, hex(0xff5a3a), cx - 29, cy - 16, 24, 24, 3, hex(0x5a4020));
  highlight(cr, cx - 20, cy - 8, 4, 3, 0.9);
  cairo_move_to(cr, cx - 5, cy + 10);
  cairo_line_to(cr, cx - 30, cy + 60);
  set(cr, hex(0x5a4020));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // A short orange bar serves as the other eye.
  cairo_move_to(cr, cx + 10, cy - 6);
  cairo_line_to(cr, cx + 28, cy - 2);
  set(cr, hex(0xffa040));
  cairo_set_line_width(cr, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  for (int side : {-1, 1}) {  // coiled-spring moustache
    cairo_move_to(cr, cx, cy + 20);
    // Twelve segments per side. x runs out to 50 × t, while y rises by 14·t² and wobbles by
    // 5·sin(1.9·i), which gives the coiled look.
    for (int i = 1; i <= 12; ++i) {
      double t = i / 12.0;
      cairo_line_to(cr, cx + side * 50 * t, cy + 22 - 14 * t * t + 5 * std::sin(i * 1.9));
    }
    set(cr, hex(0xd8d8e0));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, cx - 14, cy + 34);
  cairo_line_to(cr, cx + 14, cy + 34);
  set(cr, line);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // admiral's bicorne with a gear badge
  cairo_move_to(cr, cx - 90, cy - 40);
  cairo_curve_to(cr, cx - 60, cy - 110, cx + 60, cy - 110, cx + 90, cy - 40);
  cairo_curve_to(cr, cx + 40, cy - 56, cx - 40, cy - 56, cx - 90, cy - 40);
  cairo_close_path(cr);
  shade_fill(cr, hex(0x18203c), cx - 90, cy - 110, 180, 70, 2.2, line);
  cairo_move_to(cr, cx - 86, cy - 44);
  cairo_curve_to(cr, cx - 40, cy - 60, cx + 40, cy - 60, cx + 86, cy - 44);
  set(cr, hex(0xe8c050));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // The gear badge is a 10-tooth star with a red centre, placed on the hat's crown.
  star(cr, cx, cy - 78, 15, 11, 10);
  shade_fill(cr, hex(0xe8c050), cx - 15, cy - 93, 30, 30, 1.4, line);
  ellipse(cr, cx, cy - 78, 5, 5);
  set(cr, hex(0xff4a3a));
  cairo_fill(cr);
}

// part picks the layer: 0 head, 1 dress, 2 skirt, and any other value legs and boots. Every layer
// centres on the same x, so the layers stack into one figure.
void draw_costume_layer(cairo_t* cr, int part, int variant) {
  struct Palette {
    Rgb main, second, hair;
  };
  static constexpr std::array<Palette, 5> looks{{
      {hex(0x1f8f9c), hex(0xf4f7fa), hex(0x8a3b22)},  // courier
      {hex(0xff9a6a), hex(0xfff2a0), hex(0xc8783a)},  // summer
      {hex(0x7a3fb0), hex(0xe8c050), hex(0xe8c060)},  // royal
      {hex(0x23305e), hex(0xd8e4ff), hex(0xd0dcf0)},  // starlight
      {hex(0x2a1620), hex(0xd8283c), hex(0x3a2040)},  // demon
  }};
  // The palette index is variant modulo 5, so variant 7 takes the royal palette (index 2).
  const Palette& p = looks[static_cast<std::size_t>(variant) % looks.size()];
  const double cx = 33;
  switch (part) {
    case 0: {  // head and hair
      ellipse(cr, cx, 20, 15, 15);
      shade_fill(cr, p.hair, cx - 15, 5, 30, 30, 1.2, line);
      ellipse(cr, cx, 23, 11, 11);
      shade_fill(cr, skin, cx - 11, 12, 22, 22, 1.2, line);
      for (int side : {-1, 1}) {
        ellipse(cr, cx + side * 4.5, 24, 1.8, 2.4);
        set(cr, variant == 4 ? hex(0xd8283c) : eye_teal);
        cairo_fill(cr);
      }
      cairo_move_to(cr, cx - 3, 29);
      cairo_curve_to(cr, cx - 1, 31, cx + 1, 31, cx + 3, 29);
      set(cr, line);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      cairo_move_to(cr, cx - 13, 20);
      cairo_curve_to(cr, cx - 10, 8, cx + 10, 8, cx + 13, 20);
      cairo_line_to(cr, cx + 6, 15);
      cairo_line_to(cr, cx, 18);
      cairo_line_to(cr, cx - 6, 15);
      cairo_close_path(cr);
      shade_fill(cr, p.hair, cx - 13, 8, 26, 12, 1.0, line);
      // The accessory is chosen by the raw variant. Every value other than 0 to 3 falls to the
      // horns.
      switch (variant) {
        case 0:  // goggles
          rounded_rect(cr, cx - 12, 8, 24, 6, 3);
          shade_fill(cr, brass, cx - 12, 8, 24, 6, 1.0, line);
          break;
        case 1:  // straw hat
          ellipse(cr, cx, 9, 22, 5);
          shade_fill(cr, hex(0xf0d080), cx - 22, 4, 44, 10, 1.0, line);
          ellipse(cr, cx, 6, 11, 6);
          shade_fill(cr, hex(0xf0d080), cx - 11, 0, 22, 12, 1.0, line);
          break;
        case 2:  // tiara
          polygon(cr, {{cx - 9, 9}, {cx - 6, 2}, {cx - 2, 7}, {cx, 0}, {cx + 2, 7}, {cx + 6, 2}, {cx + 9, 9}});
          shade_fill(cr, p.second, cx - 9, 0, 18, 9, 1.0, line);
          break;
        case 3:  // star clip
          star(cr, cx + 10, 9, 6, 2.5, 5);
          shade_fill(cr, hex(0xfff0a0), cx + 4, 3, 12, 12, 1.0, line);
          break;
        default:  // horns
          for (int side : {-1, 1}) {
            polygon(cr, {{cx + side * 8, 10}, {cx + side * 16, 0}, {cx + side * 12, 12}});
            // Both horns share one shading box, so they are lit as a pair.
            shade_fill(cr, hex(0x3a2a3a), cx - 16, 0, 32, 12, 1.0, line);
          }
          break;
      }
      break;
    }
    case 1: {  // dress: torso and arms
      // The sleeves are drawn first, with skin-coloured hands at y = 60, and the torso goes over
      // their tops.
      for (int side : {-1, 1}) {
        rounded_rect(cr, cx + side * 14 - 4, 37, 8, 22, 4);
        shade_fill(cr, p.main, cx + side * 14 - 4, 37, 8, 22, 1.0, line);
        ellipse(cr, cx + side * 14, 60, 3.5, 3.5);
        set(cr, skin);
        cairo_fill(cr);
      }
      mirrored_polygon(cr, cx, {{6, 34}, {11, 38}, {10, 58}, {0, 60}});
      shade_fill(cr, p.main, cx - 11, 34, 22, 26, 1.2, line);
      mirrored_polygon(cr, cx, {{4, 34}, {7, 37}, {0, 44}});
      set(cr, p.second);
      cairo_fill(cr);
      // Only the starlight variant gets a chest star.
      if (variant == 3) {
        star(cr, cx, 49, 4, 1.8, 5);
        set(cr, hex(0xfff0a0));
        cairo_fill(cr);
      }
      break;
    }
    case 2: {  // skirt; the demon one brings its wings, drawn behind the whole figure
      // The demon wings live in this layer and are drawn before the skirt, so the skirt covers
      // their roots.
      if (variant == 4) {
        for (int side : {-1, 1}) {
          cairo_move_to(cr, cx + side * 6, 44);
          cairo_curve_to(cr, cx + side * 20, 28, cx + side * 32, 30, cx + side * 32, 40);
          cairo_line_to(cr, cx + side * 26, 46);
          cairo_line_to(cr, cx + side * 28, 56);
          cairo_line_to(cr, cx + side * 18, 54);
          cairo_close_path(cr);
          shade_fill(cr, hex(0x4a1830), cx - 32, 28, 64, 30, 1.0, line);
        }
      }
      mirrored_polygon(cr, cx, {{9, 57}, {16, 74}, {0, 76}});
      // The courier skirt uses the white trim colour instead of its main colour.
      shade_fill(cr, variant == 0 ? trim : p.main, cx - 16, 57, 32, 19, 1.2, line);
      cairo_move_to(cr, cx - 15, 72);
      cairo_line_to(cr, cx + 15, 72);
      set(cr, p.second);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      break;
    }
    default: {  // legs and boots
      for (int side : {-1, 1}) {
        rounded_rect(cr, cx + side * 6 - 3.5, 70, 7, 16, 3);
        set(cr, skin);
        cairo_fill(cr);
        // Boots start at y = 80 and cover the lower part of the legs (y = 70 to 86). They are
        // brown for courier, tan for summer, and the palette's second colour otherwise.
        rounded_rect(cr, cx + side * 6 - 4.5, 80, 9, 12, 3);
        shade_fill(cr, variant == 0 ? hex(0x6a4026) : variant == 1 ? hex(0xf0c070) : p.second, cx + side * 6 - 4.5, 80, 9,
                   12, 1.0, line);
      }
      break;
    }
  }
}

}  // namespace tav::assetgen
