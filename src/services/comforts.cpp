#include "services/comforts.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/platform.h"
#include "platform/window_scale.h"
#include "services/run_state.h"

namespace tav {

bool pausing_allowed = false;
int window_scale_choice = window_scale_auto;

int largest_window_scale_here() {
  int w = 0, h = 0;
  return GetDesktopArea(&w, &h) == 0 ? largest_window_scale(w, h) : 1;
}

namespace {

struct KeyEdge {
  bool held = false;
  bool pressed = false;
  void update(bool down) {
    pressed = down && !held;
    held = down;
  }
};

struct Comforts {
  KeyEdge full_screen, screenshot, pause;
  bool pause_pending = false;
  int picture = -1;
  std::string last_screenshot;
};

Comforts comforts;

int pad_buttons() { return keyboard_only != 0 ? 0 : ReadPad(pad_1); }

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
  for (int n = 2; std::filesystem::exists(path, ec) && n < 1000; ++n) path = base + "-" + std::to_string(n) + ".png";
  return path;
}

}  // namespace

void watch_comfort_keys() {
  comforts.full_screen.update(IsKeyDown(key_f11) || (alt_held() && IsKeyDown(key_return)));
  if (comforts.full_screen.pressed) ToggleFullScreen();

  comforts.screenshot.update(IsKeyDown(key_f12));
  if (comforts.screenshot.pressed) take_screenshot();

  comforts.pause.update(IsKeyDown(key_p) || (pad_buttons() & pad_start_button));
  bool focus_lost = WindowFocusLost() != 0;
  if (pausing_allowed && !comforts.pause_pending && (comforts.pause.pressed || focus_lost)) {
    comforts.pause_pending = true;
    comforts.picture = GrabScreen();
  }
}

bool pause_requested() { return comforts.pause_pending; }
int paused_picture() { return comforts.picture; }

void end_pause_request() {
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
  if (ec || SaveScreenPng(comforts.last_screenshot.c_str()) != 0) comforts.last_screenshot.clear();
  return comforts.last_screenshot.c_str();
}

}  // namespace tav
