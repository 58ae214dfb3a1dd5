// The small flyers every stage shares: the dart (the model enemy), the bomb carrier, the homer,
// the homing mine, the diver, the dasher and the item carrier.
#include <array>

#include "objects/effects.h"
#include "objects/fixed_math.h"
#include "player/player.h"
#include "services/run_state.h"
#include "stage/common_behaviours.h"
#include "stage/enemy_rules.h"
#include "stage/life_cycle.h"

namespace tav {

using namespace enemy_rules;

namespace {



// ---- kind 1: the dart --------------------------------------------------------------------------
// Swoops in toward the ship, brakes and aims, fires a five-shot burst while braking (normal and
// above), then turns away from where it last aimed. Hard and insane darts also shoot on approach.

enum DartPhase : int { dart_approach = 0, dart_brake = 1, dart_leave = 2 };
constexpr int dart_approach_frames = 64;
constexpr int dart_bullet_kind = 1;
constexpr int dart_bullet_speed = 24;
constexpr int dart_muzzle_px = 31;

void fire_dart_shot(const GameObject& e, int facing) {
  fire_bullet(facing, dart_bullet_speed, ahead_x(e, facing, dart_muzzle_px),
              ahead_y(e, facing, dart_muzzle_px), dart_bullet_kind);
}

void init_dart(GameObject& e) {
  e.angle = aim_at_ship(e);
  // Clears every field the flight reads, so reg0 starts in dart_approach and the brake count in
  // reg3 starts at 0.
  e.timer = e.vx = e.vy = e.box_x[0] = e.box_y[0] = e.drop = 0;
  e.anim_tick = e.anim_frame = e.age = e.state_time = 0;
  e.reg0 = e.reg1 = e.reg2 = e.reg3 = 0;
  e.box_w[0] = e.box_h[0] = 24;
  // reg5 sets how long the dart brakes: it leaves once reg3 exceeds reg5 + 16, so it brakes 82
  // frames on difficulty 0 and 37 on difficulty 3.
  e.reg5 = 65 - 15 * difficulty;
  e.hp = e.hp_max = e.score = 90;
  e.layer = air_layer;
  e.speed = 36;
  e.angle2 = e.angle;
}

void fly_dart(GameObject& e) {
  const int t = aim_at_ship(e);
  int f = e.angle;
  int h = e.angle2;
  switch (e.reg0) {
    case dart_approach:
      if (on_even_age(e) && e.speed > 12) e.speed -= 1;
      // While approaching, angle turns 2 per frame and angle2 turns 1, both toward aim_at_ship.
      f = turn_toward(2, t, f);
      h = turn_toward(1, t, h);
      if (e.age >= dart_approach_frames) e.reg0 = dart_brake;
      break;
    case dart_brake:
      if (on_even_age(e) && e.speed > -2) e.speed -= 1;
      e.reg3 += 1;
      f = turn_toward(4, t, f);
      h = turn_toward(4, t, h);
      // reg2 keeps the last braking aim; when leaving, the dart turns toward its opposite, reg2 +
      // 512, half of the 1024 turn.
      e.reg2 = f;
      if (e.reg3 > e.reg5 + 16) e.reg0 = dart_leave;
      break;
    case dart_leave: {
      const int away = wrap_angle(e.reg2 + 512);
      if (on_even_age(e) && e.speed < 24) e.speed += 1;
      f = turn_toward(4, away, f);
      h = turn_toward(4, away, h);
      break;
    }
    default:
      break;
  }
  e.angle2 = h;
  e.angle = f;
  move_on_heading(e);
  advance_age(e);
  // Difficulty 0 darts never shoot. Approach shots need hard or insane and a speed of at least 20;
  // speed starts at 36 and loses 1 every other frame, so it drops below 20 after about 34 frames.
  if (difficulty == 0) return;
  if (hard_or_insane() && e.reg0 == dart_approach && e.speed >= 20 && on_beat(e.age, R(8)))
    fire_dart_shot(e, f);
  if (dart_brake_shot_due(e)) fire_dart_shot(e, f);
}

// ---- kind 2: the bomb carrier ------------------------------------------------------------------
// Drops in, brakes and backs away upward; it carries the bomb item. Param 768 flies straight through.

enum BombCarrierPhase : int { bomber_entering = 0, bomber_braking = 1, bomber_backing = 2 };
constexpr int straight_through = 768;

void fly_bomb_carrier(GameObject& e) {
  // reg1 marks the straight-through param; such carriers never brake and keep their entry speed.
  const bool brakes = e.reg1 == 0;
  // Braking begins once y reaches -220 px.
  if (brakes && e.reg0 == bomber_entering && e.y >= -220 * px) e.reg0 = bomber_braking;
  if (e.reg0 == bomber_braking) {
    slow_to(e, 0);
    if (e.speed <= 0) e.reg0 = bomber_backing;
  } else if (e.reg0 == bomber_backing && on_beat(e.age, 4)) {
    // Negative speed, eased toward -36 on one beat in four, carries it back along heading 256.
    slow_to(e, -36);
  }
  move_on_heading(e);
  advance_age(e);
}

void set_up_bomb_carrier(GameObject& e) {
  // The script's param arrives in angle, so it is read before angle is overwritten below.
  const bool through = e.angle == straight_through;
  set_numbers(e, 320, 0, air_layer);
  e.reg1 = through ? 1 : 0;
  set_circle(e, 0, 27);
  set_rect(e, 1, 144, 24, 0, 11);
  e.drop = 21;  // the bomb item
  e.speed = 32;
  e.angle = e.angle2 = 256;
}

void bomb_carrier_death(GameObject& e) {
  e.state_time += 1;
  // The explosions go off on the second death frame, and state returns to 0 on the third.
  if (e.state_time == 2) {
    for (int dx : {-44, 0, 44}) burst_at(e, dx, 14, 0, 0, 0, effect_medium_explosion, 0);
    burst_at(e, 0, 0, 16, 0, effect_emitter_small, effect_small_explosion, 4);
    burst_at(e, 0, 0, 16, 0, effect_spark, effect_small_explosion, 8);
  }
  if (e.state_time >= 3) e.state = 0;
}

// ---- kind 4: the homer --------------------------------------------------------------------------

enum HomerPhase : int { homer_turning = 0, homer_cruising = 1, homer_leaving = 2 };
constexpr int homer_cruise_frames = 400;

void set_up_homer(GameObject& e) {
  set_numbers(e, 100, 100, air_layer);
  set_circle(e, 0, 30);
  e.speed = 24;
  e.angle = e.angle2 = aim_at_ship(e);
}

void fly_homer(GameObject& e) {
  const int turn = hard_or_insane() ? 7 : 4;
  int h = e.angle2;
  switch (e.reg0) {
    case homer_turning:
      h = turn_toward(turn, aim_at_ship(e), h);
      e.speed -= 1;
      // Speed falls by 1 each frame from 24; on reaching 20 it is set to 21, so the turning phase
      // lasts four frames.
      if (e.speed <= 20) {
        e.speed = 21;
        e.reg0 = homer_cruising;
      }
      break;
    case homer_cruising:
      h = turn_toward(turn, aim_at_ship(e), h);
      // While cruising it eases toward 18 every other frame; after age 400 it stops steering and
      // speeds up toward 40.
      if (on_even_age(e)) slow_to(e, 18);
      if (e.age >= homer_cruise_frames) e.reg0 = homer_leaving;
      break;
    case homer_leaving:
      speed_to(e, 40);
      break;
    default:
      break;
  }
  e.angle = e.angle2 = h;
  move_on_heading(e);
  advance_age(e);
}

// ---- kind 5: the homing mine --------------------------------------------------------------------

constexpr int mine_radius_px = 8;
constexpr int mine_homing_frames = 300;

void set_up_homing_mine(GameObject& e) {
  set_numbers(e, 120, 0, air_layer);
  set_circle(e, 0, mine_radius_px);
  e.speed = 25;
}

// Even while it waits, a mine that touches a ground work blows up.
void crash_on_ground(GameObject& e) {
  // The check uses the mine's own 8 px radius; a hit sets state 3 and restarts its timer.
  if (!touches_ground_object(e, mine_radius_px)) return;
  e.state = 3;
  e.state_time = 0;
}

void fly_homing_mine(GameObject& e) {
  // For its first 300 frames the mine steers at the ship (3 per frame on hard or insane, otherwise
  // 1) and eases to 20; after that it keeps its last heading and speeds up toward 60 every fourth
  // frame.
  if (e.age <= mine_homing_frames) {
    e.angle2 = turn_toward(hard_or_insane() ? 3 : 1, aim_at_ship(e), e.angle2);
    if (on_beat(e.age, 4)) slow_to(e, 20);
  } else if (on_beat(e.age, 4)) {
    speed_to(e, 60);
  }
  e.angle = e.angle2;
  move_on_heading(e);
  advance_age(e);
}

// ---- kind 10: the diver -------------------------------------------------------------------------
// Flies straight down, dropping slow aimed shots while still high on the field.

void set_up_diver(GameObject& e) {
  set_numbers(e, 100, 100, air_layer);
  set_circle(e, 0, 28);
  e.speed = 56;
  e.angle = e.angle2 = 256;
}

void dive(GameObject& e) {
  move_on_heading(e);
  advance_age(e);
  // Shots key off stage_frame, so all divers fire on the same beat. They fire only above y = (180
  // × difficulty − 210) px, which is -210 px on difficulty 0 and 330 px on difficulty 3.
  if (on_beat(player_state.stage_frame, D(20)) && e.y < (180 * difficulty - 210) * px)
    fire_bullet(aim_at_ship(e), 8, e.x, e.y, 0);
}

// ---- kind 13: the item carrier ------------------------------------------------------------------

enum ItemCarrierPhase : int { carrier_descending = 0, carrier_stopping = 1, carrier_drifting = 2 };

void set_up_item_carrier(GameObject& e) {
  // The param in angle picks the item, and drop stores it plus one.
  const int item = e.angle;
  set_numbers(e, 180, 0, air_layer);
  e.drop = item + 1;
  set_circle(e, 0, 26);
  e.speed = 32;
  e.angle = e.angle2 = 256;
}

void fly_item_carrier(GameObject& e) {
  // It stops once y reaches -240 px, 20 px higher than the bomb carrier, slows on even frames, and
  // once stopped picks up toward speed 36 on the same heading.
  if (e.reg0 == carrier_descending && e.y >= -240 * px) e.reg0 = carrier_stopping;
  if (e.reg0 == carrier_stopping) {
    if (on_even_age(e)) slow_to(e, 0);
    if (e.speed <= 0) e.reg0 = carrier_drifting;
  } else if (e.reg0 == carrier_drifting && on_beat(e.age, 4)) {
    speed_to(e, 36);
  }
  move_on_heading(e);
  advance_age(e);
}

// ---- kind 14: the dasher ------------------------------------------------------------------------
// Fixes its heading on the ship as it wakes, then accelerates along it.

void set_up_dasher(GameObject& e) {
  set_numbers(e, 90, 90, air_layer);
  set_circle(e, 0, 28);
  e.speed = 16;
}

void dash(GameObject& e) {
  // reg0 flags the first run, so the dasher aims at the ship only once and then keeps that line.
  if (e.reg0 == 0) {
    e.angle = e.angle2 = aim_at_ship(e);
    e.reg0 = 1;
  }
  if (on_beat(e.age, 4)) speed_to(e, 32);
  move_on_heading(e);
  advance_age(e);
}

}  // namespace

void update_dart(GameObject& e) { enemy_life<init_dart, fly_dart>(e); }
void update_bomb_carrier(GameObject& e) {
  enemy_life<set_up_bomb_carrier, fly_bomb_carrier, bomb_carrier_death>(e);
}
void update_homer(GameObject& e) { enemy_life<set_up_homer, fly_homer>(e); }
void update_homing_mine(GameObject& e) {
  // Only the homing mine adds a ground check before its wait here.
  enemy_life<set_up_homing_mine, fly_homing_mine, standard_death, BeforeWait<crash_on_ground>>(e);
}
void update_diver(GameObject& e) { enemy_life<set_up_diver, dive>(e); }
void update_item_carrier(GameObject& e) { enemy_life<set_up_item_carrier, fly_item_carrier>(e); }
void update_dasher(GameObject& e) { enemy_life<set_up_dasher, dash>(e); }

}  // namespace tav
