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

// The pictures come in two sets: data/ at the picture's own size and data/2x at twice it. A window
// whose output has 1.5 or more pixels per picture pixel (the scale SDL draws the 640x480 picture at,
// the smaller of the two axes, as it keeps the aspect) draws from the 2x set.
constexpr int sheet_scale_for(int output_w, int output_h) {
  return 2 * output_w >= 3 * picture_width && 2 * output_h >= 3 * picture_height ? 2 : 1;
}

// Output pixels per texture pixel is a whole number of two or more (a 1x sheet in a 2x window, a 2x
// sheet in a 4x one): such textures are drawn nearest-pixel, every texel a sharp square. Any other
// ratio, and one to one (where both filters give the same straight copy, and linear keeps rotated
// sprites smooth), is drawn linear.
constexpr bool sharp_texel_scale(int output_w, int output_h, int sheet_scale) {
  // The drawn scale is output_w / 640 or output_h / 480, whichever is smaller.
  const bool by_width = output_w * picture_height <= output_h * picture_width;
  const int num = by_width ? output_w : output_h;
  const int den = (by_width ? picture_width : picture_height) * sheet_scale;
  return sheet_scale > 0 && num >= 2 * den && num % den == 0;
}

}  // namespace tav
