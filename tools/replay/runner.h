// Plays whole games through the game's own stage loop, without the front end: the companion's
// run, record and render commands all start here.
#pragma once

#include <cstdint>
#include <string>

namespace tav::companion {

struct GameSummary {
  int score = 0;
  int stage = 0;   // the highest stage entered
  int result = 0;  // game_result
  int frames = 0;  // controlled frames
  int hits = 0;    // hit_count
  std::uint64_t hash = 0;
  long stage_frames = 0;  // every stage frame played: what the hooks and render's --frames count
};

// What start-up prepares that a stage needs: tables, pictures (if any) and sound effects.
void prepare_game();

// Extra per-frame work of a tool; runs after the frame's own end-of-stage rules.
using FrameHook = void (*)(long frame);

// One game from stage 1 at `difficulty` in `mode` (Normal records into replay_buffer; Replay plays
// it back). Ends at game over, after the last stage, at the end of the recorded input, or once
// `last_stage` has been cleared. It sets the watcher's hooks and leaves stage_frame_watch.unshown
// as the caller set it; all three are cleared when the game ends.
// With `only_stage` 1..6 it plays that one stage as practice does (a fresh ship, practice's hit
// count) and the summary's stage is only_stage + 1 once it is cleared.
GameSummary play_game(int mode, int difficulty, int last_stage, FrameHook hook, FrameHook drawn_hook = nullptr,
                      int only_stage = 0);

std::string summary_json(const GameSummary& s);

// tavirna-render, the SDL sibling beside the running executable.
std::string render_tool_path();
std::string hex_hash(std::uint64_t h);

// "easy"/"normal"/"hard"/"insane" or 0..3; -1 when it is neither.
int parse_difficulty(const std::string& text);

}  // namespace tav::companion
