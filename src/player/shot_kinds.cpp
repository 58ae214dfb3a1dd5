// What each kind of shot does on its frames. A new shot sets its numbers on its first update
// and acts in the same update. Flying shots move until they hit or leave; charges slow down
// and burst into clouds; blades, drills, saws and orbiting blades ride on their unit while it
// keeps firing the weapon that made them; boomerangs fly out and come back to their pod.
#include <algorithm>

#include "bosses/bosses.h"
#include "objects/fixed_math.h"
#include "objects/object.h"
#include "player/player.h"
#include "player/player_sounds.h"
#include "player/shots.h"
#include "player/weapons.h"
#include "services/sound.h"

namespace tav {

namespace {

// Flying kinds: {kind, damage, speed, box half-size}.
struct FlyingKind {
  int kind, damage, speed, box;
};
constexpr std::array<FlyingKind, 7> flying_kinds{{
    {0, 60, 96, 4},     // ship gun
    {1, 50, 112, 4},    // pod shot
    {4, 115, 75, 4},    // rocket
    {10, 90, 104, 4},   // docking pod's shot
    {11, -1, 104, 4},   // rebounding shot: harmless until its timer runs
    {12, 100, 60, 4},   // missile
    {18, 90, 150, 8},   // heavy gun
}};

constexpr int home_range = 10000000;  // squared whole pixels

int owner_x(const Shot& s) { return s.owner >= 1 && s.owner <= 2 ? player_state.pod_x[s.owner - 1] : ship().x; }
int owner_y(const Shot& s) { return s.owner >= 1 && s.owner <= 2 ? player_state.pod_y[s.owner - 1] : ship().y; }
int owner_weapon(const Shot& s) { return player_state.weapon[std::clamp(s.owner, 0, 2)]; }
bool owner_is_left_pod(const Shot& s) { return s.owner != unit_right_pod; }
bool owner_fires(const Shot& s, int w) { return player_state.fire_hold > 0 && owner_weapon(s) == w; }
int spin_frame() { return mod(player_state.stage_frame / 3, 4); }

void set_speed(Shot& s, int speed) {
  const int a = wrap_angle(s.angle);
  s.vx = speed * cosine[a];
  s.vy = speed * sine[a];
}

void set_box(Shot& s, int half) { s.box_w[0] = s.box_h[0] = half; }

void move(Shot& s) {
  if (s.state != shot_flying && s.state != shot_area) return;
  s.x += s.vx;
  s.y += s.vy;
}

void free_shot(Shot& s) { s.state = shot_free; }

void initialise(Shot& s) {
  for (const FlyingKind& k : flying_kinds) {
    if (k.kind != s.kind) continue;
    s.state = shot_flying;
    s.damage = k.damage;
    set_speed(s, k.speed);
    set_box(s, k.box);
    return;
  }
  switch (s.kind) {
    case 6:   // charge
    case 13:  // short charge: three times as fast at first, a smaller cloud
      s.state = shot_flying;
      s.no_cull = 1;
      s.damage = 0;
      s.reg_a = s.kind == 6 ? 32 : 96;
      set_box(s, 4);
      s.size_cap = s.kind == 6 ? 38 : 19;
      break;
    case 8:  // laser: travels with the ship
      s.state = shot_flying;
      s.damage = 110;
      set_speed(s, 128);
      set_box(s, 4);
      s.pierce = 1;
      s.origin_x -= ship().x;
      s.origin_y -= ship().y;
      s.reg_a = s.reg_b = 0;
      break;
    case 9:  // blade: four boxes along its length
      s.state = shot_area;
      s.no_cull = 1;
      s.damage = 52;
      s.box_fwd = {-48, -16, 16, 48};
      s.box_w = s.box_h = {9, 9, 9, 9};
      break;
    case 15:  // orbiting blade
      s.state = shot_area;
      s.no_cull = 1;
      s.damage = 64;
      set_box(s, 20);
      s.reg_a = s.angle;
      s.reg_b = 0;
      s.angle = 256;
      break;
    case 16:  // saw
      s.state = shot_area;
      s.no_cull = 1;
      s.damage = 32;
      set_box(s, 9);
      s.frame = 0;
      s.size = 1;
      break;
    case 17:  // boomerang
      s.state = shot_area;
      s.no_cull = 1;
      s.damage = 20;
      set_box(s, 9);
      s.frame = 1;
      s.reg_a = 0;
      s.reg_b = 90;
      break;
    case 19:  // drill: boxes shrinking toward its tip
      s.state = shot_area;
      s.no_cull = 1;
      s.damage = 60;
      s.box_fwd = {14, 39, 55, 69};
      s.box_w = s.box_h = {20, 16, 12, 8};
      break;
    case 20:  // bomb blast
      s.no_cull = 1;
      s.damage = 100;
      s.size_cap = 100;
      s.state = shot_area;
      s.age = 0;
      s.size = 5;
      s.frame = 0;
      break;
    default:
      break;
  }
}

// Nearest live target in whole pixels: boss parts and enemies, then ground objects.
const GameObject* nearest_target(const Shot& s) {
  const GameObject* best = nullptr;
  long long best_d = home_range;
  auto consider = [&](const GameObject& o) {
    const long long dx = (static_cast<long long>(o.x) - s.x) / subpixels_per_px;
    const long long dy = (static_cast<long long>(o.y) - s.y) / subpixels_per_px;
    const long long d = dx * dx + dy * dy;
    if (d < best_d) {
      best_d = d;
      best = &o;
    }
  };
  for (const ObjectList* list : {&bosses, &enemies})
    for (const GameObject* o = list->first; o != nullptr; o = o->next)
      if (o->state == 2 && o->layer > 98 && o->state_time != 0) consider(*o);
  for (const GameObject* o = ground_objects.first; o != nullptr; o = o->next)
    if (o->state == 2 && o->layer == 99 && o->state_time != 0) consider(*o);
  return best;
}

void home(Shot& s, int speed, int turn_limit, int weapon_number) {
  s.age = (s.age + 1) % 65535;
  if (owner_weapon(s) != weapon_number) {
    end_shot(s);
    return;
  }
  if (s.age % 2 == 0) {
    s.frame = s.frame % 4 + 1;
    if (const GameObject* t = nearest_target(s))
      s.angle = turn_toward(turn_limit, aim_angle(t->x, t->y, s.x, s.y), s.angle);
    set_speed(s, speed);
  }
  move(s);
}

// A charge slows down and bursts into a cloud of the next kind.
void charge(Shot& s) {
  s.age += 1;
  set_speed(s, s.reg_a);
  move(s);
  s.frame = 0;
  if (s.age < 4) return;
  s.reg_a -= 2;
  if (s.reg_a > 0) return;
  s.kind += 1;
  s.vy = sine[wrap_angle(s.angle)] * 8;
  s.state = shot_area;
  s.age = 0;
  s.size = 5;
  s.frame = 0;
  s.damage = 0;
  play_effect(sound_gure);
}

// Clouds and the bomb blast show four frames over their life: the first until frame_end[0], ...
int cloud_frame(int age, const std::array<int, 3>& frame_end) {
  int f = 0;
  while (f < 3 && age > frame_end[f]) ++f;
  return f;
}

void cloud(Shot& s, const std::array<int, 3>& frame_end, int life) {
  s.no_cull = 1;
  s.damage = 70;
  s.age += 1;
  s.frame = cloud_frame(s.age, frame_end);
  s.y += s.vy;
  s.size = std::min(s.size + 1, s.size_cap);
  set_box(s, s.size * 45 / 10);
  if (s.age > life) free_shot(s);
}

void place_laser(Shot& s) {
  s.x = s.origin_x + s.reg_a + ship().x;
  s.y = s.origin_y + s.reg_b + ship().y;
}

void blade(Shot& s) {
  s.frame = spin_frame();
  play_effect(sound_blade);
  if (!owner_fires(s, 6)) return free_shot(s);
  const int d = s.owner == unit_ship ? facing_up : player_state.pod_fire_dir[std::clamp(s.owner - 1, 0, 1)];
  s.x = owner_x(s) + 600 * cosine[wrap_angle(d)];  // 75 px ahead
  s.y = owner_y(s) + 600 * sine[wrap_angle(d)];
  s.angle = d;
}

void rebounding_shot(Shot& s) {
  if (owner_weapon(s) != 10 && owner_weapon(s) != 11) {
    end_shot(s);
    s.bounce_stop = 1;
    return;
  }
  if (s.frame > 0) s.frame = spin_frame() + 1;
  s.bounce_timer = std::max(s.bounce_timer - 1, 0);
  if (s.bounce_timer == 10) s.damage = 0;
  if (s.bounce_timer <= 9) s.damage = 90;
  move(s);
}

void orbiting_blade(Shot& s) {
  s.frame = spin_frame();
  if (!owner_fires(s, 14)) return free_shot(s);
  s.reg_a = wrap_angle(s.reg_a + (owner_is_left_pod(s) ? -32 : 32));
  s.x = offset_x(s.reg_a, 0, s.reg_b, owner_x(s));
  s.y = offset_y(s.reg_a, 0, s.reg_b, owner_y(s));
  s.reg_b = std::min(s.reg_b + 1, 160);
}

void saw(Shot& s) {
  if (!owner_fires(s, 15)) return free_shot(s);
  play_effect(sound_saw);
  s.angle = wrap_angle(s.angle + (owner_is_left_pod(s) ? 32 : -32));
  s.x = owner_x(s);
  s.y = owner_y(s);
  s.size = std::min(s.size + 1, 15);
  if (s.owner == unit_left_pod || s.owner == unit_right_pod) {
    std::int32_t& ext = pod_extension(s.owner - 1);
    ext = std::min(ext + 4, 60);  // the spinning saw swings its pod outward
  }
  set_box(s, s.size * 5);
}

void boomerang(Shot& s) {
  if (owner_weapon(s) != 16) return end_shot(s);
  s.frame = owner_is_left_pod(s) ? spin_frame() + 1 : 4 - spin_frame();
  s.reg_a += 1;
  if (s.reg_a >= 3 && s.reg_a < 100) {
    s.reg_b -= 2;
    if (s.reg_b <= 0) s.reg_a = 100;
  }
  if (s.reg_a >= 100) {
    s.reg_b = std::min(s.reg_b + 2, 90);
    const int px = owner_x(s), py = owner_y(s);
    s.angle = aim_angle(px, py, s.x, s.y);
    const long long dx = (static_cast<long long>(px) - s.x) / subpixels_per_px;
    const long long dy = (static_cast<long long>(py) - s.y) / subpixels_per_px;
    if (dx * dx + dy * dy < 400) return free_shot(s);  // caught
  }
  set_speed(s, s.reg_b);
  move(s);
}

void drill(Shot& s) {
  s.frame = spin_frame();
  play_effect(sound_drill);
  if (!owner_fires(s, 11)) return free_shot(s);
  s.x = owner_x(s);
  s.y = owner_y(s);
  s.angle = player_state.pod_fire_dir[std::clamp(s.owner - 1, 0, 1)];
}

void bomb_blast(Shot& s) {
  s.age += 1;
  s.frame = cloud_frame(s.age, {14, 20, 26});
  const bool was_full = s.size >= 100;
  s.size = std::min(s.size + 3, 100);
  if (!was_full && s.size == 100) boss_state.flash_level = 196;  // the blast fills the field
  set_box(s, s.size * 45 / 10);
  if (s.age > 32) free_shot(s);
}

void every_frame(Shot& s) {
  switch (s.kind) {
    case 0:
    case 1:
    case 10:
    case 18: move(s); break;
    case 4: home(s, 75, 36, 5); break;
    case 6:
    case 13: charge(s); break;
    case 7: cloud(s, {14, 20, 26}, 32); break;
    case 8:
      s.reg_a += s.vx;
      s.reg_b += s.vy;
      place_laser(s);
      break;
    case 9: blade(s); break;
    case 11: rebounding_shot(s); break;
    case 12: home(s, 60, 24, 12); break;
    case 14: cloud(s, {7, 10, 13}, 16); break;
    case 15: orbiting_blade(s); break;
    case 16: saw(s); break;
    case 17: boomerang(s); break;
    case 19: drill(s); break;
    case 20: bomb_blast(s); break;
    default: break;
  }
}

}  // namespace

void run_shot_behaviour(Shot& s) {
  if (s.state == shot_created) initialise(s);
  if (s.state == shot_ending) {
    if (s.kind == 8) place_laser(s);  // an ending beam still rides with the ship
    return;
  }
  if (s.state == shot_flying || s.state == shot_area) every_frame(s);
}

}  // namespace tav
