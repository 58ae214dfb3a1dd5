// Headless backend: the platform operations with no window, no audio device and a virtual clock.
#include "platform/headless/headless.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>

#include "platform/data_folder.h"
#include "platform/picture_file.h"
#include "platform/platform.h"

namespace tav::headless {
namespace {

// A picture handle's record, at index handle in State::images. A cut has its own size but no path,
// and root names the sheet it came from, which is always a sheet itself because CutImage passes a
// cut's root through.
struct Image {
  int w = 0, h = 0;
  int root = -1;  // the loaded sheet a cut shows part of; -1 for a sheet itself
  bool alive = false;
  std::string path;
};

// A sound handle's record: the volume last set, and whether it counts as playing, decided by
// looping or by playing_until against the flip count.
struct Sound {
  bool alive = false;
  int volume = 10000;
  bool looping = false;
  long playing_until = -1;  // flip count at which a once-played sound ends
  std::string path;
};

// Sound handles start at 2^24, so the third sound loaded is 16777218 and image and sound handles
// fall in separate ranges.
constexpr int sound_handle_base = 1 << 24;

// All of the backend's state in one instance; reset replaces it whole, so clock, input, log and
// both handle tables start from zero.
struct State {
  std::vector<Image> images;
  std::vector<Sound> sounds;
  bool logging = false;
  std::vector<Call> calls;
  int pad = 0, keyboard = 0, mouse = 0;
  bool pad_present = false;
  int hats[4] = {-1, -1, -1, -1};
  int xinput[4] = {0, 0, 0, 0};
  std::map<int, bool> keys;
  std::function<void(long)> frame_hook;
  long flips = 0;
  long long clock_us = 0;
  bool close_requested = false;
  int pad_keys[12] = {};
  int key_press = 0;
  bool full_screen = false;
  int desktop_w = 1920, desktop_h = 1080;
  int window_scale = -1;
  bool focus_lost = false;
  bool sound_paused = false;
  bool closed = false;
  int blend = 0, blend_amount = 255;
  int r = 255, g = 255, b = 255;
  int sound_length = 1;
};

State& st() {
  static State s;
  return s;
}

// Stamps the current blend mode and draw brightness on the call, so a test sees the state each
// draw was made in; while logging is off nothing is kept.
void record(Call c) {
  if (!st().logging) return;
  c.blend = st().blend;
  c.blend_amount = st().blend_amount;
  c.r = st().r;
  c.g = st().g;
  c.b = st().b;
  st().calls.push_back(std::move(c));
}

// Null for a handle out of range, deleted, or cut from a sheet since deleted; one level of root is
// enough to check.
Image* image_at(int handle) {
  auto& images = st().images;
  if (handle < 0 || handle >= static_cast<int>(images.size())) return nullptr;
  Image& img = images[handle];
  if (!img.alive) return nullptr;
  if (img.root >= 0 && !images[img.root].alive) return nullptr;
  return &img;
}

Sound* sound_at(int handle) {
  int i = handle - sound_handle_base;
  auto& sounds = st().sounds;
  if (i < 0 || i >= static_cast<int>(sounds.size()) || !sounds[i].alive) return nullptr;
  return &sounds[i];
}

// The images only grow: a handle is the new index and is never given out again, even after
// deletion.
int add_image(int w, int h, int root, std::string path) {
  st().images.push_back(Image{w, h, root, true, std::move(path)});
  return static_cast<int>(st().images.size()) - 1;
}

}  // namespace

void reset() { st() = State{}; }
void set_logging(bool on) { st().logging = on; }
const std::vector<Call>& log() { return st().calls; }
void clear_log() { st().calls.clear(); }
void set_pad(int word) { st().pad = word; }
void set_keyboard(int word) { st().keyboard = word; }
void set_key(int code, bool down) { st().keys[code] = down; }
void set_mouse(int bits) { st().mouse = bits; }
// Setting hats, like setting XInput directions, also makes a pad present, so a test needs no
// set_pad_present call.
void set_hats(int h0, int h1, int h2, int h3) {
  st().hats[0] = h0;
  st().hats[1] = h1;
  st().hats[2] = h2;
  st().hats[3] = h3;
  st().pad_present = true;
}
void set_pad_present(bool present) { st().pad_present = present; }
void set_xinput(bool up, bool down, bool left, bool right) {
  st().xinput[0] = up;
  st().xinput[1] = down;
  st().xinput[2] = left;
  st().xinput[3] = right;
  st().pad_present = true;
}
void set_frame_hook(std::function<void(long)> hook) { st().frame_hook = std::move(hook); }
long flip_count() { return st().flips; }
void request_close() { st().close_requested = true; }
void press_key(int code) { st().key_press = code; }
void lose_focus() { st().focus_lost = true; }
bool sound_paused() { return st().sound_paused; }
bool full_screen() { return st().full_screen; }
void set_desktop_area(int w, int h) {
  st().desktop_w = w;
  st().desktop_h = h;
}
int window_scale_choice() { return st().window_scale; }
const int* pad_keys() { return st().pad_keys; }
int make_image(int w, int h) { return add_image(w, h, -1, ""); }
bool image_alive(int handle) { return image_at(handle) != nullptr; }
void set_sound_length_flips(int flips) { st().sound_length = flips; }
int sound_volume(int handle) {
  Sound* s = sound_at(handle);
  return s ? s->volume : -1;
}
std::string handle_path(int handle) {
  if (Sound* s = sound_at(handle)) return s->path;
  if (Image* i = image_at(handle)) return i->root >= 0 ? st().images[i->root].path : i->path;
  return "";
}

}  // namespace tav::headless

namespace tav {
using namespace headless;

void SetWindowTitle(const char*) {}
void SetWindowed(int) {}
void SetWindowResizable(int, int) {}
void SetKitLogFile(int) {}
int AskYesNo(const char*, const char*) { return 0; }
int StartKit() { return 0; }
void SetScreenMode(int, int, int, int) {}
void EndKit() {}

// A close request latches: from the first call that sees it, this and every later call return -1
// until reset.
int PumpMessages() {
  if (st().close_requested) st().closed = true;
  return st().closed ? -1 : 0;
}

// Whole milliseconds masked to 31 bits, so never negative: at 2^31 ms it reads 0 again.
int NowMs() { return static_cast<int>((st().clock_us / 1000) & 0x7fffffff); }
void WaitMs(int ms) {
  st().clock_us += 1000LL * (ms > 0 ? ms : 1);  // a poll also lets time pass, so a wait always ends
}

void SetTransparentColour(int, int, int) {}

// Only the header is read, through data_file; the path is kept as the game gave it, for the log.
int LoadImage(const char* path) {
  int w = 0, h = 0;
  if (!path || !read_picture_size(data_file(path), w, h)) return -1;
  return add_image(w, h, -1, path);
}

// Only a positive size and a non-negative corner are required; a cut of a cut names the first
// sheet as its root.
int CutImage(int x, int y, int w, int h, int source) {
  Image* src = image_at(source);
  if (!src || w <= 0 || h <= 0 || x < 0 || y < 0) return -1;
  int root = src->root >= 0 ? src->root : source;
  return add_image(w, h, root, "");
}

int GetImageSize(int handle, int* w, int* h) {
  Image* img = image_at(handle);
  if (!img) return -1;
  *w = img->w;
  *h = img->h;
  return 0;
}

// The two handle ranges do not overlap, so at most one lookup finds something.
void DeleteHandle(int handle) {
  if (Image* img = image_at(handle)) img->alive = false;
  if (Sound* s = sound_at(handle)) s->alive = false;
}
void DeleteAllImages() {
  for (auto& img : st().images) img.alive = false;
}
void DeleteAllSounds() {
  for (auto& s : st().sounds) s.alive = false;
}

void SetBlendMode(int mode, int amount) {
  st().blend = mode;
  st().blend_amount = amount;
}
void SetDrawBrightness(int r, int g, int b) {
  st().r = r;
  st().g = g;
  st().b = b;
}
// 0xRRGGBB from the low 8 bits of each part: (255, 128, 0) gives 0xFF8000, and 256 counts as 0.
std::uint32_t MakeColour(int r, int g, int b) {
  return (static_cast<std::uint32_t>(r & 255) << 16) | ((g & 255) << 8) | (b & 255);
}

void DrawImage(int x, int y, int handle, int) {
  if (!image_at(handle)) return;
  record(Call{.op = "DrawImage", .handle = handle, .x = x, .y = y, .path = handle_path(handle)});
}
void DrawImageRotated(int cx, int cy, double scale, double angle, int handle, int, int mirror) {
  if (!image_at(handle)) return;
  record(Call{.op = "DrawImageRotated", .handle = handle, .x = cx, .y = cy, .scale = scale, .angle = angle,
              .mirror = mirror, .path = handle_path(handle)});
}
// No handle is checked; the log keeps the colour in handle and the radius in x2.
void DrawDisc(int cx, int cy, int r, std::uint32_t colour, int filled) {
  record(Call{.op = "DrawDisc", .handle = static_cast<int>(colour), .x = cx, .y = cy, .x2 = r, .filled = filled, .path = {}});
}
void DrawRectangle(int x1, int y1, int x2, int y2, std::uint32_t colour, int filled) {
  record(Call{.op = "DrawRectangle", .handle = static_cast<int>(colour), .x = x1, .y = y1, .x2 = x2, .y2 = y2, .filled = filled, .path = {}});
}
void SelectBackBuffer() {}
void ClearScreen() {}
void SetDrawingEnabled(int) {}  // nothing is drawn here in any case

// The count rises before the hook runs, so the first hook call gets 1 and finds this Flip already
// logged.
void Flip() {
  st().flips += 1;
  st().clock_us += 17000;
  record(Call{.op = "Flip", .path = {}});
  if (st().frame_hook) st().frame_hook(st().flips);
}

void SetSoundDataMode(int) {}

// The file is only checked to open; nothing is decoded, and the handle is the base plus its index.
int LoadSound(const char* path, int, int) {
  if (!path) return -1;
  std::ifstream in(data_file(path), std::ios::binary);
  if (!in) return -1;
  st().sounds.push_back(Sound{.alive = true, .path = path});
  return sound_handle_base + static_cast<int>(st().sounds.size()) - 1;
}

void SetSoundVolume(int level, int handle) {
  if (Sound* s = sound_at(handle)) s->volume = level;
}

// Played at flip 10 with the default length 1, playing_until is 11: playing until the next Flip.
// Only play_loop sets looping; the mode goes to x2.
void PlaySound(int handle, int mode, int) {
  Sound* s = sound_at(handle);
  if (!s) return;
  s->looping = mode == play_loop;
  s->playing_until = st().flips + st().sound_length;
  record(Call{.op = "PlaySound", .handle = handle, .x2 = mode, .path = s->path});
}

void StopSound(int handle) {
  Sound* s = sound_at(handle);
  if (!s) return;
  s->looping = false;
  s->playing_until = -1;
  record(Call{.op = "StopSound", .handle = handle, .path = s->path});
}

int IsSoundPlaying(int handle) {
  Sound* s = sound_at(handle);
  if (!s) return 0;
  return s->looping || st().flips < s->playing_until;
}

int IsKeyDown(int code) {
  auto it = st().keys.find(code);
  return it != st().keys.end() && it->second;
}

// pad_1 gives the pad alone, pad_1_and_keyboard both words ORed, and any other source the keyboard
// word alone.
int ReadPad(int source) {
  if (source == pad_1) return st().pad;
  int w = st().keyboard;
  if (source == pad_1_and_keyboard) w |= st().pad;
  return w;
}

int ReadPadHats(int, int hats[4]) {
  for (int i = 0; i < 4; ++i) hats[i] = st().pad_present ? st().hats[i] : -1;
  return st().pad_present ? 0 : -1;
}

int ReadPadXInput(int, int dpad[4]) {
  for (int i = 0; i < 4; ++i) dpad[i] = st().pad_present ? st().xinput[i] : 0;
  return st().pad_present ? 0 : -1;
}

int ReadMouseButtons() { return st().mouse; }

// Only kept for pad_keys to read back; ReadPad and IsKeyDown still use the scripted input.
void SetPadKeys(const int codes[12]) {
  for (int i = 0; i < 12; ++i) st().pad_keys[i] = codes[i];
}

// A press is returned once and then cleared; a second press_key before a read overwrites the
// first.
int ReadKeyPress() {
  int code = st().key_press;
  st().key_press = 0;
  return code;
}

// Reading the fine clock lets a microsecond pass, so a polling wait always ends.
long long NowMicroseconds() { return st().clock_us++; }

void ToggleFullScreen() {
  st().full_screen = !st().full_screen;
  record(Call{.op = "ToggleFullScreen", .path = {}});
}

int GetDesktopArea(int* w, int* h) {
  *w = st().desktop_w;
  *h = st().desktop_h;
  return 0;
}

void SetWindowScale(int choice) { st().window_scale = choice; }

// Reported once, then cleared, like ReadKeyPress.
int WindowFocusLost() {
  bool lost = st().focus_lost;
  st().focus_lost = false;
  return lost ? 1 : 0;
}

// Only a flag and a log entry: while paused, flips still count down a once-played sound.
void PauseSound(int paused) {
  st().sound_paused = paused != 0;
  record(Call{.op = paused ? "PauseSound" : "ResumeSound", .path = {}});
}

// A fake 640x480 image with no path; nothing of the frame is in it.
int GrabScreen() {
  int handle = headless::make_image(640, 480);
  record(Call{.op = "GrabScreen", .handle = handle, .path = {}});
  return handle;
}

// No file is written: the path is only logged and the call reports failure.
int SaveScreenPng(const char* path) {
  record(Call{.op = "SaveScreenPng", .path = path ? path : ""});
  return -1;  // no picture to write
}

}  // namespace tav
