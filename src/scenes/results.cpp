// The results screen: the difficulty's best score and this game's score, then, after a game of
// normal play, the offer to keep it as a replay (keeping nothing is preselected).
#include "persist/replay_files.h"
#include "platform/platform.h"
#include "player/player.h"
#include "present/text.h"
#include "scenes/menu_input.h"
#include "scenes/results_cuts.h"
#include "scenes/scene_pictures.h"
#include "scenes/scenes.h"
#include "services/input.h"
#include "services/run_state.h"
#include "services/sound.h"

namespace tav {

namespace {

constexpr int game_over_music_set = 11;
constexpr int question_frame = 160;
constexpr int timeout_frames = 320;
constexpr int cursor_x = 268, save_row_y = 360, skip_row_y = 380;

void draw_scores(bool cleared) {
  draw_text(241, 159, "HI      ");
  draw_text(230, 159, "  -SCORE");
  draw_number(progress.high_score[difficulty], 246, 184, 10);
  draw_text(241, 228, "SCORE");
  draw_number(player_state.player_score, 246, 253, 10);
  draw_text(232, 77, cleared ? "  CLEAR  " : "GAME OVER");
}

}  // namespace

void run_results_screen(int completed) {
  LoadedPicture question = load_scene_picture(results_cuts::pictures[0]);
  if (completed == 0) {
    select_music_set(game_over_music_set);
    play_music_slot(0);
  }
  const bool offer_save = play_mode == Normal;
  bool save = false;  // the lower row, keep nothing, is preselected
  for (int frame = 0;;) {
    const bool asking = offer_save && frame >= question_frame;
    draw_scores(completed == 1);
    if (asking) {
      DrawImage(results_cuts::panel_x, results_cuts::panel_y, question.whole, 1);
      draw_text(cursor_x, save ? save_row_y : skip_row_y, ">");
    }
    if (end_frame() < 0 || IsKeyDown(key_escape)) {
      stage = 0;
      release_scene_picture(question);
      return;
    }
    // Read every frame, so a button held from the game must be released before it can answer.
    MenuPresses p = read_menu_presses();
    if (asking) {
      if (p.up && !save) {
        save = true;
        play_effect(sound_decide);
      }
      if (p.down && save) {
        save = false;
        play_effect(sound_decide);
      }
      if (p.confirm) break;
    } else if (++frame >= timeout_frames) {
      break;
    }
  }
  if (save) save_replay();
  release_scene_picture(question);
}

}  // namespace tav
