// The shell: start-up, the screen cycle, the stage loop with its fixed frame order, saving, shut-down.
// The top layer: it calls into every module. The run's globals it moves along (stage, play mode,
// the end flags, the progress) are declared below the modules, in services/run_state.h.
#pragma once

#include "services/run_state.h"

namespace tav {

// Returns false when the platform could not start (exit code -1).
bool start_up();
void run_shell();
void shut_down();

// Pieces of the shell exposed for tests and the companion tool.
// The clear sequence: once clear_count passes this, the frame's end rules move on to the next stage.
inline constexpr int clear_sequence_frames = 450;

void reset_run();                 // per-run reset before the first stage of a game
void reset_stage();               // per-stage reset (lists emptied, counters zeroed)
void start_stage_frames();        // stage setup, music, seeding and the stage-start values
void start_stage_simulation();    // start_stage_frames without pictures and music: seeding and the values
void enter_stage();               // the stage loop's first values for each stage, before its introduction
void clear_stage_lists();         // every list but the ship's, in the stage start's order
void simulate_stage_frame();      // one frame's updates in their fixed order and the drawing's share of the flow
void apply_clear_rules();         // the clear sequence's end rules: invulnerability, then the next stage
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
  bool unshown = false;             // frames end unpresented and unpaced: the tool keeps the pictures itself
};
extern StageFrameWatch stage_frame_watch;

}  // namespace tav
