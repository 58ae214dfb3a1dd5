// Every stage flown whole and headless by the autopilot, the ship kept in play: from its first
// frame through the mid-boss, the jump to the second half, the boss's dialogue and the boss to the
// tally; a game flying on from stage 1 through stage 3; and the autopilot's recordings playing
// back frame for frame. One table says what each stage shows on the way; a boss outlasting its
// clock is tested at boss level (boss_time_out_test.cpp), not by flying the stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "objects/object.h"
#include "player/player.h"
#include "services/run_state.h"
#include "stage/stage.h"
#include "stage_run_fixture.h"

namespace tav {
namespace {

using companion::GameSummary;
using testing::Flight;
using testing::Keep;
using testing::StageMilestones;
using testing::StageSights;
using testing::watch;

// Where the boss's dialogue falls: after the jump to the second half, or at the turn of the
// stage, its end bringing the jump.
enum class Talk { after_the_jump, at_the_turn };

struct StageRow {
  Talk talk = Talk::after_the_jump;
  bool jump_before_the_wrecks_fall = false;       // the mid-boss's end jumps while its wrecks still burn
  int costume_items = 0;                          // won by a first clear in normal play
  void (*also)(const StageMilestones&) = nullptr;  // what only this stage shows
};

void twin_craft_stage(const StageMilestones& m) {
  EXPECT_GT(m.laser_carrier, m.jump) << "the second half opens with the laser carrier";
  EXPECT_EQ(m.distance_at_laser_carrier, 20045 * 12 - 480) << "180 pixels after the jump";
  EXPECT_GT(m.dialogue_started, m.laser_carrier) << "Marshal Ferrox speaks after it";
}

void fleet_stage(const StageMilestones& m) {
  EXPECT_EQ(m.widest_hull, 256 * 1024) << "the battleship's hull opens all the way";
}

void foundry_stage(const StageMilestones& m) {
  EXPECT_GT(m.scroll_stopped, m.mid_boss_seen) << "the barge stops the stage";
  EXPECT_LT(m.distance_when_stopped, 119840) << "while still in the first half";
  EXPECT_GT(m.mid_boss_gone, m.scroll_stopped) << "before it is destroyed";
}

void castle_stage(const StageMilestones& m) {
  EXPECT_LE(m.heavy_gun, m.jump) << "the Duke's gift is the heavy gun";
  EXPECT_GE(m.lowest_weapon_after_jump, 18) << "the heavy gun is never lost in the second half";
}

// By stage number.
// By stage number; what each stage shows on its way is in testing::every_stage_sights.
constexpr std::array<StageRow, 7> stage_rows{{
    {},
    {},
    {.jump_before_the_wrecks_fall = true, .costume_items = 1, .also = twin_craft_stage},
    {},
    {.costume_items = 1, .also = fleet_stage},
    {.also = foundry_stage},
    {.talk = Talk::at_the_turn, .costume_items = 2, .also = castle_stage},
}};

int first_stage_of(const Flight& f) { return f.only_stage != 0 ? f.only_stage : 1; }
int last_stage_of(const Flight& f) { return f.only_stage != 0 ? f.only_stage : f.last_stage; }

void expect_milestones_in_order(const StageRow& row, const StageSights& sights, const StageMilestones& m) {
  EXPECT_GE(m.first_frame, 1) << "the stage was flown";
  if (sights.mid_boss_kinds[0] != 0) {
    EXPECT_GE(m.mid_boss_seen, m.first_frame) << "the mid-boss appears";
    EXPECT_GT(m.mid_boss_gone, m.mid_boss_seen) << "and is destroyed";
    EXPECT_GE(m.jump, row.jump_before_the_wrecks_fall ? m.mid_boss_seen : m.mid_boss_gone)
        << "its end jumps the timeline";
  }
  EXPECT_GE(m.jump, m.first_frame) << "the second half is reached";
  EXPECT_GE(m.distance_at_jump, sights.second_half);
  EXPECT_LE(m.distance_at_jump, sights.second_half + 2) << "by a jump, not by scrolling there";
  if (row.talk == Talk::after_the_jump) {
    EXPECT_GT(m.dialogue_started, m.jump) << "the boss's dialogue comes in the second half";
  } else {
    EXPECT_GE(m.dialogue_started, m.first_frame) << "the dialogue at the turn";
    EXPECT_GT(m.jump, m.dialogue_started) << "ends in the jump";
  }
  EXPECT_GT(m.dialogue_ended, m.dialogue_started) << "the dialogue runs to its end";
  EXPECT_GE(m.boss_seen, m.dialogue_ended) << "the boss enters after it";
  EXPECT_GT(m.boss_seen, m.jump);
  EXPECT_GT(m.boss_gone, m.boss_seen) << "the boss is destroyed";
  EXPECT_GT(m.stage_won, m.boss_seen) << "and the stage is won";
  EXPECT_GT(m.boss_time_left, 0) << "before the boss's clock ran out";
  EXPECT_EQ(m.ring, -1) << "a boss shot down sends no shock ring";
  EXPECT_GE(m.clear_started, m.stage_won) << "the clear sequence follows";
  EXPECT_GE(m.clear_started, m.boss_gone);
  EXPECT_GT(m.tally, m.stage_won) << "and the tally shows";
  if (row.also) row.also(m);
}

struct FlightRow {
  const char* name;
  Flight flight;
  int summary_stage;  // a stage alone: the next one once cleared; a game: its last stage
  int result;         // game_result: 2 once the game is completed
  void (*also)(const GameSummary&) = nullptr;
};

void no_demon_on_easy(const GameSummary&) { EXPECT_EQ(watch.stages[6].late_boss_seen, -1) << "never on easy"; }

void demon_within_the_allowance(const GameSummary& s) {
  const StageMilestones& m = watch.stages[6];
  EXPECT_GE(m.late_boss_seen, m.boss_seen) << "the demon rises from the giant's wreck";
  EXPECT_GT(m.late_boss_gone, m.late_boss_seen);
  EXPECT_GE(m.clear_started, m.late_boss_gone) << "the stage ends only after the demon";
  EXPECT_LE(s.hits, 3) << "the allowance on normal";
}

const FlightRow flight_rows[] = {
    {"StageOneInAGame", {.last_stage = 1, .difficulty = 1, .seed = 11, .keep = Keep::lives}, 1, 0},
    {"StageTwo", {.only_stage = 2, .last_stage = 2, .difficulty = 0, .seed = 8, .keep = Keep::lives}, 3, 0},
    {"StageThree", {.only_stage = 3, .last_stage = 3, .difficulty = 1, .seed = 11, .keep = Keep::lives}, 4, 0},
    {"StageFour", {.only_stage = 4, .last_stage = 4, .difficulty = 0, .seed = 5, .keep = Keep::lives}, 5, 0},
    {"StageFive", {.only_stage = 5, .last_stage = 5, .difficulty = 0, .seed = 4, .keep = Keep::lives}, 6, 0},
    {"StageSixOnEasy", {.only_stage = 6, .last_stage = 6, .difficulty = 0, .seed = 5, .keep = Keep::shield}, 7, 2,
     no_demon_on_easy},
    {"StageSixOnNormal",
     {.only_stage = 6, .last_stage = 6, .difficulty = 1, .seed = 5, .keep = Keep::shield, .start_hit_count = 0}, 7, 2,
     demon_within_the_allowance},
    {"AGameFromStageOneThroughStageThree", {.last_stage = 3, .difficulty = 0, .seed = 3, .keep = Keep::lives}, 3, 0},
};

class StageFlight : public ::testing::TestWithParam<FlightRow> {
 protected:
  void SetUp() override { testing::start_flights(); }
};

TEST_P(StageFlight, ShowsEveryMilestoneInOrderAndClears) {
  const FlightRow& row = GetParam();
  const int first = first_stage_of(row.flight), last = last_stage_of(row.flight);
  const GameSummary s = testing::fly(row.flight);
  int costumes_won = 0;
  for (int n = first; n <= last; ++n) {
    SCOPED_TRACE("stage " + std::to_string(n));
    expect_milestones_in_order(stage_rows[n], testing::every_stage_sights[n], watch.stages[n]);
    if (n > first) {
      EXPECT_GT(watch.stages[n].first_frame, watch.stages[n - 1].clear_started) << "one stage after another";
    }
    costumes_won += stage_rows[n].costume_items;
  }
  EXPECT_EQ(s.stage, row.summary_stage);
  EXPECT_EQ(s.result, row.result);
  EXPECT_EQ(stage, 0) << "the run stopped once its last stage was cleared";
  EXPECT_EQ(watch.highest_stage, std::min(last + 1, 6))
      << "the frame that clears a stage already reads the next (clearing the sixth ends the game)";
  EXPECT_GE(progress.furthest_stage[row.flight.difficulty], last + 1) << "the stage after the last counts as reached";
  EXPECT_EQ(testing::owned_costumes(), watch.costumes_at_start + costumes_won) << "first clears win costume items";
  if (row.also) row.also(s);
}

INSTANTIATE_TEST_SUITE_P(StageFlights, StageFlight, ::testing::ValuesIn(flight_rows),
                         [](const ::testing::TestParamInfo<FlightRow>& info) { return info.param.name; });

struct RecordingRow {
  const char* name;
  Flight flight;  // flown unaided
  int more_frames_than;
  bool clears;
};

const RecordingRow recording_rows[] = {
    {"StageOneInAGame", {.last_stage = 1, .difficulty = 1, .seed = 7}, 1000, true},
    {"StageTwo", {.only_stage = 2, .last_stage = 2, .difficulty = 0, .seed = 2}, 1000, true},
    {"StageThree", {.only_stage = 3, .last_stage = 3, .difficulty = 0, .seed = 5}, 1000, true},
    {"StageFour", {.only_stage = 4, .last_stage = 4, .difficulty = 0, .seed = 9}, 1000, true},
    {"StageFive", {.only_stage = 5, .last_stage = 5, .difficulty = 0, .seed = 9}, 3000, true},
    {"StageSix", {.only_stage = 6, .last_stage = 6, .difficulty = 0, .seed = 3}, 1000, false},
};

class StageRecording : public ::testing::TestWithParam<RecordingRow> {
 protected:
  void SetUp() override { testing::start_flights(); }
};

TEST_P(StageRecording, PlaysBackFrameForFrame) {
  const RecordingRow& row = GetParam();
  const int last = last_stage_of(row.flight);
  const GameSummary recorded = testing::fly(row.flight);
  const std::vector<std::uint64_t> recorded_hashes = watch.hashes;
  const bool cleared = recorded.result == 2 || watch.highest_stage > last;
  EXPECT_GT(recorded.frames, row.more_frames_than);
  EXPECT_EQ(cleared, row.clears);

  const GameSummary played = testing::play_back(row.flight);
  EXPECT_EQ(played.score, recorded.score);
  EXPECT_EQ(played.frames, recorded.frames);
  EXPECT_EQ(played.hits, recorded.hits);
  EXPECT_EQ(played.stage, recorded.stage);
  EXPECT_EQ(played.hash, recorded.hash) << "a clearing game is fingerprinted before the clear's end rules";
  // A first clear in normal play draws a costume prize from the generator on its last frame,
  // which a playback does not; every frame before it must agree.
  testing::expect_same_frames(recorded_hashes, watch.hashes, cleared && stage_rows[last].costume_items > 0);
}

INSTANTIATE_TEST_SUITE_P(StageRecordings, StageRecording, ::testing::ValuesIn(recording_rows),
                         [](const ::testing::TestParamInfo<RecordingRow>& info) { return info.param.name; });

}  // namespace
}  // namespace tav
