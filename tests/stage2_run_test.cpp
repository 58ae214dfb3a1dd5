// Stage 2 played whole, headless: from its first frame through the twin craft, the jump of the
// timeline, Marshal Ferrox's dialogue and gun platform to the tally; once more with the platform
// left to outlast its clock; and a normal game flying on from stage 1 into stage 2 and through it.
// The autopilot steers; the ship is kept supplied with lives so every part of the stage runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "bosses/bosses.h"
#include "objects/object.h"
#include "objects/state_hash.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "present/dialogue.h"
#include "replay/autopilot.h"
#include "replay/runner.h"
#include "services/input.h"
#include "shell/shell.h"
#include "stage/stage.h"
#include "stage/stage_profile.h"
#include "stages/stage2/mid_boss.h"

namespace tav {
namespace {

using companion::GameSummary;
using companion::play_game;

struct Watch {
  bool steer = true;
  bool keep_ship_alive = true;
  bool hold_fire_at_boss = false;
  std::vector<std::uint64_t> hashes;
  long stage2_first = -1, halves_seen = -1, halves_gone = -1, jump_seen = -1, row_20045_seen = -1;
  long dialogue_started = -1, dialogue_ended = -1, boss_seen = -1, boss_phase_zero = -1, clear_started = -1;
  int distance_at_jump = 0, distance_at_20045 = 0;
} watch;

bool boss_of_kind(int kind) {
  for (const GameObject* o = bosses.first; o; o = o->next)
    if (o->kind == kind && o->state != 0) return true;
  return false;
}

bool item_carrier_with(int item) {
  for (const GameObject* o = enemies.first; o; o = o->next)
    if (o->kind == 13 && o->drop == item + 1) return true;
  return false;
}

void note(long& when, bool happened, long frame) {
  if (when < 0 && happened) when = frame;
}

void watch_frame(long frame) {
  watch.hashes.push_back(hash_game_state());
  // The frame that clears stage 1 already reads stage 2; stage 2's own frames start counting at 1.
  if (stage == 2 && (watch.stage2_first >= 0 || stage_frame < 5)) {
    note(watch.stage2_first, true, frame);
    note(watch.halves_seen, boss_of_kind(21) && boss_of_kind(22), frame);
    note(watch.halves_gone, watch.halves_seen >= 0 && !boss_of_kind(21) && !boss_of_kind(22), frame);
    if (watch.jump_seen < 0 && scroll_distance >= stage_profile(2).second_half_distance) watch.distance_at_jump = scroll_distance;
    note(watch.jump_seen, scroll_distance >= stage_profile(2).second_half_distance, frame);
    // The first entry after the jump hands out lasers (item 8).
    if (watch.row_20045_seen < 0 && item_carrier_with(8)) watch.distance_at_20045 = scroll_distance;
    note(watch.row_20045_seen, item_carrier_with(8), frame);
    note(watch.dialogue_started, dialogue_running(), frame);
    note(watch.dialogue_ended, watch.dialogue_started >= 0 && !dialogue_running(), frame);
    note(watch.boss_seen, boss_of_kind(1), frame);
    note(watch.boss_phase_zero, boss_phase == 0, frame);
    note(watch.clear_started, clear_count > 0, frame);
  }
  if (watch.keep_ship_alive) lives = std::max(lives, 2);
  if (!watch.steer) return;
  int input = companion::autopilot_input();
  if (watch.hold_fire_at_boss && boss_of_kind(1)) input &= ~input_button1;
  headless::set_keyboard(input);
}

class Stage2Run : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::reset();
    companion::prepare_game();
    watch = Watch{};
  }
  GameSummary fly(int difficulty, std::uint32_t seed, int last_stage, int only_stage) {
    companion::seed_autopilot(seed);
    GameSummary s = play_game(Normal, difficulty, last_stage, watch_frame, nullptr, only_stage);
    headless::set_keyboard(0);
    return s;
  }
  void expect_whole_stage_ran() {
    EXPECT_GE(watch.halves_seen, watch.stage2_first) << "the twin craft appear";
    EXPECT_GT(watch.halves_gone, watch.halves_seen) << "and both are destroyed";
    EXPECT_GE(watch.jump_seen, watch.halves_seen) << "their end jumps the timeline";
    EXPECT_GE(watch.distance_at_jump, stage_profile(2).second_half_distance);
    EXPECT_LE(watch.distance_at_jump, stage_profile(2).second_half_distance + 2);
    EXPECT_GT(watch.row_20045_seen, watch.jump_seen) << "the second half starts";
    EXPECT_EQ(watch.distance_at_20045, 20045 * 12 - 480) << "180 pixels after the jump";
    EXPECT_GT(watch.dialogue_started, watch.row_20045_seen) << "Marshal Ferrox speaks";
    EXPECT_GT(watch.dialogue_ended, watch.dialogue_started);
    EXPECT_GE(watch.boss_seen, watch.dialogue_ended) << "the platform arrives after the dialogue";
    EXPECT_GT(watch.boss_phase_zero, watch.boss_seen);
    EXPECT_GE(watch.clear_started, watch.boss_phase_zero) << "the tally follows";
  }
};

TEST_F(Stage2Run, PlaysFromItsFirstFrameThroughBothFightsToTheTally) {
  GameSummary s = fly(0, 8, 2, 2);
  expect_whole_stage_ran();
  EXPECT_LT(watch.boss_phase_zero, watch.boss_seen + 4000 + 220) << "the platform was shot down in time";
  EXPECT_GT(boss_time, 0);
  EXPECT_EQ(s.stage, 3);
}

TEST_F(Stage2Run, EndsWhenThePlatformOutlastsItsTime) {
  watch.hold_fire_at_boss = true;
  GameSummary s = fly(0, 5, 2, 2);
  expect_whole_stage_ran();
  EXPECT_GE(watch.boss_phase_zero, watch.boss_seen + 4000) << "only the clock ended the fight";
  EXPECT_EQ(boss_time, 0);
  EXPECT_EQ(s.stage, 3);
}

TEST_F(Stage2Run, NormalGameFliesOnFromStageOneThroughStageTwo) {
  GameSummary s = fly(0, 3, 2, 0);
  EXPECT_GT(watch.stage2_first, 1000) << "stage 1 came first";
  expect_whole_stage_ran();
  EXPECT_EQ(s.stage, 2);
  EXPECT_EQ(stage, 0) << "the run stopped once stage 2 was cleared";
}

TEST_F(Stage2Run, AutopilotStageTwoPlaysBackFrameForFrame) {
  watch.keep_ship_alive = false;
  GameSummary recorded = fly(0, 2, 2, 2);
  std::vector<std::uint64_t> recorded_hashes = watch.hashes;
  ASSERT_GT(recorded.frames, 1000);
  watch = Watch{};
  watch.steer = watch.keep_ship_alive = false;
  GameSummary played = play_game(Replay, 0, 2, watch_frame, nullptr, 2);
  EXPECT_EQ(played.score, recorded.score);
  EXPECT_EQ(played.hash, recorded.hash) << "the summary is taken before the clear's end rules";
  ASSERT_EQ(watch.hashes.size(), recorded_hashes.size());
  // The frame that clears the stage is left out: a first clear in normal play draws a costume
  // prize from the generator, which a playback does not.
  ASSERT_EQ(recorded.stage, 3) << "a cleared stage";
  auto diverged = std::mismatch(watch.hashes.begin(), watch.hashes.end() - 1, recorded_hashes.begin());
  EXPECT_EQ(diverged.first, watch.hashes.end() - 1)
      << "playback diverged at frame " << (diverged.first - watch.hashes.begin() + 1);
}

}  // namespace
}  // namespace tav
