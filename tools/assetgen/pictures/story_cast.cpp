// The story's cast as busts: people of the coast from one parametric figure, the clockwork folk
// from riveted brass, and the six commanders each with a silhouette of their own.
#include "assetgen/pictures/story_cast.h"

#include <cmath>

namespace tav::assetgen::story_art {

namespace {

// Shared palette for the busts; `line` is the outline colour handed to every shade_fill and stroke
// below, so changing it recolours all outlines at once.
constexpr Rgb line = hex(0x1a1218), skin = hex(0xffd9c0), brass = hex(0xc9a040), copper = hex(0xc06a3a),
              iron = hex(0x6a6e78);

// Hair::long_hair and Hair::hood also get a large ellipse behind the head in person(); Hair::none
// paints no hair at all.
enum class Hair { none, short_cut, bun, long_hair, hood };
enum class Hat { none, cap, helmet, souwester };
// grin and open share one closed, filled mouth shape and differ only in how far its lower curve
// dips below y (11 versus 14).
enum class Mouth { smile, stern, grin, open };

// A coast person's whole appearance, filled positionally in draw_bust, so the field order here is
// the order of every initialiser list there; reordering fields silently re-maps colours.
struct Look {
  // `hair` also colours the beard, so a face with Hair::none and a beard still needs a hair
  // colour, as Kell's grey shows.
  Rgb skin, hair, coat, collar, eyes;
  Hair hair_style;
  Hat hat;
  // Read only when hat is not Hat::none; the busts with no hat pass {} here.
  Rgb hat_colour;
  bool beard, glasses;
  Mouth mouth;
  double size;  // 1 adult, smaller for children
};

// Sets colour, width and round caps, then strokes; cairo_stroke consumes the current path, so each
// call needs a freshly built path.
void stroke(cairo_t* cr, Rgb c, double w, double a = 1.0) {
  set(cr, c, a);
  cairo_set_line_width(cr, w);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Paints both eyes at x = ±16, each from five layers: white, iris, pupil, catchlight and an upper
// lid stroke. `open` squashes only the vertical radii and lid heights. With open = 0.6 the white
// is 9 × 0.6 = 5.4 tall and the lid's control points sit at dy − 6.6.
void simple_eyes(cairo_t* cr, Rgb iris, double dy = 0, double open = 1.0) {
  for (int side : {-1, 1}) {
    ellipse(cr, side * 16, dy, 7, 9 * open);
    set(cr, Rgb{1, 1, 1});
    cairo_fill(cr);
    ellipse(cr, side * 16, dy + 1, 5, 7 * open);
    set(cr, iris);
    cairo_fill(cr);
    ellipse(cr, side * 16, dy + 2, 2.4, 3.2 * open);
    set(cr, hex(0x0a0a12));
    cairo_fill(cr);
    // The catchlight sits up and inward by 2 and keeps its size whatever `open` is.
    ellipse(cr, side * 16 - 2, dy - 2, 1.6, 1.8);
    set(cr, Rgb{1, 1, 1});
    cairo_fill(cr);
    cairo_move_to(cr, side * 16 - 8, dy - 8 * open + 1);
    cairo_curve_to(cr, side * 16 - 3, dy - 11 * open, side * 16 + 3, dy - 11 * open, side * 16 + 8, dy - 7 * open);
    stroke(cr, line, 2.4);
  }
}

// Draws the mouth centred on x = 0 at height y; with a beard, person() calls this twice with the
// same y.
void mouth(cairo_t* cr, Mouth m, double y) {
  switch (m) {
    case Mouth::smile:
      cairo_move_to(cr, -9, y);
      cairo_curve_to(cr, -4, y + 6, 4, y + 6, 9, y);
      stroke(cr, line, 2.2);
      break;
    // The stern line sits 2 below y, level with the middle of the curved shapes.
    case Mouth::stern:
      cairo_move_to(cr, -9, y + 2);
      cairo_line_to(cr, 9, y + 2);
      stroke(cr, line, 2.6);
      break;
    case Mouth::grin:
    case Mouth::open:
      cairo_move_to(cr, -10, y - 1);
      cairo_curve_to(cr, -5, y + (m == Mouth::grin ? 11 : 14), 5, y + (m == Mouth::grin ? 11 : 14), 10, y - 1);
      // Closing the path makes a filled opening; fill_preserve keeps the path so the stroke can
      // outline the same shape.
      cairo_close_path(cr);
      set(cr, hex(0x7a2230));
      cairo_fill_preserve(cr);
      stroke(cr, line, 1.8);
      break;
  }
}

// Paints a coat from the neck line y = 48 down to y = 200; `w` widens only the x coordinates, so w
// = 1.2 puts the hem at ±129.6 while the height stays 152.
void coat(cairo_t* cr, Rgb c, Rgb collar, double w = 1.0) {
  cairo_move_to(cr, -30 * w, 48);
  cairo_curve_to(cr, -90 * w, 56, -104 * w, 90, -108 * w, 200);
  cairo_line_to(cr, 108 * w, 200);
  cairo_curve_to(cr, 104 * w, 90, 90 * w, 56, 30 * w, 48);
  cairo_close_path(cr);
  shade_fill(cr, c, -108 * w, 48, 216 * w, 150, 2.2, line);
  // Each lapel is a quadrilateral mirrored by `side`; both lapels pass the same shade box, ±44·w
  // across and 48 high.
  for (int side : {-1, 1}) {
    polygon(cr, {{side * 8.0, 48}, {side * 44 * w, 56}, {side * 24 * w, 96}, {side * 2.0, 70}});
    shade_fill(cr, collar, -44 * w, 48, 88 * w, 48, 1.8, line);
  }
}

// Builds a bust from a Look in back-to-front order: coat, neck, back hair, face, cheeks, eyes,
// mouth, beard, glasses, front hair, hat. The save/scale/restore pair makes L.size shrink the
// whole figure around the face centre, so a child at 0.8 keeps its face on the caller's anchor.
void person(cairo_t* cr, const Look& L) {
  cairo_save(cr);
  cairo_scale(cr, L.size, L.size);
  coat(cr, L.coat, L.collar);
  // The neck block from y 30 to 56 bridges the face's lower edge and the coat's neck line at 48.
  rounded_rect(cr, -12, 30, 24, 26, 8);
  shade_fill(cr, darker(L.skin, 0.1), -12, 30, 24, 26, 1.6, line);
  // Long hair and hoods need a mass behind the head, so it is painted before the face ellipse
  // covers its middle.
  if (L.hair_style == Hair::long_hair || L.hair_style == Hair::hood) {
    ellipse(cr, 0, 14, 56, 64);
    shade_fill(cr, L.hair, -56, -50, 112, 128, 2, line);
  }
  ellipse(cr, 0, 0, 40, 46);
  shade_fill(cr, L.skin, -40, -46, 80, 92, 2, line);
  for (int side : {-1, 1}) {
    ellipse(cr, side * 22, 16, 7, 4);
    set(cr, hex(0xff8a8a), 0.35);
    cairo_fill(cr);
  }
  simple_eyes(cr, L.eyes, 2);
  mouth(cr, L.mouth, 24);
  // The beard is an outer curve round the jaw with a notch cut up toward the mouth; the mouth is
  // painted again afterwards so it shows above the beard's fill wherever they overlap.
  if (L.beard) {
    cairo_move_to(cr, -38, 4);
    cairo_curve_to(cr, -36, 56, 36, 56, 38, 4);
    cairo_curve_to(cr, 30, 30, 16, 20, 0, 34);
    cairo_curve_to(cr, -16, 20, -30, 30, -38, 4);
    cairo_close_path(cr);
    shade_fill(cr, L.hair, -38, 4, 76, 52, 1.6, line);
    mouth(cr, L.mouth, 24);
  }
  // Glasses are unfilled rings a little larger than the eye whites, stroked after the eyes so the
  // frames lie on top.
  if (L.glasses)
    for (int side : {-1, 1}) {
      ellipse(cr, side * 16, 2, 11, 10);
      stroke(cr, hex(0x6a5030), 2.2);
    }
  // Long hair falls through to the short-cut fringe, so it gets both the back mass above and this
  // cap.
  switch (L.hair_style) {
    case Hair::short_cut:
    case Hair::long_hair:
      cairo_move_to(cr, -42, -4);
      cairo_curve_to(cr, -44, -58, 44, -62, 42, -4);
      cairo_curve_to(cr, 30, -26, 10, -30, 0, -20);
      cairo_curve_to(cr, -12, -30, -30, -26, -42, -4);
      cairo_close_path(cr);
      shade_fill(cr, L.hair, -44, -60, 88, 56, 2, line);
      break;
    // A bun is a small ellipse on top plus a smooth cap whose lower edge arches up to −32.
    case Hair::bun:
      ellipse(cr, 0, -54, 20, 16);
      shade_fill(cr, L.hair, -20, -70, 40, 32, 2, line);
      cairo_move_to(cr, -42, -2);
      cairo_curve_to(cr, -42, -52, 42, -52, 42, -2);
      cairo_curve_to(cr, 24, -32, -24, -32, -42, -2);
      cairo_close_path(cr);
      shade_fill(cr, L.hair, -42, -52, 84, 50, 2, line);
      break;
    // The hood reaches down to y = 20 at the sides, framing the face; five lighter puffs along its
    // front drop 8 for each step from the middle, so i = ±2 sits at −24.
    case Hair::hood:
      cairo_move_to(cr, -48, 20);
      cairo_curve_to(cr, -60, -70, 60, -70, 48, 20);
      cairo_curve_to(cr, 40, -30, -40, -30, -48, 20);
      cairo_close_path(cr);
      shade_fill(cr, L.hair, -60, -70, 120, 90, 2, line);
      for (int i = -2; i <= 2; ++i) {  // fluffy rim
        ellipse(cr, i * 18, -40 + std::abs(i) * 8, 12, 10);
        shade_fill(cr, lighter(L.hair, 0.3), i * 18 - 12, -50 + std::abs(i) * 8, 24, 20, 1, line);
      }
      break;
    default: break;
  }
  // Hats come last so they cover the top of any hair.
  switch (L.hat) {
    case Hat::cap:
      cairo_move_to(cr, -44, -22);
      cairo_curve_to(cr, -44, -70, 44, -70, 44, -22);
      cairo_close_path(cr);
      shade_fill(cr, L.hat_colour, -44, -70, 88, 48, 2, line);
      rounded_rect(cr, -50, -26, 100, 10, 5);
      shade_fill(cr, darker(L.hat_colour, 0.4), -50, -26, 100, 10, 1.6, line);
      star(cr, 0, -42, 9, 4, 5);
      set(cr, hex(0xffd24a));
      cairo_fill(cr);
      break;
    case Hat::helmet:
      cairo_move_to(cr, -48, -8);
      cairo_curve_to(cr, -50, -78, 50, -78, 48, -8);
      cairo_line_to(cr, 56, -4);
      cairo_line_to(cr, -56, -4);
      cairo_close_path(cr);
      shade_fill(cr, L.hat_colour, -56, -78, 112, 74, 2, line);
      break;
    // The sou'wester's brim reaches ±62, wider than the face, and its underside curve rises to −18
    // in the middle.
    case Hat::souwester:
      cairo_move_to(cr, -62, -4);
      cairo_curve_to(cr, -50, -80, 50, -80, 62, -4);
      cairo_curve_to(cr, 40, -18, -40, -18, -62, -4);
      cairo_close_path(cr);
      shade_fill(cr, L.hat_colour, -62, -80, 124, 76, 2, line);
      break;
    default: break;
  }
  cairo_restore(cr);
}

// A riveted brass head with two lens eyes; the body is a barrel of plates.
void clockwork(cairo_t* cr, Rgb metal, Rgb eye, double eye_size, bool horn) {
  // The body is a rounded block from y 46 to 206, darker than the head, carrying three gears.
  rounded_rect(cr, -80, 46, 160, 160, 30);
  shade_fill(cr, darker(metal, 0.15), -80, 46, 160, 160, 2.2, line);
  // Gears at x −30, 0 and 30; the middle one sits 20 lower because of i % 2.
  for (int i = 0; i < 3; ++i) {
    star(cr, -30 + i * 30, 110 + (i % 2) * 20, 14, 11, 10);
    shade_fill(cr, lighter(metal, 0.2), -44 + i * 30, 96, 28, 28, 1.2, line);
  }
  rounded_rect(cr, -46, -50, 92, 96, 26);
  shade_fill(cr, metal, -46, -50, 92, 96, 2.2, line);
  // Six rivets 15.2 apart run from −38 to −38 + 5 × 15.2 = 38, so the row is symmetric.
  for (int i = 0; i < 6; ++i) {
    ellipse(cr, -38 + i * 15.2, -40, 2.4, 2.4);
    set(cr, darker(metal, 0.5));
    cairo_fill(cr);
  }
  // Each eye is a darker socket ring 4 wider than the lens, a glow reaching 1.8 × eye_size, the
  // lit lens and a highlight shifted up and left by 0.35 × eye_size.
  for (int side : {-1, 1}) {
    ellipse(cr, side * 19, -4, eye_size + 4, eye_size + 4);
    shade_fill(cr, darker(metal, 0.3), side * 19 - eye_size - 4, -eye_size - 8, 2 * eye_size + 8, 2 * eye_size + 8, 1.6, line);
    glow(cr, side * 19, -4, eye_size * 1.8, eye, 0.6);
    ellipse(cr, side * 19, -4, eye_size, eye_size);
    set(cr, lighter(eye, 0.3));
    cairo_fill(cr);
    highlight(cr, side * 19 - eye_size * 0.35, -4 - eye_size * 0.35, eye_size * 0.4, eye_size * 0.3, 0.9);
  }
  if (horn) {  // a speaking trumpet where a mouth would be
    polygon(cr, {{-6, 22}, {6, 22}, {26, 44}, {-26, 44}});
    shade_fill(cr, hex(0xe8c050), -26, 22, 52, 22, 1.8, line);
  } else {
    rounded_rect(cr, -14, 24, 28, 8, 4);
    set(cr, darker(metal, 0.55));
    cairo_fill(cr);
  }
}


}  // namespace

// Draws Mel around the body with the head above; wings first so body and head overlap their roots,
// then tail, body, belly, ears, head, eyes and nose.
void draw_mel(cairo_t* cr, double flap, bool worried) {
  const Rgb fur = hex(0xb9a7ff), belly = hex(0xf1ecff), wing = hex(0xd7f6ff);
  glow(cr, 0, 0, 70, hex(0x9ad8ff), 0.25);
  // Each wing gets its own save/restore, translated to its shoulder at (±24, −6) and rotated by
  // side × flap, so one flap value opens or folds both wings symmetrically.
  for (int side : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, side * 24, -6);
    cairo_rotate(cr, side * flap);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, side * 30, -42, side * 60, -30, side * 63, -6);
    cairo_curve_to(cr, side * 48, 0, side * 36, 12, side * 6, 18);
    cairo_close_path(cr);
    shade_fill(cr, wing, side < 0 ? -63 : 0, -42, 63, 60, 1.8, line);
    cairo_restore(cr);
  }
  cairo_move_to(cr, 12, 30);
  cairo_curve_to(cr, 42, 42, 36, 72, 12, 66);
  stroke(cr, fur, 12);
  ellipse(cr, 0, 18, 27, 30);
  shade_fill(cr, fur, -27, -12, 54, 60, 2, line);
  ellipse(cr, 0, 24, 15, 18);
  set(cr, belly);
  cairo_fill(cr);
  // Ears come before the head so it hides their bases; worried ears point outward and lower (tips
  // at ±40, −46) instead of up (±30, −66).
  for (int side : {-1, 1}) {
    if (worried) polygon(cr, {{side * 9.0, -39}, {side * 40.0, -46}, {side * 30.0, -24}});
    else polygon(cr, {{side * 9.0, -39}, {side * 30.0, -66}, {side * 30.0, -27}});
    shade_fill(cr, fur, -40, -66, 80, 42, 1.8, line);
  }
  ellipse(cr, 0, -24, 30, 25);
  shade_fill(cr, fur, -30, -49, 60, 50, 2, line);
  for (int side : {-1, 1}) {
    ellipse(cr, side * 12, -27, 7, 9);
    set(cr, hex(0x1a1430));
    cairo_fill(cr);
    ellipse(cr, side * 12 - 2, -30, 2.7, 3.3);
    set(cr, Rgb{1, 1, 1});
    cairo_fill(cr);
    // Worried brows run from near the middle (±6, −40) outward and slightly down.
    if (worried) {
      cairo_move_to(cr, side * 6, -40);
      cairo_line_to(cr, side * 18, -37);
      stroke(cr, line, 2);
    }
  }
  ellipse(cr, 0, -15, 3.6, 2.4);
  set(cr, hex(0xff7aa0));
  cairo_fill(cr);
}

// Dispatches on Who: coast people go through person() with a Look, the clockwork folk through
// clockwork(), and each commander has a hand-drawn case. Who::nobody and any unlisted value draw
// nothing.
void draw_bust(cairo_t* cr, Who who) {
  switch (who) {
    case Who::mel: return draw_mel(cr);
    case Who::oda:
      return person(cr, {skin, hex(0xf0f0f0), hex(0x1d2a4e), hex(0xe8c050), hex(0x4a6a8a), Hair::short_cut, Hat::cap,
                         hex(0x1d2a4e), true, false, Mouth::smile, 1.0});
    case Who::wren:
      return person(cr, {hex(0xf6d6c4), hex(0xc8c8d0), hex(0x8a6ab0), hex(0xf4eedc), hex(0x2fa7b5), Hair::bun, Hat::none,
                         {}, false, true, Mouth::smile, 1.0});
    case Who::pip:
      return person(cr, {hex(0xf2c8a8), hex(0xb06a30), hex(0x8a8a4a), hex(0xd8c090), hex(0x5a8a3a), Hair::short_cut,
                         Hat::helmet, hex(0x6a7040), false, false, Mouth::grin, 1.0});
    case Who::lina:
      return person(cr, {skin, hex(0xf4f4ff), hex(0x7a5ab8), hex(0xdcd6ff), hex(0x4a8ad8), Hair::hood, Hat::none, {},
                         false, false, Mouth::open, 1.0});
    // Kell has Hair::none but a beard, so the grey hair colour is used only for the beard.
    case Who::kell:
      return person(cr, {hex(0xe8b898), hex(0x9a9aa0), hex(0xe8782a), hex(0xf0c040), hex(0x3a6a8a), Hair::none,
                         Hat::souwester, hex(0xf0c030), true, false, Mouth::grin, 1.0});
    // The only Look with size below 1; 0.8 shrinks the whole bust around the face centre.
    case Who::child:
      return person(cr, {skin, hex(0x5a3a22), hex(0xff8a3a), hex(0xfff4dc), hex(0x3a8a5a), Hair::short_cut, Hat::none,
                         {}, false, false, Mouth::grin, 0.8});
    // The two clockwork folk differ in metal, eye colour, eye size (13 versus 9) and whether a
    // trumpet replaces the mouth slit.
    case Who::tock: return clockwork(cr, brass, hex(0x6ae0ff), 13, false);
    case Who::herald: return clockwork(cr, hex(0xb08a3a), hex(0xff5a3a), 9, true);
    case Who::ferrox: {
      // The iron marshal: a riveted helmet with a slit visor, a rust-red plume, olive greatcoat.
      coat(cr, hex(0x5a6a3a), hex(0xc08a4a), 1.1);
      for (int side : {-1, 1}) {
        rounded_rect(cr, side * 92 - 36, 52, 72, 30, 12);
        shade_fill(cr, iron, side * 92 - 36, 52, 72, 30, 2, line);
      }
      // Four gold stars across the chest at x −40, −13, 14 and 41.
      for (int i = 0; i < 4; ++i) {
        star(cr, -40 + i * 27, 120, 8, 4, 5);
        set(cr, hex(0xe8c050));
        cairo_fill(cr);
      }
      // The plume is drawn before the helmet so the helmet hides its root.
      cairo_move_to(cr, 0, -60);
      cairo_curve_to(cr, 20, -120, 70, -110, 90, -70);
      cairo_curve_to(cr, 60, -90, 30, -80, 10, -56);
      cairo_close_path(cr);
      shade_fill(cr, hex(0xb8442a), 0, -120, 90, 64, 1.8, line);
      rounded_rect(cr, -46, -66, 92, 118, 30);
      shade_fill(cr, iron, -46, -66, 92, 118, 2.4, line);
      rounded_rect(cr, -38, -14, 76, 14, 6);
      set(cr, hex(0x141018));
      cairo_fill(cr);
      // The two orange glows in the visor slit act as the eyes.
      glow(cr, -16, -7, 16, hex(0xff8a2a), 0.9);
      glow(cr, 16, -7, 16, hex(0xff8a2a), 0.9);
      // Five bars fan from ±12 at the top to ±32 below; their subpaths accumulate and are stroked
      // once together.
      for (int i = -2; i <= 2; ++i) {  // iron-bar moustache
        cairo_move_to(cr, i * 6, 18);
        cairo_line_to(cr, i * 16, 30);
      }
      stroke(cr, hex(0x3a3a40), 5);
      // Eight helmet rivets, the last at −40 + 7 × 11.4 = 39.8, roughly mirroring the first.
      for (int i = 0; i < 8; ++i) {
        ellipse(cr, -40 + i * 11.4, -56, 2.4, 2.4);
        set(cr, hex(0x3a3a40));
        cairo_fill(cr);
      }
      return;
    }
    case Who::nimbra: {
      // The vain admiral: porcelain face, swept violet hair, white uniform with cold-blue trim,
      // a winding key at her back and a hand mirror.
      cairo_save(cr);
      // The winding key is painted first, tilted 0.4 rad behind the right shoulder, so the body
      // covers its stem.
      cairo_translate(cr, 70, -30);
      cairo_rotate(cr, 0.4);
      rounded_rect(cr, -6, -30, 12, 40, 4);
      shade_fill(cr, brass, -6, -30, 12, 40, 1.6, line);
      for (int side : {-1, 1}) {
        ellipse(cr, side * 16, -36, 16, 10);
        shade_fill(cr, brass, side * 16 - 16, -46, 32, 20, 1.6, line);
      }
      cairo_restore(cr);
      person(cr, {hex(0xf4f0ff), hex(0x8a4ad8), hex(0xf4f6ff), hex(0x5a9ae8), hex(0x7a4ad8), Hair::long_hair,
                  Hat::none, {}, false, false, Mouth::smile, 1.0});
      // Lashes sit just outside each eye (centres at ±16) and stroke outward and up.
      for (int side : {-1, 1}) {  // long lashes
        cairo_move_to(cr, side * 24, -8);
        cairo_line_to(cr, side * 30, -14);
        stroke(cr, line, 2);
      }
      cairo_move_to(cr, -50, -30);
      cairo_curve_to(cr, -30, -90, 60, -90, 70, -40);
      cairo_curve_to(cr, 30, -60, -10, -50, -50, -30);
      shade_fill(cr, hex(0xa86aff), -50, -90, 120, 60, 1.8, line);
      // The hand mirror at the lower left passes brass where other shapes pass the line colour,
      // with a handle below and a glint on the glass.
      ellipse(cr, -70, 120, 26, 32);
      shade_fill(cr, hex(0xe0e8ff), -96, 88, 52, 64, 2.5, brass);
      rounded_rect(cr, -76, 150, 12, 40, 5);
      shade_fill(cr, brass, -76, 150, 12, 40, 1.6, line);
      highlight(cr, -76, 112, 10, 14, 0.9);
      return;
    }
    case Who::tidewrack: {
      // The gruff commodore: a steel face, a beard of steel cables, navy coat and a steaming pipe.
      coat(cr, hex(0x1a2a4a), hex(0xd0d8e0), 1.2);
      // Two rows of brass buttons at x = ±40, y 110 and 146.
      for (int i = 0; i < 2; ++i)
        for (int side : {-1, 1}) {
          ellipse(cr, side * 40, 110 + i * 36, 6, 6);
          shade_fill(cr, hex(0xe8c050), side * 40 - 6, 104 + i * 36, 12, 12, 1.2, line);
        }
      rounded_rect(cr, -44, -50, 88, 100, 22);
      shade_fill(cr, hex(0x8a96a8), -44, -50, 88, 100, 2.4, line);
      // Eyes half open (0.6) and raised 6 give the squint; the brows after them slope down toward
      // the nose.
      simple_eyes(cr, hex(0x3a6aa8), -6, 0.6);
      for (int side : {-1, 1}) {
        cairo_move_to(cr, side * 26, -20);
        cairo_line_to(cr, side * 6, -14);
        stroke(cr, line, 4);
      }
      // Nine cable strands fan from the chin; colour alternates on i % 2, which in C++ is −1 for
      // odd negative i, so odd strands on both sides take the light steel.
      for (int i = -4; i <= 4; ++i) {  // cable beard
        cairo_move_to(cr, i * 9, 14);
        cairo_curve_to(cr, i * 11, 40, i * 12, 56, i * 10, 70);
        stroke(cr, i % 2 ? hex(0xb8c4d0) : hex(0x6a7888), 6);
      }
      // Pipe stem, then bowl on the right, then three steam puffs each 18 higher and 4 wider than
      // the last.
      rounded_rect(cr, 20, 22, 44, 10, 4);
      shade_fill(cr, hex(0x5a3a22), 20, 22, 44, 10, 1.4, line);
      rounded_rect(cr, 56, 6, 16, 22, 5);
      shade_fill(cr, hex(0x5a3a22), 56, 6, 16, 22, 1.4, line);
      for (int i = 0; i < 3; ++i) glow(cr, 70 + i * 10, -8 - i * 18, 12 + i * 4, hex(0xf0f4ff), 0.5);
      // The cap is drawn last: crown, brim band and gold star.
      cairo_move_to(cr, -70, -44);
      cairo_curve_to(cr, -60, -96, 60, -96, 70, -44);
      cairo_close_path(cr);
      shade_fill(cr, hex(0x18203c), -70, -96, 140, 52, 2.2, line);
      rounded_rect(cr, -78, -50, 156, 12, 6);
      shade_fill(cr, hex(0x0e1428), -78, -50, 156, 12, 1.6, line);
      star(cr, 0, -70, 11, 5, 5);
      set(cr, hex(0xe8c050));
      cairo_fill(cr);
      return;
    }
    case Who::cogsworth: {
      // The fussy forgemaster: a copper kettle of a head, stacked lenses, a gear top hat, a clipboard.
      clockwork(cr, copper, hex(0xff6a2a), 10, false);
      // Three brass rings on the right eye, centres moving 4 right and radii growing 5 each, read
      // as stacked lenses.
      for (int i = 0; i < 3; ++i) {
        ellipse(cr, 19 + i * 4, -4, 14 + i * 5, 14 + i * 5);
        stroke(cr, brass, 2.4);
      }
      // The top hat's brim (y −56 to −46) lies over the head's top edge at −50.
      rounded_rect(cr, -36, -110, 72, 60, 6);
      shade_fill(cr, hex(0x2a1a14), -36, -110, 72, 60, 2, line);
      rounded_rect(cr, -56, -56, 112, 10, 5);
      shade_fill(cr, hex(0x2a1a14), -56, -56, 112, 10, 1.6, line);
      star(cr, 0, -84, 16, 12, 10);
      shade_fill(cr, brass, -16, -100, 32, 32, 1.4, line);
      // Each spring starts under the nose at (0, 16) and takes ten steps of 4 outward; y = 16 −
      // 0.2·i² + 3·sin(2i) curls it up, so the tip at i = 10 lands near (±40, −1.3).
      for (int side : {-1, 1}) {  // twirled moustache springs
        cairo_move_to(cr, 0, 16);
        for (int i = 1; i <= 10; ++i) cairo_line_to(cr, side * 4.0 * i, 16 - 0.2 * i * i + 3 * std::sin(i * 2.0));
        stroke(cr, hex(0xe8e0d0), 2.6);
      }
      // The clipboard is tilted −0.2 rad at the lower left; its five ruled lines are stroked
      // together.
      cairo_save(cr);
      cairo_translate(cr, -70, 130);
      cairo_rotate(cr, -0.2);
      rounded_rect(cr, -30, -40, 60, 80, 4);
      shade_fill(cr, hex(0xf4ecd8), -30, -40, 60, 80, 1.8, line);
      for (int i = 0; i < 5; ++i) {
        cairo_move_to(cr, -20, -24 + i * 12);
        cairo_line_to(cr, 20, -24 + i * 12);
      }
      stroke(cr, hex(0x8a8aa0), 1.6);
      cairo_restore(cr);
      return;
    }
    case Who::morvane: {
      // The demon duke: black high collar, crimson eyes, horns, a sickly green aura and a cracked
      // pocket watch at his throat.
      glow(cr, 0, -10, 150, hex(0x6aff5a), 0.35);
      cairo_move_to(cr, -120, 200);
      cairo_curve_to(cr, -110, 90, -80, 40, 0, 44);
      cairo_curve_to(cr, 80, 40, 110, 90, 120, 200);
      cairo_close_path(cr);
      shade_fill(cr, hex(0x1a1018), -120, 40, 240, 160, 2.2, line);
      // High collar wings flare from the neck up to (±96, −30) behind the face; both share one
      // shade box.
      for (int side : {-1, 1}) {
        polygon(cr, {{side * 20.0, 50}, {side * 96.0, -30}, {side * 70.0, 90}});
        shade_fill(cr, hex(0x3a0c18), -96, -30, 192, 120, 2, line);
      }
      ellipse(cr, 0, 0, 38, 48);
      shade_fill(cr, hex(0xb0a8c0), -38, -48, 76, 96, 2, line);
      // Per side: a horn, a red glow and a slanted eye triangle, then a brow falling toward the
      // middle.
      for (int side : {-1, 1}) {
        cairo_move_to(cr, side * 24, -38);
        cairo_curve_to(cr, side * 50, -70, side * 40, -110, side * 66, -120);
        cairo_curve_to(cr, side * 56, -96, side * 62, -64, side * 34, -28);
        cairo_close_path(cr);
        shade_fill(cr, hex(0x2a2028), side < 0 ? -66 : 24, -120, 42, 92, 1.8, line);
        glow(cr, side * 16, 0, 14, hex(0xff2a3a), 0.9);
        polygon(cr, {{side * 6.0, -4}, {side * 28.0, -8}, {side * 24.0, 4}});
        set(cr, hex(0xff3a4a));
        cairo_fill(cr);
        cairo_move_to(cr, side * 4, -14);
        cairo_line_to(cr, side * 30, -22);
        stroke(cr, line, 3.5);
      }
      // The mouth is a lopsided smirk whose left end sits higher than its right.
      cairo_move_to(cr, -10, 28);
      cairo_curve_to(cr, -4, 24, 4, 24, 14, 30);
      stroke(cr, line, 2.4);
      cairo_move_to(cr, -40, -30);
      cairo_curve_to(cr, -30, -60, 30, -60, 40, -30);
      cairo_curve_to(cr, 10, -44, -10, -44, -40, -30);
      shade_fill(cr, hex(0x101010), -40, -60, 80, 30, 1.4, line);
      // Pocket watch at the throat with a jagged crack stroked across its face.
      ellipse(cr, 0, 76, 16, 16);
      shade_fill(cr, hex(0xd8c070), -16, 60, 32, 32, 1.8, line);
      cairo_move_to(cr, -6, 66);
      cairo_line_to(cr, 2, 76);
      cairo_line_to(cr, -2, 86);
      stroke(cr, line, 1.6);
      return;
    }
    default: return;
  }
}

}  // namespace tav::assetgen::story_art
