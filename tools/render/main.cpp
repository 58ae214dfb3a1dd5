// tavirna-render: plays a replay through the real SDL renderer (run it with SDL_VIDEODRIVER=offscreen
// for no window) and saves chosen frames as PNG. Started by `tavirna-replay render`.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "persist/game_folders.h"
#include "persist/replay_files.h"
#include "platform/platform.h"
#include "replay/runner.h"
#include "services/run_state.h"

namespace tav::companion {
namespace {

long first_frame = 0, last_frame = 0, step = 1;
std::string out_dir;
int saved = 0;

// The game's own screenshot operation: the frame as drawn, before it is presented.
void save_frame(long frame) {
  if (frame < first_frame || frame > last_frame || (frame - first_frame) % step != 0) return;
  char name[64];
  std::snprintf(name, sizeof name, "frame_%06ld.png", frame);
  if (SaveScreenPng((std::filesystem::path(out_dir) / name).string().c_str()) == 0) ++saved;
}

void stop_after_last(long frame) {
  if (frame >= last_frame) {
    stage_over = 1;
    stage = 0;
  }
}

[[noreturn]] void fail(const char* message) {
  std::fprintf(stderr, "tavirna-render: %s\nusage: tavirna-render FILE --difficulty D --frames A:B:STEP --out DIR [--stage N]\n", message);
  std::exit(2);
}

}  // namespace
}  // namespace tav::companion

int main(int argc, char** argv) {
  using namespace tav::companion;
  std::string file, frames;
  int difficulty = -1;
  int only_stage = 0;
  for (int i = 1; i < argc; ++i) {
    std::string opt = argv[i];
    if (opt == "--difficulty" && i + 1 < argc) difficulty = parse_difficulty(argv[++i]);
    else if (opt == "--frames" && i + 1 < argc) frames = argv[++i];
    else if (opt == "--out" && i + 1 < argc) out_dir = argv[++i];
    else if (opt == "--stage" && i + 1 < argc) only_stage = std::atoi(argv[++i]);
    else if (opt.rfind("--", 0) != 0 && file.empty()) file = opt;
    else fail(("bad argument " + opt).c_str());
  }
  if (file.empty() || difficulty < 0 || out_dir.empty()) fail("FILE, --difficulty and --out are required");
  if (only_stage < 0 || only_stage > 6) fail("--stage must be 1..6");
  if (std::sscanf(frames.c_str(), "%ld:%ld:%ld", &first_frame, &last_frame, &step) != 3 || first_frame < 1 ||
      last_frame < first_frame || step < 1)
    fail("--frames must be A:B:STEP with 1 <= A <= B and STEP >= 1");
  std::error_code ec;
  std::filesystem::create_directories(out_dir, ec);
  file = std::filesystem::absolute(file).string();
  out_dir = std::filesystem::absolute(out_dir).string();

  setenv("SDL_VIDEODRIVER", getenv("SDL_VIDEODRIVER") ? getenv("SDL_VIDEODRIVER") : "offscreen", 1);
  setenv("SDL_AUDIODRIVER", getenv("SDL_AUDIODRIVER") ? getenv("SDL_AUDIODRIVER") : "dummy", 1);
  // The game's data, wherever it lies: beside the tool, or in an install's share folder.
  tav::SetDataFolder(tav::game_folders_of_this_process(argv[0]).data.c_str());
  tav::SetWindowed(1);
  if (tav::StartKit() != 0) fail("cannot start SDL");
  tav::SetTransparentColour(255, 0, 255);
  prepare_game();
  tav::load_replay(file);
  GameSummary s = play_game(tav::Replay, difficulty, 6, stop_after_last, save_frame, only_stage);
  std::printf("%s\nsaved %d frames to %s\n", summary_json(s).c_str(), saved, out_dir.c_str());
  tav::EndKit();
  return saved > 0 ? 0 : 1;
}
