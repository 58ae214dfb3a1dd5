// Sound effect cooldowns and the music slots' modes.
#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "services/input.h"
#include "services/run_state.h"
#include "services/sound.h"
#include "test_dirs.h"

namespace tav {
namespace {

// Counts the headless platform's logged calls that match both the operation and the path. It needs
// the logging that SetUp turns on.
int count_calls(const std::string& op, const std::string& path) {
  int n = 0;
  for (const auto& c : headless::log())
    if (c.op == op && c.path == path) ++n;
  return n;
}

class SoundTest : public ::testing::Test {
 protected:
  // Every named effect file and four music files are written before loading, so the loader finds
  // real files and gets handles for them.
  void SetUp() override {
    headless::reset();
    headless::set_logging(true);
    for (const SoundEffect& e : sound_table)
      if (e.file) dir.write(e.file, "x");
    for (const char* f : {"data/stage1.ogg", "data/boss.ogg", "data/clear.ogg", "data/gameover.ogg"}) dir.write(f, "x");
    set_sound_cooldowns();
    load_sound_effects();
  }
  testing::TempDir dir;
};

// The expected values are the table's own entries: slot 16's file, the volumes of slots 3 and 37,
// and the cooldowns of slots 15 and 24.
TEST_F(SoundTest, EffectTableLoadsEveryFileWithItsVolume) {
  EXPECT_EQ(sound_state.sound_handle[0], -1);
  EXPECT_EQ(sound_state.sound_handle[18], -1);
  EXPECT_EQ(headless::handle_path(sound_state.sound_handle[16]), "data/RocketSht.wav");
  EXPECT_EQ(headless::sound_volume(sound_state.sound_handle[3]), 7700);
  EXPECT_EQ(headless::sound_volume(sound_state.sound_handle[37]), 10600);
  EXPECT_EQ(sound_state.sound_cooldown_len[15], 10);
  EXPECT_EQ(sound_state.sound_cooldown_len[24], 8);
}

// Twenty calls in one frame start the sound once. After one end_frame effect 5 is still blocked,
// and only after the second end_frame does it play again.
TEST_F(SoundTest, CooldownPlaysAnEffectOnceUntilTwoFrameEndsPass) {
  for (int i = 0; i < 20; ++i) play_effect(5);
  EXPECT_EQ(count_calls("PlaySound", "data/bak2.wav"), 1);
  end_frame();
  play_effect(5);
  EXPECT_EQ(count_calls("PlaySound", "data/bak2.wav"), 1);
  end_frame();
  play_effect(5);
  EXPECT_EQ(count_calls("PlaySound", "data/bak2.wav"), 2);
}

// Removing the file and reloading leaves handle 1 at -1, and playing it then logs no PlaySound.
TEST_F(SoundTest, MissingEffectPlaysNothing) {
  std::filesystem::remove("data/hit.wav");
  load_sound_effects();
  EXPECT_EQ(sound_state.sound_handle[1], -1);
  play_effect(1);
  EXPECT_EQ(count_calls("PlaySound", "data/hit.wav"), 0);
}

// Slot 3 has no track, yet play_music_slot still stops the stage 1 track and records 3 as the
// playing slot.
TEST_F(SoundTest, EmptySlotBecomesThePlayingSlot) {
  stage = 1;
  select_music_set(1);
  play_music_slot(0);
  EXPECT_EQ(count_calls("PlaySound", "data/stage1.ogg"), 1);
  play_music_slot(3);  // slot 3 of a stage set holds no track
  EXPECT_EQ(sound_state.music_playing, 3);
  EXPECT_EQ(count_calls("StopSound", "data/stage1.ogg"), 1);
}

// Slot 0 is forced into intro mode. While it plays, a request for slot 1 is refused. Three
// end_frame calls later the platform's length answer flips, slot 1 starts, slot 0 becomes
// music_intro_done, and it can no longer be played.
TEST_F(SoundTest, IntroductionRefusesUntilItHasEnded) {
  select_music_set(11);
  sound_state.music_mode[0] = music_intro;  // treat the game-over piece as an introduction
  headless::set_sound_length_flips(3);
  play_music_slot(0);
  play_music_slot(1);
  EXPECT_EQ(sound_state.music_playing, 0) << "refused while the introduction plays";
  for (int i = 0; i < 3; ++i) end_frame();
  play_music_slot(1);
  EXPECT_EQ(sound_state.music_playing, 1);
  EXPECT_EQ(sound_state.music_mode[0], music_intro_done);
  play_music_slot(0);
  EXPECT_EQ(sound_state.music_playing, 1) << "a finished introduction can no longer start";
}

// x2 of each logged PlaySound holds the play mode: slot 0 loops and slot 4 plays once.
TEST_F(SoundTest, LoopedSlotsLoopAndOthersPlayOnce) {
  select_music_set(1);
  play_music_slot(0);
  play_music_slot(4);
  const auto& log = headless::log();
  std::vector<int> modes;
  for (const auto& c : log)
    if (c.op == "PlaySound") modes.push_back(c.x2);
  EXPECT_EQ(modes, (std::vector<int>{play_loop, play_once}));
}

// Selecting set 1 again stops nothing and keeps slot 0 playing. Switching to set 11 stops the
// stage track and resets music_playing to -1.
TEST_F(SoundTest, SelectingTheLoadedSetKeepsTheMusicPlaying) {
  select_music_set(1);
  play_music_slot(0);
  select_music_set(1);
  EXPECT_EQ(sound_state.music_playing, 0);
  EXPECT_EQ(count_calls("StopSound", "data/stage1.ogg"), 0);
  select_music_set(11);
  EXPECT_EQ(count_calls("StopSound", "data/stage1.ogg"), 1);
  EXPECT_EQ(sound_state.music_playing, -1);
  EXPECT_EQ(sound_state.music_set, 11);
}

// Set 7 is still recorded as the current set, but it loads no slot, and mode 1 keeps the value
// left by set 1.
TEST_F(SoundTest, UnknownSetLoadsNothingAndKeepsModes) {
  select_music_set(1);
  select_music_set(7);
  EXPECT_EQ(sound_state.music_set, 7);
  for (int h : sound_state.music_slot) EXPECT_EQ(h, -1);
  EXPECT_EQ(sound_state.music_mode[1], music_intro);
}

}  // namespace
}  // namespace tav
