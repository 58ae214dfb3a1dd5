// The window's size: the largest whole multiple of 640x480 that fits the desktop, or the player's
// choice when there is room for it.
#include <gtest/gtest.h>

#include "platform/window_scale.h"

namespace tav {
namespace {

TEST(WindowScale, LargestMultipleThatFitsWithItsFrame) {
  struct Case {
    int w, h;  // the desktop's usable area
    int largest;
  };
  const Case cases[] = {
      {800, 600, 1},     {1024, 768, 1},   {1366, 728, 1},  // a laptop: 960 lines do not fit
      {1280, 1024, 1},                                       // 1280 wide leaves no room for the frame
      {1296, 1008, 2},                                       // exactly room for 2x and its frame
      {1295, 1008, 1},   {1296, 1007, 1},                    // a pixel short either way
      {1920, 1040, 2},   {1920, 1080, 2},  {2560, 1400, 2},  // 1080p, 1440p with panels
      {1936, 1488, 3},   {1935, 1488, 2},                    // exactly room for 3x
      {3840, 2110, 4},   {7680, 4320, 4},                    // 4K with a panel; never past 4x
      {640, 480, 1},     {320, 200, 1},    {0, 0, 1},        // too small for anything: still 1x
  };
  for (const Case& c : cases) EXPECT_EQ(largest_window_scale(c.w, c.h), c.largest) << c.w << "x" << c.h;
}

TEST(WindowScale, ChoiceIsKeptWhenItFitsElseTheLargestThatDoes) {
  struct Case {
    int choice, w, h;
    int scale;
  };
  const Case cases[] = {
      {window_scale_auto, 1920, 1040, 2}, {window_scale_auto, 800, 600, 1}, {window_scale_auto, 3840, 2110, 4},
      {1, 3840, 2110, 1},                 {2, 3840, 2110, 2},               {3, 3840, 2110, 3},
      {3, 1920, 1040, 2},                 {4, 800, 600, 1},                 {1, 800, 600, 1},
      {-1, 1920, 1040, 2},                {5, 3840, 2110, 4},               {99, 800, 600, 1},  // not a choice: auto
  };
  for (const Case& c : cases)
    EXPECT_EQ(window_scale_for(c.choice, c.w, c.h), c.scale) << c.choice << " on " << c.w << "x" << c.h;
}

// Which picture set a window draws from, and whether its textures are drawn nearest-pixel.
TEST(WindowScale, TwiceSizePicturesFromOneAndAHalfAndSharpTexelsOnlyAtWholeMultiples) {
  struct Case {
    int w, h;  // the renderer's output
    int sheets;
    bool sharp;  // with the sheets of that set
    bool sharp_1x;  // with a 1x sheet (a picture with no 2x file)
  };
  const Case cases[] = {
      {640, 480, 1, false, false},     // 1x: one to one
      {959, 719, 1, false, false},     {960, 720, 2, false, false},    // 1.5 is where the 2x set starts
      {960, 719, 1, false, false},     {1280, 960, 2, false, true},    // 2x: the 2x set one to one
      {1920, 1440, 2, false, true},    // 3x: 2x sheets at 1.5, 1x sheets at a whole 3
      {2560, 1920, 2, true, true},     // 4x: 2x sheets at a whole 2
      {1920, 1080, 2, false, false},   // 1080p full screen: 2.25
      {2560, 1440, 2, false, true},    // 1440p full screen: 3 by its height
      {3840, 2160, 2, false, false},   // 4K full screen: 4.5
      {1280, 2000, 2, false, true},    // a tall window: the width decides
      {1000, 1000, 2, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sheet_scale_for(c.w, c.h), c.sheets) << c.w << "x" << c.h;
    EXPECT_EQ(sharp_texel_scale(c.w, c.h, c.sheets), c.sharp) << c.w << "x" << c.h;
    EXPECT_EQ(sharp_texel_scale(c.w, c.h, 1), c.sharp_1x) << c.w << "x" << c.h << " 1x";
  }
}

}  // namespace
}  // namespace tav
