// SDL backend: window, renderer with a 640x480 logical size (a resized or full-screen window scales
// the picture with its aspect kept), the message pump and the clock.
#include <SDL.h>

#include <cstring>

#include "platform/platform.h"
#include "platform/sdl/sdl_state.h"
#include "platform/sdl/sdl_tool.h"
#include "platform/window_scale.h"

namespace tav {
namespace sdl {

Kit& kit() {
  static Kit k;
  return k;
}

void set_exact_window_scale(int scale) {
  kit().exact_scale = scale >= 1 && scale <= window_scale_max ? scale : 0;
}

}  // namespace sdl

using sdl::kit;

namespace {

// OpenGL drawn by the CPU (llvmpipe and the like, as on a machine without a GPU or under Xvfb)
// costs several times what SDL's own software renderer does for a 640x480 picture.
bool renderer_is_software_gl(SDL_Renderer* r) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(r, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int gl_renderer = 0x1F01;
  const char* name = get_string ? reinterpret_cast<const char*>(get_string(gl_renderer)) : nullptr;
  return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") || std::strstr(name, "Software"));
}

SDL_Renderer* create_renderer(SDL_Window* window) {
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (r && !renderer_is_software_gl(r)) return r;
  if (r) SDL_DestroyRenderer(r);
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

int display_of_window() {
  int display = kit().window ? SDL_GetWindowDisplayIndex(kit().window) : 0;
  return display < 0 ? 0 : display;
}

// The window for the player's choice on the desktop it is on (before there is a window: the first).
SDL_Point scaled_window_size() {
  int w = 0, h = 0;
  int scale = kit().exact_scale;
  if (scale == 0) scale = GetDesktopArea(&w, &h) == 0 ? window_scale_for(kit().window_scale, w, h) : 1;
  return {picture_width * scale, picture_height * scale};
}

bool is_full_screen(SDL_Window* w) {
  return (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void place_window(SDL_Window* w) {
  SDL_Point size = scaled_window_size();
  SDL_SetWindowSize(w, size.x, size.y);
  int display = display_of_window();
  SDL_SetWindowPosition(w, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

}  // namespace

void SetWindowTitle(const char* text) { kit().title = text ? text : ""; }
void SetWindowed(int windowed) { kit().windowed = windowed != 0; }
void SetWindowResizable(int resizable, int) { kit().resizable = resizable != 0; }
void SetKitLogFile(int) {}

int AskYesNo(const char* text, const char* caption) {
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
  };
  SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, nullptr, caption, text, 2, buttons, nullptr};
  int answer = 0;
  if (SDL_ShowMessageBox(&box, &answer) != 0) return 0;  // no box possible: start windowed
  return answer == 1 ? 1 : 0;
}

int StartKit() {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) return -1;
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK);
  Uint32 flags = SDL_WINDOW_SHOWN;
  if (!kit().windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (kit().resizable) flags |= SDL_WINDOW_RESIZABLE;
  // Also a game started in full screen gets its window's size, for when it leaves full screen.
  SDL_Point size = scaled_window_size();
  kit().window =
      SDL_CreateWindow(kit().title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (!kit().window) {
    SDL_Quit();
    return -1;
  }
  kit().renderer = create_renderer(kit().window);
  if (!kit().renderer) {
    SDL_DestroyWindow(kit().window);
    SDL_Quit();
    return -1;
  }
  SDL_RenderSetLogicalSize(kit().renderer, 640, 480);
  sdl::follow_output_size();
  // A quit request from before the window existed (a signal, or the question box going away)
  // is not the player closing the game.
  SDL_PumpEvents();
  SDL_FlushEvent(SDL_QUIT);
  sdl::open_audio();
  sdl::open_first_pad();
  SDL_SetRenderDrawColor(kit().renderer, 0, 0, 0, 255);
  SDL_RenderClear(kit().renderer);
  return 0;
}

void SetScreenMode(int width, int height, int, int) {
  if (kit().renderer) SDL_RenderSetLogicalSize(kit().renderer, width, height);
}

void EndKit() {
  DeleteAllImages();
  DeleteAllSounds();
  sdl::close_audio();
  sdl::close_pad();
  if (kit().renderer) SDL_DestroyRenderer(kit().renderer);
  if (kit().window) SDL_DestroyWindow(kit().window);
  kit().renderer = nullptr;
  kit().window = nullptr;
  SDL_Quit();
}

int PumpMessages() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        kit().closed = true;
        break;
      case SDL_KEYDOWN:
        if (!e.key.repeat) {
          if (int code = sdl::key_code_of(e.key.keysym.scancode)) kit().key_press = code;
        }
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) kit().focus_lost = true;
        break;
      case SDL_CONTROLLERDEVICEADDED:
      case SDL_JOYDEVICEADDED:
        if (!sdl::pad_open()) sdl::open_first_pad();
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
      case SDL_JOYDEVICEREMOVED:
        sdl::pad_removed(e.jdevice.which);
        break;
      default:
        break;
    }
  }
  // A window resized, made full screen or moved to another desktop draws from the set that suits it.
  sdl::follow_output_size();
  sdl::take_in_read_sheets();
  return kit().closed ? -1 : 0;
}

long long NowMicroseconds() {
  if (kit().counter_hz <= 0) kit().counter_hz = static_cast<long long>(SDL_GetPerformanceFrequency());
  Uint64 now = SDL_GetPerformanceCounter();
  Uint64 hz = static_cast<Uint64>(kit().counter_hz);
  return static_cast<long long>(now / hz * 1000000 + now % hz * 1000000 / hz);
}

void ToggleFullScreen() {
  SDL_Window* w = kit().window;
  if (!w) return;
  bool full = is_full_screen(w);
  if (SDL_SetWindowFullscreen(w, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return;
  if (full) {
    // A game started in full screen was not resizable; its window keeps the size it was made with.
    SDL_SetWindowResizable(w, SDL_TRUE);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    if (ww < picture_width || wh < picture_height) place_window(w);
  }
}

int GetDesktopArea(int* w, int* h) {
  SDL_Rect area;
  if (SDL_GetDisplayUsableBounds(display_of_window(), &area) != 0 || area.w <= 0 || area.h <= 0) return -1;
  *w = area.w;
  *h = area.h;
  return 0;
}

void SetWindowScale(int choice) {
  kit().window_scale = window_scale_choice_valid(choice) ? choice : window_scale_auto;
  if (kit().window && !is_full_screen(kit().window)) place_window(kit().window);
}

int WindowFocusLost() {
  bool lost = kit().focus_lost;
  kit().focus_lost = false;
  return lost ? 1 : 0;
}

int ReadKeyPress() {
  int code = kit().key_press;
  kit().key_press = 0;
  return code;
}

int NowMs() { return static_cast<int>(SDL_GetTicks64() & 0x7fffffffULL); }

void WaitMs(int ms) { SDL_Delay(ms > 0 ? static_cast<Uint32>(ms) : 0); }

}  // namespace tav
