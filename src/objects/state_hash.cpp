// The state fingerprint of one object record and of one list.
#include "objects/state_hash.h"

namespace tav {

namespace {

// Stands in for the parent pointer in the hash, so no address ever enters the fingerprint.
enum ParentLink : int { no_parent = 0, live_parent = 1, freed_parent = 2 };

// A record whose link is set but whose parent_of is null counts as freed, which keeps it distinct
// from one that never had a parent.
int parent_link(const GameObject& o) {
  if (!has_parent(o)) return no_parent;
  return parent_of(o) != nullptr ? live_parent : freed_parent;
}

}  // namespace

// The order of these adds is part of the hash, so reordering or adding a field changes every
// fingerprint.
void StateHash::add(const GameObject& o) {
  add(parent_link(o));
  for (int v : {o.x, o.y, o.rel_x, o.rel_y, o.vx, o.vy}) add(v);
  add(o.box_x);
  add(o.box_y);
  add(o.box_w);
  add(o.box_h);
  add(o.box_rect);
  for (int v : {o.layer, o.state, o.state_time, o.age, o.aux, o.hp, o.hp_max, o.drop, o.score,
                o.kind, o.angle, o.angle2, o.anim_tick, o.anim_frame, o.anim_steps, o.tag, o.speed,
                o.timer, o.score_mult})
    add(v);
  add(o.flash);
  add(o.hidden);
  for (int v : {o.reg0, o.reg1, o.reg2, o.reg3, o.reg4, o.reg5, o.reg6}) add(v);
  add(o.marks);
  add(o.variant);
  add(o.part_image);
  add(o.part_frame);
  add(o.part_angle);
  add(o.part_x);
  add(o.part_y);
}

void StateHash::add(const ObjectList& list) {
  // The length goes first, so the same records split differently across lists still hash
  // differently.
  add(list_length(list));
  for (const GameObject* o = list.first; o != nullptr; o = o->next) add(*o);
  add(list.master);
}

}  // namespace tav
