// bench: simulated frames per second. A whole stage-1 game replayed (recorded first by the
// autopilot), a crowded field kept topped up with bullets and enemies, and each later stage played
// alone. Each runs with the headless platform's draw calls discarded, then recorded (what a
// renderer's call volume costs). Last, the render sibling saving pictures spread over the stage-1
// game through the real renderer.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "objects/fixed_math.h"
#include "objects/object.h"
#include "persist/safe_file.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "replay/autopilot.h"
#include "replay/runner.h"
#include "services/input.h"
#include "services/run_state.h"
#include "shell/theatre.h"

namespace tav::companion {
namespace {

constexpr int crowd_bullets = 800;
constexpr int crowd_enemies = 60;
long crowd_frames_left = 0;
long crowd_frames_run = 0;

double seconds_since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

void keep_logging_bounded(long) {
  if (headless::log().size() > 100000) headless::clear_log();
}

void autopilot_frame(long) { headless::set_keyboard(autopilot_input()); }

// Tops the field up with bullets spraying from the top and a row of enemies, every frame; the ship
// is kept in play so the scene lasts.
void top_up_crowd(long) {
  keep_logging_bounded(0);
  crowd_frames_run += 1;
  lives = std::max(lives, 2);
  int have = list_length(bullets);
  for (int i = have; i < crowd_bullets; ++i)
    spawn_bullet(192 + mod(i * 37, 128), 2, bullets, (mod(i * 97, 400) - 200) * 1024, -200 * 1024, 0, 0);
  for (int i = list_length(enemies); i < crowd_enemies; ++i) spawn_object(256, enemies, 0, (i % 12 - 6) * 30 * 1024, -150 * 1024);
  if (--crowd_frames_left <= 0) {
    run_state.stage_over = 1;
    stage = 0;
  }
}

struct Figure {
  long frames;
  double seconds;
};

// The replay in replay_buffer: a whole game up to `last_stage`, or stage `only_stage` alone.
Figure time_replay(bool drawing, int difficulty, int last_stage, int only_stage) {
  headless::set_logging(drawing);
  auto t = std::chrono::steady_clock::now();
  GameSummary s = play_game(Replay, difficulty, last_stage, drawing ? keep_logging_bounded : nullptr, nullptr, only_stage);
  return Figure{s.frames, seconds_since(t)};
}

Figure time_crowd(long frames, bool drawing) {
  headless::set_logging(drawing);
  crowd_frames_left = frames;
  crowd_frames_run = 0;
  auto t = std::chrono::steady_clock::now();
  play_game(Replay, 1, 1, top_up_crowd);
  return Figure{crowd_frames_run, seconds_since(t)};
}

void print(const char* scene, const char* mode, Figure f) {
  std::printf("%-28s %-10s %8ld frames %8.3f s %10.0f frames/s\n", scene, mode, f.frames, f.seconds,
              f.seconds > 0 ? f.frames / f.seconds : 0.0);
}

// The theatre: the scan that takes a replay's checkpoints, their memory, and seeks to places
// spread over the game, each timed from the key to the world being there.
constexpr int timed_seeks = 200;
struct SeekFigures {
  double scan_seconds = 0, total_ms = 0, worst_ms = 0;
  long worst_at = 0, length = 0;
  std::size_t checkpoints = 0, checkpoint_bytes = 0;
} seek_figures;

void time_seeks(long) {
  auto t = std::chrono::steady_clock::now();
  theatre_scan_all();
  seek_figures.scan_seconds = seconds_since(t);
  seek_figures.length = theatre_length();
  seek_figures.checkpoints = theatre_checkpoint_count();
  seek_figures.checkpoint_bytes = theatre_checkpoint_bytes();
  std::uint32_t rng = 7;
  for (int i = 0; i < timed_seeks; ++i) {
    rng = rng * 1103515245u + 12345u;
    const long target = static_cast<long>((rng >> 8) % static_cast<std::uint32_t>(seek_figures.length));
    t = std::chrono::steady_clock::now();
    theatre_seek(target);
    const double ms = seconds_since(t) * 1000.0;
    seek_figures.total_ms += ms;
    if (ms > seek_figures.worst_ms) seek_figures.worst_ms = ms, seek_figures.worst_at = target;
  }
  run_state.stage_over = 1;
  stage = 0;
}

// Totals over every stage's recording: what a whole game of those stages costs.
struct TheatreTotals {
  long frames = 0;
  std::size_t checkpoints = 0, bytes = 0;
  double worst_ms = 0;
} theatre_totals;

// The replay in replay_buffer watched in the theatre: scanned whole, then seeks spread over it.
void theatre_figures(const char* label, int difficulty, int last_stage, int only_stage) {
  headless::set_logging(false);
  seek_figures = SeekFigures{};
  theatre_enabled = true;
  play_game(Replay, difficulty, last_stage, time_seeks, nullptr, only_stage);
  theatre_enabled = false;
  char scene[64];
  std::snprintf(scene, sizeof scene, "%s theatre scan", label);
  print(scene, "no-draw", Figure{seek_figures.length, seek_figures.scan_seconds});
  std::printf("%s theatre: %zu checkpoints %.2f MB; %d seeks mean %.2f ms worst %.2f ms (to frame %ld of %ld)\n",
              label, seek_figures.checkpoints, seek_figures.checkpoint_bytes / 1048576.0, timed_seeks,
              seek_figures.total_ms / timed_seeks, seek_figures.worst_ms, seek_figures.worst_at, seek_figures.length);
  if (only_stage == 0) return;
  theatre_totals.frames += seek_figures.length;
  theatre_totals.checkpoints += seek_figures.checkpoints;
  theatre_totals.bytes += seek_figures.checkpoint_bytes;
  theatre_totals.worst_ms = std::max(theatre_totals.worst_ms, seek_figures.worst_ms);
}

void print_theatre_totals() {
  std::printf("theatre over stages 1-6 played alone (a whole game's worth): %ld frames, %zu checkpoints, %.1f MB "
              "(every %ld frames and at each stage start), worst seek %.2f ms\n",
              theatre_totals.frames, theatre_totals.checkpoints, theatre_totals.bytes / 1048576.0, checkpoint_interval,
              theatre_totals.worst_ms);
}

// Stages played alone, each recorded first by the autopilot on a seed that clears it.
struct StageScene {
  int stage, difficulty;
  std::uint32_t seed;
  const char* what;
};
constexpr StageScene stage_scenes[] = {
    {2, 0, 2, "rows of ground works, walkers, beams, the twin craft and the platform"},
    {3, 1, 2, "ring carriers, the six-armed rotating beam and the crab fortress"},
    {4, 0, 2, "the battleship with its walls and the walker"},
    {5, 0, 2, "the densest stage: ground works, carriers, bouncers, the barge and the orrery"},
    {6, 0, 2, "armoured waves, the giant and the demon"},
};

void bench_stage(const StageScene& scene) {
  seed_autopilot(scene.seed);
  GameSummary recorded = play_game(Normal, scene.difficulty, scene.stage, autopilot_frame, nullptr, scene.stage);
  std::printf("recorded stage-%d run (%s): %s\n", scene.stage, scene.what, summary_json(recorded).c_str());
  headless::set_keyboard(0);
  char label[32];
  std::snprintf(label, sizeof label, "stage-%d replay", scene.stage);
  print(label, "no-draw", time_replay(false, scene.difficulty, scene.stage, scene.stage));
  print(label, "draw-log", time_replay(true, scene.difficulty, scene.stage, scene.stage));
  theatre_figures(label, scene.difficulty, scene.stage, scene.stage);
}

constexpr long render_pictures = 20;

// Runs the program with the arguments, its output discarded; true when it ends with exit code 0.
bool run_quietly(std::vector<std::string> args) {
  std::fflush(stdout);
  const pid_t pid = fork();
  if (pid == 0) {
    if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) _exit(126);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The replay in replay_buffer (a normal game of `game_frames` stage frames) rendered as
// render_pictures PNGs spread over it, timed as a whole process: start-up and picture loading
// included, as a contact sheet of a stage costs.
void bench_render(long game_frames) {
  namespace fs = std::filesystem;
  std::string folder = (fs::temp_directory_path() / "tavirna-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) return;
  const std::string replay = folder + "/game.rpy";
  const long step = std::max(1L, (game_frames - 1) / (render_pictures - 1));
  const long last = 1 + step * (render_pictures - 1);
  char frames[64];
  std::snprintf(frames, sizeof frames, "1:%ld:%ld", last, step);
  auto t = std::chrono::steady_clock::now();
  const bool ok = write_file_safely(replay, std::as_bytes(std::span(replay_buffer))) &&
                  run_quietly({render_tool_path(), replay, "--difficulty", "normal", "--frames", frames, "--out",
                               folder + "/pictures"});
  const Figure f{last, seconds_since(t)};
  std::error_code ec;
  fs::remove_all(folder, ec);
  if (ok)
    print("stage-1 render, 20 PNGs", "real-draw", f);
  else
    std::printf("stage-1 render: %s did not run\n", render_tool_path().c_str());
}

}  // namespace

int bench(long frames) {
  prepare_game();
  seed_autopilot(5);  // a game that clears stage 1
  GameSummary recorded = play_game(Normal, 1, 1, autopilot_frame);
  std::printf("recorded stage-1 game: %s\n", summary_json(recorded).c_str());
  headless::set_keyboard(0);
  print("stage-1 replay", "no-draw", time_replay(false, 1, 1, 0));
  print("stage-1 replay", "draw-log", time_replay(true, 1, 1, 0));
  theatre_figures("stage-1 game", 1, 1, 0);
  bench_render(recorded.stage_frames);
  print("crowd (800 bullets, 60 foes)", "no-draw", time_crowd(frames, false));
  print("crowd (800 bullets, 60 foes)", "draw-log", time_crowd(frames, true));
  theatre_totals = TheatreTotals{};
  seed_autopilot(5);
  play_game(Normal, 1, 1, autopilot_frame, nullptr, 1);  // stage 1 alone, for the totals below
  headless::set_keyboard(0);
  theatre_figures("stage-1", 1, 1, 1);
  for (const StageScene& scene : stage_scenes) bench_stage(scene);
  print_theatre_totals();
  return 0;
}

}  // namespace tav::companion
