#include "player/player.h"

namespace tav {

int lives = 0;
int shield_level = 0;
int invulnerable_timer = 0;
int death_timer = 0;
int warp_gauge = 0;
int warp_timer = 0;
int stage_frame = 0;
int player_frame = 0;
int rank_level = 0;
int player_score = 0;

void reset_player_for_run() {
  lives = 3;
  player_score = 0;
  rank_level = 200;
  shield_level = invulnerable_timer = death_timer = 0;
  stage_frame = player_frame = 0;
}

void reset_player_for_stage() {
  stage_frame = player_frame = 0;
  warp_gauge = 400;
  warp_timer = 0;
}

void update_player() { stage_frame += 1; }

void kill_player(int) { lives = 0; }

}  // namespace tav
