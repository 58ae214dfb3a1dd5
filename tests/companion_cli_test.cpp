// The companion's command line, run as the real binary: files it cannot play are errors, a file of
// the wrong size plays with a warning, and every command refuses options and values it does not
// know with its usage and a non-zero exit instead of guessing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "test_dirs.h"

namespace {

struct Outcome {
  int exit_code = -1;
  std::string out, err;
};

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs tavirna-replay with the arguments (no shell: each is passed as it stands).
Outcome run_companion(const std::vector<std::string>& args) {
  const std::string exe = std::string(TAVIRNA_BINARY_DIR) + "/tavirna-replay";
  pid_t pid = fork();
  if (pid == 0) {
    if (!freopen("out.txt", "w", stdout) || !freopen("err.txt", "w", stderr)) _exit(126);
    std::vector<char*> argv{const_cast<char*>(exe.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(exe.c_str(), argv.data());
    _exit(127);
  }
  Outcome o;
  int status = 0;
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) o.exit_code = WEXITSTATUS(status);
  o.out = slurp("out.txt");
  o.err = slurp("err.txt");
  return o;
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
      {{"bench", "--frames", "0"}, "bad value"},
      {{"bench", "--frames", "many"}, "bad value"},
      {{"bench", "--difficulty", "normal"}, "unknown option --difficulty"},
      {{"bench", "extra"}, "unexpected argument"},
  };
  for (const Case& c : cases) {
    Outcome o = run_companion(c.args);
    std::string what;
    for (const std::string& a : c.args) what += a + " ";
    EXPECT_EQ(o.exit_code, 2) << what;
    EXPECT_NE(o.err.find(c.says), std::string::npos) << what << ": " << o.err;
    EXPECT_NE(o.err.find("usage: tavirna-replay"), std::string::npos) << what;
    EXPECT_EQ(o.out, "") << what;
  }
  EXPECT_FALSE(std::filesystem::exists("r.rpy")) << "nothing was recorded";
}

TEST_F(CompanionCli, HelpGoesToStandardOutput) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"}, {"run", "--help"}, {"-h"}}) {
    Outcome o = run_companion(args);
    EXPECT_EQ(o.exit_code, 0) << args[0];
    EXPECT_NE(o.out.find("usage: tavirna-replay"), std::string::npos) << args[0];
  }
}

}  // namespace
