// Every stage on its own, played the way the companion's --stage plays it: random held input on
// all four difficulties leaves no record behind (under the sanitizers this is the game-wide soak),
// an autopilot recording of a stage's opening plays back to the same state on every frame, and the
// opening pays within its first seconds.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "objects/object.h"
#include "persist/replay_files.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "replay/runner.h"
#include "services/input.h"
#include "shell/shell.h"
#include "stage_run_fixture.h"
#include "test_dirs.h"

namespace tav {
namespace {

using companion::GameSummary;
using testing::Flight;
using testing::FlightWatch;
using testing::Keep;
using testing::watch;

// Frames are bounded so the whole table stays within a few seconds under the sanitizers.
constexpr long soak_frames_per_difficulty = 20000;
constexpr long determinism_frames = 3000;
// A blocking screen around a stage (its introduction, the roulette) that never ends would hang the
// run; this many flips past the frame limit close the window instead.
constexpr long screen_flip_allowance = 5000;

long flips_at_start = 0;

std::vector<const char*> lists_with_records() {
  const std::array<std::pair<const char*, const ObjectList*>, 11> lists{{
      {"bosses", &bosses}, {"enemies", &enemies}, {"ground_objects", &ground_objects}, {"bullets", &bullets},
      {"child_bullets", &child_bullets}, {"bombs", &bombs}, {"effects", &effects}, {"items", &items},
      {"popups", &popups}, {"scenery", &scenery}, {"player_list", &player_list},
  }};
  std::vector<const char*> out;
  for (const auto& [name, list] : lists)
    if (list->first != nullptr) out.push_back(name);
  return out;
}

class WholeStage : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    testing::start_flights();
    headless::set_frame_hook([](long flips) {
      if (flips - flips_at_start == watch.frame_limit + screen_flip_allowance) headless::request_close();
    });
  }
  void TearDown() override { headless::reset(); }

  int stage_number() const { return GetParam(); }
  Flight alone(int game_difficulty, Keep keep = Keep::nothing) const {
    return {.only_stage = stage_number(), .last_stage = stage_number(), .difficulty = game_difficulty,
            .seed = static_cast<std::uint32_t>(stage_number()), .keep = keep};
  }

  testing::TempDir dir;
};

TEST_P(WholeStage, RandomHeldInputOnEveryDifficultyLeavesNoRecordBehind) {
  for (int d = 0; d < 4; ++d) {
    const auto seed = static_cast<std::uint32_t>(stage_number() * 4 + d + 1);
    testing::fill_with_held_input(seed);
    watch = FlightWatch{.hash_frames = false, .frame_limit = soak_frames_per_difficulty};
    flips_at_start = headless::flip_count();
    GameSummary s = testing::play_back(alone(d, Keep::lives));
    RecordProperty("frames_" + std::string(difficulty_names[d]), s.frames);
    EXPECT_TRUE(s.stage == stage_number() || s.stage == stage_number() + 1) << "difficulty " << d << ": " << s.stage;
    EXPECT_GT(s.frames, 0) << "difficulty " << d;
    ASSERT_EQ(window_closed, 0) << "difficulty " << d << ": a screen between frames never ended";
    EXPECT_EQ(lists_with_records(), std::vector<const char*>{}) << "difficulty " << d;
    EXPECT_EQ(live_object_count(), 0) << "difficulty " << d;
  }
}

TEST_P(WholeStage, AutopilotOpeningPlaysBackFrameForFrame) {
  const Flight opening = alone(stage_number() % 4);  // the six stages share out the four difficulties
  flips_at_start = headless::flip_count();
  watch = FlightWatch{.frame_limit = determinism_frames};
  GameSummary recorded = testing::fly(opening);
  ASSERT_EQ(window_closed, 0) << "the stage's introduction never ended";
  const std::vector<std::uint64_t> recorded_hashes = watch.hashes;
  ASSERT_EQ(static_cast<long>(recorded_hashes.size()), determinism_frames);

  flips_at_start = headless::flip_count();
  GameSummary played = testing::play_back(opening);
  EXPECT_EQ(played.frames, recorded.frames);
  EXPECT_EQ(played.score, recorded.score);
  EXPECT_EQ(played.hits, recorded.hits);
  testing::expect_same_frames(recorded_hashes, watch.hashes);
}

// A stage's opening pays: the first points come within its first seconds (the clock starts at frame
// 150), not after a long run of kinds that score nothing.
TEST_P(WholeStage, OpeningPaysWithinItsFirstSeconds) {
  constexpr long paid_by = 150 + 12 * 60;
  watch = FlightWatch{.hash_frames = false, .frame_limit = paid_by};
  flips_at_start = headless::flip_count();
  testing::fly(alone(0, Keep::lives));
  RecordProperty("first_paid_frame", watch.first_paid);
  EXPECT_GT(watch.first_paid, 0) << "nothing paid by frame " << paid_by;
}

INSTANTIATE_TEST_SUITE_P(EveryStage, WholeStage, ::testing::Range(1, 7),
                         [](const ::testing::TestParamInfo<int>& info) { return "Stage" + std::to_string(info.param); });

}  // namespace
}  // namespace tav
