// The training room: every section of every stage starts where the stage's timeline would be,
// with its loadout, and plays on; the section's own encounter arrives; retry puts the world
// back to the section's first frame exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "bosses/bosses.h"
#include "shell/game_hash.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "player/weapons.h"
#include "replay/runner.h"
#include "scenes/training.h"
#include "services/input.h"
#include "shell/shell.h"
#include "shell/training_room.h"
#include "stage/stage.h"

namespace tav {
namespace {

// A boss comes after the stage's own lead-in and its dialogue, which waits longer without a press.
constexpr long frames_per_section = 600;
constexpr long frames_to_a_boss = 2400;
long frame_limit = frames_per_section;
constexpr long screen_flip_allowance = 5000;  // the stage's introduction ends by itself well within this

struct Seen {
  int first_distance = 0;
  int ship_gun = 0, left_pod = 0, right_pod = 0, shield = 0;
  long boss_frame = 0;
  long frames = 0;
  bool retry_checked = false;
  std::uint64_t first_hash = 0, after_retry_hash = 0;
  bool retry_test = false;
} seen;

void watch_section(long frame) {
  seen.frames = frame;
  lives = std::max(lives, 2);  // the section is what is tested, not the pilot
  if (frame == 1) {
    seen.first_distance = stage_clock.scroll_distance;
    seen.ship_gun = player_state.weapon[unit_ship];
    seen.left_pod = player_state.weapon[unit_left_pod];
    seen.right_pod = player_state.weapon[unit_right_pod];
    seen.shield = player_state.shield_level;
  }
  if (bosses.first != nullptr && seen.boss_frame == 0) seen.boss_frame = frame;
  if (seen.retry_test) {
    if (frame == 400) headless::set_key(key_r, true);  // read before frame 401 runs
    if (frame == 401) {
      headless::set_key(key_r, false);
      seen.after_retry_hash = hash_game_state();
    }
  }
  if (frame >= frame_limit) {
    run_state.stage_over = 1;
    stage = 0;
  }
}

void first_frame_hash(long) {
  seen.first_hash = hash_game_state();
  run_state.stage_over = 1;
  stage = 0;
}

struct Section {
  int stage;
  int section;
};

class TrainingSections : public ::testing::TestWithParam<Section> {
 protected:
  void SetUp() override {
    headless::reset();
    headless::set_frame_hook([](long flips) {
      if (flips > frames_to_a_boss + screen_flip_allowance) headless::request_close();
    });
    companion::prepare_game();
    seen = Seen{};
  }
  void TearDown() override {
    training = TrainingChoice{};
    headless::reset();
  }
};

TEST_P(TrainingSections, StartsAtItsPlaceWithItsLoadoutAndPlaysOn) {
  const auto [s, section] = GetParam();
  training = TrainingChoice{.section = section};
  frame_limit = section == section_boss ? frames_to_a_boss : frames_per_section;
  companion::play_game(Practice, 1, s, watch_section, nullptr, s);
  ASSERT_EQ(window_closed, 0) << "the introduction never ended";
  EXPECT_EQ(seen.frames, frame_limit) << "the section ended early";
  const int distance = section_scroll_distance(s, section);
  EXPECT_EQ(seen.first_distance, distance);
  const Loadout& l = section_loadout(s, section);
  EXPECT_EQ(seen.ship_gun, l.ship_gun);
  EXPECT_EQ(seen.left_pod, l.pods[0]);
  EXPECT_EQ(seen.right_pod, l.pods[1]);
  EXPECT_EQ(seen.shield, l.shield);
  if (section == section_boss || (section == section_mid_boss && s != 6)) {
    EXPECT_GT(seen.boss_frame, 0) << "the section's boss never came";
  }
}

std::vector<Section> every_section() {
  std::vector<Section> out;
  for (int s = 1; s <= 6; ++s)
    for (int section = 0; section < training_section_count; ++section) out.push_back({s, section});
  return out;
}

INSTANTIATE_TEST_SUITE_P(EveryStage, TrainingSections, ::testing::ValuesIn(every_section()),
                         [](const ::testing::TestParamInfo<Section>& info) {
                           return "Stage" + std::to_string(info.param.stage) + "_" +
                                  std::string(section_name(info.param.section) == "2ND HALF" ? "SecondHalf"
                                              : section_name(info.param.section) == "MID-BOSS" ? "MidBoss"
                                                                                                 : section_name(info.param.section));
                         });

// Retry restores the section's first frame: the frame after it matches the section's frame 1.
TEST_F(TrainingSections, RetryGoesBackToTheSectionStartExactly) {
  training = TrainingChoice{.section = section_boss};
  companion::play_game(Practice, 1, 3, first_frame_hash, nullptr, 3);
  const std::uint64_t fresh = seen.first_hash;
  seen = Seen{.retry_test = true};
  frame_limit = frames_per_section;
  companion::play_game(Practice, 1, 3, watch_section, nullptr, 3);
  EXPECT_EQ(seen.after_retry_hash, fresh);
}

// Outside practice the training keys do nothing: a normal game with R and the aids' keys pressed
// plays exactly as one without.
struct KeysRun {
  bool press = false;
  std::uint64_t hash_at_300 = 0;
} keys_run;

void press_training_keys(long frame) {
  if (keys_run.press) {
    const bool down = frame >= 100 && frame < 110;
    for (int key : {key_r, key_1, key_2, key_3}) headless::set_key(key, down);
  }
  if (frame == 300) {
    keys_run.hash_at_300 = hash_game_state();
    run_state.stage_over = 1;
    stage = 0;
  }
}

TEST_F(TrainingSections, KeysDoNothingOutsidePractice) {
  training = TrainingChoice{.section = section_boss, .hit_box = true, .inputs = true, .slow = true};
  keys_run = KeysRun{};
  companion::play_game(Normal, 1, 1, press_training_keys);
  const std::uint64_t plain = keys_run.hash_at_300;
  const long flips_plain = headless::flip_count();
  keys_run = KeysRun{.press = true};
  companion::play_game(Normal, 1, 1, press_training_keys);
  EXPECT_NE(plain, 0u);
  EXPECT_EQ(keys_run.hash_at_300, plain);
  EXPECT_EQ(headless::flip_count(), 2 * flips_plain) << "no frame was held for half speed";
}

}  // namespace
}  // namespace tav
