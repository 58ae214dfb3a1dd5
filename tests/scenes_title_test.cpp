// The title's pages driven from the keyboard, frame by frame, read back from what each frame drew.
#include <filesystem>

#include "persist/replay_files.h"
#include "scenes/scenes.h"
#include "scenes/title.h"
#include "scenes_fixture.h"
#include "platform/window_scale.h"
#include "services/comforts.h"
#include "services/input.h"
#include "services/key_binding.h"
#include "services/run_state.h"

namespace tav {
namespace {

constexpr int menu_ready = 100;  // the intro and its flash are over: the menu takes input
constexpr int up = input_up, down = input_down, left = input_left, right = input_right;
constexpr int confirm = input_button1, cancel = input_button2;

class Title : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    fire_latch = 1;  // as the shell leaves it
  }
  std::size_t last() const { return frames.size() - 1; }
  // The main-page cursor line the frame showed, or -1.
  int main_cursor(std::size_t frame) const {
    auto at = glyph_at(frame, '>');
    if (!at || at->first != 84) return -1;
    return (at->second - 276) / 24;
  }
};

TEST_F(Title, MainCursorWrapsBothWays) {
  wait(menu_ready);
  tap(up);
  std::size_t after_up = keys.size();
  tap(down);
  std::size_t after_down = keys.size();
  tap(down, 2);
  then_escape();
  run_title();
  EXPECT_EQ(main_cursor(menu_ready - 1), 0);
  EXPECT_EQ(main_cursor(after_up - 1), 5);  // "END"
  EXPECT_EQ(main_cursor(after_down - 1), 0);
  EXPECT_EQ(main_cursor(last()), 2);
  EXPECT_TRUE(shows_text(last(), 100, 276 + 24 * 5, "END"));
  EXPECT_EQ(sounds_played(menu_ready, "data/cursol.wav"), 1);
  EXPECT_EQ(quit_requested, 1);  // Escape on the title ends the game
  EXPECT_EQ(stage, 0);
}

TEST_F(Title, ConfirmHeldThroughTheIntroSkipsItButSelectsNothing) {
  fire_latch = 0;
  hold(confirm, 200);  // skips the intro, then stays held
  wait(2);
  then_escape();
  run_title();
  EXPECT_EQ(main_cursor(2), 0);  // the menu shows at once after the skip
  for (std::size_t f = 2; f < frames.size(); ++f) ASSERT_FALSE(shows_text(f, 156, 64, "LEVEL SELECTION")) << f;
}

TEST_F(Title, AFreshConfirmAfterTheIntroOpensTheLevelPage) {
  wait(menu_ready);
  tap(confirm);
  tap(down);  // from NORMAL, where the cursor starts, to HARD
  then_escape();
  run_title();
  ASSERT_TRUE(shows_text(last(), 156, 64, "LEVEL SELECTION"));
  EXPECT_EQ(glyph_at(last(), '>'), (std::pair{156, 64 * 4}));
  EXPECT_EQ(difficulty, 2);
  EXPECT_EQ(last_difficulty, 2);
}

TEST_F(Title, IdleMainPageStartsTheDemoOnNormal) {
  write_text("Option/mihon.rpy", std::string(40, '\x04'));
  difficulty = 3;
  run_title();
  EXPECT_EQ(frames.size(), static_cast<std::size_t>(idle_demo_frames));
  EXPECT_EQ(play_mode, Demo);
  EXPECT_EQ(difficulty, 1);
  EXPECT_EQ(stage, 1);
  EXPECT_EQ(replay_buffer[39], 4);    // the sample replay was loaded
  EXPECT_EQ(replay_buffer[40], '0');  // and what it lacks reads as '0'
}

TEST_F(Title, AnyMoveRestartsTheIdleCount) {
  write_text("Option/mihon.rpy", std::string(40, '\x04'));
  wait(300);
  tap(down);
  run_title();
  EXPECT_EQ(play_mode, Demo);
  EXPECT_EQ(frames.size(), static_cast<std::size_t>(300 + idle_demo_frames));
}

TEST_F(Title, WithoutASampleReplayTheIdleTitleWaitsOnInsteadOfADemo) {
  std::filesystem::create_directory("Option");
  wait(idle_demo_frames * 2 + 10);
  then_escape();
  run_title();
  EXPECT_GT(frames.size(), static_cast<std::size_t>(idle_demo_frames * 2));  // past two idle spells
  EXPECT_NE(play_mode, Demo);
  EXPECT_EQ(quit_requested, 1);
  EXPECT_EQ(main_cursor(last()), 0);  // still the main page
}

TEST_F(Title, SpaceReturnsToTheMainPageAsANormalGame) {
  wait(menu_ready);
  tap(down);     // REPLAY
  tap(confirm);  // level page, play_mode Replay
  std::size_t on_level = keys.size() - 1;
  space_at = static_cast<long>(keys.size());
  wait(3);
  then_escape();
  run_title();
  EXPECT_TRUE(shows_text(on_level, 156, 64, "LEVEL SELECTION"));
  EXPECT_FALSE(shows_text(last(), 156, 64, "LEVEL SELECTION"));
  EXPECT_EQ(main_cursor(last()), 0);
  EXPECT_EQ(play_mode, Normal);
}

TEST_F(Title, PracticeStageWrapsWithinTheLimit) {
  progress.practice_limit[1] = 2;
  wait(menu_ready);
  tap(down, 2);  // PRACTICE
  tap(confirm);  // level page on NORMAL
  tap(confirm);  // practice page
  std::size_t first = keys.size() - 1;
  tap(left);
  std::size_t wrapped_down = keys.size() - 1;
  tap(right);
  std::size_t wrapped_up = keys.size() - 1;
  tap(left);
  tap(confirm);
  run_title();
  EXPECT_TRUE(shows_text(first, 172, 176, "STAGE"));
  EXPECT_TRUE(shows_text(first, 292, 176, "1"));       // last digit centred at (302, 188)
  EXPECT_TRUE(shows_text(wrapped_down, 292, 176, "2"));
  EXPECT_TRUE(shows_text(wrapped_up, 292, 176, "1"));
  EXPECT_EQ(play_mode, Practice);
  EXPECT_EQ(stage, 2);
  EXPECT_EQ(difficulty, 1);
  EXPECT_EQ(run_state.hit_count, 50);
}

TEST_F(Title, ReplayPageScrollsAndWraps) {
  for (int i = 0; i < 30; ++i) write_text(replay_file_name(1, 100 + i), std::string(1, static_cast<char>(i)));
  wait(menu_ready);
  tap(down);     // REPLAY
  tap(confirm);  // level page on NORMAL
  tap(confirm);  // replay page
  std::size_t opened = keys.size() - 1;
  tap(down, 28);  // the last visible row
  std::size_t bottom = keys.size() - 1;
  tap(down);  // one past it: the window scrolls by one
  std::size_t scrolled = keys.size() - 1;
  tap(up, 29);  // back to the first entry
  std::size_t top = keys.size() - 1;
  tap(up);  // wraps to the last, shown on the bottom row
  std::size_t wrapped = keys.size() - 1;
  tap(confirm);
  run_title();

  EXPECT_EQ(glyph_at(opened, '>'), (std::pair{16, 3}));
  EXPECT_TRUE(shows_text(opened, 40, 3, "normal_000000100.rpy"));
  EXPECT_TRUE(shows_text(opened, 40, 16 * 28 + 3, "normal_000000128.rpy"));
  EXPECT_FALSE(shows_text(opened, 40, 16 * 29 + 3, "normal_000000129.rpy"));
  EXPECT_EQ(glyph_at(bottom, '>'), (std::pair{16, 16 * 28 + 3}));
  EXPECT_EQ(glyph_at(scrolled, '>'), (std::pair{16, 16 * 28 + 3}));
  EXPECT_TRUE(shows_text(scrolled, 40, 3, "normal_000000101.rpy"));
  EXPECT_TRUE(shows_text(scrolled, 40, 16 * 28 + 3, "normal_000000129.rpy"));
  EXPECT_EQ(glyph_at(top, '>'), (std::pair{16, 3}));
  EXPECT_TRUE(shows_text(top, 40, 3, "normal_000000100.rpy"));
  EXPECT_EQ(glyph_at(wrapped, '>'), (std::pair{16, 16 * 28 + 3}));
  EXPECT_TRUE(shows_text(wrapped, 40, 16 * 28 + 3, "normal_000000129.rpy"));

  EXPECT_EQ(play_mode, Replay);
  EXPECT_EQ(stage, 1);
  EXPECT_EQ(replay_buffer[0], 29);  // the chosen file was loaded
  EXPECT_EQ(replay_buffer[1], '0');
}

TEST_F(Title, EmptyReplayPageSaysNothingAndConfirmReturnsToTheMainPage) {
  wait(menu_ready);
  tap(down);
  tap(confirm);
  tap(confirm);
  std::size_t opened = keys.size() - 1;
  tap(confirm);
  then_escape();
  run_title();
  EXPECT_TRUE(shows_text(opened, 16, 3, "NOTHING"));
  EXPECT_EQ(main_cursor(last()), 0);
  EXPECT_EQ(play_mode, Normal);
}

TEST_F(Title, ConfigPageStoresTheControlSetting) {
  wait(menu_ready);
  tap(up, 2);  // CONFIG
  tap(confirm);
  tap(down);
  std::size_t moved = keys.size() - 1;
  tap(cancel);
  then_escape();
  run_title();
  EXPECT_EQ(glyph_at(moved, '>'), (std::pair{156, 240}));
  EXPECT_TRUE(shows_text(moved, 172, 240, "KEYBOARD"));
  EXPECT_EQ(progress.keyboard_only, 1);
  EXPECT_EQ(read_text("Option/usepad.dat"), "1\n");
  EXPECT_EQ(main_cursor(last()), 0);
}

TEST_F(Title, ConfigFireOnAVolumeRowStaysOnThePage) {
  wait(menu_ready);
  tap(up, 2);  // CONFIG
  tap(confirm);
  std::size_t opened = keys.size() - 1;
  tap(down, 2);  // MUSIC
  tap(confirm);
  std::size_t fired = keys.size() - 1;
  tap(down);  // EFFECTS
  tap(confirm);
  std::size_t fired_again = keys.size() - 1;
  tap(cancel);
  then_escape();
  run_title();
  // PAD is the control in use, marked on its row
  EXPECT_TRUE(shows_text(opened, 352, 176, "ON"));
  EXPECT_EQ(text_lines_in(opened, title_cuts::hint_text_box(0)),
            (std::vector<std::string>{"Z: USE PAD AND KEYS", "X: KEEP, LEAVE"}));
  EXPECT_EQ(text_lines_in(opened, title_cuts::hint_text_box(1)), (std::vector<std::string>{"UP/DOWN: CHOOSE A ROW"}));
  for (std::size_t f : {fired, fired_again}) {
    EXPECT_TRUE(shows_text(f, 172, 304, "MUSIC")) << f;
    EXPECT_EQ(main_cursor(f), -1) << f;
  }
  EXPECT_EQ(glyph_at(fired, '>'), (std::pair{156, 304}));
  EXPECT_EQ(text_lines_in(fired, title_cuts::hint_text_box(0)),
            (std::vector<std::string>{"LEFT/RIGHT: VOLUME", "X: LEAVE"}));
  EXPECT_EQ(main_cursor(last()), 0);  // the warp button leaves from any row
}

TEST_F(Title, HintStripsNameTheKeysAsBound) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> bindings;  // input, key code
    bool pad, keys_only;
    std::vector<std::string> left, right;
  };
  const std::string ghost = "WARP: JUMP TO YOUR GHOST";
  const Case cases[] = {
      {"defaults", {}, false, false, {"Z: FIRE, DECIDE", "X: WARP, BACK"}, {"ARROWS: MOVE   P: PAUSE", ghost}},
      {"fire on V", {{4, 47}}, false, false, {"V: FIRE, DECIDE", "X: WARP, BACK"}, {"ARROWS: MOVE   P: PAUSE", ghost}},
      {"warp on Z swaps with fire", {{5, 44}}, false, false, {"X: FIRE, DECIDE", "Z: WARP, BACK"},
       {"ARROWS: MOVE   P: PAUSE", ghost}},
      {"moving on W A S D", {{3, 17}, {1, 30}, {0, 31}, {2, 32}}, false, false, {"Z: FIRE, DECIDE", "X: WARP, BACK"},
       {"W/A/S/D: MOVE   P: PAUSE", ghost}},
      {"a pad is read", {}, true, false, {"Z/PAD A: FIRE, DECIDE", "X/PAD B: WARP, BACK"},
       {"ARROWS/D-PAD: MOVE   P: PAUSE", ghost}},
      {"a pad, keyboard only", {}, true, true, {"Z: FIRE, DECIDE", "X: WARP, BACK"}, {"ARROWS: MOVE   P: PAUSE", ghost}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    frames.clear();
    keys.clear();
    key_binding = default_key_binding;
    for (auto [input, code] : c.bindings) bind_key(key_binding, input, code);
    headless::set_pad_present(c.pad);
    progress.keyboard_only = c.keys_only ? 1 : 0;
    wait(menu_ready);
    tap(confirm);  // the level page
    wait(2);
    then_escape();
    run_title();
    const std::size_t level_page = menu_ready + 3;
    ASSERT_TRUE(shows_text(level_page, 156, 64, "LEVEL SELECTION"));
    EXPECT_EQ(text_lines_in(level_page, title_cuts::hint_text_box(0)), c.left);
    EXPECT_EQ(text_lines_in(level_page, title_cuts::hint_text_box(1)), c.right);
    escape_at = -1;
  }
}

// On a 1920x1080 desktop the row offers AUTO, 1X and 2X; each step resizes the window and is kept.
TEST_F(Title, WindowRowStepsThroughTheSizesThatFitAndKeepsTheChoice) {
  headless::set_desktop_area(1920, 1080);
  wait(menu_ready);
  tap(up, 2);  // CONFIG
  tap(confirm);
  tap(up);  // WINDOW, the last row
  std::size_t on_row = keys.size() - 1;
  tap(right);
  std::size_t one = keys.size() - 1;
  tap(right, 3);  // 2X, and no further
  std::size_t two = keys.size() - 1;
  tap(left, 2);
  std::size_t back_to_auto = keys.size() - 1;
  then_escape();
  run_title();
  EXPECT_EQ(glyph_at(on_row, '>'), (std::pair{156, 400}));
  EXPECT_TRUE(shows_text(on_row, 172, 400, "WINDOW"));
  EXPECT_TRUE(shows_text(on_row, 352, 400, "AUTO"));
  EXPECT_TRUE(shows_text(one, 352, 400, "1X"));
  EXPECT_TRUE(shows_text(two, 352, 400, "2X"));
  EXPECT_TRUE(shows_text(back_to_auto, 352, 400, "AUTO"));
  EXPECT_EQ(window_scale_choice, window_scale_auto);
  EXPECT_EQ(headless::window_scale_choice(), window_scale_auto);
  EXPECT_EQ(read_text("Option/window.dat"), "0\n");
  EXPECT_EQ(progress.keyboard_only, 0) << "the control rows stay as they were";
}

TEST_F(Title, WindowChoiceLargerThanTheDesktopStaysUntilSteppedDown) {
  headless::set_desktop_area(800, 600);
  window_scale_choice = 3;  // chosen on a larger desktop
  wait(menu_ready);
  tap(up, 2);
  tap(confirm);
  tap(up);
  tap(right);
  std::size_t kept = keys.size() - 1;
  tap(left);
  std::size_t stepped = keys.size() - 1;
  then_escape();
  run_title();
  EXPECT_TRUE(shows_text(kept, 352, 400, "3X"));
  EXPECT_TRUE(shows_text(stepped, 352, 400, "AUTO"));  // one step down from the 1X that fits
  EXPECT_EQ(headless::window_scale_choice(), window_scale_auto);
  EXPECT_EQ(read_text("Option/window.dat"), "0\n");
}

TEST_F(Title, StartLeavesWithANormalGameOnTheChosenLevel) {
  wait(menu_ready);
  tap(confirm);
  tap(up);  // EASY
  tap(confirm);
  run_title();
  EXPECT_EQ(play_mode, Normal);
  EXPECT_EQ(stage, 1);
  EXPECT_EQ(difficulty, 0);
  EXPECT_EQ(quit_requested, 0);
  EXPECT_EQ(run_state.hit_count, 0);
  // Every picture the title loaded is released again.
  for (const auto& call : frames.back())
    if (call.op == "DrawImage") {
      EXPECT_FALSE(headless::image_alive(call.handle)) << call.path;
    }
}

TEST_F(Title, StartUpLatchesHeldButtons) {
  headless::set_keyboard(up | cancel);
  reset_title_for_start_up();
  hold(up, menu_ready + 20);  // held since start-up: it never acts
  then_escape();
  run_title();
  EXPECT_EQ(main_cursor(last()), 0);
}

}  // namespace
}  // namespace tav
