// The twice-size pictures of data/2x: every cut of the catalogue, read at twice its rectangle from
// the 2x picture and shrunk back, shows what its 1x cut shows; and a 2x picture the SDL backend
// cannot use (missing, broken, the wrong size) leaves its sheet to the 1x file.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/sdl_sheets.h"
#include "scenes/closet_cuts.h"
#include "scenes/ending_cuts.h"
#include "scenes/results_cuts.h"
#include "scenes/roulette_cuts.h"
#include "stage/stage_profile.h"
#include "scenes/story_cuts.h"
#include "scenes/title_cuts.h"
#include "services/graphics.h"
#include "test_dirs.h"

namespace tav {
namespace {

namespace fs = std::filesystem;

constexpr sdl::ColourKey magenta_key{true, 255, 0, 255};

struct Rect {
  int x, y, w, h;
};

struct Pixel {
  int a, r, g, b;
};

Pixel pixel_at(const SDL_Surface* s, int x, int y) {
  const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
  const Uint32 v = row[x];
  return {static_cast<int>(v >> 24), static_cast<int>((v >> 16) & 255), static_cast<int>((v >> 8) & 255),
          static_cast<int>(v & 255)};
}

// A 2x2 block as one pixel: its mean alpha, and the colour of its visible part (a clear pixel's
// colour is nothing anybody sees).
Pixel shrunk_pixel(const SDL_Surface* twice, int x, int y) {
  int a = 0, r = 0, g = 0, b = 0;
  for (int dy = 0; dy < 2; ++dy)
    for (int dx = 0; dx < 2; ++dx) {
      const Pixel p = pixel_at(twice, 2 * x + dx, 2 * y + dy);
      a += p.a;
      r += p.r * p.a;
      g += p.g * p.a;
      b += p.b * p.a;
    }
  if (a == 0) return {0, 0, 0, 0};
  return {a / 4, r / a, g / a, b / a};
}

struct Likeness {
  double mask_agreement = 1;  // share of pixels not plainly visible in one and plainly clear in the other
  double colour_error = 0;    // mean difference per channel (0..255) where both are visible
};

// Half-clear pixels are soft edges, which a picture painted at another size draws differently.
bool plainly_visible(const Pixel& p) { return p.a >= 192; }
bool plainly_clear(const Pixel& p) { return p.a < 64; }

// How closely the 2x picture's cut, shrunk to 1x, matches the 1x cut.
Likeness compare_cut(const SDL_Surface* once, const SDL_Surface* twice, Rect c) {
  long agree = 0, visible = 0, pixels = 0;
  double error = 0;
  for (int y = c.y; y < c.y + c.h; ++y)
    for (int x = c.x; x < c.x + c.w; ++x) {
      const Pixel p1 = pixel_at(once, x, y), p2 = shrunk_pixel(twice, x, y);
      ++pixels;
      agree += !(plainly_visible(p1) && plainly_clear(p2)) && !(plainly_clear(p1) && plainly_visible(p2));
      if (p1.a >= 128 && p2.a >= 128) {
        ++visible;
        error += (std::abs(p1.r - p2.r) + std::abs(p1.g - p2.g) + std::abs(p1.b - p2.b)) / 3.0;
      }
    }
  Likeness l;
  if (pixels > 0) l.mask_agreement = static_cast<double>(agree) / pixels;
  if (visible > 0) l.colour_error = error / visible;
  return l;
}

// Every cut the game makes: the stage catalogue's and the scenes' pictures.
std::vector<std::pair<std::string, Rect>> every_cut() {
  std::vector<std::pair<std::string, Rect>> cuts;
  auto add_image_cuts = [&](std::span<const ImageCut> list) {
    for (const ImageCut& c : list) cuts.push_back({c.file, Rect{c.x, c.y, c.w, c.h}});
  };
  auto add_pictures = [&](std::span<const ScenePicture> pictures) {
    for (const ScenePicture& p : pictures) {
      cuts.push_back({p.file, Rect{0, 0, p.width, p.height}});
      for (const SceneCut& c : p.cuts) cuts.push_back({p.file, Rect{c.x, c.y, c.w, c.h}});
    }
  };
  add_image_cuts(start_up_cuts);
  for (int stage = 0; stage <= 6; ++stage) add_image_cuts(stage_cuts(stage));
  add_pictures(title_cuts::pictures);
  add_pictures(closet_cuts::pictures);
  add_pictures(ending_cuts::pictures);
  add_pictures(results_cuts::pictures);
  add_pictures(roulette_cuts::pictures);
  for (const auto& scene : story_cuts::scene_sheets) add_pictures(scene);
  return cuts;
}

struct Sheets {
  SDL_Surface* once = nullptr;
  SDL_Surface* twice = nullptr;  // null: no usable 2x picture
};

// Loose enough for a picture painted anew at twice the size (edges and noise fall differently),
// tight enough that another picture, or the same one a few pixels off, does not pass. (The baked
// set's worst cut agrees on its whole outline and is 8 off per channel.)
constexpr double least_mask_agreement = 0.95;
constexpr double most_colour_error = 16;

// The 1x picture and the 2x one of a data file, when it has a usable one.
Sheets load_both(const std::string& file) {
  Sheets s;
  sdl::SheetPixels twice = sdl::load_sheet(file.c_str(), magenta_key, 2);
  EXPECT_EQ(twice.scale, 2) << file << ": its 2x picture is there but cannot be used";
  if (twice.scale != 2) {
    SDL_FreeSurface(twice.surface);
    return s;
  }
  s.twice = twice.surface;
  s.once = sdl::load_sheet(file.c_str(), magenta_key, 1).surface;
  return s;
}

TEST(TwiceSizePictures, EveryCutShowsWhatItsOneTimesCutShows) {
  const fs::path data = fs::path(TAVIRNA_BINARY_DIR) / "data";
  if (!fs::is_directory(data / "2x")) GTEST_SKIP() << "no data/2x in this build (baked with TAVIRNA_BAKE=OFF?)";
  SetDataFolder(TAVIRNA_BINARY_DIR);
  auto has_2x = [&](const std::string& file) {
    return fs::exists(data / "2x" / fs::path(file).filename().replace_extension(".png"));
  };
  std::map<std::string, Sheets> sheets;
  Likeness worst;
  auto check = [&](const std::string& file, Rect rect) {
    const Sheets& s = sheets[file];
    if (!s.once || !s.twice) return;
    const Likeness l = compare_cut(s.once, s.twice, rect);
    worst.mask_agreement = std::min(worst.mask_agreement, l.mask_agreement);
    worst.colour_error = std::max(worst.colour_error, l.colour_error);
    const std::string what = file + " cut " + std::to_string(rect.x) + "," + std::to_string(rect.y) + " " +
                             std::to_string(rect.w) + "x" + std::to_string(rect.h);
    EXPECT_GE(l.mask_agreement, least_mask_agreement) << what;
    EXPECT_LE(l.colour_error, most_colour_error) << what;
  };
  for (const auto& [file, rect] : every_cut()) {
    if (!sheets.contains(file)) sheets[file] = has_2x(file) ? load_both(file) : Sheets{};
    check(file, rect);
  }
  // A 2x picture of a sheet no cut table names (pictures the scenes lay out themselves) is compared
  // whole; every one of them must be the usable 2x picture of a file in data/.
  for (const auto& entry : fs::directory_iterator(data / "2x")) {
    const std::string stem = entry.path().stem().string();
    std::string file;
    for (const char* ext : {".bmp", ".dds"})
      if (fs::exists(data / (stem + ext))) file = "data/" + stem + ext;
    EXPECT_FALSE(file.empty()) << entry.path() << " is the 2x picture of no file in data/";
    if (file.empty() || sheets.contains(file)) continue;
    sheets[file] = load_both(file);
    if (const SDL_Surface* once = sheets[file].once) check(file, Rect{0, 0, once->w, once->h});
  }
  int compared = 0;
  for (auto& [file, s] : sheets) {
    compared += s.twice != nullptr;
    SDL_FreeSurface(s.once);
    SDL_FreeSurface(s.twice);
  }
  SetDataFolder("");
  std::printf("%d sheets compared; worst cut: mask agreement %.3f, colour error %.1f\n", compared,
              worst.mask_agreement, worst.colour_error);
  EXPECT_GT(compared, 0) << "data/2x holds no picture of any cut";
}

// A small keyed 1x sheet and its 2x picture in several states of repair.
class TwiceSizeFallback : public ::testing::Test {
 protected:
  static constexpr int w = 6, h = 4;

  static SDL_Surface* sheet(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 40, 90, 200));
    SDL_Rect hole{0, 0, width / 2, height / 2};  // the key colour in the top left quarter
    SDL_FillRect(s, &hole, SDL_MapRGB(s->format, 255, 0, 255));
    return s;
  }
  static void save_png(const char* path, int width, int height) {
    SDL_Surface* s = sheet(width, height);
    IMG_SavePNG(s, path);
    SDL_FreeSurface(s);
  }
  void SetUp() override {
    fs::create_directories("data/2x");
    SDL_Surface* s = sheet(w, h);
    SDL_SaveBMP(s, "data/pic.bmp");
    SDL_FreeSurface(s);
  }
  tav::testing::TempDir dir;
};

TEST_F(TwiceSizeFallback, OnlyAWholeTwiceSizePictureIsUsed) {
  struct Case {
    const char* state;
    void (*make)();
    int scale_asked, scale_got;
  };
  const Case cases[] = {
      {"missing", [] {}, 2, 1},
      {"not a picture", [] { std::FILE* f = std::fopen("data/2x/pic.png", "wb"); std::fputs("PNG?", f); std::fclose(f); },
       2, 1},
      {"cut short", [] {
         save_png("data/2x/pic.png", 2 * w, 2 * h);
         fs::resize_file("data/2x/pic.png", fs::file_size("data/2x/pic.png") / 2);
       }, 2, 1},
      {"the 1x size", [] { save_png("data/2x/pic.png", w, h); }, 2, 1},
      {"one pixel short", [] { save_png("data/2x/pic.png", 2 * w, 2 * h - 1); }, 2, 1},
      {"twice the size", [] { save_png("data/2x/pic.png", 2 * w, 2 * h); }, 2, 2},
      {"twice the size, 1x asked", [] { save_png("data/2x/pic.png", 2 * w, 2 * h); }, 1, 1},
  };
  for (const Case& c : cases) {
    fs::remove("data/2x/pic.png");
    c.make();
    sdl::SheetPixels got = sdl::load_sheet("data/pic.bmp", magenta_key, c.scale_asked);
    ASSERT_NE(got.surface, nullptr) << c.state;
    EXPECT_EQ(got.scale, c.scale_got) << c.state;
    EXPECT_EQ(got.surface->w, w * got.scale) << c.state;
    EXPECT_EQ(got.surface->h, h * got.scale) << c.state;
    // Either way the key colour is clear and the rest opaque.
    EXPECT_EQ(pixel_at(got.surface, 0, 0).a, 0) << c.state;
    EXPECT_EQ(pixel_at(got.surface, got.surface->w - 1, got.surface->h - 1).a, 255) << c.state;
    SDL_FreeSurface(got.surface);
  }
}

TEST_F(TwiceSizeFallback, NoOneTimesFileMeansNoPictureWhateverThe2xSetHolds) {
  save_png("data/2x/gone.png", 2 * w, 2 * h);
  EXPECT_EQ(sdl::load_sheet("data/gone.bmp", magenta_key, 2).surface, nullptr);
}

TEST(TwiceSizeNames, APngOfTheSameNameIn2xBesideTheFile) {
  EXPECT_EQ(sdl::double_size_name("data/bak0.bmp"), "data/2x/bak0.png");
  EXPECT_EQ(sdl::double_size_name("data/font.dds"), "data/2x/font.png");
  EXPECT_EQ(sdl::double_size_name("pic.bmp"), "2x/pic.png");
}

}  // namespace
}  // namespace tav
