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
  v(stage, stage_over, game_result, clear_count, companion_x, companion_y, shock_ring_x, shock_ring_y,
    shock_ring_radius, nearest_bullet_px, hit_count, difficulty, fire_latch);
  // input
  v(input_flags, replay_pos);
  // objects
  v(field_half_w, field_half_h);
  // player
  v(stage_frame, player_frame, fire_hold, warp_timer, warp_gauge, warp_latch, warp_trigger, warp_from_x,
    warp_from_y, shield_level, invulnerable_timer, reentry_timer, death_timer, rank_level, player_score,
    extend_progress, extends_left, fire_cooldown, laser_step, weapon, pod_fire_dir, pod_orbit_angle,
    weapon_history, pod_x, pod_y, formation_x, formation_y, pod_goal_x, pod_goal_y);
  // stage
  v(scroll_distance, scroll_fraction, scroll_speed, layer_speed, ground_speed, far_layer_pos, near_layer_pos,
    ground_pos, far_layer_fraction, near_layer_fraction, ground_fraction, next_entry, lane_timer, boss_phase,
    score_tint, glow_phase, quiet_frame, counted_enemies, boss_time, boss_time_total, field_clear_timer,
    bullet_clear_timer);
  // bosses
  v(boss_count, gauge_hp, gauge_hp_max, flash_level, cutin_pos, bounce_wall_left, bounce_wall_right, boss_signal,
    boss_signal_y, hull_spread);
  // presentation's share of the stage flow, and the dialogue
  v(extend_banner_pos, backdrop_level, dialogue_flag_a, dialogue_flag_b, dialogue_line, dialogue_line_count,
    dialogue_speaker, dialogue_pose, dialogue_wait, dialogue_slide, dialogue_focus, stage_portrait_shift,
    player_portrait_shift);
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
