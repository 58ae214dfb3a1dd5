// Stage 6, the demon's citadel: the flyers. Every kind here except the mine wears armour that
// shots glance off until the ship carries the heavy gun (weapon 18 or 19). The darts, swayers and
// gunners of the first half therefore have to be dodged; after the heavy gun arrives they die like
// anything else. The carriers and the spawner live in carriers.cpp.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "objects/fixed_math.h"
#include "player/player.h"
#include "services/run_state.h"
#include "stage/enemy_kinds.h"
#include "stage/enemy_rules.h"
#include "stage/life_cycle.h"
#include "stages/stage6/enemies.h"

namespace tav {

using namespace enemy_rules;

bool ship_pierces_armour() { return player_state.weapon[0] == 18 || player_state.weapon[0] == 19; }

// Armour holds until the first frame the heavy gun is seen; from then on the enemy can be shot.
void wear_armour(GameObject& e) {
  if (ship_pierces_armour()) e.layer = air_layer;
}

void set_armoured_numbers(GameObject& e, int hp, int score) {
  set_numbers(e, hp, score, armoured_layer);
  wear_armour(e);
}

namespace {



// The usual life of an armoured flyer: numbers once, its flight while awake, the standard death,
// and the armour checked every frame.
template <LifeStep Setup, LifeStep Fly>
void armoured_life(GameObject& e) {
  enemy_life<Setup, Fly, standard_death, EveryFrame<wear_armour>>(e);
}

// ---- kind 15: the armoured dart ----------------------------------------------------------------
// The common dart's swoop, brake and escape, but its nose never leaves straight down; on hard and
// insane it sprays three-way volleys while still fast, and its brake burst is the same volley.

enum DartPhase : int { dart_approach = 0, dart_brake = 1, dart_leave = 2 };
constexpr int dart_approach_frames = 64;
constexpr int dart_facing = 256;

void fire_dart_volley(const GameObject& e) {
  const int mx = ahead_x(e, dart_facing, 22), my = ahead_y(e, dart_facing, 22);
  for (int heading : {240, 256, 272}) fire_bullet(heading, 25, mx, my, 26);
}

void dart_setup(GameObject& e) {
  set_armoured_numbers(e, 90, 90);
  set_circle(e, 0, 24);
  e.reg5 = 65 - 15 * difficulty;
  e.speed = 32;
  e.angle = dart_facing;
  e.angle2 = aim_at_ship(e);
}

void fly_dart(GameObject& e) {
  const int t = aim_at_ship(e);
  int h = e.angle2;
  switch (e.reg0) {
    case dart_approach:
      if (on_even_age(e) && e.speed > 12) e.speed -= 1;
      h = turn_toward(1, t, h);
      if (hard_or_insane() && e.speed >= 20 && on_beat(e.age, R(8))) fire_dart_volley(e);
      if (e.age >= dart_approach_frames) e.reg0 = dart_brake;
      break;
    case dart_brake:
      if (on_even_age(e) && e.speed > -2) e.speed -= 1;
      e.reg3 += 1;
      h = turn_toward(4, t, h);
      if (difficulty >= 1 && dart_brake_shot_due(e)) fire_dart_volley(e);
      if (e.reg3 > e.reg5 + 16) e.reg0 = dart_leave;
      break;
    default:
      // Away from where its nose points: back up the way it came.
      if (on_even_age(e) && e.speed < 24) e.speed += 1;
      h = turn_toward(4, dart_facing + 512, h);
      break;
  }
  e.angle2 = h;
  e.angle = dart_facing;
  move_on_heading(e);
  advance_age(e);
}

// ---- kind 16: the armoured swayer --------------------------------------------------------------
// Weaves down toward the ship's column; once low and slow it fires aimed needles in threes.
// reg1 sway angle, reg2 drift toward the ship, reg3 the six-step firing cycle, reg4 sway sign.

void swayer_setup(GameObject& e) {
  const int param = e.angle;
  set_armoured_numbers(e, 140, 140);
  set_circle(e, 0, 18);
  e.reg4 = mod(param, 2) == 0 ? 1 : -1;  // an even param sways right first, odd left
  e.speed = 24;
  e.angle = e.angle2 = 256;
}

void fly_swayer(GameObject& e) {
  e.reg1 = wrap_angle(e.reg1 + 8 * e.reg4);
  e.x += 24 * cosine[e.reg1];
  if (on_beat(e.age, 4)) {
    const int toward = the_ship().x > e.x ? 1 : -1;
    e.reg2 = std::clamp(e.reg2 + toward, -16, 16);
  }
  e.x += e.reg2 * px / 8;
  if (e.y >= -240 * px && e.speed > 12) e.speed = std::max(e.speed - 2, 12);
  if (e.speed <= 12 && on_beat(player_state.stage_frame, R(12))) {
    if (e.reg3 < 3) {
      const int aim = aim_at_ship(e);
      if (aim > 32 && aim < 480) fire_bullet(aim, 32, e.x, e.y - 10 * px, 25);
    }
    e.reg3 = mod(e.reg3 + 1, 6);
  }
  move_on_heading(e);
  advance_age(e);
}

// ---- kind 17: the armoured gunner --------------------------------------------------------------
// Charges at where the ship was, stalls and reverses; while slow its gun opens over three steps
// and fires one fan, then its reversal curls toward the middle of the field.
// reg1 frames since slowing, reg2 set once the fan has fired.

void gunner_setup(GameObject& e) {
  set_armoured_numbers(e, 280, 280);
  set_circle(e, 0, 28);
  e.speed = 36;
  e.angle = e.angle2 = aim_at_ship(e);
}

void fire_gunner_fan(const GameObject& e) {
  struct Ray {
    int offset, speed;
  };
  static constexpr std::array<Ray, 5> gentle{{{0, 32}, {-64, 24}, {64, 24}, {-128, 16}, {128, 16}}};
  static constexpr std::array<Ray, 7> fierce{
      {{0, 40}, {-64, 32}, {64, 32}, {-128, 24}, {128, 24}, {-192, 16}, {192, 16}}};
  const int mx = ahead_x(e, e.angle, 24), my = ahead_y(e, e.angle, 24);
  if (hard_or_insane())
    for (const Ray& r : fierce) fire_bullet(e.angle + r.offset, r.speed, mx, my, 28);
  else
    for (const Ray& r : gentle) fire_bullet(e.angle + r.offset, r.speed, mx, my, 28);
}

void fly_gunner(GameObject& e) {
  if (e.age >= 16 && on_even_age(e)) slow_to(e, -48);
  if (e.speed < 12) {
    e.reg1 += 1;
    if (e.reg1 % 8 == 0 && e.anim_frame < 3) {
      e.anim_frame += 1;
      if (e.anim_frame == 3 && e.reg2 == 0) {
        fire_gunner_fan(e);
        e.reg2 = 1;
      }
    }
  }
  if (e.reg2 != 0) e.angle2 = wrap_angle(e.angle2 + (e.x > 0 ? -2 : 2));
  move_on_heading(e);
  count_age(e);
}

// ---- kind 18: the armoured hunter ----------------------------------------------------------------
// A heavy stalker: turns after the ship, slowing while it has to turn hard, and bolts after ten
// seconds. It never fires, but it is hard to kill and smashes itself on ground works.

constexpr int hunter_patience_frames = 600;

void hunter_setup(GameObject& e) {
  set_armoured_numbers(e, 800, 800);
  set_circle(e, 0, 25, 0, -24);
  set_rect(e, 1, 28, 84);
  e.speed = 25;
  e.angle2 = wrap_angle(e.angle);
}

void fly_hunter(GameObject& e) {
  if (e.age < hunter_patience_frames) {
    const int aim = aim_at_ship(e);
    e.angle2 = turn_toward(3, aim, e.angle2);
    const int off = std::abs(wrap_angle(aim - e.angle2 + 512) - 512);
    if (off > 31) {
      if (on_beat(e.age, 4)) slow_to(e, 8);
    } else {
      speed_to(e, 32);
    }
  } else {
    speed_to(e, 60);
  }
  e.angle = e.angle2;
  move_on_heading(e);
  advance_age(e);
  if (touches_ground_object(e, 25)) e.state = 3;
}

// ---- kind 21: the armoured mine -------------------------------------------------------------------
// Rains in from above the field toward where the ship was, spitting slow needles as it comes.

constexpr int mine_fire_gap_frames = 40;

void armoured_mine_setup(GameObject& e) {
  set_armoured_numbers(e, 120, 120);
  set_rect(e, 0, 24, 16, 12, 0);
  e.speed = 32;
  e.angle2 = wrap_angle(e.angle);
  e.angle = e.angle2;
}

void fly_armoured_mine(GameObject& e) {
  move_on_heading(e);
  if (e.y > -200 * px && on_beat(e.age + 20, R(mine_fire_gap_frames)))
    fire_bullet(aim_at_ship(e), difficulty >= 2 ? 24 : 12, e.x, e.y, 25);
  advance_age(e);
  if (touches_ground_object(e, 12)) e.state = 3;
}

// ---- kind 22: the armoured raider -----------------------------------------------------------------
// Brakes, then hovers above the ship (never straying more than 80 pixels from where it stopped),
// its face tracking the ship; after fifteen seconds it stops and charges along its face.
// reg0 phase, reg1 the x where it stopped, reg2 frames hovering.

enum RaiderPhase : int { raider_braking = 0, raider_hovering = 1, raider_stopping = 2, raider_charging = 3 };
constexpr int raider_hover_frames = 900;

void mark_raider_lane(const GameObject& e) { mark_lane_number(e.x > 0 ? 3 : 1, 8); }

void mark_lane_and_wear_armour(GameObject& e) {
  mark_raider_lane(e);
  wear_armour(e);
}

void raider_setup(GameObject& e) {
  set_armoured_numbers(e, 900, 900);
  set_circle(e, 0, 33);
  e.speed = 48;
  e.angle2 = wrap_angle(e.angle);
  e.angle = 256;
}

void raider_hover(GameObject& e) {
  const int tx = std::clamp(the_ship().x, e.reg1 - 80 * px, e.reg1 + 80 * px);
  const int ty = -160 * px;
  const long long dx = (tx - e.x) / px, dy = (ty - e.y) / px;
  const int want = static_cast<int>(isqrt(dx * dx + dy * dy)) / 40 + 4;
  if (on_beat(e.reg2, 3)) e.speed += (e.speed < want) - (e.speed > want);
  e.angle2 = turn_toward(8, aim_angle(tx, ty, e.x, e.y), e.angle2);
  e.angle = turn_toward(3, aim_at_ship(e), e.angle);
  if (++e.reg2 >= raider_hover_frames) e.reg0 = raider_stopping;
}

void fly_raider(GameObject& e) {
  switch (e.reg0) {
    case raider_braking:
      slow_to(e, 0);
      if (e.speed <= 0) {
        e.reg0 = raider_hovering;
        e.reg1 = e.x;
      }
      break;
    case raider_hovering:
      raider_hover(e);
      break;
    case raider_stopping:
      slow_to(e, 0);
      if (e.speed <= 0) {
        e.reg0 = raider_charging;
        e.angle2 = e.angle;
      }
      break;
    default:
      speed_to(e, 80);
      break;
  }
  move_on_heading(e);
  advance_age(e);
}

void update_raider(GameObject& e) {
  enemy_life<raider_setup, fly_raider, standard_death, EveryFrame<mark_lane_and_wear_armour>>(e);
}

// ---- kind 25: the mine the boss's arms throw --------------------------------------------------------
// Not armoured: it flies straight out along its launch heading and can always be shot.

void boss_mine_setup(GameObject& e) {
  set_numbers(e, 60, 0, air_layer);
  set_circle(e, 0, 8);
  e.speed = 32;
  e.angle2 = wrap_angle(e.angle);
}

void fly_boss_mine(GameObject& e) {
  move_on_heading(e);
  advance_age(e);
  if (touches_ground_object(e, 8)) e.state = 3;
}

void update_boss_mine(GameObject& e) { enemy_life<boss_mine_setup, fly_boss_mine>(e); }

}  // namespace

EnemyKind stage6_enemy_kind(int kind) {
  switch (kind) {
    case 15: return {armoured_life<dart_setup, fly_dart>, 120, 0};
    case 16: return {armoured_life<swayer_setup, fly_swayer>, 120, 0};
    case 17: return {armoured_life<gunner_setup, fly_gunner>, 120, 0};
    case 18: return {armoured_life<hunter_setup, fly_hunter>, 120, 1};
    case 19: return {update_flank_turret, 120, 0};
    case 20: return {update_armoured_carrier, 120, 0};
    case 21: return {armoured_life<armoured_mine_setup, fly_armoured_mine>, 120, 0};
    case 22: return {update_raider, 120, 0};
    case 23: return {update_ring_turret, 120, 0};
    case 24: return {update_ring_carrier, 120, 0};
    case 25: return {update_boss_mine, 120, 0};
    case 26: return {update_hunter_spawner, 120, 0};
    default: return {};
  }
}

}  // namespace tav
