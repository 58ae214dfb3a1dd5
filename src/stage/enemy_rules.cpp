// The shared pieces of enemy behaviours.
#include "stage/enemy_rules.h"

#include "objects/effects.h"
#include "objects/fixed_math.h"
#include "objects/hit_test.h"
#include "stage/stage.h"

namespace tav::enemy_rules {

namespace {

constexpr int lane_split_px = 80;
constexpr int stop_and_go_settle_frames = 20;
constexpr int back_off_floor = -30;
constexpr int sway_limit = 128;
constexpr int sway_step = 8;

}  // namespace

// The ship is the master record of player_list.
GameObject& the_ship() { return player_list.master; }

int aim_at_ship(const GameObject& e) {
  const GameObject& ship = the_ship();
  // The ship's position is passed first and the enemy's second.
  return aim_angle(ship.x, ship.y, e.x, e.y);
}

void set_numbers(GameObject& e, int hp, int score, int layer) {
  e.hp = e.hp_max = hp;
  e.score = score;
  e.layer = layer;
  // Clearing reg0..reg6 starts stop_and_go in carrier_arriving and sway_aim at offset 0.
  e.reg0 = e.reg1 = e.reg2 = e.reg3 = e.reg4 = e.reg5 = e.reg6 = 0;
}

void set_circle(GameObject& e, int box, int radius_px, int dx_px, int dy_px) {
  e.box_x[box] = dx_px;
  e.box_y[box] = dy_px;
  // The radius goes into both half-sizes.
  e.box_w[box] = radius_px;
  e.box_h[box] = radius_px;
}

void set_rect(GameObject& e, int box, int width_px, int height_px, int dx_px, int dy_px) {
  e.box_x[box] = dx_px;
  e.box_y[box] = dy_px;
  // Stored as half-sizes: a 40×20 rectangle keeps 20 and 10.
  e.box_w[box] = width_px / 2;
  e.box_h[box] = height_px / 2;
}

bool awake(GameObject& e) {
  // A nonzero state_time means the wait is already over.
  if (e.state_time != 0) return true;
  e.timer -= 1;
  // The timer counts down once per call. Timer 2 gives two waiting calls (1, then 0), and the
  // third call reaches -1 and wakes. Timer 0 wakes on the first call.
  if (e.timer >= 0) return false;
  e.state_time = 1;
  return true;
}

// 65534 wraps to 0.
void count_age(GameObject& e) { e.age = (e.age + 1) % age_wrap; }

void advance_age(GameObject& e) {
  count_age(e);
  // Flips between frames 0 and 1 on every second age.
  if (on_even_age(e)) e.anim_frame = e.anim_frame == 0 ? 1 : 0;
}

bool on_even_age(const GameObject& e) { return mod(e.age, 2) == 0; }

bool on_beat(int counter, int interval) { return mod(counter, interval < 1 ? 1 : interval) == 0; }

void slow_to(GameObject& e, int floor) {
  // One step per call, never past the limit.
  if (e.speed > floor) e.speed -= 1;
}

void speed_to(GameObject& e, int top) {
  if (e.speed < top) e.speed += 1;
}

void move_on_heading(GameObject& e) {
  // The heading is wrapped before it indexes the tables, so any angle2 is a valid index.
  const int h = wrap_angle(e.angle2);
  e.vx = cosine[h] * e.speed;
  e.vy = sine[h] * e.speed;
  e.x += e.vx;
  e.y += e.vy;
}

int ahead_x(const GameObject& e, int heading, int distance_px) {
  return e.x + distance_px * 8 * cosine[wrap_angle(heading)];
}

int ahead_y(const GameObject& e, int heading, int distance_px) {
  return e.y + distance_px * 8 * sine[wrap_angle(heading)];
}

void ride_floor(GameObject& e) { e.y += stage_clock.scroll_speed; }

bool dart_brake_shot_due(const GameObject& e) {
  // Matches reg3 equal to reg5, reg5 + 4, +8, +12 and +16.
  for (int k = 0; k <= 16; k += 4)
    if (e.reg3 == e.reg5 + k) return true;
  return false;
}

void sway_aim(GameObject& t) {
  int& offset = t.reg1;
  int& direction = t.reg2;
  if (direction == 0) direction = 1;
  offset += sway_step * direction;
  // The offset runs 0, 8, … 128, then turns and swings down to -128.
  if (offset >= sway_limit) direction = -1;
  if (offset <= -sway_limit) direction = 1;
}

void mark_lane_number(int lane, int frames) {
  // Lane numbers outside the timer array are ignored.
  if (lane >= 0 && lane < static_cast<int>(lane_timer.size())) lane_timer[lane] = frames;
}

void mark_lane(const GameObject& e, int frames) {
  // 80 px is 81920 sub-pixels; only the even lanes 0, 2 and 4 are marked by position.
  const int split = lane_split_px * px;
  const int lane = e.x <= -split ? 0 : (e.x < split ? 2 : 4);
  mark_lane_number(lane, frames);
}

GameObject* fire_bullet(int heading, int speed, int x, int y, int kind) {
  return spawn_bullet(wrap_angle(heading), speed, bullets, x, y, kind, 0);
}

void burst_at(const GameObject& e, int dx_px, int dy_px, int debris_speed, int main_speed,
              int debris_kind, int main_kind, int count) {
  spawn_burst(effects, e.x + dx_px * px, e.y + dy_px * px, debris_speed, main_speed, debris_kind,
              main_kind, count);
}

void standard_death(GameObject& e) {
  // destroy_enemy resets state_time to 0, so the bursts go off on the second death frame and the
  // record ends on the third.
  e.state_time += 1;
  if (e.state_time == 2) {
    burst_at(e, 0, 0, 0, 0, 0, effect_medium_explosion, 0);
    burst_at(e, 0, 0, 16, 0, effect_emitter_small, effect_small_explosion, 4);
    burst_at(e, 0, 0, 16, 0, effect_spark, effect_small_explosion, 8);
  }
  if (e.state_time >= 3) e.state = 0;
}

void big_death(GameObject& e, int corner_px) {
  e.state_time += 1;
  if (e.state_time == 2) {
    burst_at(e, 0, 0, 20, 0, effect_spark, effect_large_explosion, 8);
    // The four corners are at (±corner_px, ±corner_px).
    for (int sy : {-1, 1})
      for (int sx : {-1, 1})
        burst_at(e, sx * corner_px, sy * corner_px, 20, 10, effect_emitter_small,
                 effect_medium_explosion, 2);
  }
  if (e.state_time >= 3) e.state = 0;
}

void stop_and_go(GameObject& e, int floor_a, int floor_b, int hold_frames) {
  switch (e.reg0) {
    case carrier_arriving:
      if (e.speed > floor_a) e.speed -= 1;
      // Leaves arriving by age, not speed, so the enemy may still be above floor_a when it starts
      // holding.
      if (e.age >= stop_and_go_settle_frames) e.reg0 = carrier_holding;
      break;
    case carrier_holding:
      if (on_even_age(e) && e.speed > floor_b) e.speed -= 1;
      // reg3 counts holding frames.
      e.reg3 += 1;
      if (e.reg3 >= hold_frames) e.reg0 = carrier_leaving;
      break;
    case carrier_leaving:
      // Speed goes below zero here, so the enemy moves backward along its heading.
      if (on_even_age(e) && e.speed > back_off_floor) e.speed -= 1;
      break;
    default:
      break;
  }
}

GameObject* carrier_of(const GameObject& part) { return parent_of(part); }

bool carrier_holds(const GameObject& part) {
  const GameObject* carrier = carrier_of(part);
  // A freed carrier reads as not holding.
  return carrier != nullptr && carrier->reg0 == carrier_holding;
}

void follow_carrier(GameObject& part) {
  const GameObject* carrier = carrier_of(part);
  // With no carrier the part stays where it last was.
  if (carrier == nullptr) return;
  part.x = carrier->x + part.rel_x;
  part.y = carrier->y + part.rel_y;
}

bool touches_ground_object(const GameObject& e, int radius_px) {
  // A temporary body holding only the enemy's position and a radius in box 0, tested against each
  // ground object as if it were the ship.
  GameObject body;
  body.x = e.x;
  body.y = e.y;
  body.box_w[0] = radius_px;
  for (const GameObject* g = ground_objects.first; g != nullptr; g = g->next) {
    // Skips ground objects at layer 98 or below and those that are not in state 1 or 2.
    if (g->layer <= intangible_layer || (g->state != 1 && g->state != 2)) continue;
    if (hits_ship(*g, body) != 0) return true;
  }
  return false;
}

void set_up_carried_turret(GameObject& t) {
  // 70 hp, 70 score, and layer 98, so shots and ramming ignore it.
  set_numbers(t, 70, 70, intangible_layer);
  set_circle(t, 0, 25);
}

}  // namespace tav::enemy_rules
