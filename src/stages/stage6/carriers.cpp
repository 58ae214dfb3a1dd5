// Stage 6's carriers, their turrets and the hunter spawner. The carriers wear the same armour as
// the flyers; their turrets are untouchable and die with them.
//
// Our choices where the game leaves them open:
// - the flank carrier (20) fires its salvo sideways from three points on each flank, so the
//   homing needles fan out and then turn on the ship from both sides;
// - its turret (19) fires short aimed bursts (three-way on hard and insane);
// - the ring carrier (24) comes down, holds station while its ring of six turrets (23) turns,
//   and backs away; the turrets fire all together outward, so the ring throws turning stars.
#include <algorithm>
#include <array>

#include "objects/fixed_math.h"
#include "player/player.h"
#include "services/run_state.h"
#include "stage/enemy_rules.h"
#include "stage/life_cycle.h"
#include "stage/stage.h"
#include "stages/stage6/enemies.h"

namespace tav {

using namespace enemy_rules;

namespace {

// Turrets ride their carrier (placed by `Place`), untouchable, and die with it.
template <LifeStep Place>
void set_up_placed_turret(GameObject& t) {
  set_up_carried_turret(t);
  Place(t);
}

template <LifeStep Place, LifeStep Run>
void placed_turret(GameObject& t) {
  enemy_life<set_up_placed_turret<Place>, Run, standard_death, Rides<Place>>(t);
}

constexpr int mark_frames = 8;

void mark_lane_and_wear_armour(GameObject& e) {
  mark_lane(e, mark_frames);
  wear_armour(e);
}

// ---- kind 19: the flank carrier's turret -----------------------------------------------------------
// reg0 burst step (0 idle).

constexpr int burst_shots = 4;
constexpr int burst_gap_frames = 5;

void run_flank_turret(GameObject& t) {
  const bool holds = carrier_holds(t);
  t.angle = turn_toward(6, aim_at_ship(t), t.angle);
  if (holds && t.reg0 == 0 && on_beat(t.age, R(80))) t.reg0 = 1;
  if (t.reg0 > 0 && on_beat(t.age, burst_gap_frames)) {
    const int mx = ahead_x(t, t.angle, 24), my = ahead_y(t, t.angle, 24);
    fire_bullet(t.angle, 22, mx, my, 27);
    if (difficulty >= 2) {
      fire_bullet(t.angle - 20, 22, mx, my, 27);
      fire_bullet(t.angle + 20, 22, mx, my, 27);
    }
    if (++t.reg0 > burst_shots) t.reg0 = 0;
  }
  advance_age(t);
}

// ---- kind 20: the armoured flank carrier -------------------------------------------------------------

constexpr int flank_px = 56;
constexpr int salvo_speed = 20;

void place_flank_sprites(GameObject& e) {
  const int h = wrap_angle(e.angle2);
  for (int i = 0; i < 2; ++i) {
    const int side = i == 0 ? 1 : -1;  // a positive side is the carrier's left
    e.part_image[i] = 20;
    e.part_frame[i] = 1 + i;
    e.part_x[i] = offset_x(h, side * flank_px, 0, 0);
    e.part_y[i] = offset_y(h, side * flank_px, 0, 0);
    e.part_angle[i] = h;
  }
}

void fire_flank_salvo(const GameObject& e) {
  const int h = wrap_angle(e.angle2);
  for (int side : {1, -1}) {
    const int out = h + (side > 0 ? -256 : 256);
    for (int along : {-16, 0, 16}) {
      const int x = offset_x(h, side * flank_px, along, e.x);
      const int y = offset_y(h, side * flank_px, along, e.y);
      fire_bullet(out + along, salvo_speed, x, y, 31);
    }
  }
}

void set_up_armoured_carrier(GameObject& e) {
  set_armoured_numbers(e, 1600, 1600);
  set_circle(e, 0, 51);
  e.speed = 40;
  e.angle = e.angle2 = wrap_angle(e.angle2);
  const int h = e.angle2;
  attach_part(h, e, 19, enemies, offset_x(h, 0, 21, 0) / px, offset_y(h, 0, 21, 0) / px, 0);
  place_flank_sprites(e);
}

void run_armoured_carrier(GameObject& e) {
  stop_and_go(e, 10, 1, 500);
  if (e.reg0 == carrier_holding && on_beat(e.age, R(120))) fire_flank_salvo(e);
  move_on_heading(e);
  place_flank_sprites(e);
  advance_age(e);
}

}  // namespace

void update_flank_turret(GameObject& t) { placed_turret<follow_carrier, run_flank_turret>(t); }

void update_armoured_carrier(GameObject& e) {
  enemy_life<set_up_armoured_carrier, run_armoured_carrier, standard_death,
             EveryFrame<mark_lane_and_wear_armour>>(e);
}

namespace {

// ---- kind 23: a turret of the ring ----------------------------------------------------------------------

constexpr int ring_turrets = 6;
constexpr int ring_radius_px = 48;
constexpr int ring_muzzle_px = 38;

void place_on_ring(GameObject& t) {
  const GameObject* c = carrier_of(t);
  if (c == nullptr) return;
  t.angle = wrap_angle(c->angle + t.variant * 1024 / ring_turrets);
  t.x = c->x + ring_radius_px * 8 * cosine[t.angle];
  t.y = c->y + ring_radius_px * 8 * sine[t.angle];
}

void run_ring_turret(GameObject& t) {
  if (carrier_holds(t)) {
    const int gap = difficulty >= 2 ? R(32) : R(48);
    if (on_beat(t.age, gap))
      fire_bullet(t.angle, 24, ahead_x(t, t.angle, ring_muzzle_px), ahead_y(t, t.angle, ring_muzzle_px), 26);
  }
  advance_age(t);
}

// ---- kind 24: the armoured ring carrier -------------------------------------------------------------------

void set_up_ring_carrier(GameObject& e) {
  set_armoured_numbers(e, 1600, 1600);
  set_rect(e, 0, 102, 102);
  e.box_rect = 1;
  e.speed = 40;
  e.angle2 = wrap_angle(e.angle2);
  e.angle = 256;
  for (int i = 0; i < ring_turrets; ++i) attach_part(e.angle, e, 23, enemies, 0, 0, i);
}

void run_ring_carrier(GameObject& e) {
  stop_and_go(e, 10, 1, 600);
  if (e.reg0 == carrier_holding) e.angle = wrap_angle(e.angle + 3);
  move_on_heading(e);
  advance_age(e);
}

}  // namespace

void update_ring_turret(GameObject& t) { placed_turret<place_on_ring, run_ring_turret>(t); }

void update_ring_carrier(GameObject& e) {
  enemy_life<set_up_ring_carrier, run_ring_carrier, standard_death, EveryFrame<mark_lane_and_wear_armour>>(e);
}

// ---- kind 26: the hunter spawner ------------------------------------------------------------------------------
// param 0: ten armoured mines, one every 10 frames, from random points above the field at the ship;
// param 1: six, one every 20 frames; param 2: hunters from its own position, one every 15 frames
// while fewer than three counted enemies are alive, until a clearing ends it.
// reg1 frames alive, reg2 made so far, reg4 the pattern.

namespace {

struct MineRain {
  int gap_frames, count;
};
constexpr std::array<MineRain, 2> mine_rains{{{10, 10}, {20, 6}}};
constexpr int rain_half_width_px = 350;
constexpr int rain_y_px = -300;
constexpr int hunter_gap_frames = 15;
constexpr int hunter_pack = 3;

int aim_from(int x, int y) {
  const GameObject& ship = the_ship();
  return aim_angle(ship.x, ship.y, x, y);
}

void rain_mine(GameObject& e, const MineRain& rain) {
  if (e.reg1 % rain.gap_frames == 0) {
    const int x = (mod(random(), 2 * rain_half_width_px + 1) - rain_half_width_px) * px;
    const int y = rain_y_px * px;
    spawn_scored(aim_from(x, y), enemies, 21, x, y);
    if (++e.reg2 >= rain.count) e.state = 0;
  }
}

void send_hunters(GameObject& e) {
  if (e.reg1 % hunter_gap_frames == 0 && enemy_field.counted_enemies < hunter_pack)
    spawn_scored(aim_from(e.x, e.y), enemies, 18, e.x, e.y);
}

void set_up_hunter_spawner(GameObject& e) {
  set_numbers(e, 0, 0, intangible_layer);
  e.reg4 = e.angle;
}

void run_hunter_spawner(GameObject& e) {
  if (e.reg4 == 0 || e.reg4 == 1)
    rain_mine(e, mine_rains[static_cast<std::size_t>(e.reg4)]);
  else if (e.reg4 == 2)
    send_hunters(e);
  else
    e.state = 0;
  e.reg1 += 1;
}

}  // namespace

void update_hunter_spawner(GameObject& e) {
  enemy_life<set_up_hunter_spawner, run_hunter_spawner, end_life>(e);
}

}  // namespace tav
