// tavirna-replay: the command-line companion. Plays replays headless, records games with the
// autopilot, renders frames of a replay to PNG (through tavirna-render) and benchmarks the simulation.
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "objects/object.h"
#include "shell/game_hash.h"
#include "persist/game_folders.h"
#include "persist/replay_files.h"
#include "persist/safe_file.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "replay/autopilot.h"
#include "replay/checks.h"
#include "replay/runner.h"
#include "services/input.h"
#include "services/run_state.h"
#include "version.h"

namespace tav::companion {
namespace {

constexpr const char* usage = R"(usage: tavirna-replay COMMAND [OPTIONS]

commands:
  run FILE --difficulty D [--trace] [--last-stage N] [--stage N]
      play a replay file headless to its end and print a JSON summary
      (score, stage, result, frames, hits, hash); --trace prints each frame's state hash
  record --difficulty D --out FILE [--seed N] [--last-stage N] [--stage N]
      let the autopilot play a normal game, save its replay, print the summary
  render FILE --difficulty D --frames A:B:STEP --out DIR [--stage N] [--scale K]
      write PNG screenshots of those frames of the replay, drawn by the real renderer;
      frames past the game's end are left out (with a note), a range wholly past it is refused;
      --scale K (1..4, default 1) draws them as a window K times 640x480 would, from the
      twice-size pictures from 2 up, and saves them at that size
  bench [--frames N]
      simulated frames per second on fixed scenes, with and without drawing, and while
      rendering 20 pictures of a stage-1 game

D is easy, normal, hard, insane or 0..3. --last-stage ends the game once that stage is cleared.
--stage N plays stage N alone from its start, as practice does (a recording made with --stage N
plays back with --stage N); the summary's stage is N + 1 when it was cleared.
--version prints the version.
)";

struct Args {
  std::string command;
  std::string file;
  int difficulty = -1;
  bool trace = false;
  std::string out;
  std::uint32_t seed = 1;
  int last_stage = 6;
  int only_stage = 0;  // 0: the whole game
  std::optional<std::string> frames;
  int scale = 1;  // render: the window multiple drawn at
};

// The options each command takes; anything else is refused rather than silently ignored.
struct CommandRule {
  const char* name;
  bool takes_file;
  std::array<const char*, 6> options;
};
constexpr std::array<CommandRule, 4> command_rules{{
    {"run", true, {"--difficulty", "--trace", "--stage", "--last-stage"}},
    {"record", false, {"--difficulty", "--out", "--seed", "--stage", "--last-stage"}},
    {"render", true, {"--difficulty", "--frames", "--out", "--stage", "--scale"}},
    {"bench", false, {"--frames"}},
}};

[[noreturn]] void fail(const std::string& message) {
  std::fprintf(stderr, "tavirna-replay: %s\n\n%s", message.c_str(), usage);
  std::exit(2);
}

// A file the command cannot use: the arguments were right, so no usage.
[[noreturn]] void fail_on_file(const std::string& message) {
  std::fprintf(stderr, "tavirna-replay: %s\n", message.c_str());
  std::exit(1);
}

const CommandRule& rule_for(const std::string& command) {
  for (const CommandRule& r : command_rules)
    if (command == r.name) return r;
  fail("unknown command " + command);
}

bool allows(const CommandRule& rule, const std::string& option) {
  for (const char* o : rule.options)
    if (o != nullptr && option == o) return true;
  return false;
}

Args parse_args(int argc, char** argv) {
  Args a;
  if (argc < 2) fail("missing command");
  a.command = argv[1];
  const CommandRule& rule = rule_for(a.command);
  bool last_stage_given = false;
  for (int i = 2; i < argc; ++i) {
    std::string opt = argv[i];
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) fail("option " + opt + " needs a value");
      return argv[++i];
    };
    auto number = [&](long lo, long hi) {
      const char* v = value();
      auto n = parse_number(v);
      if (!n || *n < lo || *n > hi)
        fail("bad value for " + opt + ": " + v + " (" + std::to_string(lo) + ".." + std::to_string(hi) + ")");
      return *n;
    };
    if (opt.rfind("-", 0) == 0 && opt.size() > 1) {
      if (!allows(rule, opt)) fail("unknown option " + opt + " for " + a.command);
    } else if (rule.takes_file && a.file.empty()) {
      a.file = opt;
      continue;
    } else {
      fail("unexpected argument " + opt);
    }
    if (opt == "--difficulty") {
      a.difficulty = parse_difficulty(value());
      if (a.difficulty < 0) fail("unknown difficulty: " + std::string(argv[i]));
    } else if (opt == "--trace") {
      a.trace = true;
    } else if (opt == "--out") {
      a.out = value();
      if (a.out.empty()) fail("--out needs a non-empty path");
    } else if (opt == "--seed") {
      a.seed = static_cast<std::uint32_t>(number(0, 4294967295L));
    } else if (opt == "--stage") {
      a.only_stage = static_cast<int>(number(1, 6));
    } else if (opt == "--last-stage") {
      a.last_stage = static_cast<int>(number(1, 6));
      last_stage_given = true;
    } else if (opt == "--frames") {
      a.frames = value();
    } else if (opt == "--scale") {
      a.scale = static_cast<int>(number(1, 4));
    }
  }
  if (rule.takes_file && a.file.empty()) fail(a.command + " needs a replay FILE");
  if (allows(rule, "--difficulty") && a.difficulty < 0) fail(a.command + " needs --difficulty");
  if (allows(rule, "--out") && a.out.empty()) fail(a.command + " needs --out");
  if (last_stage_given && a.only_stage > 0) fail("--stage plays one stage; --last-stage does not go with it");
  return a;
}

// A replay FILE the tool plays: a folder, a missing or unreadable file is an error; a file of the
// wrong size plays padded or cut as the game loads it, with a warning.
void check_replay_file(const std::string& path, bool warn_on_size = true) {
  if (auto problem = replay_file_problem(path)) fail_on_file(*problem);
  if (!warn_on_size) return;
  if (auto warning = replay_size_warning(path)) std::fprintf(stderr, "tavirna-replay: %s\n", warning->c_str());
}

void print_trace(long frame) { std::printf("%ld %s\n", frame, hex_hash(hash_game_state()).c_str()); }

void autopilot_frame(long) { headless::set_keyboard(autopilot_input()); }

int command_run(const Args& a) {
  check_replay_file(a.file);
  prepare_game();
  load_replay(a.file);
  GameSummary s =
      play_game(Replay, a.difficulty, a.last_stage, a.trace ? print_trace : nullptr, nullptr, a.only_stage);
  std::printf("%s\n", summary_json(s).c_str());
  return 0;
}

int command_record(const Args& a) {
  prepare_game();
  seed_autopilot(a.seed);
  headless::set_keyboard(0);
  GameSummary s = play_game(Normal, a.difficulty, a.last_stage, autopilot_frame, nullptr, a.only_stage);
  auto bytes = std::as_bytes(std::span(replay_buffer));
  if (!write_file_safely(a.out, bytes)) {
    std::fprintf(stderr, "tavirna-replay: cannot write %s\n", a.out.c_str());
    return 1;
  }
  std::printf("%s\n", summary_json(s).c_str());
  return 0;
}

long frame_limit = 0;

void stop_at_frame_limit(long frame) {
  if (frame >= frame_limit) {
    run_state.stage_over = 1;
    stage = 0;
  }
}

// The stage frames the replay plays, counted up to `limit` at most (headless, so it takes moments).
long frames_played(const Args& a, long limit) {
  prepare_game();
  load_replay(a.file);
  frame_limit = limit;
  return play_game(Replay, a.difficulty, 6, stop_at_frame_limit, nullptr, a.only_stage).stage_frames;
}

// Rendering needs the real renderer, so it runs in the SDL build of the companion beside this one.
// Everything is checked here first, the frames against the game's length too: a range past the
// game's end is refused, one that runs over it is cut at the end, with a note.
int command_render(const Args& a) {
  auto range = parse_frame_range(a.frames.value_or(""));
  if (!range) fail("--frames must be A:B:STEP with 1 <= A <= B and STEP >= 1, each a whole number that fits");
  check_replay_file(a.file, false);  // the renderer warns about the size itself
  const long played = frames_played(a, range->last);
  if (played < range->first)
    fail_on_file("frames from " + std::to_string(range->first) + " are past the game's end: " + a.file +
                 " plays " + std::to_string(played) + " frames");
  if (auto problem = output_folder_problem(a.out)) fail_on_file(*problem);
  if (played < range->last) {
    range->last = played;
    std::fprintf(stderr, "tavirna-replay: the game ends at frame %ld; rendering frames %s\n", played,
                 frame_range_text(*range).c_str());
  }
  std::string renderer = render_tool_path();
  std::vector<std::string> args{renderer, a.file, "--difficulty", std::to_string(a.difficulty),
                                "--frames", frame_range_text(*range), "--out", a.out};
  if (a.only_stage > 0) args.insert(args.end(), {"--stage", std::to_string(a.only_stage)});
  if (a.scale != 1) args.insert(args.end(), {"--scale", std::to_string(a.scale)});
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  execv(renderer.c_str(), argv.data());
  std::fprintf(stderr, "tavirna-replay: cannot start %s\n", renderer.c_str());
  return 1;
}

}  // namespace

int bench(long frames);

namespace {

int command_bench(const Args& a) {
  long frames = 20000;
  if (a.frames) {
    auto n = parse_number(a.frames->c_str());
    if (!n || *n < 1 || *n > 100000000) fail("bad value for --frames: '" + *a.frames + "' (1..100000000)");
    frames = *n;
  }
  return bench(frames);
}

}  // namespace

}  // namespace tav::companion

int main(int argc, char** argv) {
  using namespace tav::companion;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(usage, stdout);
      return 0;
    }
  if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("tavirna-replay %s\n", tav::version_text());
    return 0;
  }
  // The game's data, wherever it lies: beside the tool, or in an install's share folder.
  tav::SetDataFolder(tav::game_folders_of_this_process(argv[0]).data.c_str());
  Args a = parse_args(argc, argv);
  if (a.command == "run") return command_run(a);
  if (a.command == "record") return command_record(a);
  if (a.command == "render") return command_render(a);
  return command_bench(a);
}
