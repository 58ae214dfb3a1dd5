// Whole games headless: the autopilot's game plays back bit for bit, stage 1 runs from its first
// frame to the tally with both of its bosses, and bad replay files never crash a playback.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "bosses/bosses.h"
#include "objects/object.h"
#include "objects/state_hash.h"
#include "persist/replay_files.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "replay/autopilot.h"
#include "replay/runner.h"
#include "services/input.h"
#include "services/run_state.h"
#include "stage/stage.h"
#include "test_dirs.h"

namespace tav {
namespace {

using companion::GameSummary;
using companion::play_game;

std::vector<std::uint64_t> frame_hashes;
bool pilot_steers = false;
bool keep_ship_alive = false;
bool hold_fire_at_boss = false;

struct StageEvents {
  long mid_boss_seen = -1, mid_boss_gone = -1, jump_seen = -1;
  long dialogue_started = -1, dialogue_ended = -1;
  long boss_seen = -1, boss_phase_zero = -1, clear_started = -1;
} events;

bool boss_of_kind(int kind) {
  for (const GameObject* o = bosses.first; o; o = o->next)
    if (o->kind == kind && o->state != 0) return true;
  return false;
}

void note(long& when, bool happened, long frame) {
  if (when < 0 && happened) when = frame;
}

void watch_frame(long frame) {
  frame_hashes.push_back(hash_game_state());
  note(events.mid_boss_seen, boss_of_kind(21), frame);
  note(events.mid_boss_gone, events.mid_boss_seen >= 0 && !boss_of_kind(21), frame);
  note(events.jump_seen, scroll_distance >= 120000, frame);
  note(events.dialogue_started, dialogue_running(), frame);
  note(events.dialogue_ended, events.dialogue_started >= 0 && !dialogue_running(), frame);
  note(events.boss_seen, boss_of_kind(1), frame);
  note(events.boss_phase_zero, boss_phase == 0, frame);
  note(events.clear_started, clear_count > 0, frame);
  if (keep_ship_alive) lives = std::max(lives, 2);
  if (pilot_steers) {
    int input = companion::autopilot_input();
    if (hold_fire_at_boss && boss_of_kind(1)) input &= ~input_button1;
    headless::set_keyboard(input);
  }
}

class GameRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::reset();
    companion::prepare_game();
    frame_hashes.clear();
    events = StageEvents{};
    pilot_steers = keep_ship_alive = hold_fire_at_boss = false;
  }
  GameSummary record_autopilot_game(int difficulty, std::uint32_t seed, int last_stage) {
    companion::seed_autopilot(seed);
    pilot_steers = true;
    GameSummary s = play_game(Normal, difficulty, last_stage, watch_frame);
    pilot_steers = false;
    headless::set_keyboard(0);
    return s;
  }
  testing::TempDir dir;
};

TEST_F(GameRunTest, AutopilotGamePlaysBackFrameForFrame) {
  GameSummary recorded = record_autopilot_game(1, 7, 1);
  std::vector<std::uint64_t> recorded_hashes = frame_hashes;
  ASSERT_GT(recorded.frames, 1000);

  frame_hashes.clear();
  GameSummary played = play_game(Replay, 1, 1, watch_frame);
  EXPECT_EQ(played.score, recorded.score);
  EXPECT_EQ(played.frames, recorded.frames);
  EXPECT_EQ(played.hits, recorded.hits);
  ASSERT_EQ(frame_hashes.size(), recorded_hashes.size());
  auto diverged = std::mismatch(frame_hashes.begin(), frame_hashes.end(), recorded_hashes.begin());
  EXPECT_EQ(diverged.first, frame_hashes.end())
      << "playback diverged at frame " << (diverged.first - frame_hashes.begin() + 1);
}

TEST_F(GameRunTest, SavedReplayFilePlaysBackToTheSameScore) {
  std::filesystem::create_directories("replay/normal");
  GameSummary recorded = record_autopilot_game(1, 3, 1);
  player_score = recorded.score;
  difficulty = 1;
  ASSERT_TRUE(save_replay());
  replay_buffer.fill(0);
  load_replay(replay_file_name(1, recorded.score));
  GameSummary played = play_game(Replay, 1, 1, nullptr);
  EXPECT_EQ(played.score, recorded.score);
  EXPECT_EQ(played.hash, recorded.hash);
}

TEST_F(GameRunTest, StageOneRunsThroughBothBossesToTheTally) {
  keep_ship_alive = true;
  GameSummary s = record_autopilot_game(1, 11, 1);
  EXPECT_GE(events.mid_boss_seen, 0) << "the mid-boss appears";
  EXPECT_GT(events.mid_boss_gone, events.mid_boss_seen) << "and is destroyed";
  EXPECT_GE(events.jump_seen, events.mid_boss_gone) << "its end jumps the timeline";
  EXPECT_GT(events.dialogue_started, events.jump_seen) << "the boss dialogue starts";
  EXPECT_GT(events.dialogue_ended, events.dialogue_started) << "and runs to its end";
  EXPECT_GE(events.boss_seen, events.dialogue_ended) << "the boss enters after it";
  EXPECT_GT(events.boss_phase_zero, events.boss_seen) << "the boss is destroyed";
  EXPECT_GE(events.clear_started, events.boss_phase_zero) << "the clear sequence runs";
  EXPECT_EQ(s.stage, 1);
  EXPECT_EQ(stage, 0) << "the run stopped after stage 1 was cleared";
  EXPECT_GT(furthest_stage[1], 1) << "stage 2 was reached";
}

TEST_F(GameRunTest, StageOneEndsWhenTheBossOutlastsItsTime) {
  keep_ship_alive = true;
  hold_fire_at_boss = true;
  record_autopilot_game(1, 11, 1);
  EXPECT_GE(events.boss_seen, 0);
  EXPECT_GE(events.boss_phase_zero, events.boss_seen + 3000) << "only the clock ended the fight";
  EXPECT_GE(events.clear_started, events.boss_phase_zero);
  EXPECT_GT(furthest_stage[1], 1);
}

// Random held inputs over the whole of stage 1, ship kept alive so every part of the stage runs;
// under the sanitizers this is the soak that finds memory and arithmetic faults.
TEST_F(GameRunTest, RandomInputSoaksThroughStageOne) {
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    std::uint32_t state = seed;
    auto next = [&state] {
      state = state * 1103515245u + 12345u;
      return (state >> 16) & 0x7fff;
    };
    for (int pos = replay_header_end + 1; pos < replay_buffer_size;) {
      int held = 1 + static_cast<int>(next() % 40);
      auto byte = static_cast<std::uint8_t>(next() & 63);
      for (int i = 0; i < held && pos < replay_buffer_size; ++i) replay_buffer[pos++] = byte;
    }
    keep_ship_alive = true;
    GameSummary s = play_game(Replay, static_cast<int>(seed) % 4, 1, watch_frame);
    EXPECT_GT(s.frames, 5000) << "seed " << seed;
    EXPECT_GE(events.boss_seen, 0) << "seed " << seed;
    events = StageEvents{};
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
