// SDL backend: keyboard, mouse and the first pad. A pad with a game-controller mapping is read
// through that API (its d-pad stands in for the XInput d-pad); others through the joystick API,
// with hats in hundredths of a degree. Pads plugged in or out are picked up by PumpMessages.
#include <SDL.h>

#include <array>

#include "platform/platform.h"
#include "platform/sdl/sdl_state.h"

namespace tav {
namespace {

struct Pad {
  SDL_GameController* controller = nullptr;
  SDL_Joystick* joystick = nullptr;  // the controller's own joystick, or a plain one
  SDL_JoystickID id = -1;
};

Pad& pad() {
  static Pad p;
  return p;
}

struct KeyBit {
  SDL_Scancode key;
  int bit;
};

// Cursor keys or keypad 2/4/6/8 for down, left, right, up; Z, X buttons 1 and 2; C A S D Q W buttons 3 to 8.
constexpr std::array<KeyBit, 16> key_map{{
    {SDL_SCANCODE_DOWN, 1},   {SDL_SCANCODE_KP_2, 1}, {SDL_SCANCODE_LEFT, 2},  {SDL_SCANCODE_KP_4, 2},
    {SDL_SCANCODE_RIGHT, 4},  {SDL_SCANCODE_KP_6, 4}, {SDL_SCANCODE_UP, 8},    {SDL_SCANCODE_KP_8, 8},
    {SDL_SCANCODE_Z, 16},     {SDL_SCANCODE_X, 32},   {SDL_SCANCODE_C, 64},    {SDL_SCANCODE_A, 128},
    {SDL_SCANCODE_S, 256},    {SDL_SCANCODE_D, 512},  {SDL_SCANCODE_Q, 1024},  {SDL_SCANCODE_W, 2048},
}};

// Controller buttons in the order of buttons 1..8 (bits 4..11).
constexpr std::array<SDL_GameControllerButton, 8> controller_buttons{
    SDL_CONTROLLER_BUTTON_A,          SDL_CONTROLLER_BUTTON_B,           SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,          SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,       SDL_CONTROLLER_BUTTON_START,
};

int keyboard_word() {
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  int w = 0;
  for (const KeyBit& k : key_map)
    if (keys[k.key]) w |= k.bit;
  return w;
}

int pad_word() {
  Pad& p = pad();
  int w = 0;
  if (p.controller) {
    for (int i = 0; i < 8; ++i)
      if (SDL_GameControllerGetButton(p.controller, controller_buttons[i])) w |= 16 << i;
    constexpr int dead_zone = 16000;
    int ax = SDL_GameControllerGetAxis(p.controller, SDL_CONTROLLER_AXIS_LEFTX);
    int ay = SDL_GameControllerGetAxis(p.controller, SDL_CONTROLLER_AXIS_LEFTY);
    if (ay > dead_zone) w |= 1;
    if (ax < -dead_zone) w |= 2;
    if (ax > dead_zone) w |= 4;
    if (ay < -dead_zone) w |= 8;
  } else if (p.joystick) {
    int buttons = std::min(SDL_JoystickNumButtons(p.joystick), 8);
    for (int i = 0; i < buttons; ++i)
      if (SDL_JoystickGetButton(p.joystick, i)) w |= 16 << i;
    constexpr int dead_zone = 16000;
    if (SDL_JoystickNumAxes(p.joystick) >= 2) {
      int ax = SDL_JoystickGetAxis(p.joystick, 0), ay = SDL_JoystickGetAxis(p.joystick, 1);
      if (ay > dead_zone) w |= 1;
      if (ax < -dead_zone) w |= 2;
      if (ax > dead_zone) w |= 4;
      if (ay < -dead_zone) w |= 8;
    }
  }
  return w;
}

int hat_hundredths(Uint8 hat) {
  switch (hat) {
    case SDL_HAT_UP: return 0;
    case SDL_HAT_RIGHTUP: return 4500;
    case SDL_HAT_RIGHT: return 9000;
    case SDL_HAT_RIGHTDOWN: return 13500;
    case SDL_HAT_DOWN: return 18000;
    case SDL_HAT_LEFTDOWN: return 22500;
    case SDL_HAT_LEFT: return 27000;
    case SDL_HAT_LEFTUP: return 31500;
    default: return -1;
  }
}

int scancode_for(int code) {
  switch (code) {
    case key_escape: return SDL_SCANCODE_ESCAPE;
    case key_space: return SDL_SCANCODE_SPACE;
    default: return -1;
  }
}

}  // namespace

namespace sdl {

void open_first_pad() {
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    Pad& p = pad();
    if (SDL_IsGameController(i)) p.controller = SDL_GameControllerOpen(i);
    p.joystick = p.controller ? SDL_GameControllerGetJoystick(p.controller) : SDL_JoystickOpen(i);
    if (p.joystick) {
      p.id = SDL_JoystickInstanceID(p.joystick);
      return;
    }
    p = Pad{};
  }
}

void close_pad() {
  Pad& p = pad();
  if (p.controller)
    SDL_GameControllerClose(p.controller);
  else if (p.joystick)
    SDL_JoystickClose(p.joystick);
  p = Pad{};
}

bool pad_open() { return pad().joystick != nullptr; }

void pad_removed(SDL_JoystickID id) {
  if (pad().joystick && pad().id == id) {
    close_pad();
    open_first_pad();  // another pad still plugged in becomes pad 1
  }
}

}  // namespace sdl

int IsKeyDown(int code) {
  int sc = scancode_for(code);
  if (sc < 0) return 0;
  return SDL_GetKeyboardState(nullptr)[sc] ? 1 : 0;
}

int ReadPad(int source) {
  int w = keyboard_word();
  if (source == pad_1_and_keyboard) w |= pad_word();
  return w;
}

int ReadPadHats(int, int hats[4]) {
  for (int i = 0; i < 4; ++i) hats[i] = -1;
  SDL_Joystick* j = pad().joystick;
  if (!j) return -1;
  int n = std::min(SDL_JoystickNumHats(j), 4);
  for (int i = 0; i < n; ++i) hats[i] = hat_hundredths(SDL_JoystickGetHat(j, i));
  return 0;
}

int ReadPadXInput(int, int dpad[4]) {
  for (int i = 0; i < 4; ++i) dpad[i] = 0;
  SDL_GameController* c = pad().controller;
  if (!c) return -1;
  dpad[0] = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_UP);
  dpad[1] = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  dpad[2] = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  dpad[3] = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  return 0;
}

int ReadMouseButtons() {
  Uint32 b = SDL_GetMouseState(nullptr, nullptr);
  return ((b & SDL_BUTTON(SDL_BUTTON_LEFT)) ? 1 : 0) | ((b & SDL_BUTTON(SDL_BUTTON_RIGHT)) ? 2 : 0);
}

}  // namespace tav
