// The effect walk and the two effect spawns.
#include "objects/effects.h"

#include "objects/fixed_math.h"
#include "services/sound.h"
#include "stage/stage.h"

namespace tav {

namespace {

constexpr int burst_sound = 31;        // "bak4": the heavy debris burst
constexpr int heavy_debris_speed = 20;  // bursts this fast are loud
constexpr int emitter_drop_frames = 8;

struct Animation {
  int frame_frames;  // a new image every this many frames
  int images;        // image steps before the effect ends
};

// frames per image, images        kind
constexpr std::array<Animation, 9> animations{{
    {4, 12},  // 0 large explosion
    {4, 12},  // 1 medium explosion
    {3, 12},  // 2 small explosion
    {5, 5},   // 3 spark or debris
    {6, 8},   // 4 long spark
    {5, 5},   // 5 hit flash
    {5, 5},   // 6 hit flash
    {5, 5},   // 7 hit flash
    {5, 6},   // 8 warp flash
}};
constexpr int emitter_lifetime = 16;

bool is_emitter(int kind) { return kind >= effect_emitter_large && kind <= effect_emitter_small; }

GameObject* add_effect(ObjectList& list, int kind, int x, int y) {
  GameObject* e = append_object(list);
  e->state = 1;
  e->timer = 0;
  e->kind = kind;
  e->x = x;
  e->y = y;
  return e;
}

// Heading and speed into velocity; headings are wrapped so a stray angle only looks wrong.
void set_velocity(GameObject& e) {
  const int h = wrap_angle(e.angle);
  e.vx = e.speed * cosine[h];
  e.vy = e.speed * sine[h];
}

// Steps the image of a normal effect; returns false once the animation is over.
bool animate(GameObject& e) {
  if (e.kind < 0 || e.kind >= static_cast<int>(animations.size())) return false;  // no such look
  const Animation& a = animations[e.kind];
  if (e.anim_tick > a.frame_frames - 1) {
    e.anim_steps += 1;
    e.anim_tick = 0;
    e.anim_frame = mod(e.anim_frame + 1, a.images);
    if (e.speed > 2) e.speed -= 1;  // explosions slow down, never quite to a stop
  }
  return e.anim_steps <= a.images - 1;
}

// An emitter leaves a standing explosion of its size every eight frames.
bool run_emitter(GameObject& e) {
  e.anim_steps += 1;
  if (mod(e.anim_tick, emitter_drop_frames) == 0) {
    const int look = e.variant >= second_look ? second_look : 0;
    spawn_burst(effects, e.x, e.y, 0, 0, 0, e.kind - effect_emitter_large, look);
  }
  return e.anim_steps <= emitter_lifetime - 1;
}

}  // namespace

GameObject* spawn_burst(ObjectList& list, int x, int y, int debris_speed, int main_speed,
                        int debris_kind, int main_kind, int count) {
  const int n = count >= second_look ? count - second_look : count;
  if (debris_speed == heavy_debris_speed) play_effect(burst_sound);

  GameObject* main = add_effect(list, main_kind, x, y);
  main->angle = 256;
  main->speed = main_speed;
  set_velocity(*main);
  main->variant = static_cast<std::int16_t>(count);

  for (int i = 0; i < n; i += 2) {
    GameObject* piece = add_effect(list, debris_kind, x, y);
    piece->timer = mod(random(), 4);  // pieces start up to three frames late
    piece->angle = mod(random(), 1024);
    piece->speed = debris_speed + mod(random(), 6);
    set_velocity(*piece);
    piece->variant = static_cast<std::int16_t>(count);
  }
  return main;
}

GameObject* spawn_sparks(ObjectList& list, int x, int y, int type, int parameter) {
  if (type == warp_flash_sparks) {
    GameObject* flash = add_effect(list, effect_warp_flash, x, y);
    flash->angle = 256;
    flash->speed = 0;
    return flash;
  }
  GameObject* first = nullptr;
  const int sparks = type == 17 ? 1 : 4;
  for (int i = 0; i < sparks; ++i) {
    GameObject* spark = add_effect(list, effect_spark, x, y);
    spark->angle = mod(random(), 512);  // right, through down, to left
    spark->speed = 4 + mod(random(), 32);
    if (type >= 1000) spark->speed *= 2;
    set_velocity(*spark);
    if (first == nullptr) first = spark;
  }
  int flash_kind = -1;
  switch (type) {
    case 9: flash_kind = effect_hit_flash_a; break;
    case 16: flash_kind = effect_hit_flash_b; break;
    case 19: flash_kind = effect_hit_flash_c; break;
    default: break;  // sparks only
  }
  if (flash_kind >= 0) {
    GameObject* flash = add_effect(list, flash_kind, x, y);
    flash->angle = parameter;
    flash->speed = 0;
  }
  return first;
}

void update_effects() {
  for (GameObject* e = effects.first; e != nullptr;) {
    if (e->state == 1) {
      e->timer -= 1;
      if (e->timer < 0) e->state = 2;
    }
    if (e->state != 2) {
      e = e->next;
      continue;
    }
    set_velocity(*e);
    e->x += e->vx;
    e->y += e->vy + stage_clock.ground_speed;  // explosions ride on the scrolling ground
    e->anim_tick += 1;
    const bool running = is_emitter(e->kind) ? run_emitter(*e) : animate(*e);
    e = running ? e->next : unlink_object(effects, *e);
  }
}

}  // namespace tav
