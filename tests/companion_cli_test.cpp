// The companion's command line, run as the real binary: files it cannot play are errors, a file of
// the wrong size plays with a warning, and every command refuses options and values it does not
// know with its usage and a non-zero exit instead of guessing. So does the render sibling run
// directly, and a render saves the same pictures whichever frames before it were drawn.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "test_dirs.h"

namespace {

struct Outcome {
  int exit_code = -1;
  bool in_time = true;  // false: killed at the time limit
  std::string out, err;
};

// A refusal comes at once; a tool still running after this was going to run until killed.
constexpr auto refusal_time = std::chrono::seconds(1);
// A render starts SDL and loads every picture first.
constexpr auto render_time = std::chrono::seconds(60);

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the tool (tavirna-replay or tavirna-render) with the arguments (no shell: each is passed as
// it stands); killed once `limit` has passed.
Outcome run_tool(const char* tool, const std::vector<std::string>& args,
                 std::chrono::milliseconds limit = std::chrono::seconds(600)) {
  const std::string exe = std::string(TAVIRNA_BINARY_DIR) + "/" + tool;
  pid_t pid = fork();
  if (pid == 0) {
    if (!freopen("out.txt", "w", stdout) || !freopen("err.txt", "w", stderr)) _exit(126);
    // A render runs the SDL sibling, whose video driver keeps a few allocations until exit; those
    // are not ours, and the leak checker would turn them into a failed exit.
    if (std::string(tool) == "tavirna-render" || (!args.empty() && args[0] == "render"))
      setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    std::vector<char*> argv{const_cast<char*>(exe.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(exe.c_str(), argv.data());
    _exit(127);
  }
  Outcome o;
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  pid_t done = 0;
  while (pid > 0 && (done = waitpid(pid, &status, WNOHANG)) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      o.in_time = false;
      kill(pid, SIGKILL);
      done = waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (done == pid && WIFEXITED(status)) o.exit_code = WEXITSTATUS(status);
  o.out = slurp("out.txt");
  o.err = slurp("err.txt");
  return o;
}

Outcome run_companion(const std::vector<std::string>& args) { return run_tool("tavirna-replay", args); }

std::string joined(const std::vector<std::string>& args) {
  std::string text;
  for (const std::string& a : args) text += a + " ";
  return text;
}

class CompanionCli : public ::testing::Test {
 protected:
  tav::testing::TempDir dir;
};

TEST_F(CompanionCli, ReplayFilesItCannotPlayAreErrors) {
  std::filesystem::create_directory("folder.rpy");
  dir.write("locked.rpy", std::string(360000, '\0'));
  chmod("locked.rpy", 0);
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  std::vector<Case> cases = {
      {{"run", "missing.rpy", "--difficulty", "normal"}, "no such file"},
      {{"run", "folder.rpy", "--difficulty", "normal"}, "folder"},
      {{"run", "/proc/self/mem", "--difficulty", "normal"}, "cannot read"},  // opens, but reading fails
      {{"run", "/dev/null", "--difficulty", "normal"}, "not a plain file"},
      {{"render", "missing.rpy", "--difficulty", "normal", "--frames", "1:2:1", "--out", "shots"}, "no such file"},
      {{"render", "folder.rpy", "--difficulty", "normal", "--frames", "1:2:1", "--out", "shots"}, "folder"},
  };
  if (geteuid() != 0)  // permissions do not stop root
    cases.push_back({{"run", "locked.rpy", "--difficulty", "normal"}, "cannot open"});
  for (const Case& c : cases) {
    Outcome o = run_companion(c.args);
    const std::string what = c.args[0] + " " + c.args[1];
    EXPECT_NE(o.exit_code, 0) << what;
    EXPECT_NE(o.err.find(c.says), std::string::npos) << what << ": " << o.err;
    EXPECT_EQ(o.out, "") << what << ": no summary of a game that was never recorded";
  }
  EXPECT_FALSE(std::filesystem::exists("shots")) << "render stopped before making its output folder";
}

TEST_F(CompanionCli, WrongSizeFilePlaysPaddedWithAWarning) {
  dir.write("short.rpy", std::string(100, '\0'));
  Outcome o = run_companion({"run", "short.rpy", "--difficulty", "normal", "--last-stage", "1"});
  EXPECT_EQ(o.exit_code, 0) << o.err;
  EXPECT_NE(o.err.find("warning"), std::string::npos) << o.err;
  EXPECT_NE(o.err.find("100 bytes"), std::string::npos) << o.err;
  EXPECT_NE(o.out.find("\"score\""), std::string::npos) << o.out;
}

TEST_F(CompanionCli, UnknownOptionsAndBadValuesGiveUsage) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const Case cases[] = {
      {{}, "missing command"},
      {{"frobnicate"}, "unknown command"},
      {{"run", "--difficulty", "normal"}, "needs a replay FILE"},
      {{"run", "x.rpy"}, "needs --difficulty"},
      {{"run", "x.rpy", "--difficulty"}, "needs a value"},
      {{"run", "x.rpy", "--difficulty", "medium"}, "unknown difficulty"},
      {{"run", "x.rpy", "--difficulty", "4"}, "unknown difficulty"},
      {{"run", "x.rpy", "--difficulty", "normal", "--seed", "3"}, "unknown option --seed"},
      {{"run", "x.rpy", "--difficulty", "normal", "--bogus"}, "unknown option --bogus"},
      {{"run", "x.rpy", "--difficulty", "normal", "-t"}, "unknown option -t"},
      {{"run", "x.rpy", "--difficulty", "normal", "--last-stage", "7"}, "bad value"},
      {{"run", "x.rpy", "--difficulty", "normal", "--stage", "0"}, "bad value"},
      {{"run", "x.rpy", "--difficulty", "normal", "--stage", "2x"}, "bad value"},
      {{"run", "x.rpy", "y.rpy", "--difficulty", "normal"}, "unexpected argument"},
      {{"record", "--difficulty", "normal"}, "needs --out"},
      {{"record", "--difficulty", "normal", "--out", ""}, "non-empty"},
      {{"record", "--difficulty", "normal", "--out", "r.rpy", "--seed", "-1"}, "bad value"},
      {{"record", "--difficulty", "normal", "--out", "r.rpy", "--seed", "99999999999"}, "bad value"},
      {{"record", "--difficulty", "normal", "--out", "r.rpy", "--trace"}, "unknown option --trace"},
      {{"record", "extra", "--difficulty", "normal", "--out", "r.rpy"}, "unexpected argument"},
      {{"record", "--difficulty", "normal", "--out", "r.rpy", "--stage", "3", "--last-stage", "4"}, "--last-stage"},
      {{"render", "x.rpy", "--difficulty", "normal", "--out", "d", "--frames", "5:2:1"}, "--frames must be"},
      {{"render", "x.rpy", "--difficulty", "normal", "--out", "d", "--frames", "1:2:0"}, "--frames must be"},
      {{"render", "x.rpy", "--difficulty", "normal", "--out", "d", "--frames", "1:2:1x"}, "--frames must be"},
      {{"render", "x.rpy", "--difficulty", "normal", "--out", "d"}, "--frames must be"},
      {{"render", "x.rpy", "--difficulty", "normal", "--frames", "1:2:1"}, "needs --out"},
      {{"render", "x.rpy", "--difficulty", "normal", "--frames", "1:2:1", "--out", "d", "--seed", "2"},
       "unknown option --seed"},
      {{"render", "x.rpy", "--difficulty", "normal", "--frames", "1:2:1", "--out", "d", "--stage", "7"}, "bad value"},
      {{"render", "x.rpy", "--difficulty", "normal", "--out", "d", "--frames", "1:99999999999999999999:1"},
       "--frames must be"},  // overflows
      {{"render", "x.rpy", "--difficulty", "normal", "--out", "d", "--frames", "1:2:100000000000000000000"},
       "--frames must be"},
      {{"render", "x.rpy", "--difficulty", "normal", "--out", "d", "--frames", "+1:2:1"}, "--frames must be"},
      {{"render", "x.rpy", "--difficulty", "normal", "--out", "d", "--frames", " 1:2:1"}, "--frames must be"},
      {{"render", "x.rpy", "--difficulty", "normal", "--out", "d", "--frames", "1::1"}, "--frames must be"},
      {{"render", "x.rpy", "--difficulty", "normal", "--out", "d", "--frames", "1:2"}, "--frames must be"},
      {{"render", "x.rpy", "--difficulty", "normal", "--frames", "1:2:1", "--out", "d", "--scale", "0"},
       "bad value for --scale: 0 (1..4)"},
      {{"render", "x.rpy", "--difficulty", "normal", "--frames", "1:2:1", "--out", "d", "--scale", "7"},
       "bad value for --scale: 7 (1..4)"},
      {{"render", "x.rpy", "--difficulty", "normal", "--frames", "1:2:1", "--out", "d", "--scale", "1.5"}, "bad value"},
      {{"render", "x.rpy", "--difficulty", "normal", "--frames", "1:2:1", "--out", "d", "--scale"}, "needs a value"},
      {{"run", "x.rpy", "--difficulty", "normal", "--scale", "2"}, "unknown option --scale"},
      {{"bench", "--frames", ""}, "bad value"},
      {{"bench", "--frames", "99999999999999999999"}, "bad value"},
      {{"bench", "--frames", "0"}, "bad value"},
      {{"bench", "--frames", "many"}, "bad value"},
      {{"bench", "--difficulty", "normal"}, "unknown option --difficulty"},
      {{"bench", "extra"}, "unexpected argument"},
  };
  for (const Case& c : cases) {
    Outcome o = run_tool("tavirna-replay", c.args, refusal_time);
    const std::string what = joined(c.args);
    EXPECT_TRUE(o.in_time) << what;
    EXPECT_EQ(o.exit_code, 2) << what;
    EXPECT_NE(o.err.find(c.says), std::string::npos) << what << ": " << o.err;
    EXPECT_NE(o.err.find("usage: tavirna-replay"), std::string::npos) << what;
    EXPECT_EQ(o.out, "") << what;
  }
  EXPECT_FALSE(std::filesystem::exists("r.rpy")) << "nothing was recorded";
}

// What a render cannot do is refused at once, by the companion and by its render sibling run
// directly alike: no game is played, no summary printed.
TEST_F(CompanionCli, RenderRefusesWhatItCannotDoAtOnce) {
  dir.write("none.rpy", std::string(360000, '\0'));  // no input: the game is over within 500 frames
  dir.write("afile", "not a folder");
  struct Case {
    const char* tool;
    std::vector<std::string> args;
    int exit_code;
    const char* says;
  };
  const char* companion = "tavirna-replay";
  const char* renderer = "tavirna-render";
  const Case cases[] = {
      {companion, {"render", "none.rpy", "--difficulty", "normal", "--frames", "100000:100002:1", "--out", "d"}, 1,
       "past the game's end"},
      {companion, {"render", "none.rpy", "--difficulty", "normal", "--frames", "1:2:1", "--out", "afile"}, 1,
       "cannot write to afile"},
      {companion, {"render", "none.rpy", "--difficulty", "normal", "--frames", "1:2:1", "--out", "afile/d"}, 1,
       "cannot write to"},
      {renderer, {"none.rpy", "--difficulty", "normal", "--frames", "1:99999999999999999999:1", "--out", "d"}, 2,
       "--frames must be"},
      {renderer, {"none.rpy", "--difficulty", "normal", "--frames", "1:2:1", "--out", "d", "--stage", "2x"}, 2,
       "--stage must be"},
      {renderer, {"none.rpy", "--difficulty", "normal", "--frames", "1:2:1", "--out", "d", "--scale", "0"}, 2,
       "--scale must be 1..4"},
      {renderer, {"none.rpy", "--difficulty", "normal", "--frames", "1:2:1", "--out", "d", "--scale", "7"}, 2,
       "--scale must be 1..4"},
      {renderer, {"missing.rpy", "--difficulty", "normal", "--frames", "1:2:1", "--out", "d"}, 1, "no such file"},
      {renderer, {"/dev/null", "--difficulty", "normal", "--frames", "1:2:1", "--out", "d"}, 1, "not a plain file"},
      {renderer, {"none.rpy", "--difficulty", "normal", "--frames", "1:2:1", "--out", "afile"}, 1,
       "cannot write to afile"},
  };
  for (const Case& c : cases) {
    Outcome o = run_tool(c.tool, c.args, refusal_time);
    const std::string what = std::string(c.tool) + " " + joined(c.args);
    EXPECT_TRUE(o.in_time) << what;
    EXPECT_EQ(o.exit_code, c.exit_code) << what;
    EXPECT_NE(o.err.find(c.says), std::string::npos) << what << ": " << o.err;
    EXPECT_EQ(o.out, "") << what;
  }
  EXPECT_FALSE(std::filesystem::exists("d")) << "no render got as far as its output folder";
  EXPECT_EQ(slurp("afile"), "not a folder");
}

// A render draws only the frames it saves, yet each picture is the one the game showed: the frames
// in between still run the drawing pass's share of the stage flow (scrolling, the clear count).
TEST_F(CompanionCli, RenderSavesTheSamePicturesWhicheverFramesWereDrawnBefore) {
  if (!std::filesystem::exists(std::string(TAVIRNA_BINARY_DIR) + "/data/.baked"))
    GTEST_SKIP() << "assets were not baked in this build: every picture is black";
  ASSERT_EQ(run_companion({"record", "--difficulty", "normal", "--stage", "1", "--out", "r.rpy"}).exit_code, 0);
  auto render = [](const char* frames, const char* out) {
    return run_tool("tavirna-replay",
                    {"render", "r.rpy", "--difficulty", "normal", "--stage", "1", "--frames", frames, "--out", out},
                    render_time);
  };
  // Past frame 150 the stage moves every frame.
  const Outcome every = render("200:216:1", "every");  // each frame from 200 drawn, as when played
  const Outcome some = render("206:216:10", "some");   // frames 206 and 216 only
  ASSERT_EQ(every.exit_code, 0) << every.err;
  ASSERT_EQ(some.exit_code, 0) << some.err;
  for (const char* name : {"frame_000206.png", "frame_000216.png"}) {
    const std::string picture = slurp(std::string("every/") + name);
    EXPECT_GT(picture.size(), 100u) << name;
    EXPECT_EQ(slurp(std::string("some/") + name), picture) << name;
  }
  EXPECT_NE(slurp("every/frame_000206.png"), slurp("every/frame_000216.png")) << "the scene moved in between";
  EXPECT_FALSE(std::filesystem::exists("some/frame_000207.png"));
}

// Frames asked past the game's end are cut there, with a note; a picture that cannot be written
// ends the render with an error and no summary.
TEST_F(CompanionCli, RenderCutsAtTheGamesEndAndFailsOnAPictureItCannotWrite) {
  dir.write("none.rpy", std::string(360000, '\0'));  // no input: the game is over within a few hundred frames
  const Outcome cut = run_tool(
      "tavirna-replay", {"render", "none.rpy", "--difficulty", "normal", "--frames", "100:99999999:100", "--out", "cut"},
      render_time);
  EXPECT_EQ(cut.exit_code, 0) << cut.err;
  const std::size_t note = cut.err.find("the game ends at frame ");
  ASSERT_NE(note, std::string::npos) << cut.err;
  const long end = std::atol(cut.err.c_str() + note + 23);
  EXPECT_GE(end, 100);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("cut"), {}), end / 100) << "every 100th frame to the end";

  std::filesystem::create_directories("broken/frame_000002.png");  // a folder where a picture goes
  const Outcome broken = run_tool(
      "tavirna-render", {"none.rpy", "--difficulty", "normal", "--frames", "1:3:1", "--out", "broken"}, render_time);
  EXPECT_EQ(broken.exit_code, 1);
  EXPECT_NE(broken.err.find("cannot write"), std::string::npos) << broken.err;
  EXPECT_EQ(broken.out, "") << "no summary of a render that failed";
}

// The width and height a PNG's header gives; 0x0 for anything else.
std::pair<long, long> png_size(const std::string& bytes) {
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  auto be32 = [&](std::size_t at) {
    long v = 0;
    for (std::size_t i = at; i < at + 4; ++i) v = v * 256 + static_cast<unsigned char>(bytes[i]);
    return v;
  };
  return {be32(16), be32(20)};
}

// --scale K draws the frames as a window K times 640x480 does and saves them at that size; without
// it they stay 640x480.
TEST_F(CompanionCli, RenderSavesFramesAtTheScaleAsked) {
  dir.write("none.rpy", std::string(360000, '\0'));
  struct Case {
    std::vector<std::string> scale_args;
    const char* out;
    long w, h;
  };
  const Case cases[] = {{{}, "one", 640, 480}, {{"--scale", "1"}, "one_asked", 640, 480}, {{"--scale", "2"}, "two", 1280, 960}};
  for (const Case& c : cases) {
    std::vector<std::string> args{"render", "none.rpy", "--difficulty", "normal", "--frames", "20:20:1", "--out", c.out};
    args.insert(args.end(), c.scale_args.begin(), c.scale_args.end());
    const Outcome o = run_tool("tavirna-replay", args, render_time);
    ASSERT_EQ(o.exit_code, 0) << joined(args) << o.err;
    EXPECT_EQ(png_size(slurp(std::string(c.out) + "/frame_000020.png")), std::make_pair(c.w, c.h)) << joined(args);
  }
}

TEST_F(CompanionCli, HelpGoesToStandardOutput) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"}, {"run", "--help"}, {"-h"}}) {
    Outcome o = run_companion(args);
    EXPECT_EQ(o.exit_code, 0) << args[0];
    EXPECT_NE(o.out.find("usage: tavirna-replay"), std::string::npos) << args[0];
  }
}

}  // namespace
