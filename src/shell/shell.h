// The shell: start-up, the screen cycle, the stage loop with its fixed frame order, saving, shut-down.
// Owns the shell globals and the persistent progress kept in memory for the whole run.
#pragma once

#include <array>
#include <cstdint>

namespace tav {

enum PlayMode : int { Normal = 0, Replay = 1, Practice = 2, Demo = 3 };

extern int stage;          // 1..6 while playing; 0 = no further stage
extern int play_mode;      // PlayMode
extern int difficulty;     // 0 easy, 1 normal, 2 hard, 3 insane (set by the title menu)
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

// Returns false when the platform could not start (exit code -1).
bool start_up();
void run_shell();
void shut_down();

// Pieces of the shell exposed for tests and the companion tool.
void reset_run();                 // per-run reset before the first stage of a game
void reset_stage();               // per-stage reset (lists emptied, counters zeroed)
void start_stage_frames();        // stage setup, music, seeding and the stage-start values
void run_stage_frame();           // one frame: updates in their fixed order, drawing, frame end, end-of-stage rules
void end_stage();                 // lists emptied after a stage, the roulette
void run_stage_loop();            // every stage of a game, while stage > 0
void win_costume_item(int slot);  // one costume item won at a first clear
void save_progress();             // high score, costumes and furthest stage

// Watchers for tools (the companion's trace, autopilot and screenshots). They observe and may end
// the game (stage_over, stage); the game itself installs none, and they never change a frame's work.
struct StageFrameWatch {
  void (*frame_drawn)() = nullptr;  // after the frame's drawing, before it is presented
  void (*frame_done)() = nullptr;   // after the frame's end-of-stage rules
};
extern StageFrameWatch stage_frame_watch;

}  // namespace tav
