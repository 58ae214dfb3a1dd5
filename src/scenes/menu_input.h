// Input for the front-end screens: each of the six menu inputs acts once per press and must be seen
// released before it acts again. Confirm shares its latch with the fire button (fire_latch), so a
// button still held from the previous screen never acts on the next one.
#pragma once

#include <array>

namespace tav {

struct MenuPresses {
  bool down = false, left = false, right = false, up = false, confirm = false, cancel = false;
  int held = 0;  // the folded input word this frame
};

// Latches of down, left, right, up and cancel (confirm uses fire_latch); 1 = held, not yet released.
extern std::array<int, 5> menu_latch;

// Reads the input and turns it into fresh presses, updating the latches.
MenuPresses read_menu_presses();
// Every latch (fire_latch too) from a held input word: what is held now must be released first.
void set_menu_latches(int held);

// Menu sounds (indices of the sound table).
inline constexpr int sound_cursor = 7;
inline constexpr int sound_decide = 19;
inline constexpr int sound_roulette = 20;

}  // namespace tav
