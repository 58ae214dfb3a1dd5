// Tavirna: start-up, the screen cycle, shut-down.
#include <cstdio>
#include <cstring>

#include "persist/game_folders.h"
#include "shell/shell.h"
#include "version.h"

int main(int argc, char** argv) {
  // The one command-line option: answered before any window opens.
  if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("tavirna %s\n", tav::version_text());
    return 0;
  }
  const tav::GameFolders folders = tav::game_folders_of_this_process(argv[0]);
  if (!tav::enter_game_folders(folders))
    std::fprintf(stderr, "tavirna: cannot use %s; progress is kept in the working folder\n", folders.saves.c_str());
  if (!tav::start_up()) return -1;
  tav::run_shell();
  tav::shut_down();
  return 0;
}
