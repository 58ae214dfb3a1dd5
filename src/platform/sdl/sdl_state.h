// State shared by the SDL backend's files.
#pragma once

#include <SDL.h>

#include <string>

namespace tav::sdl {

struct Kit {
  std::string title = "Tavirna";
  bool windowed = false;
  bool resizable = false;
  int window_scale = 0;  // the player's choice: 0 the largest that fits, else 1..4
  int exact_scale = 0;   // a tool's window multiple, whatever the desktop (sdl_tool.h); 0: none
  bool closed = false;
  bool focus_lost = false;  // since the game last asked
  int key_press = 0;        // the game's code of the latest key pressed, 0 when taken
  long long counter_hz = 0;  // of SDL_GetPerformanceCounter
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
};

Kit& kit();

void open_audio();
void close_audio();

// Picks the picture set and the texture filters for the renderer's output size when it changed
// since the last call: between frames, and once the renderer is made.
void follow_output_size();
// Makes the textures of the sheets whose pixels have been read meanwhile; never waits.
void take_in_read_sheets();

// Free one handle of either kind; false when it is not a live one of that kind.
bool delete_image(int handle);
bool delete_sound(int handle);

int key_code_of(SDL_Scancode key);  // 0 for a key the game has no number for

void open_first_pad();
void close_pad();
bool pad_open();
void pad_removed(SDL_JoystickID id);

}  // namespace tav::sdl
