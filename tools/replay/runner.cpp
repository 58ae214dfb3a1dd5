#include "replay/runner.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "objects/fixed_math.h"
#include "shell/game_hash.h"
#include "player/player.h"
#include "services/graphics.h"
#include "services/input.h"
#include "shell/shell.h"
#include "services/sound.h"

namespace tav::companion {
namespace {

constexpr int practice_hit_count = 50;

struct Run {
  int last_stage = 6;
  bool cleared_last = false;
  int highest_stage = 0;
  long frames = 0;
  FrameHook hook = nullptr;
  FrameHook drawn_hook = nullptr;
  // A recorded game that first clears a stage draws a costume prize from the random stream in the
  // frame's end rules; its playback does not. So a game ending on a clear is fingerprinted before
  // those rules, where recording and playback still agree.
  bool clearing_frame = false;
  std::uint64_t hash_before_clear = 0;
};
Run run;

void end_game_here() {
  run_state.stage_over = 1;
  stage = 0;
}

void after_frame() {
  run.frames += 1;
  if (run.hook) run.hook(run.frames);
  // Stop where the recording stops, or once the last wanted stage has been cleared.
  if (replay_pos >= replay_buffer_size - 1) end_game_here();
  // Clearing stage 6 ends the game itself: the shell has already set stage 0 and game_result 2.
  if (stage > run.last_stage || (stage == 0 && run_state.game_result == 2)) {
    run.cleared_last = true;
    end_game_here();
  }
}

void after_draw() {
  if (stage > run.highest_stage) run.highest_stage = stage;  // before a clear moves it on
  run.clearing_frame = run_state.clear_count > clear_sequence_frames;
  if (run.clearing_frame) run.hash_before_clear = hash_game_state();
  if (run.drawn_hook) run.drawn_hook(run.frames + 1);
}

}  // namespace

void prepare_game() {
  build_tables();
  load_start_up_images();
  set_sound_cooldowns();
  load_sound_effects();
}

GameSummary play_game(int mode, int game_difficulty, int last_stage, FrameHook hook, FrameHook drawn_hook,
                      int only_stage) {
  const bool one_stage = only_stage >= 1 && only_stage <= 6;
  const int first_stage = one_stage ? only_stage : 1;
  if (one_stage) last_stage = only_stage;
  run = Run{.last_stage = last_stage, .highest_stage = first_stage, .frames = 0, .hook = hook, .drawn_hook = drawn_hook};
  stage_frame_watch.frame_done = after_frame;
  stage_frame_watch.frame_drawn = after_draw;
  // What the title sets when a game starts, then the shell's own start of a game.
  difficulty = game_difficulty;
  play_mode = mode;
  run_state.hit_count = one_stage ? practice_hit_count : 0;
  stage = first_stage;
  seed_random(1);
  reset_run();
  run_stage_loop();
  stage_frame_watch = StageFrameWatch{};
  return GameSummary{.score = player_state.player_score,
                     .stage = one_stage && run.cleared_last ? only_stage + 1 : run.highest_stage,
                     .result = run_state.game_result,
                     .frames = replay_pos - replay_header_end,
                     .hits = run_state.hit_count,
                     .hash = run.clearing_frame ? run.hash_before_clear : hash_game_state(),
                     .stage_frames = run.frames};
}

std::string hex_hash(std::uint64_t h) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

std::string summary_json(const GameSummary& s) {
  char buf[256];
  std::snprintf(buf, sizeof buf, "{\"score\": %d, \"stage\": %d, \"result\": %d, \"frames\": %d, \"hits\": %d, \"hash\": \"%s\"}",
                s.score, s.stage, s.result, s.frames, s.hits, hex_hash(s.hash).c_str());
  return buf;
}

std::string render_tool_path() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return (self.parent_path() / "tavirna-render").string();
}

int parse_difficulty(const std::string& text) {
  static const char* names[] = {"easy", "normal", "hard", "insane"};
  for (int i = 0; i < 4; ++i)
    if (text == names[i] || text == std::to_string(i)) return i;
  return -1;
}

}  // namespace tav::companion
