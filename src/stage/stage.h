// The stage clock (scroll distance, background layers, the script's spawns, the full-shield
// glow and score trickle) and the enemy framework (the walk of `enemies`, destruction, scoring).
// Must stay true: only advance_stage moves the clock forward (bosses and item 18 may jump
// scroll_distance); script entries fire in table order exactly once; only update_enemies frees
// enemy records.
#pragma once

#include <array>
#include <cstdint>

namespace tav {

struct GameObject;

// ---- the stage clock --------------------------------------------------------------------------

extern int scroll_distance;      // whole pixels scrolled; -1 at stage start; jumps at the mid-point
extern int scroll_fraction;      // 1/1024-pixel remainder, 0..1023
extern int scroll_speed;         // sub-pixels per frame; 0 stops the clock
extern int layer_speed;          // far background layer, sub-pixels per frame
extern int ground_speed;         // ground layer speed, sub-pixels per frame; explosions ride on it
extern int far_layer_pos;        // whole pixels, read by the drawing
extern int near_layer_pos;
extern int ground_pos;
extern int far_layer_fraction;
extern int near_layer_fraction;
extern int ground_fraction;
extern int next_entry;           // index of the next unfired script entry of this stage

// Which parts of the field held a live enemy lately; a conditional script entry fires only into
// an empty lane. Lanes by x: <= -80 px lane 0, between lane 2, >= 80 px lane 4 (1 and 3 for
// kinds that split the field differently).
extern std::array<int, 5> lane_timer;

extern int boss_phase;           // 10 no fight, 1..9 fight, 0 stage boss destroyed

// Score colour on the panel (red, green, blue) and the full-shield glow phase 0..15.
extern std::array<std::int16_t, 3> score_tint;
extern int glow_phase;

void reset_stage_clock();        // scroll distance -1, first entry, layers and speeds 0
void reset_score_tint();         // the score tint back to white
void reset_lane_timers();        // per run only: lanes remember enemies across a stage change
void count_lane_timers_down();   // by one, never below 0; update_player runs it before the clock
void advance_stage();            // once per unfrozen frame, from update_player

// Per difficulty: full-shield trickle per frame, full-shield item bonus, kill-score factor,
// shield bonus, stock bonus, extra-life step, (spare).
inline constexpr std::array<std::array<int, 7>, 4> DifficultyTable{{
    //  trickle  shield item  kill  shield  stock   extra life  spare
    {60, 7500, 3, 30000, 60000, 1500000, 7500},
    {80, 10000, 4, 40000, 80000, 2000000, 10000},
    {100, 12500, 5, 50000, 100000, 2500000, 12500},
    {120, 15000, 6, 60000, 120000, 3000000, 15000},
}};
inline constexpr int trickle_column = 0;
inline constexpr int kill_factor_column = 2;
// The current difficulty's value in a column (difficulty outside 0..3 reads the nearest row).
int difficulty_value(int column);

// ---- the enemy framework ----------------------------------------------------------------------

extern int quiet_frame;          // 1 unless something threatening moved this frame
extern int counted_enemies;      // weighted count of the counted kinds alive last frame
extern int boss_time;            // boss fight time left, frames; 100000 outside a fight
extern int boss_time_total;      // boss fight time at its start
extern int field_clear_timer;    // > 0: every enemy but events and item carriers is destroyed
extern int bullet_clear_timer;   // > 0: enemy bullets and ground objects are cleared

void update_enemies();
// Shot down (or rammed to death): state 3, the kill score, the multiplier popup, the item drop.
void destroy_enemy(GameObject& enemy);

}  // namespace tav
