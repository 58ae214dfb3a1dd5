// The stage dialogue: set-up, portraits sliding in, the window hidden while the focus changes
// side, advancing on a fresh press or after 200 frames, the end clearing both flags, and stage 6's
// turn at line 9.
#include "present_fixture.h"
#include "services/input.h"
#include "services/sound.h"
#include "stage/stage.h"

namespace tav {
namespace {

using headless::Call;

// Each step runs update_dialogue on that frame's input and then draws into a fresh log. The
// helpers read portrait positions and the window back from that log.
class DialogueTest : public PresentTest {
 protected:
  // Frame 1 of a dialogue is the first frame with its flag set.
  void start(int stage_number, bool mid_stage = false) {
    // dialogue_flag_a starts a mid-stage dialogue and dialogue_flag_b a boss one.
    stage = stage_number;
    (mid_stage ? dialogue_flag_a : dialogue_flag_b) = 1;
  }
  // One stage frame of the dialogue: the controller, then its drawing.
  void step(bool fire = false) {
    input_flags = fire ? input_button1 : 0;
    update_dialogue();
    // The log is cleared after the controller runs, so it holds only this frame's drawing.
    headless::clear_log();
    // Nothing is drawn on a frame where the dialogue is not running.
    if (dialogue_running_now()) draw_dialogue();
  }
  bool window_shown() const { return !drawn(ImageTable::bubble, bubble_window).empty(); }
  // Returns the x of the first face image with index 0 or 7, or -10000 when neither is drawn.
  int player_portrait_x() const {
    for (const Call& c : headless::log())
      if (name_of(c).table == ImageTable::face && (name_of(c).index == 0 || name_of(c).index == 7)) return c.x;
    return -10000;
  }
  int stage_portrait_x() const {
    const auto d = drawn(ImageTable::face, face_stage_portrait);
    return d.empty() ? -10000 : d[0].x;
  }
};

TEST_F(DialogueTest, PortraitsSlideInOverTenFramesThenStandInPlace) {
  start(1);
  std::vector<int> slides;
  for (int frame = 1; frame <= 11; ++frame) {
    step();
    slides.push_back(dialogue_state.dialogue_slide);
  }
  // The slide starts at 360 and falls by 40 a frame, reaching 0 on frame 10 and staying there.
  EXPECT_EQ(slides, (std::vector<int>{360, 320, 280, 240, 200, 160, 120, 80, 40, 0, 0}));
  EXPECT_EQ(dialogue_state.dialogue_focus, -20);  // the commander speaks first
  // Once the slide is over, the heroine stands at -110. The stage portrait sits at 174 plus the
  // focus of -20, which is 154.
  EXPECT_EQ(player_portrait_x(), -110);
  EXPECT_EQ(stage_portrait_x(), 154);
  // The commander speaks bright, the heroine waits dimmed.
  const auto stage_draw = drawn(ImageTable::face, face_stage_portrait);
  EXPECT_EQ(stage_draw.at(0).r, 255);
  const auto& log = headless::log();
  const auto heroine = std::find_if(log.begin(), log.end(), [&](const Call& c) {
    return name_of(c).table == ImageTable::face && name_of(c).index == 0;
  });
  ASSERT_NE(heroine, log.end());
  // The waiting portrait is drawn with red 125, against 255 for the speaker.
  EXPECT_EQ(heroine->r, 125);
}

TEST_F(DialogueTest, WindowShowsOnlyOnceTheFocusHasReachedTheSpeaker) {
  start(1);
  std::vector<bool> shown;
  for (int frame = 1; frame <= 9; ++frame) {
    step();
    shown.push_back(window_shown());
  }
  // The window stays hidden for the first seven frames and appears on frame 8.
  EXPECT_EQ(shown, (std::vector<bool>{false, false, false, false, false, false, false, true, true}));
  EXPECT_EQ(drawn(ImageTable::bubble, bubble_tag_right).size(), 1u);
  const auto line = drawn(ImageTable::dialogue_face);
  ASSERT_EQ(line.size(), 1u);
  EXPECT_EQ(name_of(line[0]).index, 0);
  EXPECT_EQ(line[0].x, 12);
  EXPECT_EQ(line[0].y, 10);
}

TEST_F(DialogueTest, FirstFreshPressAdvancesOnceThePortraitsHaveSettled) {
  struct Case { int press_frame; int advanced_on; };
  // A press while the portraits still move is used up; the next press (after a release) counts.
  const Case cases[] = {{11, 11}, {15, 15}, {5, 20}, {10, 20}};
  for (const Case& c : cases) {
    reset_presentation_for_run();
    // update_dialogue is called once with neither flag set before start, so every case begins from
    // the same state.
    update_dialogue();
    start(1);
    int advanced_on = -1;
    for (int frame = 1; frame <= 25 && advanced_on < 0; ++frame) {
      // Fire is also pressed on frame 20, after a release, to catch any press that was lost.
      step(frame == c.press_frame || frame == 20);
      if (dialogue_state.dialogue_line == 1) advanced_on = frame;
    }
    EXPECT_EQ(advanced_on, c.advanced_on) << "press on frame " << c.press_frame;
  }
}

TEST_F(DialogueTest, HeldFireAdvancesNothingAndLinesMoveOnByThemselves) {
  for (bool held : {true, false}) {
    reset_presentation_for_run();
    update_dialogue();
    start(1);
    std::vector<int> advance_frames;
    int line = 0;
    for (int frame = 1; frame <= 700; ++frame) {
      step(held);
      if (dialogue_state.dialogue_line != line) {
        advance_frames.push_back(frame);
        line = dialogue_state.dialogue_line;
      }
    }
    // Holding fire never gives a fresh press, so it behaves like no input. The first line moves on
    // after 202 frames and each later one after 201.
    EXPECT_EQ(advance_frames, (std::vector<int>{202, 403, 604})) << (held ? "held" : "released");
  }
}

TEST_F(DialogueTest, PressIsLostForSevenFramesAfterAChangeOfSpeaker) {
  // Line 2 (the commander) gives way to line 3 (the heroine) on frame 604.
  for (int delay = 1; delay <= 9; ++delay) {
    reset_presentation_for_run();
    update_dialogue();
    start(1);
    for (int frame = 1; frame <= 604; ++frame) step();
    ASSERT_EQ(dialogue_state.dialogue_line, 3);
    for (int d = 1; d < delay; ++d) step();
    step(true);
    EXPECT_EQ(dialogue_state.dialogue_line == 4, delay >= 8) << "press " << delay << " frames after the change";
  }
}

TEST_F(DialogueTest, Stage1BossDialogueRunsToItsEnd) {
  start(1);
  std::vector<int> speakers;
  int frames = 0;
  int line = -1;
  while (dialogue_running_now() && frames < 5000) {
    step();
    ++frames;
    if (dialogue_running_now() && dialogue_state.dialogue_line != line) {
      line = dialogue_state.dialogue_line;
      speakers.push_back(dialogue_state.dialogue_speaker[static_cast<std::size_t>(line)]);
    }
  }
  // All seven lines run out on their own: 202 frames for the first and 201 for each of the other
  // six, 1408 in all.
  EXPECT_EQ(frames, 202 + 6 * 201);
  EXPECT_EQ(speakers, (std::vector<int>{1, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(dialogue_flag_a, 0);
  EXPECT_EQ(dialogue_flag_b, 0);
  // After the end, a step draws nothing. The slide is back at 400 and fire_latch is set.
  step();
  EXPECT_TRUE(headless::log().empty()) << "nothing is drawn after the end";
  EXPECT_EQ(dialogue_state.dialogue_slide, 400);
  EXPECT_EQ(fire_latch, 1);
}

TEST_F(DialogueTest, HeroinePoseFollowsTheLine) {
  struct Case { int stage; bool mid; std::vector<int> poses; };
  const Case cases[] = {
      {1, false, {4, 4, 4, 0, 0, 0, 3}},
      {2, false, {4, 4, 0, 0, 3}},
      {4, false, {4, 4, 0, 3}},
      {6, true, {6, 6, 6, 6, 6, 6, 6, 6, 5, 7, 8}},
      {6, false, {8, 8, 8, 8}},
  };
  for (const Case& c : cases) {
    reset_presentation_for_run();
    update_dialogue();
    start(c.stage, c.mid);
    std::map<int, int> pose_by_line;  // the pose is taken from the line at the start of each frame
    for (int frame = 0; frame < 5000 && dialogue_running_now(); ++frame) {
      const int line = dialogue_state.dialogue_line;
      // Fire is pressed on every other frame, so each press is fresh and the lines move on
      // quickly.
      step(frame % 2 == 0);
      if (frame > 0) pose_by_line[line] = dialogue_state.dialogue_pose;  // frame 0 sets the dialogue up
    }
    std::vector<int> poses;
    for (const auto& [line, pose] : pose_by_line) poses.push_back(pose);
    EXPECT_EQ(poses, c.poses) << "stage " << c.stage << (c.mid ? " mid-stage" : " boss");
  }
}

TEST_F(DialogueTest, Stage6TurnsAtLineNineOnce) {
  // The sound cooldowns are set before the stage 6 dialogue starts.
  set_sound_cooldowns();
  start(6, true);
  int flashes = 0;
  int mirrored_frames = 0, frames_after_turn = 0;
  for (int frame = 0; frame < 5000 && dialogue_running_now(); ++frame) {
    const int line = dialogue_state.dialogue_line;  // the line this frame's pose is taken from
    boss_state.flash_level = 0;
    step(frame % 2 == 0);
    flashes += boss_state.flash_level == 255;
    if (line >= 9 && dialogue_running_now()) {
      ++frames_after_turn;
      mirrored_frames += drawn(ImageTable::face, face_player_mirrored).size() == 1;
    }
  }
  EXPECT_EQ(flashes, 1);
  EXPECT_EQ(sound_state.music_playing, 3);
  EXPECT_GT(frames_after_turn, 0);
  EXPECT_EQ(mirrored_frames, frames_after_turn);
  EXPECT_EQ(dialogue_state.dialogue_line, 11) << "the mid-stage dialogue ends after line 10";
}

TEST_F(DialogueTest, Stage6PictureLinesMoveThePortraitsAside) {
  start(6, true);
  int line = 0;
  int last_stage_x = 0;
  for (int frame = 0; frame < 5000 && dialogue_running_now() && line < 4; ++frame) {
    step();
    line = dialogue_state.dialogue_line;
    if (line == 3 && dialogue_state.dialogue_focus == -20) last_stage_x = stage_portrait_x();
  }
  EXPECT_EQ(dialogue_state.stage_portrait_shift, 600) << "the commander has left to the right";
  // The x is 174 plus the focus of -20 plus the shift, so a shift of 600 gives 754.
  EXPECT_EQ(last_stage_x, 600 - 20 + 174);
  EXPECT_EQ(dialogue_state.player_portrait_shift, -60);
  step();
  const auto picture = drawn(ImageTable::face, 10);  // line 4 shows extra picture 10
  ASSERT_EQ(picture.size(), 1u);
  // On a picture line, picture 10 is drawn at (135, 123) and no speaker tag is drawn.
  EXPECT_EQ(picture[0].x, 135);
  EXPECT_EQ(picture[0].y, 123);
  EXPECT_TRUE(drawn(ImageTable::bubble, bubble_tag_right).empty()) << "picture lines have no speaker tag";
}

}  // namespace
}  // namespace tav
