// State shared by the SDL backend's files.
#pragma once

#include <SDL.h>

#include <string>

namespace tav::sdl {

struct Kit {
  std::string title = "Tavirna";
  bool windowed = false;
  bool resizable = false;
  bool closed = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
};

Kit& kit();

void open_audio();
void close_audio();

// Free one handle of either kind; false when it is not a live one of that kind.
bool delete_image(int handle);
bool delete_sound(int handle);

void open_first_pad();
void close_pad();
bool pad_open();
void pad_removed(SDL_JoystickID id);

}  // namespace tav::sdl
