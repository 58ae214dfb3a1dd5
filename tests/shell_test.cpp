// The stage frame's gating and the end-of-stage rules of each play mode.
#include <gtest/gtest.h>

#include "bosses/bosses.h"
#include "objects/fixed_math.h"
#include "objects/object.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "player/player.h"
#include "services/input.h"
#include "shell/shell.h"
#include "stage/stage.h"

namespace tav {
namespace {

// Each test starts from stage 1 in normal play at difficulty 1. SetUp calls reset_run, then
// reset_stage, then start_stage_frames, so run_stage_frame always begins on a freshly started
// stage.
class StageFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::reset();
    stage = 1;
    play_mode = Normal;
    difficulty = 1;
    reset_run();
    reset_stage();
    start_stage_frames();
  }
  // A boss fight whose clock is running.
  void start_boss_clock() {
    // A non-zero boss phase, a gauge maximum of 100 and a boss count of 1 form the running fight
    // these tests use. With boss_time at 500, one counted frame reads 499.
    enemy_field.boss_phase = 1;
    boss_state.gauge_hp_max[0] = 100;
    boss_state.boss_count = 1;
    enemy_field.boss_time = 500;
  }
};

// The three checks run in order on the same fight. A plain frame ticks 500 to 499. A warp_timer of
// 5 holds it at 499. A clear_count of 260 holds both the boss clock and stage_frame.
TEST_F(StageFrameTest, BossClockRunsOnlyInAFightThatIsNotFrozenOrCleared) {
  start_boss_clock();
  run_stage_frame();
  EXPECT_EQ(enemy_field.boss_time, 499);

  player_state.warp_timer = 5;  // the world stands still during a warp
  run_stage_frame();
  EXPECT_EQ(enemy_field.boss_time, 499);

  player_state.warp_timer = 0;
  run_state.clear_count = 260;  // only drawing runs once the clear count passes 250
  // The frame counter is saved so the test shows the whole update is skipped, not only the boss
  // clock.
  int frame_before = player_state.stage_frame;
  run_stage_frame();
  EXPECT_EQ(enemy_field.boss_time, 499);
  EXPECT_EQ(player_state.stage_frame, frame_before);
}

// A clear_count of 241 puts the frame late in the clear sequence, where one frame raises
// invulnerable_timer from 0 to 10.
TEST_F(StageFrameTest, ShipIsInvulnerableLateInTheClearSequence) {
  run_state.clear_count = 241;
  player_state.invulnerable_timer = 0;
  run_stage_frame();
  EXPECT_EQ(player_state.invulnerable_timer, 10);
}

TEST_F(StageFrameTest, WarpFreezesEffects) {
  // The effect starts with state 1 and age 0, so any update during the warp would change one of
  // them.
  GameObject* smoke = spawn_object(256, effects, 1, 0, 0);
  ASSERT_NE(smoke, nullptr);
  player_state.warp_timer = 5;
  run_stage_frame();
  EXPECT_EQ(smoke->state, 1) << "effects must not update while frozen";
  EXPECT_EQ(smoke->age, 0);
}

TEST_F(StageFrameTest, EscapeOrSpaceLeavesTheStage) {
  // Each key gets its own pass. Stage 2 and stage_over 0 are restored first, and the key is
  // released at the end, so the second key is tested alone.
  for (int key : {key_escape, key_space}) {
    stage = 2;
    run_state.stage_over = 0;
    headless::set_key(key, true);
    run_stage_frame();
    EXPECT_EQ(run_state.stage_over, 1);
    EXPECT_EQ(stage, 0);
    headless::set_key(key, false);
  }
}

TEST_F(StageFrameTest, ShockRingCoveringTheShipCountsAHit) {
  const GameObject& ship = player_list.master;
  // 245760 is 240 * 1024, so the ring's centre is the ship's position shifted by 240 and divided
  // down by 1024. With radius 0, one frame grows the ring to 16 and counts exactly one hit.
  run_state.shock_ring_x = (ship.x + 245760) / 1024;
  run_state.shock_ring_y = (ship.y + 245760) / 1024;
  run_state.shock_ring_radius = 0;
  run_state.hit_count = 0;
  run_stage_frame();
  EXPECT_EQ(run_state.shock_ring_radius, 16);
  EXPECT_EQ(run_state.hit_count, 1);
}

// One end-of-stage case: the mode, stage and furthest stage before the clear, then the stage,
// game_result and furthest_stage[1] expected after it, and how many costume items were won.
struct ClearCase {
  const char* name;
  int mode;
  int stage_before;
  int furthest_before;
  int stage_after;
  int result_after;
  int furthest_after;
  int items_won;
};

// Only normal play moves furthest_stage. For example, a first normal clear of stage 6 with
// furthest 6 leaves stage 0 and result 2, raises furthest to 7 and wins two items. Replay and demo
// leave furthest at 0, and practice always ends with result 1.
const ClearCase clear_cases[] = {
    {"normal stage 1 continues", Normal, 1, 0, 2, 0, 2, 0},
    {"normal first clear of stage 2 wins one item", Normal, 2, 2, 3, 0, 3, 1},
    {"normal second clear of stage 2 wins nothing", Normal, 2, 3, 3, 0, 3, 0},
    {"normal first clear of stage 6 wins two and completes", Normal, 6, 6, 0, 2, 7, 2},
    {"replay completes after stage 6", Replay, 6, 0, 0, 2, 0, 0},
    {"replay continues before stage 6", Replay, 3, 0, 4, 0, 0, 0},
    {"practice ends after one stage, even stage 6", Practice, 6, 0, 0, 1, 0, 0},
    {"practice ends after stage 2", Practice, 2, 0, 0, 1, 0, 0},
    {"demo continues after stage 1", Demo, 1, 0, 2, 0, 0, 0},
    {"demo stops after stage 2", Demo, 2, 0, 0, 0, 0, 0},
};

// Each case rebuilds the whole run. A clear_count of 451 is set so that the single run_stage_frame
// call hits the end of the clear sequence.
TEST(StageClear, EachModeEndsOrContinuesAsItShould) {
  for (const ClearCase& c : clear_cases) {
    headless::reset();
    play_mode = c.mode;
    difficulty = 1;
    stage = c.stage_before;
    reset_run();
    reset_stage();
    start_stage_frames();
    // Index 1 is the difficulty set just above.
    progress.furthest_stage[1] = static_cast<std::int16_t>(c.furthest_before);
    // Aggregate assignment zeroes every element after the first four, so items 0 to 3 are owned
    // and every later item is free.
    progress.costume_owned = {1, 1, 1, 1};
    // -1 marks an empty prize slot. Both slots start empty so each won item can be counted.
    costume_new = {-1, -1};
    run_state.clear_count = 451;
    run_state.stage_over = 0;
    run_stage_frame();
    EXPECT_EQ(run_state.stage_over, 1) << c.name;
    EXPECT_EQ(stage, c.stage_after) << c.name;
    EXPECT_EQ(run_state.game_result, c.result_after) << c.name;
    EXPECT_EQ(progress.furthest_stage[1], c.furthest_after) << c.name;
    int won = 0;
    // Every filled slot must hold an item from 4 to 15 that is now marked owned. The number of
    // filled slots must equal items_won.
    for (std::int16_t item : costume_new)
      if (item >= 0) {
        ++won;
        EXPECT_GE(item, 4) << c.name;
        EXPECT_LE(item, 15) << c.name;
        EXPECT_EQ(progress.costume_owned[item], 1) << c.name;
      }
    EXPECT_EQ(won, c.items_won) << c.name;
  }
}

// At difficulty 3 the search covers items 16 to 19. Here only 17 is free, so it is won. The second
// call finds all four owned and leaves the slot at -1.
TEST(CostumeWin, InsaneLooksAmongItsOwnFourAndWraps) {
  difficulty = 3;
  progress.costume_owned = {1, 1, 1, 1};
  for (int i = 16; i < 20; ++i) progress.costume_owned[i] = 1;
  progress.costume_owned[17] = 0;
  // The seed fixes the random start, but with one free item every start must reach 17.
  seed_random(1);
  win_costume_item(0);
  EXPECT_EQ(costume_new[0], 17);
  costume_new = {-1, -1};
  win_costume_item(0);  // all owned now
  EXPECT_EQ(costume_new[0], -1);
}

// With every item but 4 owned, the item goes to slot 1 and item 4 becomes owned.
TEST(CostumeWin, NormalWinsTheFirstFreeItemFromARandomStart) {
  difficulty = 1;
  progress.costume_owned.fill(1);
  progress.costume_owned[4] = 0;  // only item 4 is free: any start must wrap round to it
  seed_random(1);
  win_costume_item(1);
  EXPECT_EQ(costume_new[1], 4);
  EXPECT_EQ(progress.costume_owned[4], 1);
}

// The demo starts with playback_latch at 1 while the button is held, and that press does not end
// the stage. Releasing the button clears the latch. The next press sets stage_over to 1 and stage
// to 0.
TEST_F(StageFrameTest, PlaybackStopsAtTheFirstPressAfterARelease) {
  play_mode = Demo;
  playback_latch = 1;
  headless::set_keyboard(input_button1);  // still held from the title
  run_stage_frame();
  EXPECT_EQ(run_state.stage_over, 0);
  headless::set_keyboard(0);
  run_stage_frame();
  EXPECT_EQ(playback_latch, 0);
  headless::set_keyboard(input_button1);
  run_stage_frame();
  EXPECT_EQ(run_state.stage_over, 1);
  EXPECT_EQ(stage, 0);
}

}  // namespace
}  // namespace tav
