// Small vector-drawing vocabulary over cairo shared by every painter: colours, shaded shapes
// lit from the top-left, soft glows, outlined text and a seeded random source for cosmetic jitter.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace tav::assetgen {

inline constexpr double pi = 3.14159265358979323846;

struct Rgb {
  double r = 0, g = 0, b = 0;
};

constexpr Rgb hex(std::uint32_t v) {
  return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}
constexpr Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
constexpr Rgb lighter(Rgb c, double t) { return mix(c, Rgb{1, 1, 1}, t); }
constexpr Rgb darker(Rgb c, double t) { return mix(c, Rgb{0, 0, 0}, t); }

inline void set(cairo_t* cr, Rgb c, double a = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// Deterministic cosmetic randomness (never the game's generator).
struct Rng {
  std::uint64_t s;
  explicit Rng(std::uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  std::uint64_t next() {
    std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
  double range(double a, double b) { return a + (b - a) * uniform(); }
};

// Device pixels per user unit: 1 for the standard sheets, 2 for the high-resolution set. Anything
// painted pixel by pixel works at this resolution so it stays as crisp as the vector strokes.
inline int device_scale(cairo_t* cr) {
  double dx = 1, dy = 0;
  cairo_user_to_device_distance(cr, &dx, &dy);
  return std::max(1, static_cast<int>(std::lround(std::hypot(dx, dy))));
}

// ---- paths ------------------------------------------------------------------------------------
void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts);
// A polygon mirrored about x = cx: give the right half's points top to bottom.
void mirrored_polygon(cairo_t* cr, double cx, std::initializer_list<std::pair<double, double>> right_half);
void star(cairo_t* cr, double cx, double cy, double r_out, double r_in, int points, double turn = 0);

// ---- fills ------------------------------------------------------------------------------------
// Fills the current path with a top-left-lit gradient over the box (x, y, w, h): light, base, shade;
// then outlines it. The path is consumed.
void shade_fill(cairo_t* cr, Rgb base, double x, double y, double w, double h, double outline_px = 1.5,
                Rgb outline = hex(0x14101c));
// Radial glow: colour at full alpha in the middle, fading to nothing at r.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha = 1.0);
// A bright orb: glow halo, saturated rim, white-hot core (the look of an enemy bullet).
void orb(cairo_t* cr, double cx, double cy, double r, Rgb rim, double core = 0.45);
void linear_fill(cairo_t* cr, double x0, double y0, double x1, double y1,
                 std::initializer_list<std::pair<double, Rgb>> stops, double alpha = 1.0);
void highlight(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.55);

// ---- text -------------------------------------------------------------------------------------
enum class Font { sans_bold, sans, serif_bold, serif_italic, mono_bold, condensed_bold };
void select_font(cairo_t* cr, Font f, double size_px);
double text_width(cairo_t* cr, std::string_view text);
// Outlined text with its baseline at y; align 0 left, 0.5 centre, 1 right of x.
void outlined_text(cairo_t* cr, std::string_view text, double x, double y, double align, Rgb fill, Rgb outline,
                   double outline_px, double alpha = 1.0);
// Text filled with a vertical gradient from top to bottom colour, with outline and drop shadow.
void fancy_text(cairo_t* cr, std::string_view text, double x, double y, double align, Rgb top, Rgb bottom,
                Rgb outline, double outline_px);
// The largest font size (at most max_px) at which text fits width w.
double fit_font(cairo_t* cr, Font f, std::string_view text, double w, double max_px);

}  // namespace tav::assetgen
