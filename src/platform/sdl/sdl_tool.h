// What a tool drawing the game off screen asks of the SDL backend beyond the game's operations.
#pragma once

namespace tav::sdl {

// Before StartKit: the window exactly `scale` (1..4) times 640x480 whatever the desktop, and
// SaveScreenPng writing pictures of that size. Anything else leaves the game's own sizes.
void set_exact_window_scale(int scale);

}  // namespace tav::sdl
