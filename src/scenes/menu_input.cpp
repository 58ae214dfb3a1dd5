/*
 * Turns the input word into one-shot menu presses: fresh_press reports a bit only on the frame it
 * goes from released to held, with one latch per input and confirm on fire_latch. set_menu_latches
 * seeds the latches from a held word.
 */
#include "scenes/menu_input.h"

#include "services/input.h"
#include "services/run_state.h"

namespace tav {

std::array<int, 5> menu_latch{};

namespace {

// Same order as the menu_latch indices read_menu_presses uses.
constexpr std::array<int, 5> latched_bits{input_down, input_left, input_right, input_up, input_button2};

bool fresh_press(int held, int bit, int& latch) {
  if (!(held & bit)) {
    latch = 0;
    return false;
  }
  if (latch) return false;
  latch = 1;
  return true;
}

}  // namespace

MenuPresses read_menu_presses() {
  MenuPresses p;
  p.held = read_screen_input();
  p.down = fresh_press(p.held, input_down, menu_latch[0]);
  p.left = fresh_press(p.held, input_left, menu_latch[1]);
  p.right = fresh_press(p.held, input_right, menu_latch[2]);
  p.up = fresh_press(p.held, input_up, menu_latch[3]);
  p.cancel = fresh_press(p.held, input_button2, menu_latch[4]);
  p.confirm = fresh_press(p.held, input_button1, fire_latch);
  return p;
}

void set_menu_latches(int held) {
  for (std::size_t i = 0; i < latched_bits.size(); ++i) menu_latch[i] = (held & latched_bits[i]) ? 1 : 0;
  fire_latch = (held & input_button1) ? 1 : 0;
}

}  // namespace tav
