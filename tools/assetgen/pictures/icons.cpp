/*
 * Gives each weapon number a colour from a fixed table and draws its emblem with cairo in a square
 * around a given centre. weapon_colour falls back to entry 0 for any number outside 0..19.
 * weapon_icon lays out each emblem in a 20-unit design space, scales it to the requested size, and
 * leaves the caller's cairo state as it found it.
 */
#include "assetgen/pictures/icons.h"

#include <array>
#include <cmath>

namespace tav::assetgen {

Rgb weapon_colour(int weapon) {
  static constexpr std::array<std::uint32_t, 20> colours{
      0x7f8c99,  // 0 unused
      0x4fc3f7, 0x29b6f6, 0x26c6da, 0xab47bc, 0xff8a65, 0x66bb6a, 0x26a69a, 0x5c9dff,  // 1..8
      0x7e57c2, 0xec407a, 0x8d6e63, 0xffa726, 0x9575cd, 0x9ccc65, 0x78909c, 0x4db6ac,  // 9..16
      0x42a5f5, 0xffca28, 0xffb300};                                                      // 17..19
  // A negative weapon becomes a huge size_t in the cast, so it also fails the bound and takes
  // entry 0.
  return hex(colours[static_cast<std::size_t>(weapon) < colours.size() ? weapon : 0]);
}

void weapon_icon(cairo_t* cr, int weapon, double cx, double cy, double s, Rgb ink) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Emblems use units where the square spans -10..10. For s = 40 each unit is 2 pixels, so a
  // stroke to y = -7 ends 14 pixels above the centre.
  cairo_scale(cr, s / 20.0, s / 20.0);
  set(cr, ink);
  cairo_set_line_width(cr, 2.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  auto dot = [&](double x, double y, double r) {
    // Starts a fresh sub-path so the arc is not joined by a line from a current point left by an
    // earlier shape.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * pi);
    cairo_fill(cr);
  };
  auto line = [&](double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
  };
  switch (weapon) {
    case 1: line(0, 7, 0, -7); dot(0, -7, 2.2); break;                                      // straight gun
    case 2: line(0, 6, -6, -6); line(0, 6, 6, -6); line(0, 6, 0, -7); break;                // spread
    case 3: line(-8, 0, 8, 0); line(-8, 0, -4, -4); line(8, 0, 4, -4); break;               // side guns
    case 4: cairo_arc(cr, 0, 0, 6, 0, 2 * pi); cairo_stroke(cr); dot(0, 0, 2.5); break;    // charge
    case 5: polygon(cr, {{0, -8}, {4, -2}, {4, 7}, {-4, 7}, {-4, -2}}); cairo_fill(cr); break;  // rocket
    case 6: cairo_move_to(cr, -7, 7); cairo_curve_to(cr, -6, -2, 2, -8, 7, -8); cairo_stroke(cr); break;  // blade
    case 7: line(0, 6, -8, -4); line(0, 6, 8, -4); line(0, 6, -3, -7); line(0, 6, 3, -7); break;  // wide spread
    // The wider line holds only for this emblem; cairo_restore below undoes it.
    case 8: cairo_set_line_width(cr, 3.5); line(0, 8, 0, -8); break;                          // laser
    case 9: cairo_rectangle(cr, -8, -3, 16, 6); cairo_stroke(cr); break;                      // docking lance
    case 10: cairo_arc(cr, 0, 0, 7, 0.4, 2 * pi - 0.4); cairo_stroke(cr); dot(7, 0, 2); break;  // rebound
    case 11: polygon(cr, {{0, -8}, {6, 7}, {-6, 7}}); cairo_stroke(cr); line(-3, 2, 3, -1); break;  // drill
    case 12: polygon(cr, {{0, -8}, {3, -3}, {3, 5}, {6, 8}, {-6, 8}, {-3, 5}, {-3, -3}}); cairo_fill(cr); break;
    case 13: dot(-4, 3, 2.5); dot(4, 3, 2.5); dot(0, -4, 2.5); break;                         // short charge
    case 14: cairo_arc(cr, 0, 0, 7, 0, 2 * pi); cairo_stroke(cr); dot(7, 0, 2.5); dot(-7, 0, 2.5); break;
    case 15: star(cr, 0, 0, 8, 4.5, 8); cairo_stroke(cr); break;                             // saw
    case 16: cairo_move_to(cr, -8, 3); cairo_curve_to(cr, -4, -9, 4, -9, 8, 3); cairo_stroke(cr); break;
    case 17: line(0, 7, 0, -7); line(-6, 7, -6, -3); line(6, 7, 6, -3); break;                // three-way gun
    case 18:
    case 19: star(cr, 0, 0, 8, 3.5, 5); cairo_fill(cr); break;                               // gold guns
    // Weapon 0 and every number outside 1..19 get a plain dot.
    default: dot(0, 0, 3); break;
  }
  cairo_restore(cr);
}

}  // namespace tav::assetgen
