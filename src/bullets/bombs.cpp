// Bombs thrown by bosses: a bomb is lobbed toward where the ship stood (never nearer than 90 px
// nor further than 360 px), slows after the first third of its flight and bursts into a blast.
// Blasts only show; they hurt nothing.
#include <algorithm>

#include "bullets/bullet_kinds.h"
#include "bullets/bullets.h"
#include "objects/fixed_math.h"
#include "services/sound.h"

namespace tav {

namespace {

using namespace bullet_internal;

constexpr int thrown_bomb = 1;
constexpr int blast = 2;

constexpr int nearest_throw_px = 90;
constexpr int furthest_throw_px = 360;

constexpr int blast_frames = 50;
constexpr int blast_start_size = 5;  // tenths of full size
constexpr int blast_full_size = 40;

int distance_to_ship_px(const GameObject& bomb) {
  const GameObject& ship = player_list.master;
  const long long dx = ship.x / subpixels_per_px - bomb.x / subpixels_per_px;
  const long long dy = ship.y / subpixels_per_px - bomb.y / subpixels_per_px;
  return isqrt(dx * dx + dy * dy);
}

// The picture shows how high the bomb is: up through the first fifths of the flight, then down.
int throw_height_frame(int flown_px, int throw_px) {
  if (flown_px >= throw_px * 4 / 5) return 5;
  if (flown_px >= throw_px * 3 / 5) return 4;
  if (flown_px >= throw_px * 2 / 5) return 3;
  if (flown_px >= throw_px / 5) return 2;
  return 1;
}

void launch_bomb(GameObject& bomb) {
  bomb.state = 2;
  play_effect(sound_tekitama);
  const int throw_px = std::clamp(distance_to_ship_px(bomb), nearest_throw_px, furthest_throw_px);
  bomb.reg2 = (throw_px / 3) * 16;  // speed x 32
  bomb.reg0 = throw_px;
  bomb.reg1 = 0;                    // sub-pixels flown
  bomb.timer = bomb.reg2 / 32;      // launch speed, also the braking step
  bomb.vx = bomb.timer * cos_at(bomb.angle);
  bomb.vy = bomb.timer * sin_at(bomb.angle);
  bomb.anim_frame = 0;
}

void update_thrown_bomb(GameObject& bomb) {
  if (bomb.state == 1) {
    bomb.timer -= 1;
    if (bomb.timer < 0) launch_bomb(bomb);
  }
  if (bomb.state != 2) return;
  bomb.anim_tick = 0;
  bomb.vx = (bomb.reg2 / 32) * cos_at(bomb.angle);
  bomb.vy = (bomb.reg2 / 32) * sin_at(bomb.angle);
  bomb.x += bomb.vx;
  bomb.y += bomb.vy;
  const long long vx = bomb.vx, vy = bomb.vy;
  bomb.reg1 += isqrt(vx * vx + vy * vy);
  if (bomb.reg2 <= 0) {
    bomb.kind = blast;
    bomb.age = 0;
    bomb.reg0 = blast_start_size;
    play_effect(sound_gure);
    return;  // a blast from the next frame on
  }
  const int flown_px = bomb.reg1 / subpixels_per_px;
  if (flown_px >= bomb.reg0 / 3 && bomb.age % 2 == 0) bomb.reg2 -= bomb.timer;
  bomb.age = (bomb.age + 1) % 255;
  bomb.anim_frame = throw_height_frame(flown_px, bomb.reg0);
}

void update_blast(GameObject& b) {
  b.anim_frame = 0;
  b.age = (b.age + 1) % 255;
  if (b.age > blast_frames) {
    b.state = 0;
    return;
  }
  if (b.age >= 46)
    b.anim_frame = 3;
  else if (b.age >= 41)
    b.anim_frame = 2;
  else if (b.age >= 36)
    b.anim_frame = 1;
  if (b.reg0 < blast_full_size) b.reg0 += 1;
  b.box_w[0] = b.box_h[0] = b.reg0 * 45 / 10;
}

}  // namespace

void update_bombs() {
  GameObject* record = bombs.first;
  while (record != nullptr) {
    switch (record->kind) {
      case thrown_bomb: update_thrown_bomb(*record); break;
      case blast: update_blast(*record); break;
      default: break;  // other kinds do nothing
    }
    record = record->state == 0 ? unlink_object(bombs, *record) : record->next;
  }
}

}  // namespace tav
