// Bitmap-font text and digit-image numbers, shared by the in-stage drawing and the front-end screens.
// Glyphs are 24 x 24 and advance 20 pixels; digits are 14 pixels apart and right-aligned.
#pragma once

#include <string_view>

namespace tav {

// Glyph i of the text centred at (x + 20i + 10, y + 12) at full brightness. Lower-case letters use
// the upper-case glyphs, every other printable character its own (so replay names keep their "_"
// and "."), codes up to 16 and bytes above 127 are skipped (their place stays empty).
void draw_text(int x, int y, std::string_view text);

// The value right-aligned in a field of `digits` digits: the j-th digit from the right is drawn by
// its top-left corner at (x + 14 * digits - 2 - 14j, y - 1). No leading zeros, at least one digit;
// a negative value draws as 0 and digits beyond the field are not drawn.
void draw_number(int value, int x, int y, int digits);

// "*        =" of the stage-end tally: "*" centred at x 200 and "=" at x 380, at brightness 192.
void draw_times_row(int y);

}  // namespace tav
