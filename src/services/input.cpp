#include "services/input.h"

#include "platform/platform.h"
#include "services/comforts.h"
#include "services/frame_pacing.h"
#include "services/run_state.h"
#include "services/sound.h"

namespace tav {

int input_flags = 0;
// The header a fresh game starts with: "0000" and zeros; the game never reads it.
std::array<std::uint8_t, replay_buffer_size> replay_buffer = [] {
  std::array<std::uint8_t, replay_buffer_size> b{};
  for (int i = 0; i < 4; ++i) b[i] = '0';
  return b;
}();
int replay_pos = replay_header_end;
int last_frame_ms = 0;

namespace {

struct HatDirection {
  int bit;
  std::array<int, 3> angles;  // hundredths of a degree that count as this direction
};

// Order: down, left, right, up (bits 0..3); the d-pad reads up, down, left, right.
constexpr std::array<HatDirection, 4> hat_directions{{
    {input_down, {13500, 18000, 22500}},
    {input_left, {22500, 27000, 31500}},
    {input_right, {4500, 9000, 13500}},
    {input_up, {0, 4500, 31500}},
}};
constexpr std::array<int, 4> dpad_index_of_direction{1, 2, 3, 0};

int first_active_hat(const int hats[4]) {
  for (int i = 0; i < 4; ++i)
    if (hats[i] != -1) return hats[i];
  return -1;
}

bool hat_points(int hat, const HatDirection& dir) {
  for (int a : dir.angles)
    if (hat == a) return true;
  return false;
}

}  // namespace

int read_pad_combined() {
  int hats[4];
  if (ReadPadHats(1, hats) != 0)
    for (int& h : hats) h = -1;
  int dpad[4];
  if (ReadPadXInput(1, dpad) != 0)
    for (int& d : dpad) d = 0;

  int w = ReadPad(pad_1_and_keyboard);
  int hat = first_active_hat(hats);
  for (int i = 0; i < 4; ++i) {
    const HatDirection& dir = hat_directions[i];
    if (w & dir.bit) continue;
    if (dpad[dpad_index_of_direction[i]] || hat_points(hat, dir)) w |= dir.bit;
  }
  return w;
}

int read_screen_input() {
  note_input_read();
  int w = progress.keyboard_only != 0 ? ReadPad(pad_keyboard) : read_pad_combined();
  if (w & (input_button2 | input_buttons3_to_8)) w |= input_button2;
  int mouse = ReadMouseButtons();
  if (mouse & 1) w |= input_button1;
  if (mouse & 2) w |= input_button2;
  return w;
}

int read_input() {
  int w = read_screen_input();
  if (play_mode == Normal && replay_pos >= 0 && replay_pos < replay_buffer_size)
    replay_buffer[replay_pos] = static_cast<std::uint8_t>((w & 255) % 255);
  return w;
}

int recorded_input(int pos) {
  if (pos < 0 || pos >= replay_buffer_size) return 0;
  return static_cast<std::int8_t>(replay_buffer[pos]);
}

namespace {

void note_window_closed() {
  window_closed = 1;
  run_state.stage_over = 1;
  quit_requested = 1;
  stage = 0;
}

}  // namespace

int end_frame() {
  tick_sound_cooldowns();
  if (PumpMessages() == -1) {
    note_window_closed();
    return -1;
  }
  note_input_taken_in();
  watch_comfort_keys();
  draw_comfort_notes();
  present_on_deadline();
  SelectBackBuffer();
  ClearScreen();
  // The next frame reads its input as late as its work allows; a window closed meanwhile is seen
  // by the next frame end, which then presents nothing.
  wait_for_input_moment();
  PumpMessages();
  note_input_taken_in();
  last_frame_ms = NowMs();
  return 0;
}

int end_unshown_frame() {
  tick_sound_cooldowns();
  if (PumpMessages() == -1) {
    note_window_closed();
    return -1;
  }
  note_input_taken_in();
  watch_comfort_keys();
  ClearScreen();
  return 0;
}

}  // namespace tav
