// Telling behaviours of the enemy kinds: the dart's three phases and its shots per difficulty,
// the dropper rings, the orbiter spawner's crowd check, the item carrier, the field-clearing
// event, and stage 1's carriers with their turrets.
#include <gtest/gtest.h>

#include <cmath>

#include "objects/fixed_math.h"
#include "present/present.h"
#include "stage/stage.h"
#include "stage_fixture.h"

namespace tav {
namespace {

class EnemyKinds : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    player_state.invulnerable_timer = 1 << 30;  // nothing here is about ramming
    ship().x = 0;
    ship().y = 200 * px;
  }
};

TEST_F(EnemyKinds, TheDartApproachesBrakesAndLeaves) {
  for (int d = 0; d < 4; ++d) {
    clear_list(enemies);
    difficulty = d;
    GameObject* dart = spawn_enemy(1, 0, -200, 0);
    update_enemies();
    EXPECT_EQ(dart->angle2, aim_angle(ship().x, ship().y, 0, -200 * px)) << "aimed at spawn";
    EXPECT_EQ(dart->reg5, 65 - 15 * d);
    int brake_frames = 0, frames = 0;
    int slowest = dart->speed;
    while (dart->reg0 != 2 && frames < 400) {
      update_enemies();
      frames += 1;
      if (dart->reg0 == 0) {
        EXPECT_GE(dart->speed, 12);
      }
      if (dart->reg0 == 1) brake_frames += 1;
      slowest = std::min(slowest, dart->speed);
    }
    EXPECT_EQ(frames - brake_frames, 65) << "approach until its age passes 64, difficulty " << d;
    EXPECT_EQ(brake_frames, dart->reg5 + 17) << "difficulty " << d;
    EXPECT_EQ(slowest, -2) << "it brakes into a slight reverse";
    const int away = wrap_angle(dart->reg2 + 512);
    int leave_frames = 0;
    while (in_list(enemies, dart) && (dart->angle2 != away || dart->speed != 24) &&
           leave_frames < 200) {
      update_enemies();
      leave_frames += 1;
    }
    ASSERT_TRUE(in_list(enemies, dart));
    EXPECT_LE(leave_frames, 129) << "a half turn at 4 a frame, speeding up to 24 meanwhile";
  }
}

TEST_F(EnemyKinds, TheDartFiresNothingOnEasyFiveBrakeShotsOnNormalAndMoreWhenHard) {
  // At rank 0, R(8) is 7 on hard and 6 on insane: the approach shots come at ages that are
  // multiples of it while the dart is still at speed 20 or more (up to age 32).
  const int expected_shots[] = {0, 5, 4 + 5, 5 + 5};
  for (int d = 0; d < 4; ++d) {
    clear_list(enemies);
    clear_list(bullets);
    difficulty = d;
    spawn_enemy(1, 0, -200, 0);
    for (int i = 0; i < 300; ++i) update_enemies();
    EXPECT_EQ(list_length(bullets), expected_shots[d]) << "difficulty " << d;
    for (const GameObject* b = bullets.first; b != nullptr; b = b->next) EXPECT_EQ(b->kind, 1);
  }
}

TEST_F(EnemyKinds, ADropperSpawnerRingsTheShipOrItselfByParamAndDifficulty) {
  struct Case {
    int difficulty, param, count, radius_px;
    bool around_ship;
  };
  const Case cases[] = {
      {0, 0, 16, 80, true},   {1, 0, 16, 106, true}, {2, 1, 16, 160, false},
      {3, 0, 20, 160, true},  {1, 2, 16, 80, true},  {1, 5, 16, 80, false},
      {1, 6, 0, 0, false},
  };
  for (const Case& c : cases) {
    clear_list(enemies);
    difficulty = c.difficulty;
    GameObject* spawner = spawn_enemy(9, -100, -150, c.param);
    update_enemies();  // set up
    update_enemies();  // first active frame: the ring
    EXPECT_EQ(count_kind(enemies, 8), c.count) << "difficulty " << c.difficulty << " param " << c.param;
    EXPECT_FALSE(in_list(enemies, spawner)) << "the spawner ends at once";
    const int cx = c.around_ship ? ship().x : -100 * px;
    const int cy = c.around_ship ? ship().y : -150 * px;
    for (const GameObject* d = enemies.first; d != nullptr; d = d->next) {
      const long long dx = (d->x - cx) / px, dy = (d->y - cy) / px;
      // The direction tables peak at 128 but mostly sit a little under it.
      const double r = std::sqrt(static_cast<double>(dx * dx + dy * dy));
      EXPECT_NEAR(r, c.radius_px, c.radius_px / 32.0 + 2) << "param " << c.param;
    }
  }
}

TEST_F(EnemyKinds, ADropperHangsIntangibleThenDivesAndTurnsSolid) {
  difficulty = 2;
  GameObject* d = spawn_enemy(8, 50, -100);
  for (int i = 0; i < 80; ++i) update_enemies();
  EXPECT_EQ(d->layer, 98);
  EXPECT_EQ(d->speed, 0);
  EXPECT_EQ(d->x, 50 * px);
  for (int i = 0; i < 10; ++i) update_enemies();
  EXPECT_EQ(d->speed, 30);
  for (int i = 0; i < 10; ++i) update_enemies();
  EXPECT_EQ(d->layer, 100);
}

TEST_F(EnemyKinds, AnOrbiterSpawnerGivesUpInACrowd) {
  struct Case {
    int counted, orbiters;
  };
  const Case cases[] = {{13, 0}, {12, 8}, {0, 8}};
  for (const Case& c : cases) {
    clear_list(enemies);
    GameObject* spawner = spawn_enemy(12, 0, -300, 256);
    enemy_field.counted_enemies = c.counted;
    // The walk rewrites counted_enemies at its end; the spawner reads the value it started with.
    update_enemies();  // state 1
    enemy_field.counted_enemies = c.counted;
    update_enemies();
    EXPECT_EQ(count_kind(enemies, 11), c.orbiters) << "counted " << c.counted;
    EXPECT_FALSE(in_list(enemies, spawner)) << "counted " << c.counted;
  }
}

TEST_F(EnemyKinds, AnOrbiterSpawnerOffTheCentreSendsSwoopersForItsLifetime) {
  struct Case {
    int counted, lifetime;
  };
  for (const Case& c : {Case{0, 240}, Case{7, 120}}) {
    clear_list(enemies);
    stage = 2;  // where kind 20 exists
    spawn_enemy(12, 230, -300, 256);
    update_enemies();
    enemy_field.counted_enemies = c.counted;  // what the spawner sees on its first active frame
    int frames = 0, sent = 0;
    while (count_kind(enemies, 12) > 0 && frames < 1000) {
      update_enemies();
      frames += 1;
      // Swoopers fly off and are culled, so each is counted on its first frame (not yet awake).
      for (const GameObject* e = enemies.first; e; e = e->next) sent += e->kind == 20 && e->state_time == 0;
    }
    EXPECT_EQ(frames, c.lifetime) << "counted " << c.counted;
    EXPECT_EQ(sent, c.lifetime / 10) << "counted " << c.counted;
  }
}

TEST_F(EnemyKinds, AnItemCarrierOutlivesClearingsAndLeavesItsItem) {
  GameObject* carrier = spawn_enemy(13, 40, -300, 3);
  update_enemies();
  EXPECT_EQ(carrier->drop, 4);
  EXPECT_EQ(carrier->score, 0);
  enemy_field.field_clear_timer = 3;
  for (int i = 0; i < 5; ++i) update_enemies();
  enemy_field.boss_phase = 0;
  update_enemies();
  ASSERT_EQ(carrier->state, 2);
  const int score = player_state.player_score;
  destroy_enemy(*carrier);
  EXPECT_EQ(player_state.player_score, score);
  ASSERT_EQ(list_length(items), 1);
  EXPECT_EQ(items.first->anim_frame, 3);
  EXPECT_EQ(list_length(popups), 0);
}

TEST_F(EnemyKinds, AnItemCarrierStopsOnTheFieldThenDriftsDownAndOut) {
  GameObject* carrier = spawn_enemy(13, 0, -300, 0);
  int stopped_frames = 0;
  for (int i = 0; i < 1000 && in_list(enemies, carrier); ++i) {
    update_enemies();
    if (in_list(enemies, carrier) && carrier->speed == 0 && carrier->state == 2) {
      stopped_frames += 1;
      EXPECT_GE(carrier->y, -240 * px);
      EXPECT_LT(carrier->y, 0);
    }
  }
  EXPECT_GT(stopped_frames, 0);
  EXPECT_FALSE(in_list(enemies, carrier)) << "culled below the field";
}

TEST_F(EnemyKinds, AFieldClearingEventEmptiesTheFieldAndEnds) {
  GameObject* dart = spawn_enemy(1, 0, -100);
  GameObject* carrier = spawn_enemy(13, 100, -100, 0);
  update_enemies();
  GameObject* event = spawn_enemy(0, 0, -300, 0);
  update_enemies();  // the event is made and set up
  update_enemies();  // its first alive frame: the clearing timers start, the event ends
  EXPECT_FALSE(in_list(enemies, event));
  EXPECT_EQ(enemy_field.field_clear_timer, 3);
  EXPECT_EQ(enemy_field.bullet_clear_timer, 3);
  update_enemies();  // the dart, ahead of the event in the list, goes on the next walk
  EXPECT_EQ(dart->state, 3);
  EXPECT_EQ(carrier->state, 2);
}

TEST_F(EnemyKinds, TheBossApproachEventDarkensTheSkyAndDropsItsGunOnce) {
  GameObject* event = spawn_enemy(0, 0, -300, 17);
  for (int i = 0; i < 200; ++i) update_enemies();
  EXPECT_TRUE(in_list(enemies, event));
  EXPECT_EQ(backdrop_level, 515);
  EXPECT_EQ(list_length(items), 1);
  EXPECT_EQ(items.first->anim_frame, 17);
  EXPECT_GT(list_length(scenery), 0);
}

TEST_F(EnemyKinds, StageOneCarriersHoldStationWhileTheirTurretsFire) {
  struct Case {
    int kind, turret_kind, difficulty;
  };
  for (const Case& c : {Case{18, 17, 0}, Case{18, 17, 3}, Case{3, 15, 1}}) {
    clear_list(enemies);
    clear_list(bullets);
    difficulty = c.difficulty;
    GameObject* carrier = spawn_enemy(c.kind, 0, -300);
    update_enemies();
    GameObject* turret = enemies.last;
    ASSERT_EQ(turret->kind, c.turret_kind);
    int fired_while_moving = 0, holding_frames = 0;
    for (int i = 0; i < 400; ++i) {
      const int before = list_length(bullets);
      update_enemies();
      const int fired = list_length(bullets) - before;
      if (carrier->reg0 == 1) {
        holding_frames += 1;
      } else {
        fired_while_moving += fired;
      }
      EXPECT_EQ(turret->x - carrier->x, turret->rel_x);
      EXPECT_EQ(turret->y - carrier->y, turret->rel_y);
    }
    EXPECT_EQ(holding_frames, 300) << "kind " << c.kind;
    EXPECT_EQ(fired_while_moving, 0) << "kind " << c.kind;
    EXPECT_GT(list_length(bullets) + count_kind(enemies, 5), 0) << "kind " << c.kind;
  }
}

TEST_F(EnemyKinds, TheArmouredGunshipBrakesThenSweepsDownTheField) {
  GameObject* g = spawn_enemy(16, 0, -300);
  update_enemies();
  EXPECT_EQ(g->hp, 4400);
  int frames = 0;
  while (g->speed > 0 && frames < 200) {
    update_enemies();
    frames += 1;
  }
  EXPECT_EQ(frames, 60);
  EXPECT_LT(g->y, 0);
  EXPECT_EQ(lane_timer[2], 8);
  for (int i = 0; i < 100; ++i) update_enemies();
  EXPECT_EQ(g->speed, 28);
  EXPECT_LT(g->part_angle[0], 640) << "the arms swing down";
  EXPECT_EQ(wrap_angle(g->part_angle[0] + g->part_angle[1]), 512) << "as mirror images";
}

}  // namespace
}  // namespace tav
