// The whole screen cycle, headless, played from the keyboard like a person would: start a normal
// game from the title, lose it, save the replay on the results screen, find it on the replay page,
// watch it play back to the same end, and quit from the title. Progress written on the way is
// read back as a restart would.
#include <deque>
#include <filesystem>

#include "persist/persist.h"
#include "player/player.h"
#include "scenes_fixture.h"
#include "services/input.h"
#include "shell/shell.h"

namespace tav {
namespace {

class GameCycle : public testing::SceneTest {
 protected:
  enum Phase { start_game, save_replay_file, open_replay, watch_replay, quit };

  // Checks on the frame just ended (kept as frames[0]).
  bool menu_shown() const { return shows_text(0, 100, 276 + 24 * 5, "END"); }
  bool results_shown() const { return shows_text(0, 232, 77, "GAME OVER"); }
  bool question_shown() const { return !drawn(0, "data/yesno.bmp").empty(); }
  void queue(std::initializer_list<int> words, int idle_first = 30) {
    input.insert(input.end(), idle_first, 0);
    for (int w : words) {
      input.push_back(w);
      input.push_back(0);
    }
  }

  // Decides the next keys from what the frame just showed.
  void react() {
    if (!input.empty()) return;
    switch (phase) {
      case start_game:
        if (menu_shown()) {
          queue({input_button1, input_button1});  // START, NORMAL
          phase = save_replay_file;
        }
        break;
      case save_replay_file:
        // In the game: fire all the time and sweep left and right, so the game scores.
        if (!results_shown()) {
          input.push_back(input_button1 | ((headless::flip_count() / 50) % 2 ? input_left : input_right));
          break;
        }
        recorded_score = player_state.player_score;
        if (question_shown()) {
          queue({input_up, input_button1}, 2);
          phase = open_replay;
        }
        break;
      case open_replay:
        if (menu_shown()) {
          queue({input_down, input_button1, input_button1, input_button1});  // REPLAY, NORMAL, the file
          phase = watch_replay;
        }
        break;
      case watch_replay:
        if (results_shown()) played_back_score = player_state.player_score;
        if (menu_shown()) phase = quit;
        break;
      default:
        headless::set_key(1, true);
        break;
    }
  }

  Phase phase = start_game;
  std::deque<int> input;
  int recorded_score = -1, played_back_score = -1;
};

TEST_F(GameCycle, PlaySaveListWatchAndRestart) {
  ASSERT_TRUE(start_up());
  for (int& glyph : font_glyphs) glyph = headless::make_image(24, 24);
  headless::set_frame_hook([this](long) {
    frames.assign(1, headless::log());
    headless::clear_log();
    react();
    headless::set_keyboard(input.empty() ? 0 : input.front());
    if (!input.empty()) input.pop_front();
    if (headless::flip_count() > 200000) headless::request_close();
  });
  run_shell();
  EXPECT_EQ(phase, quit);
  EXPECT_EQ(window_closed, 0);

  ASSERT_GT(recorded_score, 0);
  RecordProperty("score", recorded_score);
  EXPECT_EQ(played_back_score, recorded_score);
  EXPECT_TRUE(std::filesystem::exists(replay_file_name(1, recorded_score)));
  EXPECT_EQ(progress.furthest_stage[1], 0);  // stage 1 was never cleared

  // A restart reads back what the game wrote.
  progress.high_score[1] = -5;
  read_options();
  EXPECT_EQ(progress.high_score[1], recorded_score);
  EXPECT_TRUE(std::filesystem::exists("Option/avaget.dat"));
  EXPECT_TRUE(std::filesystem::exists("Option/avable1.dat"));
}

}  // namespace
}  // namespace tav
