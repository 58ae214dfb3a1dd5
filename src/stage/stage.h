// The stage clock and the enemy framework's globals.
// Placeholder until the stage module lands: the shell calls these by their real names.
#pragma once

#include <array>

namespace tav {

struct GameObject;

extern int boss_phase;          // 10 no fight, 1..9 fight, 0 stage boss destroyed
extern int quiet_frame;
extern int counted_enemies;
extern int boss_time;
extern int boss_time_total;
extern int field_clear_timer;
extern int bullet_clear_timer;
extern int ground_speed;         // ground layer speed, sub-pixels per frame; explosions ride on it

void reset_stage_clock();       // scroll distance -1, first entry, layers and speeds 0
void reset_score_tint();        // the score tint back to white
void update_enemies();

// Stage clock (pending: declared by the player module, which drives it from update_player).
extern int scroll_distance;              // whole pixels scrolled; item 18 jumps it
extern int scroll_speed;                 // sub-pixels per frame; items ride on it
extern std::array<int, 5> lane_timer;    // counted down by update_player before advance_stage
void reset_lane_timers();                // per run only
void advance_stage();
// Puts the enemy into state 3 and pays its score (shots and ramming use it).
void destroy_enemy(GameObject& enemy);
// Per difficulty: full-shield trickle, full-shield item bonus, kill factor, shield bonus,
// stock bonus, extra-life step, (spare).
extern const std::array<std::array<int, 7>, 4> DifficultyTable;

}  // namespace tav
