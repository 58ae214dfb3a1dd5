// The stage clock: exact-row firing, conditional and void codes, the gated spawns, dialogue and
// stopped-map pauses, the layers, timeline jumps, and the full-shield glow and score trickle.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "present/present.h"
#include "stage/stage_script.h"
#include "stage_fixture.h"

namespace tav {
namespace {

class StageClock : public StageFixture {
 protected:
  // Puts the distance where an entry of `row` is due and fires the given script once.
  static void fire_at_row(int row, std::span<const StageScriptEntry> script) {
    // Each row is 12 distance units and row 40 sits at distance 0, so row 50 gives 120, row 51
    // gives 132 and row 45 gives 60.
    stage_clock.scroll_distance = row * 12 - 480;
    fire_due_entries(script);
  }
};

// Script entries read as code, x and y in pixels, param, row. An all-zero entry ends the script.
// Codes 101, 104 and 113 spawn kinds 1, 4 and 13 on the enemy list.
TEST_F(StageClock, EntriesOnOneRowFireTogetherInTableOrderAndALaterRowWaits) {
  const std::vector<StageScriptEntry> script{
      {101, -100, -300, 256, 50}, {104, 100, -300, 256, 50}, {113, 0, -300, 3, 50},
      {102, 0, -300, 256, 51},    {0, 0, 0, 0, 0}};
  fire_at_row(50, script);
  const auto spawned = records(enemies);
  ASSERT_EQ(spawned.size(), 3u);
  const int kinds[] = {1, 4, 13};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(spawned[i]->kind, kinds[i]);
  EXPECT_EQ(spawned[0]->x, -100 * px);
  EXPECT_EQ(spawned[0]->y, -300 * px);
  // Param 3 on the kind-13 entry sets both angles; the default param 256 leaves the multiplier at
  // 32.
  EXPECT_EQ(spawned[2]->angle, 3);
  EXPECT_EQ(spawned[2]->angle2, 3);
  EXPECT_EQ(spawned[0]->score_mult, 32);
  // The cursor stops on the first entry that isn't due, here the row-51 entry at index 3.
  EXPECT_EQ(stage_clock.next_entry, 3);

  fire_due_entries(script);  // same distance again: row 51 still waits
  EXPECT_EQ(list_length(enemies), 3);
  fire_at_row(51, script);
  EXPECT_EQ(count_kind(enemies, 2), 1);
  EXPECT_EQ(stage_clock.next_entry, 4);
}

// Firing needs the distance to match an entry's row exactly. The row-50 entry is never due from
// row 51 on, so the cursor stays at 0 and the row-60 entry behind it never fires either.
TEST_F(StageClock, AnEntryWhoseRowWasPassedBlocksTheRestOfTheStage) {
  const std::vector<StageScriptEntry> script{
      {101, 0, -300, 256, 50}, {101, 0, -300, 256, 60}, {0, 0, 0, 0, 0}};
  for (int row = 51; row <= 70; ++row) fire_at_row(row, script);
  EXPECT_EQ(list_length(enemies), 0);
  EXPECT_EQ(stage_clock.next_entry, 0);
}

// Codes 1xx spawn enemy kind xx, 21 goes to the boss list, and 2xx makes ground kind xx. A
// four-digit code's thousands digit 1 to 5 picks lane 0 to 4, and the rest is spawned only if that
// lane's timer is 0. Examples: 1104 is lane 0 with code 104, 3106 is lane 2, and 2021 is lane 1
// with code 21. Codes of 6000 and above spawn nothing.
TEST_F(StageClock, CodesChooseTheListAndConditionalCodesTheirLane) {
  struct Case {
    const char* name;
    int code;
    std::array<int, 5> lanes;
    // 10 is the resting value set by the fixture; 0 stands for the stage boss having died.
    int phase;  // boss_phase
    int enemies_made, bosses_made, ground_made, kind;
  };
  const Case cases[] = {
      {"enemy", 104, {}, 10, 1, 0, 0, 4},
      {"boss list", 21, {}, 10, 0, 1, 0, 21},
      {"ground object", 201, {}, 10, 0, 0, 1, 1},
      {"lane 0 empty", 1104, {0, 8, 8, 8, 8}, 10, 1, 0, 0, 4},
      {"lane 0 busy", 1104, {1, 0, 0, 0, 0}, 10, 0, 0, 0, 0},
      {"centre lane busy", 3106, {0, 0, 20, 0, 0}, 10, 0, 0, 0, 0},
      {"lane 4 empty", 5104, {8, 8, 8, 8, 0}, 10, 1, 0, 0, 4},
      {"conditional boss-list kind", 2021, {}, 10, 0, 1, 0, 21},
      {"rest 0 spawns nothing", 1000, {}, 10, 0, 0, 0, 0},
      {"6000 is void", 6000, {}, 10, 0, 0, 0, 0},
      {"above 6000 is void", 7104, {}, 10, 0, 0, 0, 0},
      {"enemy after the boss died", 104, {}, 0, 0, 0, 0, 0},
      {"boss list after the boss died", 21, {}, 0, 0, 0, 0, 0},
      {"conditional after the boss died", 1104, {}, 0, 0, 0, 0, 0},
      {"ground objects are never held back", 201, {}, 0, 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    // The fixture runs once for the whole loop, so each case empties the lists and rewinds the
    // cursor itself.
    clear_list(enemies);
    clear_list(bosses);
    clear_list(ground_objects);
    stage_clock.next_entry = 0;
    lane_timer = c.lanes;
    enemy_field.boss_phase = c.phase;
    const std::vector<StageScriptEntry> script{{c.code, 10, -300, 256, 60}, {0, 0, 0, 0, 0}};
    fire_at_row(60, script);
    EXPECT_EQ(stage_clock.next_entry, 1) << c.name << ": the entry is consumed either way";
    EXPECT_EQ(list_length(enemies), c.enemies_made) << c.name;
    EXPECT_EQ(list_length(bosses), c.bosses_made) << c.name;
    EXPECT_EQ(list_length(ground_objects), c.ground_made) << c.name;
    for (const ObjectList* list : {&enemies, &bosses, &ground_objects}) {
      if (list->first == nullptr) continue;
      EXPECT_EQ(list->first->kind, c.kind) << c.name;
      // Enemy and boss spawns take multiplier 32, while ground objects take 1.
      EXPECT_EQ(list->first->score_mult, list == &ground_objects ? 1 : 32) << c.name;
    }
  }
}

// A speed of 1024 adds one distance unit a frame, since 1024 fraction units make one unit. The
// clock starts at -1, so 61 frames reach 60, which is row 45 by row*12-480.
TEST_F(StageClock, TheFirstStageOneEntryFiresSixtyPixelsIn) {
  stage_clock.scroll_speed = 1024;
  int frames = 0;
  while (list_length(enemies) == 0 && frames < 200) {
    advance_stage();
    frames += 1;
  }
  EXPECT_EQ(frames, 61) << "row 45: distance 60, counted from -1";
  EXPECT_EQ(stage_clock.scroll_distance, 60);
  EXPECT_EQ(enemies.first->kind, 1);
}

// The fixture leaves scroll_speed at 0. The distance and all three layers then stay put even with
// layer speeds set, but the full-shield trickle still pays 80 a frame at the fixture's difficulty
// 1.
TEST_F(StageClock, SpeedZeroStopsEverythingButTheGlow) {
  stage_clock.scroll_distance = 59;
  stage_clock.layer_speed = 512;
  stage_clock.ground_speed = 682;
  player_state.shield_level = 3;
  const int score = player_state.player_score;
  for (int i = 0; i < 10; ++i) advance_stage();
  EXPECT_EQ(stage_clock.scroll_distance, 59);
  EXPECT_EQ(stage_clock.far_layer_pos + stage_clock.near_layer_pos + stage_clock.ground_pos, 0);
  EXPECT_EQ(list_length(enemies), 0);
  EXPECT_EQ(player_state.player_score - score, 10 * 80);
}

// The dialogue flag freezes the distance and the script only. The layers keep moving, and each
// fraction carries into its position every 1024: 5456 is 5 pixels plus 336.
TEST_F(StageClock, ADialogueHoldsTheDistanceWhileTheLayersScroll) {
  stage_clock.scroll_distance = 59;
  stage_clock.scroll_speed = 1024;
  stage_clock.layer_speed = 512;
  stage_clock.ground_speed = 682;
  dialogue_flag_b = 1;
  for (int i = 0; i < 8; ++i) advance_stage();
  EXPECT_EQ(stage_clock.scroll_distance, 59);
  EXPECT_EQ(list_length(enemies), 0);
  EXPECT_EQ(stage_clock.far_layer_pos, 4);          // 8 x 512
  EXPECT_EQ(stage_clock.near_layer_pos, 5);         // 8 x 640 = 5120
  EXPECT_EQ(stage_clock.near_layer_fraction, 0);
  EXPECT_EQ(stage_clock.ground_pos, 5);             // 8 x 682 = 5456
  EXPECT_EQ(stage_clock.ground_fraction, 5456 - 5 * 1024);
  dialogue_flag_b = 0;
  // Once the flag clears, the next frame moves the distance from 59 to 60, and the row-45 entry
  // fires.
  advance_stage();
  EXPECT_EQ(stage_clock.scroll_distance, 60);
  EXPECT_EQ(list_length(enemies), 1);
}

// The first entry past the jump is due at distance 120060, which is 60 past the jump point, the
// same offset as the first half's first entry after -1.
TEST_F(StageClock, AfterTheMidBossJumpTheSecondHalfStartsSixtyPixelsLater) {
  // Stage 1's first half is done; the mid-boss has just moved the distance on.
  while (script_entry(1, stage_clock.next_entry).row < 10000) stage_clock.next_entry += 1;
  stage_clock.scroll_distance = 120000;
  stage_clock.scroll_speed = 1024;
  for (int i = 0; i < 59; ++i) advance_stage();
  EXPECT_EQ(list_length(enemies), 0);
  advance_stage();
  EXPECT_EQ(stage_clock.scroll_distance, 120060);
  EXPECT_GT(list_length(enemies), 0);
}

// Reset puts the distance at -1, so the first advance at speed 1024 lands on 0. Every other field,
// the speeds included, goes to 0.
TEST_F(StageClock, ResetPutsTheClockBackBeforeTheFirstPixel) {
  stage_clock.scroll_distance = 5000;
  stage_clock.scroll_fraction = 7;
  stage_clock.next_entry = 12;
  stage_clock.far_layer_pos = stage_clock.near_layer_pos = stage_clock.ground_pos = 3;
  stage_clock.far_layer_fraction = stage_clock.near_layer_fraction = stage_clock.ground_fraction = 9;
  stage_clock.scroll_speed = stage_clock.layer_speed = stage_clock.ground_speed = 1024;
  reset_stage_clock();
  EXPECT_EQ(stage_clock.scroll_distance, -1);
  for (int v : {stage_clock.scroll_fraction, stage_clock.next_entry, stage_clock.far_layer_pos, stage_clock.near_layer_pos, stage_clock.ground_pos,
                stage_clock.far_layer_fraction, stage_clock.near_layer_fraction, stage_clock.ground_fraction, stage_clock.scroll_speed,
                stage_clock.layer_speed, stage_clock.ground_speed})
    EXPECT_EQ(v, 0);
}

// Each timer loses one a frame and stops at 0, as lane 2 shows.
TEST_F(StageClock, LaneTimersCountDownToZero) {
  lane_timer = {8, 1, 0, 20, 2};
  count_lane_timers_down();
  EXPECT_EQ(lane_timer, (std::array<int, 5>{7, 0, 0, 19, 1}));
}

// The per-frame trickle is 60 plus 20 per difficulty step. The score is never reset between steps,
// so each step measures from its own starting value.
TEST_F(StageClock, AFullShieldTricklesScoreByDifficulty) {
  const int per_frame[] = {60, 80, 100, 120};
  for (int d = 0; d < 4; ++d) {
    difficulty = d;
    player_state.shield_level = 3;
    const int before = player_state.player_score;
    for (int i = 0; i < 5; ++i) advance_stage();
    EXPECT_EQ(player_state.player_score - before, 5 * per_frame[d]) << "difficulty " << d;
  }
}

// Each case blocks the trickle with one condition: a shield below 3, boss_phase 5 for a running
// fight, or a dialogue. Each case also freezes the glow and forces the tint to white.
TEST_F(StageClock, NoTrickleWithoutAFullShieldInABossFightOrDuringADialogue) {
  struct Case {
    const char* name;
    int shield, phase, dialogue;
  };
  const Case cases[] = {{"shield 2", 2, 10, 0}, {"boss fight", 3, 5, 0}, {"dialogue", 3, 10, 1}};
  for (const Case& c : cases) {
    player_state.shield_level = c.shield;
    enemy_field.boss_phase = c.phase;
    dialogue_flag_b = static_cast<std::uint8_t>(c.dialogue);
    // The tint is preset to a non-white value so that the white result shows a rewrite.
    score_tint = {1, 2, 3};
    const int before = player_state.player_score;
    const int glow = stage_clock.glow_phase;
    // Frame 6 would be cyan in the cycle, so white here comes from the blocking condition.
    player_state.stage_frame = 6;
    advance_stage();
    EXPECT_EQ(player_state.player_score, before) << c.name;
    EXPECT_EQ(stage_clock.glow_phase, glow) << c.name;
    EXPECT_EQ(score_tint, (std::array<std::int16_t, 3>{255, 255, 255})) << c.name;
  }
}

// The tint follows stage_frame mod 16: frames 0–4 white, 5–8 cyan, 9–12 magenta and 13–15 yellow.
// The glow steps once on each frame that is a multiple of 4, wrapping at 16: frame 0 makes it 1,
// frame 4 makes it 2, and frame 60 takes it from 15 to 0.
TEST_F(StageClock, TheScoreTintCyclesOverSixteenFramesAndTheGlowEveryFourth) {
  player_state.shield_level = 3;
  using Tint = std::array<std::int16_t, 3>;
  const Tint white{255, 255, 255}, cyan{0, 255, 255}, magenta{255, 0, 255}, yellow{255, 255, 0};
  const Tint expected[16] = {white, white, white, white, white, cyan, cyan, cyan,
                             cyan, magenta, magenta, magenta, magenta, yellow, yellow, yellow};
  stage_clock.glow_phase = 0;
  for (int frame = 0; frame < 64; ++frame) {
    player_state.stage_frame = frame;
    advance_stage();
    EXPECT_EQ(score_tint, expected[frame % 16]) << "frame " << frame;
    EXPECT_EQ(stage_clock.glow_phase, (frame / 4 + 1) % 16) << "frame " << frame;
  }
}

}  // namespace
}  // namespace tav
