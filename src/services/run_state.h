// The state of the run that every module reads: the stage and play mode, the flags that end a
// stage or the game, and the persistent progress kept in memory for the whole run. The shell
// owns the writes that move the run along; the option files (persist) fill in the progress.
#pragma once

#include <array>
#include <cstdint>

namespace tav {

enum PlayMode : int { Normal = 0, Replay = 1, Practice = 2, Demo = 3 };

extern int stage;          // 1..6 while playing; 0 = no further stage
extern int play_mode;      // PlayMode
extern int difficulty;     // 0 easy, 1 normal, 2 hard, 3 insane (set by the title menu)
// The two fiercer difficulties, where many attacks add bullets.
inline bool hard_or_insane() { return difficulty >= 2; }
// The difficulty as an index into per-difficulty tables, even if it is out of range.
inline int difficulty_index() { return difficulty < 0 ? 0 : (difficulty > 3 ? 3 : difficulty); }
extern int stage_over;
extern int game_result;    // 0 none, 1 over, 2 completed
extern int clear_count;
extern int quit_requested;
extern int window_closed;
extern std::uint8_t escape_request;
extern std::uint8_t skip_request;
extern int fire_latch;
extern int playback_latch;
extern int companion_x, companion_y;
extern int shock_ring_x, shock_ring_y, shock_ring_radius;
extern int nearest_bullet_px;
extern int hit_count;      // hits taken in this game; cleared by the title

// Persistent progress (file forms in persist/options).
extern std::array<int, 4> high_score;
extern std::array<int, 4> practice_limit;
extern std::array<std::uint8_t, 20> costume_owned;
extern std::array<std::int16_t, 2> costume_new;
extern std::array<std::int16_t, 4> costume_choice;
extern std::array<std::int16_t, 4> furthest_stage;
extern std::int16_t keyboard_only;

}  // namespace tav
