// The enemy framework: forced destruction and who is spared, ramming, culling, dying with the
// carrier, the multiplier (decay and the boss clock), the kill score, and the shared counters.
#include <gtest/gtest.h>

#include "stage_fixture.h"

namespace tav {
namespace {

constexpr int inert_kind = 30;  // no behaviour on any stage: only the shared rules act on it

class EnemyFramework : public StageFixture {
 protected:
  // An inert enemy standing on the ship with a circle of radius 10 and the given hit points.
  static GameObject* rammer(int hp) {
    // The record is set awake in state 2 with state_time 1, so the first walk acts on it. Layer
    // 100 is the layer that touches the ship.
    GameObject* e = spawn_enemy(inert_kind, 0, 0);
    e->x = ship().x;
    e->y = ship().y;
    e->state = 2;
    e->state_time = 1;
    e->layer = 100;
    e->box_w[0] = e->box_h[0] = 10;
    e->hp = e->hp_max = hp;
    e->score = 90;
    return e;
  }
};

// Three triggers are checked: a dead stage boss (phase 0), time over (boss_time 0) and the
// clearing timer. Each one sends the dart and the inert kind into state 3 unscored. The kind-0
// event with param 17 and the kind-13 carrier stay alive.
TEST_F(EnemyFramework, ClearingsDestroyEveryEnemyButEventsAndItemCarriersWithoutScore) {
  struct Trigger {
    const char* name;
    int phase, time, clear;
  };
  const Trigger triggers[] = {
      {"stage boss destroyed", 0, 100000, 0}, {"time over", 10, 0, 0}, {"clearing event", 10, 100000, 3}};
  for (const Trigger& t : triggers) {
    clear_list(enemies);
    enemy_field.boss_phase = 10;
    // A trigger zeroes boss_time or boss_phase, so both are restored for every case.
    enemy_field.boss_time = enemy_field.boss_time_total = 100000;
    enemy_field.field_clear_timer = 0;
    GameObject* event = spawn_enemy(0, 0, -300, 17);
    GameObject* carrier = spawn_enemy(13, 100, -200, 0);
    GameObject* dart = spawn_enemy(1, -100, -200);
    GameObject* inert = spawn_enemy(inert_kind, 0, 0);
    // The first walk sets the records up and makes them alive before the trigger applies.
    update_enemies();
    enemy_field.boss_phase = t.phase;
    enemy_field.boss_time = t.time;
    enemy_field.field_clear_timer = t.clear;
    const int score = player_state.player_score;
    update_enemies();
    EXPECT_EQ(event->state, 2) << t.name;
    EXPECT_EQ(carrier->state, 2) << t.name;
    EXPECT_EQ(dart->state, 3) << t.name;
    EXPECT_EQ(dart->state_time, 0) << t.name;
    EXPECT_EQ(inert->state, 3) << t.name;
    EXPECT_EQ(player_state.player_score, score) << t.name;
  }
}

TEST_F(EnemyFramework, RammingCostsEightyHitPointsAndDestroysBelowZeroWithScore) {
  struct Case {
    const char* name;
    int hp, layer, invulnerable, state, hp_after, paid;
  };
  // Contact takes 80 hit points. At 79 the enemy ends at -1 and is paid at normal difficulty as
  // 4*32*90/24 = 480. At 80 it survives at 0.
  const Case cases[] = {
      {"79 hp: destroyed and scored", 79, 100, 0, 3, -1, 4 * 32 * 90 / 24},
      {"80 hp: survives at 0", 80, 100, 0, 2, 0, 0},
      {"ground layer: no contact", 79, 98, 0, 2, 79, 0},
      {"ship invulnerable", 79, 100, 50, 2, 79, 0},
  };
  for (const Case& c : cases) {
    clear_list(enemies);
    player_state.shield_level = 3;
    lives = 3;
    player_state.death_timer = 0;
    player_state.invulnerable_timer = c.invulnerable;
    GameObject* e = rammer(c.hp);
    e->layer = c.layer;
    const int score = player_state.player_score;
    update_enemies();
    EXPECT_EQ(e->state, c.state) << c.name;
    EXPECT_EQ(e->hp, c.hp_after) << c.name;
    EXPECT_EQ(player_state.player_score - score, c.paid) << c.name;
    // Any counted contact drops the shield from 3 to 1, even when the enemy survives. Layer 98 and
    // an invulnerable ship count no contact.
    EXPECT_EQ(player_state.shield_level, c.layer >= 100 && c.invulnerable == 0 ? 1 : 3) << c.name;
  }
}

// For the inert kind the bound is 360 pixels on either axis: 361 is culled and 360 is kept. A
// culled record stays listed in state 0 for one walk and is then freed without an effect.
TEST_F(EnemyFramework, AnEnemyFarOutsideIsCulledAndFreedOneFrameLaterWithoutAnExplosion) {
  struct Case {
    int x_px, y_px;
    bool culled;
  };
  const Case cases[] = {{361, 0, true}, {360, 0, false}, {0, -361, true}, {-360, 360, false}};
  for (const Case& c : cases) {
    clear_list(enemies);
    clear_list(effects);
    GameObject* e = spawn_enemy(inert_kind, c.x_px, c.y_px);
    update_enemies();
    ASSERT_TRUE(in_list(enemies, e));
    EXPECT_EQ(e->state, c.culled ? 0 : 1) << c.x_px << "," << c.y_px;
    update_enemies();
    EXPECT_EQ(list_length(enemies), c.culled ? 0 : 1) << c.x_px << "," << c.y_px;
    EXPECT_EQ(list_length(effects), 0);
  }
}

// The bound depends on the kind: a dart at 399 stays inside, while a homer at 361 is already out.
TEST_F(EnemyFramework, AMarginBelongsToTheKind) {
  GameObject* dart = spawn_enemy(1, 399, 0);   // margin 160: inside
  GameObject* homer = spawn_enemy(4, 361, 0);  // margin 120: out
  update_enemies();
  EXPECT_NE(dart->state, 0);
  EXPECT_EQ(homer->state, 0);
}

// Kind 18 appends turret kind 17 on its first walk, parented to the carrier, on the non-colliding
// layer 98. The turret enters state 3 whether the carrier is destroyed or culled.
TEST_F(EnemyFramework, ATurretDiesWithItsCarrierUnscoredWhetherDestroyedOrFreed) {
  for (bool freed : {false, true}) {
    clear_list(enemies);
    GameObject* carrier = spawn_enemy(18, 0, -200);
    update_enemies();
    ASSERT_EQ(list_length(enemies), 2);
    GameObject* turret = enemies.last;
    ASSERT_EQ(turret->kind, 17);
    ASSERT_EQ(parent_of(*turret), carrier);
    EXPECT_EQ(turret->layer, 98);
    const int score = player_state.player_score;
    if (freed) {
      carrier->state = 0;  // culled: the walk frees it before it reaches the turret
    } else {
      destroy_enemy(*carrier);
    }
    // `paid` holds the carrier's own pay, so the next check sees only what the turret adds.
    const int paid = player_state.player_score - score;
    update_enemies();
    EXPECT_EQ(turret->state, 3) << (freed ? "freed carrier" : "destroyed carrier");
    EXPECT_EQ(player_state.player_score - score, paid) << "the turret pays nothing";
    // A destroyed carrier stays listed in state 3; a culled one is freed by the walk.
    EXPECT_EQ(in_list(enemies, carrier), !freed);
  }
}

// The multiplier starts at 32 and loses one on every odd frame, stopping at 1. After 10 frames it
// has lost 5 and stands at 27; after 61 frames it has reached 1.
TEST_F(EnemyFramework, AMultiplierSinksEverySecondFrameForNinetyHitPointsDownToOne) {
  difficulty = 0;  // a dart that never fires
  ship().y = 200 * px;
  GameObject* dart = spawn_enemy(1, 0, -200);
  const struct {
    int frames, mult;
  } cases[] = {{1, 31}, {2, 31}, {3, 30}, {10, 27}, {61, 1}, {80, 1}};
  int run = 0;
  for (const auto& c : cases) {
    for (; run < c.frames; ++run) update_enemies();
    EXPECT_EQ(dart->score_mult, c.mult) << "after " << c.frames << " frames";
  }
}

// When boss_time is below its total, the clock sets the multiplier on both layers: half the time
// left (1500 of 3000) gives 8, 1499 gives 7, and the floor is 1. When time equals total, a ground
// record keeps 32.
TEST_F(EnemyFramework, DuringABossFightEveryMultiplierFollowsTheClock) {
  struct Case {
    int time, total, layer, mult;
  };
  const Case cases[] = {
      {2999, 3000, 100, 31}, {1500, 3000, 100, 8}, {1499, 3000, 100, 7},
      {10, 3000, 98, 1},     {0, 3000, 100, 1},    {3000, 3000, 98, 32},  // no fight: no decay on the ground
  };
  for (const Case& c : cases) {
    clear_list(enemies);
    // The fight values are applied only after the spawn, so the spawn itself happens outside a
    // fight.
    enemy_field.boss_time = enemy_field.boss_time_total = 100000;
    GameObject* e = spawn_enemy(inert_kind, 0, 0);
    e->layer = c.layer;
    enemy_field.boss_time = c.time;
    enemy_field.boss_time_total = c.total;
    update_enemies();
    EXPECT_EQ(e->score_mult, c.mult) << c.time << "/" << c.total << " layer " << c.layer;
  }
}

// Pay is the difficulty factor times multiplier times score over 24. The factor is 3 on easy, 4 on
// normal and 6 on insane: 3*32*90/24 = 360. A nonzero drop leaves an item whose frame is drop
// minus 1.
TEST_F(EnemyFramework, DestroyEnemyPaysByDifficultyShowsTheMultiplierAndDropsTheItem) {
  struct Case {
    const char* name;
    int difficulty, score, mult, drop;
    int paid, labels, items_made;
  };
  const Case cases[] = {
      {"normal x32", 1, 90, 32, 0, 480, 3, 0},
      {"easy x32", 0, 90, 32, 0, 360, 3, 0},
      {"insane x5", 3, 640, 5, 0, 6 * 5 * 640 / 24, 2, 0},
      {"x1 shows no popup", 1, 90, 1, 0, 4 * 90 / 24, 0, 0},
      {"no score, still drops", 1, 0, 32, 3, 0, 0, 1},
  };
  for (const Case& c : cases) {
    clear_list(enemies);
    clear_list(popups);
    clear_list(items);
    difficulty = c.difficulty;
    GameObject* e = spawn_enemy(inert_kind, 0, 0);
    e->score = c.score;
    e->score_mult = c.mult;
    e->drop = c.drop;
    const int score = player_state.player_score;
    destroy_enemy(*e);
    EXPECT_EQ(e->state, 3) << c.name;
    EXPECT_EQ(player_state.player_score - score, c.paid) << c.name;
    EXPECT_EQ(list_length(popups), c.labels) << c.name;
    ASSERT_EQ(list_length(items), c.items_made) << c.name;
    if (c.items_made) {
      EXPECT_EQ(items.first->anim_frame, c.drop - 1) << c.name;
    }
  }
}

// The walk rebuilds the count from the live records, weighing each kind by the current stage. An
// empty list gives 0.
TEST_F(EnemyFramework, CountedEnemiesWeighTheLiveCountedKindsOfTheStage) {
  struct Case {
    int stage, kind, weight;
  };
  const Case cases[] = {{1, 11, 1}, {1, 1, 0}, {2, 15, 1}, {3, 17, 2}, {3, 15, 0}, {6, 18, 1}};
  for (const Case& c : cases) {
    clear_list(enemies);
    stage = c.stage;
    for (int i = 0; i < 3; ++i) spawn_enemy(c.kind, 0, -100, 0);
    update_enemies();
    EXPECT_EQ(enemy_field.counted_enemies, 3 * c.weight) << "stage " << c.stage << " kind " << c.kind;
  }
  clear_list(enemies);
  update_enemies();
  EXPECT_EQ(enemy_field.counted_enemies, 0);
}

// The walk keeps quiet_frame at 1 only for kinds 0, 2 and 13. The dart and the inert kind clear
// it.
TEST_F(EnemyFramework, OnlyEventsAndCarriersOfItemsOrBombsLeaveTheFrameQuiet) {
  const struct {
    int kind;
    int quiet;
  } cases[] = {{0, 1}, {2, 1}, {13, 1}, {1, 0}, {inert_kind, 0}};
  for (const auto& c : cases) {
    clear_list(enemies);
    spawn_enemy(c.kind, 0, -250, 17);
    enemy_field.quiet_frame = 1;
    update_enemies();
    EXPECT_EQ(enemy_field.quiet_frame, c.quiet) << "kind " << c.kind;
  }
}

}  // namespace
}  // namespace tav
