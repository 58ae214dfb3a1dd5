/*
 * Implements the path builders, gradient fills, glows and text helpers declared in draw.h on top
 * of cairo. The path builders only add to the current path and leave painting to the caller, while
 * shade_fill and linear_fill paint and consume whatever path is current. glow and orb clear the
 * path and fill their own circles. Text widths come from whatever font is selected on cr, so
 * select_font or fit_font must run before any measuring or drawing. Each pattern is destroyed once
 * it has been set as the source, and cairo keeps its own reference to it.
 */
#include "assetgen/pictures/draw.h"

#include <string>

namespace tav::assetgen {

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // The radius is clamped to half the shorter side so opposite corners never overlap. For example,
  // a 40 × 22 box with r 20 draws corners of radius 11.
  r = std::min(r, std::min(w, h) / 2);
  // Starting a new sub-path stops cairo drawing a line from the previous current point to the
  // first arc. The four arcs then run clockwise from the top-right corner, and cairo joins them
  // with straight edges.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
  cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
  cairo_arc(cr, x + r, y + r, r, pi, 1.5 * pi);
  cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // A zero radius would make the scaled matrix singular, so such an ellipse adds nothing.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // A unit circle drawn under this scale becomes the ellipse. The path is stored in device space,
  // so restoring the matrix keeps the shape without scaling the line width of later strokes.
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
  cairo_restore(cr);
}

void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts) {
  bool first = true;
  for (auto [x, y] : pts) {
    if (first) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
    first = false;
  }
  cairo_close_path(cr);
}

void mirrored_polygon(cairo_t* cr, double cx, std::initializer_list<std::pair<double, double>> right_half) {
  bool first = true;
  for (auto [x, y] : right_half) {
    if (first) cairo_move_to(cr, cx + x, y);
    else cairo_line_to(cr, cx + x, y);
    first = false;
  }
  // The right half is walked top to bottom at cx + x, then back up in reverse at cx − x. For
  // example, cx 100 with (10,0),(20,50) gives (110,0),(120,50),(80,50),(90,0).
  for (auto it = std::rbegin(right_half); it != std::rend(right_half); ++it) cairo_line_to(cr, cx - it->first, it->second);
  cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double r_out, double r_in, int points, double turn) {
  for (int i = 0; i < points * 2; ++i) {
    // There are 2 × points vertices spaced pi/points apart, alternating between the outer and
    // inner radius, and the first one points straight up before turn is added. For example, 5
    // points gives 10 vertices every 36°.
    double a = turn - pi / 2 + i * pi / points;
    double r = i % 2 == 0 ? r_out : r_in;
    if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void shade_fill(cairo_t* cr, Rgb base, double x, double y, double w, double h, double outline_px, Rgb outline) {
  // The gradient axis runs from the top-left of the box to (x + 0.7w, y + h). The colour goes from
  // base lightened by 0.35, to base at 45%, to base darkened by 0.45 at the far end.
  cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x + w * 0.7, y + h);
  Rgb hi = lighter(base, 0.35), lo = darker(base, 0.45);
  cairo_pattern_add_color_stop_rgb(p, 0.0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 0.45, base.r, base.g, base.b);
  cairo_pattern_add_color_stop_rgb(p, 1.0, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  if (outline_px > 0) {
    // The path is kept here so the outline can be stroked over the fill. A non-positive outline_px
    // only fills.
    cairo_fill_preserve(cr);
    set(cr, outline);
    cairo_set_line_width(cr, outline_px);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  } else {
    cairo_fill(cr);
  }
  cairo_pattern_destroy(p);
}

void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
  if (r <= 0) return;
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0.0, c.r, c.g, c.b, alpha);
  // Alpha drops to 55% at 35% of the radius, then to zero at r.
  cairo_pattern_add_color_stop_rgba(p, 0.35, c.r, c.g, c.b, alpha * 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1.0, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * pi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void orb(cairo_t* cr, double cx, double cy, double r, Rgb rim, double core) {
  glow(cr, cx, cy, r, rim, 0.55);
  // The body covers 0.72 r inside the 0.55-alpha halo, with its focal point nudged 0.12 r up-left.
  // With core 0.45, the stops are white at 0 and 0.45, hot at 0.6425, rim at 0.88, and transparent
  // at 1.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.12, cy - r * 0.12, 0, cx, cy, r * 0.72);
  Rgb hot = lighter(rim, 0.6);
  cairo_pattern_add_color_stop_rgba(p, 0.0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(p, core, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(p, core + (1 - core) * 0.35, hot.r, hot.g, hot.b, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.88, rim.r, rim.g, rim.b, 1);
  cairo_pattern_add_color_stop_rgba(p, 1.0, rim.r, rim.g, rim.b, 0);
  cairo_set_source(cr, p);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * pi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void linear_fill(cairo_t* cr, double x0, double y0, double x1, double y1,
                 std::initializer_list<std::pair<double, Rgb>> stops, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  // Every stop gets the same alpha, and the fill consumes the current path.
  for (auto [t, c] : stops) cairo_pattern_add_color_stop_rgba(p, t, c.r, c.g, c.b, alpha);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void highlight(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  // A unit radial gradient under the scaled matrix gives an elliptical soft spot that is white in
  // the centre and fades out at the edge.
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void select_font(cairo_t* cr, Font f, double size_px) {
  const char* family = "DejaVu Sans";
  cairo_font_slant_t slant = CAIRO_FONT_SLANT_NORMAL;
  // Every face is bold unless a case below changes it. Hinting is switched off so glyph advances
  // scale in proportion to size, which fit_font relies on.
  cairo_font_weight_t weight = CAIRO_FONT_WEIGHT_BOLD;
  switch (f) {
    case Font::sans_bold: break;
    case Font::sans: weight = CAIRO_FONT_WEIGHT_NORMAL; break;
    case Font::serif_bold: family = "DejaVu Serif"; break;
    // The comma operator sets family, slant and weight together.
    case Font::serif_italic: family = "DejaVu Serif", slant = CAIRO_FONT_SLANT_ITALIC, weight = CAIRO_FONT_WEIGHT_NORMAL; break;
    case Font::mono_bold: family = "DejaVu Sans Mono"; break;
    case Font::condensed_bold: family = "DejaVu Sans Condensed"; break;
    default: break;
  }
  cairo_select_font_face(cr, family, slant, weight);
  cairo_set_font_size(cr, size_px);
  cairo_font_options_t* o = cairo_font_options_create();
  cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, o);
  cairo_font_options_destroy(o);
}

double text_width(cairo_t* cr, std::string_view text) {
  std::string s(text);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  // The advance width is how far the pen moves, not the ink extents. The string copy supplies the
  // NUL terminator that cairo needs.
  return e.x_advance;
}

void outlined_text(cairo_t* cr, std::string_view text, double x, double y, double align, Rgb fill, Rgb outline,
                   double outline_px, double alpha) {
  std::string s(text);
  double w = text_width(cr, text);
  cairo_new_path(cr);
  cairo_move_to(cr, x - w * align, y);
  cairo_text_path(cr, s.c_str());
  if (outline_px > 0) {
    set(cr, outline, alpha);
    // The stroke is centred on the glyph edge, so doubling it leaves outline_px showing outside.
    // The fill painted afterwards covers the inner half.
    cairo_set_line_width(cr, outline_px * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  set(cr, fill, alpha);
  cairo_fill(cr);
}

void fancy_text(cairo_t* cr, std::string_view text, double x, double y, double align, Rgb top, Rgb bottom,
                Rgb outline, double outline_px) {
  std::string s(text);
  double w = text_width(cr, text);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  double x0 = x - w * align;
  // drop shadow
  cairo_new_path(cr);
  // The shadow is offset by 0.8 × outline_px down and right, stroked and filled in 55% black
  // beneath the real text.
  cairo_move_to(cr, x0 + outline_px * 0.8, y + outline_px * 0.8);
  cairo_text_path(cr, s.c_str());
  cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
  cairo_set_line_width(cr, outline_px * 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y);
  cairo_text_path(cr, s.c_str());
  set(cr, outline);
  cairo_set_line_width(cr, outline_px * 2);
  cairo_stroke_preserve(cr);
  // The gradient spans from the font ascent above the baseline down to the baseline. Descenders
  // take the bottom colour under cairo's default pad extend.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y - fe.ascent, 0, y);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

double fit_font(cairo_t* cr, Font f, std::string_view text, double w, double max_px) {
  double size = max_px;
  select_font(cr, f, size);
  double tw = text_width(cr, text);
  // The size scales linearly with the width. For example, 300 px of text at 17 into w 200 gives 17
  // × 200/300 ≈ 11.3, and the result never goes below 4. Selecting the font again leaves cr at the
  // returned size.
  if (tw > w && tw > 0) size = std::max(4.0, size * w / tw);
  select_font(cr, f, size);
  return size;
}

}  // namespace tav::assetgen
