// Stage 4 whole and headless: from its first frame through the battleship, the jump, the
// commander's dialogue and the walker to the tally; once more with the walker outlasting its
// clock; and the autopilot's stage-4 game played back frame for frame.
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

// Stage 4 is passed as both the last stage and the only stage, so each game here plays stage 4
// alone.
constexpr int fleet_stage = 4;

// Same role as the stage-3 watcher, with one difference: `widest_hull` records the largest
// `hull_spread` seen over the whole run.
struct Stage4Watch {
  std::vector<std::uint64_t> hashes;
  bool steer = false, keep_alive = false, spare_the_walker = false;
  long battleship_seen = -1, battleship_gone = -1, jump = -1, dialogue_on = -1, dialogue_off = -1;
  long walker_seen = -1, stage_won = -1, tally = -1;
  int widest_hull = 0;
} watch;

// Records with `state` 0 are skipped, so only live bosses of the kind count.
bool boss_kind_alive(int kind) {
  for (const GameObject* o = bosses.first; o; o = o->next)
    if (o->kind == kind && o->state != 0) return true;
  return false;
}

// Keeps the frame of the first time `now` holds and ignores every later frame.
void first(long& when, bool now, long frame) {
  if (when < 0 && now) when = frame;
}

// Unlike the stage-3 watcher, it does not check the stage, since only stage 4 is played. The hash
// is pushed first on every frame, so playback can compare them all.
void on_frame(long frame) {
  Stage4Watch& w = watch;
  w.hashes.push_back(hash_game_state());
  first(w.battleship_seen, boss_kind_alive(21), frame);
  first(w.battleship_gone, w.battleship_seen >= 0 && !boss_kind_alive(21), frame);
  first(w.jump, scroll_distance >= 120000, frame);
  first(w.dialogue_on, dialogue_running(), frame);
  first(w.dialogue_off, w.dialogue_on >= 0 && !dialogue_running(), frame);
  first(w.walker_seen, boss_kind_alive(1), frame);
  first(w.stage_won, boss_phase == 0, frame);
  // The tally counts only once `clear_count` passes 250.
  first(w.tally, clear_count > 250, frame);
  w.widest_hull = std::max(w.widest_hull, hull_spread);
  // Keeps at least two lives, so the run cannot end on lost ships.
  if (w.keep_alive) lives = std::max(lives, 2);
  if (w.steer) {
    int input = companion::autopilot_input();
    // With fire held while the kind-1 walker lives, only its clock can end the fight.
    if (w.spare_the_walker && boss_kind_alive(1)) input &= ~input_button1;
    headless::set_keyboard(input);
  }
}

class Stage4Run : public ::testing::Test {
 protected:
  // Resets the platform and replaces the global watcher, so no milestones or hashes leak between
  // tests.
  void SetUp() override {
    headless::reset();
    companion::prepare_game();
    watch = Stage4Watch{};
  }
  // Steering is switched off and the keys released after the game, so a `Replay` pass through
  // `on_frame` runs on recorded input only.
  GameSummary fly(int difficulty_level, std::uint32_t seed) {
    companion::seed_autopilot(seed);
    watch.steer = true;
    GameSummary s = play_game(Normal, difficulty_level, fleet_stage, on_frame, nullptr, fleet_stage);
    watch.steer = false;
    headless::set_keyboard(0);
    return s;
  }
};

TEST_F(Stage4Run, FliesFromTheFirstFrameThroughBothBossesToTheTally) {
  watch.keep_alive = true;
  GameSummary s = fly(0, 5);
  EXPECT_GE(watch.battleship_seen, 0) << "the battleship comes";
  // The widest spread must reach the raw value 256 * 1024.
  EXPECT_EQ(watch.widest_hull, 256 * 1024) << "its hull opens all the way";
  EXPECT_GT(watch.battleship_gone, watch.battleship_seen) << "and sinks";
  EXPECT_GE(watch.jump, watch.battleship_gone) << "the timeline jumps";
  EXPECT_GT(watch.dialogue_on, watch.jump) << "the commodore speaks";
  EXPECT_GT(watch.dialogue_off, watch.dialogue_on);
  EXPECT_GE(watch.walker_seen, watch.dialogue_off) << "the walker strides in";
  EXPECT_GT(watch.stage_won, watch.walker_seen) << "and falls";
  EXPECT_GT(watch.tally, watch.stage_won) << "the tally shows";
  EXPECT_EQ(s.stage, fleet_stage + 1);
}

// Same difficulty and seed as the full run, so both runs match until the walker appears.
TEST_F(Stage4Run, EndsWhenTheWalkerOutlastsItsClock) {
  watch.keep_alive = true;
  watch.spare_the_walker = true;
  GameSummary s = fly(0, 5);
  ASSERT_GE(watch.walker_seen, 0);
  // A fall at least 6000 frames after the walker appears means the timeout, not damage, ended the
  // fight.
  EXPECT_GE(watch.stage_won, watch.walker_seen + 6000) << "only the clock ended the fight";
  EXPECT_GT(watch.tally, watch.stage_won);
  EXPECT_EQ(s.stage, fleet_stage + 1);
}

TEST_F(Stage4Run, AutopilotGamePlaysBackFrameForFrame) {
  // Seed 9 at difficulty 0. The frame count must pass 1000 before the comparison means anything.
  GameSummary recorded = fly(0, 9);
  const std::vector<std::uint64_t> recorded_hashes = watch.hashes;
  ASSERT_GT(recorded.frames, 1000);
  watch.hashes.clear();
  GameSummary played = play_game(Replay, 0, fleet_stage, on_frame, nullptr, fleet_stage);
  EXPECT_EQ(played.score, recorded.score);
  EXPECT_EQ(played.frames, recorded.frames);
  // The sizes must match first, because `std::mismatch` reads `recorded_hashes` over the length of
  // `watch.hashes`.
  ASSERT_EQ(watch.hashes.size(), recorded_hashes.size());
  // Reaching stage 5 for the first time draws a costume prize in a played game only, on the very
  // last frame; every frame before it must agree.
  auto diverged = std::mismatch(watch.hashes.begin(), watch.hashes.end() - 1, recorded_hashes.begin());
  EXPECT_EQ(diverged.first, watch.hashes.end() - 1)
      << "playback diverged at frame " << (diverged.first - watch.hashes.begin() + 1);
}

}  // namespace
}  // namespace tav
