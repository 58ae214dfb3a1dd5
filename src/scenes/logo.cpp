// The studio logo: once while the game starts (before the sprite sheets are loaded) and at the top
// of every attract cycle.
#include "platform/platform.h"
#include "scenes/scenes.h"
#include "scenes/title_cuts.h"
#include "shell/input.h"
#include "shell/shell.h"
#include "shell/sound.h"

namespace tav {

namespace {

constexpr int boot_logo_frames = 30;
constexpr int logo_screen_frames = 80;
const char* const logo_file = title_cuts::pictures[title_cuts::logo_picture].file;

// The frame end by hand: the shell's frame end is not in use yet while the game starts.
bool end_boot_frame() {
  tick_sound_cooldowns();
  if (PumpMessages() == -1) return false;
  Flip();
  SelectBackBuffer();
  ClearScreen();
  while (NowMs() - last_frame_ms <= 16 && NowMs() - last_frame_ms >= 0) WaitMs(1);
  last_frame_ms = NowMs();
  return true;
}

}  // namespace

void show_boot_logo() {
  int logo = LoadImage(logo_file);
  for (int i = 0; i < boot_logo_frames; ++i) {
    DrawImage(0, 0, logo, 1);
    if (!end_boot_frame()) {
      quit_requested = 1;
      break;
    }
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
