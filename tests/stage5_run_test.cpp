// Stage 5 played whole, headless: from its first frame through the barge, the jump to the second
// half, the Forgemaster's dialogue and his orrery to the tally; once more with the orrery outlasting
// its time; and an autopilot recording of the stage that plays back frame for frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "bosses/bosses.h"
#include "objects/object.h"
#include "objects/state_hash.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "replay/autopilot.h"
#include "replay/runner.h"
#include "shell/input.h"
#include "shell/shell.h"
#include "stage/stage.h"

namespace tav {
namespace {

using companion::GameSummary;
using companion::play_game;

// Each test plays stage 5 through play_game with watch_frame as its per-frame hook. The hook reads
// game state and writes the globals declared here: frame_hashes gets one state hash per call, and
// Events keeps the first frame each milestone was seen. Three flags make it top up lives, steer
// with the autopilot, and drop fire while boss kind 1 is alive. SetUp resets every global before
// each test, and fly seeds the autopilot and turns steering on only for its own run; the replay
// test compares a second run's hashes with the first run's.
constexpr int foundry = 5;

std::vector<std::uint64_t> frame_hashes;
bool keep_ship_alive = false;
bool hold_fire_at_boss = false;
bool pilot_steers = false;

struct Events {
  // Every field stays -1 until its event is first seen, so an event that never happens shows as
  // -1.
  long barge_seen = -1, stage_stopped = -1, barge_gone = -1, jump_seen = -1;
  long dialogue_started = -1, dialogue_ended = -1, boss_seen = -1, boss_phase_zero = -1, clear_started = -1;
  // This holds scroll_distance on the frame the stage stopped.
  int barge_stopped_at_distance = -1;
} events;

bool boss_of_kind(int kind) {
  for (const GameObject* o = bosses.first; o; o = o->next)
    if (o->kind == kind && o->state != 0) return true;
  return false;
}

void note(long& when, bool happened, long frame) {
  // Only the first frame on which a condition holds is kept.
  if (when < 0 && happened) when = frame;
}

void watch_frame(long frame) {
  frame_hashes.push_back(hash_game_state());
  note(events.barge_seen, boss_of_kind(21), frame);
  // A zero scroll speed counts only after the barge has appeared, so an earlier stop in the stage
  // is not taken for the barge's.
  if (events.stage_stopped < 0 && events.barge_seen >= 0 && scroll_speed == 0) {
    events.stage_stopped = frame;
    events.barge_stopped_at_distance = scroll_distance;
  }
  note(events.barge_gone, events.barge_seen >= 0 && !boss_of_kind(21), frame);
  // 119840 is the distance that the barge's end sets in the boss tests.
  note(events.jump_seen, scroll_distance >= 119840, frame);
  note(events.dialogue_started, dialogue_running(), frame);
  note(events.dialogue_ended, events.dialogue_started >= 0 && !dialogue_running(), frame);
  note(events.boss_seen, boss_of_kind(1), frame);
  note(events.boss_phase_zero, boss_phase == 0, frame);
  note(events.clear_started, clear_count > 0, frame);
  // Lives are raised back to 2 whenever they drop below it, so losing the ship does not end the
  // run.
  if (keep_ship_alive) lives = std::max(lives, 2);
  if (pilot_steers) {
    int input = companion::autopilot_input();
    // Clearing button 1 while kind 1 is alive leaves the orrery to run out its time.
    if (hold_fire_at_boss && boss_of_kind(1)) input &= ~input_button1;
    headless::set_keyboard(input);
  }
}

class StageFiveRun : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::reset();
    companion::prepare_game();
    frame_hashes.clear();
    events = Events{};
    keep_ship_alive = hold_fire_at_boss = pilot_steers = false;
  }

  GameSummary fly(int difficulty, std::uint32_t seed) {
    companion::seed_autopilot(seed);
    pilot_steers = true;
    GameSummary s = play_game(Normal, difficulty, foundry, watch_frame, nullptr, foundry);
    pilot_steers = false;
    // The keyboard is cleared so that no input stays held after the run.
    headless::set_keyboard(0);
    return s;
  }
};

TEST_F(StageFiveRun, RunsFromItsFirstFrameThroughBothBossesToTheTally) {
  keep_ship_alive = true;
  GameSummary s = fly(0, 4);
  EXPECT_GE(events.barge_seen, 0) << "the barge arrives";
  EXPECT_GT(events.stage_stopped, events.barge_seen) << "and stops the stage";
  // The barge stops before the 119840 that its end jumps to.
  EXPECT_LT(events.barge_stopped_at_distance, 119840) << "while still in the first half";
  EXPECT_GT(events.barge_gone, events.stage_stopped) << "it is destroyed";
  EXPECT_GE(events.jump_seen, events.barge_gone) << "its end jumps the timeline";
  EXPECT_GT(events.dialogue_started, events.jump_seen) << "the Forgemaster speaks";
  EXPECT_GT(events.dialogue_ended, events.dialogue_started);
  EXPECT_GE(events.boss_seen, events.dialogue_ended) << "the orrery arrives after the dialogue";
  EXPECT_GT(events.boss_phase_zero, events.boss_seen) << "and is destroyed";
  EXPECT_GE(events.clear_started, events.boss_phase_zero) << "the tally runs";
  EXPECT_EQ(s.stage, foundry + 1) << "the stage was cleared";
}

TEST_F(StageFiveRun, EndsWhenTheOrreryOutlastsItsTime) {
  keep_ship_alive = true;
  hold_fire_at_boss = true;
  GameSummary s = fly(0, 4);
  ASSERT_GE(events.boss_seen, 0);
  // 7000 frames past the orrery's arrival separate a time-out from a kill.
  EXPECT_GE(events.boss_phase_zero, events.boss_seen + 7000) << "only the clock ended the fight";
  EXPECT_GE(events.clear_started, events.boss_phase_zero);
  EXPECT_EQ(s.stage, foundry + 1);
}

TEST_F(StageFiveRun, AnAutopilotRecordingPlaysBackFrameForFrame) {
  GameSummary recorded = fly(0, 9);
  const std::vector<std::uint64_t> recorded_hashes = frame_hashes;
  // More than 3000 frames make sure the recording covers more than a trivial stretch.
  ASSERT_GT(recorded.frames, 3000);

  frame_hashes.clear();
  // In Replay mode pilot_steers is false, so the hook still records hashes but sends no input.
  GameSummary played = play_game(Replay, 0, foundry, watch_frame, nullptr, foundry);
  EXPECT_EQ(played.score, recorded.score);
  EXPECT_EQ(played.frames, recorded.frames);
  EXPECT_EQ(played.stage, recorded.stage);
  ASSERT_EQ(frame_hashes.size(), recorded_hashes.size());
  const auto diverged = std::mismatch(frame_hashes.begin(), frame_hashes.end(), recorded_hashes.begin());
  // The sizes are asserted equal first, so mismatch never reads past the recorded hashes; the
  // reported frame is counted from 1.
  EXPECT_EQ(diverged.first, frame_hashes.end())
      << "playback diverged at frame " << (diverged.first - frame_hashes.begin() + 1);
}

}  // namespace
}  // namespace tav
