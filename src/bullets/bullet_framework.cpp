// The walk shared by both bullet lists. Each step runs the bullet's behaviour (or its vanishing
// animation), then the rules every bullet obeys: the pods' drills and the bomb blast swallow it,
// it hurts the ship, solid ground stops it, it dies with its owner, it leaves the screen, and the
// end of a boss fight (or a clearing event) makes every bullet vanish.
#include <algorithm>
#include <array>

#include "bullets/bullet_kinds.h"
#include "bullets/bullets.h"
#include "objects/fixed_math.h"
#include "objects/hit_test.h"
#include "player/player.h"
#include "services/run_state.h"
#include "stage/stage.h"

namespace tav {

const BulletContext first_bullet_context{bullets,  child_bullets,  effects, player_list.master,
                                         items,    ground_objects, popups,  shots};
const BulletContext second_bullet_context{child_bullets, child_bullets,  effects, player_list.master,
                                          items,         ground_objects, popups,  shots};

namespace {

using bullet_internal::isqrt;
using bullet_internal::touches_wall;

constexpr int vanishing_frame = 8;   // anim_frame from here on: the vanishing animation
constexpr int burst_last_frame = 15; // the burst shows frames 8..15
constexpr int shrink_first_loop_frame = 9;
constexpr int shrink_last_loop_frame = 11;

constexpr std::array<int, 2> drill_slots{20, 40};  // the left pod's drill, then the right pod's
constexpr int drill_kind = 19;
constexpr int bomb_slot = 100;
constexpr int bomb_kind = 20;

// A bullet further than this beyond the field's edge is gone for good.
constexpr int screen_reach_px = 128;
constexpr int field_size_px = 480;

int to_px(int subpixels) { return subpixels / subpixels_per_px; }

// Whether a player area-shot box centred at (px, py) touches the bullet's box: a round bullet
// is reached at the sum of the radii, a rectangular one within its half-sizes plus rect_reach.
bool shot_box_touches(const GameObject& b, int px, int py, int shot_radius, int rect_reach) {
  const int cx = to_px(b.x) + b.box_x[0];
  const int cy = to_px(b.y) + b.box_y[0];
  const int w = b.box_w[0], h = b.box_h[0];
  if (w != h || b.box_rect != 0)
    return hit_rect(w, h, cx, cy, px, py, w + rect_reach, h + rect_reach) != hit_none;
  return hit_circle(w, cx, cy, px, py, w + shot_radius) != hit_none;
}

bool swallowed_by_drill(const BulletContext& context, const GameObject& b) {
  for (int slot : drill_slots) {
    const Shot& drill = context.shots[slot];
    if (drill.kind != drill_kind || drill.state < 1) continue;
    const int rect_reach = drill.box_w[0] * 100 / 141;
    for (int j = 0; j < 4; ++j) {
      if (drill.box_w[j] == 0) continue;
      const int px = to_px(offset_x(drill.angle, drill.box_side[j], drill.box_fwd[j], drill.x));
      const int py = to_px(offset_y(drill.angle, drill.box_side[j], drill.box_fwd[j], drill.y));
      if (shot_box_touches(b, px, py, drill.box_w[j], rect_reach)) return true;
    }
  }
  return false;
}

bool swallowed_by_bomb(const BulletContext& context, const GameObject& b) {
  const Shot& bomb = context.shots[bomb_slot];
  if (bomb.kind != bomb_kind || bomb.state < 1) return false;
  return shot_box_touches(b, to_px(bomb.x), to_px(bomb.y), bomb.box_w[0], bomb.box_w[0] * 100 / 141);
}

// Measures the bullet's distance for the graze ring and hurts the ship on contact. True when the
// bullet struck.
bool strikes_ship(const BulletContext& context, const GameObject& b) {
  if (player_state.death_timer != 0 || player_state.invulnerable_timer > 0) return false;
  const GameObject& ship = context.player;
  const bool touched = hits_ship(b, ship) != 0;
  const long long dx = to_px(b.x) - to_px(ship.x);
  const long long dy = to_px(b.y) - to_px(ship.y);
  run_state.nearest_bullet_px = std::min(run_state.nearest_bullet_px, isqrt(dx * dx + dy * dy));
  if (touched) hit_player(context.effect_list, context.label_list);
  return touched;
}

bool off_screen(const GameObject& b) {
  const int sx = to_px(b.x) + field_size_px / 2;
  const int sy = to_px(b.y) + field_size_px / 2;
  const int low = -screen_reach_px, high = field_size_px + screen_reach_px;
  return sx < low || sx > high || sy < low || sy > high;
}

// The rules for a live, colliding bullet, after its behaviour ran.
void apply_shared_rules(const BulletContext& context, GameObject& b) {
  if (swallowed_by_drill(context, b) || swallowed_by_bomb(context, b) || strikes_ship(context, b)) {
    cancel_bullet(b);
  } else if (b.hp < 2 && (b.flash & 1) == 0 && touches_wall(context, b)) {
    cancel_bullet(b);
  }
  if (has_parent(b) && b.anim_frame < vanishing_frame) {
    const int owner = parent_state(b);
    if (owner == 0 || owner >= 3) cancel_bullet(b);
  }
  if (off_screen(b)) {
    b.state = 0;
    b.hp = 0;
  }
}

// A bullet with an even flash bursts (kind 0's frames 8..15); an odd one shrinks away. Either
// way it drifts on at half speed and hurts nothing.
void run_vanishing(GameObject& b) {
  b.hp = 0;
  b.state = 2;
  b.age = (b.age + 1) % 65535;
  if ((b.flash & 1) == 0) {
    b.kind = 0;
    b.layer = 100;
    if (b.age % 2 == 0) b.anim_frame += 1;
    if (b.anim_frame > burst_last_frame) b.state = 0;
  } else {
    b.layer -= 10;
    if (b.layer <= 1) b.state = 0;
    if (b.age % 3 == 0) {
      b.anim_frame += 1;
      if (b.anim_frame > shrink_last_loop_frame) b.anim_frame = shrink_first_loop_frame;
    }
  }
  b.x += b.vx / 2;
  b.y += b.vy / 2;
}

bool bullets_being_cleared() { return enemy_field.boss_phase == 0 || enemy_field.boss_time == 0 || enemy_field.bullet_clear_timer >= 1; }

void step_bullet(const BulletContext& context, GameObject& b) {
  enemy_field.quiet_frame = 0;
  if (b.anim_frame < vanishing_frame)
    run_bullet_behaviour(context, b);
  else
    run_vanishing(b);
  b.drop = std::max(b.drop - 1, 0);
  if (b.state == 2 && b.hp >= 1) apply_shared_rules(context, b);
}

}  // namespace

void cancel_bullet(GameObject& bullet) {
  bullet.anim_frame = vanishing_frame;
  bullet.hp = 0;
}

void update_bullets(const BulletContext& context) {
  ObjectList& list = context.walk_list;
  GameObject* b = list.first;
  while (b != nullptr) {
    step_bullet(context, *b);
    // The next record is taken only now, so children the behaviour appended are reached too.
    if (b->state == 0) {
      b = unlink_object(list, *b);
      continue;
    }
    if (b->anim_frame < vanishing_frame && bullets_being_cleared()) cancel_bullet(*b);
    b = b->next;
  }
}

void update_bullets(int context) {
  update_bullets(context == 0 ? first_bullet_context : second_bullet_context);
}

}  // namespace tav
