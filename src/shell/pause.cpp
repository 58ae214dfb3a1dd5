#include "shell/pause.h"

#include "platform/platform.h"
#include "present/text.h"
#include "services/comforts.h"
#include "services/input.h"
#include "shell/shell.h"

namespace tav {

namespace {

constexpr int picture_dim = 110;

void draw_pause_frame(int picture) {
  SetDrawBrightness(picture_dim, picture_dim, picture_dim);
  DrawImage(0, 0, picture, 0);
  SetDrawBrightness(255, 255, 255);
  SetBlendMode(blend_alpha, 200);
  DrawRectangle(80, 172, 400, 324, MakeColour(8, 12, 28), 1);
  SetBlendMode(blend_none, 0);
  DrawRectangle(80, 172, 400, 324, MakeColour(184, 145, 58), 0);
  draw_text(190, 188, "PAUSE");
  draw_text(100, 232, "P/START: GO ON");
  draw_text(100, 260, "SPACE: TITLE");
  draw_text(100, 288, "ESC: QUIT");
}

}  // namespace

void run_pause() {
  PauseSound(1);
  bool resuming = false;
  for (;;) {
    draw_pause_frame(paused_picture());
    if (end_frame() < 0) break;
    // Escape and Space keep their meaning from play.
    if (IsKeyDown(key_escape) || IsKeyDown(key_space)) {
      run_state.stage_over = 1;
      stage = 0;
      break;
    }
    // The resuming press must be let go first, so the pad's Start never reaches the ship.
    if (pause_key_pressed()) resuming = true;
    if (resuming && !pause_key_held()) break;
  }
  end_pause_request();
  PauseSound(0);
}

}  // namespace tav
