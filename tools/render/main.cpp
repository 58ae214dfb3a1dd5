// tavirna-render: plays a replay through the real SDL renderer (run it with SDL_VIDEODRIVER=offscreen
// for no window) and saves chosen frames as PNG. Started by `tavirna-replay render`.
// --scale K draws as a window K times 640x480 would (from the twice-size pictures from 2 up) and
// saves the frames at that size.
// It runs as fast as the machine allows: no frame is presented or waited for, and only the frames
// it saves are drawn. The others still run the whole drawing pass (it carries part of the stage
// flow: scroll speeds, the clear count, the warp) with the drawing operations switched off, so a
// saved picture is the one the game showed at that frame.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "persist/game_folders.h"
#include "persist/replay_files.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_tool.h"
#include "replay/checks.h"
#include "replay/runner.h"
#include "services/run_state.h"
#include "shell/shell.h"

namespace tav::companion {
namespace {

FrameRange frames;
std::string out_dir;
int saved = 0;
std::string write_error;  // the first picture that could not be written
bool progress_shown = false;

constexpr long progress_every = 256;

bool wanted(long frame) {
  return frame >= frames.first && frame <= frames.last && (frame - frames.first) % frames.step == 0;
}

// The game's own screenshot operation: the frame as drawn, before it is presented.
void save_frame(long frame) {
  if (!wanted(frame) || !write_error.empty()) return;
  char name[64];
  std::snprintf(name, sizeof name, "frame_%06ld.png", frame);
  const std::string path = (std::filesystem::path(out_dir) / name).string();
  if (SaveScreenPng(path.c_str()) == 0)
    ++saved;
  else
    write_error = "cannot write " + path;
}

// One line on a terminal, rewritten in place; nothing when stderr goes to a file or a pipe.
void show_progress(long frame) {
  static const bool on_terminal = isatty(STDERR_FILENO) == 1;
  if (!on_terminal || (frame % progress_every != 0 && !wanted(frame) && frame != frames.last)) return;
  std::fprintf(stderr, "\rtavirna-render: frame %ld of %ld, %d files written", frame, frames.last, saved);
  progress_shown = true;
}

// After each frame: the next one is drawn only if it is saved; the game ends after the last
// wanted frame, or once a picture could not be written.
void after_frame(long frame) {
  SetDrawingEnabled(wanted(frame + 1) ? 1 : 0);
  show_progress(frame);
  if (frame >= frames.last || !write_error.empty()) {
    run_state.stage_over = 1;
    stage = 0;
  }
}

constexpr const char* usage =
    "usage: tavirna-render FILE --difficulty D --frames A:B:STEP --out DIR [--stage N] [--scale K]\n";

[[noreturn]] void fail(const std::string& message) {
  std::fprintf(stderr, "tavirna-render: %s\n%s", message.c_str(), usage);
  std::exit(2);
}

[[noreturn]] void fail_on_file(const std::string& message) {
  std::fprintf(stderr, "tavirna-render: %s\n", message.c_str());
  std::exit(1);
}

}  // namespace
}  // namespace tav::companion

int main(int argc, char** argv) {
  using namespace tav::companion;
  std::string file, frame_text;
  int difficulty = -1;
  long only_stage = 0;
  long scale = 1;
  for (int i = 1; i < argc; ++i) {
    std::string opt = argv[i];
    if (opt == "--difficulty" && i + 1 < argc) {
      difficulty = parse_difficulty(argv[++i]);
      if (difficulty < 0) fail("unknown difficulty: " + std::string(argv[i]));
    } else if (opt == "--frames" && i + 1 < argc) {
      frame_text = argv[++i];
    } else if (opt == "--out" && i + 1 < argc) {
      out_dir = argv[++i];
    } else if (opt == "--stage" && i + 1 < argc) {
      auto n = parse_number(argv[++i]);
      if (!n || *n < 1 || *n > 6) fail("--stage must be 1..6");
      only_stage = *n;
    } else if (opt == "--scale" && i + 1 < argc) {
      auto n = parse_number(argv[++i]);
      if (!n || *n < 1 || *n > 4) fail("--scale must be 1..4");
      scale = *n;
    } else if (opt.rfind("-", 0) != 0 && file.empty()) {
      file = opt;
    } else {
      fail("bad argument " + opt);
    }
  }
  if (file.empty() || difficulty < 0 || out_dir.empty()) fail("FILE, --difficulty and --out are required");
  auto range = parse_frame_range(frame_text);
  if (!range) fail("--frames must be A:B:STEP with 1 <= A <= B and STEP >= 1, each a whole number that fits");
  frames = *range;
  if (auto problem = replay_file_problem(file)) fail_on_file(*problem);
  if (auto warning = replay_size_warning(file)) std::fprintf(stderr, "tavirna-render: %s\n", warning->c_str());
  if (auto problem = output_folder_problem(out_dir)) fail_on_file(*problem);
  std::error_code ec;
  file = std::filesystem::absolute(file).string();
  out_dir = std::filesystem::absolute(out_dir).string();

  setenv("SDL_VIDEODRIVER", getenv("SDL_VIDEODRIVER") ? getenv("SDL_VIDEODRIVER") : "offscreen", 1);
  setenv("SDL_AUDIODRIVER", getenv("SDL_AUDIODRIVER") ? getenv("SDL_AUDIODRIVER") : "dummy", 1);
  // The game's data, wherever it lies: beside the tool, or in an install's share folder.
  tav::SetDataFolder(tav::game_folders_of_this_process(argv[0]).data.c_str());
  tav::SetWindowed(1);
  tav::sdl::set_exact_window_scale(static_cast<int>(scale));
  if (tav::StartKit() != 0) fail_on_file("cannot start SDL");
  tav::SetTransparentColour(255, 0, 255);
  prepare_game();
  tav::load_replay(file);
  tav::SetDrawingEnabled(wanted(1) ? 1 : 0);
  tav::stage_frame_watch.unshown = true;  // no frame is presented, so none waits for its turn
  GameSummary s = play_game(tav::Replay, difficulty, 6, after_frame, save_frame, static_cast<int>(only_stage));
  tav::SetDrawingEnabled(1);
  tav::EndKit();
  if (progress_shown) std::fputc('\n', stderr);
  if (!write_error.empty()) fail_on_file(write_error);
  if (s.stage_frames < frames.first)
    fail_on_file("frames from " + std::to_string(frames.first) + " are past the game's end: it plays " +
                 std::to_string(s.stage_frames) + " frames");
  if (s.stage_frames < frames.last)
    std::fprintf(stderr, "tavirna-render: the game ends at frame %ld; the frames after it were not rendered\n",
                 s.stage_frames);
  std::printf("%s\nsaved %d frames to %s\n", summary_json(s).c_str(), saved, out_dir.c_str());
  return saved > 0 ? 0 : 1;
}
