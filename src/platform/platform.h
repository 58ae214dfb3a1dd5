// The operations the game needs from its platform: window, pictures, sound, input, clock.
// Two backends define them: sdl/ (the real game) and headless/ (tests and the companion tool).
// Handles are ints; a negative handle means failure and every operation given one does nothing.
#pragma once

#include <cstdint>

namespace tav {

// System.
void SetWindowTitle(const char* text);
void SetWindowed(int windowed);
void SetWindowResizable(int resizable, int stretch);
void SetKitLogFile(int enabled);
// Yes/No question box; 1 for Yes, 0 for No or when no box can be shown.
int AskYesNo(const char* text, const char* caption);
int StartKit();  // 0, or -1 on failure
// The folder relative picture and sound paths are read from; "" (the start): the working folder.
void SetDataFolder(const char* folder);
void SetScreenMode(int width, int height, int bits, int refresh);
void EndKit();
int PumpMessages();  // 0, or -1 once the window has been closed
int NowMs();         // milliseconds, non-negative, wrapping at 2^31
void WaitMs(int ms);  // sleep; the headless clock just advances

// Pictures.
void SetTransparentColour(int r, int g, int b);
int LoadImage(const char* path);
int CutImage(int x, int y, int w, int h, int source);
int LoadImageGrid(const char* path, int count, int columns, int rows, int cell_w, int cell_h, int* handles);
int GetImageSize(int handle, int* w, int* h);  // 0, or -1 for an invalid handle
void DeleteHandle(int handle);  // an image or a sound
void DeleteAllImages();
void DeleteAllSounds();
enum BlendMode : int { blend_none = 0, blend_alpha = 1, blend_add = 2 };
void SetBlendMode(int mode, int amount);
void SetDrawBrightness(int r, int g, int b);
std::uint32_t MakeColour(int r, int g, int b);
void DrawImage(int x, int y, int handle, int transparent);
void DrawImageRotated(int cx, int cy, double scale, double angle, int handle, int transparent, int mirror);
void DrawDisc(int cx, int cy, int r, std::uint32_t colour, int filled);
void DrawRectangle(int x1, int y1, int x2, int y2, std::uint32_t colour, int filled);
void SelectBackBuffer();
void ClearScreen();
void Flip();

// Sound.
void SetSoundDataMode(int mode);  // 2: music is streamed from its file
int LoadSound(const char* path, int voices, int reserved);
void SetSoundVolume(int level, int handle);  // 0..10000, (10000 - level) / 100 dB down
enum SoundPlayMode : int { play_once = 1, play_loop = 3 };
void PlaySound(int handle, int mode, int from_start);
void StopSound(int handle);
int IsSoundPlaying(int handle);

// Input.
constexpr int key_escape = 1;
constexpr int key_space = 57;
constexpr int pad_keyboard = 4096;
constexpr int pad_1_and_keyboard = 4097;
int IsKeyDown(int code);
int ReadPad(int source);
int ReadPadHats(int pad, int hats[4]);    // 0, or -1 when there is no pad
int ReadPadXInput(int pad, int dpad[4]);  // up, down, left, right; 0, or -1 when no such pad
int ReadMouseButtons();                   // bit 0 left, bit 1 right

// Comforts of the desktop game beyond the operations above.
constexpr int pad_1 = 1;  // ReadPad source: pad 1 alone, without the keyboard
// Further key codes (same numbering as key_escape and key_space).
constexpr int key_tab = 15;
constexpr int key_p = 25;
constexpr int key_return = 28;
constexpr int key_left_alt = 56;
constexpr int key_f11 = 87;
constexpr int key_f12 = 88;
constexpr int key_right_alt = 184;
// The keyboard's key for each input bit 0..11 (the keypad's 2/4/6/8 stay on the directions too).
void SetPadKeys(const int codes[12]);
int ReadKeyPress();  // the code of a key pressed since the last call (the latest one), or 0
long long NowMicroseconds();  // a monotonic clock for the frame pacing
void ToggleFullScreen();      // window <-> desktop full screen; the picture keeps its aspect
// The usable area of the desktop the window is on (without panels): 0, or -1 when it is not known.
int GetDesktopArea(int* w, int* h);
// The window as a whole multiple of 640x480 for the player's choice (platform/window_scale.h). Given
// before StartKit, the window opens at it; later a window is resized at once, a full screen keeps
// it for when the window comes back.
void SetWindowScale(int choice);
int WindowFocusLost();        // 1 once after the window lost the input focus, else 0
void PauseSound(int paused);  // 1 holds every effect and the music where they are, 0 goes on
// The picture drawn so far this frame, at 640x480: as a new image (handle, or -1), or as a PNG file
// written through a temporary file in the same folder (0, or -1 with the old file untouched).
int GrabScreen();
int SaveScreenPng(const char* path);
// 0: DrawImage, DrawImageRotated, DrawDisc and DrawRectangle do nothing (blend and brightness still
// change, ClearScreen still clears); 1, the start: they draw. For a tool that runs frames nobody sees.
void SetDrawingEnabled(int enabled);

}  // namespace tav
