// Stage 1's own kinds: the mother ship's swaying turret, the armoured gunship that brakes and
// then sweeps down the field, and the carrier with its twin turret (spreads and a slow sweep).
#include "objects/effects.h"
#include "objects/fixed_math.h"
#include "services/run_state.h"
#include "stage/enemy_kinds.h"
#include "stage/enemy_rules.h"
#include "stage/life_cycle.h"

namespace tav {

using namespace enemy_rules;

namespace {

constexpr int mark_frames = 8;

// ---- kind 15: the mother ship's turret -------------------------------------------------------

// While its carrier holds, the turret's aim sways around the ship.
void run_sway_turret(GameObject& t) {
  // Whether the carrier still holds is read once per frame. While it holds, the aim sways and
  // shots may fire; otherwise the turret just turns toward the ship, 10 units a frame, and never
  // fires.
  const bool holds = carrier_holds(t);
  if (holds) sway_aim(t);
  const int target = wrap_angle(aim_at_ship(t) + (holds ? sway_offset(t) : 0));
  t.angle = turn_toward(10, target, t.angle);
  if (holds && difficulty >= 1) {
    // In each R(100)-frame cycle, beats 0, 4, 8 and 12 give four shots four frames apart, on
    // difficulty 1 and up.
    const int beat = mod(t.age, R(100));
    if (beat == 0 || beat == 4 || beat == 8 || beat == 12)
      fire_bullet(t.angle, 16, ahead_x(t, t.angle, 19), ahead_y(t, t.angle, 19), 5);
  }
  // Age advances last, so every check above reads this frame's age.
  advance_age(t);
}

void update_sway_turret(GameObject& t) { carried_turret<run_sway_turret>(t); }

// ---- kind 16: the armoured gunship -------------------------------------------------------------

enum GunshipPhase : int { gunship_braking = 0, gunship_sweeping = 1 };

// Arm slots 0 and 1 sit 61 px left and right; part_frames 1 and 2 pick the arm rows in the stage's
// enemy cuts.
void place_gunship_arms(GameObject& e) {
  for (int i = 0; i < 2; ++i) {
    e.part_image[i] = 16;
    e.part_frame[i] = 1 + i;
    e.part_x[i] = (i == 0 ? -61 : 61) * px;
    e.part_y[i] = 0;
  }
}

// Braking takes one speed unit a frame from setup's 60, so it ends after 60 frames. Sweeping then
// adds one unit on even ages up to 28, about 56 frames.
void run_gunship(GameObject& e) {
  if (e.reg0 == gunship_braking) {
    if (e.speed > 0) e.speed -= 1;
    if (e.speed <= 0) e.reg0 = gunship_sweeping;
  } else if (on_even_age(e) && e.speed < 28) {
    e.speed += 1;
  }
  // The arms swing from their set-up headings (640 and 896) toward 256, four units every other
  // frame.
  if (on_even_age(e))
    for (int i = 0; i < 2; ++i) e.part_angle[i] = turn_toward(4, 256, e.part_angle[i]);
  move_on_heading(e);
  advance_age(e);
}

// The big burst comes on the second death frame; the object is cleared on the third.
void gunship_death(GameObject& e) {
  e.state_time += 1;
  if (e.state_time == 2) {
    burst_at(e, 0, 0, 20, 0, effect_spark, effect_large_explosion, 8);
    constexpr int points[4][2] = {{-94, 14}, {94, 14}, {0, -50}, {0, 50}};
    for (const auto& p : points)
      burst_at(e, p[0], p[1], 20, 10, effect_emitter_small, effect_medium_explosion, 2);
  }
  if (e.state_time >= 3) e.state = 0;
}

void set_up_gunship(GameObject& e) {
  set_numbers(e, 4400, 4400, air_layer);
  set_rect(e, 0, 256, 34, 0, 27);
  set_circle(e, 1, 63);
  set_rect(e, 2, 36, 100, -65, -13);
  set_rect(e, 3, 36, 100, 65, -13);
  e.speed = 60;
  e.angle = e.angle2 = 256;
  place_gunship_arms(e);
  e.part_angle[0] = 640;
  e.part_angle[1] = 896;
}

void update_gunship(GameObject& e) {
  enemy_life<set_up_gunship, run_gunship, gunship_death, EveryFrame<mark_own_lane<mark_frames>>>(e);
}

// ---- kind 17: the carrier's twin turret --------------------------------------------------------

constexpr int sweep_bullets = 10;
constexpr int sweep_gap_frames = 3;
constexpr int sweep_turn = 3;
// 10 × 3 × 3 / 2 = 45. The sweep starts 45 units before the aim and fires at reg3 = 0, 3, … 27,
// ending 36 units past it.
constexpr int sweep_half_arc = sweep_bullets * sweep_gap_frames * sweep_turn / 2;
constexpr int spread_turn = 24;
constexpr int twin_muzzle_px = 25;

void fire_twin(const GameObject& t, int heading, int speed) {
  fire_bullet(heading, speed, ahead_x(t, heading, twin_muzzle_px),
              ahead_y(t, heading, twin_muzzle_px), 1);
}

// Hard and insane: three three-way spreads, fast to slow, so they arrive as a stack.
void fire_spreads(const GameObject& t) {
  // Nine bullets in all: the fastest three-way fan first, so the slower ones trail behind it.
  for (int speed : {20, 18, 16})
    for (int k = -1; k <= 1; ++k) fire_twin(t, t.angle + k * spread_turn, speed);
}

// A sweep: ten shots, one every 3 frames, while the aim swings 3 units a frame across the ship.
void run_sweep(GameObject& t, bool holds) {
  // reg2 is the sweep's start heading, reg3 its frame count and reg4 its shots. Shots are counted
  // even when nothing fires, so a sweep always ends.
  t.angle = wrap_angle(t.reg2 + sweep_turn * t.reg3);
  if (t.reg3 % sweep_gap_frames == 0) {
    if (holds) fire_twin(t, t.angle, 16);
    t.reg4 += 1;
  }
  t.reg3 += 1;
  if (t.reg4 >= sweep_bullets) t.reg0 = 0;
}

void run_twin_turret(GameObject& t) {
  const bool holds = carrier_holds(t);
  // The turret only tracks the ship between sweeps; during one, run_sweep sets the heading.
  if (t.reg0 == 0) t.angle = turn_toward(10, aim_at_ship(t), t.angle);
  if (holds) {
    // Spreads fire whether or not a sweep is running.
    if (difficulty >= 2 && on_beat(t.age, R(60))) fire_spreads(t);
    if (t.reg0 == 0 && on_beat(t.age, D(96))) {
      t.reg0 = 1;
      t.reg2 = wrap_angle(t.angle - sweep_half_arc);
      t.reg3 = t.reg4 = 0;
    }
  }
  if (t.reg0 == 1) run_sweep(t, holds);
  advance_age(t);
}

void update_twin_turret(GameObject& t) { carried_turret<run_twin_turret>(t); }

// ---- kind 18: the carrier ------------------------------------------------------------------------

void set_up_carrier(GameObject& e) {
  set_numbers(e, 640, 640, air_layer);
  set_circle(e, 0, 51);
  e.speed = 24;
  e.angle = e.angle2;
  const int h = wrap_angle(e.angle2);
  // The twin turret (kind 17) is attached at an offset taken from the carrier's heading, converted
  // out of px units.
  attach_part(h, e, 17, enemies, offset_x(h, 0, 21, 0) / px, offset_y(h, 0, 21, 0) / px, 0);
}

void run_carrier(GameObject& e) {
  stop_and_go(e, 12, 2, 300);
  move_on_heading(e);
  advance_age(e);
}

void update_carrier(GameObject& e) {
  enemy_life<set_up_carrier, run_carrier, big_death_at<48>, EveryFrame<mark_own_lane<mark_frames>>>(e);
}

}  // namespace

// Kinds 15 to 18 get an update routine; any other kind gets an empty EnemyKind.
EnemyKind stage1_enemy_kind(int kind) {
  switch (kind) {
    case 15:
      return {update_sway_turret, 120, 0};
    case 16:
      return {update_gunship, 120, 0};
    case 17:
      return {update_twin_turret, 120, 0};
    case 18:
      return {update_carrier, 120, 0};
    default:
      return {};
  }
}

}  // namespace tav
