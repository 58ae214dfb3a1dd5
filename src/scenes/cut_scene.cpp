// The story scenes as picture-book pages: a picture panel seen through the window of a page frame,
// a name plate and a text panel, page after page on a timer, with wipes, music cues and the red
// flash. The pages themselves are data (story_pages.h); this file only plays them.
#include <algorithm>
#include <array>

#include "platform/platform.h"
#include "present/present.h"
#include "scenes/scene_pictures.h"
#include "scenes/scenes.h"
#include "scenes/story_pages.h"
#include "scenes/story_player.h"
#include "services/graphics.h"
#include "services/input.h"
#include "services/run_state.h"
#include "services/sound.h"
#include "stage/stage_profile.h"

namespace tav {

namespace {

using namespace story_cuts;
using story::StoryPage;

constexpr int opening_music_set = 0;
constexpr int shock_sound = 33;       // data/shock.wav
constexpr int shock_start = 100;      // the red-flash counter while it runs
constexpr int shock_page_frame = 3;   // the page's 4th frame
constexpr int shock_grow_after = 40;  // the panel reddens once the page is this old

struct StoryPictures {
  LoadedPicture panels, texts, plates, title_card;
  std::array<LoadedPicture, frame_count> frames;

  void load(int scene) {
    panels = load_scene_picture(scene_sheets[scene][0]);
    texts = load_scene_picture(scene_sheets[scene][1]);
    plates = load_scene_picture(shared_pictures[shared_plates]);
    frames[frame_day] = load_scene_picture(shared_pictures[shared_day]);
    frames[frame_night] = load_scene_picture(shared_pictures[shared_night]);
    frames[frame_light] = load_scene_picture(shared_pictures[shared_light]);
    frames[frame_dark] = load_scene_picture(shared_pictures[shared_dark]);
    frames[frame_place] = load_scene_picture(stage_frames[scene >= 1 && scene <= 6 ? scene : 0]);
    if (scene == 0) title_card = load_scene_picture(shared_pictures[shared_title_card]);
  }
  void release() {
    for (LoadedPicture* p : {&panels, &texts, &plates, &title_card}) release_scene_picture(*p);
    for (LoadedPicture& p : frames) release_scene_picture(p);
  }
};

void start_scene_music(int scene) {
  if (scene == 0) {
    select_music_set(opening_music_set);
    setup_stage_images(0);
    return;
  }
  select_music_set(stage_profile(stage).story_music_set);
  if (scene == 7) {
    play_music_slot(1);
    setup_stage_images(0);
    return;
  }
  play_music_slot(scene == 2 || scene == 4 ? 1 : 0);
}

// The panel a page shows at this moment of the page, or no_panel.
int panel_now(const story::StoryScene& scene, const StoryPage& page, int t) {
  if (!page.flashing) return page.panel;
  if (t < 20) return story::no_panel;
  const std::size_t pair = static_cast<std::size_t>(t / 100) * 2;
  const int beat = t % 60;
  if (beat >= 4 && beat <= 8 && pair < scene.flash_panels.size()) return scene.flash_panels[pair];
  if (beat >= 34 && beat <= 38 && pair + 1 < scene.flash_panels.size()) return scene.flash_panels[pair + 1];
  return story::no_panel;
}

}  // namespace

// A page runs from t = 0 to t = length (length + 1 frames); its first and last frames are black.
int wipe_bar_width(story::Wipe wipe, int t, int length) {
  if (wipe == story::Wipe::in_and_out && t < wipe_frames) return wipe_frames - t;
  if (wipe != story::Wipe::none && t > length - wipe_frames) return t - (length - wipe_frames);
  return 0;
}

bool texts_hidden(int t, int length) { return t < wipe_frames || t > length - wipe_frames; }

int red_flash_green(int counter) {
  if (counter <= 111) return 255;
  return std::max(0, 1151 - 8 * counter);
}

void draw_wipe_bars(int width) {
  if (width <= 0) return;
  for (int x = 0; x < 640; x += wipe_frames) DrawRectangle(x, 0, x + width, 480, MakeColour(0, 0, 0), 1);
}

void draw_demo_captions(int frame) {
  if (play_mode == Demo) draw_demo_captions(frame % 40 < 20);
}

// Confirm, Escape and Space as every story screen reads them; true when the screen must end.
bool story_input_ends(bool space_ends) {
  if (IsKeyDown(key_escape)) {
    escape_request = 1;
    return true;
  }
  if (space_ends && IsKeyDown(key_space)) {
    skip_request = 1;
    return true;
  }
  // A confirm still held from the previous screen must be released before it skips.
  if (!(read_screen_input() & input_button1)) {
    fire_latch = 0;
  } else if (fire_latch == 0) {
    fire_latch = 1;
    if (play_mode == Demo) skip_request = 1;
    return true;
  }
  return false;
}

int run_cut_scene(int scene_number) {
  if (scene_number < 0 || scene_number >= scene_count) return 0;
  const story::StoryScene& scene = story::scenes[scene_number];
  StoryPictures pictures;
  pictures.load(scene_number);
  fire_latch = 1;
  start_scene_music(scene_number);

  const int page_count = story::page_counts[scene_number];
  const auto page_at = [&](int n) -> const StoryPage& {
    return scene.pages[static_cast<std::size_t>(n - scene.first_page)];
  };
  int page = scene.first_page;
  int t = 0;
  int flash = 0;
  int result = 0;
  bool page_entered = true;
  // The panel is the one the page script chose on the previous frame: on the frame a page turns,
  // the old panel still shows under the new page's frame.
  int panel = story::no_panel;
  for (int frame = 0;; ++frame) {
    if (story_input_ends(scene_number != 0)) break;
    ClearScreen();
    if (flash > 99 && t > shock_grow_after && t % 4 == 0) flash += 1;
    if (panel < story::no_panel) {
      int g = red_flash_green(flash);
      SetDrawBrightness(255, g, g);
      DrawImage(panel_x, panel_y, cut_of(pictures.panels, static_cast<std::size_t>(panel)), 0);
      SetDrawBrightness(255, 255, 255);
    }
    draw_wipe_bars(wipe_bar_width(page_at(page).wipe, t, page_at(page).length));

    if (++t > page_at(page).length) {
      page += 1;
      t = 0;
      flash = 0;
      page_entered = true;
      if (page >= page_count) {
        result = 1;
        break;
      }
    }

    const StoryPage& p = page_at(page);
    if (page_entered) {
      if (p.music == story::music_stop) play_music_slot(-1);
      else if (p.music != story::no_cue) play_music_slot(p.music);
      page_entered = false;
    }
    if (p.shock && t == shock_page_frame) {
      flash = shock_start;
      play_effect(shock_sound);
    }
    panel = panel_now(scene, p, t);
    DrawImage(0, 0, pictures.frames[p.frame].whole, 1);
    if (p.text != story::no_text && !texts_hidden(t, p.length)) {
      if (p.plate != story::nobody) DrawImage(plate_x, plate_y, cut_of(pictures.plates, static_cast<std::size_t>(p.plate)), 1);
      DrawImage(text_x, text_y, cut_of(pictures.texts, static_cast<std::size_t>(p.text)), 1);
    }
    if (scene_number >= 1 && scene_number <= 6) draw_demo_captions(frame);
    if (page < 0) DrawImage(0, 0, pictures.title_card.whole, 0);
    if (end_frame() < 0) break;
  }
  pictures.release();
  return result;
}

}  // namespace tav
