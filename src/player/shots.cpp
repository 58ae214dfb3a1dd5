// The shot table and its frame: each slot runs its kind's behaviour, leaves when it is off the
// screen, hits what it touches, and plays its short ending before the slot is freed.
#include "player/shots.h"

#include "objects/fixed_math.h"
#include "player/player_sounds.h"
#include "player/weapons.h"
#include "services/sound.h"

namespace tav {

ShotTable shots{};

namespace {

constexpr int cull_margin_px = 32;  // beyond the 480-pixel field on any side
constexpr int field_px = 480;
constexpr int last_ending_frame = 7;
constexpr int ending_frame_ticks = 4;
constexpr int rebound_kind = 11;

int firing_sound(int kind) {
  switch (kind) {
    case 0: return sound_jikitama;
    case 1:
    case 10:
    case 11: return sound_shot;
    case 4:
    case 12: return sound_rocket;
    case 8: return sound_jikilaser;
    case 17: return sound_boomerang;
    case 18: return sound_jikitama2;
    case 20: return sound_bomber;
    default: return 0;
  }
}

bool off_screen(const Shot& s) {
  const int sx = s.x / 1024 + 240, sy = s.y / 1024 + 240;
  return sx < -cull_margin_px || sx > field_px + cull_margin_px || sy < -cull_margin_px ||
         sy > field_px + cull_margin_px;
}

// The rebounding shot leaves a wall on the other diagonal, by the side it struck.
int reflected_angle(int angle, int side) {
  switch (side) {
    case 1: return angle == 640 ? 384 : 128;  // shot below the target
    case 2: return angle == 896 ? 640 : 384;  // left of it
    case 3: return angle == 128 ? 896 : 640;  // above it
    case 4: return angle == 384 ? 128 : 896;  // right of it
    default: return angle;
  }
}

void rebound(Shot& s) {
  if (s.bounce_timer >= 10) {
    s.bounce_stop = 1;  // plays its ending from the next frame
    return;
  }
  s.frame = 1;
  s.state = shot_created;
  s.damage = -1;
  s.bounce_timer = 12;
  s.angle = reflected_angle(s.angle, s.hit_side);
}

void run_ending(Shot& s) {
  if (s.kind == rebound_kind && s.bounce_stop == 0) {
    rebound(s);
    return;
  }
  s.anim_tick += 1;
  if (s.anim_tick > ending_frame_ticks) {
    s.frame += 1;
    s.anim_tick = 0;
  }
  if (s.frame > last_ending_frame) s.state = shot_free;
}

}  // namespace

int spawn_shot(int slot, int angle, int kind, int x, int y, int owner) {
  if (slot < 0 || slot >= shot_slot_count || shots[slot].state != shot_free) return 0;
  if (const int sound = firing_sound(kind); sound != 0) play_effect(sound);
  Shot& s = shots[slot];
  s = Shot{};
  s.state = shot_created;
  s.kind = kind;
  s.x = s.origin_x = x;
  s.y = s.origin_y = y;
  s.angle = wrap_angle(angle);
  s.size = 10;
  s.owner = owner;
  return 1;
}

void clear_all_shots() { shots.fill(Shot{}); }

void end_shot(Shot& s) {
  s.state = shot_ending;
  s.anim_tick = 0;
  s.frame = 5;
}

void update_shots() {
  update_pod_goals();
  for (Shot& s : shots) {
    if (s.state > 0) run_shot_behaviour(s);
    if (s.no_cull == 0 && off_screen(s)) s.state = shot_free;
    if (s.state == shot_flying && s.damage >= 0 && s.kind != 6 && s.kind != 13) collide_flying_shot(s);
    if (s.state == shot_area && s.age % 2 == 0) apply_area_damage(s);
    if (s.state == shot_ending) run_ending(s);
  }
}

}  // namespace tav
