// Input: one word of button bits read the same way on every screen, the replay buffer that records
// the low byte of it once per controlled play frame, and the frame end that presents and paces.
#pragma once

#include <array>
#include <cstdint>

namespace tav {

enum InputBit : int {
  input_down = 1,
  input_left = 2,
  input_right = 4,
  input_up = 8,
  input_button1 = 16,  // fire, confirm
  input_button2 = 32,  // warp, cancel
  input_buttons3_to_8 = 64 | 128 | 256 | 512 | 1024 | 2048,
};

constexpr int replay_buffer_size = 360000;
constexpr int replay_header_end = 32;  // replay_pos at the start of a game; the first frame uses byte 33
constexpr int frame_ms = 17;

extern int input_flags;
extern std::array<std::uint8_t, replay_buffer_size> replay_buffer;
extern int replay_pos;
extern int last_frame_ms;

int read_pad_combined();
// The folded input word of this moment, without recording (what every screen reads).
int read_screen_input();
// The folded input word; in Normal play it is also recorded at replay_pos. A game longer than the
// buffer records nothing past its end (the game goes on; a replay of it plays no input there).
int read_input();
// The recorded byte of a controlled frame, read as signed 8-bit; 0 past the buffer's end.
int recorded_input(int pos);
// Present the frame, keep the window alive and hold the pace. 0, or -1 once the window is closed.
int end_frame();
// The frame end of a fast-forwarded frame: the same, except that nothing is shown or waited for.
int end_unshown_frame();

}  // namespace tav
