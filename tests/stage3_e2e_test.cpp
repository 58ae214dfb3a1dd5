// Stage 3 played whole and headless: from its first frame through the mid-boss, the jump, Admiral
// Nimbra's dialogue and the crab fortress to the tally (once by destroying the fortress, once by
// outlasting it), a recording that plays back frame for frame, and a game from stage 1 on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "bosses/bosses.h"
#include "objects/object.h"
#include "objects/state_hash.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "present/present.h"
#include "replay/autopilot.h"
#include "replay/runner.h"
#include "shell/input.h"
#include "shell/shell.h"
#include "stage/stage.h"
#include "stages/stage2/script.h"

namespace tav {
namespace {

using companion::GameSummary;
using companion::play_game;

// Shared state between the per-frame callback and the tests, kept global because `play_game` only
// receives a plain function. Each `long` milestone holds the first frame at which its condition
// held, or -1 if it never did. `hashes` gains one entry per frame, so a recording and its playback
// can be compared frame by frame.
struct Watch {
  std::vector<std::uint64_t> hashes;
  bool steer = false, keep_alive = false, hold_fire_at_boss = false;
  long mid_boss_seen = -1, mid_boss_gone = -1, jump_seen = -1, dialogue_started = -1, dialogue_ended = -1;
  long boss_seen = -1, boss_phase_zero = -1, clear_started = -1;
  int highest_stage = 0;
} watch;

// A record with `state` 0 is skipped, so a kind counts as present only while it has a live record
// in `bosses`.
bool boss_of_kind(int kind) {
  for (const GameObject* o = bosses.first; o; o = o->next)
    if (o->kind == kind && o->state != 0) return true;
  return false;
}

// Keeps only the first frame: with `when` at -1 and `happened` true on frames 812 and 813, `when`
// becomes 812 and stays there.
void note(long& when, bool happened, long frame) {
  if (when < 0 && happened) when = frame;
}

// Called once per frame by `play_game`. The hash and the highest stage are taken on every frame,
// whatever the stage. The milestones are taken only while `stage` is 3, so a full game's stages 1
// and 2 cannot set them early.
void watch_frame(long frame) {
  watch.hashes.push_back(hash_game_state());
  watch.highest_stage = std::max(watch.highest_stage, stage);
  if (stage == 3) {
    note(watch.mid_boss_seen, boss_of_kind(21), frame);
    // Requires the mid-boss to have been seen first; otherwise the frames before it appears would
    // count as its disappearance.
    note(watch.mid_boss_gone, watch.mid_boss_seen >= 0 && !boss_of_kind(21), frame);
    note(watch.jump_seen, scroll_distance >= 120000, frame);
    note(watch.dialogue_started, dialogue_running(), frame);
    // Same pattern as above: the dialogue can only end after it has started.
    note(watch.dialogue_ended, watch.dialogue_started >= 0 && !dialogue_running(), frame);
    note(watch.boss_seen, boss_of_kind(1), frame);
    note(watch.boss_phase_zero, boss_phase == 0, frame);
    note(watch.clear_started, clear_count > 0, frame);
  }
  // Keeps at least two lives every frame, so a steered run never ends by losing all its ships.
  if (watch.keep_alive) lives = std::max(lives, 2);  // lives supplied by the test, not the game
  if (watch.steer) {
    int input = companion::autopilot_input();
    // Clearing `input_button1` while the kind-1 fortress is alive means it cannot be destroyed, so
    // the fight can only end on its clock.
    if (watch.hold_fire_at_boss && boss_of_kind(1)) input &= ~input_button1;
    headless::set_keyboard(input);
  }
}

// `watch` is global, so SetUp replaces it with a fresh `Watch`; otherwise milestones and hashes
// would carry over from the previous test.
class StageThreeRun : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::reset();
    companion::prepare_game();
    watch = Watch{};
  }
  // Steers with the seeded autopilot for the whole game. Afterwards it turns steering off and
  // releases every key, so a following `Replay` pass through `watch_frame` is not fed autopilot
  // input.
  GameSummary record(int difficulty, std::uint32_t seed, int last_stage, int only_stage) {
    companion::seed_autopilot(seed);
    watch.steer = true;
    GameSummary s = play_game(Normal, difficulty, last_stage, watch_frame, nullptr, only_stage);
    watch.steer = false;
    headless::set_keyboard(0);
    return s;
  }
};

TEST_F(StageThreeRun, RunsFromItsFirstFrameThroughBothBossesToTheTally) {
  watch.keep_alive = true;
  // Difficulty 1, seed 11, stage 3 both as the last stage and as the only one played.
  GameSummary s = record(1, 11, 3, 3);
  EXPECT_GE(watch.mid_boss_seen, 0) << "the mid-boss appears";
  EXPECT_GT(watch.mid_boss_gone, watch.mid_boss_seen) << "and is destroyed";
  EXPECT_GE(watch.jump_seen, watch.mid_boss_gone) << "its end jumps the timeline";
  EXPECT_GT(watch.dialogue_started, watch.jump_seen) << "Admiral Nimbra speaks";
  EXPECT_GT(watch.dialogue_ended, watch.dialogue_started) << "to the end of her lines";
  EXPECT_GE(watch.boss_seen, watch.dialogue_ended) << "the fortress enters after them";
  EXPECT_GT(watch.boss_phase_zero, watch.boss_seen) << "the fortress falls";
  // A fall within 5000 frames of the fortress appearing is what separates destruction from the
  // timeout case tested below.
  EXPECT_LT(watch.boss_phase_zero, watch.boss_seen + 5000) << "before its time ran out";
  EXPECT_GE(watch.clear_started, watch.boss_phase_zero) << "the tally runs";
  EXPECT_EQ(s.stage, 4) << "stage 3 was cleared";
}

// Uses the same difficulty and seed as the run above, so the two runs stay identical until the
// fortress appears; from then on only `hold_fire_at_boss` separates them.
TEST_F(StageThreeRun, EndsWhenTheFortressOutlastsItsTime) {
  watch.keep_alive = true;
  watch.hold_fire_at_boss = true;
  GameSummary s = record(1, 11, 3, 3);
  EXPECT_GE(watch.boss_seen, 0);
  EXPECT_GE(watch.boss_phase_zero, watch.boss_seen + 5000) << "only the clock ended the fight";
  EXPECT_GE(watch.clear_started, watch.boss_phase_zero);
  EXPECT_EQ(s.stage, 4);
}

TEST_F(StageThreeRun, ARecordingPlaysBackFrameForFrame) {
  GameSummary recorded = record(0, 5, 3, 3);
  const std::vector<std::uint64_t> recorded_hashes = watch.hashes;
  // More than 1000 frames means the recording covered real play before the hashes are compared.
  ASSERT_GT(recorded.frames, 1000);
  watch.hashes.clear();
  GameSummary played = play_game(Replay, 0, 3, watch_frame, nullptr, 3);
  EXPECT_EQ(played.score, recorded.score);
  EXPECT_EQ(played.frames, recorded.frames);
  // The sizes must match before `std::mismatch`, which reads `recorded_hashes` over the full
  // length of `watch.hashes`. The reported frame is 1-based.
  ASSERT_EQ(watch.hashes.size(), recorded_hashes.size());
  auto diverged = std::mismatch(watch.hashes.begin(), watch.hashes.end(), recorded_hashes.begin());
  EXPECT_EQ(diverged.first, watch.hashes.end())
      << "playback diverged at frame " << (diverged.first - watch.hashes.begin() + 1);
}

// `only_stage` 0 plays the game from stage 1 up to last stage 3. This runs stage 2 through its
// timeline, hence the skip when that timeline is empty.
TEST_F(StageThreeRun, AGameRunsFromStageOneThroughStageThree) {
  if (script_length(stage2_script) == 0) GTEST_SKIP() << "stage 2 has no timeline yet, so it never ends";
  watch.keep_alive = true;
  GameSummary s = record(0, 3, 3, 0);
  EXPECT_EQ(watch.highest_stage, 4) << "the frame that clears stage 3 already reads stage 4";
  EXPECT_GE(watch.clear_started, 0) << "stage 3's tally ran";
  EXPECT_EQ(stage, 0) << "the run stopped after stage 3 was cleared";
  EXPECT_EQ(s.stage, 3);
}

}  // namespace
}  // namespace tav
