// Test and tool control of the headless platform: scripted input, a virtual clock that
// advances 17 ms per Flip (so a frame never waits) and a microsecond per read of the fine clock
// (so a polling wait ends), fake images, and an optional call log.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tav::headless {

struct Call {
  std::string op;   // "DrawImage", "DrawImageRotated", "DrawDisc", "DrawRectangle", "PlaySound", "StopSound", "Flip", ...
  int handle = -1;
  int x = 0, y = 0;    // position (top-left, centre, or first corner)
  int x2 = 0, y2 = 0;  // second corner; radius (DrawDisc) and play mode (PlaySound) in x2
  double scale = 1.0, angle = 0.0;
  int blend = 0, blend_amount = 0;
  int r = 255, g = 255, b = 255;  // draw brightness at the time of the call
  int mirror = 0;
  int filled = 0;     // DrawDisc, DrawRectangle
  std::string path;  // the file an image or sound came from ("" for fake ones)
};

// Everything back to start-up state: no images, no sounds, no input, clock 0, log off.
void reset();

void set_logging(bool on);
const std::vector<Call>& log();
void clear_log();

// Input seen by ReadPad / IsKeyDown / ReadMouseButtons until changed.
void set_pad(int word);          // pad-1 buttons (ReadPad with pad_1_and_keyboard only)
void set_keyboard(int word);     // keyboard buttons in the same bit layout
void set_key(int code, bool down);
void set_mouse(int bits);
void set_hats(int h0, int h1, int h2, int h3);
void set_pad_present(bool present);
void set_xinput(bool up, bool down, bool left, bool right);

// Called at every Flip (frame end) with the number of flips so far; scenes block, so tests script them from here.
void set_frame_hook(std::function<void(long flips)> hook);
long flip_count();

// Makes the next PumpMessages report the window closed.
void request_close();

// Comforts: a key press for ReadKeyPress, the window losing the focus, and what the game set.
void press_key(int code);
void lose_focus();
bool sound_paused();
bool full_screen();
// The desktop GetDesktopArea reports (1920x1080 until set) and the last SetWindowScale choice (-1: none).
void set_desktop_area(int w, int h);
int window_scale_choice();
const int* pad_keys();  // the 12 key codes last given to SetPadKeys

// An image of the given size that was never loaded from a file.
int make_image(int w, int h);
bool image_alive(int handle);
// A sound played once stays "playing" for this many flips (default 1); looped sounds until stopped.
void set_sound_length_flips(int flips);
int sound_volume(int handle);
std::string handle_path(int handle);

}  // namespace tav::headless
