// Every stage's boss outlasting its clock, through the shell's stage frame: the boss comes as its
// script brings it and is left alone (the rest of the script stays silent, the ship untouchable and
// holding its fire). Only the clock ends the fight: every part retreats without the victory cut-in
// or a point paid, and the stage ends in the TIME OVER tally and moves on; the last boss instead
// sends its shock ring from its core, which costs every life and raises no demon.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "bosses/bosses.h"
#include "objects/object.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "services/run_state.h"
#include "shell/shell.h"
#include "stage/stage.h"
#include "stage/stage_script.h"
#include "stage_fixture.h"

namespace tav {
namespace {

struct TimeOutRow {
  int stage;
  int difficulty;
  int clock;  // the boss fight's frames
  bool shock_ring;
};

constexpr TimeOutRow time_out_rows[] = {
    {1, 1, 3000, false}, {2, 0, 4000, false}, {3, 1, 5000, false},
    {4, 0, 6000, false}, {5, 0, 7000, false}, {6, 1, 8000, true},
};

// Frames after the boss's arrival by which the stage must have ended in any case.
constexpr long frames_allowed_past_the_clock = 3000;

bool boss_alive(int kind) {
  for (const GameObject* o = bosses.first; o; o = o->next)
    if (o->kind == kind && o->state != 0) return true;
  return false;
}

bool every_boss_retreating() {
  for (const GameObject* o = bosses.first; o; o = o->next)
    if (o->state < 3) return false;
  return true;
}

class BossTimeOut : public ::testing::TestWithParam<TimeOutRow> {
 protected:
  void SetUp() override {
    const TimeOutRow& row = GetParam();
    start_stage_at_rest(row.stage, row.difficulty);
    run_state.hit_count = 0;
    bring_the_boss();
  }

  // The script's boss entry fires where the stage's timeline has it; nothing after it does.
  static void bring_the_boss() {
    int index = 0;
    while (script_entry(stage, index).code != 0 && script_entry(stage, index).code != 1) ++index;
    const StageScriptEntry& entry = script_entry(stage, index);
    ASSERT_EQ(entry.code, 1) << "the stage's script brings no boss";
    stage_clock.scroll_distance = entry.row * row_px - first_row_offset_px;
    stage_clock.next_entry = index;
    fire_due_entries(stage_script(stage));
    stage_clock.next_entry = -1;
    ASSERT_TRUE(boss_alive(1));
  }

  struct Seen {
    long clock_out = -1, stage_won = -1, clear_started = -1, ring = -1, late_boss = -1;
    bool retreating_after_clock_out = false, cutin_shown = false;
    int clock_total = 0;
  };

  // Stage frames, the ship untouchable and holding its fire, until the stage ends.
  static Seen run_out_the_clock(long limit) {
    Seen seen;
    for (long frame = 1; frame <= limit && run_state.stage_over == 0; ++frame) {
      player_state.invulnerable_timer = std::max(player_state.invulnerable_timer, 2);
      headless::set_keyboard(0);
      run_stage_frame();
      if (seen.clock_out >= 0 && frame == seen.clock_out + 1) seen.retreating_after_clock_out = every_boss_retreating();
      if (seen.clock_out < 0 && enemy_field.boss_time == 0) {
        seen.clock_out = frame;
        seen.clock_total = enemy_field.boss_time_total;
      }
      if (seen.stage_won < 0 && enemy_field.boss_phase == 0) seen.stage_won = frame;
      if (seen.clear_started < 0 && run_state.clear_count > 0) seen.clear_started = frame;
      if (seen.ring < 0 && run_state.shock_ring_x < 10000) seen.ring = frame;
      if (seen.late_boss < 0 && boss_alive(21)) seen.late_boss = frame;
      seen.cutin_shown = seen.cutin_shown || (boss_state.cutin_pos >= -300 && boss_state.cutin_pos <= 480);
    }
    return seen;
  }
};

TEST_P(BossTimeOut, OnlyTheClockEndsTheFight) {
  const TimeOutRow& row = GetParam();
  const Seen seen = run_out_the_clock(row.clock + frames_allowed_past_the_clock);
  EXPECT_EQ(seen.clock_total, row.clock) << "the fight's clock";
  EXPECT_GE(seen.clock_out, row.clock) << "the clock ran from the boss's arrival";
  EXPECT_FALSE(seen.cutin_shown) << "no victory cut-in";
  EXPECT_EQ(player_state.player_score, 0) << "a boss that outlasts its time pays nothing";
  EXPECT_EQ(enemy_field.boss_time, 0);
  EXPECT_EQ(run_state.stage_over, 1) << "the stage ended";
  if (row.shock_ring) {
    EXPECT_GT(seen.ring, seen.clock_out) << "the last boss sends its shock ring";
    EXPECT_EQ(seen.late_boss, -1) << "a timed-out giant releases no demon";
    EXPECT_GE(run_state.hit_count, 5000) << "it forfeits the demon";
    EXPECT_EQ(run_state.game_result, 1) << "the ring takes every life, shield or not";
    EXPECT_EQ(stage, 0);
  } else {
    EXPECT_TRUE(seen.retreating_after_clock_out) << "every part retreats once the time is up";
    EXPECT_GT(seen.stage_won, seen.clock_out) << "the fight ended by the clock";
    EXPECT_EQ(seen.ring, -1);
    EXPECT_GE(seen.clear_started, seen.stage_won) << "the TIME OVER tally runs";
    EXPECT_EQ(stage, row.stage + 1) << "and the stage moves on";
    EXPECT_GT(progress.furthest_stage[row.difficulty], row.stage) << "the next stage counts as reached";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryStageBoss, BossTimeOut, ::testing::ValuesIn(time_out_rows),
                         [](const ::testing::TestParamInfo<TimeOutRow>& info) {
                           return "Stage" + std::to_string(info.param.stage);
                         });

}  // namespace
}  // namespace tav
