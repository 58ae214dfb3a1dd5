// Kinds that come in numbers: the swirler, the dropper and its spawner (rings that hang and then
// dive), and the orbiters with their spawner (rings that sweep in from beyond the field).
#include <array>
#include <cstdint>

#include "objects/fixed_math.h"
#include "player/player.h"
#include "services/run_state.h"
#include "stage/common_behaviours.h"
#include "stage/enemy_rules.h"
#include "stage/life_cycle.h"
#include "stage/stage.h"
#include "stage/stage_profile.h"

namespace tav {

using namespace enemy_rules;

namespace {


// ---- kind 6: the swirler ------------------------------------------------------------------------
// Drops in, circles near where it stopped while spraying short volleys, then brakes, aims and
// charges the ship.

enum SwirlerPhase : int { swirler_arriving = 0, swirler_circling = 1, swirler_braking = 2,
                          swirler_charging = 3 };
constexpr int swirler_nose_px = 33;
constexpr int swirler_volley_spread = 16;

struct SwirlerRegisters {
  std::int32_t& phase;      // a SwirlerPhase
  std::int32_t& slow;       // 1: brakes on even frames only while arriving
  std::int32_t& centre_x;   // the point it circles
  std::int32_t& centre_y;
  std::int32_t& direction;  // +1 or -1, the way round
};
SwirlerRegisters swirler_registers(GameObject& e) { return {e.reg0, e.reg1, e.reg2, e.reg3, e.reg4}; }

void set_up_swirler(GameObject& e) {
  const bool odd = mod(e.angle, 2) == 1;
  set_numbers(e, 190, 190, air_layer);
  swirler_registers(e).slow = odd ? 1 : 0;
  set_circle(e, 0, 33);
  e.speed = difficulty == 0 ? 36 : 48;
  e.angle = e.angle2 = 256;
}

void fire_swirler_volley(const GameObject& e) {
  const int x = ahead_x(e, e.angle, swirler_nose_px);
  const int y = ahead_y(e, e.angle, swirler_nose_px);
  for (int k = -1; k <= 1; ++k) fire_bullet(e.angle + k * swirler_volley_spread, 18, x, y, 3);
}

// The point it circles sits 4 px nearer the centre line than where it stopped; the circling
// direction is the one that carries on its downward path.
void start_circling(GameObject& e) {
  const int inward = e.x < 0 ? 1 : -1;
  SwirlerRegisters r = swirler_registers(e);
  r.centre_x = e.x + inward * 4 * px;
  r.centre_y = e.y;
  r.direction = inward;
  r.phase = swirler_circling;
}

void run_swirler(GameObject& e) {
  const bool fires = difficulty >= 1;
  SwirlerRegisters r = swirler_registers(e);
  switch (r.phase) {
    case swirler_arriving:
      if (r.slow == 0 || on_even_age(e)) e.speed -= 1;
      if (e.speed <= 16) start_circling(e);
      break;
    case swirler_circling: {
      const int tangent = aim_angle(r.centre_x, r.centre_y, e.x, e.y) + r.direction * 256;
      e.angle2 = turn_toward(8, wrap_angle(tangent), e.angle2);
      e.angle = e.angle2;
      if (on_beat(e.age, 4) && e.speed > 12) e.speed -= 1;
      if (fires && on_beat(e.age, R(80))) fire_swirler_volley(e);
      if (e.age > 240 - 50 * difficulty) r.phase = swirler_braking;
      break;
    }
    case swirler_braking:
      if (e.speed > 0) e.speed -= 1;
      e.angle = e.angle2 = aim_at_ship(e);
      if (fires && on_beat(e.age, R(4))) fire_swirler_volley(e);
      if (e.speed <= 0) r.phase = swirler_charging;
      break;
    case swirler_charging:
      if ((difficulty >= 1 || on_beat(e.age, 3)) && e.speed < 80) e.speed += 1;
      break;
    default:
      break;
  }
  move_on_heading(e);
  advance_age(e);
}

// ---- kind 8: the dropper ------------------------------------------------------------------------

constexpr int dropper_hang_frames = 88;
constexpr int dropper_anim_frames = 4;
constexpr int dropper_solid_after_steps = 2;

std::int32_t& dropper_diving(GameObject& e) { return e.reg0; }  // 0 hanging, 1 diving

void set_up_dropper(GameObject& e) {
  set_numbers(e, 30, 30, intangible_layer);
  set_circle(e, 0, 17);
  e.speed = 0;
  e.angle = e.angle2 = 256;
}

// Hangs with a two-frame flutter, then dives at the ship on its other two frames; it turns
// solid two animation steps into the dive.
void run_dropper(GameObject& e) {
  count_age(e);
  if (on_beat(e.age, dropper_anim_frames)) {
    e.anim_steps += 1;
    e.anim_frame = (dropper_diving(e) == 0 ? 0 : 2) + e.anim_steps % 2;
  }
  if (dropper_diving(e) == 0 && e.age >= dropper_hang_frames) {
    dropper_diving(e) = 1;
    e.anim_steps = 0;
    e.angle = e.angle2 = aim_at_ship(e);
    e.speed = 10 + 10 * difficulty;
  }
  if (dropper_diving(e) == 1 && e.anim_steps >= dropper_solid_after_steps) e.layer = air_layer;
  move_on_heading(e);
}

// ---- kind 9: the dropper spawner ----------------------------------------------------------------

constexpr int dropper_kind = 8;
constexpr int diver_kind = 10;
constexpr int diver_stream_param = 100;
constexpr std::array<int, 4> ring_divisor{4, 3, 2, 2};

struct DropperSpawnerRegisters {
  std::int32_t& param;    // the script's param: a ring's size and centre, or a diver stream
  std::int32_t& spawned;  // droppers or divers sent so far
};
DropperSpawnerRegisters dropper_spawner_registers(GameObject& e) { return {e.reg1, e.reg2}; }

void set_up_dropper_spawner(GameObject& e) {
  const int param = e.angle;
  set_numbers(e, 0, 0, intangible_layer);
  dropper_spawner_registers(e).param = param;
}

// A ring of droppers around the ship (even param) or the spawner (odd); params 2..5 make a
// tighter ring turned by half a step.
void place_dropper_ring(GameObject& e) {
  const int param = dropper_spawner_registers(e).param;
  const int size = param / 2;
  if (size < 0 || size > 2) return;
  const bool insane = difficulty_index() == 3;
  const int count = insane ? 20 : 16;
  const int step = insane ? 51 : 64;
  const int radius_px = (size == 0 ? 320 : 240) / ring_divisor[difficulty_index()];
  const int turn = size == 0 ? 0 : step / 2;
  const GameObject& centre = mod(param, 2) == 0 ? the_ship() : e;
  for (int i = 0; i < count; ++i) {
    const int a = wrap_angle(turn + i * step);
    spawn_scored(256, enemies, dropper_kind, offset_x(a, 0, radius_px, centre.x),
                 offset_y(a, 0, radius_px, centre.y));
  }
}

void run_dropper_spawner(GameObject& e) {
  DropperSpawnerRegisters r = dropper_spawner_registers(e);
  if (r.param >= diver_stream_param) {
    if (on_beat(e.age, 20)) {
      spawn_scored(256, enemies, diver_kind, e.x, e.y);
      r.spawned += 1;
      if (r.spawned >= 10) e.state = 0;
    }
  } else if (stage_profile(stage).dropper_spawn == DropperSpawn::column) {
    if (on_beat(e.age, 16)) {
      const int y = (-200 + 40 * r.spawned) * px;
      if (y > 200 * px) {
        e.state = 0;
      } else {
        spawn_scored(256, enemies, dropper_kind, e.x, y);
        r.spawned += 1;
      }
    }
  } else {
    place_dropper_ring(e);
    e.state = 0;
  }
  count_age(e);
}

// ---- kind 11: the orbiter -----------------------------------------------------------------------

constexpr int orbit_radius_px = 360;
constexpr int orbiter_spread = 16;

struct OrbiterRegisters {
  std::int32_t& settled;  // 0 slowing into its orbit (and firing), 1 speeding off
  std::int32_t& side;     // +1 or -1, the way it turns
};
OrbiterRegisters orbiter_registers(GameObject& e) { return {e.reg0, e.reg1}; }

void set_up_orbiter(GameObject& e) {
  const int a = wrap_angle(e.angle);
  set_numbers(e, 40, 40, air_layer);
  set_circle(e, 0, 18);
  e.x = offset_x(a, 0, orbit_radius_px, 0);
  e.y = offset_y(a, 0, orbit_radius_px, 0);
  OrbiterRegisters r = orbiter_registers(e);
  r.side = e.x >= 0 ? 1 : -1;
  e.angle2 = wrap_angle(a + 256 * r.side);
  e.speed = 48;
}

void fire_orbiter(const GameObject& e) {
  if (hard_or_insane()) {
    const int beat = mod(player_state.stage_frame, R(56));
    if (beat == 0 || beat == 4 || beat == 8)
      for (int k = -1; k <= 1; ++k) fire_bullet(e.angle + k * orbiter_spread, 8, e.x, e.y, 1);
  } else if (on_beat(e.age, 4)) {
    for (int k = -1; k <= 1; ++k) fire_bullet(e.angle + k * orbiter_spread, 12, e.x, e.y, 1);
    fire_bullet(e.angle + 256, 12, e.x, e.y, 2);
    fire_bullet(e.angle - 256, 12, e.x, e.y, 2);
  }
}

void run_orbiter(GameObject& e) {
  OrbiterRegisters r = orbiter_registers(e);
  const int side = r.side;
  if (r.settled == 0) {
    if (on_even_age(e)) e.angle2 = wrap_angle(e.angle2 + 6 * side);
    if (on_beat(e.age, 8) && e.speed > 0) e.speed -= 1;
    if (e.speed <= 0) r.settled = 1;
  } else {
    if (on_beat(e.age, 8)) e.angle2 = wrap_angle(e.angle2 + 6 * side);
    if (on_beat(e.age, 4) && e.speed < 48) e.speed += 1;
  }
  const int inward = aim_angle(0, 0, e.x, e.y);
  e.angle = hard_or_insane() ? inward : wrap_angle(inward + 512);
  if (r.settled == 0) fire_orbiter(e);
  move_on_heading(e);
  advance_age(e);
}

// ---- kind 12: the orbiter spawner ---------------------------------------------------------------

constexpr int swooper_kind = 19;
constexpr int swooper_b_kind = 20;
constexpr int orbiter_kind = 11;
constexpr int ring_param = 256;

struct OrbiterSpawnerRegisters {
  std::int32_t& started;   // 1 once it has chosen how long it stays
  std::int32_t& lifetime;  // frames it stays
  std::int32_t& param;     // the script's param: a swooper heading, or ring_param
};
OrbiterSpawnerRegisters orbiter_spawner_registers(GameObject& e) { return {e.reg0, e.reg1, e.reg2}; }

void set_up_orbiter_spawner(GameObject& e) {
  const int param = e.angle;
  set_numbers(e, 0, 0, intangible_layer);
  orbiter_spawner_registers(e).param = param;
}

void run_orbiter_spawner(GameObject& e) {
  OrbiterSpawnerRegisters r = orbiter_spawner_registers(e);
  if (r.started == 0) {
    if (enemy_field.counted_enemies > 12) {
      e.state = 0;
      return;
    }
    r.lifetime = enemy_field.counted_enemies > 6 ? 120 : 240;
    r.started = 1;
  }
  if (on_beat(e.age, 10)) {
    if (r.param != ring_param) {
      spawn_scored(r.param, enemies, swooper_kind, e.x, e.y);
    } else if (e.x > 215 * px || e.x < -215 * px) {
      spawn_scored(256, enemies, swooper_b_kind, e.x, e.y);
    } else {
      for (int a = 0; a < 1024; a += 128) spawn_scored(a, enemies, orbiter_kind, e.x, e.y);
      e.state = 0;
      return;
    }
  }
  count_age(e);
  if (e.age >= r.lifetime) e.state = 0;
}

}  // namespace

void update_swirler(GameObject& e) { enemy_life<set_up_swirler, run_swirler>(e); }
void update_dropper(GameObject& e) { enemy_life<set_up_dropper, run_dropper>(e); }
void update_dropper_spawner(GameObject& e) {
  enemy_life<set_up_dropper_spawner, run_dropper_spawner, end_life>(e);
}
void update_orbiter(GameObject& e) { enemy_life<set_up_orbiter, run_orbiter>(e); }
void update_orbiter_spawner(GameObject& e) {
  enemy_life<set_up_orbiter_spawner, run_orbiter_spawner, end_life>(e);
}

}  // namespace tav
