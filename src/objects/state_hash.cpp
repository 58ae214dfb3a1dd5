// The state fingerprint. Each module's share is one short section; keep them in the order of
// the frame so a reader can check nothing was left out.
#include "objects/state_hash.h"

#include "bosses/bosses.h"
#include "objects/fixed_math.h"
#include "player/player.h"
#include "shell/shell.h"
#include "stage/stage.h"

namespace tav {

namespace {

enum ParentLink : int { no_parent = 0, live_parent = 1, freed_parent = 2 };

int parent_link(const GameObject& o) {
  if (!has_parent(o)) return no_parent;
  return parent_of(o) != nullptr ? live_parent : freed_parent;
}

void hash_object_lists(StateHash& h) {
  for (const ObjectList* list : {&player_list, &bosses, &enemies, &bullets, &child_bullets, &effects,
                                 &items, &ground_objects, &popups, &scenery, &bombs})
    h.add(*list);
  h.add(field_half_w);
  h.add(field_half_h);
  h.add(static_cast<std::int64_t>(random_state()));
}

void hash_shell_state(StateHash& h) {
  for (int v : {stage, difficulty, clear_count, stage_over, game_result, companion_x, companion_y,
                shock_ring_x, shock_ring_y, shock_ring_radius, nearest_bullet_px, hit_count})
    h.add(v);
}

void hash_stage_state(StateHash& h) {
  for (int v : {boss_phase, quiet_frame, counted_enemies, boss_time, boss_time_total,
                field_clear_timer, bullet_clear_timer, ground_speed, scroll_distance, scroll_fraction,
                scroll_speed, layer_speed, far_layer_pos, near_layer_pos, ground_pos, far_layer_fraction,
                near_layer_fraction, ground_fraction, next_entry, glow_phase})
    h.add(v);
  h.add(lane_timer);
  h.add(score_tint);
}

void hash_boss_state(StateHash& h) {
  for (int v : {boss_count, flash_level, cutin_pos, bounce_wall_left, bounce_wall_right, boss_signal,
                boss_signal_y, hull_spread}) h.add(v);
  h.add(gauge_hp);
  h.add(gauge_hp_max);
}

}  // namespace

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
  add(list_length(list));
  for (const GameObject* o = list.first; o != nullptr; o = o->next) add(*o);
  add(list.master);
}

std::uint64_t hash_game_state() {
  StateHash h;
  hash_object_lists(h);
  hash_shell_state(h);
  hash_player_state(h);
  hash_stage_state(h);
  hash_boss_state(h);
  return h.value();
}

}  // namespace tav
