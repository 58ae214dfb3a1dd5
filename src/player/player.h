// The player: the ship (player_list's master), its pods, lives, shield, warp, score and rank.
// Placeholder until the player module lands: the shell calls these by their real names.
#pragma once

namespace tav {

extern int lives;
extern int shield_level;
extern int invulnerable_timer;
extern int death_timer;
extern int warp_gauge;
extern int warp_timer;
extern int stage_frame;
extern int player_frame;
extern int rank_level;
extern int player_score;

void reset_player_for_run();    // the ship's part of the per-run reset
void reset_player_for_stage();  // per-stage counters, the ship at its start, pods in formation, warp gauge full
void update_player();
void kill_player(int instant);

}  // namespace tav
