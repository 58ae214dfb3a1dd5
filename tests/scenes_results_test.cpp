// The results screen: the save question only after a normal game, the timeout otherwise, and the
// replay file written only for the upper row.
#include <filesystem>

#include "persist/replay_files.h"
#include "player/player.h"
#include "scenes/scenes.h"
#include "scenes_fixture.h"
#include "services/input.h"
#include "services/run_state.h"

namespace tav {
namespace {

constexpr const char* panel = "data/yesno.bmp";

class Results : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    difficulty = 1;
    player_state.player_score = 4500;
    progress.high_score[1] = 4500;
    for (int i = 0; i < replay_buffer_size; ++i) replay_buffer[i] = static_cast<std::uint8_t>(i % 251);
  }
  // First frame that showed the save question, or -1.
  long first_question_frame() const {
    for (std::size_t f = 0; f < frames.size(); ++f)
      if (!drawn(f, panel).empty()) return static_cast<long>(f);
    return -1;
  }
  static bool saved() { return std::filesystem::exists("replay/normal/normal_000004500.rpy"); }
};

TEST_F(Results, QuestionOnlyAfterANormalGameOthersTimeOut) {
  struct Case { int mode; int completed; bool asks; const char* heading; int music; };
  const Case cases[] = {
      {Normal, 0, true, "GAME OVER", 11},
      {Normal, 1, true, "  CLEAR  ", -1},  // a completed game keeps its music
      {Practice, 0, false, "GAME OVER", 11},
      {Replay, 0, false, "GAME OVER", 11},
      {Demo, 0, false, "GAME OVER", 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    frames.clear();
    keys.clear();
    sound_state.music_set = -1;
    play_mode = c.mode;
    fire_latch = 1;
    wait(170);
    tap(input_button1);
    run_results_screen(c.completed);
    EXPECT_TRUE(shows_text(0, 232, 77, c.heading));
    EXPECT_TRUE(shows_text(0, 241, 228, "SCORE"));
    EXPECT_EQ(sound_state.music_set, c.music);
    if (c.asks) {
      EXPECT_EQ(first_question_frame(), 160);
      EXPECT_EQ(drawn(160, panel), (std::vector<std::pair<int, int>>{{123, 321}}));
      EXPECT_EQ(glyph_at(160, '>'), (std::pair{268, 380}));  // keep nothing is preselected
      EXPECT_EQ(frames.size(), 170u);                          // until the fresh press after frame 170
    } else {
      EXPECT_EQ(first_question_frame(), -1);
      EXPECT_EQ(frames.size(), 320u);
    }
    EXPECT_FALSE(saved());
  }
}

TEST_F(Results, UpperRowSavesTheReplay) {
  play_mode = Normal;
  fire_latch = 0;
  hold(input_button1, 165);  // held from the game: it must be released first
  wait(2);
  tap(input_up);
  std::size_t moved = keys.size() - 1;
  tap(input_button1);
  run_results_screen(0);
  EXPECT_EQ(glyph_at(moved, '>'), (std::pair{268, 360}));
  EXPECT_EQ(sounds_played(moved - 1, "data/decide.wav"), 1);
  ASSERT_TRUE(saved());
  EXPECT_EQ(read_text("replay/normal/normal_000004500.rpy").size(), static_cast<std::size_t>(replay_buffer_size));
}

TEST_F(Results, EscapeLeavesWithoutSaving) {
  play_mode = Normal;
  wait(170);
  tap(input_up);
  then_escape();
  stage = 3;
  run_results_screen(0);
  EXPECT_EQ(stage, 0);
  EXPECT_FALSE(saved());
}

}  // namespace
}  // namespace tav
