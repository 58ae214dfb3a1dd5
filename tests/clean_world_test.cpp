// The clean world every test starts from: whatever a test leaves behind, reset_world brings back
// the state a fresh process starts with, so the binary passes whole as it does test by test.
#include <gtest/gtest.h>

#include "bosses/bosses.h"
#include "clean_world.h"
#include "objects/effects.h"
#include "objects/fixed_math.h"
#include "objects/object.h"
#include "shell/game_hash.h"
#include "persist/replay_files.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "player/shots.h"
#include "scenes/scenes.h"
#include "scenes/stage_setup.h"
#include "services/graphics.h"
#include "services/input.h"
#include "shell/shell.h"
#include "services/sound.h"
#include "stage/stage.h"

namespace tav {
namespace {

TEST(CleanWorld, WhateverATestLeavesIsUndone) {
  testing::reset_world();
  const std::uint64_t clean = hash_game_state();

  // A test that played part of a game and left in the middle of it.
  stage = 3;
  play_mode = Replay;
  window_closed = 1;
  escape_request = 1;
  progress.high_score[2] = 5000;
  progress.costume_owned.fill(1);
  for (ObjectList* l : {&bosses, &enemies, &bullets, &effects, &popups}) append_object(*l)->state = 2;
  spawn_burst(effects, 0, 0, 20, 0, 3, 1, 8);
  shots[5].state = 2;
  random();
  enemy_field.boss_phase = 0;
  boss_state.flash_level = 196;
  stage_clock.scroll_distance = 4000;
  lane_timer[2] = 30;
  player_state.player_score = 1234;
  sound_state.sound_cooldown[31] = 2;
  replay_buffer[40] = 7;
  replay_pos = 900;
  font_glyphs['A'] = headless::make_image(24, 24);
  replay_list.push_back(ReplayEntry{"normal_000000100.rpy", 0});
  stage_frame_watch.frame_done = [] {};
  headless::set_keyboard(input_button1);

  testing::reset_world();
  EXPECT_EQ(hash_game_state(), clean) << "lists, random state and every simulated global";
  EXPECT_EQ(live_object_count(), 0);
  EXPECT_EQ(shots[5].state, 0);
  EXPECT_EQ(stage, 0);
  EXPECT_EQ(play_mode, Normal);
  EXPECT_EQ(window_closed, 0);
  EXPECT_EQ(escape_request, 0);
  EXPECT_EQ(progress.high_score[2], 0);
  EXPECT_EQ(progress.costume_owned[4], 0);
  EXPECT_EQ(sound_state.sound_cooldown[31], 0);
  EXPECT_EQ(replay_buffer[40], 0);
  EXPECT_EQ(replay_pos, replay_header_end);
  EXPECT_EQ(font_glyphs['A'], -1);
  EXPECT_TRUE(replay_list.empty());
  EXPECT_EQ(stage_frame_watch.frame_done, nullptr);
  EXPECT_EQ(read_screen_input(), 0);
  EXPECT_EQ(loaded_stage, 0);
}

}  // namespace
}  // namespace tav
