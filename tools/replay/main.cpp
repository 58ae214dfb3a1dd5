// tavirna-replay: the command-line companion. Plays replays headless, records games with the
// autopilot, renders frames of a replay to PNG (through tavirna-render) and benchmarks the simulation.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "objects/object.h"
#include "objects/state_hash.h"
#include "persist/replay_files.h"
#include "persist/safe_file.h"
#include "platform/headless/headless.h"
#include "replay/autopilot.h"
#include "replay/runner.h"
#include "services/input.h"
#include "services/run_state.h"

namespace tav::companion {
namespace {

constexpr const char* usage = R"(usage: tavirna-replay COMMAND [OPTIONS]

commands:
  run FILE --difficulty D [--trace] [--last-stage N]
      play a replay file headless to its end and print a JSON summary
      (score, stage, result, frames, hits, hash); --trace prints each frame's state hash
  record --difficulty D --out FILE [--seed N] [--last-stage N]
      let the autopilot play a normal game, save its replay, print the summary
  render FILE --difficulty D --frames A:B:STEP --out DIR
      write PNG screenshots of those frames of the replay, drawn by the real renderer
  bench [--frames N]
      simulated frames per second on fixed scenes, with and without drawing

D is easy, normal, hard, insane or 0..3. --last-stage ends the game once that stage is cleared.
)";

struct Args {
  std::string command;
  std::string file;
  int difficulty = -1;
  bool trace = false;
  std::string out;
  std::uint32_t seed = 1;
  int last_stage = 6;
  std::string frames;
  long bench_frames = 20000;
};

[[noreturn]] void fail(const std::string& message) {
  std::fprintf(stderr, "tavirna-replay: %s\n(see tavirna-replay --help)\n", message.c_str());
  std::exit(2);
}

std::optional<long> parse_number(const char* text) {
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  if (!text[0] || *end) return std::nullopt;
  return v;
}

Args parse_args(int argc, char** argv) {
  Args a;
  if (argc < 2) fail("missing command");
  a.command = argv[1];
  for (int i = 2; i < argc; ++i) {
    std::string opt = argv[i];
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) fail("option " + opt + " needs a value");
      return argv[++i];
    };
    auto number = [&](long lo, long hi) {
      const char* v = value();
      auto n = parse_number(v);
      if (!n || *n < lo || *n > hi) fail("bad value for " + opt + ": " + v);
      return *n;
    };
    if (opt == "--difficulty") {
      a.difficulty = parse_difficulty(value());
      if (a.difficulty < 0) fail("unknown difficulty: " + std::string(argv[i]));
    } else if (opt == "--trace") {
      a.trace = true;
    } else if (opt == "--out") {
      a.out = value();
    } else if (opt == "--seed") {
      a.seed = static_cast<std::uint32_t>(number(0, 4294967295L));
    } else if (opt == "--last-stage") {
      a.last_stage = static_cast<int>(number(1, 6));
    } else if (opt == "--frames") {
      a.frames = value();
    } else if (opt.rfind("--", 0) == 0) {
      fail("unknown option " + opt);
    } else if (a.file.empty()) {
      a.file = opt;
    } else {
      fail("unexpected argument " + opt);
    }
  }
  return a;
}

void print_trace(long frame) { std::printf("%ld %s\n", frame, hex_hash(hash_game_state()).c_str()); }

void autopilot_frame(long) { headless::set_keyboard(autopilot_input()); }

int command_run(const Args& a) {
  if (a.file.empty()) fail("run needs a replay FILE");
  if (a.difficulty < 0) fail("run needs --difficulty");
  prepare_game();
  load_replay(a.file);  // missing or short files fill up with '0' bytes, as the game does
  GameSummary s = play_game(Replay, a.difficulty, a.last_stage, a.trace ? print_trace : nullptr);
  std::printf("%s\n", summary_json(s).c_str());
  return 0;
}

int command_record(const Args& a) {
  if (a.difficulty < 0) fail("record needs --difficulty");
  if (a.out.empty()) fail("record needs --out FILE");
  prepare_game();
  seed_autopilot(a.seed);
  headless::set_keyboard(0);
  GameSummary s = play_game(Normal, a.difficulty, a.last_stage, autopilot_frame);
  auto bytes = std::as_bytes(std::span(replay_buffer));
  if (!write_file_safely(a.out, bytes)) {
    std::fprintf(stderr, "tavirna-replay: cannot write %s\n", a.out.c_str());
    return 1;
  }
  std::printf("%s\n", summary_json(s).c_str());
  return 0;
}

// Rendering needs the real renderer, so it runs in the SDL build of the companion beside this one.
int command_render(int argc, char** argv) {
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  std::string renderer = (self.parent_path() / "tavirna-render").string();
  std::vector<char*> args{renderer.data()};
  for (int i = 2; i < argc; ++i) args.push_back(argv[i]);
  args.push_back(nullptr);
  execv(renderer.c_str(), args.data());
  std::fprintf(stderr, "tavirna-replay: cannot start %s\n", renderer.c_str());
  return 1;
}

}  // namespace

int bench(long frames);

}  // namespace tav::companion

int main(int argc, char** argv) {
  using namespace tav::companion;
  if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(usage, stdout);
    return 0;
  }
  Args a = parse_args(argc, argv);
  if (a.command == "run") return command_run(a);
  if (a.command == "record") return command_record(a);
  if (a.command == "render") return command_render(argc, argv);
  if (a.command == "bench") return bench(a.frames.empty() ? 20000 : std::atol(a.frames.c_str()));
  fail("unknown command " + a.command);
}
