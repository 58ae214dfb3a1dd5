// Text drawn at run time with the bitmap font, at any size: the menus, the hint strips and the
// notes around the game all write with it, so what they say can follow the moment (the keys as
// bound, a screenshot just taken).
#pragma once

#include <span>
#include <string_view>

namespace tav {

inline constexpr int glyph_advance_px = 20;  // at scale 1
inline constexpr int glyph_cell_px = 24;

struct TextBox {
  int x, y, w, h;
};

// Glyph i of the text centred at (x + s(20i + 10), y + 12s) for scale s. Lower-case letters use the
// upper-case glyphs, every other printable character its own; codes up to 16 and bytes above 127
// are skipped (their place stays empty).
void draw_glyph_text(int x, int y, std::string_view text, double scale = 1.0, int brightness = 255);
int glyph_text_width(std::string_view text, double scale = 1.0);

// The largest scale, up to max_scale, at which every line fits the box one above the other.
double scale_to_fit(std::span<const std::string_view> lines, TextBox box, double max_scale);
// The lines centred in the box, one above the other, all at that one scale.
void draw_lines_in_box(std::span<const std::string_view> lines, TextBox box, double max_scale);

}  // namespace tav
