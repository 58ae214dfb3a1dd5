// What the story scenes and the transformation share: the wipe bars, the hidden texts at a page's
// edges, the red flash, the demo captions and the way they read confirm, Escape and Space.
#pragma once

#include "scenes/story_pages.h"

namespace tav {

inline constexpr int wipe_frames = 16;  // bars every 16 px; texts hidden for 16 frames at each end

// Width of the black bars on page frame t (0 .. length - 1): 16 on the first and last frame.
int wipe_bar_width(story::Wipe wipe, int t, int length);
bool texts_hidden(int t, int length);
// Green and blue of the panel while the red flash runs (255 until the counter passes 111).
int red_flash_green(int counter);
void draw_wipe_bars(int width);
void draw_demo_captions(int frame);
// Escape (escape_request), Space when it ends this screen (skip_request), or a fresh confirm
// (skip_request too in Demo mode): true when the screen must end.
bool story_input_ends(bool space_ends);

// The transformation: 98 steps of 4 frames, each showing one of the 42 flip-book frames.
inline constexpr int transformation_steps = 98;
int transformation_frame(int step);
// The flicker frame drawn behind flip-book frame `shown` on screen frame `frame`, or -1.
int flicker_frame(int shown, int frame);

}  // namespace tav
