// The pixels of the game's picture files, as the SDL backend turns them into textures. Each file of
// data/ may have a picture twice its size in data/2x (the same name as a PNG), drawn by windows with
// room for it; the 1x file stays what every cut is measured in.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace tav::sdl {

struct ColourKey {
  bool on = false;
  Uint8 r = 255, g = 0, b = 255;
};

struct SheetPixels {
  SDL_Surface* surface = nullptr;  // ARGB8888, the caller's to free; null when nothing could be read
  int scale = 1;                   // surface pixels per picture pixel: 1 or 2
  bool opaque = false;             // no pixel of it is transparent
};

// The 2x picture of a data file: "data/bak0.bmp" gives "data/2x/bak0.png".
std::string double_size_name(const char* path);

// The sheet `path` names (a data name, as LoadImage takes it), its key colour cleared to transparent.
// At scale 2 its 2x picture when that reads and is exactly twice the 1x file's size; else, and at
// scale 1, the 1x file itself.
SheetPixels load_sheet(const char* path, const ColourKey& key, int scale);

// load_sheet on a worker thread, so the game goes on while a large set of pictures is read (and
// several are read at once). Textures are still made by the caller, on its own thread.
struct SheetRead;
std::shared_ptr<SheetRead> read_sheet_later(const char* path, const ColourKey& key, int scale);
bool sheet_read_done(SheetRead& read);
SheetPixels take_sheet(SheetRead& read);  // waits for it; the pixels are the caller's
void abandon_sheet(SheetRead& read);      // nobody wants its pixels any more

}  // namespace tav::sdl
