/*
 * Text goes straight to the glyph service; numbers become digit images drawn right to left,
 * stopping once the value is spent.
 */
#include "present/text.h"

#include "platform/platform.h"
#include "services/glyph_text.h"
#include "services/graphics.h"

namespace tav {

namespace {

constexpr int digit_advance_px = 14;

}  // namespace

void draw_text(int x, int y, std::string_view text) { draw_glyph_text(x, y, text); }

void draw_number(int value, int x, int y, int digits) {
  if (value < 0) value = 0;
  for (int j = 0; j < digits; ++j) {
    int digit = value % 10;
    const int handle = image_at(ImageTable::label, label_digit_first + digit);
    // With value 305, digits 4 and x 100, the 5 is drawn at 154, the 0 at 140 and the 3 at 126.
    DrawImage(x + digit_advance_px * (digits - j) - 2, y - 1, handle, 1);
    value /= 10;
    if (value == 0) break;
  }
}

void draw_times_row(int y) { draw_glyph_text(190, y, "*        =", 1.0, 192); }

}  // namespace tav
