// SDL backend: pictures. A cut shares its sheet's texture and is valid while the sheet lives. Cuts
// and sizes are in the picture's own pixels; a sheet drawn from its 2x picture (sdl_sheets.h) has a
// texture twice as large, so each cut reads twice its rectangle from it.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "platform/data_folder.h"
#include "platform/picture_file.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_sheets.h"
#include "platform/sdl/sdl_state.h"
#include "platform/window_scale.h"

namespace tav {
namespace {

// A sheet (root == -1) owns its texture; a cut (root >= 0) draws from its sheet's.
struct Image {
  SDL_Texture* texture = nullptr;
  SDL_Rect rect{};  // in picture pixels
  int root = -1;
  bool alive = false;
  bool opaque = false;  // no transparent pixel in the sheet: drawn as a plain copy, much cheaper
  int scale = 1;        // texture pixels per picture pixel
  std::string file;     // the data file of a sheet loaded from one, to load again at another scale
  std::shared_ptr<sdl::SheetRead> reading;  // its pixels, being read on a worker thread
};

struct Pictures {
  std::vector<Image> images;
  bool keyed = false;
  Uint8 key_r = 255, key_g = 0, key_b = 255;
  int blend = blend_none, amount = 255;
  Uint8 r = 255, g = 255, b = 255;
  bool drawing = true;  // SetDrawingEnabled
  int sheet_scale = 1;  // the set sheets load from: 1 (data/) or 2 (data/2x)
  SDL_Point output{};   // the renderer's output size the scale and filters were chosen for
  std::vector<int> reading;  // the sheets with a read under way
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

// The sheet a picture draws from: itself, or its cut's root.
Image& sheet_of(Image& img) { return img.root >= 0 ? pics().images[img.root] : img; }

SDL_Rect texture_rect(const Image& img, const Image& sheet) {
  const int k = sheet.scale;
  return SDL_Rect{img.rect.x * k, img.rect.y * k, img.rect.w * k, img.rect.h * k};
}

sdl::ColourKey colour_key() {
  const Pictures& p = pics();
  return sdl::ColourKey{p.keyed, p.key_r, p.key_g, p.key_b};
}

void choose_filter(const Image& sheet) {
  const SDL_Point out = pics().output;
  const bool sharp = sharp_texel_scale(out.x, out.y, sheet.scale);
  SDL_SetTextureScaleMode(sheet.texture, sharp ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

// Sheets are read on worker threads: a new sheet has its size (from its file's header) at once and
// its texture once the pixels are in, at the latest when it is first drawn. A sheet read again at
// another scale keeps drawing its old texture meanwhile.
void start_reading(int handle, int scale) {
  Image& sheet = pics().images[handle];
  if (sheet.reading) sdl::abandon_sheet(*sheet.reading);
  sheet.reading = sdl::read_sheet_later(sheet.file.c_str(), colour_key(), scale);
  pics().reading.push_back(handle);
}

void stop_reading(Image& sheet) {
  if (sheet.reading) sdl::abandon_sheet(*sheet.reading);
  sheet.reading.reset();
}

// The texture from the pixels read (or 1x, when there was no usable 2x picture); waits for them.
// Pixels that could not be read leave the sheet as it was.
void finish_reading(Image& sheet) {
  sdl::SheetPixels pixels = sdl::take_sheet(*sheet.reading);
  sheet.reading.reset();
  if (!pixels.surface) return;
  SDL_Texture* t = SDL_CreateTextureFromSurface(sdl::kit().renderer, pixels.surface);
  SDL_FreeSurface(pixels.surface);
  if (!t) return;
  if (sheet.texture) SDL_DestroyTexture(sheet.texture);
  sheet.texture = t;
  sheet.opaque = pixels.opaque;
  sheet.scale = pixels.scale;
  choose_filter(sheet);
}

// The sheet ready to draw: false when it has no picture.
bool ready_to_draw(Image& sheet) {
  if (!sheet.texture && sheet.reading) finish_reading(sheet);
  return sheet.texture != nullptr;
}

int add_image(Image img) {
  pics().images.push_back(std::move(img));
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
void apply_draw_state(const Image& sheet, bool transparent, bool straight) {
  apply_draw_state(sheet.texture, transparent && !(straight && sheet.opaque && pics().blend == blend_none));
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

// The picture drawn so far, scaled to `scale` times the game's 640x480 whatever the window's size.
SDL_Surface* read_screen(int scale) {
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
  const int shot_w = picture_width * scale, shot_h = picture_height * scale;
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, shot_w, shot_h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (shot) {
    SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_NONE);
    if (src.w == shot_w && src.h == shot_h)
      SDL_BlitSurface(whole, &src, shot, nullptr);
    else
      SDL_BlitScaled(whole, &src, shot, nullptr);
    // Read-back alpha means nothing: the screen is opaque.
    for (int y = 0; y < shot_h; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shot->pixels) + y * shot->pitch);
      for (int x = 0; x < shot_w; ++x) row[x] |= 0xff000000u;
    }
  }
  SDL_FreeSurface(whole);
  return shot;
}

}  // namespace

// Held at the scale the sheets are drawn at, so a picture shown again is as sharp as it was.
int GrabScreen() {
  const int scale = pics().sheet_scale;
  SDL_Surface* s = read_screen(scale);
  if (!s) return -1;
  SDL_Texture* t = SDL_CreateTextureFromSurface(sdl::kit().renderer, s);
  SDL_FreeSurface(s);
  if (!t) return -1;
  Image img{t, SDL_Rect{0, 0, picture_width, picture_height}, -1, true, true, scale, {}, {}};
  choose_filter(img);
  return add_image(std::move(img));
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
  SDL_Surface* s = read_screen(std::max(sdl::kit().exact_scale, 1));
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
  int w = 0, h = 0;
  if (!path || !sdl::kit().renderer || !read_picture_size(data_file(path), w, h)) return -1;
  Image sheet;
  sheet.file = path;
  sheet.rect = SDL_Rect{0, 0, w, h};
  sheet.alive = true;
  const int handle = add_image(std::move(sheet));
  start_reading(handle, pics().sheet_scale);
  return handle;
}

int CutImage(int x, int y, int w, int h, int source) {
  Image* src = image_at(source);
  if (!src || w <= 0 || h <= 0) return -1;
  SDL_Rect rect{src->rect.x + x, src->rect.y + y, w, h};
  int root = src->root >= 0 ? src->root : source;
  Image cut;
  cut.rect = rect;
  cut.root = root;
  cut.alive = true;
  return add_image(std::move(cut));
}

int GetImageSize(int handle, int* w, int* h) {
  Image* img = image_at(handle);
  if (!img) return -1;
  *w = img->rect.w;
  *h = img->rect.h;
  return 0;
}

namespace sdl {
void follow_output_size() {
  SDL_Renderer* r = kit().renderer;
  SDL_Point out{};
  if (!r || SDL_GetRendererOutputSize(r, &out.x, &out.y) != 0) return;
  Pictures& p = pics();
  if (out.x == p.output.x && out.y == p.output.y) return;
  p.output = out;
  const int scale = sheet_scale_for(out.x, out.y);
  const bool other_set = scale != p.sheet_scale;
  p.sheet_scale = scale;
  SDL_RenderFlush(r);  // what was drawn already keeps the filters it was drawn with
  for (int i = 0; i < static_cast<int>(p.images.size()); ++i) {
    Image& img = p.images[i];
    if (!img.alive || img.root >= 0) continue;
    if (img.texture) choose_filter(img);
    if (other_set && !img.file.empty()) start_reading(i, scale);
  }
}

void take_in_read_sheets() {
  std::vector<int>& reading = pics().reading;
  std::erase_if(reading, [](int handle) {
    Image& sheet = pics().images[handle];
    if (sheet.reading && sdl::sheet_read_done(*sheet.reading)) finish_reading(sheet);
    return !sheet.reading;
  });
}

// Frees an image; returns false when the handle is not a live image.
bool delete_image(int handle) {
  Image* img = image_at(handle);
  if (!img) return false;
  if (img->texture) SDL_DestroyTexture(img->texture);
  stop_reading(*img);
  img->alive = false;
  img->texture = nullptr;
  img->file.clear();
  return true;
}
}  // namespace sdl

void DeleteAllImages() {
  for (Image& img : pics().images) {
    if (img.texture) SDL_DestroyTexture(img.texture);
    stop_reading(img);
    img.alive = false;
    img.texture = nullptr;
    img.file.clear();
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
  Image& sheet = sheet_of(*img);
  if (!ready_to_draw(sheet)) return;
  apply_draw_state(sheet, transparent != 0, true);
  const SDL_Rect src = texture_rect(*img, sheet);
  const SDL_Rect dst{x, y, img->rect.w, img->rect.h};
  SDL_RenderCopy(sdl::kit().renderer, sheet.texture, &src, &dst);
}

void DrawImageRotated(int cx, int cy, double scale, double angle, int handle, int transparent, int mirror) {
  Image* img = image_at(handle);
  if (!img || !pics().drawing) return;
  Image& sheet = sheet_of(*img);
  if (!ready_to_draw(sheet)) return;
  apply_draw_state(sheet, transparent != 0, false);
  float w = static_cast<float>(img->rect.w * scale), h = static_cast<float>(img->rect.h * scale);
  const SDL_Rect src = texture_rect(*img, sheet);
  const SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
  SDL_RenderCopyExF(sdl::kit().renderer, sheet.texture, &src, &dst, angle * 180.0 / M_PI, nullptr,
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
