// Shots against boss parts, enemies and ground targets. A flying shot stops at the first box it
// touches (a piercing one passes through targets it destroys outright); an area shot hurts
// every box it overlaps. Armoured targets (layer above 100) stop shots without taking damage.
#include "bosses/bosses.h"
#include "objects/effects.h"
#include "objects/fixed_math.h"
#include "objects/hit_test.h"
#include "objects/object.h"
#include "player/player_sounds.h"
#include "player/shots.h"
#include "services/sound.h"
#include "stage/ground_objects.h"
#include "stage/stage.h"

namespace tav {

namespace {

enum TargetList : int { boss_list, enemy_list, ground_list };

constexpr int touchable_ground = 99;
constexpr int air_layer = 100;

int px_of(int sub) { return sub / subpixels_per_px; }
int box_centre_x(const GameObject& o, int i) { return px_of(o.x) + o.box_x[i]; }
int box_centre_y(const GameObject& o, int i) { return px_of(o.y) + o.box_y[i]; }
bool is_circle(const GameObject& o, int i) { return o.box_w[i] == o.box_h[i] && o.box_rect == 0; }
bool is_box(const GameObject& o, int i) { return o.box_w[i] != 0 && o.box_h[i] != 0; }

bool shootable(const GameObject& o, TargetList list) {
  if (o.state != 2 || o.state_time == 0 || o.layer < touchable_ground) return false;
  return list != ground_list || o.tag == 0;
}

// Halfway between a point (sub-pixels) and an object box's centre.
int midpoint(int a, int object_pos, int box_offset_px) {
  const long long b = static_cast<long long>(object_pos) + static_cast<long long>(box_offset_px) * subpixels_per_px;
  return static_cast<int>((a + b) / 2);
}

void destroy_target(GameObject& o, TargetList list) {
  switch (list) {
    case boss_list: destroy_boss_part(o); break;
    case enemy_list: destroy_enemy(o); break;
    case ground_list: destroy_ground(o); break;
    default: break;
  }
}

// Damage, flash, sparks and the hit sound for one hit on a target that can be hurt.
void hurt(GameObject& o, TargetList list, const Shot& s, int box, int from_x, int from_y, int spark_parameter) {
  play_effect(sound_hit);
  o.hp -= s.damage;
  if (list == ground_list) o.flash = 255;
  spawn_sparks(effects, midpoint(from_x, o.x, o.box_x[box]), midpoint(from_y, o.y, o.box_y[box]), s.kind,
               spark_parameter);
  if (o.hp < 0) destroy_target(o, list);
}

// ---- flying shots ------------------------------------------------------------------------------

int flying_box_side(const GameObject& o, int i, const Shot& s) {
  if (!is_box(o, i)) return hit_none;
  const int cx = box_centre_x(o, i), cy = box_centre_y(o, i);
  const int px = px_of(s.x), py = px_of(s.y);
  const int w = o.box_w[i], h = o.box_h[i];
  if (is_circle(o, i)) return hit_circle(w, cx, cy, px, py, s.box_w[0] + w);
  const int r = s.box_w[0] * 100 / 141;
  return hit_rect(w, h, cx, cy, px, py, r + w, r + h);
}

// One target struck; returns true when the shot is spent.
bool strike(Shot& s, GameObject& o, TargetList list, int box, int side) {
  const bool can_hurt = list == ground_list ? o.layer == touchable_ground : o.layer <= air_layer;
  const bool passes = can_hurt && s.pierce != 0 && o.hp < s.damage;
  if (!passes) {
    end_shot(s);
    s.hit_side = side;
  }
  if (can_hurt) hurt(o, list, s, box, s.x, s.y, 0);
  return !passes;
}

// Returns true when the shot was spent on this list.
bool scan_for_flying_hit(Shot& s, ObjectList& targets, TargetList list) {
  for (GameObject* o = targets.first; o != nullptr; o = o->next) {
    if (!shootable(*o, list)) continue;
    for (int i = 0; i < 4; ++i) {
      const int side = flying_box_side(*o, i, s);
      if (side == hit_none) continue;
      if (strike(s, *o, list, i, side)) return true;
      break;  // it pierced this target: on to the next one
    }
  }
  return false;
}

// ---- area shots --------------------------------------------------------------------------------

int area_box_side(const GameObject& o, int i, int sx, int sy, int s) {
  const int cx = box_centre_x(o, i), cy = box_centre_y(o, i);
  const int w = o.box_w[i], h = o.box_h[i];
  if (is_circle(o, i)) return hit_circle(w, cx, cy, sx, sy, s + w);
  if (int side = hit_rect(w, h, cx, cy, sx, sy, w + s * 8 / 10, h + s * 8 / 10)) return side;
  if (int side = hit_rect(w, h, cx, cy, sx, sy, w + s, h + s / 2)) return side;
  return hit_rect(w, h, cx, cy, sx, sy, w + s / 2, h + s);
}

// Tries the shot's boxes in order against object box i; the first that touches counts once.
bool area_hits_box(const Shot& s, GameObject& o, TargetList list, int i) {
  if (!is_box(o, i)) return false;
  for (int j = 0; j < 4; ++j) {
    if (s.box_w[j] <= 0) continue;
    const int cx = offset_x(s.angle, s.box_side[j], s.box_fwd[j], s.x);
    const int cy = offset_y(s.angle, s.box_side[j], s.box_fwd[j], s.y);
    if (area_box_side(o, i, px_of(cx), px_of(cy), s.box_w[j]) == hit_none) continue;
    if (o.layer <= air_layer) hurt(o, list, s, i, cx, cy, s.angle);
    return true;
  }
  return false;
}

void scan_for_area_hits(const Shot& s, ObjectList& targets, TargetList list) {
  for (GameObject* o = targets.first; o != nullptr; o = o->next) {
    if (!shootable(*o, list)) continue;
    if (list == ground_list && o->layer != touchable_ground) continue;
    bool last_box_hit = false;
    for (int i = 0; i < 4; ++i) {
      if (o->state != 2) break;  // destroyed by an earlier box: paid once, not again
      const bool hit = area_hits_box(s, *o, list, i);
      if (i == 3) last_box_hit = hit;
    }
    // A hit on an object's fourth box ends this list's scan for the frame.
    if (last_box_hit) return;
  }
}

}  // namespace

void collide_flying_shot(Shot& s) {
  if (scan_for_flying_hit(s, bosses, boss_list)) return;
  if (scan_for_flying_hit(s, enemies, enemy_list)) return;
  scan_for_flying_hit(s, ground_objects, ground_list);
}

void apply_area_damage(Shot& s) {
  scan_for_area_hits(s, bosses, boss_list);
  scan_for_area_hits(s, enemies, enemy_list);
  scan_for_area_hits(s, ground_objects, ground_list);
}

}  // namespace tav
