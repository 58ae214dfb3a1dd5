// SDL backend: keyboard, mouse and the first pad. A pad with a game-controller mapping is read
// through that API (its d-pad stands in for the XInput d-pad); others through the joystick API,
// with hats in hundredths of a degree. Pads plugged in or out are picked up by PumpMessages.
#include <SDL.h>

#include <array>

#include "platform/platform.h"
#include "platform/sdl/sdl_state.h"

namespace tav {
namespace {

// The one pad the game reads. When open, joystick is always set (for a mapped pad it belongs to
// the controller) and id is its instance id, matched against removal events.
struct Pad {
  SDL_GameController* controller = nullptr;
  SDL_Joystick* joystick = nullptr;  // the controller's own joystick, or a plain one
  SDL_JoystickID id = -1;
};

// Shared by the readers below and by open_first_pad, close_pad and pad_removed; all of them go
// through this one object.
Pad& pad() {
  static Pad p;
  return p;
}

// One row of key_codes, pairing a game key number with the SDL key it is read from.
struct KeyCode {
  int code;  // the game's key number
  SDL_Scancode key;
};

// Every key the game can name: the fixed ones and those a player may bind to an input.
constexpr auto key_codes = std::to_array<KeyCode>({
    {1, SDL_SCANCODE_ESCAPE},     {2, SDL_SCANCODE_1},         {3, SDL_SCANCODE_2},
    {4, SDL_SCANCODE_3},          {5, SDL_SCANCODE_4},         {6, SDL_SCANCODE_5},
    {7, SDL_SCANCODE_6},          {8, SDL_SCANCODE_7},         {9, SDL_SCANCODE_8},
    {10, SDL_SCANCODE_9},         {11, SDL_SCANCODE_0},        {12, SDL_SCANCODE_MINUS},
    {13, SDL_SCANCODE_EQUALS},    {14, SDL_SCANCODE_BACKSPACE}, {15, SDL_SCANCODE_TAB},
    {16, SDL_SCANCODE_Q},         {17, SDL_SCANCODE_W},        {18, SDL_SCANCODE_E},
    {19, SDL_SCANCODE_R},         {20, SDL_SCANCODE_T},        {21, SDL_SCANCODE_Y},
    {22, SDL_SCANCODE_U},         {23, SDL_SCANCODE_I},        {24, SDL_SCANCODE_O},
    {25, SDL_SCANCODE_P},         {26, SDL_SCANCODE_LEFTBRACKET}, {27, SDL_SCANCODE_RIGHTBRACKET},
    {28, SDL_SCANCODE_RETURN},    {29, SDL_SCANCODE_LCTRL},    {30, SDL_SCANCODE_A},
    {31, SDL_SCANCODE_S},         {32, SDL_SCANCODE_D},        {33, SDL_SCANCODE_F},
    {34, SDL_SCANCODE_G},         {35, SDL_SCANCODE_H},        {36, SDL_SCANCODE_J},
    {37, SDL_SCANCODE_K},         {38, SDL_SCANCODE_L},        {39, SDL_SCANCODE_SEMICOLON},
    {40, SDL_SCANCODE_APOSTROPHE}, {41, SDL_SCANCODE_GRAVE},   {42, SDL_SCANCODE_LSHIFT},
    {43, SDL_SCANCODE_BACKSLASH}, {44, SDL_SCANCODE_Z},        {45, SDL_SCANCODE_X},
    {46, SDL_SCANCODE_C},         {47, SDL_SCANCODE_V},        {48, SDL_SCANCODE_B},
    {49, SDL_SCANCODE_N},         {50, SDL_SCANCODE_M},        {51, SDL_SCANCODE_COMMA},
    {52, SDL_SCANCODE_PERIOD},    {53, SDL_SCANCODE_SLASH},    {54, SDL_SCANCODE_RSHIFT},
    {55, SDL_SCANCODE_KP_MULTIPLY}, {56, SDL_SCANCODE_LALT},   {57, SDL_SCANCODE_SPACE},
    {58, SDL_SCANCODE_CAPSLOCK},  {59, SDL_SCANCODE_F1},       {60, SDL_SCANCODE_F2},
    {61, SDL_SCANCODE_F3},        {62, SDL_SCANCODE_F4},       {63, SDL_SCANCODE_F5},
    {64, SDL_SCANCODE_F6},        {65, SDL_SCANCODE_F7},       {66, SDL_SCANCODE_F8},
    {67, SDL_SCANCODE_F9},        {68, SDL_SCANCODE_F10},      {71, SDL_SCANCODE_KP_7},
    {72, SDL_SCANCODE_KP_8},      {73, SDL_SCANCODE_KP_9},     {74, SDL_SCANCODE_KP_MINUS},
    {75, SDL_SCANCODE_KP_4},      {76, SDL_SCANCODE_KP_5},     {77, SDL_SCANCODE_KP_6},
    {78, SDL_SCANCODE_KP_PLUS},   {79, SDL_SCANCODE_KP_1},     {80, SDL_SCANCODE_KP_2},
    {81, SDL_SCANCODE_KP_3},      {82, SDL_SCANCODE_KP_0},     {83, SDL_SCANCODE_KP_PERIOD},
    {87, SDL_SCANCODE_F11},       {88, SDL_SCANCODE_F12},      {156, SDL_SCANCODE_KP_ENTER},
    {157, SDL_SCANCODE_RCTRL},    {181, SDL_SCANCODE_KP_DIVIDE}, {184, SDL_SCANCODE_RALT},
    {199, SDL_SCANCODE_HOME},     {200, SDL_SCANCODE_UP},      {201, SDL_SCANCODE_PAGEUP},
    {203, SDL_SCANCODE_LEFT},     {205, SDL_SCANCODE_RIGHT},   {207, SDL_SCANCODE_END},
    {208, SDL_SCANCODE_DOWN},     {209, SDL_SCANCODE_PAGEDOWN}, {210, SDL_SCANCODE_INSERT},
    {211, SDL_SCANCODE_DELETE},   {69, SDL_SCANCODE_NUMLOCKCLEAR}, {70, SDL_SCANCODE_SCROLLLOCK},
});

// A linear search of key_codes. A number not listed gives SDL_SCANCODE_UNKNOWN, which IsKeyDown
// reads as up and SetPadKeys stores as an unbound input bit.
SDL_Scancode scancode_for(int code) {
  for (const KeyCode& k : key_codes)
    if (k.code == code) return k.key;
  return SDL_SCANCODE_UNKNOWN;
}

// The keys of input bits 0..11; cursor keys, Z, X, C, A, S, D, Q, W until the player binds others.
std::array<SDL_Scancode, 12> bound_keys{
    SDL_SCANCODE_DOWN, SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_UP, SDL_SCANCODE_Z, SDL_SCANCODE_X,
    SDL_SCANCODE_C,    SDL_SCANCODE_A,    SDL_SCANCODE_S,     SDL_SCANCODE_D,  SDL_SCANCODE_Q, SDL_SCANCODE_W,
};
// The keypad's directions always work as well.
constexpr std::array<SDL_Scancode, 4> keypad_directions{SDL_SCANCODE_KP_2, SDL_SCANCODE_KP_4, SDL_SCANCODE_KP_6,
                                                        SDL_SCANCODE_KP_8};

// Controller buttons in the order of buttons 1..8 (bits 4..11).
constexpr std::array<SDL_GameControllerButton, 8> controller_buttons{
    SDL_CONTROLLER_BUTTON_A,          SDL_CONTROLLER_BUTTON_B,           SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,          SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,       SDL_CONTROLLER_BUTTON_START,
};

// Bit i is set while bound key i is held. Unbound slots are skipped because they hold
// SDL_SCANCODE_UNKNOWN. Keypad 2, 4, 6 and 8 are ORed into bits 0..3, in the same down, left,
// right, up order as bound_keys, so holding keypad 6 and Z gives 4 | 16 = 20.
int keyboard_word() {
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  int w = 0;
  for (int i = 0; i < 12; ++i)
    if (bound_keys[i] != SDL_SCANCODE_UNKNOWN && keys[bound_keys[i]]) w |= 1 << i;
  for (int i = 0; i < 4; ++i)
    if (keys[keypad_directions[i]]) w |= 1 << i;
  return w;
}

// Button i sets bit 4 + i (16 << i); for example, B at index 1 gives 32. A stick pushed past about
// half its range sets a direction bit, and a diagonal sets two. Positive y is down, so it sets bit
// 0. With no pad open the word is 0.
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
    // A plain joystick gives only its first 8 buttons. Axes 0 and 1 are taken as x and y, so a
    // stick is read only when there are at least two axes.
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

// Clockwise from up, in steps of 4500 per 45 degrees. A centred hat, or any other value, gives -1.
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

}  // namespace

namespace sdl {

// The reverse of scancode_for: the first entry listing the key wins, and a key not listed gives 0.
int key_code_of(SDL_Scancode key) {
  for (const KeyCode& k : key_codes)
    if (k.key == key) return k.code;
  return 0;
}

// Tries each device in turn and keeps the first that opens. A mapped device is opened as a
// controller and its own joystick is used; any other device is opened as a plain joystick. An
// index that fails is reset to an empty Pad before the next is tried, and the pad stays empty when
// none opens.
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

// A controller is closed through the controller API, since its joystick belongs to it. Only a
// plain joystick is closed on its own.
void close_pad() {
  Pad& p = pad();
  if (p.controller)
    SDL_GameControllerClose(p.controller);
  else if (p.joystick)
    SDL_JoystickClose(p.joystick);
  p = Pad{};
}

bool pad_open() { return pad().joystick != nullptr; }

// Removal of any device other than the open pad is ignored.
void pad_removed(SDL_JoystickID id) {
  if (pad().joystick && pad().id == id) {
    close_pad();
    open_first_pad();  // another pad still plugged in becomes pad 1
  }
}

}  // namespace sdl

// A key number with no SDL key always reads as up.
int IsKeyDown(int code) {
  SDL_Scancode sc = scancode_for(code);
  if (sc == SDL_SCANCODE_UNKNOWN) return 0;
  return SDL_GetKeyboardState(nullptr)[sc] ? 1 : 0;
}

// pad_1 reads the pad alone, and pad_1_and_keyboard ORs the pad and keyboard words. Any other
// source reads the keyboard alone.
int ReadPad(int source) {
  if (source == pad_1) return pad_word();
  int w = keyboard_word();
  if (source == pad_1_and_keyboard) w |= pad_word();
  return w;
}

// The first argument is unused. All four slots are set to -1 before anything else, so hats the pad
// lacks, or a missing pad, read -1. Only the first four hats are read.
int ReadPadHats(int, int hats[4]) {
  for (int i = 0; i < 4; ++i) hats[i] = -1;
  SDL_Joystick* j = pad().joystick;
  if (!j) return -1;
  int n = std::min(SDL_JoystickNumHats(j), 4);
  for (int i = 0; i < n; ++i) hats[i] = hat_hundredths(SDL_JoystickGetHat(j, i));
  return 0;
}

// Slots are in up, down, left, right order, unlike ReadPad's down, left, right, up bits. A plain
// joystick has no controller, so it returns -1 with all zeros.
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

// Left gives bit 1 and right gives bit 2; other mouse buttons are not reported.
int ReadMouseButtons() {
  Uint32 b = SDL_GetMouseState(nullptr, nullptr);
  return ((b & SDL_BUTTON(SDL_BUTTON_LEFT)) ? 1 : 0) | ((b & SDL_BUTTON(SDL_BUTTON_RIGHT)) ? 2 : 0);
}

}  // namespace tav

namespace tav {

// Codes come in input-bit order 0..11. A number missing from key_codes leaves that bit with no
// key, while the keypad directions keep working for bits 0..3.
void SetPadKeys(const int codes[12]) {
  for (int i = 0; i < 12; ++i) bound_keys[i] = scancode_for(codes[i]);
}

}  // namespace tav
