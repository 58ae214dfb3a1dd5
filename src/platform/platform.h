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

}  // namespace tav
