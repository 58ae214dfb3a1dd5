/*
 * Draws bitmap-font text one glyph per byte. Each glyph image is looked up in the font table and
 * drawn at angle 0 about its cell centre. scale_to_fit picks one scale for a block of lines from
 * the widest line and the total height, and draw_lines_in_box uses that scale to centre the block,
 * and each line in it, inside a box.
 */
#include "services/glyph_text.h"

#include <algorithm>
#include <cmath>

#include "platform/platform.h"
#include "services/graphics.h"

namespace tav {

namespace {

// The glyph a character shows, or -1 when the character is skipped.
int glyph_for(unsigned char c) {
  // Skipped bytes still take their place, since the drawing position follows the byte index.
  if (c <= 16 || c > 127) return -1;
  if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
  return c;
}

int scaled(double px, double scale) { return static_cast<int>(std::lround(px * scale)); }

constexpr double line_pitch_cells = 1.1;  // rows a little apart, so tall glyphs never touch

}  // namespace

void draw_glyph_text(int x, int y, std::string_view text, double scale, int brightness) {
  SetDrawBrightness(brightness, brightness, brightness);
  for (std::size_t i = 0; i < text.size(); ++i) {
    int glyph = glyph_for(static_cast<unsigned char>(text[i]));
    if (glyph < 0) continue;
    const double centre = glyph_advance_px * static_cast<double>(i) + glyph_advance_px / 2.0;
    DrawImageRotated(x + scaled(centre, scale), y + scaled(glyph_cell_px / 2.0, scale), scale, 0.0,
                     image_at(ImageTable::font, glyph), 1, 0);
  }
  // Brightness is put back to full, so later drawing is untouched.
  SetDrawBrightness(255, 255, 255);
}

int glyph_text_width(std::string_view text, double scale) {
  return scaled(glyph_advance_px * static_cast<double>(text.size()), scale);
}

double scale_to_fit(std::span<const std::string_view> lines, TextBox box, double max_scale) {
  double scale = max_scale;
  for (std::string_view line : lines)
    if (!line.empty()) scale = std::min(scale, box.w / (glyph_advance_px * static_cast<double>(line.size())));
  // Empty lines set no width limit but still count toward the height; with no lines at all the
  // result is max_scale.
  if (!lines.empty()) scale = std::min(scale, box.h / (glyph_cell_px * line_pitch_cells * static_cast<double>(lines.size())));
  return scale;
}

void draw_lines_in_box(std::span<const std::string_view> lines, TextBox box, double max_scale) {
  const double scale = scale_to_fit(lines, box, max_scale);
  const double pitch = glyph_cell_px * line_pitch_cells * scale;
  // Centres the block of lines, then sits each glyph cell in the middle of its taller pitch row:
  // with pitch 14 and cells 12.7 tall, the first row starts 0.6 below the box top.
  const double top = box.y + (box.h - pitch * static_cast<double>(lines.size())) / 2 + (pitch - glyph_cell_px * scale) / 2;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Integer halving, so an odd leftover width puts the extra pixel on the right.
    const int x = box.x + (box.w - glyph_text_width(lines[i], scale)) / 2;
    draw_glyph_text(x, static_cast<int>(std::lround(top + pitch * static_cast<double>(i))), lines[i], scale);
  }
}

}  // namespace tav
