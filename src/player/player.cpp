// The player's globals, the resets, and the rules for score, rank, hits and lost ships.
#include "player/player.h"

#include <algorithm>

#include "objects/effects.h"
#include "objects/fixed_math.h"
#include "player/player_sounds.h"
#include "player/weapons.h"
#include "services/run_state.h"
#include "services/sound.h"
#include "stage/stage.h"

namespace tav {

PlayerState player_state;
int extend_banner_pos = 483;

namespace {

constexpr int base_pod_distance_px = 48;
constexpr int reentry_frames = 250;
constexpr int death_invulnerable_frames = 250;
constexpr int shield_invulnerable_frames = 100;
constexpr int hit_mark_label = 55;
constexpr int extend_banner_start = 482;
constexpr int extend_step_column = 5;

int difficulty_row() { return std::clamp(difficulty, 0, 3); }

// The big burst of a lost ship or a broken shield, and the small ones around it.
void burst_at_ship(ObjectList& effect_list, int dx_px, int dy_px, bool large) {
  const int x = ship().x + dx_px * subpixels_per_px;
  const int y = ship().y + dy_px * subpixels_per_px;
  if (large)
    spawn_burst(effect_list, x, y, 20, 12, 102, 1, 8);
  else
    spawn_burst(effect_list, x, y, 16, 6, 3, 2, 8);
}

// The pods start a stage in their places, already aimed there.
void place_pods_in_formation() {
  place_formation();
  player_state.pod_x = player_state.pod_goal_x = player_state.formation_x;
  player_state.pod_y = player_state.pod_goal_y = player_state.formation_y;
}

}  // namespace

bool dialogue_running() { return dialogue_flag_a != 0 || dialogue_flag_b != 0; }

// The pods' places are reset too, though reset_player_for_stage places them again before they are read.
void reset_player_for_run() {
  player_state = {};
  GameObject& s = ship();
  s.box_w[0] = s.box_h[0] = ship_half_size_px;
  s.x = 0;
  s.y = ship_start_y;
  lives = 3;
  pod_base_distance = base_pod_distance_px;
  pod_extension(0) = pod_extension(1) = 0;
  bank = 0;
  bomb_request = 0;
  reset_lane_timers();
}

void reset_player_for_stage() {
  player_state.stage_frame = player_state.player_frame = 0;
  player_state.warp_trigger = player_state.warp_from_x = player_state.warp_from_y = 0;
  player_state.warp_timer = 0;
  player_state.warp_gauge = full_warp_gauge;
  GameObject& s = ship();
  s.tag = 0;
  s.x = 0;
  s.y = ship_start_y;
  ghost_x = s.x;  // a warp started by a button held since the stage began leaves from here
  ghost_y = s.y;
  place_pods_in_formation();
  player_state.weapon[unit_ship] = 1;
}

void add_score(int amount) {
  const long long total = static_cast<long long>(player_state.player_score) + amount;
  if (total >= score_cap) {
    player_state.player_score = score_cap;
    return;
  }
  player_state.player_score = static_cast<int>(total);
  player_state.extend_progress += amount;
  if (lives <= 0) return;
  const int step = DifficultyTable[difficulty_row()][extend_step_column];
  if (player_state.extend_progress >= step && player_state.extends_left > 0) {
    player_state.extends_left -= 1;
    lives += 1;
    extend_banner_pos = extend_banner_start;
    play_effect(sound_ext);
    player_state.extend_progress -= step;
  }
}

void raise_rank() {
  const int period = 72 - 12 * std::clamp(player_state.shield_level, 0, 3);
  if (mod(player_state.stage_frame, period) == 0) player_state.rank_level = std::min(player_state.rank_level + 1, max_rank);
}

void hit_player(ObjectList& effect_list, ObjectList& label_list) {
  place_label(99, label_list, ship().x, ship().y, hit_mark_label, 49);
  run_state.hit_count += 1;
  if (player_state.shield_level == 0) {
    kill_player(0, effect_list);
    return;
  }
  // A broken shield always drops to the red level, however full it was.
  player_state.shield_level = player_state.shield_level >= 2 ? 1 : 0;
  player_state.invulnerable_timer = shield_invulnerable_frames;
  play_effect(sound_bak1);
  burst_at_ship(effect_list, 0, 0, true);
  burst_at_ship(effect_list, 0, 0, false);
}

void kill_player(int instant, ObjectList& effect_list) {
  if (lives <= 0) return;
  lives -= 1;
  if (instant > 0) lives = 0;
  const int rank_loss = (10 - lives) * 12;
  if (rank_loss > 0) player_state.rank_level = std::max(player_state.rank_level - rank_loss, 0);

  player_state.invulnerable_timer = death_invulnerable_frames;
  player_state.reentry_timer = reentry_frames;
  player_state.fire_hold = 0;
  player_state.warp_timer = 0;
  player_state.death_timer = 1;
  player_state.shield_level = 0;
  bank = 0;
  pod_base_distance = base_pod_distance_px;
  player_state.warp_gauge = full_warp_gauge;

  burst_at_ship(effect_list, 0, 0, true);
  for (int dx : {-20, 20})
    for (int dy : {-20, 20}) burst_at_ship(effect_list, dx, dy, false);
  play_effect(sound_bak1);

  fall_back_pod_weapons();

  ship().x = 0;
  ship().y = (player_state.reentry_timer - 120) * 4096;  // out of sight below the field; the fly-in brings it back
}

}  // namespace tav
