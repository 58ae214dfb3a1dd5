// Stage 3, the cloud canyon: formation spawners that lay a diamond of hoppers or swervers, the
// bombers that lead the odd formations, the ring carrier with its turning ring of pods, and the
// looping mines the crab fortress launches. Everything but the spawners and the mines rides the
// scrolling cloud floor.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "objects/effects.h"
#include "objects/fixed_math.h"
#include "services/run_state.h"
#include "stage/enemy_kinds.h"
#include "stage/enemy_rules.h"
#include "stage/life_cycle.h"
#include "stage/stage.h"
#include "stages/stage3/kinds.h"

namespace tav {

using namespace enemy_rules;

namespace {

constexpr int mark_frames = 8;

// Frames 0/1 flicker with the age; 2/3 are the same flicker, damaged (below half strength).
void animate_with_damage(GameObject& e) {
  count_age(e);
  e.anim_frame = mod(e.age / 2, 2) + (e.hp * 2 < e.hp_max ? 2 : 0);
}

int side_of(const GameObject& e) { return e.x < 0 ? 1 : -1; }  // +1 on the left half

int distance_px(int ax, int ay, int bx, int by) {
  const long long dx = (ax - bx) / px, dy = (ay - by) / px;
  return isqrt(dx * dx + dy * dy);
}

// ---- kinds 15 and 18: formation spawners ------------------------------------------------------
// reg1 spawns made, reg2 the next x offset (px), reg3 the x step (px).

constexpr int formation_gap_frames = 40;
constexpr int formation_step_px = 40;
constexpr std::array<int, 4> formation_dy_px{0, -40, 0, 40};
constexpr int formation_crowd_limit = 48;

void run_formation_spawner(GameObject& s, int member_kind, int leader_kind) {
  if (enemy_field.counted_enemies > formation_crowd_limit) {
    s.state = 0;
    return;
  }
  if (on_beat(s.age, formation_gap_frames)) {
    const bool odd = mod(s.angle2, 2) == 1;
    const int offsets = odd ? formation_odd_offsets : formation_even_offsets;
    if (s.reg1 < offsets) {
      const int kind = (odd && s.reg1 == 0) ? leader_kind : member_kind;
      spawn_scored(256, enemies, kind, s.x + s.reg2 * px,
                   s.y + formation_dy_px[static_cast<std::size_t>(s.reg1)] * px);
      if (s.reg1 == 2) s.reg3 = -s.reg3;  // the diamond's far corner: come back
      s.reg2 += s.reg3;
      s.reg1 += 1;
    } else {
      spawn_scored(256, enemies, member_kind, s.x, s.y);
      s.state = 0;
      return;
    }
  }
  count_age(s);
}

void set_up_formation_spawner(GameObject& s) {
  set_numbers(s, 1, 0, intangible_layer);
  const int toward_centre = s.x < 0 ? 1 : -1;
  s.reg2 = formation_step_px * toward_centre;
  s.reg3 = -formation_step_px * toward_centre;
}

template <int Member, int Leader>
void run_formation(GameObject& s) {
  run_formation_spawner(s, Member, Leader);
}

template <int Member, int Leader>
void update_formation_spawner(GameObject& s) {
  enemy_life<set_up_formation_spawner, run_formation<Member, Leader>, end_life>(s);
}

// ---- kind 16: hopper ----------------------------------------------------------------------------
// reg0 phase (0 brake, 1 turn and fire, 2 leave), reg3 shots fired on easy and normal.

constexpr int hopper_aim_above_px = 120;

int leave_heading(const GameObject& e) { return e.x < 0 ? 640 : 896; }  // up and outward

void hopper_fire(GameObject& e) {
  const GameObject& ship = the_ship();
  if (difficulty >= 2) {
    if (on_beat(e.age, R(10))) fire_bullet(aim_at_ship(e), 20, e.x, e.y, 1);
    return;
  }
  const int ceiling_px = difficulty == 0 ? -160 : -40;
  if (e.y > ceiling_px * px || e.reg3 >= 4 || mod(e.age, 5) != 0) return;
  const int muzzle_y = e.y - 9 * px;
  fire_bullet(aim_angle(ship.x, ship.y, e.x, muzzle_y), 16, e.x, muzzle_y, 1);
  e.reg3 += 1;
}

void run_hopper(GameObject& e) {
  switch (e.reg0) {
    case 0:
      e.speed -= 2;
      if (e.speed <= 0) {
        e.speed = 0;
        e.reg0 = 1;
      }
      break;
    case 1:
      if (mod(e.age, 3) == 0) e.speed += 1;
      e.angle2 = wrap_angle(e.angle2 + 4 * side_of(e));
      hopper_fire(e);
      if (e.speed > 11) e.reg0 = 2;
      break;
    default:
      if (on_even_age(e)) e.speed = std::min(e.speed + 2, 96);
      e.angle2 = turn_toward(4, leave_heading(e), e.angle2);
      break;
  }
  e.angle = e.angle2;
  move_on_heading(e);
  animate_with_damage(e);
}

// Easy spares the lower half of the field its hoppers.
void set_up_hopper(GameObject& e) {
  set_numbers(e, 40, 40, air_layer);
  set_circle(e, 0, 18);
  if (difficulty == 0 && e.y > 0) {
    e.state = 0;
    return;
  }
  const GameObject& ship = the_ship();
  e.speed = 64;
  e.angle = e.angle2 = aim_angle(ship.x, ship.y - hopper_aim_above_px * px, e.x, e.y);
}

void update_hopper(GameObject& e) {
  enemy_life<set_up_hopper, run_hopper, standard_death, Rides<ride_floor>>(e);
}

// ---- kinds 17 and 20: bombers ---------------------------------------------------------------------
// reg0 phase (0 approach and brake, 1 drift and bomb, 2 leave), reg3 the volley register.

constexpr int bomber_last_volley = -11;

bool inside_bombing_field(const GameObject& e) { return std::abs(e.x) <= 280 * px && e.y >= -280 * px; }

bool brakes_hard(const GameObject& e) {
  const GameObject& ship = the_ship();
  return e.kind == 17 ? ship.x < e.x + 40 * px : e.x >= ship.x - 40 * px;
}

void bomber_volley(GameObject& e) {
  if (e.reg3 < bomber_last_volley || !on_beat(e.age, R(12))) return;
  if (e.kind == 17) {
    for (int side : {-1, 1}) {
      const int x = e.x + side * 33 * px, y = e.y + 48 * px;
      fire_bullet(256, e.reg3 + 20, x, y, 3);
      if (difficulty >= 2)
        for (int h : {320, 192}) fire_bullet(h, e.reg3 + 20, x, y, 3);
    }
    e.reg3 -= 2;
  } else {
    // Bomber B keeps its partner's count but drops nothing: it is the formation's decoy.
    e.reg3 = difficulty <= 1 ? bomber_last_volley - 1 : e.reg3 - 2;
  }
}

void run_bomber(GameObject& e) {
  switch (e.reg0) {
    case 0:
      if (inside_bombing_field(e) && mod(e.age, difficulty == 0 ? 3 : 2) == 0) {
        e.speed -= brakes_hard(e) ? 2 : 1;
        if (e.speed <= 0) {
          e.speed = 0;
          e.reg0 = 1;
        }
      }
      break;
    case 1:
      if (mod(e.age, 12) == 0) e.speed += 1;
      e.angle2 = turn_toward(4, leave_heading(e), e.angle2);
      bomber_volley(e);
      if (e.speed > 3) e.reg0 = 2;
      break;
    default:
      if (mod(e.age, 4) == 0) e.speed = std::min(e.speed + 2, 64);
      e.angle2 = turn_toward(4, leave_heading(e), e.angle2);
      break;
  }
  move_on_heading(e);
  animate_with_damage(e);
}

template <int Turn>
void set_up_bomber(GameObject& e) {
  set_numbers(e, 280, 280, air_layer);
  set_circle(e, 0, 36);
  e.speed = 48;
  e.angle2 = wrap_angle(aim_at_ship(e) + Turn);
  e.angle = 256;  // bombers keep their nose down; only their course turns
}

template <int Turn>
void update_bomber(GameObject& e) {
  enemy_life<set_up_bomber<Turn>, run_bomber, standard_death, Rides<ride_floor>>(e);
}

// ---- kind 19: swerver ------------------------------------------------------------------------------
// reg0 phase (0 approach, 1 swerve), reg2 the swerve heading.

constexpr int swerver_aim_above_px = 80;
constexpr int swerve_distance_px = 200;

void run_swerver(GameObject& e) {
  const GameObject& ship = the_ship();
  if (e.reg0 == 0) {
    if (on_even_age(e) && e.speed > 40) e.speed -= 1;
    e.angle2 = turn_toward(4, aim_angle(ship.x, ship.y - swerver_aim_above_px * px, e.x, e.y), e.angle2);
    if (distance_px(ship.x, ship.y, e.x, e.y) < swerve_distance_px) {
      e.reg0 = 1;
      e.reg2 = wrap_angle(aim_at_ship(e) + (ship.x > e.x ? 256 : -256));
    }
  } else {
    e.angle2 = turn_toward(16, e.reg2, e.angle2);
    if (on_even_age(e)) e.speed = std::min(e.speed + 2, 120);
  }
  e.angle = e.angle2;
  move_on_heading(e);
  animate_with_damage(e);
}

void set_up_swerver(GameObject& e) {
  set_numbers(e, 40, 40, air_layer);
  set_circle(e, 0, 18);
  const GameObject& ship = the_ship();
  e.speed = 80;
  e.angle = e.angle2 = aim_angle(ship.x, ship.y - swerver_aim_above_px * px, e.x, e.y);
}

void update_swerver(GameObject& e) {
  enemy_life<set_up_swerver, run_swerver, standard_death, Rides<ride_floor>>(e);
}

// ---- kind 21: ring carrier --------------------------------------------------------------------------
// reg0 carrier phase (arriving, holding, leaving), reg3 frames held.

constexpr int ring_hold_frames = 900;
constexpr int ring_leave_after_cleared = 14;

int cleared_pods(const GameObject& carrier) {
  const int n = ring_pod_count(difficulty);
  int cleared = 0;
  for (int i = 0; i < n; ++i) cleared += carrier.marks[static_cast<std::size_t>(i)] == 0;
  return cleared;
}

void run_ring_carrier(GameObject& e) {
  switch (e.reg0) {
    case carrier_arriving:
      if (std::abs(e.x) < 360 * px && e.speed > 12) e.speed -= 1;
      if (e.age >= 20 && mod(e.age, 8) == 0 && e.speed > 0) e.speed -= 1;
      if (e.age >= 20 && e.speed <= 0) e.reg0 = carrier_holding;
      break;
    case carrier_holding:
      e.reg3 += 1;
      if (e.reg3 >= ring_hold_frames || cleared_pods(e) > ring_leave_after_cleared) e.reg0 = carrier_leaving;
      break;
    default:
      if (on_even_age(e) && e.speed > -30) e.speed -= 1;
      break;
  }
  if (on_even_age(e)) e.angle = wrap_angle(e.angle + 2 * side_of(e));
  move_on_heading(e);
  count_age(e);
  e.anim_frame = e.hp * 2 < e.hp_max ? 1 : 0;  // the turning ring is its animation; 1 damaged
}

void set_up_ring_carrier(GameObject& e) {
  set_numbers(e, 1600, 1600, air_layer);
  set_circle(e, 0, 105);
  e.speed = 24;
  const int n = ring_pod_count(difficulty);
  for (int i = 0; i < n; ++i)
    if (attach_part(e.angle, e, 22, enemies, 0, 0, i)) e.marks[static_cast<std::size_t>(i)] = 1;
}

void update_ring_carrier(GameObject& e) {
  enemy_life<set_up_ring_carrier, run_ring_carrier, big_death_at<48>, EveryFrame<mark_own_lane<mark_frames>>,
             Rides<ride_floor>>(e);
}

// ---- kind 22: ring pod ----------------------------------------------------------------------------------

constexpr int ring_radius_px = 128;
constexpr int pod_muzzle_px = ring_radius_px + 28;

int pod_heading(const GameObject& pod, const GameObject& carrier) {
  return wrap_angle(carrier.angle + pod.variant * ring_pod_step(difficulty));
}

void place_pod(GameObject& pod) {
  const GameObject* carrier = carrier_of(pod);
  if (carrier == nullptr) return;
  pod.angle = pod_heading(pod, *carrier);
  pod.x = ahead_x(*carrier, pod.angle, ring_radius_px);
  pod.y = ahead_y(*carrier, pod.angle, ring_radius_px);
}

// Frames: +2 for the key pod (index 0, whose loss breaks the ring), +4 once damaged.
void animate_pod(GameObject& pod) {
  count_age(pod);
  pod.anim_frame = mod(pod.age / 3, 2) + (pod.variant == 0 ? 2 : 0) + (pod.hp * 2 < pod.hp_max ? 4 : 0);
}

void run_ring_pod(GameObject& pod) {
  const GameObject* carrier = carrier_of(pod);
  if (carrier == nullptr || carrier->marks[0] == 0) {
    pod.state = 3;
    pod.state_time = 0;
    return;
  }
  if (carrier_holds(pod) && on_beat(pod.age, 6))
    fire_bullet(pod.angle, 10, ahead_x(*carrier, pod.angle, pod_muzzle_px),
                ahead_y(*carrier, pod.angle, pod_muzzle_px), 3);
  animate_pod(pod);
}

void clear_pod_flag(const GameObject& pod) {
  if (GameObject* carrier = carrier_of(pod)) carrier->marks[static_cast<std::size_t>(pod.variant)] = 0;
}

void set_up_ring_pod(GameObject& pod) {
  set_numbers(pod, 800, 800, air_layer);
  set_circle(pod, 0, 17);
  place_pod(pod);
}

// However it died: shot, broken ring or its carrier gone.
void ring_pod_death(GameObject& pod) {
  clear_pod_flag(pod);
  standard_death(pod);
}

void update_ring_pod(GameObject& pod) {
  enemy_life<set_up_ring_pod, run_ring_pod, ring_pod_death, Rides<place_pod>>(pod);
}

// ---- kind 23: looping mine ---------------------------------------------------------------------------------
// reg0 phase (0 looping, 1 leaving), reg1 loop frames left, reg2 turn per frame, reg3 the
// level heading it breaks away along: the one nearer its heading when the loop ends.

void run_looping_mine(GameObject& e) {
  if (e.reg0 == 0) {
    e.angle2 = wrap_angle(e.angle2 + e.reg2);
    if (--e.reg1 <= 0) {
      e.reg0 = 1;
      e.reg3 = cosine[wrap_angle(e.angle2)] >= 0 ? 0 : 512;
    }
  } else {
    e.angle2 = turn_toward(3, e.reg3, e.angle2);
    if (mod(e.age, 4) == 0 && e.speed < 50) e.speed += 1;
  }
  e.angle = wrap_angle(e.angle + 24);  // the mine spins as it flies
  move_on_heading(e);
  count_age(e);
  e.anim_frame = mod(e.age / 3, 2) + (e.reg0 == 1 ? 2 : 0);  // glows hot once it breaks away
}

void set_up_looping_mine(GameObject& e) {
  set_numbers(e, 20, 0, air_layer);
  set_circle(e, 0, 8);
  e.speed = 25;
  e.reg1 = looping_mine_loop_frames(e.angle2);
  e.reg2 = cosine[wrap_angle(e.angle2)] >= 0 ? 3 : -3;  // curl down toward the field
}

// Even while it waits, a mine that touches a ground work blows up. It keeps its state_time, so
// one that is awake bursts a frame sooner than a homing mine would.
void crash_on_ground(GameObject& e) {
  if (touches_ground_object(e, 8)) e.state = 3;
}

void update_looping_mine(GameObject& e) {
  enemy_life<set_up_looping_mine, run_looping_mine, standard_death, BeforeWait<crash_on_ground>>(e);
}

}  // namespace

EnemyKind stage3_enemy_kind(int kind) {
  switch (kind) {
    case 15:
      return {update_formation_spawner<16, 17>, 120, 0};
    case 16:
      return {update_hopper, 180, 1};
    case 17:
      return {update_bomber<128>, 180, 2};
    case 18:
      return {update_formation_spawner<19, 20>, 120, 0};
    case 19:
      return {update_swerver, 180, 1};
    case 20:
      return {update_bomber<-80>, 180, 2};
    case 21:
      return {update_ring_carrier, 240, 0};
    case 22:
      return {update_ring_pod, 600, 0};
    case 23:
      return {update_looping_mine, 240, 0};
    default:
      return {};
  }
}

}  // namespace tav
