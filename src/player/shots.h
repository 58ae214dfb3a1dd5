// Player shots: one fixed table of 103 slots for everything the ship, the pods and the bomb fire.
// Must stay true: a slot with state 0 is free and spawn_shot refuses a busy one; every field of
// a slot is cleared when it is (re)used, so nothing of an old shot leaks into a new one.
#pragma once

#include <array>
#include <cstdint>

namespace tav {

inline constexpr int shot_slot_count = 103;
inline constexpr int first_bomb_slot = 100;

enum ShotState : int {
  shot_free = 0,
  shot_created = 1,
  shot_flying = 2,   // stops at the first thing it hits (unless it pierces)
  shot_area = 4,     // damages everything it overlaps
  shot_ending = 5,   // hit animation, then free
};

struct Shot {
  std::int32_t x = 0, y = 0;    // sub-pixels, field centred
  std::int32_t vx = 0, vy = 0;
  std::array<std::int32_t, 4> box_side{};  // area boxes: centre offsets in pixels, turned by angle
  std::array<std::int32_t, 4> box_fwd{};
  std::array<std::int32_t, 4> box_w{};     // half-sizes in pixels; 0 = no box
  std::array<std::int32_t, 4> box_h{};
  std::int32_t state = 0;
  std::int32_t age = 0;
  std::int32_t damage = 0;      // negative: no collision
  std::int32_t kind = 0;
  std::int32_t angle = 0;
  std::int32_t anim_tick = 0;
  std::int32_t frame = 0;
  std::int32_t size = 0;        // drawing scale in tenths; growth of the growing kinds
  std::int32_t size_cap = 0;
  std::int16_t pierce = 0;
  std::int16_t no_cull = 0;
  std::int32_t bounce_stop = 0;
  std::int32_t bounce_timer = 0;
  std::int32_t reg_a = 0, reg_b = 0;
  std::int32_t origin_x = 0, origin_y = 0;
  std::int32_t owner = 0;       // 0 ship, 1 left pod, 2 right pod
  std::int32_t hit_side = 0;    // side of the last hit, for the rebounding kind
};

using ShotTable = std::array<Shot, shot_slot_count>;
extern ShotTable shots;

// Clears the slot and starts a shot in it with the kind's firing sound; 0 (and nothing done)
// when the slot is busy or out of range, else 1.
int spawn_shot(int slot, int angle, int kind, int x, int y, int owner);
void clear_all_shots();
// Pod goals, then every slot: behaviour, leaving the screen, hits, ending.
void update_shots();

// ---- pieces of update_shots (shot_kinds.cpp, shot_hits.cpp) ------------------------------------
void run_shot_behaviour(Shot& shot);
void collide_flying_shot(Shot& shot);
void apply_area_damage(Shot& shot);
void end_shot(Shot& shot);  // state 5 from frame 5

}  // namespace tav
