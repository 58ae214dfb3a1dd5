// Tavirna: start-up, the screen cycle, shut-down.
#include <filesystem>
#include <system_error>

#include "shell/shell.h"

namespace {

// data/, Option/ and replay/ live beside the executable, wherever it is launched from.
void enter_executable_folder(const char* argv0) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0, ec);
  if (!ec && exe.has_parent_path()) std::filesystem::current_path(exe.parent_path(), ec);
}

}  // namespace

int main(int, char** argv) {
  enter_executable_folder(argv[0]);
  if (!tav::start_up()) return -1;
  tav::run_shell();
  tav::shut_down();
  return 0;
}
