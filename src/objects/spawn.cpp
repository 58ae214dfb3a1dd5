// The shared spawn operations: every record of every list is made here or in the effect spawns.
// The gated ones make nothing once the stage boss is destroyed, so the field stays empty while
// the stage winds down.
#include <algorithm>

#include "objects/fixed_math.h"
#include "objects/object.h"
#include "player/player.h"
#include "services/run_state.h"
#include "stage/stage.h"

namespace tav {

namespace {

constexpr int scored_mult = 32;                     // a fresh enemy or part pays x32
constexpr int visible_span = 2 * half_field_subpixels;  // 491520: the whole field, edge to edge
constexpr int scenery_start_y = -491520;            // 480 px above the centre

// Bullet speed factor by difficulty: v x 16 / divisor (easy, normal, hard, insane).
constexpr std::array<int, 4> bullet_divisor{16, 13, 13, 10};
constexpr std::array<int, 4> attached_bullet_divisor{16, 14, 12, 10};

bool spawns_locked() { return enemy_field.boss_phase == 0; }

bool on_visible_field(int x, int y) {
  const long long sx = static_cast<long long>(x) + half_field_subpixels;
  const long long sy = static_cast<long long>(y) + half_field_subpixels;
  return sx >= 0 && sx <= visible_span && sy >= 0 && sy <= visible_span;
}

// Aimed bullets (kinds below 10) speed up with rank and difficulty; the rest keep speed x 100.
int bullet_speed(int speed, int kind, const std::array<int, 4>& divisor) {
  if (kind >= 10) return speed * 100;
  const int b = std::min(player_state.rank_level / 20 + 1, 10);
  const int v = speed * 9000 / (83 - b);
  return v * 16 / divisor[std::clamp(difficulty, 0, 3)];
}

// The fields every bullet shares, whichever spawn made it.
void fill_bullet(GameObject& b, int heading, int speed, int v, int x, int y, int kind) {
  b.state = 1;
  b.kind = kind;
  b.x = x;
  b.y = y;
  b.angle = heading;
  b.speed = v;
  b.vx = cosine[heading] * v / 100;
  b.vy = sine[heading] * v / 100;
  b.box_w[0] = 2;
  b.box_h[0] = 2;
  b.reg3 = speed * 100;
  b.timer = 0;
  b.anim_tick = 0;
  b.anim_frame = 1;
  b.age = 0;
}

// Low limit first, then high, so a label too wide for the field ends at the high limit.
int limit(int value, int low, int high) {
  if (value < low) value = low;
  if (value > high) value = high;
  return value;
}

GameObject* add_label(ObjectList& list, int kind, int x, int y) {
  GameObject* label = append_object(list);
  label->kind = kind;
  label->x = x;
  label->y = y;
  return label;
}

}  // namespace

GameObject* spawn_object(int heading, ObjectList& list, int kind, int x, int y) {
  GameObject* o = append_object(list);
  o->state = 1;
  o->kind = kind;
  o->x = x;
  o->y = y;
  o->angle = heading;
  o->angle2 = heading;
  o->score_mult = 1;
  return o;
}

GameObject* spawn_scored(int heading, ObjectList& list, int kind, int x, int y) {
  if (spawns_locked()) return nullptr;
  GameObject* o = spawn_object(heading, list, kind, x, y);
  o->score_mult = scored_mult;
  return o;
}

GameObject* spawn_follower(ObjectList& list, GameObject& parent, int kind) {
  if (spawns_locked()) return nullptr;
  GameObject* o = append_object(list);
  o->state = 1;
  o->kind = kind;
  o->rel_x = 0;
  o->rel_y = 0;
  o->x = parent.x;
  o->y = parent.y;
  o->angle = 256;
  o->angle2 = 256;
  o->parent = &parent;
  o->variant = 0;
  return o;
}

GameObject* attach_part(int heading, GameObject& parent, int kind, ObjectList& list, int dx_px,
                        int dy_px, int slot) {
  if (spawns_locked()) return nullptr;
  GameObject* o = append_object(list);
  o->state = 1;
  o->kind = kind;
  o->rel_x = dx_px * subpixels_per_px;
  o->rel_y = dy_px * subpixels_per_px;
  o->x = parent.x + o->rel_x;
  o->y = parent.y + o->rel_y;
  o->angle = heading;
  o->angle2 = heading;
  o->score_mult = scored_mult;
  o->parent = &parent;
  o->variant = static_cast<std::int16_t>(slot);
  return o;
}

GameObject* spawn_bullet(int heading, int speed, ObjectList& list, int x, int y, int kind,
                         int parameter) {
  const int h = wrap_angle(heading);
  int second_heading = 0;
  if (parameter >= 10000) {
    second_heading = parameter;
    parameter = 0;
  }
  const int v = bullet_speed(speed, kind, bullet_divisor);
  if (kind < 10 && player_state.death_timer > 0) return nullptr;
  if (kind < 9 && !on_visible_field(x, y)) return nullptr;

  GameObject* b = append_object(list);
  fill_bullet(*b, h, speed, v, x, y, kind);
  b->angle2 = second_heading;
  if (parameter == 0) {
    b->rel_x = x;  // remembers where it started
    b->rel_y = y;
    b->drop = (kind == 6 || kind == 8) ? 6 : 3;
  } else {
    b->rel_x = 0;
    b->rel_y = 0;
    b->drop = 0;
  }
  return b;
}

GameObject* spawn_bullet_at(int heading, int speed, ObjectList& list, int dx, int dy, int kind,
                            GameObject& parent) {
  const int h = wrap_angle(heading);
  const int v = bullet_speed(speed, kind, attached_bullet_divisor);
  // The offsets themselves are tested, so a beam stays whole while its part is off screen.
  if (kind < 9 && !on_visible_field(dx, dy)) return nullptr;

  GameObject* b = append_object(list);
  fill_bullet(*b, h, speed, v, parent.x + dx, parent.y + dy, kind);
  b->reg4 = dx;
  b->reg5 = dy;
  b->parent = &parent;
  b->rel_x = 0;
  b->rel_y = 0;
  b->drop = 0;
  b->angle2 = 0;
  return b;
}

GameObject* spawn_blast(ObjectList& list, int x, int y) {
  if (!on_visible_field(x, y)) return nullptr;
  GameObject* b = append_object(list);
  b->state = 1;
  b->kind = 2;
  b->x = x;
  b->y = y;
  b->speed = 1;
  b->angle = 256;
  b->vx = cosine[256];
  b->vy = sine[256];
  b->box_w[0] = 2;
  b->box_h[0] = 2;
  b->anim_frame = 0;
  return b;
}

GameObject* spawn_item(int item, ObjectList& list, int x, int y) {
  GameObject* o = append_object(list);
  o->state = 1;
  o->x = x;
  o->y = y;
  o->anim_tick = 0;
  // Numbers from 100 up are the same items thrown harder.
  o->anim_frame = item >= 100 ? item - 100 : item;
  o->speed = item >= 100 ? -60 : -20;
  o->vx = 64;
  o->vy = -256;
  o->box_w[0] = 16;
  o->box_h[0] = 16;
  o->angle2 = 256;
  return o;
}

GameObject* place_label(int dx_px, ObjectList& list, int x, int y, int kind, int dy_px) {
  // The high limits take dx and dy off as plain sub-pixels: the label may end within a pixel
  // of the edge, which is how the game has always placed them.
  const int lx = limit(x - dx_px * subpixels_per_px, -field_half_w * subpixels_per_px,
                       field_half_w * subpixels_per_px - 2 * dx_px);
  const int ly = limit(y - dy_px * subpixels_per_px, -field_half_h * subpixels_per_px,
                       field_half_h * subpixels_per_px - 2 * dy_px);
  return add_label(list, kind, lx, ly);
}

GameObject* place_multiplier(int x, int y, ObjectList& list, int multiplier) {
  if (multiplier < 2) return nullptr;
  constexpr int sign_kind = 70;
  constexpr int digit_kind = 60;
  constexpr int digit_step = 20 * subpixels_per_px;
  const int d = (multiplier < 10 ? 20 : 30) * subpixels_per_px;
  const int lx = limit(x - d, -field_half_w * subpixels_per_px, field_half_w * subpixels_per_px - 2 * d);
  const int ly = limit(y - 13 * subpixels_per_px, -field_half_h * subpixels_per_px,
                       (field_half_h - 26) * subpixels_per_px);
  GameObject* sign = add_label(list, sign_kind, lx, ly);
  if (multiplier < 10) {
    add_label(list, digit_kind + multiplier, lx + digit_step, ly);
  } else {
    add_label(list, digit_kind + multiplier / 10, lx + digit_step, ly);
    add_label(list, digit_kind + mod(multiplier, 10), lx + 2 * digit_step, ly);
  }
  return sign;
}

GameObject* place_scenery(ObjectList& list, int x, int kind) {
  return add_label(list, kind, x, scenery_start_y);
}

GameObject* spawn_follower(ObjectList& list, GameObject* parent, int kind) {
  return parent != nullptr ? spawn_follower(list, *parent, kind) : nullptr;
}

GameObject* attach_part(int heading, GameObject* parent, int kind, ObjectList& list, int dx_px,
                        int dy_px, int slot) {
  return parent != nullptr ? attach_part(heading, *parent, kind, list, dx_px, dy_px, slot) : nullptr;
}

GameObject* spawn_bullet_at(int heading, int speed, ObjectList& list, int dx, int dy, int kind,
                            GameObject* parent) {
  return parent != nullptr ? spawn_bullet_at(heading, speed, list, dx, dy, kind, *parent) : nullptr;
}

}  // namespace tav
