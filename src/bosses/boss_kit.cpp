/*
 * Implements the helpers every boss behaviour calls: the entrance countdown and age, fight start
 * and part attachment, hit boxes, following the parent, firing, and the death sequences. Slot
 * marks tie parts to their controller. attach_boss_part sets parent.marks[slot] to 1,
 * mark_slot_dead clears the parent's mark at index o.variant, and dies_without_core reads the mark
 * to send the controller into state 3. Controller deaths share the anonymous controller_death,
 * which counts state_time up and sets state 4 at its end. The stage or mid-boss wrapper then
 * finishes the record with state 0 on the following call.
 */
#include "bosses/boss_kit.h"

#include <algorithm>
#include <array>
#include <utility>

#include "bosses/bosses.h"
#include "objects/effects.h"
#include "objects/fixed_math.h"
#include "services/sound.h"
#include "stage/stage.h"

namespace tav {

const GameObject& boss_target() { return player_list.master; }

// state_time stays 0 until the countdown ends. With timer 2, the first two calls lower it to 1 and
// 0 and return false; the third call reaches -1, sets state_time to 1 and returns true, as does
// every later call.
bool boss_entered(GameObject& o) {
  if (o.state_time != 0) return true;
  o.timer -= 1;
  if (o.timer >= 0) return false;
  o.state_time = 1;
  return true;
}

// The age wraps back to 0 after 65534, so step_frame_toward's and the score multiplier's age tests
// keep working in long fights.
void advance_boss_age(GameObject& o) { o.age = mod(o.age + 1, 65535); }

// A mark below 1 means the core slot was never filled or has been cleared by mark_slot_dead.
// state_time is reset so the death sequence starts from its first frame.
bool dies_without_core(GameObject& controller, int slot) {
  if (controller.marks[static_cast<std::size_t>(slot)] >= 1) return false;
  controller.state = 3;
  controller.state_time = 0;
  return true;
}

void start_boss_fight(GameObject& controller, int time_limit) {
  boss_state.boss_count += 1;
  enemy_field.boss_time = enemy_field.boss_time_total = time_limit;
  enemy_field.boss_phase = 9;
  // The controller gets 0 hp, no score and layer 98. Below layer 100, collide_with_ship in
  // bosses.cpp ignores it, and below 99 the score multiplier never runs it down.
  set_part_numbers(controller, 0, 98, 0);
}

GameObject* attach_boss_part(GameObject& parent, int kind, int dx_px, int dy_px, int slot, int heading) {
  GameObject* part = attach_part(heading, parent, kind, bosses, dx_px, dy_px, slot);
  // The slot is marked only when a record was really attached, so a failed attach leaves the core
  // counted as gone.
  if (part) parent.marks[slot] = 1;
  return part;
}

void set_part_numbers(GameObject& o, int hp, int layer, int score) {
  o.hp = o.hp_max = hp;
  // A negative score means "same as hp": hp 300 with the default -1 scores 300, while an explicit
  // 0 scores nothing.
  o.score = score < 0 ? hp : score;
  o.layer = layer;
  o.reg0 = o.reg1 = o.reg2 = o.reg3 = o.reg4 = o.reg5 = o.reg6 = 0;
}

void set_circle_box(GameObject& o, int radius) {
  o.box_x = {};
  o.box_y = {};
  o.box_w = {radius, 0, 0, 0};
  o.box_h = {radius, 0, 0, 0};
  o.box_rect = 0;
}

// At most four boxes are used; any beyond the fourth are ignored, and unused entries stay zeroed.
void set_rect_boxes(GameObject& o, std::initializer_list<BoxSpec> boxes) {
  o.box_x = o.box_y = o.box_w = o.box_h = {};
  int i = 0;
  for (const BoxSpec& b : boxes) {
    if (i == 4) break;
    o.box_w[i] = b.w;
    o.box_h[i] = b.h;
    o.box_x[i] = b.dx;
    o.box_y[i] = b.dy;
    ++i;
  }
  o.box_rect = 1;
}

void follow_rigidly(GameObject& o, const GameObject& parent) {
  o.x = parent.x + o.rel_x;
  o.y = parent.y + o.rel_y;
}

// Each call closes 1/divisor of the gap. A gap of 1000 with divisor 4 moves 250. Integer division
// truncates, so a gap smaller than divisor is never closed, and divisor must not be 0.
void follow_smoothly(GameObject& o, const GameObject& parent, int divisor) {
  o.x += (parent.x + o.rel_x - o.x) / divisor;
  o.y += (parent.y + o.rel_y - o.y) / divisor;
}


// Returns null when either the parent or the grandparent link is missing.
GameObject* grandparent_of(const GameObject& o) {
  const GameObject* parent = parent_of(o);
  return parent ? parent_of(*parent) : nullptr;
}

void place_on_parent(GameObject& o) {
  if (const GameObject* parent = parent_of(o)) follow_rigidly(o, *parent);
}

void fire_bullet(const GameObject& o, int heading, int speed, int kind, int dx_px, int dy_px, bool mark) {
  // The offset is whole pixels scaled by px (1024 sub-pixels per pixel), and mark true passes 0 to
  // spawn_bullet.
  spawn_bullet(heading, speed, bullets, o.x + dx_px * px, o.y + dy_px * px, kind, mark ? 0 : 1);
}

void fire_out(const GameObject& o, int h, int along_px, int heading, int speed, int kind, bool mark) {
  const int x = o.x + along_px * 8 * cosine[wrap_angle(h)];
  const int y = o.y + along_px * 8 * sine[wrap_angle(h)];
  spawn_bullet(wrap_angle(heading), speed, bullets, x, y, kind, mark ? 0 : 1);
}

// Headings are spread evenly from 0: count 8 gives 0, 128, …, 896. Only bullets 0, 8, 16, … carry
// the mark, and count 0 fires nothing.
void fire_ring(const GameObject& o, int count, int speed, int kind, int dx_px, int dy_px) {
  for (int i = 0; i < count; ++i) fire_bullet(o, i * 1024 / count, speed, kind, dx_px, dy_px, i % 8 == 0);
}

void step_frame_toward(const GameObject& o, std::int32_t& frame, int target) {
  // frame changes by one only on frames whose age is a multiple of 5, so moving from 0 to 3 takes
  // three such frames, about 15 frames in all.
  if (mod(o.age, 5) != 0 || frame == target) return;
  frame += frame < target ? 1 : -1;
}

void mark_slot_dead(GameObject& o) {
  if (GameObject* parent = parent_of(o)) parent->marks[o.variant] = 0;
}

namespace {

// A standing explosion with four pieces of debris flying out.
void burst_at(int x, int y, int main_kind) { spawn_burst(effects, x, y, 20, 0, 3, main_kind, 8); }

// A falling explosion with one piece of debris.
void falling_burst(int x, int y, int main_kind, int debris_kind) {
  spawn_burst(effects, x, y, 20, 10, debris_kind, main_kind, 1);
}

// Refreshing both clear timers to 3 on every frame keeps the field and the bullets cleared for the
// whole sequence.
void controller_death(GameObject& o, int blast_frame, int last_frame) {
  o.y += stage_clock.ground_speed;
  enemy_field.field_clear_timer = 3;
  enemy_field.bullet_clear_timer = 3;
  int entry = o.state_time;
  // state_time starts at 0, so the count drops on the second death frame and only once.
  if (entry == 1) boss_state.boss_count -= 1;
  o.state_time += 1;
  // Wreck bursts come on state_time 1, 11, 21, …
  if (mod(o.state_time, 10) == 1) {
    play_effect(5);
    random_wreck_bursts(o);
  }
  if (entry == blast_frame) {
    spawn_blast(bombs, o.x, o.y - 45 * px);
    play_effect(6);
    boss_state.flash_level = 196;
  }
  // With stage values 179 and 200, the blast comes when entry is 179, and state 4 is set when
  // state_time reaches 201.
  if (o.state_time > last_frame) {
    burst_at(o.x, o.y, 0);
    random_wreck_bursts(o);
    o.state = 4;
  }
}

}  // namespace

void corner_bursts(const GameObject& o, CornerBursts c) {
  int d = c.spread_px * px;
  if (c.on_axes) {
    // d is in sub-pixels: the default 24 px gives 24576. Every burst uses debris kind 102.
    for (auto [dx, dy] : {std::pair{d, 0}, {-d, 0}, {0, d}, {0, -d}}) falling_burst(o.x + dx, o.y + dy, c.main_kind, 102);
  } else {
    for (auto [dx, dy] : {std::pair{-d, -d}, {d, -d}, {-d, d}, {d, d}}) falling_burst(o.x + dx, o.y + dy, c.main_kind, 102);
  }
}

// Four explosions at random points around a dying controller: y offset drawn before x.
void random_wreck_bursts(const GameObject& o) {
  struct Area {
    int x_lo, x_span, y_lo, y_span, main_kind, debris_kind;
  };
  static constexpr std::array<Area, 4> areas{{
      {-261, 522, -117, 144, 0, 101},
      {-261, 522, -117, 144, 1, 102},
      {-160, 320, 1, 160, 0, 101},
      {-160, 320, 1, 160, 1, 102},
  }};
  for (const Area& a : areas) {
    // For the first area dy falls in -117..26 px and dx in -261..260 px. Swapping the two draws
    // would change where every wreck lands.
    int dy = a.y_lo + mod(random(), a.y_span);
    int dx = a.x_lo + mod(random(), a.x_span);
    falling_burst(o.x + dx * px, o.y + dy * px, a.main_kind, a.debris_kind);
  }
}

// Starting from state_time 0, the first call bursts and counts to 1. The second call bursts again,
// counts to 2, adds the corner bursts and sets state 0, so the part ends after two frames.
void ordinary_death(GameObject& o, int main_kind, CornerBursts corners) {
  mark_slot_dead(o);
  burst_at(o.x, o.y, main_kind);
  o.state_time += 1;
  if (o.state_time >= 2) {
    corner_bursts(o, corners);
    o.state = 0;
  }
}

void part_death(GameObject& o) { ordinary_death(o); }

void core_death(GameObject& o) {
  mark_slot_dead(o);
  // The test uses state_time before its increment, so bursts come on 0, 4, 8, …
  if (mod(o.state_time, 4) == 0) burst_at(o.x, o.y, 1);
  // Shot down, not timed out: the victory cut-in slides in, holds, then leaves.
  if (o.hp <= 0) {
    boss_state.cutin_pos -= 60;
    // From 481 the cut-in moves 421, 361, … 121, then holds at 90. After state_time 140 the floor
    // drops to -320, so it slides off.
    boss_state.cutin_pos = std::max(boss_state.cutin_pos, o.state_time <= 140 ? 90 : -320);
  }
  o.state_time += 1;
  // The core ends after 199 frames, with the cut-in forced off screen whether or not it was shown.
  if (o.state_time > 198) {
    corner_bursts(o, {});
    boss_state.cutin_pos = -320;
    o.state = 0;
  }
}

void mid_core_death(GameObject& o) {
  mark_slot_dead(o);
  o.state_time += 1;
  // No bursts and no cut-in here: the mid-core waits 79 frames, then gives only the corner bursts.
  if (o.state_time > 78) {
    corner_bursts(o, {});
    o.state = 0;
  }
}

void stage_controller_death(GameObject& o) {
  if (o.state == 4) {
    o.y += stage_clock.ground_speed;
    // Phase 0 makes bosses.cpp force every remaining boss object to retreat and makes the bullet
    // walk cancel all bullets.
    enemy_field.boss_phase = 0;
    o.state = 0;
    return;
  }
  controller_death(o, 179, 200);
}

void mid_controller_death(GameObject& o, int second_half_distance) {
  if (o.state == 4) {
    o.y += stage_clock.ground_speed;
    enemy_field.boss_phase = 10;
    stage_clock.scroll_distance = second_half_distance;
    // The second half runs on a clock of 100000 with a full total, so the score multiplier and the
    // bullet clearing do not trigger at once.
    enemy_field.boss_time = enemy_field.boss_time_total = 100000;
    o.state = 0;
    return;
  }
  controller_death(o, 59, 80);
}

}  // namespace tav
