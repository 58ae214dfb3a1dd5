// The building blocks of bullet motion and the kinds every stage shares: accelerating and
// slowing shots, homing missiles with their smoke, bouncers, grenades and the wall bar.
// Speeds are held x 100: moving "at 100" is one eighth of a pixel per frame.
#include <algorithm>
#include <array>

#include "bosses/bosses.h"
#include "bullets/bullet_kinds.h"
#include "objects/fixed_math.h"
#include "objects/hit_test.h"
#include "services/run_state.h"
#include "stage/stage.h"

namespace tav::bullet_internal {

namespace {

// How far a homing missile may turn per frame: easy, normal, hard, insane.
constexpr std::array<int, 4> homing_turn_limit{3, 4, 5, 6};
constexpr int homing_frames = 120;  // it steers while its age is below this

// A bouncer ignores its spawn speed: 56 x the table, seven pixels per frame.
constexpr int bouncer_speed = 56;
// Walls further out than this are the idle ±480 px positions: nothing to bounce off.
constexpr int left_wall_reach = -368639;
constexpr int right_wall_reach = 368640;

// A grenade bursts into three shards per direction, eight directions.
constexpr std::array<int, 3> shard_speeds{1600, 1500, 1400};
constexpr int shard_kind = 21;
constexpr int shard_distance = 128;  // 16 px out: 128 x the table's peak of 128


void make_shard(ObjectList& list, const GameObject& grenade, int heading, int speed) {
  GameObject& s = *append_object(list);
  s.state = 1;
  s.kind = shard_kind;
  s.x = grenade.x + shard_distance * cos_at(heading);
  s.y = grenade.y + shard_distance * sin_at(heading);
  s.rel_x = s.x;
  s.rel_y = s.y;
  s.drop = 3;
  s.angle = heading;
  s.angle2 = 0;
  s.speed = speed;
  s.reg3 = speed;
  s.vx = cos_at(heading) * speed / 100;
  s.vy = sin_at(heading) * speed / 100;
  s.box_w[0] = s.box_h[0] = 2;
  s.anim_frame = 1;
}

void burst_grenade(const BulletContext& context, GameObject& grenade) {
  grenade.hp = 0;  // from now on it only plays out its burst
  grenade.anim_frame = 5;
  for (int k = 0; k < 8; ++k) {
    const int heading = wrap_angle(grenade.angle + 128 * k);
    for (int speed : shard_speeds) make_shard(context.walk_list, grenade, heading, speed);
  }
}

}  // namespace

// ---- building blocks ------------------------------------------------------------------------

int cos_at(int angle) { return cosine[wrap_angle(angle)]; }
int sin_at(int angle) { return sine[wrap_angle(angle)]; }

void count_age(GameObject& b) { b.age = (b.age + 1) % 65535; }

void cycle_frames(GameObject& b) {
  b.anim_tick += 1;
  if (b.anim_tick > 4) {
    b.anim_frame += 1;
    b.anim_tick = 0;
  }
  if (b.anim_frame > 4) {
    b.anim_frame = 1;
    b.anim_tick = 0;
  }
}

void blink_frames(GameObject& b) {
  b.anim_tick += 1;
  if (b.anim_tick > 4) {
    b.anim_tick = 0;
    b.anim_frame = b.anim_frame == 1 ? 0 : 1;
  }
}

void move_at(GameObject& b, int speed) {
  b.vx = speed * cos_at(b.angle) / 100;
  b.vy = speed * sin_at(b.angle) / 100;
  move_straight(b);
}

void move_straight(GameObject& b) {
  b.x += b.vx;
  b.y += b.vy;
}

int aim_at_ship(const BulletContext& context, const GameObject& b) {
  return aim_angle(context.player.x, context.player.y, b.x, b.y);
}

bool touches_wall(const BulletContext& context, const GameObject& b) {
  for (const GameObject* wall = context.wall_list.first; wall != nullptr; wall = wall->next) {
    if (wall->layer > 98 && wall->state == 2 && wall->state_time != 0 && hits_ship(*wall, b))
      return true;
  }
  return false;
}

GameObject& make_trail_puff(ObjectList& list, int kind, int x, int y) {
  GameObject& puff = *append_object(list);
  puff.state = 1;
  puff.kind = kind;
  puff.x = x;
  puff.y = y;
  puff.angle = 256;
  puff.anim_frame = 1;
  puff.box_w[0] = puff.box_h[0] = 2;
  return puff;
}

GameObject& make_ring_bullet(ObjectList& list, int kind, int x, int y, int heading) {
  GameObject& b = *append_object(list);
  b.state = 1;
  b.kind = kind;
  b.x = b.rel_x = x;
  b.y = b.rel_y = y;
  b.drop = 3;
  b.angle = wrap_angle(heading);
  b.angle2 = 0;
  b.speed = b.reg3 = 1000;
  b.vx = cos_at(heading) * 10;
  b.vy = sin_at(heading) * 10;
  b.box_w[0] = b.box_h[0] = 2;
  b.anim_frame = 1;
  return b;
}

// ---- common kinds ---------------------------------------------------------------------------

// No clamp: the last step may overshoot the goal by less than one step.
void ramp_up_step(GameObject& b) {
  cycle_frames(b);
  if (b.reg0 < b.speed) b.reg0 += b.reg1;
  move_at(b, b.reg0);
}

void ramp_down_and_aim_step(const BulletContext& context, GameObject& b, int follow_kind) {
  cycle_frames(b);
  if (b.reg0 <= 0) {
    // Stopped: turn at where the ship is now and appear again as the follow-up kind.
    b.kind = follow_kind;
    b.angle = aim_at_ship(context, b);
    b.state = 1;
    b.reg0 = 0;
  } else {
    b.reg0 -= b.reg1;
  }
  move_at(b, b.reg0);
}

void homing_step(const BulletContext& context, GameObject& b) {
  cycle_frames(b);
  count_age(b);
  if (b.reg0 < b.speed) b.reg0 += b.reg1;
  move_at(b, b.reg0);
  make_trail_puff(context.walk_list, 13, b.x, b.y);
  // The turn shows in the next frame's move.
  if (b.age < homing_frames)
    b.angle = turn_toward(homing_turn_limit[difficulty_index()], aim_at_ship(context, b), b.angle);
}

// Lives 11 frames, showing frames 1..6.
void trail_puff_step(GameObject& b) {
  count_age(b);
  if (b.age % 2 != 0) return;
  if (b.anim_frame >= 6)
    b.state = 0;
  else
    b.anim_frame += 1;
}

void bouncer_step(const BulletContext& context, GameObject& b) {
  b.anim_tick = 0;
  b.anim_frame = 1;
  count_age(b);
  make_trail_puff(context.walk_list, 15, b.x, b.y);
  if (boss_state.bounce_wall_left >= left_wall_reach && b.x <= boss_state.bounce_wall_left && b.angle > 256)
    b.angle = wrap_angle(512 - b.angle);
  if (boss_state.bounce_wall_right < right_wall_reach && b.x >= boss_state.bounce_wall_right && b.angle < 256)
    b.angle = wrap_angle(512 - b.angle);
  b.vx = bouncer_speed * cos_at(b.angle);
  b.vy = bouncer_speed * sin_at(b.angle);
  move_straight(b);
}

void grenade_step(const BulletContext& context, GameObject& b) {
  count_age(b);
  if (b.age % 4 == 0) {
    b.anim_frame += 1;
    // Whole, it spins through 1..4; after the burst it runs on into the vanishing frames.
    if (b.hp == 2 && b.anim_frame > 4) b.anim_frame = 1;
  }
  move_straight(b);
  if (b.hp > 0 && touches_wall(context, b)) burst_grenade(context, b);
}

void wall_bar_step(GameObject& b) {
  count_age(b);
  b.layer = std::min(b.layer + 5, 100);
  b.box_w[0] = b.layer * 11 / 100;
  b.box_h[0] = b.layer * 48 / 100;
  blink_frames(b);
  b.x += b.vx;
  b.y += b.vy + stage_clock.scroll_speed;  // it travels with the ground
}

}  // namespace tav::bullet_internal
