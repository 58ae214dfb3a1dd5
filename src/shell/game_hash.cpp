// The walk over every module's share of the state fingerprint, in the order of the frame so a
// reader can check nothing was left out. A module's fields are listed once, by its `hashed()`.
#include "shell/game_hash.h"

#include "bosses/bosses.h"
#include "objects/fixed_math.h"
#include "player/player.h"
#include "player/shots.h"
#include "services/run_state.h"
#include "stage/stage.h"

namespace tav {

namespace {

void hash_object_lists(StateHash& h) {
  for (const ObjectList* list : {&player_list, &bosses, &enemies, &bullets, &child_bullets, &effects,
                                 &items, &ground_objects, &popups, &scenery, &bombs})
    h.add(*list);
  h.add(field_half_w);
  h.add(field_half_h);
  h.add(static_cast<std::int64_t>(random_state()));
}

void hash_shot(StateHash& h, const Shot& s) {
  for (int v : {s.x, s.y, s.vx, s.vy}) h.add(v);
  h.add(s.box_side);
  h.add(s.box_fwd);
  h.add(s.box_w);
  h.add(s.box_h);
  for (int v : {s.state, s.age, s.damage, s.kind, s.angle, s.anim_tick, s.frame, s.size, s.size_cap,
                static_cast<int>(s.pierce), static_cast<int>(s.no_cull), s.bounce_stop, s.bounce_timer,
                s.reg_a, s.reg_b, s.origin_x, s.origin_y, s.owner, s.hit_side})
    h.add(v);
}

}  // namespace

std::uint64_t hash_game_state() {
  StateHash h;
  hash_object_lists(h);
  h.add(stage);
  h.add(difficulty);
  h.add(run_state.hashed());
  h.add(player_state.hashed());
  for (const Shot& s : shots) hash_shot(h, s);
  h.add(enemy_field.hashed());
  h.add(stage_clock.hashed());
  h.add(lane_timer);
  h.add(score_tint);
  h.add(boss_state.hashed());
  return h.value();
}

}  // namespace tav
