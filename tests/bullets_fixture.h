// Shared set-up for the bullet tests: a quiet field outside any boss fight, the ship parked far
// below the action, and helpers to place bullets exactly as the spawns leave them.
#pragma once

#include <gtest/gtest.h>

#include "bosses/bosses.h"
#include "bullets/bullets.h"
#include "objects/fixed_math.h"
#include "objects/object.h"
#include "player/player.h"
#include "player/shots.h"
#include "services/run_state.h"
#include "stage/stage.h"

namespace tav::bullet_test {

inline constexpr int px = 1024;

class BulletsTest : public ::testing::Test {
 public:
  void SetUp() override {
    stage = 1;
    difficulty = 1;
    player_state.rank_level = 0;
    enemy_field.boss_phase = 10;
    enemy_field.boss_time = 100000;
    enemy_field.bullet_clear_timer = 0;
    stage_clock.scroll_speed = 0;
    player_state.death_timer = 0;
    player_state.invulnerable_timer = 0;
    player_state.shield_level = 0;
    lives = 3;
    player_state.stage_frame = 0;
    field_half_w = field_half_h = 240;
    boss_state.bounce_wall_left = -491520;
    boss_state.bounce_wall_right = 491520;
    run_state.nearest_bullet_px = 640;
    shots = ShotTable{};
    park_ship(0, 200);
  }

  void TearDown() override {
    for (ObjectList* list : {&bullets, &child_bullets, &bombs, &effects, &popups, &ground_objects, &bosses})
      clear_list(*list);
  }

  static void park_ship(int x_px, int y_px) {
    GameObject& ship = player_list.master;
    ship.x = x_px * px;
    ship.y = y_px * px;
    ship.box_w[0] = ship.box_h[0] = 4;
  }

  // A bullet as spawn_bullet leaves it for kinds that keep their speed (speed given x 100).
  static GameObject& place(ObjectList& list, int kind, int x_px, int y_px, int heading, int speed) {
    GameObject& b = *append_object(list);
    b.state = 1;
    b.kind = kind;
    b.x = x_px * px;
    b.y = y_px * px;
    b.angle = wrap_angle(heading);
    b.speed = speed;
    b.reg3 = speed;
    b.vx = cosine[b.angle] * speed / 100;
    b.vy = sine[b.angle] * speed / 100;
    b.box_w[0] = b.box_h[0] = 2;
    b.anim_frame = 1;
    return b;
  }

  // A standing ground object that stops bullets (layer 100), centred at the given point.
  static GameObject& place_wall(int x_px, int y_px, int half_size_px, int layer = 100) {
    GameObject& wall = *append_object(ground_objects);
    wall.state = 2;
    wall.state_time = 1;
    wall.layer = layer;
    wall.x = x_px * px;
    wall.y = y_px * px;
    wall.box_w[0] = wall.box_h[0] = half_size_px;
    return wall;
  }

  // A firing part in the boss list, active.
  static GameObject& place_part(int x_px, int y_px) {
    GameObject& part = *append_object(bosses);
    part.state = 2;
    part.x = x_px * px;
    part.y = y_px * px;
    return part;
  }

  // One frame of both bullet walks, in the stage loop's order.
  static void run_frames(int n) {
    for (int i = 0; i < n; ++i) {
      player_state.stage_frame += 1;
      update_bullets(0);
      update_bullets(1);
    }
  }

  static int count_kind(const ObjectList& list, int kind) {
    int n = 0;
    for (const GameObject* b = list.first; b != nullptr; b = b->next) n += b->kind == kind ? 1 : 0;
    return n;
  }

  static bool contains(const ObjectList& list, const GameObject* record) {
    for (const GameObject* b = list.first; b != nullptr; b = b->next)
      if (b == record) return true;
    return false;
  }

  static bool vanishing(const GameObject& b) { return b.anim_frame >= 8 && b.hp == 0; }
};

}  // namespace tav::bullet_test
