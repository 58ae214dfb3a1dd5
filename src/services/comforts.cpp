/*
 * Watches the keys around the game at each frame end and keeps their state in one Comforts record.
 * watch_comfort_keys updates the edge detectors, toggles full screen, saves a screenshot and
 * latches a pause request together with a grab of the screen. The pause stays pending, and the
 * grabbed picture kept, until end_pause_request deletes it. draw_comfort_notes shows the
 * fast-forward or screenshot note and counts the screenshot note down.
 */
#include "services/comforts.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/platform.h"
#include "platform/window_scale.h"
#include "services/glyph_text.h"
#include "services/run_state.h"

namespace tav {

bool pausing_allowed = false;
int window_scale_choice = window_scale_auto;

int largest_window_scale_here() {
  int w = 0, h = 0;
  // Falls back to 1 when the desktop area cannot be read.
  return GetDesktopArea(&w, &h) == 0 ? largest_window_scale(w, h) : 1;
}

namespace {

struct KeyEdge {
  bool held = false;
  bool pressed = false;
  // pressed is true only on the update where the key goes down after being up; held is set after
  // it, so it still holds the previous state when pressed is computed.
  void update(bool down) {
    pressed = down && !held;
    held = down;
  }
};

constexpr int saved_note_frames = 90;
// Top left, below where a boss's gauge runs.
constexpr TextBox saved_note_box{4, 18, 200, 18};
constexpr TextBox fast_forward_box{4, 18, 90, 18};

struct Comforts {
  KeyEdge full_screen, screenshot, pause;
  int saved_note = 0;  // frames the "saved" note still shows
  bool pause_pending = false;
  int picture = -1;
  std::string last_screenshot;
};

Comforts comforts;

// Keyboard-only play reads no pad, so the pad's Start and shoulder buttons do nothing.
int pad_buttons() { return progress.keyboard_only != 0 ? 0 : ReadPad(pad_1); }

bool alt_held() { return IsKeyDown(key_left_alt) || IsKeyDown(key_right_alt); }

std::string screenshot_path() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string base = std::string("screenshots/") + stamp;
  std::string path = base + ".png";
  std::error_code ec;
  // On a clash within the same second this tries -2 up to -999 and then stops trying. The
  // error_code form of exists does not throw and reports false on error.
  for (int n = 2; std::filesystem::exists(path, ec) && n < 1000; ++n) path = base + "-" + std::to_string(n) + ".png";
  return path;
}

}  // namespace

void watch_comfort_keys() {
  comforts.full_screen.update(IsKeyDown(key_f11) || (alt_held() && IsKeyDown(key_return)));
  if (comforts.full_screen.pressed) ToggleFullScreen();

  comforts.screenshot.update(IsKeyDown(key_f12));
  // A non-empty path means the save worked; the note then shows for 90 frames.
  if (comforts.screenshot.pressed && *take_screenshot() != '\0') comforts.saved_note = saved_note_frames;

  comforts.pause.update(IsKeyDown(key_p) || (pad_buttons() & pad_start_button));
  bool focus_lost = WindowFocusLost() != 0;
  // The pending flag keeps a second key press or focus loss from grabbing another picture over the
  // kept one.
  if (pausing_allowed && !comforts.pause_pending && (comforts.pause.pressed || focus_lost)) {
    comforts.pause_pending = true;
    comforts.picture = GrabScreen();
  }
}

void draw_note(std::string_view text, TextBox box) {
  SetBlendMode(blend_alpha, 170);
  DrawRectangle(box.x, box.y, box.x + box.w, box.y + box.h, MakeColour(8, 12, 28), 1);
  SetBlendMode(blend_none, 0);
  const std::array<std::string_view, 1> line{text};
  // The text is inset 4 px on each side and 2 px top and bottom. In the 200 x 18 box that leaves
  // 192 x 14, where the height limits the scale to 14 / 26.4 ≈ 0.53, below the 0.6 cap.
  draw_lines_in_box(line, {box.x + 4, box.y + 2, box.w - 8, box.h - 4}, 0.6);
}

void draw_comfort_notes() {
  // The fast-forward note wins over the screenshot note, but the screenshot countdown still runs
  // while it is hidden.
  if (pausing_allowed && (play_mode == Replay || play_mode == Demo) && fast_forward_held())
    draw_note(">> X" + std::to_string(fast_forward_frames), fast_forward_box);
  else if (comforts.saved_note > 0)
    draw_note("SCREENSHOT SAVED", saved_note_box);
  if (comforts.saved_note > 0) --comforts.saved_note;
}

bool pause_requested() { return comforts.pause_pending; }
int paused_picture() { return comforts.picture; }

void end_pause_request() {
  // Deletes the grabbed picture, so a handle read from paused_picture earlier no longer names a
  // picture.
  if (comforts.picture >= 0) DeleteHandle(comforts.picture);
  comforts.picture = -1;
  comforts.pause_pending = false;
}

bool pause_key_pressed() { return comforts.pause.pressed; }
bool pause_key_held() { return comforts.pause.held; }

bool fast_forward_held() { return IsKeyDown(key_tab) || (pad_buttons() & pad_right_shoulder_button); }

const char* take_screenshot() {
  std::error_code ec;
  std::filesystem::create_directories("screenshots", ec);
  comforts.last_screenshot = screenshot_path();
  // A failed folder creation or save empties the path. The returned pointer points into the stored
  // string and stays valid until the next call.
  if (ec || SaveScreenPng(comforts.last_screenshot.c_str()) != 0) comforts.last_screenshot.clear();
  return comforts.last_screenshot.c_str();
}

}  // namespace tav
