// Sheets are BMP (24-bit, or 32-bit with alpha) or uncompressed 32-bit DDS, their 2x pictures PNG
// (palette, RGB or RGBA); the colour key becomes transparent in all of them.
#include "platform/sdl/sdl_sheets.h"

#include <SDL_image.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/data_folder.h"
#include "platform/picture_file.h"

namespace tav::sdl {
namespace {

std::uint32_t le32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

int channel_shift(std::uint32_t mask) {
  if (mask == 0) return -1;
  int s = 0;
  while (!(mask & 1u)) {
    mask >>= 1;
    ++s;
  }
  return s;
}

// Only the uncompressed 32-bit RGB layout with an alpha mask is accepted; anything else fails.
SDL_Surface* load_dds(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  unsigned char head[128];
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return nullptr;
  if (std::memcmp(head, "DDS ", 4) != 0 || le32(head + 4) != 124) return nullptr;
  int h = static_cast<int>(le32(head + 12)), w = static_cast<int>(le32(head + 16));
  std::uint32_t pf_flags = le32(head + 80), bits = le32(head + 88);
  std::uint32_t rm = le32(head + 92), gm = le32(head + 96), bm = le32(head + 100), am = le32(head + 104);
  constexpr std::uint32_t ddpf_alpha = 0x1, ddpf_fourcc = 0x4, ddpf_rgb = 0x40;
  if ((pf_flags & ddpf_fourcc) || !(pf_flags & ddpf_rgb) || bits != 32) return nullptr;
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return nullptr;
  int rs = channel_shift(rm), gs = channel_shift(gm), bs = channel_shift(bm);
  int as = (pf_flags & ddpf_alpha) ? channel_shift(am) : -1;
  if (rs < 0 || gs < 0 || bs < 0) return nullptr;
  std::vector<unsigned char> raw(static_cast<size_t>(w) * h * 4);
  if (!in.read(reinterpret_cast<char*>(raw.data()), static_cast<std::streamsize>(raw.size()))) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) {
      std::uint32_t v = le32(&raw[(static_cast<size_t>(y) * w + x) * 4]);
      Uint32 a = as >= 0 ? (v >> as) & 255 : 255;
      row[x] = (a << 24) | (((v >> rs) & 255) << 16) | (((v >> gs) & 255) << 8) | ((v >> bs) & 255);
    }
  }
  return s;
}

// The loaded pixels as ARGB, the key colour cleared to transparent; a picture without alpha opaque.
// Takes the loaded surface.
SDL_Surface* keyed_copy(SDL_Surface* loaded, bool has_alpha, const ColourKey& key) {
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!s) return nullptr;
  const Uint32 key_rgb = (Uint32(key.r) << 16) | (Uint32(key.g) << 8) | key.b;
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      Uint32 v = row[x];
      if (!has_alpha) v |= 0xff000000u;
      if (key.on && (v & 0xffffffu) == key_rgb) v = 0;
      row[x] = v;
    }
  }
  return s;
}

SDL_Surface* load_1x(const std::string& file, const ColourKey& key) {
  SDL_Surface* loaded = SDL_LoadBMP(file.c_str());
  if (!loaded) loaded = load_dds(file.c_str());
  if (!loaded) return nullptr;
  return keyed_copy(loaded, loaded->format->Amask != 0, key);
}

// A PNG's alpha is always its own (an RGB or palette picture converts opaque, a palette's
// transparent entries to clear).
SDL_Surface* load_2x(const std::string& file, int w, int h, const ColourKey& key) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return nullptr;
  if (loaded->w != w || loaded->h != h) {
    SDL_FreeSurface(loaded);
    return nullptr;
  }
  return keyed_copy(loaded, true, key);
}

bool every_pixel_opaque(const SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 255) return false;
  }
  return true;
}

}  // namespace

struct SheetRead {
  std::string path;
  ColourKey key;
  int scale = 1;
  std::mutex lock;
  std::condition_variable finished;
  bool started = false;  // by a worker, or by the caller that could not wait for one
  bool done = false;
  bool abandoned = false;
  SheetPixels pixels;
};

namespace {

// True when the read was not started yet and is now the caller's to run.
bool claim(SheetRead& read) {
  std::lock_guard hold(read.lock);
  if (read.started || read.abandoned) return false;
  read.started = true;
  return true;
}

void run(SheetRead& read) {
  SheetPixels pixels = load_sheet(read.path.c_str(), read.key, read.scale);
  std::lock_guard hold(read.lock);
  if (read.abandoned) SDL_FreeSurface(pixels.surface);
  else read.pixels = pixels;
  read.done = true;
  read.finished.notify_all();
}

// A few threads that read sheets in the order asked; stopped and joined when the program ends.
class SheetReaders {
 public:
  SheetReaders() {
    IMG_Init(IMG_INIT_PNG);  // here, before any thread might be the first to start the PNG reader
    const int count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4);
    for (int i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
  }
  ~SheetReaders() {
    {
      std::lock_guard hold(lock_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }
  void add(std::shared_ptr<SheetRead> read) {
    {
      std::lock_guard hold(lock_);
      queue_.push_back(std::move(read));
    }
    wake_.notify_one();
  }

 private:
  void work() {
    // Behind the game's own thread: on a busy machine a sheet it waits for comes first.
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
    for (;;) {
      std::shared_ptr<SheetRead> read;
      {
        std::unique_lock hold(lock_);
        wake_.wait(hold, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        read = std::move(queue_.front());
        queue_.pop_front();
      }
      if (claim(*read)) run(*read);
    }
  }

  std::mutex lock_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<SheetRead>> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

SheetReaders& readers() {
  static SheetReaders r;
  return r;
}

}  // namespace

std::shared_ptr<SheetRead> read_sheet_later(const char* path, const ColourKey& key, int scale) {
  auto read = std::make_shared<SheetRead>();
  read->path = path;
  read->key = key;
  read->scale = scale;
  readers().add(read);
  return read;
}

bool sheet_read_done(SheetRead& read) {
  std::lock_guard hold(read.lock);
  return read.done;
}

SheetPixels take_sheet(SheetRead& read) {
  // A sheet needed now is not left waiting behind the ones queued before it.
  if (claim(read)) run(read);
  std::unique_lock hold(read.lock);
  read.finished.wait(hold, [&] { return read.done; });
  SheetPixels pixels = read.pixels;
  read.pixels = SheetPixels{};
  return pixels;
}

void abandon_sheet(SheetRead& read) {
  std::lock_guard hold(read.lock);
  read.abandoned = true;
  SDL_FreeSurface(read.pixels.surface);
  read.pixels = SheetPixels{};
}

std::string double_size_name(const char* path) {
  const std::filesystem::path p(path);
  return (p.parent_path() / "2x" / p.filename().replace_extension(".png")).string();
}

SheetPixels load_sheet(const char* path, const ColourKey& key, int scale) {
  const std::string file = data_file(path);
  int w = 0, h = 0;
  if (scale == 2 && read_picture_size(file, w, h)) {
    const std::string twice = data_file(double_size_name(path).c_str());
    if (SDL_Surface* s = load_2x(twice, 2 * w, 2 * h, key)) return {s, 2, every_pixel_opaque(s)};
  }
  SDL_Surface* s = load_1x(file, key);
  return {s, 1, s && every_pixel_opaque(s)};
}

}  // namespace tav::sdl
