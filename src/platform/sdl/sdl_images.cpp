// SDL backend: pictures. Sheets are BMP (24-bit, or 32-bit with alpha) or uncompressed 32-bit DDS;
// the colour key (magenta) becomes transparent in both. A cut shares its sheet's texture and
// is valid while the sheet lives.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "platform/data_folder.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_state.h"

namespace tav {
namespace {

struct Image {
  SDL_Texture* texture = nullptr;  // owned by the sheet (root == -1)
  SDL_Rect rect{};
  int root = -1;
  bool alive = false;
  bool opaque = false;  // no transparent pixel in the sheet: drawn as a plain copy, much cheaper
};

struct Pictures {
  std::vector<Image> images;
  bool keyed = false;
  Uint8 key_r = 255, key_g = 0, key_b = 255;
  int blend = blend_none, amount = 255;
  Uint8 r = 255, g = 255, b = 255;
  bool drawing = true;  // SetDrawingEnabled
};

Pictures& pics() {
  static Pictures p;
  return p;
}

Image* image_at(int handle) {
  auto& images = pics().images;
  if (handle < 0 || handle >= static_cast<int>(images.size())) return nullptr;
  Image& img = images[handle];
  if (!img.alive) return nullptr;
  if (img.root >= 0 && !images[img.root].alive) return nullptr;
  return &img;
}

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

bool every_pixel_opaque(const SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 255) return false;
  }
  return true;
}

// A file's pixels as ARGB with the key colour cleared to transparent.
SDL_Surface* load_keyed_surface(const char* path) {
  const std::string file = data_file(path);
  SDL_Surface* loaded = SDL_LoadBMP(file.c_str());
  if (!loaded) loaded = load_dds(file.c_str());
  if (!loaded) return nullptr;
  bool has_alpha = loaded->format->Amask != 0;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!s) return nullptr;
  const Pictures& p = pics();
  Uint32 key = (Uint32(p.key_r) << 16) | (Uint32(p.key_g) << 8) | p.key_b;
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      Uint32 v = row[x];
      if (!has_alpha) v |= 0xff000000u;
      if (p.keyed && (v & 0xffffffu) == key) v = 0;
      row[x] = v;
    }
  }
  return s;
}

int add_image(Image img) {
  pics().images.push_back(img);
  return static_cast<int>(pics().images.size()) - 1;
}

void apply_draw_state(SDL_Texture* t, bool transparent) {
  const Pictures& p = pics();
  SDL_SetTextureColorMod(t, p.r, p.g, p.b);
  switch (p.blend) {
    case blend_alpha:
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      SDL_SetTextureAlphaMod(t, static_cast<Uint8>(std::clamp(p.amount, 0, 255)));
      break;
    case blend_add:
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_ADD);
      SDL_SetTextureAlphaMod(t, static_cast<Uint8>(std::clamp(p.amount, 0, 255)));
      break;
    default:
      SDL_SetTextureBlendMode(t, transparent ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      SDL_SetTextureAlphaMod(t, 255);
      break;
  }
}

// Plain, unrotated drawing of a picture with no transparent pixel is a copy, whatever was asked.
void apply_draw_state(const Image& img, bool transparent, bool straight) {
  apply_draw_state(img.texture, transparent && !(straight && img.opaque && pics().blend == blend_none));
}

void apply_shape_state(std::uint32_t colour) {
  const Pictures& p = pics();
  SDL_Renderer* r = sdl::kit().renderer;
  Uint8 cr = static_cast<Uint8>(((colour >> 16) & 255) * p.r / 255);
  Uint8 cg = static_cast<Uint8>(((colour >> 8) & 255) * p.g / 255);
  Uint8 cb = static_cast<Uint8>((colour & 255) * p.b / 255);
  Uint8 a = 255;
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  if (p.blend == blend_alpha) mode = SDL_BLENDMODE_BLEND, a = static_cast<Uint8>(std::clamp(p.amount, 0, 255));
  if (p.blend == blend_add) mode = SDL_BLENDMODE_ADD, a = static_cast<Uint8>(std::clamp(p.amount, 0, 255));
  SDL_SetRenderDrawBlendMode(r, mode);
  SDL_SetRenderDrawColor(r, cr, cg, cb, a);
}

// The picture drawn so far, scaled to the game's 640x480 whatever the window's size.
SDL_Surface* read_screen() {
  SDL_Renderer* r = sdl::kit().renderer;
  if (!r) return nullptr;
  int out_w = 0, out_h = 0;
  if (SDL_GetRendererOutputSize(r, &out_w, &out_h) != 0 || out_w <= 0 || out_h <= 0) return nullptr;
  // The drawing fills the renderer's viewport; read it into a surface as large as the whole
  // output, so no viewport rounding can overrun the buffer.
  SDL_Rect view{};
  float sx = 1, sy = 1;
  SDL_RenderGetViewport(r, &view);
  SDL_RenderGetScale(r, &sx, &sy);
  SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, out_w, out_h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!whole) return nullptr;
  if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, whole->pixels, whole->pitch) != 0) {
    SDL_FreeSurface(whole);
    return nullptr;
  }
  SDL_Rect src{0, 0, std::clamp(static_cast<int>(std::lround(view.w * sx)), 1, out_w),
               std::clamp(static_cast<int>(std::lround(view.h * sy)), 1, out_h)};
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_ARGB8888);
  if (shot) {
    SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_NONE);
    if (src.w == 640 && src.h == 480)
      SDL_BlitSurface(whole, &src, shot, nullptr);
    else
      SDL_BlitScaled(whole, &src, shot, nullptr);
    // Read-back alpha means nothing: the screen is opaque.
    for (int y = 0; y < 480; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shot->pixels) + y * shot->pitch);
      for (int x = 0; x < 640; ++x) row[x] |= 0xff000000u;
    }
  }
  SDL_FreeSurface(whole);
  return shot;
}

}  // namespace

int GrabScreen() {
  SDL_Surface* s = read_screen();
  if (!s) return -1;
  SDL_Texture* t = SDL_CreateTextureFromSurface(sdl::kit().renderer, s);
  SDL_FreeSurface(s);
  if (!t) return -1;
  return add_image(Image{t, SDL_Rect{0, 0, 640, 480}, -1, true, true});
}

namespace {

// The temporary file made new: a file or a link left under its name is removed first and never
// followed, so a planted link cannot turn a screenshot into a write over the file it points at.
SDL_RWops* create_temporary(const std::string& temp) {
#if __has_include(<unistd.h>)
  unlink(temp.c_str());
  int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  std::FILE* f = fdopen(fd, "wb");
  if (!f) close(fd);
  return f ? SDL_RWFromFP(f, SDL_TRUE) : nullptr;
#else
  return SDL_RWFromFile(temp.c_str(), "wb");
#endif
}

}  // namespace

int SaveScreenPng(const char* path) {
  if (!path) return -1;
  SDL_Surface* s = read_screen();
  if (!s) return -1;
  std::string temp = std::string(path) + ".tmp";
  SDL_RWops* out = create_temporary(temp);
  int result = out && IMG_SavePNG_RW(s, out, 1) == 0 && std::rename(temp.c_str(), path) == 0 ? 0 : -1;
  if (result != 0 && out) std::remove(temp.c_str());  // only a file this call made
  SDL_FreeSurface(s);
  return result;
}

void SetTransparentColour(int r, int g, int b) {
  pics().keyed = true;
  pics().key_r = static_cast<Uint8>(r);
  pics().key_g = static_cast<Uint8>(g);
  pics().key_b = static_cast<Uint8>(b);
}

int LoadImage(const char* path) {
  SDL_Renderer* r = sdl::kit().renderer;
  if (!path || !r) return -1;
  SDL_Surface* s = load_keyed_surface(path);
  if (!s) return -1;
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  int w = s->w, h = s->h;
  bool opaque = every_pixel_opaque(s);
  SDL_FreeSurface(s);
  if (!t) return -1;
  return add_image(Image{t, SDL_Rect{0, 0, w, h}, -1, true, opaque});
}

int CutImage(int x, int y, int w, int h, int source) {
  Image* src = image_at(source);
  if (!src || w <= 0 || h <= 0) return -1;
  SDL_Rect rect{src->rect.x + x, src->rect.y + y, w, h};
  int root = src->root >= 0 ? src->root : source;
  return add_image(Image{src->texture, rect, root, true, src->opaque});
}

int LoadImageGrid(const char* path, int count, int columns, int, int cell_w, int cell_h, int* handles) {
  int sheet = LoadImage(path);
  for (int i = 0; i < count; ++i)
    handles[i] = sheet < 0 ? -1 : CutImage((i % columns) * cell_w, (i / columns) * cell_h, cell_w, cell_h, sheet);
  return sheet < 0 ? -1 : 0;
}

int GetImageSize(int handle, int* w, int* h) {
  Image* img = image_at(handle);
  if (!img) return -1;
  *w = img->rect.w;
  *h = img->rect.h;
  return 0;
}

namespace sdl {
// Frees an image; returns false when the handle is not a live image.
bool delete_image(int handle) {
  Image* img = image_at(handle);
  if (!img) return false;
  if (img->root < 0 && img->texture) SDL_DestroyTexture(img->texture);
  img->alive = false;
  img->texture = nullptr;
  return true;
}
}  // namespace sdl

void DeleteAllImages() {
  for (Image& img : pics().images) {
    if (img.alive && img.root < 0 && img.texture) SDL_DestroyTexture(img.texture);
    img.alive = false;
    img.texture = nullptr;
  }
  // Handles are never reused, so a stale handle stays invalid instead of showing another picture.
}

void SetBlendMode(int mode, int amount) {
  pics().blend = mode;
  pics().amount = amount;
}

void SetDrawBrightness(int r, int g, int b) {
  pics().r = static_cast<Uint8>(std::clamp(r, 0, 255));
  pics().g = static_cast<Uint8>(std::clamp(g, 0, 255));
  pics().b = static_cast<Uint8>(std::clamp(b, 0, 255));
}

std::uint32_t MakeColour(int r, int g, int b) {
  return (static_cast<std::uint32_t>(r & 255) << 16) | ((g & 255) << 8) | (b & 255);
}

void SetDrawingEnabled(int enabled) { pics().drawing = enabled != 0; }

void DrawImage(int x, int y, int handle, int transparent) {
  Image* img = image_at(handle);
  if (!img || !pics().drawing) return;
  apply_draw_state(*img, transparent != 0, true);
  SDL_Rect dst{x, y, img->rect.w, img->rect.h};
  SDL_RenderCopy(sdl::kit().renderer, img->texture, &img->rect, &dst);
}

void DrawImageRotated(int cx, int cy, double scale, double angle, int handle, int transparent, int mirror) {
  Image* img = image_at(handle);
  if (!img || !pics().drawing) return;
  apply_draw_state(*img, transparent != 0, false);
  float w = static_cast<float>(img->rect.w * scale), h = static_cast<float>(img->rect.h * scale);
  SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
  SDL_RenderCopyExF(sdl::kit().renderer, img->texture, &img->rect, &dst, angle * 180.0 / M_PI, nullptr,
                    mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void DrawDisc(int cx, int cy, int r, std::uint32_t colour, int filled) {
  SDL_Renderer* ren = sdl::kit().renderer;
  if (!ren || r < 0 || !pics().drawing) return;
  apply_shape_state(colour);
  int segments = std::clamp(r * 2, 12, 180);
  if (filled) {
    // One horizontal span per row keeps the disc exact and overlap-free for blended drawing.
    for (int dy = -r; dy <= r; ++dy) {
      int half = static_cast<int>(std::sqrt(static_cast<double>(r) * r - static_cast<double>(dy) * dy));
      SDL_RenderDrawLine(ren, cx - half, cy + dy, cx + half, cy + dy);
    }
    return;
  }
  std::vector<SDL_FPoint> pts(segments + 1);
  for (int i = 0; i <= segments; ++i) {
    double a = 2 * M_PI * i / segments;
    pts[i] = SDL_FPoint{static_cast<float>(cx + r * std::cos(a)), static_cast<float>(cy + r * std::sin(a))};
  }
  SDL_RenderDrawLinesF(ren, pts.data(), segments + 1);
}

void DrawRectangle(int x1, int y1, int x2, int y2, std::uint32_t colour, int filled) {
  SDL_Renderer* ren = sdl::kit().renderer;
  if (!ren || !pics().drawing) return;
  apply_shape_state(colour);
  SDL_Rect rect{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
  if (filled)
    SDL_RenderFillRect(ren, &rect);
  else
    SDL_RenderDrawRect(ren, &rect);
}

void SelectBackBuffer() {}

void ClearScreen() {
  SDL_Renderer* ren = sdl::kit().renderer;
  if (!ren) return;
  SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(ren, 0, 0, 0, 255);
  SDL_RenderClear(ren);
}

void Flip() {
  if (sdl::kit().renderer) SDL_RenderPresent(sdl::kit().renderer);
}

}  // namespace tav
