// Input folding, recording into the replay buffer, and the frame end.
#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "player/player.h"
#include "services/input.h"
#include "services/run_state.h"
#include "services/sound.h"

namespace tav {
namespace {

// One combination of every input source. A hat value of -1 is centred. The cases show the
// direction bits as up 8, right 4, left 2 and down 1, and buttons 1, 2, 3 and 8 as 16, 32, 64 and
// 2048.
struct FoldCase {
  const char* name;
  int keyboard;
  int pad;
  std::array<int, 4> hats;
  std::array<bool, 4> dpad;  // up, down, left, right
  int mouse;
  int keyboard_only_setting;
  int expected;
};

// Worked from the rows: a hat at 0 is up (8) and 27000 is left (2). 4500 sets both right and up
// (4|8). 6750, between steps, sets nothing. A mouse value of 3 sets both buttons (16|32).
const FoldCase fold_cases[] = {
    {"button 3 alone also means button 2", 64, 0, {-1, -1, -1, -1}, {}, 0, 0, 64 | 32},
    {"button 8 alone also means button 2", 2048, 0, {-1, -1, -1, -1}, {}, 0, 0, 2048 | 32},
    {"hat at 4500 is right and up", 0, 0, {4500, -1, -1, -1}, {}, 0, 0, 4 | 8},
    {"hat at 6750 is nothing", 0, 0, {6750, -1, -1, -1}, {}, 0, 0, 0},
    {"first hat that is not centred wins", 0, 0, {-1, 27000, 9000, -1}, {}, 0, 0, 2},
    {"d-pad down and hat up give both", 0, 0, {0, -1, -1, -1}, {false, true, false, false}, 0, 0, 1 | 8},
    {"pad buttons join the keyboard", 16, 32 | 1, {-1, -1, -1, -1}, {}, 0, 0, 16 | 32 | 1},
    {"keyboard only ignores pad, hats and d-pad", 4, 16, {18000, -1, -1, -1}, {true, false, false, false}, 0, 1, 4},
    {"keyboard only still counts the mouse", 0, 16, {-1, -1, -1, -1}, {}, 3, 1, 16 | 32},
    {"left mouse is button 1, right is button 2", 0, 0, {-1, -1, -1, -1}, {}, 1, 0, 16},
};

// headless::reset clears every source before each case, so nothing carries over from the previous
// row.
TEST(InputFolding, FoldsPadHatsDpadKeyboardAndMouse) {
  for (const FoldCase& c : fold_cases) {
    headless::reset();
    headless::set_keyboard(c.keyboard);
    headless::set_pad(c.pad);
    headless::set_hats(c.hats[0], c.hats[1], c.hats[2], c.hats[3]);
    headless::set_xinput(c.dpad[0], c.dpad[1], c.dpad[2], c.dpad[3]);
    headless::set_mouse(c.mouse);
    progress.keyboard_only = static_cast<std::int16_t>(c.keyboard_only_setting);
    EXPECT_EQ(read_screen_input(), c.expected) << c.name;
  }
}

// Without a pad the combined read is 0, but keyboard bits still pass through, as the 8 shows.
TEST(InputFolding, MissingPadReadsAsNoInput) {
  headless::reset();
  headless::set_pad_present(false);
  EXPECT_EQ(read_pad_combined(), 0);
  headless::set_keyboard(8);
  EXPECT_EQ(read_pad_combined(), 8);
}

// In Normal play, read_input stores the low byte at replay_buffer[replay_pos]; for example, 16|1
// is stored as 17. The other modes leave the preset 0xaa sentinel untouched.
TEST(InputRecording, RecordsLowByteOnlyInNormalPlay) {
  struct Case {
    int mode;
    int keyboard;
    int expected_byte;
  };
  const Case cases[] = {
      {Normal, 16 | 1, 17},
      {Normal, 255, 0},        // 255 is recorded as 0
      {Normal, 0x1ff, 0},      // low byte 255 with button 4 held as well
      {Practice, 16, 0xaa},    // not recorded
      {Replay, 16, 0xaa},
      {Demo, 16, 0xaa},
  };
  for (const Case& c : cases) {
    headless::reset();
    headless::set_keyboard(c.keyboard);
    play_mode = c.mode;
    replay_pos = 33;
    replay_buffer[33] = 0xaa;
    read_input();
    EXPECT_EQ(replay_buffer[33], c.expected_byte) << "mode " << c.mode << " keys " << c.keyboard;
  }
}

// With replay_pos at the buffer size nothing is written. recorded_input returns 0 for positions
// past either end.
TEST(InputRecording, NeverWritesPastTheBuffer) {
  headless::reset();
  play_mode = Normal;
  headless::set_keyboard(16);
  replay_pos = replay_buffer_size;
  EXPECT_EQ(read_input(), 16);  // the game still sees its input
  EXPECT_EQ(recorded_input(replay_buffer_size), 0);
  EXPECT_EQ(recorded_input(-1), 0);
}

// Stored bytes are read back as signed, so 0xf0 (240) reads as 240 - 256 = -16.
TEST(InputRecording, PlaybackReadsSignedBytes) {
  replay_buffer[40] = 0xf0;
  EXPECT_EQ(recorded_input(40), -16);
  replay_buffer[41] = 0x31;
  EXPECT_EQ(recorded_input(41), 0x31);
}

// Each end_frame presents once (counted by flip_count), takes at least frame_ms, and leaves
// last_frame_ms equal to the current time.
TEST(FrameEnd, PresentsAndHoldsThePace) {
  headless::reset();
  headless::set_logging(true);
  last_frame_ms = NowMs();
  for (int i = 0; i < 5; ++i) {
    int before = NowMs();
    ASSERT_EQ(end_frame(), 0);
    EXPECT_GE(NowMs() - before, frame_ms);
    EXPECT_EQ(last_frame_ms, NowMs());
  }
  EXPECT_EQ(headless::flip_count(), 5);
}

// A close request makes end_frame return -1. It raises window_closed, quit_requested and
// stage_over, resets stage to 0, and skips presenting.
TEST(FrameEnd, ClosedWindowStopsEverythingWithoutPresenting) {
  headless::reset();
  stage = 3;
  headless::request_close();
  EXPECT_EQ(end_frame(), -1);
  EXPECT_EQ(window_closed, 1);
  EXPECT_EQ(quit_requested, 1);
  EXPECT_EQ(run_state.stage_over, 1);
  EXPECT_EQ(stage, 0);
  EXPECT_EQ(headless::flip_count(), 0);
}

// Nonzero cooldowns drop by one each frame end. A cooldown already at zero stays at zero instead
// of going negative.
TEST(FrameEnd, CountsSoundCooldownsDown) {
  headless::reset();
  sound_state.sound_cooldown[5] = 2;
  sound_state.sound_cooldown[7] = 0;
  end_frame();
  EXPECT_EQ(sound_state.sound_cooldown[5], 1);
  EXPECT_EQ(sound_state.sound_cooldown[7], 0);
}

}  // namespace
}  // namespace tav
