// The stage clock (scroll distance, background layers, the script's spawns, the full-shield
// glow and score trickle) and the enemy framework (the walk of `enemies`, destruction, scoring).
// Must stay true: only advance_stage moves the clock forward (bosses and item 18 may jump
// scroll_distance); script entries fire in table order exactly once; only update_enemies frees
// enemy records.
#pragma once

#include <array>
#include <cstdint>
#include <tuple>

namespace tav {

struct GameObject;

// ---- what the stage's events show ------------------------------------------------------------

// Boss approach: 0 during the stage; the approach event raises it by 5 a frame up to 515.
// 1..254 the approach picture fades in, above 254 the boss backdrop replaces the background.
extern int backdrop_level;
// A dialogue runs while either flag is 1: B the boss dialogue of every stage, A a mid-stage one.
extern std::uint8_t dialogue_flag_a;
extern std::uint8_t dialogue_flag_b;

// ---- the stage clock --------------------------------------------------------------------------

// Where the running stage stands; every stage starts from these values (reset_stage_clock).
struct StageClock {
  int scroll_distance = -1;    // whole pixels scrolled; -1 at stage start; jumps at the mid-point
  int scroll_fraction = 0;     // 1/1024-pixel remainder, 0..1023
  int scroll_speed = 0;        // sub-pixels per frame; 0 stops the clock
  int layer_speed = 0;         // far background layer, sub-pixels per frame
  int ground_speed = 0;        // ground layer speed, sub-pixels per frame; explosions ride on it
  int far_layer_pos = 0;       // whole pixels, read by the drawing
  int near_layer_pos = 0;
  int ground_pos = 0;
  int far_layer_fraction = 0;
  int near_layer_fraction = 0;
  int ground_fraction = 0;
  int next_entry = 0;          // index of the next unfired script entry of this stage
  int glow_phase = 0;          // the full-shield glow, 0..15

  // The fields in the state hash's order.
  auto hashed() const {
    return std::tie(ground_speed, scroll_distance, scroll_fraction, scroll_speed, layer_speed, far_layer_pos,
                    near_layer_pos, ground_pos, far_layer_fraction, near_layer_fraction, ground_fraction,
                    next_entry, glow_phase);
  }
};
extern StageClock stage_clock;

// Which parts of the field held a live enemy lately; a conditional script entry fires only into
// an empty lane. Lanes by x: <= -80 px lane 0, between lane 2, >= 80 px lane 4 (1 and 3 for
// kinds that split the field differently).
extern std::array<int, 5> lane_timer;

// Score colour on the panel (red, green, blue); the full-shield glow changes it within a stage.
extern std::array<std::int16_t, 3> score_tint;

void reset_stage_clock();        // stage_clock back to its start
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

// The enemy framework's view of the field and the boss fight; every stage starts from these
// values (reset_stage).
struct EnemyField {
  int boss_phase = 10;           // 10 no fight, 1..9 fight, 0 stage boss destroyed
  int quiet_frame = 1;           // 1 unless something threatening moved this frame
  int counted_enemies = 0;       // weighted count of the counted kinds alive last frame
  int boss_time = 100000;        // boss fight time left, frames; 100000 outside a fight
  int boss_time_total = 100000;  // boss fight time at its start
  int field_clear_timer = 0;     // > 0: every enemy but events and item carriers is destroyed
  int bullet_clear_timer = 0;    // > 0: enemy bullets and ground objects are cleared

  auto hashed() const {
    return std::tie(boss_phase, quiet_frame, counted_enemies, boss_time, boss_time_total, field_clear_timer,
                    bullet_clear_timer);
  }
};
extern EnemyField enemy_field;

void update_enemies();
// Shot down (or rammed to death): state 3, the kill score, the multiplier popup, the item drop.
void destroy_enemy(GameObject& enemy);

}  // namespace tav
