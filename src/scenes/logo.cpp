// The studio logo: once while the game starts (before the sprite sheets are loaded) and at the top
// of every attract cycle.
#include "platform/platform.h"
#include "scenes/scenes.h"
#include "scenes/title_cuts.h"
#include "services/input.h"
#include "services/run_state.h"
#include "services/sound.h"

namespace tav {

namespace {

constexpr int boot_logo_frames = 30;
constexpr int logo_screen_frames = 80;
const char* const logo_file = title_cuts::pictures[title_cuts::logo_picture].file;

}  // namespace

void show_boot_logo() {
  int logo = LoadImage(logo_file);
  for (int i = 0; i < boot_logo_frames; ++i) {
    DrawImage(0, 0, logo, 1);
    if (end_frame() < 0) break;  // the window was closed: the game ends
  }
  DeleteHandle(logo);
}

void run_logo_screen() {
  int logo = LoadImage(logo_file);
  play_music_slot(-1);
  for (int i = 0; i < logo_screen_frames; ++i) {
    DrawImage(0, 0, logo, 1);
    if (end_frame() < 0) break;
  }
  DeleteHandle(logo);
}

}  // namespace tav
