// Stage 5, the clockwork foundry: carriers that hold station while their turrets fire, heavy
// carriers with side pods, bouncers that ricochet between the walls, and the wave director.
//
// Turret patterns of our own design:
// - kind 15 (on carrier 16): a three-shot lance at the ship, then (normal and above) a fan of three
//   that sweeps from one side of the ship to the other; the turret holds its aim for the first
//   frames of each cycle so the lance is telegraphed.
// - kind 17 (on carrier 18): easy and normal, a slowly tracking stream of three-way spreads; hard
//   and insane, a burst of wide double fans that leaves a gap straight ahead.
// - kind 19 (on heavy carrier 20): six volleys, alternating a stacked shot at the ship and a
//   five-way spread that leaves the aimed line open, so the two teach different dodges.
//
// The wave director (kind 26) is never started during a stage: no script entry names it and no
// boss launches it, so stage 5's waves are the script's alone. It stays complete and tested, with
// the bouncing carriers (27, 29) it brings.
#include <algorithm>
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

constexpr int carrier_mark_frames = 20;
constexpr int field_wall = 240 * px;


// Carriers show their damage: frames 2 and 3 once below half their hit points.
void animate_with_damage(GameObject& e) {
  e.anim_frame = (e.age / 4) % 2 + (e.hp * 2 < e.hp_max ? 2 : 0);
}

// Kind 24 splits the field into upper and lower halves: lane 1 above the centre, lane 3 below.
void mark_half_lane(GameObject& e) { mark_lane_number(e.y <= 0 ? 1 : 3, carrier_mark_frames); }

GameObject* attach_turret(GameObject& carrier, int turret_kind, int ahead_px) {
  const int h = wrap_angle(carrier.angle2);
  return attach_part(h, carrier, turret_kind, enemies, offset_x(h, 0, ahead_px, 0) / px,
                     offset_y(h, 0, ahead_px, 0) / px, 0);
}

// ---- turrets: one life cycle, each kind its own aim and fire ----------------------------------

// Frames 2 and 3 while firing.
template <LifeStep Run>
void run_and_show(GameObject& t) {
  Run(t);
  t.anim_frame = (t.reg0 > 0 ? 2 : 0) + (t.age / 6) % 2;
}

// A turret that bursts as it dies, or one that just goes with its carrier.
template <LifeStep Run, bool Bursts>
void update_turret(GameObject& t) {
  enemy_life<set_up_carried_turret, run_and_show<Run>, Bursts ? standard_death : quiet_death,
             Rides<follow_carrier>>(t);
}

// kind 15: a lance of three at the ship, then a sweeping fan (normal and above).
// reg0 1 while the fan sweeps, reg1 the fan count.
constexpr int fan_step_frames = 8;
constexpr int fan_sweep_start = -64;
constexpr int fan_sweep_step = 16;
constexpr int fan_half_gap = 24;

void run_lance_turret(GameObject& t) {
  const int cycle = R(100);
  const int beat = mod(t.age, cycle);
  if (beat >= 10) t.angle = turn_toward(8, aim_at_ship(t), t.angle);
  if (carrier_holds(t)) {
    if (beat == 0 || beat == 4 || beat == 8) {
      const int speed = hard_or_insane() ? 30 : 24;
      fire_bullet(t.angle, speed, ahead_x(t, t.angle, 43), ahead_y(t, t.angle, 43), 5);
    }
    const int fans_from = R(48);
    t.reg0 = difficulty >= 1 && beat >= fans_from ? 1 : 0;
    if (t.reg0 == 1 && (beat - fans_from) % fan_step_frames == 0) {
      const int k = (beat - fans_from) / fan_step_frames;
      const int centre = t.angle + fan_sweep_start + fan_sweep_step * k;
      for (int side = -1; side <= 1; ++side) {
        const int h = centre + side * fan_half_gap;
        fire_bullet(h, 14, ahead_x(t, h, 30), ahead_y(t, h, 30), 3);
      }
    }
  } else {
    t.reg0 = 0;
  }
  advance_age(t);
}

// kind 17: a three-way stream; on hard and insane, bursts of wide double fans.
// reg0 volleys left in the burst, reg1 frames to the next volley.
constexpr int wide_volleys = 8;
constexpr int wide_gap_frames = 4;

void fire_wide_fans(const GameObject& t) {
  for (int off = 16; off <= 176; off += 16)
    for (int side : {-1, 1}) {
      const int h = t.angle + side * off;
      fire_bullet(h, 12, ahead_x(t, h, 24), ahead_y(t, h, 24), 1);
    }
}

void run_spread_turret(GameObject& t) {
  t.angle = turn_toward(hard_or_insane() ? 8 : 2, aim_at_ship(t), t.angle);
  const bool holds = carrier_holds(t);
  if (!hard_or_insane()) {
    if (holds && on_beat(t.age, R(8)))
      for (int side = -1; side <= 1; ++side) {
        const int h = t.angle + side * 16;
        fire_bullet(h, 14, ahead_x(t, h, 24), ahead_y(t, h, 24), 1);
      }
  } else {
    if (holds && t.reg0 == 0 && on_beat(t.age, R(120))) {
      t.reg0 = wide_volleys;
      t.reg1 = 0;
    }
    if (t.reg0 > 0) {
      if (t.reg1 == 0) {
        if (holds) fire_wide_fans(t);
        t.reg0 -= 1;
        t.reg1 = wide_gap_frames;
      }
      t.reg1 -= 1;
    }
  }
  advance_age(t);
}

// kind 19: every D(200) a burst of six volleys, one every R(8): aimed stacks and open spreads.
// reg0 volleys fired in the burst (0 idle), reg1 frames to the next volley.
constexpr int heavy_volleys = 6;

void fire_heavy_volley(const GameObject& t, int volley) {
  if (volley % 2 == 1) {
    for (int speed : {24, 21, 18})
      fire_bullet(t.angle, speed, ahead_x(t, t.angle, 30), ahead_y(t, t.angle, 30), 3);
  } else {
    for (int off : {-80, -40, 40, 80}) {
      const int h = t.angle + off;
      fire_bullet(h, 24, ahead_x(t, h, 30), ahead_y(t, h, 30), 3);
    }
  }
}

void run_heavy_turret(GameObject& t) {
  t.angle = turn_toward(10, aim_at_ship(t), t.angle);
  const bool holds = carrier_holds(t);
  if (holds && t.reg0 == 0 && on_beat(t.age, D(200))) {
    t.reg0 = 1;
    t.reg1 = 0;
  }
  if (t.reg0 > 0) {
    if (t.reg1 == 0) {
      if (holds) fire_heavy_volley(t, t.reg0);
      t.reg1 = R(8);
      t.reg0 = t.reg0 >= heavy_volleys ? 0 : t.reg0 + 1;
    }
    t.reg1 -= 1;
  }
  advance_age(t);
}

// kind 21: every D(125) three ring emitters, one every R(8), from 25 px ahead.
// reg0 emitters fired in the burst (0 idle), reg1 frames to the next.
void run_burst_turret(GameObject& t) {
  t.angle = turn_toward(10, aim_at_ship(t), t.angle);
  const bool holds = carrier_holds(t);
  if (holds && t.reg0 == 0 && on_beat(t.age, D(125))) {
    t.reg0 = 1;
    t.reg1 = 0;
  }
  if (t.reg0 > 0) {
    if (t.reg1 == 0) {
      if (holds) fire_bullet(t.angle, 16, ahead_x(t, t.angle, 25), ahead_y(t, t.angle, 25), 25);
      t.reg1 = R(8);
      t.reg0 = t.reg0 >= 3 ? 0 : t.reg0 + 1;
    }
    t.reg1 -= 1;
  }
  advance_age(t);
}

// kind 23: three shots at ages 0, 4 and 8 of every R(50).
void run_small_turret(GameObject& t) {
  t.angle = turn_toward(10, aim_at_ship(t), t.angle);
  const int beat = mod(t.age, R(50));
  t.reg0 = beat <= 8 ? 1 : 0;
  if (carrier_holds(t) && (beat == 0 || beat == 4 || beat == 8))
    fire_bullet(t.angle, 20, ahead_x(t, t.angle, 26), ahead_y(t, t.angle, 26), 3);
  advance_age(t);
}

// kind 28: a slow lance every R(120) while its carrier lives.
void run_lance(GameObject& t) {
  t.angle = turn_toward(10, aim_at_ship(t), t.angle);
  t.reg0 = mod(t.age, R(120)) < 8 ? 1 : 0;
  if (carrier_holds(t) && on_beat(t.age, R(120)))
    fire_bullet(t.angle, 30, ahead_x(t, t.angle, 53), ahead_y(t, t.angle, 53), 5);
  advance_age(t);
}

// ---- kinds 16 and 18: carriers --------------------------------------------------------------
// Stop-and-go while the stage is young; once the stage nears its barge they brake and sink away
// downward instead (reg6 1 braking, 2 sinking), their turrets silent.

constexpr int late_stage_distance = 4399;

void run_carrier(GameObject& e) {
  if (e.reg6 == 0 && stage_clock.scroll_distance > late_stage_distance) {
    e.reg6 = 1;
    e.reg0 = carrier_leaving;
  }
  if (e.reg6 == 1) {
    e.speed = std::max(e.speed - 1, 0);
    if (e.speed == 0) {
      e.reg6 = 2;
      e.angle2 = 256;
    }
  } else if (e.reg6 == 2) {
    if (on_even_age(e) && e.speed < 40) e.speed += 1;
  } else {
    stop_and_go(e, 12, 2, 900);
  }
  move_on_heading(e);
  count_age(e);
  animate_with_damage(e);
}

template <int TurretKind>
void set_up_carrier(GameObject& e) {
  set_numbers(e, 900, 900, air_layer);
  set_rect(e, 0, 26, 39);
  e.speed = 24;
  e.angle = e.angle2 = e.y < 0 ? 256 : 768;
  attach_turret(e, TurretKind, 16);
}

template <int TurretKind>
void update_carrier(GameObject& e) {
  enemy_life<set_up_carrier<TurretKind>, run_carrier, big_death_at<24>,
             EveryFrame<mark_own_lane<carrier_mark_frames>>>(e);
}

// ---- kinds 20 and 22: heavy carriers ------------------------------------------------------------
// Slow in to speed 12 (one step every 4th frame), hold 900 frames creeping at 2, then back away.

void place_side_pods(GameObject& e, int image) {
  for (int i = 0; i < 2; ++i) {
    e.part_image[i] = image;
    e.part_frame[i] = i;
    e.part_angle[i] = 256;
    e.part_x[i] = (i == 0 ? -58 : 58) * px;
    e.part_y[i] = -21 * px;
  }
}

void run_heavy_carrier(GameObject& e) {
  switch (e.reg0) {
    case carrier_arriving:
      if (mod(e.age, 4) == 0 && e.speed > 12) e.speed -= 1;
      if (e.speed <= 12) e.reg0 = carrier_holding;
      break;
    case carrier_holding:
      if (on_even_age(e) && e.speed > 2) e.speed -= 1;
      if (++e.reg3 >= 900) e.reg0 = carrier_leaving;
      break;
    default:
      if (on_even_age(e) && e.speed > -30) e.speed -= 1;
      break;
  }
  move_on_heading(e);
  count_age(e);
  animate_with_damage(e);
  // The side pods' lamps blink, and show scorching once the carrier is badly hurt.
  const int lit = (e.age / 8) % 2, hurt = e.hp * 2 < e.hp_max ? 2 : 0;
  e.part_frame[0] = lit + hurt;
  e.part_frame[1] = 4 + lit + hurt;
}

template <int TurretKind, int SidePodImage>
void set_up_heavy_carrier(GameObject& e) {
  set_numbers(e, 8000, 8000, air_layer);
  set_rect(e, 0, 82, 29);
  e.speed = 28;
  e.angle = e.angle2;
  place_side_pods(e, SidePodImage);
  attach_turret(e, TurretKind, 4);
}

template <int TurretKind, int SidePodImage>
void update_heavy_carrier(GameObject& e) {
  enemy_life<set_up_heavy_carrier<TurretKind, SidePodImage>, run_heavy_carrier, standard_death,
             EveryFrame<mark_own_lane<carrier_mark_frames>>>(e);
}

// ---- kind 24: carrier C -------------------------------------------------------------------------

void set_up_small_carrier(GameObject& e) {
  set_numbers(e, 640, 640, air_layer);
  set_circle(e, 0, 40);
  e.speed = 24;
  e.angle = e.angle2;
  attach_turret(e, 23, 0);
}

void run_small_carrier(GameObject& e) {
  stop_and_go(e, 12, 2, 300);
  move_on_heading(e);
  count_age(e);
  animate_with_damage(e);
}

void update_small_carrier(GameObject& e) {
  enemy_life<set_up_small_carrier, run_small_carrier, big_death_at<48>, EveryFrame<mark_half_lane>>(e);
}

// ---- kinds 25, 27, 29: bouncers -------------------------------------------------------------------
// A diagonal heading mirrored at the side walls and the top wall; the bottom edge lets them go, so
// bouncers the player lets past leave instead of piling up.

void rebound(GameObject& e) {
  const int h = wrap_angle(e.angle2);
  const int cx = cosine[h], sy = sine[h];
  if ((e.x <= -field_wall && cx < 0) || (e.x >= field_wall && cx > 0)) e.angle2 = wrap_angle(512 - h);
  if (e.y <= -field_wall && sy < 0) e.angle2 = wrap_angle(-e.angle2);
}

void run_bouncer(GameObject& e) {
  rebound(e);
  move_on_heading(e);
  count_age(e);
}

struct BouncerNumbers {
  int hp, radius_px, speed, turret_kind;
};
constexpr BouncerNumbers bouncer{100, 15, 20, 0};
constexpr BouncerNumbers bouncing_carrier{640, 40, 10, 23};
constexpr BouncerNumbers big_bouncing_carrier{1280, 87, 5, 28};

template <const BouncerNumbers& N>
void set_up_bouncer(GameObject& e) {
  set_numbers(e, N.hp, N.hp, air_layer);
  set_circle(e, 0, N.radius_px);
  e.speed = N.speed;
  if (N.turret_kind != 0) {
    e.angle = e.angle2;
    attach_turret(e, N.turret_kind, 0);
  } else {
    e.angle = 256;
  }
}

template <const BouncerNumbers& N>
void bounce(GameObject& e) {
  e.reg0 = carrier_holding;  // a bouncing carrier's turret fires the whole time it lives
  run_bouncer(e);
  if (N.turret_kind == 0)
    e.anim_frame = (e.age / 3) % 4;  // the spinning cog
  else
    animate_with_damage(e);
}

// Only the bouncing carriers mark their lane.
template <const BouncerNumbers& N>
void mark_carrier_lane(GameObject& e) {
  if (N.turret_kind != 0) mark_lane(e, carrier_mark_frames);
}

template <const BouncerNumbers& N>
void update_bouncer(GameObject& e) {
  enemy_life<set_up_bouncer<N>, bounce<N>, standard_death, EveryFrame<mark_carrier_lane<N>>>(e);
}

// ---- kind 26: the wave director ------------------------------------------------------------------
// reg1 the wave interval, reg2 frames to the next wave, reg3 waves so far, reg4 the next item.

constexpr int director_first_interval = 100;
constexpr int director_last_interval = 30;
constexpr int first_cycled_item = 2;
constexpr int last_cycled_item = 16;

int director_wave_kind(int wave) {
  const int k = mod(wave, 8);
  return k < 5 ? 25 : (k < 7 ? 27 : 29);
}

// A point on the field's edge and a diagonal heading that points into the field.
void launch_from_edge(int kind) {
  const int side = mod(random(), 4);
  const int along = (mod(random(), 441) - 220) * px;
  const int turn = mod(random(), 2);
  const int edge = 250 * px;
  int x = along, y = along, heading = 128;
  switch (side) {
    case 0:  // top: down-right or down-left
      y = -edge;
      heading = turn ? 128 : 384;
      break;
    case 1:  // bottom
      y = edge;
      heading = turn ? 640 : 896;
      break;
    case 2:  // left
      x = -edge;
      heading = turn ? 128 : 896;
      break;
    default:  // right
      x = edge;
      heading = turn ? 384 : 640;
      break;
  }
  spawn_scored(heading, enemies, kind, x, y);
}

void run_director(GameObject& e) {
  if (e.reg1 == 0) {
    e.reg1 = director_first_interval;
    e.reg4 = first_cycled_item;
  }
  if (--e.reg2 <= 0) {
    launch_from_edge(director_wave_kind(e.reg3));
    e.reg3 += 1;
    e.reg1 = std::max(e.reg1 - 2, director_last_interval);
    e.reg2 = e.reg1;
  }
  if (on_beat(player_state.stage_frame, 600)) spawn_scored(256, enemies, 2, (mod(random(), 401) - 200) * px, -300 * px);
  if (mod(player_state.stage_frame, 1200) == 900) {
    for (int side : {-1, 1}) spawn_scored(e.reg4, enemies, 13, side * 120 * px, -300 * px);
    e.reg4 = e.reg4 >= last_cycled_item ? first_cycled_item : e.reg4 + 1;
  }
  count_age(e);
}

void set_up_director(GameObject& e) { set_numbers(e, 1, 0, intangible_layer); }

void update_director(GameObject& e) { enemy_life<set_up_director, run_director, end_life>(e); }

}  // namespace

EnemyKind stage5_enemy_kind(int kind) {
  switch (kind) {
    case 15: return {update_turret<run_lance_turret, true>, 120, 0};
    case 16: return {update_carrier<15>, 120, 0};
    case 17: return {update_turret<run_spread_turret, true>, 120, 0};
    case 18: return {update_carrier<17>, 120, 0};
    case 19: return {update_turret<run_heavy_turret, true>, 240, 0};
    case 20: return {update_heavy_carrier<19, 20>, 240, 0};
    case 21: return {update_turret<run_burst_turret, true>, 240, 0};
    case 22: return {update_heavy_carrier<21, 22>, 240, 0};
    case 23: return {update_turret<run_small_turret, false>, 120, 0};
    case 24: return {update_small_carrier, 120, 0};
    case 25: return {update_bouncer<bouncer>, 120, 0};
    case 26: return {update_director, 120, 0};
    case 27: return {update_bouncer<bouncing_carrier>, 120, 0};
    case 28: return {update_turret<run_lance, true>, 120, 0};
    case 29: return {update_bouncer<big_bouncing_carrier>, 120, 0};
    default: return {};
  }
}

}  // namespace tav
