// Stage 6's telling rules through the game's own walks: the armour that only the heavy gun
// pierces (enemies and ground blocks), the balls a clearing sweeps away, the hunter spawner's
// patterns, the giant's forms, the demon's allowance, the time-out ring and the demon's last mode.
#include <gtest/gtest.h>

#include "bosses/bosses.h"
#include "objects/object.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "shell/shell.h"
#include "stage/ground_objects.h"
#include "stage/stage.h"
#include "stage_fixture.h"

namespace tav {
namespace {

// Stage 6 rules are checked by spawning objects into the enemy, boss or ground lists and calling
// their update functions directly. The fixture sets stage 6 on top of StageFixture. kind_in
// returns the first live object of a kind in a list, spawn_giant makes the boss controller and
// runs two boss updates, and run_bosses steps the bosses for a number of frames, stopping early if
// the list empties and counting field_clear_timer down each frame. Weapon 18 or 19 in
// player_state.weapon[0] is the heavy gun throughout.
class Stage6Test : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    stage = 6;
  }

  static GameObject* kind_in(const ObjectList& list, int kind) {
    for (GameObject* o = list.first; o; o = o->next)
      if (o->kind == kind && o->state != 0) return o;
    return nullptr;
  }

  // The giant, initialised: its parts on the first frame, its core on the second.
  static GameObject* spawn_giant() {
    GameObject* c = spawn_scored(256, bosses, 1, 0, -490 * px);
    update_bosses();
    update_bosses();
    return c;
  }

  static void run_bosses(int frames) {
    for (int i = 0; i < frames && bosses.first; ++i) {
      update_bosses();
      if (enemy_field.field_clear_timer > 0) enemy_field.field_clear_timer -= 1;  // the player update counts it down
    }
  }
};

TEST_F(Stage6Test, ArmourHoldsUntilTheShipCarriesTheHeavyGun) {
  struct Case {
    int kind, weapon, layer;
  };
  // Layer 101 is armoured, 100 is hittable and 98 is untouchable; weapon 17 still leaves the
  // armour on, while 18 and 19 lift it.
  const Case cases[] = {
      {15, 1, 101}, {15, 17, 101}, {15, 18, 100}, {15, 19, 100},  // dart
      {16, 1, 101}, {17, 1, 101}, {18, 1, 101}, {21, 1, 101},     // swayer, gunner, hunter, mine
      {20, 1, 101}, {22, 1, 101}, {24, 1, 101},                   // carrier, raider, ring carrier
      {20, 18, 100}, {22, 19, 100}, {24, 18, 100},
      {25, 1, 100}, {25, 18, 100},  // the boss's mine is never armoured
      {26, 1, 98}, {26, 18, 98},    // the spawner stays untouchable
  };
  for (const Case& c : cases) {
    clear_list(enemies);
    player_state.weapon[0] = c.weapon;
    // The spawner, kind 26, takes 2 as its last argument, and every other kind takes 256.
    GameObject* e = spawn_enemy(c.kind, 0, -100, c.kind == 26 ? 2 : 256);
    update_enemies();
    EXPECT_EQ(e->layer, c.layer) << "kind " << c.kind << " weapon " << c.weapon;
  }
}

TEST_F(Stage6Test, ArmourFallsOnTheFrameTheHeavyGunIsSeenAndCarriedTurretsStayUntouchable) {
  player_state.weapon[0] = 1;
  GameObject* carrier = spawn_enemy(20, 0, -100);
  update_enemies();
  GameObject* turret = kind_in(enemies, 19);
  ASSERT_NE(turret, nullptr);
  EXPECT_EQ(carrier->layer, 101);
  EXPECT_EQ(turret->layer, 98);
  // Switching the weapon needs only one update to lift the carrier's armour, and its turret stays
  // on layer 98 either way.
  player_state.weapon[0] = 18;
  update_enemies();
  EXPECT_EQ(carrier->layer, 100);
  EXPECT_EQ(turret->layer, 98);
}

TEST_F(Stage6Test, ArmouredBlockBecomesRammableForGoodOnceTheHeavyGunIsSeen) {
  player_state.weapon[0] = 1;
  GameObject* block = spawn_object(0, ground_objects, 2, 0, -100 * px);
  update_ground_objects();
  // Two updates bring the block to its settled layer of 100 before the weapon changes.
  update_ground_objects();
  EXPECT_EQ(block->layer, 100);
  player_state.weapon[0] = 19;
  update_ground_objects();
  EXPECT_EQ(block->layer, 99);
  player_state.weapon[0] = 1;
  // After going back to weapon 1 the block keeps layer 99, so the change is latched.
  update_ground_objects();
  EXPECT_EQ(block->layer, 99);
}

TEST_F(Stage6Test, RollingBallBurstsWhenAClearingRuns) {
  GameObject* ball = spawn_object(256, ground_objects, 3, 0, -100 * px);
  update_ground_objects();
  update_ground_objects();
  ASSERT_TRUE(in_list(ground_objects, ball));
  // One update with a bullet clearing running removes every kind 3 object from the ground list.
  enemy_field.bullet_clear_timer = 3;
  update_ground_objects();
  EXPECT_EQ(count_kind(ground_objects, 3), 0);
}

TEST_F(Stage6Test, HunterSpawnerPatterns) {
  struct Case {
    int param, frames, made_kind, made, alive_after;
  };
  const Case cases[] = {
      {0, 200, 21, 10, 0},  // ten mines, one every 10 frames, then it ends
      {1, 200, 21, 6, 0},   // six, one every 20 frames
      {2, 200, 18, 3, 1},   // hunters while fewer than three are counted; it stays
  };
  for (const Case& c : cases) {
    clear_list(enemies);
    spawn_enemy(26, 0, -300, c.param);
    int made = 0;
    for (int f = 0; f < c.frames; ++f) {
      update_enemies();
      // made keeps the largest number seen alive at once, not the total spawned.
      made = std::max(made, count_kind(enemies, c.made_kind));
    }
    EXPECT_EQ(made, c.made) << "param " << c.param;
    // alive_after counts the spawner itself: params 0 and 1 remove it once they are done, and
    // param 2 keeps it.
    EXPECT_EQ(count_kind(enemies, 26), c.alive_after) << "param " << c.param;
  }
}

TEST_F(Stage6Test, GiantClimbsOutOfReachAndHangsItsLowerBodyIntoView) {
  GameObject* c = spawn_giant();
  GameObject* core = kind_in(bosses, 6);
  GameObject* body = kind_in(bosses, 11);
  ASSERT_NE(core, nullptr);
  ASSERT_NE(body, nullptr);
  // The lower body hangs 458 pixels below, and in the second form it is drawn up to 258.
  EXPECT_EQ(body->rel_y, 458 * px);
  run_bosses(300);
  // This is just under two thirds of full hp: with hp_max 3000 it is 1999.
  core->hp = core->hp_max * 2 / 3 - 1;
  run_bosses(1);
  EXPECT_EQ(c->reg6, 1) << "a third of the core lost starts the climb";
  EXPECT_EQ(core->layer, 98) << "the climbing core cannot be hit";
  run_bosses(60);
  EXPECT_EQ(kind_in(bosses, 9), nullptr) << "the shoulder breaks as the climb starts";
  bool second_form = false;
  // The loop allows up to 2000 frames for reg6 to reach 2, the second form.
  for (int f = 0; f < 2000 && !second_form; ++f) {
    run_bosses(1);
    second_form = c->reg6 == 2;
  }
  ASSERT_TRUE(second_form);
  EXPECT_EQ(body->rel_y, 258 * px) << "the legs are drawn up";
  GameObject* lower_core = kind_in(bosses, 12);
  ASSERT_NE(lower_core, nullptr);
  EXPECT_EQ(lower_core->layer, 100);
  EXPECT_NE(kind_in(bosses, 4), nullptr) << "the fan gun is out";
  EXPECT_NE(kind_in(bosses, 5), nullptr) << "and the twin cannon";
}

TEST_F(Stage6Test, BrokenLowerBodyEnragesTheGiantAndItsArmsUnfoldWithWeapons) {
  GameObject* c = spawn_giant();
  run_bosses(10);
  // reg6 is set to 3, the enraged state, directly instead of by breaking the lower body.
  c->reg6 = 3;
  run_bosses(200);
  int armed_tips = 0;
  for (const GameObject* o = bosses.first; o; o = o->next)
    if (o->kind == 10 && o->state == 2) armed_tips += o->reg6 >= 1 && o->reg6 <= 6 && o->layer == 100;
  EXPECT_EQ(armed_tips, 6);
  const GameObject* body = kind_in(bosses, 11);
  EXPECT_TRUE(body == nullptr || body->state >= 3) << "the lower body falls when the giant is enraged";
}

TEST_F(Stage6Test, DemonRisesOnlyWithinTheRunsHitAllowance) {
  struct Case {
    int difficulty, hits;
    bool demon;
  };
  // The allowances are 3 hits on normal, 6 on hard and 12 on insane; each level has one case on
  // the limit and one just past it.
  const Case cases[] = {
      {0, 0, false},                   // never on easy
      {1, 3, true}, {1, 4, false},     // normal
      {2, 6, true}, {2, 7, false},     // hard
      {3, 12, true}, {3, 13, false},   // insane
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << k.difficulty << " hits " << k.hits);
    clear_list(bosses);
    // Phase 10 and no clearing running make each case start the same way, whatever the case before
    // it left.
    enemy_field.boss_phase = 10;
    enemy_field.field_clear_timer = enemy_field.bullet_clear_timer = 0;
    difficulty = k.difficulty;
    run_state.hit_count = k.hits;
    spawn_giant();
    GameObject* core = kind_in(bosses, 6);
    ASSERT_NE(core, nullptr);
    run_bosses(5);
    core->hp = -1;
    // Five frames in, the core is killed at once instead of being fought.
    destroy_boss_part(*core);
    bool demon = false;
    int phase_at_end = -1;
    for (int f = 0; f < 260; ++f) {
      run_bosses(1);
      demon = demon || kind_in(bosses, 21) != nullptr;
      // The phase is read on the first frame the controller, kind 1, is gone: 8 when the demon
      // rises and 0 when the fight ends.
      if (kind_in(bosses, 1) == nullptr && phase_at_end < 0) phase_at_end = enemy_field.boss_phase;
    }
    EXPECT_EQ(demon, k.demon);
    EXPECT_EQ(phase_at_end, k.demon ? 8 : 0);
  }
}

TEST_F(Stage6Test, GiantTimingOutSendsTheShockRingFromItsCore) {
  run_state.hit_count = 0;
  spawn_giant();
  GameObject* core = kind_in(bosses, 6);
  ASSERT_NE(core, nullptr);
  run_bosses(30);
  // Zeroing boss_time makes the fight time out thirty frames in.
  enemy_field.boss_time = 0;
  run_bosses(2);
  EXPECT_EQ(run_state.hit_count, 5000) << "a timed-out giant forfeits the demon";
  // 245760 is 240 pixels, so the ring sits at the core's position in pixels shifted by 240; a core
  // at x 0 puts it at 240.
  EXPECT_EQ(run_state.shock_ring_x, (core->x + 245760) / px);
  EXPECT_EQ(run_state.shock_ring_y, (core->y + 245760) / px);
  // 260 more frames confirm that no demon follows a time-out.
  run_bosses(260);
  EXPECT_EQ(kind_in(bosses, 21), nullptr);
  EXPECT_EQ(enemy_field.boss_phase, 0);
}

TEST_F(Stage6Test, DemonBelowHalfStrengthCreepsAndThrowsRingsAndOnHardBalls) {
  struct Case {
    int difficulty;
    bool balls;
  };
  for (const Case& k : {Case{1, false}, Case{2, true}}) {
    clear_list(bosses);
    clear_list(bullets);
    clear_list(ground_objects);
    difficulty = k.difficulty;
    enemy_field.boss_phase = 10;
    enemy_field.field_clear_timer = 0;
    GameObject* c = spawn_scored(768, bosses, 21, 0, -100 * px);
    run_bosses(3);
    EXPECT_EQ(enemy_field.boss_phase, 8);
    GameObject* core = kind_in(bosses, 22);
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->layer, 100);
    EXPECT_EQ(count_kind(bosses, 2), 2) << "two eyes";
    // Nonzero values are planted so the reset can be seen: boss_signal must come back as 2.
    boss_state.boss_signal = 77;
    boss_state.hull_spread = 5;
    // Exactly half strength is enough to start the creep.
    core->hp = core->hp_max / 2;
    run_bosses(1);
    EXPECT_EQ(core->reg6, 6);
    EXPECT_EQ(c->reg6, 1) << "the controller creeps";
    EXPECT_EQ(boss_state.boss_signal, 2) << "the spin restarts from zero";
    // Together with the frame that triggered the creep this makes 360 frames, the six seconds
    // without rings at 60 frames a second.
    run_bosses(359);
    int quiet_rings = 0;
    for (const GameObject* b = bullets.first; b; b = b->next) quiet_rings += b->kind == 36;
    EXPECT_EQ(quiet_rings, 0) << "six quiet seconds first";
    run_bosses(400);
    int rings = 0;
    for (const GameObject* b = bullets.first; b; b = b->next) rings += b->kind == 36;
    EXPECT_GT(rings, 0);
    // Balls are the rolling kind 3 ground objects, and in these two cases only hard makes them.
    EXPECT_EQ(count_kind(ground_objects, 3) > 0, k.balls) << "difficulty " << k.difficulty;
  }
}

}  // namespace
}  // namespace tav
