// The player's share of the state fingerprint: every global of the ship, the pods, the weapons
// and the shot table (the ship record itself is hashed with player_list).
#include "objects/state_hash.h"
#include "player/player.h"
#include "player/shots.h"

namespace tav {

namespace {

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

void hash_player_state(StateHash& h) {
  for (int v : {stage_frame, player_frame, fire_hold, warp_timer, warp_gauge, warp_latch, warp_trigger,
                warp_from_x, warp_from_y, shield_level, invulnerable_timer, reentry_timer, death_timer,
                rank_level, player_score, extend_progress, extends_left})
    h.add(v);
  for (const auto* a3 : {&fire_cooldown, &laser_step, &weapon}) h.add(*a3);
  for (const auto* a2 : {&pod_fire_dir, &pod_orbit_angle, &pod_x, &pod_y, &formation_x, &formation_y,
                         &pod_goal_x, &pod_goal_y})
    h.add(*a2);
  for (const auto& history : weapon_history) h.add(history);
  for (const Shot& s : shots) hash_shot(h, s);
}

}  // namespace tav
