// The story scenes and the transformation, read from their draw logs: page timing, wipes, texts
// hidden at each page's edges, the red flash, the opening's script, the demo captions, how confirm,
// Escape and Space end them, and the flow from the attract cycle and into a stage.
#include <algorithm>
#include <map>
#include <numeric>

#include "platform/platform.h"
#include "player/player.h"
#include "scenes/scenes.h"
#include "scenes/story_cuts.h"
#include "scenes/story_pages.h"
#include "scenes/story_player.h"
#include "scenes_fixture.h"
#include "services/input.h"
#include "shell/shell.h"
#include "services/sound.h"

namespace tav {
namespace {

using namespace story_cuts;

class Story : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    for (const auto& sheets : scene_sheets)
      for (const ScenePicture& p : sheets) write_fake_picture(p.file, p.width, p.height);
    for (auto table : {std::span<const ScenePicture>(shared_pictures), std::span<const ScenePicture>(stage_frames),
                       std::span<const ScenePicture>(transformation_pictures)})
      for (const ScenePicture& p : table) write_fake_picture(p.file, p.width, p.height);
    for (const char* f : {"data/shock.wav", "data/gogohdemo.ogg", "data/gogohdemo4.ogg", "data/demo24.ogg", "data/op01.ogg",
                          "data/op02.ogg", "data/op03.ogg", "data/opcm.ogg"})
      write_text(f, "");
    load_sound_effects();
    picture_images[picture_demo_marker] = headless::make_image(demo_marker_w, demo_marker_h);
    picture_images[picture_demo_caption] = headless::make_image(demo_caption_w, demo_caption_h);
    headless::set_sound_length_flips(1 << 20);  // a track plays until it is stopped
    play_mode = Normal;
    escape_request = skip_request = 0;
    quit_requested = window_closed = 0;
  }

  // A page runs its timer from 0 to its length (length + 1 frames); the scene's first page is first
  // drawn at timer 1, so a scene shows one frame less than the sum.
  static int total_length(int scene) {
    int n = -1;
    for (const story::StoryPage& p : story::scenes[scene].pages) n += p.length + 1;
    return n;
  }
  // The frame on which each page's timer is 0: that page's frame t is starts[i] + t (the first
  // page's timer-0 frame is -1, before the scene's first frame). The opening's title card is page
  // -1, its first row.
  static std::vector<int> page_starts(int scene) {
    std::vector<int> starts;
    int at = -1;
    for (const story::StoryPage& p : story::scenes[scene].pages) {
      starts.push_back(at);
      at += p.length + 1;
    }
    return starts;
  }
  std::vector<std::pair<int, int>> drawn_from(std::size_t frame, const char* file) const { return drawn(frame, file); }
  bool shows(std::size_t frame, const char* file, int x, int y) const {
    auto at = drawn(frame, file);
    return std::ranges::find(at, std::pair{x, y}) != at.end();
  }
  // Width of the wipe bars a frame drew (0: none).
  int bar_width(std::size_t frame) const {
    for (const headless::Call& c : frames.at(frame))
      if (c.op == "DrawRectangle" && c.x == 0) return c.x2 - c.x;
    return 0;
  }
  // The handle of the first DrawImage of that file in the frame, or -1.
  int handle_of(std::size_t frame, const char* file) const {
    for (const headless::Call& c : frames.at(frame))
      if (c.op == "DrawImage" && c.path == file) return c.handle;
    return -1;
  }
  bool music_started(std::size_t frame, const char* file) const {
    return std::ranges::any_of(frames.at(frame), [&](const headless::Call& c) { return c.op == "PlaySound" && c.path == file; });
  }
  bool music_stopped(std::size_t frame) const {
    return std::ranges::any_of(frames.at(frame), [](const headless::Call& c) { return c.op == "StopSound"; });
  }
};

TEST_F(Story, PagesRunOnTheirTimerWithWipesAndHiddenTexts) {
  for (int scene : {1, 6}) {
    frames.clear();
    keys.clear();
    const char* texts = scene_sheets[scene][1].file;
    EXPECT_EQ(run_cut_scene(scene), 1) << "scene " << scene;
    ASSERT_EQ(static_cast<int>(frames.size()), total_length(scene));
    std::vector<int> starts = page_starts(scene);
    for (std::size_t i = 0; i < starts.size(); ++i) {
      const story::StoryPage& p = story::scenes[scene].pages[i];
      const int first = starts[i], last = first + p.length;
      const bool has_text = p.text != story::no_text;
      SCOPED_TRACE("scene " + std::to_string(scene) + " page " + std::to_string(i));
      // texts: hidden on the first and last 16 frames of every page
      EXPECT_TRUE(drawn_from(first + 15, texts).empty());
      EXPECT_EQ(shows(first + 16, texts, text_x, text_y), has_text);
      EXPECT_EQ(shows(last - 16, texts, text_x, text_y), has_text);
      EXPECT_TRUE(drawn_from(last - 15, texts).empty());
      EXPECT_EQ(shows(first + 16, "data/name.dds", plate_x, plate_y), has_text && p.plate != story::nobody);
      // wipes: black on the first and last frame, bars narrowing and widening a pixel a frame; the
      // bars (like the panel) are drawn before the timer moves, so a page's bars show a frame later
      const bool opens = p.wipe == story::Wipe::in_and_out, closes = p.wipe != story::Wipe::none;
      EXPECT_EQ(bar_width(first + 1), opens ? 16 : 0);
      EXPECT_EQ(bar_width(first + 16), opens ? 1 : 0);
      EXPECT_EQ(bar_width(first + 17), 0);
      EXPECT_EQ(bar_width(last - 15), 0);
      EXPECT_EQ(bar_width(last - 14), closes ? 1 : 0);
      if (last + 1 < static_cast<int>(frames.size())) {
        EXPECT_EQ(bar_width(last + 1), closes ? 16 : 0);
      }
      // the frame goes over the panel, the panel sits in its window
      if (p.panel != story::no_panel) {
        EXPECT_TRUE(shows(first + 20, scene_sheets[scene][0].file, panel_x, panel_y));
      }
    }
  }
}

TEST_F(Story, RedFlashDarkensThePanelAndPlaysTheShock) {
  // Stage 2's page 13 is a shock page: the counter starts at 100 on the page's 4th frame and grows
  // every 4th frame after frame 40; above 111 the panel turns red and dark.
  const int page = 13;
  ASSERT_TRUE(story::stage2_pages[page].shock);
  EXPECT_EQ(run_cut_scene(2), 1);
  const int first = page_starts(2)[page];
  auto panel_green = [&](int t) {
    for (const headless::Call& c : frames.at(first + t))
      if (c.path == "data/demo2.bmp") return c.g;
    return -1;
  };
  EXPECT_EQ(sounds_played(first + 2, "data/shock.wav"), 0);
  EXPECT_EQ(sounds_played(first + 3, "data/shock.wav"), 1);
  struct Case {
    int t, green;
  };
  // The panel is drawn before the timer moves, so it shows the counter a frame late.
  for (Case c : {Case{4, 255}, {89, 255}, {93, 247}, {97, 239}, {200, 39}}) EXPECT_EQ(panel_green(c.t), c.green) << c.t;
  // the next page starts clean
  for (const headless::Call& c : frames.at(first + 220)) {
    if (c.path == "data/demo2.bmp") {
      EXPECT_EQ(c.g, 255);
    }
  }
}

TEST_F(Story, OpeningFollowsItsScript) {
  EXPECT_EQ(run_cut_scene(0), 1);
  ASSERT_EQ(static_cast<int>(frames.size()), total_length(0));
  std::vector<int> starts = page_starts(0);  // starts[0] is the title card, starts[k + 1] page k
  EXPECT_TRUE(shows(0, "data/Y1977.bmp", 0, 0));
  EXPECT_TRUE(drawn_from(starts[1], "data/Y1977.bmp").empty());
  struct Cue {
    int page;
    const char* music;  // nullptr: the music stops
  };
  for (Cue c : {Cue{0, "data/op01.ogg"}, {4, "data/gogohdemo.ogg"}, {6, "data/opcm.ogg"}, {8, "data/gogohdemo.ogg"},
                {14, nullptr}, {16, "data/op02.ogg"}, {18, "data/op03.ogg"}}) {
    const int f = starts[static_cast<std::size_t>(c.page + 1)];
    if (c.music) {
      EXPECT_TRUE(music_started(std::max(f, 0), c.music) || music_started(0, c.music)) << c.page;
    } else {
      EXPECT_TRUE(music_stopped(f)) << c.page;
    }
  }
  EXPECT_EQ(story::opening_pages[18].length, 100);
  // Page 16 has no steady panel: after its first 20 frames one panel flashes on beats 4..8 and
  // another on 34..38 of every 60, a new pair every 100 frames.
  const int flash_page = starts[17];
  std::map<int, std::vector<int>> shown;  // panel handle -> page frames
  for (int t = 0; t < 300; ++t)  // the panel chosen at page frame t shows on the next frame
    if (int h = handle_of(flash_page + t + 1, "data/demo0.bmp"); h >= 0) shown[h].push_back(t);
  ASSERT_EQ(shown.size(), 6u);
  std::vector<int> all;
  for (auto& [h, ts] : shown) all.insert(all.end(), ts.begin(), ts.end());
  std::ranges::sort(all);
  std::vector<int> expected;
  for (int t = 20; t < 300; ++t)
    if ((t % 60 >= 4 && t % 60 <= 8) || (t % 60 >= 34 && t % 60 <= 38)) expected.push_back(t);
  EXPECT_EQ(all, expected);
}

TEST_F(Story, DemoCaptionsBlinkDuringStageIntroductionsOnly) {
  auto shows_handle = [&](int f, int handle, int y) {
    return std::ranges::any_of(frames.at(f), [&](const headless::Call& c) { return c.handle == handle && c.x == 1 && c.y == y; });
  };
  play_mode = Demo;
  run_cut_scene(1);
  int blinking = 0;
  for (int f = 0; f < 40; ++f) blinking += shows_handle(f, picture_images[picture_demo_marker], 393);
  EXPECT_EQ(blinking, 20);
  EXPECT_TRUE(shows_handle(5, picture_images[picture_demo_caption], 423));
  frames.clear();
  run_cut_scene(0);
  EXPECT_FALSE(shows_handle(300, picture_images[picture_demo_caption], 423));
}

// Every box of words a story frame shows (the text panel and the page frame's border around it, the
// name plate, the place name a place frame paints, the demo marker and caption) and the window's
// border: none overlaps another, each lies wholly on the screen, and the demo caption's words stay
// on their plate.
TEST_F(Story, NoWordsOverlapOrLeaveTheScreenOnAnyPage) {
  struct Box {
    const char* what;
    TextBox at;
  };
  auto is_one_of = [](const std::string& path, std::span<const ScenePicture> table) {
    return std::ranges::any_of(table, [&](const ScenePicture& p) { return path == p.file; });
  };
  auto page_frame = [&](const std::string& path) {
    return is_one_of(path, stage_frames) ||
           (is_one_of(path, shared_pictures) && path != "data/name.dds" && path != "data/Y1977.bmp");
  };
  constexpr int b = frame_border_px;
  auto boxes_of = [&](const std::vector<headless::Call>& calls, const std::string& text_sheet) {
    std::vector<Box> boxes;
    for (const headless::Call& c : calls) {
      if (c.op != "DrawImage") continue;
      if (c.path == text_sheet) boxes.push_back({"text", {c.x - b, c.y - b, text_w + 2 * b, text_h + 2 * b}});
      if (c.path == "data/name.dds") boxes.push_back({"name plate", {c.x, c.y, plate_w, plate_h}});
      if (c.handle == picture_images[picture_demo_marker]) boxes.push_back({"demo marker", {c.x, c.y, demo_marker_w, demo_marker_h}});
      if (c.handle == picture_images[picture_demo_caption])
        boxes.push_back({"demo caption", {c.x, c.y, demo_caption_w, demo_caption_h}});
      if (page_frame(c.path))
        boxes.push_back({"window", {panel_x - b, panel_y - b, panel_w + 2 * b, panel_h + 2 * b}});
      if (is_one_of(c.path, stage_frames))
        boxes.push_back({"place name", {place_title_x, place_title_y, place_title_w, place_title_h}});
    }
    return boxes;
  };
  auto inside = [](TextBox a, TextBox in) {
    return a.x >= in.x && a.y >= in.y && a.x + a.w <= in.x + in.w && a.y + a.h <= in.y + in.h;
  };
  auto overlap = [](TextBox a, TextBox c) {
    return a.x < c.x + c.w && c.x < a.x + a.w && a.y < c.y + c.h && c.y < a.y + a.h;
  };
  auto check_frames = [&](const std::string& where, const std::string& text_sheet) {
    int worded = 0;
    for (std::size_t f = 0; f < frames.size(); ++f) {
      std::vector<Box> boxes = boxes_of(frames[f], text_sheet);
      worded += std::ranges::any_of(boxes, [](const Box& x) { return std::string(x.what) == "text"; });
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        ASSERT_TRUE(inside(boxes[i].at, {0, 0, 640, 480})) << where << " frame " << f << ": " << boxes[i].what;
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
          ASSERT_FALSE(overlap(boxes[i].at, boxes[j].at))
              << where << " frame " << f << ": " << boxes[i].what << " on " << boxes[j].what;
      }
      for (const headless::Call& c : frames[f]) {
        if (c.op != "DrawImageRotated" || glyph_char(c.handle) < 0) continue;
        const int half = static_cast<int>(12 * c.scale);
        ASSERT_TRUE(inside({c.x - half, c.y - half, 2 * half, 2 * half}, demo_caption_text_box))
            << where << " frame " << f << ": words off the demo caption's plate";
      }
    }
    EXPECT_GT(worded, 0) << where;  // the scene showed its words at all
  };
  for (int mode : {Normal, Demo}) {
    play_mode = mode;
    for (int scene = 0; scene < scene_count; ++scene) {
      frames.clear();
      run_cut_scene(scene);
      check_frames("scene " + std::to_string(scene) + (mode == Demo ? " in the demo" : ""), scene_sheets[scene][1].file);
    }
    frames.clear();
    run_transformation();
    check_frames(mode == Demo ? "the transformation in the demo" : "the transformation", "data/bun_hensin.bmp");
  }
}

// How each story screen ends: which key, pressed when, in which mode.
TEST_F(Story, ConfirmEscapeAndSpaceEndTheScenesAsTheyShould) {
  constexpr int transformation = -1;
  enum Key { confirm_tap, confirm_held_from_before, escape, space };
  struct Case {
    int scene;
    Key key;
    int mode;
    bool ends;
    int escape_request, skip_request;
  };
  const Case cases[] = {
      {0, confirm_tap, Normal, true, 0, 0},
      {0, confirm_tap, Demo, true, 0, 1},
      {0, confirm_held_from_before, Normal, false, 0, 0},
      {0, escape, Normal, true, 1, 0},
      {0, space, Normal, false, 0, 0},  // Space never ends the opening
      {3, confirm_tap, Normal, true, 0, 0},
      {3, confirm_held_from_before, Normal, false, 0, 0},
      {3, space, Normal, true, 0, 1},
      {3, escape, Normal, true, 1, 0},
      {7, space, Normal, true, 0, 1},
      {transformation, confirm_tap, Normal, true, 0, 0},
      {transformation, confirm_tap, Demo, true, 0, 1},
      {transformation, confirm_held_from_before, Normal, false, 0, 0},
      {transformation, space, Normal, true, 0, 1},
      {transformation, escape, Normal, true, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("scene " + std::to_string(c.scene) + " key " + std::to_string(c.key) + " mode " + std::to_string(c.mode));
    frames.clear();
    keys.clear();
    escape_at = space_at = -1;
    escape_request = skip_request = 0;
    play_mode = c.mode;
    headless::set_keyboard(0);
    headless::set_key(key_escape, false);
    headless::set_key(key_space, false);
    constexpr int press_at = 30, watch = 120;
    switch (c.key) {
      case confirm_tap: wait(press_at), tap(input_button1); break;
      case confirm_held_from_before:
        headless::set_keyboard(input_button1);
        hold(input_button1, watch);
        break;
      case escape: wait(press_at), escape_at = press_at; break;
      case space: wait(press_at), space_at = press_at - 1; break;
    }
    // The scene under test stops after `watch` frames unless it ended itself.
    keys.resize(std::max<std::size_t>(keys.size(), watch), keys.empty() ? 0 : keys.back());
    if (c.key != escape) escape_at = watch + 1;
    int result = c.scene == transformation ? (run_transformation(), -1) : run_cut_scene(c.scene);
    const int ran = static_cast<int>(frames.size());
    if (c.ends) {
      EXPECT_LE(ran, press_at + 2);
      if (c.scene != transformation) {
        EXPECT_EQ(result, 0);
      }
      EXPECT_EQ(escape_request, c.escape_request);
      EXPECT_EQ(skip_request, c.skip_request);
    } else {
      EXPECT_GT(ran, watch);
      EXPECT_EQ(skip_request, 0);
    }
  }
}

TEST_F(Story, TransformationPlaysItsSequenceAndEndsAfterStep97) {
  run_transformation();
  ASSERT_EQ(static_cast<int>(frames.size()), 98 * 4);
  // Flip-book handles are the sheets' cuts in order; one sheet handle sits between each twelve.
  auto frame_drawn = [&](int f) {
    std::vector<int> at;
    for (const headless::Call& c : frames.at(f))
      if (c.op == "DrawImage" && c.x == panel_x && c.y == panel_y) at.push_back(c.handle);
    return at;
  };
  const int base = frame_drawn(0).at(0);
  auto flip_index = [&](int handle) { return (handle - base) - (handle - base) / 13; };
  struct Case {
    int step, shown, flicker;  // flicker: first frame of its cycle, or -1
  };
  for (Case c : {Case{0, 0, -1}, {4, 0, -1}, {5, 1, -1}, {6, 2, -1}, {11, 3, -1}, {17, 5, 36}, {22, 6, 36},
                 {25, 9, -1}, {28, 10, 39}, {36, 14, -1}, {39, 15, 36}, {53, 21, 39}, {75, 35, -1}, {97, 35, -1}}) {
    for (int sub = 0; sub < 4; ++sub) {
      std::vector<int> at = frame_drawn(c.step * 4 + sub);
      SCOPED_TRACE("step " + std::to_string(c.step) + "." + std::to_string(sub));
      ASSERT_EQ(at.size(), c.flicker < 0 ? 1u : 2u);
      EXPECT_EQ(flip_index(at.back()), c.shown);
      if (c.flicker >= 0) {
        EXPECT_EQ(flip_index(at.front()), c.flicker + ((c.step * 4 + sub) / 2) % 3);
      }
    }
  }
  // plate and words through step 70, the frame of light throughout
  EXPECT_TRUE(shows(70 * 4 + 3, "data/bun_hensin.bmp", text_x, text_y));
  EXPECT_TRUE(shows(70 * 4 + 3, "data/name.dds", plate_x, plate_y));
  EXPECT_TRUE(drawn_from(71 * 4, "data/bun_hensin.bmp").empty());
  EXPECT_TRUE(shows(97 * 4 + 3, "data/demo_c.bmp", 0, 0));
  EXPECT_TRUE(music_started(0, "data/op03.ogg"));
}

// ---- the flow through the shell ----

TEST_F(Story, AttractCycleOpensWithTheStory) {
  escape_at = 600;  // well into the opening's first pages
  run_shell();
  bool card = false, panel = false, first_music = false;
  for (std::size_t f = 0; f < frames.size(); ++f) {
    card = card || !drawn_from(f, "data/Y1977.bmp").empty();
    panel = panel || !drawn_from(f, "data/demo0.bmp").empty();
    first_music = first_music || music_started(f, "data/op01.ogg");
  }
  EXPECT_TRUE(card);
  EXPECT_TRUE(panel);
  EXPECT_TRUE(first_music);
  EXPECT_EQ(escape_request, 1);
}

TEST_F(Story, IntroductionWatchedToItsEndLeadsToTheTransformation) {
  struct Case {
    int confirm_at;  // -1: watch it all
    bool transformation;
  };
  for (Case c : {Case{-1, true}, {50, false}}) {
    SCOPED_TRACE(c.confirm_at);
    frames.clear();
    keys.clear();
    escape_at = -1;
    headless::set_key(key_escape, false);
    headless::set_keyboard(0);
    escape_request = skip_request = 0;
    if (c.confirm_at >= 0) wait(c.confirm_at), tap(input_button1);
    play_mode = Normal;
    stage = 1;
    reset_run();
    int intro = 0, flip = 0, stage_frames_seen = 0;
    headless::set_frame_hook([&](long) {
      const auto& calls = headless::log();
      auto from = [&](std::initializer_list<const char*> files) {
        return std::ranges::any_of(calls, [&](const headless::Call& x) {
          return std::ranges::any_of(files, [&](const char* f) { return x.path == f; });
        });
      };
      if (from({"data/hensin1.dds", "data/hensin2.dds", "data/hensin3.dds"})) {
        EXPECT_EQ(stage_frames_seen, 0) << "the transformation comes before the stage";
        flip += 1;
      } else if (from({"data/subtitle1.bmp", "data/demo_a.bmp", "data/demo_b.bmp", "data/demo_c.bmp", "data/pr2b.bmp"})) {
        EXPECT_EQ(flip, 0) << "the introduction comes first";
        intro += 1;
      } else {
        stage_frames_seen += 1;
      }
      headless::clear_log();
      const long n = intro + flip + stage_frames_seen;
      headless::set_keyboard(n < static_cast<long>(keys.size()) ? keys[static_cast<std::size_t>(n)] : 0);
      headless::set_key(key_escape, stage_frames_seen >= 5);
    });
    run_stage_loop();
    EXPECT_EQ(intro, c.transformation ? total_length(1) : c.confirm_at);  // the press ends it before its frame
    EXPECT_EQ(flip, c.transformation ? 98 * 4 : 0);
    EXPECT_GE(stage_frames_seen, 5);
    clear_list(player_list);
  }
}

}  // namespace
}  // namespace tav
