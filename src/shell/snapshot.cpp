#include "shell/snapshot.h"

#include <cstring>
#include <type_traits>

#include "bosses/bosses.h"
#include "objects/fixed_math.h"
#include "player/player.h"
#include "present/dialogue.h"
#include "present/present.h"
#include "services/input.h"
#include "services/run_state.h"
#include "stage/stage.h"

namespace tav {
namespace {

constexpr std::array<ObjectList*, 11> every_list{&player_list, &bosses,  &enemies, &ground_objects,
                                                 &bullets,     &child_bullets, &bombs, &effects,
                                                 &items,       &popups,  &scenery};

// Every global the stage frames read and write, module by module. Not here: what only watches or
// steers the watching (play mode, latches, requests, the replay bytes themselves, sound), and the
// persistent progress, which only a normal game changes. fire_latch is here: the dialogue reads it.
template <typename Visit>
void visit_simulated_globals(Visit&& v) {
  // run
  v(stage, run_state.stage_over, run_state.game_result, run_state.clear_count, run_state.companion_x, run_state.companion_y, run_state.shock_ring_x, run_state.shock_ring_y,
    run_state.shock_ring_radius, run_state.nearest_bullet_px, run_state.hit_count, difficulty, fire_latch);
  // input
  v(input_flags, replay_pos);
  // objects
  v(field_half_w, field_half_h);
  // player
  v(player_state.stage_frame, player_state.player_frame, player_state.fire_hold, player_state.warp_timer, player_state.warp_gauge, player_state.warp_latch, player_state.warp_trigger, player_state.warp_from_x,
    player_state.warp_from_y, player_state.shield_level, player_state.invulnerable_timer, player_state.reentry_timer, player_state.death_timer, player_state.rank_level, player_state.player_score,
    player_state.extend_progress, player_state.extends_left, player_state.fire_cooldown, player_state.laser_step, player_state.weapon, player_state.pod_fire_dir, player_state.pod_orbit_angle,
    player_state.weapon_history, player_state.pod_x, player_state.pod_y, player_state.formation_x, player_state.formation_y, player_state.pod_goal_x, player_state.pod_goal_y);
  // stage
  v(stage_clock.scroll_distance, stage_clock.scroll_fraction, stage_clock.scroll_speed, stage_clock.layer_speed, stage_clock.ground_speed, stage_clock.far_layer_pos, stage_clock.near_layer_pos,
    stage_clock.ground_pos, stage_clock.far_layer_fraction, stage_clock.near_layer_fraction, stage_clock.ground_fraction, stage_clock.next_entry, lane_timer, enemy_field.boss_phase,
    score_tint, stage_clock.glow_phase, enemy_field.quiet_frame, enemy_field.counted_enemies, enemy_field.boss_time, enemy_field.boss_time_total, enemy_field.field_clear_timer,
    enemy_field.bullet_clear_timer);
  // bosses
  v(boss_state.boss_count, boss_state.gauge_hp, boss_state.gauge_hp_max, boss_state.flash_level, boss_state.cutin_pos, boss_state.bounce_wall_left, boss_state.bounce_wall_right, boss_state.boss_signal,
    boss_state.boss_signal_y, boss_state.hull_spread);
  // presentation's share of the stage flow, and the dialogue
  v(extend_banner_pos, backdrop_level, dialogue_flag_a, dialogue_flag_b, dialogue_state.dialogue_line, dialogue_state.dialogue_line_count,
    dialogue_state.dialogue_speaker, dialogue_state.dialogue_pose, dialogue_state.dialogue_wait, dialogue_state.dialogue_slide, dialogue_state.dialogue_focus, dialogue_state.stage_portrait_shift,
    dialogue_state.player_portrait_shift);
}

template <typename T>
constexpr void check_plain() {
  static_assert(std::is_trivially_copyable_v<T>, "simulated globals are plain values");
}

}  // namespace

void save_world(WorldSnapshot& into) {
  into.pool = save_pool();
  for (std::size_t i = 0; i < every_list.size(); ++i)
    into.lists[i] = ListHeads{every_list[i]->first, every_list[i]->last, every_list[i]->master};
  into.shots = shots;
  into.globals.clear();
  auto append = [&into](const auto& value) {
    check_plain<std::remove_cvref_t<decltype(value)>>();
    const auto* bytes = reinterpret_cast<const std::byte*>(&value);
    into.globals.insert(into.globals.end(), bytes, bytes + sizeof value);
  };
  visit_simulated_globals([&](const auto&... values) { (append(values), ...); });
  const std::uint32_t seed = random_state();
  append(seed);
}

WorldSnapshot save_world() {
  WorldSnapshot snap;
  save_world(snap);
  return snap;
}

void restore_world(const WorldSnapshot& snap) {
  restore_pool(snap.pool);
  for (std::size_t i = 0; i < every_list.size(); ++i) {
    every_list[i]->first = snap.lists[i].first;
    every_list[i]->last = snap.lists[i].last;
    every_list[i]->master = snap.lists[i].master;
  }
  shots = snap.shots;
  std::size_t at = 0;
  auto take = [&](auto& value) {
    std::memcpy(&value, snap.globals.data() + at, sizeof value);
    at += sizeof value;
  };
  visit_simulated_globals([&](auto&... values) { (take(values), ...); });
  std::uint32_t seed = 0;
  take(seed);
  seed_random(seed);
}

std::size_t WorldSnapshot::bytes() const { return sizeof(*this) + pool.bytes() - sizeof(pool) + globals.size(); }

}  // namespace tav
