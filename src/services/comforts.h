// What a desktop player expects around the game itself, watched at every frame end: full screen at
// any time (F11, Alt+Enter), screenshots (F12), the pause request (P, the pad's Start, the window
// losing the focus) and the replay fast-forward key (Tab, the pad's right shoulder). None of it
// touches the simulation: a paused frame is not a frame, and a fast-forwarded one is only unshown.
#pragma once

namespace tav {

constexpr int pad_start_button = 2048;          // button 8 of pad 1
constexpr int pad_right_shoulder_button = 512;  // button 6 of pad 1
constexpr int fast_forward_frames = 4;          // simulated frames per shown frame

// Set by the stage loop while stage frames run; only then does a pause key ask for a pause.
extern bool pausing_allowed;

// The window's size: 0 the largest whole multiple of 640x480 that fits the desktop, else 1..4.
extern int window_scale_choice;
// The choices the config page offers on this desktop: 0 up to the largest multiple that fits.
int largest_window_scale_here();

// Called by the frame end after the message pump, before presenting.
void watch_comfort_keys();
// The notes the comforts leave on the frame about to be shown: "SCREENSHOT SAVED" for a moment
// after F12, ">> X4" while a replay runs fast. Drawn after the screenshot and the pause picture were
// taken, so neither ever holds them, and never read by the simulation.
void draw_comfort_notes();

// A pause was asked for; the picture of the frame it was asked on is kept until the pause ends.
bool pause_requested();
int paused_picture();  // image handle, or -1
void end_pause_request();
// The pause key (P or Start) went down at the last frame end / is held now.
bool pause_key_pressed();
bool pause_key_held();
bool fast_forward_held();

// Where F12 writes: "screenshots/<date>-<time>.png", with "-2", "-3" ... if taken in the same second.
// Creates the folder; the path that was written, or "" when it failed.
const char* take_screenshot();

}  // namespace tav
