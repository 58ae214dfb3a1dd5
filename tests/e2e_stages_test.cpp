// Every stage on its own, played the way the companion's --stage plays it: random held input on
// all four difficulties leaves no record behind (under the sanitizers this is the game-wide soak),
// an autopilot recording of a stage's opening plays back to the same state on every frame, and the
// opening pays within its first seconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "objects/object.h"
#include "objects/state_hash.h"
#include "persist/replay_files.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "replay/autopilot.h"
#include "replay/runner.h"
#include "services/input.h"
#include "shell/shell.h"
#include "test_dirs.h"

namespace tav {
namespace {

using companion::GameSummary;
using companion::play_game;

// Frames are bounded so the whole table stays within a few seconds under the sanitizers.
constexpr long soak_frames_per_difficulty = 20000;
constexpr long determinism_frames = 3000;
// A blocking screen around a stage (its introduction, the roulette) that never ends would hang the
// run; this many flips past the frame limit close the window instead.
constexpr long screen_flip_allowance = 5000;

struct Watch {
  long frame_limit = 0;
  bool keep_ship_alive = false;
  bool hash_frames = false;
  bool pilot_steers = false;
  std::vector<std::uint64_t> hashes{};
  long first_paid = -1;  // the first frame that ended with a score
} watch;
long flips_at_start = 0;

void watch_frame(long frame) {
  if (watch.hash_frames) watch.hashes.push_back(hash_game_state());
  if (watch.keep_ship_alive) lives = std::max(lives, 2);
  if (watch.pilot_steers) headless::set_keyboard(companion::autopilot_input());
  if (watch.first_paid < 0 && player_score > 0) watch.first_paid = frame;
  if (frame >= watch.frame_limit) {
    stage_over = 1;
    stage = 0;
  }
}

// Held inputs of 1 to 40 frames each, any of the six game buttons, from the seed.
void fill_with_held_input(std::uint32_t seed) {
  std::uint32_t state = seed;
  auto next = [&state] {
    state = state * 1103515245u + 12345u;
    return (state >> 16) & 0x7fff;
  };
  replay_buffer.fill(0);
  for (int pos = replay_header_end + 1; pos < replay_buffer_size;) {
    const int held = 1 + static_cast<int>(next() % 40);
    const auto byte = static_cast<std::uint8_t>(next() & 63);
    for (int i = 0; i < held && pos < replay_buffer_size; ++i) replay_buffer[pos++] = byte;
  }
}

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
    headless::reset();
    headless::set_frame_hook([](long flips) {
      if (flips - flips_at_start == watch.frame_limit + screen_flip_allowance) headless::request_close();
    });
    companion::prepare_game();
    watch = Watch{};
  }
  void TearDown() override { headless::reset(); }

  int stage_number() const { return GetParam(); }

  testing::TempDir dir;
};

TEST_P(WholeStage, RandomHeldInputOnEveryDifficultyLeavesNoRecordBehind) {
  for (int d = 0; d < 4; ++d) {
    const auto seed = static_cast<std::uint32_t>(stage_number() * 4 + d + 1);
    fill_with_held_input(seed);
    watch = Watch{.frame_limit = soak_frames_per_difficulty, .keep_ship_alive = true};
    flips_at_start = headless::flip_count();
    GameSummary s = play_game(Replay, d, stage_number(), watch_frame, nullptr, stage_number());
    RecordProperty("frames_" + std::string(difficulty_names[d]), s.frames);
    EXPECT_TRUE(s.stage == stage_number() || s.stage == stage_number() + 1) << "difficulty " << d << ": " << s.stage;
    EXPECT_GT(s.frames, 0) << "difficulty " << d;
    ASSERT_EQ(window_closed, 0) << "difficulty " << d << ": a screen between frames never ended";
    EXPECT_EQ(lists_with_records(), std::vector<const char*>{}) << "difficulty " << d;
    EXPECT_EQ(live_object_count(), 0) << "difficulty " << d;
  }
}

TEST_P(WholeStage, AutopilotOpeningPlaysBackFrameForFrame) {
  const int game_difficulty = stage_number() % 4;  // the six stages share out the four difficulties
  companion::seed_autopilot(static_cast<std::uint32_t>(stage_number()));
  flips_at_start = headless::flip_count();
  watch = Watch{.frame_limit = determinism_frames, .hash_frames = true, .pilot_steers = true};
  GameSummary recorded = play_game(Normal, game_difficulty, stage_number(), watch_frame, nullptr, stage_number());
  headless::set_keyboard(0);
  ASSERT_EQ(window_closed, 0) << "the stage's introduction never ended";
  const std::vector<std::uint64_t> recorded_hashes = watch.hashes;
  ASSERT_EQ(static_cast<long>(recorded_hashes.size()), determinism_frames);

  watch = Watch{.frame_limit = determinism_frames, .hash_frames = true};
  flips_at_start = headless::flip_count();
  GameSummary played = play_game(Replay, game_difficulty, stage_number(), watch_frame, nullptr, stage_number());
  EXPECT_EQ(played.frames, recorded.frames);
  EXPECT_EQ(played.score, recorded.score);
  EXPECT_EQ(played.hits, recorded.hits);
  ASSERT_EQ(watch.hashes.size(), recorded_hashes.size());
  auto diverged = std::mismatch(watch.hashes.begin(), watch.hashes.end(), recorded_hashes.begin());
  EXPECT_EQ(diverged.first, watch.hashes.end())
      << "playback diverged at frame " << (diverged.first - watch.hashes.begin() + 1);
}

// A stage's opening pays: the first points come within its first seconds (the clock starts at frame
// 150), not after a long run of kinds that score nothing.
TEST_P(WholeStage, OpeningPaysWithinItsFirstSeconds) {
  constexpr long paid_by = 150 + 12 * 60;
  companion::seed_autopilot(static_cast<std::uint32_t>(stage_number()));
  watch = Watch{.frame_limit = paid_by, .keep_ship_alive = true, .pilot_steers = true};
  flips_at_start = headless::flip_count();
  play_game(Normal, 0, stage_number(), watch_frame, nullptr, stage_number());
  headless::set_keyboard(0);
  RecordProperty("first_paid_frame", watch.first_paid);
  EXPECT_GT(watch.first_paid, 0) << "nothing paid by frame " << paid_by;
}

INSTANTIATE_TEST_SUITE_P(EveryStage, WholeStage, ::testing::Range(1, 7),
                         [](const ::testing::TestParamInfo<int>& info) { return "Stage" + std::to_string(info.param); });

}  // namespace
}  // namespace tav
