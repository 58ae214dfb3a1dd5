// The whole game in one headless run: a normal game on easy from stage 1 through the six stages to
// the run's end, flown by the autopilot with the test keeping the ship shielded (the game's code is
// untouched), then its recording played back to the same end, frame for frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "shell/game_hash.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "replay/autopilot.h"
#include "replay/runner.h"
#include "services/run_state.h"

namespace tav {
namespace {

using companion::GameSummary;
using companion::play_game;

struct Flight {
  bool steer = false;
  std::vector<std::uint64_t> hashes;
  std::vector<int> stage_at;  // the stage each frame belonged to
} flight;

void fly(long) {
  flight.hashes.push_back(hash_game_state());
  flight.stage_at.push_back(stage);
  player_state.invulnerable_timer = std::max(player_state.invulnerable_timer, 2);  // the test's shield, recorded and played alike
  if (flight.steer) headless::set_keyboard(companion::autopilot_input());
}

TEST(WholeGame, EasyGameFliesFromStageOneToTheEndAndPlaysBack) {
  headless::reset();
  companion::prepare_game();
  companion::seed_autopilot(3);
  flight = Flight{};
  flight.steer = true;
  GameSummary recorded = play_game(Normal, 0, 6, fly);
  flight.steer = false;
  headless::set_keyboard(0);
  const std::vector<std::uint64_t> recorded_hashes = flight.hashes;
  const std::vector<int> stages = flight.stage_at;

  for (int s = 2; s <= 6; ++s)
    EXPECT_NE(std::find(stages.begin(), stages.end(), s), stages.end()) << "stage " << s << " was flown";
  EXPECT_EQ(recorded.result, 2) << "clearing stage 6 completes the game";
  EXPECT_EQ(progress.furthest_stage[0], 7);

  flight = Flight{};
  GameSummary played = play_game(Replay, 0, 6, fly);
  EXPECT_EQ(played.score, recorded.score);
  EXPECT_EQ(played.frames, recorded.frames);
  EXPECT_EQ(played.result, 2);
  EXPECT_EQ(played.hash, recorded.hash);
  ASSERT_EQ(flight.hashes.size(), recorded_hashes.size());
  // Each first clear of a recorded game draws a costume prize after the frame; the next stage
  // reseeds the generator, so only those frames' end states differ.
  long differing = 0;
  for (std::size_t i = 0; i < recorded_hashes.size(); ++i)
    if (flight.hashes[i] != recorded_hashes[i]) ++differing;
  EXPECT_LE(differing, 3) << "frames whose end state differs between the game and its playback";
}

}  // namespace
}  // namespace tav
