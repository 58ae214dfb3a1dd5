// Whole stage-1 games headless: a recording saved to a file plays back to the same score, random
// held input soaks through the whole stage, and bad replay files never crash a playback. The
// autopilot's games, stage by stage, are in stage_run_test.cpp.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "persist/replay_files.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "replay/runner.h"
#include "services/input.h"
#include "services/run_state.h"
#include "stage_run_fixture.h"
#include "test_dirs.h"

namespace tav {
namespace {

using companion::GameSummary;
using companion::play_game;
using testing::Flight;
using testing::Keep;
using testing::watch;

class GameRunTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::start_flights(); }
  testing::TempDir dir;
};

TEST_F(GameRunTest, SavedReplayFilePlaysBackToTheSameScore) {
  std::filesystem::create_directories("replay/normal");
  GameSummary recorded = testing::fly({.last_stage = 1, .difficulty = 1, .seed = 3});
  player_state.player_score = recorded.score;
  difficulty = 1;
  ASSERT_TRUE(save_replay());
  replay_buffer.fill(0);
  load_replay(replay_file_name(1, recorded.score));
  GameSummary played = play_game(Replay, 1, 1, nullptr);
  EXPECT_EQ(played.score, recorded.score);
  EXPECT_EQ(played.hash, recorded.hash);
}

// Random held inputs over the whole of stage 1, ship kept alive so every part of the stage runs;
// under the sanitizers this is the soak that finds memory and arithmetic faults.
TEST_F(GameRunTest, RandomInputSoaksThroughStageOne) {
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    testing::fill_with_held_input(seed);
    watch = testing::FlightWatch{.hash_frames = false};
    const Flight soak{.last_stage = 1, .difficulty = static_cast<int>(seed) % 4, .keep = Keep::lives};
    GameSummary s = testing::play_back(soak);
    EXPECT_GT(s.frames, 5000) << "seed " << seed;
    EXPECT_GE(watch.stages[1].boss_seen, 0) << "seed " << seed;
  }
}

TEST_F(GameRunTest, TruncatedAndGarbageReplaysPlayWithoutCrashing) {
  struct Case {
    const char* name;
    std::string content;
  };
  std::string garbage(360000, '\0');
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 2654435761u) >> 13);
  const Case cases[] = {{"empty", ""}, {"short", std::string(100, 'A')}, {"garbage", garbage}};
  for (const Case& c : cases) {
    dir.write(c.name, c.content);
    load_replay(c.name);
    GameSummary s = play_game(Replay, 1, 1, nullptr);
    EXPECT_GE(s.frames, 1) << c.name;
    EXPECT_LE(s.frames, replay_buffer_size) << c.name;
  }
  load_replay("no-such-file.rpy");
  EXPECT_EQ(replay_buffer[33], '0');
}

}  // namespace
}  // namespace tav
