// The closing picture after a completed game, with its own music, held until a fresh confirm,
// Escape, Space, or about fifty seconds.
#include "platform/platform.h"
#include "scenes/ending_cuts.h"
#include "scenes/scene_pictures.h"
#include "scenes/scenes.h"
#include "services/input.h"
#include "services/run_state.h"
#include "services/sound.h"

namespace tav {

namespace {
constexpr int ending_music_set = 12;
constexpr int ending_frames = 3000;
}  // namespace

void run_ending() {
  LoadedPicture picture = load_scene_picture(ending_cuts::pictures[0]);
  select_music_set(ending_music_set);
  play_music_slot(0);
  for (int i = 0; i < ending_frames; ++i) {
    if (IsKeyDown(key_escape)) {
      escape_request = 1;
      stage = 0;
      break;
    }
    if (IsKeyDown(key_space)) {
      skip_request = 1;
      break;
    }
    // Only confirm ends the picture, and only once it has been released since the results screen.
    if (!(read_screen_input() & input_button1)) {
      fire_latch = 0;
    } else if (fire_latch == 0) {
      fire_latch = 1;
      break;
    }
    DrawImage(0, 0, picture.whole, 1);
    if (end_frame() < 0) break;
  }
  release_scene_picture(picture);
}

}  // namespace tav
