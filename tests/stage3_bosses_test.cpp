// Stage 3's bosses: the mid-boss's beam rotor and its jump to the second half, and the crab
// fortress's grab cycle, its laser that only sweeps once the jaw has fallen, and the hatches that
// wait for their guns or the second half of the fight.
#include <gtest/gtest.h>

#include <set>

#include "bosses/bosses.h"
#include "objects/object.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "shell/shell.h"
#include "stage/stage.h"
#include "stage/stage_profile.h"
#include "stage_fixture.h"
#include "stages/stage3/boss_parts.h"

namespace tav {
namespace {

// Position units per pixel, used in the multiplications below.
constexpr int px = 1024;

class StageThreeBosses : public ::testing::Test {
 protected:
  // Starts stage 3 on normal at rank 0 with the ship at (0, 200). The case loops call SetUp again
  // to restore this state.
  void SetUp() override {
    start_stage_at_rest(3, 1);
    player_state.rank_level = 0;
    player_list.master.x = 0;
    player_list.master.y = 200 * px;
  }

  // One update_bosses runs right after the spawn so the controller's parts exist before tests look
  // them up.
  GameObject* spawn_controller(int kind, int y_px) {
    GameObject* c = spawn_scored(256, bosses, kind, 0, y_px * px);
    update_bosses();
    return c;
  }

  static GameObject* part_of_kind(int kind) {
    for (GameObject* o = bosses.first; o; o = o->next)
      if (o->kind == kind && o->state != 0) return o;
    return nullptr;
  }

  // One frame of what a fight needs: bosses and enemies, the ship kept out of harm; the beam
  // segments cast this frame are counted, then every bullet is swept away.
  void fight_frame() {
    // The invulnerability is refilled every frame, so the ship never dies during a fight.
    player_state.invulnerable_timer = 10;
    // The clock is ticked here because no stage frame runs. It stops at 0 and from phase 10 on.
    if (enemy_field.boss_time > 0 && enemy_field.boss_phase < 10) enemy_field.boss_time -= 1;
    update_bosses();
    update_enemies();
    // Kind 9 is counted as solid and kind 24 as warning before the bullets are swept. Each frame
    // therefore adds only what it cast.
    solid_segments += beam_segments(9);
    warning_segments += beam_segments(24);
    clear_list(bullets);
    clear_list(child_bullets);
  }
  // These totals run across fight_frame calls. Tests reset them before a measured stretch.
  int solid_segments = 0, warning_segments = 0;

  static int beam_segments(int kind) {
    int n = 0;
    for (GameObject* o = child_bullets.first; o; o = o->next) n += o->kind == kind;
    return n;
  }
};

// The cap is read from the rotor's reg1 over 2000 frames. It tops out at 280 on easy, 400 on
// normal and 240 above. Normal skips every value from normal_rotor_cap_jump_from to the top.
TEST_F(StageThreeBosses, TheBeamRotorsRateCapClimbsToItsDifficultysTop) {
  struct Case {
    int difficulty, top;
    bool jumps;  // normal leaps from 321 straight to 400
  };
  // The cap grows by one every R(2) frames (4 on easy, 2 above) from 16.
  for (const Case c : {Case{0, 280, false}, Case{1, 400, true}, Case{2, 240, false}, Case{3, 240, false}}) {
    // Each case restarts the stage. Both lists are cleared at its end.
    SetUp();
    difficulty = c.difficulty;
    spawn_controller(21, -480);
    GameObject* rotor = part_of_kind(23);
    ASSERT_NE(rotor, nullptr);
    std::set<int> caps;
    for (int f = 0; f < 2000; ++f) {
      update_bosses();
      caps.insert(rotor->reg1);
    }
    EXPECT_EQ(*caps.rbegin(), c.top) << "difficulty " << c.difficulty;
    if (c.jumps) {
      EXPECT_EQ(caps.count(stage3::normal_rotor_cap_jump_from - 1), 1u);
      for (int cap = stage3::normal_rotor_cap_jump_from; cap < stage3::normal_rotor_top_cap; ++cap)
        EXPECT_EQ(caps.count(cap), 0u) << "normal skips " << cap;
    } else {
      EXPECT_EQ(caps.count(c.top - 1), 1u) << "difficulty " << c.difficulty << " climbs one at a time";
    }
    clear_list(bosses);
    clear_list(child_bullets);
  }
}

// On easy, after 60 frames there are warning arms but no solid ones, with reg5 equal to reg1.
// After 40 more frames solid arms appear and reg5 is half of reg1.
TEST_F(StageThreeBosses, TheRotorWarnsFirstThenBurnsAtHalfItsRate) {
  difficulty = 0;
  spawn_controller(21, -480);
  GameObject* rotor = part_of_kind(23);
  for (int f = 0; f < 60; ++f) update_bosses();
  EXPECT_GT(beam_segments(24), 0) << "six warning arms while it winds up";
  EXPECT_EQ(beam_segments(9), 0);
  EXPECT_EQ(rotor->reg5, rotor->reg1);
  for (int f = 0; f < 40; ++f) update_bosses();
  EXPECT_GT(beam_segments(9), 0) << "then the arms burn";
  EXPECT_EQ(rotor->reg5, rotor->reg1 / 2);
}

// Mid-boss controller 21 sets phase 9 and a total of 3000. Its core, kind 22, has a gauge maximum
// of 30000. Destroying it clears every boss within 400 frames, puts scroll_distance at the
// second-half distance, and sets phase 10 and a clock of 100000.
TEST_F(StageThreeBosses, DestroyingTheMidBossJumpsToTheSecondHalf) {
  spawn_controller(21, -480);
  EXPECT_EQ(enemy_field.boss_phase, 9);
  EXPECT_EQ(enemy_field.boss_time_total, 3000);
  for (int f = 0; f < 100; ++f) update_bosses();
  GameObject* core = part_of_kind(22);
  ASSERT_NE(core, nullptr);
  EXPECT_EQ(boss_state.gauge_hp_max[0], 30000);
  destroy_boss_part(*core);
  for (int f = 0; f < 400 && bosses.first; ++f) update_bosses();
  EXPECT_EQ(bosses.first, nullptr) << "every part and the controller are gone";
  EXPECT_EQ(stage_clock.scroll_distance, stage_profile(3).second_half_distance);
  EXPECT_EQ(enemy_field.boss_phase, 10);
  EXPECT_EQ(enemy_field.boss_time, 100000);
}

// Fortress controller 1 sets a total of 5000. Over 1300 frames reg6 takes exactly the centre,
// follow, charge and grab modes, and no beam segment is cast.
TEST_F(StageThreeBosses, WhileTheJawLivesTheFortressCentresFollowsAndGrabsButNeverSweeps) {
  GameObject* c = spawn_controller(1, -440);
  EXPECT_EQ(enemy_field.boss_time_total, 5000);
  std::set<int> modes;
  for (int f = 0; f < 1300; ++f) {
    fight_frame();
    modes.insert(c->reg6);
  }
  EXPECT_EQ(modes, (std::set<int>{stage3::mode_centre, stage3::mode_follow, stage3::mode_charge, stage3::mode_grab}));
  EXPECT_EQ(solid_segments + warning_segments, 0);
}

// After 200 frames the kind-5 part is destroyed. From then on reg6 never charges or grabs, and
// both warning and solid segments appear.
TEST_F(StageThreeBosses, WithTheJawGoneTheLaserSweepsAndTheChargesStop) {
  GameObject* c = spawn_controller(1, -440);
  for (int f = 0; f < 200; ++f) fight_frame();
  destroy_boss_part(*part_of_kind(5));
  solid_segments = warning_segments = 0;
  std::set<int> modes;
  for (int f = 0; f < 1400; ++f) {
    fight_frame();
    modes.insert(c->reg6);
  }
  EXPECT_EQ(modes.count(stage3::mode_charge) + modes.count(stage3::mode_grab), 0u);
  EXPECT_GT(warning_segments, 0) << "the sweep is announced";
  EXPECT_GT(solid_segments, 0) << "and burns";
}

// Only the case with gun 9 alive and the first half of the clock launches no kind-23 mine. The
// mines are tallied every frame, so any launch at all makes the count positive.
TEST_F(StageThreeBosses, AHatchWaitsForItsGunOrTheSecondHalfOfTheFight) {
  struct Case {
    bool gun_gone, second_half;
    bool launches;
  };
  for (const Case k : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
    SetUp();
    spawn_controller(1, -440);
    for (int f = 0; f < 150; ++f) fight_frame();
    if (k.gun_gone) destroy_boss_part(*part_of_kind(9));
    // With a total of 5000 this sets 2400, inside the second half, or 4800, early in the first
    // half.
    enemy_field.boss_time = k.second_half ? enemy_field.boss_time_total / 2 - 100 : enemy_field.boss_time_total - 200;
    int mines = 0;
    for (int f = 0; f < 400; ++f) {
      fight_frame();
      for (GameObject* o = enemies.first; o; o = o->next) mines += o->kind == 23;
    }
    EXPECT_EQ(mines > 0, k.launches) << "gun gone " << k.gun_gone << ", second half " << k.second_half;
    clear_list(bosses);
    clear_list(enemies);
  }
}

}  // namespace
}  // namespace tav
