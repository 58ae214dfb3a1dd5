// Stage 2, the fortress plateau: walkers marching across the ground and the spawners that keep
// them coming, wall cannons (a beam from the right wall, growing wall bars from the left), hatches
// that launch homing mines, swoopers that cross the field and turn on the ship, the boss's
// spinners and the mother ship's three-way turret. Kinds 15 to 20 each count once in
// counted_enemies. Ground riders scroll with the ground on top of their own motion.
#include <array>

#include "objects/fixed_math.h"
#include "player/player.h"
#include "services/run_state.h"
#include "stage/enemy_kinds.h"
#include "stage/enemy_rules.h"
#include "stage/life_cycle.h"
#include "stage/stage.h"

namespace tav {

using namespace enemy_rules;

namespace {


// The usual life of a small kind; riders scroll while they live and while they die, so their
// wreck stays on the ground.
template <LifeStep Setup, LifeStep Act, bool Rider>
void simple_life(GameObject& e) {
  if constexpr (Rider)
    enemy_life<Setup, Act, standard_death, Rides<ride_floor>>(e);
  else
    enemy_life<Setup, Act>(e);
}

// ---- kind 15: the walker ---------------------------------------------------------------------------
// Marches across the plateau toward the far side; faster on higher difficulties. Never fires.

constexpr std::array<int, 4> walker_speed{12, 28, 44, 55};

void setup_walker(GameObject& e) {
  set_numbers(e, 40, 40, air_layer);
  set_circle(e, 0, 18);
  e.angle = e.angle2 = e.x > 0 ? 512 : 0;
  e.speed = walker_speed[difficulty_index()];
}

void walk(GameObject& e) {
  move_on_heading(e);
  advance_age(e);
}

// ---- kind 16: the wall cannon ----------------------------------------------------------------------
// On the right wall it charges a sighting line and then a beam across the field; on the left wall
// it lobs growing wall bars that slide right with the ground. Both fire into child_bullets.

constexpr int warning_beam_kind = 34;
constexpr int beam_kind = 33;
constexpr int wall_bar_kind = 23;

void setup_wall_cannon(GameObject& e) {
  set_numbers(e, 1200, 1200, air_layer);
  set_rect(e, 0, 16, 48);
  e.angle = e.angle2 = e.x > 0 ? 512 : 0;
  e.reg4 = e.angle;  // the beam's heading, read by its segments
}

void fire_right_cannon(GameObject& e) {
  const bool fierce = hard_or_insane();
  const int beat = mod(player_state.stage_frame, D(320));
  if (beat < D(fierce ? 100 : 150)) return;
  const int kind = beat < D(fierce ? 180 : 230) ? warning_beam_kind : beam_kind;
  spawn_bullet_at(0, 120, child_bullets, 0, 0, kind, e);
}

void fire_left_cannon(const GameObject& e) {
  if (on_beat(e.age, R(80)))
    spawn_bullet(0, 15, child_bullets, e.x + 15 * px, e.y, wall_bar_kind, 0);
}

void fire_wall_cannon(GameObject& e) {
  if (e.x > 0)
    fire_right_cannon(e);
  else
    fire_left_cannon(e);
  advance_age(e);
}

// ---- kind 17: the hatch ----------------------------------------------------------------------------
// A trapdoor in the ground: opens in four steps, lets a homing mine out northward, closes.

constexpr int homing_mine_kind = 5;
constexpr int hatch_open_frame = 4;
enum HatchPhase : int { hatch_shut = 0, hatch_opening = 1, hatch_closing = 2 };

void setup_hatch(GameObject& e) {
  set_numbers(e, 600, 600, air_layer);
  set_circle(e, 0, 20, 0, 11);
  e.angle = e.angle2 = 256;
  e.anim_frame = 0;
}

void run_hatch(GameObject& e) {
  count_age(e);
  switch (e.reg0) {
    case hatch_shut:
      if (on_beat(player_state.stage_frame, R(48))) e.reg0 = hatch_opening;
      break;
    case hatch_opening:
      if (on_beat(e.age, 4)) e.anim_frame += 1;
      if (e.anim_frame >= hatch_open_frame) {
        spawn_scored(768, enemies, homing_mine_kind, e.x, e.y);
        e.reg0 = hatch_closing;
      }
      break;
    case hatch_closing:
      if (on_beat(e.age, 4) && e.anim_frame > 0) e.anim_frame -= 1;
      if (e.anim_frame == 0) e.reg0 = hatch_shut;
      break;
    default:
      break;
  }
}

// ---- kind 18: the walker spawner ---------------------------------------------------------------------
// An invisible gate in the wall that sends walkers out until it scrolls away.

constexpr int walker_kind = 15;
constexpr std::array<int, 4> walker_gap_frames{50, 30, 20, 15};

void set_up_walker_spawner(GameObject& e) { set_numbers(e, 0, 0, intangible_layer); }

void run_walker_spawner(GameObject& e) {
  if (on_beat(e.age, walker_gap_frames[difficulty_index()]))
    spawn_scored(0, enemies, walker_kind, e.x, e.y);
  count_age(e);
}

// Nothing to see: it leaves no wreck when the field is cleared.
void update_walker_spawner(GameObject& e) {
  enemy_life<set_up_walker_spawner, run_walker_spawner, end_life, BeforeWait<ride_floor>>(e);
}

// ---- kinds 19 and 20: the swoopers --------------------------------------------------------------------
// Cross the field spinning; past the far side (kind 19) or low on the field (kind 20) they brake,
// firing aimed shots, then turn on the ship and accelerate without limit.
// reg0 phase, reg1 the side it came from (+1 from the right).

enum SwooperPhase : int { swooper_crossing = 0, swooper_braking = 1, swooper_diving = 2 };
constexpr int swooper_far_px = 80;
constexpr int swooper_b_brake_y_px = 80;
constexpr int swooper_drift = 512;  // half a pixel per frame

template <int Speed>
void setup_swooper(GameObject& e) {
  set_numbers(e, 40, 40, air_layer);
  set_circle(e, 0, 18);
  e.speed = Speed;
  e.angle2 = wrap_angle(e.angle2);
  e.reg1 = e.x > 0 ? 1 : -1;
}

bool swooper_past_far_side(const GameObject& e) {
  if (e.kind == 20) return e.y > swooper_b_brake_y_px * px;
  return e.reg1 > 0 ? e.x < -swooper_far_px * px : e.x > swooper_far_px * px;
}

void run_swooper(GameObject& e) {
  switch (e.reg0) {
    case swooper_crossing:
      if (swooper_past_far_side(e)) e.reg0 = swooper_braking;
      break;
    case swooper_braking:
      e.speed -= 2;
      if (e.speed < 0) e.speed = 0;
      if (on_beat(player_state.stage_frame, R(16))) fire_bullet(aim_at_ship(e), 15, e.x, e.y, 3);
      if (e.speed == 0) {
        e.angle2 = aim_at_ship(e);
        e.reg0 = swooper_diving;
      }
      break;
    case swooper_diving:
      if (on_even_age(e)) e.speed += 1;
      break;
    default:
      break;
  }
  e.angle = wrap_angle(e.angle + 16);
  move_on_heading(e);
  if (e.kind == 19) e.y += swooper_drift;
  advance_age(e);
}

// ---- kind 21: the spinner ---------------------------------------------------------------------------
// Launched in fans by the stage boss; unfolds, slows, and bursts into a cross of turning shots
// when shot down.

void setup_spinner(GameObject& e) {
  set_numbers(e, 20, 0, air_layer);
  set_circle(e, 0, 17);
  e.speed = 16;
  e.anim_frame = 0;
}

void run_spinner(GameObject& e) {
  count_age(e);
  if (e.anim_frame < 3) {
    if (on_beat(e.age, 4)) e.anim_frame += 1;
  } else if (e.speed > 8) {
    e.speed -= 1;
  }
  e.angle = wrap_angle(e.angle + 3);
  move_on_heading(e);
}

void spinner_death(GameObject& e) {
  if (e.state_time == 0 && e.hp < 0)
    for (int k = 0; k < 4; ++k) fire_bullet(e.angle + 256 * k, 20, e.x, e.y, 4);
  standard_death(e);
}

void update_spinner(GameObject& e) { enemy_life<setup_spinner, run_spinner, spinner_death>(e); }

// ---- kind 22: the mother ship's three-way turret -------------------------------------------------------

constexpr int muzzle_side_px = 12;
constexpr int muzzle_ahead_px = 22;

void fire_three_way(const GameObject& t) {
  const int f = t.angle;
  const int ax = ahead_x(t, f, muzzle_ahead_px), ay = ahead_y(t, f, muzzle_ahead_px);
  fire_bullet(f + 3, 20, offset_x(f, muzzle_side_px, 0, ax), offset_y(f, muzzle_side_px, 0, ay), 3);
  fire_bullet(f, 20, ax, ay, 3);
  fire_bullet(f - 3, 20, offset_x(f, -muzzle_side_px, 0, ax), offset_y(f, -muzzle_side_px, 0, ay), 3);
}

void run_three_way_turret(GameObject& t) {
  const bool holds = carrier_holds(t);
  if (holds) sway_aim(t);
  const int target = wrap_angle(aim_at_ship(t) + (holds ? sway_offset(t) : 0));
  t.angle = turn_toward(10, target, t.angle);
  if (holds && difficulty >= 1) {
    const int beat = mod(t.age, R(56));
    if (beat == 0 || beat == 2 || beat == 4) fire_three_way(t);
  }
  advance_age(t);
}

void update_three_way_turret(GameObject& t) { carried_turret<run_three_way_turret>(t); }

}  // namespace

EnemyKind stage2_enemy_kind(int kind) {
  switch (kind) {
    case 15:
      return {simple_life<setup_walker, walk, true>, 120, 1};
    case 16:
      return {simple_life<setup_wall_cannon, fire_wall_cannon, true>, 120, 1};
    case 17:
      return {simple_life<setup_hatch, run_hatch, true>, 120, 1};
    case 18:
      return {update_walker_spawner, 120, 1};
    case 19:
      return {simple_life<setup_swooper<60>, run_swooper, false>, 120, 1};
    case 20:
      return {simple_life<setup_swooper<56>, run_swooper, false>, 120, 1};
    case 21:
      return {update_spinner, 120, 0};
    case 22:
      return {update_three_way_turret, 120, 0};
    default:
      return {};
  }
}

}  // namespace tav
