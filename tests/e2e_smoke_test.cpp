// The real game under SDL's offscreen video and dummy audio drivers: it starts, keeps running
// and ends cleanly when asked to quit.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

bool exited_within(pid_t pid, std::chrono::milliseconds limit, int& status) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (waitpid(pid, &status, WNOHANG) == pid) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

TEST(GameSmoke, RunsUnderOffscreenDriversAndQuitsCleanly) {
  std::string exe = std::string(TAVIRNA_BINARY_DIR) + "/tavirna";
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The video and audio drivers keep a few allocations until exit; those are not the game's.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    chdir("/");  // the game finds its data beside itself, wherever it is started from
    execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  EXPECT_FALSE(exited_within(pid, std::chrono::seconds(4), status))
      << "the game ended early with status " << status;
  kill(pid, SIGTERM);  // SDL turns this into a quit request
  bool ended = exited_within(pid, std::chrono::seconds(10), status);
  if (!ended) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  ASSERT_TRUE(ended) << "the game did not quit when asked";
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
