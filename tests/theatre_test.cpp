// The replay theatre: whatever way a frame is reached (straight playback, a seek back or ahead, a
// step, across a stage's end), the world there is the one straight playback has. Each stage's
// opening is recorded by the autopilot, played straight once for its hashes, then played again in
// the theatre with seeks scattered over it; every frame after every seek is compared.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "objects/object.h"
#include "shell/game_hash.h"
#include "platform/headless/headless.h"
#include "replay/autopilot.h"
#include "replay/runner.h"
#include "services/input.h"
#include "shell/shell.h"
#include "shell/snapshot.h"
#include "shell/theatre.h"

namespace tav {
namespace {

using companion::play_game;

constexpr long frames_per_stage = 4000;
constexpr long frames_into_stage_2 = 13000;

struct Straight {
  long limit = 0;
  bool steer = false;
  std::vector<std::uint64_t> hashes{0};  // [n]: after frame n
} straight;

void straight_frame(long frame) {
  straight.hashes.push_back(hash_game_state());
  if (straight.steer) headless::set_keyboard(companion::autopilot_input());
  if (frame >= straight.limit) {
    run_state.stage_over = 1;
    stage = 0;
  }
}

// The theatre run: every so many frames a seek somewhere in the recorded part; each frame's
// hash is checked against straight playback at the theatre's position.
struct Seeking {
  long length = 0;     // frames of the straight run
  long frames_run = 0;
  long compared = 0;
  long seeks = 0;
  long max_seeks = 0;
  std::uint32_t rng = 12345;
  std::vector<std::string> faults{};
  std::vector<TheatreMark> marks{};  // the whole game's, scanned when the run ends
} seeking;

long next_target(long here) {
  seeking.rng = seeking.rng * 1103515245u + 12345u;
  const long pick = static_cast<long>((seeking.rng >> 8) % 4);
  const long anywhere = static_cast<long>((seeking.rng >> 12) % static_cast<std::uint32_t>(seeking.length - 1));
  switch (pick) {
    case 0: return here - 1;                 // a step back
    case 1: return here - seek_step_frames;  // ten seconds back
    case 2: return here + seek_step_frames;  // ten seconds on
    default: return anywhere;
  }
}

void check_here(const char* how) {
  const long p = theatre_position();
  if (p < 1 || p >= static_cast<long>(straight.hashes.size())) return;
  seeking.compared += 1;
  if (hash_game_state() != straight.hashes[static_cast<std::size_t>(p)] && seeking.faults.size() < 5)
    seeking.faults.push_back(std::string(how) + " at position " + std::to_string(p));
}

void seeking_frame(long) {
  seeking.frames_run += 1;
  check_here("played");
  const long p = theatre_position();
  const bool at_end = p >= seeking.length - 1;
  if (seeking.seeks < seeking.max_seeks && (seeking.frames_run % 37 == 0 || at_end)) {
    seeking.seeks += 1;
    const long target = std::clamp(at_end ? p / 2 : next_target(p), 1L, seeking.length - 2);
    theatre_seek(target);
    if (theatre_position() != target) seeking.faults.push_back("seek to " + std::to_string(target) + " landed elsewhere");
    check_here("landed");
  }
  if (theatre_position() >= seeking.length - 1 || seeking.frames_run > 40 * seeking.length) {
    theatre_scan_all();
    seeking.marks = theatre_marks();
    run_state.stage_over = 1;
    stage = 0;
  }
}

struct Recording {
  int stage, difficulty;
  std::uint32_t seed;
};

class TheatreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::reset();
    companion::prepare_game();
  }
  void TearDown() override {
    theatre_enabled = false;
    headless::set_keyboard(0);
    headless::reset();
  }

  // Records `frames` frames (0: the whole game up to last_stage) and plays them straight.
  void record_and_play_straight(const Recording& r, int last_stage, int only_stage, long frames) {
    companion::seed_autopilot(r.seed);
    straight = Straight{.limit = frames, .steer = true};
    play_game(Normal, r.difficulty, last_stage, straight_frame, nullptr, only_stage);
    headless::set_keyboard(0);
    const long recorded = static_cast<long>(straight.hashes.size()) - 1;
    straight = Straight{.limit = recorded};
    play_game(Replay, r.difficulty, last_stage, straight_frame, nullptr, only_stage);
    ASSERT_EQ(static_cast<long>(straight.hashes.size()) - 1, recorded) << "straight playback ended elsewhere";
  }

  void play_in_theatre(const Recording& r, int last_stage, int only_stage, long max_seeks) {
    seeking = Seeking{.length = static_cast<long>(straight.hashes.size()) - 1, .max_seeks = max_seeks};
    theatre_enabled = true;
    play_game(Replay, r.difficulty, last_stage, seeking_frame, nullptr, only_stage);
    theatre_enabled = false;
    EXPECT_EQ(seeking.faults, std::vector<std::string>{});
    EXPECT_EQ(seeking.seeks, max_seeks);
    EXPECT_GT(seeking.compared, max_seeks * 30);
  }
};

class TheatreEveryStage : public TheatreTest, public ::testing::WithParamInterface<int> {};

TEST_P(TheatreEveryStage, SeeksStepsAndJumpsLandOnStraightPlaybackState) {
  const int s = GetParam();
  const Recording r{s, s % 4, static_cast<std::uint32_t>(s + 20)};
  record_and_play_straight(r, s, s, frames_per_stage);
  play_in_theatre(r, s, s, 60);
}

INSTANTIATE_TEST_SUITE_P(Recordings, TheatreEveryStage, ::testing::Range(1, 7),
                         [](const ::testing::TestParamInfo<int>& info) { return "Stage" + std::to_string(info.param); });

// A game that clears stage 1 and goes on into stage 2: seeks cross the stage's end both ways, and
// the marks hold both stage starts and stage 1's bosses between them.
TEST_F(TheatreTest, SeeksAcrossAStageEndAndMarksTheTimeline) {
  const Recording r{1, 1, 5};  // the autopilot clears stage 1 on this seed
  record_and_play_straight(r, 2, 0, frames_into_stage_2);
  if (HasFatalFailure()) return;
  play_in_theatre(r, 2, 0, 150);
  const std::vector<TheatreMark>& marks = seeking.marks;
  ASSERT_GE(marks.size(), 3u);
  EXPECT_EQ(marks[0].position, 0);
  EXPECT_EQ(marks[0].kind, MarkKind::stage_start);
  auto stage2 = std::find_if(marks.begin(), marks.end(),
                             [](const TheatreMark& m) { return m.kind == MarkKind::stage_start && m.stage == 2; });
  ASSERT_NE(stage2, marks.end());
  EXPECT_LT(stage2->position, seeking.length) << "the recording reaches stage 2";
  EXPECT_GE(std::count_if(marks.begin(), stage2, [](const TheatreMark& m) { return m.kind == MarkKind::boss; }), 2)
      << "the mid-boss and the boss of stage 1";
}

// A snapshot taken mid-stage and restored after the game went on replays the same frames.
TEST_F(TheatreTest, RestoredSnapshotPlaysTheSameFramesAgain) {
  const Recording r{2, 0, 3};
  record_and_play_straight(r, 2, 2, 1500);
  struct Probe {
    WorldSnapshot at_500;
    std::vector<std::uint64_t> again;
    bool restored = false;
  };
  static Probe probe;
  probe = Probe{};
  play_game(Replay, r.difficulty, 2, [](long frame) {
    if (frame == 500) probe.at_500 = save_world();
    if (frame > 500 && probe.restored) probe.again.push_back(hash_game_state());
    if (frame == 1200) {
      restore_world(probe.at_500);
      probe.restored = true;
    }
    if (frame >= 1700) {
      run_state.stage_over = 1;
      stage = 0;
    }
  }, nullptr, 2);
  ASSERT_EQ(probe.again.size(), 500u);
  for (std::size_t i = 0; i < probe.again.size(); ++i)
    ASSERT_EQ(probe.again[i], straight.hashes[501 + i]) << "frame " << 501 + i << " after the restore";
}

}  // namespace
}  // namespace tav
