// Bitmap-font text, digit-image numbers and the tally's times row, checked by the draw calls they make.
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless.h"
#include "present/text.h"
#include "shell/graphics.h"

namespace tav {
namespace {

class PresentText : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::reset();
    // Each glyph gets its own image, so glyph_of can turn a logged handle back into its character.
    // It searches only the first 128 entries.
    for (int& glyph : font_glyphs) glyph = headless::make_image(24, 24);
    // Digits 0 to 9 live in label slots 60 to 69, and digit_of maps a handle back to its digit.
    for (int d = 0; d < 10; ++d) label_images[60 + d] = headless::make_image(20, 26);
    headless::set_logging(true);
  }
  int glyph_of(int handle) const {
    for (int i = 0; i < 128; ++i)
      if (font_glyphs[i] == handle) return i;
    return -1;
  }
  int digit_of(int handle) const {
    for (int d = 0; d < 10; ++d)
      if (label_images[60 + d] == handle) return d;
    return -1;
  }
};

TEST_F(PresentText, GlyphsAreCentredTwentyPixelsApart) {
  draw_text(209, 77, "STAGE CLEAR");
  const auto& calls = headless::log();
  ASSERT_EQ(calls.size(), 11u);
  EXPECT_EQ(calls[0].op, "DrawImageRotated");
  // Glyphs are drawn rotated about their centre: 209 + 10 = 219 and 77 + 12 = 89, half of the
  // 24-pixel glyph.
  EXPECT_EQ(calls[0].x, 219);
  EXPECT_EQ(calls[0].y, 89);
  EXPECT_EQ(glyph_of(calls[0].handle), 'S');
  // The eleventh glyph sits ten advances of 20 to the right.
  EXPECT_EQ(calls[10].x, 219 + 200);
  EXPECT_EQ(glyph_of(calls[10].handle), 'R');
  for (const auto& c : calls) {
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.scale, 1.0);
    EXPECT_EQ(c.angle, 0.0);
  }
}

// Lower case is drawn with the upper-case glyph. A skipped byte still uses up its 20-pixel place:
// in "A\x10B", B lands at 50, not 30.
TEST_F(PresentText, CharactersMapToTheirGlyphs) {
  struct Case { const char* text; std::vector<int> glyphs; std::vector<int> xs; };
  const Case cases[] = {
      {"start", {'S', 'T', 'A', 'R', 'T'}, {10, 30, 50, 70, 90}},
      {"[\\]^_`", {'[', '\\', ']', '^', '_', '`'}, {10, 30, 50, 70, 90, 110}},
      {"A\x10" "B", {'A', 'B'}, {10, 50}},             // control codes leave their place empty
      {"A\xc3\xa9Z", {'A', 'Z'}, {10, 70}},            // bytes above 127 too
      {"{~", {'{', '~'}, {10, 30}},
  };
  for (const Case& c : cases) {
    headless::clear_log();
    draw_text(0, 0, c.text);
    const auto& calls = headless::log();
    ASSERT_EQ(calls.size(), c.glyphs.size()) << c.text;
    for (std::size_t i = 0; i < calls.size(); ++i) {
      EXPECT_EQ(glyph_of(calls[i].handle), c.glyphs[i]) << c.text << " #" << i;
      EXPECT_EQ(calls[i].x, c.xs[i]) << c.text << " #" << i;
    }
  }
}

// Digits are drawn from the ones digit leftward, 14 pixels apart. The ones digit sits at x + 14 *
// digits - 2, for example 480 + 138 = 618, and y is one pixel above the given 76.
TEST_F(PresentText, NumbersAreRightAlignedWithoutLeadingZeros) {
  struct Case { int value, x, digits; std::vector<int> shown; std::vector<int> xs; };
  const Case cases[] = {
      {123, 480, 10, {3, 2, 1}, {618, 604, 590}},
      {0, 480, 10, {0}, {618}},
      {7, 140, 2, {7}, {166}},
      {-5, 140, 2, {0}, {166}},
      {12345, 140, 2, {5, 4}, {166, 152}},  // clipped to its field
      {99999999, 480, 10, {9, 9, 9, 9, 9, 9, 9, 9}, {618, 604, 590, 576, 562, 548, 534, 520}},
  };
  for (const Case& c : cases) {
    headless::clear_log();
    draw_number(c.value, c.x, 76, c.digits);
    const auto& calls = headless::log();
    ASSERT_EQ(calls.size(), c.shown.size()) << c.value;
    for (std::size_t j = 0; j < calls.size(); ++j) {
      EXPECT_EQ(calls[j].op, "DrawImage");
      EXPECT_EQ(digit_of(calls[j].handle), c.shown[j]) << c.value << " digit " << j;
      EXPECT_EQ(calls[j].x, c.xs[j]) << c.value << " digit " << j;
      EXPECT_EQ(calls[j].y, 75);
    }
  }
}

TEST_F(PresentText, TimesRowIsDimAndSpansTheTally) {
  draw_times_row(260);
  const auto& calls = headless::log();
  ASSERT_EQ(calls.size(), 10u);  // the spaces are glyphs too
  EXPECT_EQ(glyph_of(calls.front().handle), '*');
  // Ten glyph centres from 200 to 380 put the row's top-left at x 190. The y of 272 is 260 plus
  // half a glyph.
  EXPECT_EQ(calls.front().x, 200);
  EXPECT_EQ(glyph_of(calls.back().handle), '=');
  EXPECT_EQ(calls.back().x, 380);
  EXPECT_EQ(calls.back().y, 272);
  for (const auto& c : calls) EXPECT_EQ(c.g, 192);
  headless::clear_log();
  draw_text(0, 0, "A");
  EXPECT_EQ(headless::log().at(0).g, 255);  // brightness is back to normal
}

TEST_F(PresentText, MissingFontDrawsNothing) {
  // With every glyph slot at -1, each character is skipped and nothing is drawn.
  font_glyphs.fill(-1);
  draw_text(0, 0, "NOTHING");
  EXPECT_TRUE(headless::log().empty());
}

}  // namespace
}  // namespace tav
