// A whole stage-1 game played headless through the shell's stage frame with scripted keys: the
// ship flies, fires every pod weapon once it is given its item, warps, takes hits, dies, flies
// back in and loses the game after its last ship.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "objects/fixed_math.h"
#include "objects/object.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "player/shots_items.h"
#include "services/input.h"
#include "shell/shell.h"
#include "stage/stage.h"

namespace tav {
namespace {

// The shot kind a pod weapon fires first (charges become clouds later).
constexpr std::array<int, 17> first_kind_of_weapon{-1, 1, 1, 1, 6, 4, 9, 1, 8, 10, 11, 19, 12, 13, 15, 16, 17};

class StageRun : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::reset();
    stage = 1;
    play_mode = Normal;
    difficulty = 1;
    run_state.hit_count = 0;
    reset_run();
    reset_stage();
    start_stage_frames();
  }

  // One stage frame with these keys; false once the stage is over.
  bool frame(int keys) {
    headless::set_keyboard(keys);
    run_stage_frame();
    note_pod_weapons_firing();
    return run_state.stage_over == 0;
  }

  // Marks a pod weapon as seen firing when a shot of its kind, owned by that pod, is in flight.
  void note_pod_weapons_firing() {
    for (const Shot& s : shots) {
      if (s.state == shot_free || s.owner < 1 || s.owner > 2) continue;
      const int w = player_state.weapon[s.owner];
      if (w >= 1 && w <= 16 && s.kind == first_kind_of_weapon[w]) fired.insert(w);
    }
  }

  std::set<int> fired;
};

TEST_F(StageRun, FliesFiresWarpsDiesAndLosesTheGame) {
  // The held start: the ship does not move.
  for (int f = 0; f < 149; ++f) ASSERT_TRUE(frame(input_right));
  EXPECT_EQ(ship().x, 0);

  // Flying.
  for (int f = 0; f < 30; ++f) ASSERT_TRUE(frame(input_left | input_up));
  EXPECT_EQ(ship().x, -30 * 2553);
  EXPECT_EQ(ship().y, ship_start_y - 30 * 2553);

  // Every pod weapon, given by its item, on alternate sides, fired for a while. The ship is kept
  // out of harm's way here so the stage's enemies cannot take the weapons back.
  for (int n = 1; n <= 16; ++n) {
    const int side_dx = n % 2 == 1 ? -1 : 1;
    spawn_item(n, items, ship().x + side_dx, ship().y);
    for (int f = 0; f < 40; ++f) {
      player_state.invulnerable_timer = 10;
      ASSERT_TRUE(frame(input_button1));
    }
  }
  for (int n = 1; n <= 16; ++n) EXPECT_TRUE(fired.count(n)) << "pod weapon " << n << " never fired";

  // A warp: the world stands still while the ghost flies; releasing jumps the ship.
  for (int f = 0; f < 10; ++f) ASSERT_TRUE(frame(0));
  const int x_before = ship().x;
  ASSERT_TRUE(frame(input_button2));
  ASSERT_GT(player_state.warp_timer, 0);
  const int frozen_frame = player_state.stage_frame;
  const int frozen_distance = stage_clock.scroll_distance;
  for (int f = 0; f < 30; ++f) {
    player_state.invulnerable_timer = 10;
    ASSERT_TRUE(frame(input_button2 | input_right));
  }
  EXPECT_EQ(player_state.stage_frame, frozen_frame);
  EXPECT_EQ(stage_clock.scroll_distance, frozen_distance);
  EXPECT_EQ(ship().x, x_before);
  ASSERT_TRUE(frame(0));
  EXPECT_EQ(player_state.warp_timer, 0);
  EXPECT_EQ(ship().x, x_before + 30 * 6400);

  // Hits: a shield first, then every ship in turn until the game is over.
  spawn_item(0, items, ship().x, ship().y);
  ASSERT_TRUE(frame(0));
  ASSERT_EQ(player_state.shield_level, 1);
  player_state.invulnerable_timer = 0;
  std::vector<int> lives_seen{lives};
  bool shield_took_the_first_hit = false;
  bool flew_back_in = false;
  bool controlled_after_respawn = false;
  int frames = 0;
  while (frame(frames % 40 < 20 ? input_left : input_right) && frames < 3000) {
    ++frames;
    if (player_state.death_timer == 0 && player_state.reentry_timer == 131) flew_back_in = true;
    if (flew_back_in && player_state.death_timer == 0 && player_state.reentry_timer <= 130 && ship().vx != 0) controlled_after_respawn = true;
    if (player_state.death_timer == 0 && player_state.invulnerable_timer == 0) {
      const bool shielded = player_state.shield_level > 0;
      hit_player(effects, popups);  // as a bullet touching the ship would
      if (shielded && lives == 3 && player_state.death_timer == 0) shield_took_the_first_hit = true;
    }
    if (lives != lives_seen.back()) lives_seen.push_back(lives);
  }
  EXPECT_TRUE(shield_took_the_first_hit);
  EXPECT_EQ(lives_seen, (std::vector<int>{3, 2, 1, 0})) << "one ship at a time";
  EXPECT_TRUE(flew_back_in);
  EXPECT_TRUE(controlled_after_respawn);
  EXPECT_EQ(lives, 0);
  EXPECT_EQ(run_state.stage_over, 1);
  EXPECT_EQ(run_state.game_result, 1);
  EXPECT_EQ(stage, 0);
  EXPECT_GE(run_state.hit_count, 4);
  EXPECT_GT(replay_pos, replay_header_end) << "the controlled frames were recorded";
}

}  // namespace
}  // namespace tav
