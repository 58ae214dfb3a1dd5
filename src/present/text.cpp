#include "present/text.h"

#include "platform/platform.h"
#include "shell/graphics.h"

namespace tav {

namespace {

constexpr int glyph_advance_px = 20;
constexpr int glyph_half_px = 12;
constexpr int digit_advance_px = 14;

// The glyph a character shows, or -1 when the character is skipped.
int glyph_for(unsigned char c) {
  if (c <= 16 || c > 127) return -1;
  if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
  return c;
}

void draw_glyphs(int x, int y, std::string_view text, int brightness) {
  SetDrawBrightness(brightness, brightness, brightness);
  for (std::size_t i = 0; i < text.size(); ++i) {
    int glyph = glyph_for(static_cast<unsigned char>(text[i]));
    if (glyph < 0) continue;
    int cx = x + glyph_advance_px * static_cast<int>(i) + glyph_advance_px / 2;
    DrawImageRotated(cx, y + glyph_half_px, 1.0, 0.0, image_at(ImageTable::font, glyph), 1, 0);
  }
  SetDrawBrightness(255, 255, 255);
}

}  // namespace

void draw_text(int x, int y, std::string_view text) { draw_glyphs(x, y, text, 255); }

void draw_number(int value, int x, int y, int digits) {
  if (value < 0) value = 0;
  for (int j = 0; j < digits; ++j) {
    int digit = value % 10;
    const int handle = image_at(ImageTable::label, label_digit_first + digit);
    DrawImage(x + digit_advance_px * (digits - j) - 2, y - 1, handle, 1);
    value /= 10;
    if (value == 0) break;
  }
}

void draw_times_row(int y) { draw_glyphs(190, y, "*        =", 192); }

}  // namespace tav
