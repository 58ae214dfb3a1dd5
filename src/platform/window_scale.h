// How large the window opens: a whole multiple of the 640x480 picture, so every pixel of it is the
// same number of screen pixels. The player's choice is "auto" (the largest multiple that fits the
// desktop) or a fixed 1x to 4x; a fixed choice larger than the desktop allows gives the largest that
// fits, and a desktop too small for even 1x still gets 1x.
#pragma once

namespace tav {

constexpr int picture_width = 640;
constexpr int picture_height = 480;
constexpr int window_scale_auto = 0;
constexpr int window_scale_max = 4;

// Room the window manager's frame takes around the picture (a title bar, thin borders), so a
// window that fits the desktop's usable area does so with its frame.
constexpr int window_frame_width = 16;
constexpr int window_frame_height = 48;

constexpr bool window_scale_choice_valid(int choice) {
  return choice >= window_scale_auto && choice <= window_scale_max;
}

// The largest multiple 1..4 whose window fits a usable desktop area of that size; at least 1.
constexpr int largest_window_scale(int usable_w, int usable_h) {
  int scale = 1;
  while (scale < window_scale_max && picture_width * (scale + 1) + window_frame_width <= usable_w &&
         picture_height * (scale + 1) + window_frame_height <= usable_h)
    ++scale;
  return scale;
}

// The multiple a window opens at for the player's choice on a desktop of that usable size.
constexpr int window_scale_for(int choice, int usable_w, int usable_h) {
  int largest = largest_window_scale(usable_w, usable_h);
  if (!window_scale_choice_valid(choice) || choice == window_scale_auto) return largest;
  return choice < largest ? choice : largest;
}

}  // namespace tav
