// The state of the run that every module reads: the stage and play mode, the flags that end a
// stage or the game, and the persistent progress kept in memory for the whole run. The shell
// owns the writes that move the run along; the option files (persist) fill in the progress.
#pragma once

#include <array>
#include <cstdint>
#include <tuple>

namespace tav {

enum PlayMode : int { Normal = 0, Replay = 1, Practice = 2, Demo = 3 };

extern int stage;          // 1..6 while playing; 0 = no further stage
extern int play_mode;      // PlayMode
extern int difficulty;     // 0 easy, 1 normal, 2 hard, 3 insane (set by the title menu)
// The two fiercer difficulties, where many attacks add bullets.
inline bool hard_or_insane() { return difficulty >= 2; }
// The difficulty as an index into per-difficulty tables, even if it is out of range.
inline int difficulty_index() { return difficulty < 0 ? 0 : (difficulty > 3 ? 3 : difficulty); }

// The run's share of the simulation, hashed with it. The shell, the stage and the title each reset
// their own fields at their own times; these are the values a process starts with.
struct RunState {
  int clear_count = 0;
  int stage_over = 0;
  int game_result = 0;    // 0 none, 1 over, 2 completed
  int companion_x = 0, companion_y = 0;
  int shock_ring_x = 10000, shock_ring_y = 10000, shock_ring_radius = 0;
  int nearest_bullet_px = 640;
  int hit_count = 0;      // hits taken in this game; cleared by the title

  // The fields in the state hash's order.
  auto hashed() const {
    return std::tie(clear_count, stage_over, game_result, companion_x, companion_y, shock_ring_x, shock_ring_y,
                    shock_ring_radius, nearest_bullet_px, hit_count);
  }
};
extern RunState run_state;

// Requests and latches of the frame loop (not hashed: they steer the watching, not the game).
extern int quit_requested;
extern int window_closed;
extern std::uint8_t escape_request;
extern std::uint8_t skip_request;
extern int fire_latch;  // the dialogue reads it; left out of the hash so recorded hashes stay as they were
extern int playback_latch;

// Persistent progress (file forms in persist/options); the option files start from these values.
struct Progress {
  std::array<int, 4> high_score{};
  std::array<int, 4> practice_limit{6, 6, 6, 6};
  std::array<std::uint8_t, 20> costume_owned{1, 1, 1, 1};
  std::array<std::int16_t, 4> costume_choice{};
  std::array<std::int16_t, 4> furthest_stage{};
  std::int16_t keyboard_only = 0;
};
extern Progress progress;

// Costumes won in this game, shown by the roulette; -1 none.
extern std::array<std::int16_t, 2> costume_new;

}  // namespace tav
