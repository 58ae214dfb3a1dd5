// The baker's high-resolution set: a few painters of different kinds (text, a glowing bullet, a
// shaded ship, an enemy of a stage's own sheet, a floor tile painted pixel by pixel) painted at
// scale 2 must give exactly twice the cut's size and, box-downscaled, the picture of scale 1; and
// the PNG layouts must read back through the game's image library with the meaning of the 1x file.
#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <unistd.h>

#include "assetgen/pictures/picture_bake.h"
#include "assetgen/pictures/png_io.h"
#include "assetgen/pictures/stage_sheets.h"
#include "services/graphics_cuts.h"

namespace tav::assetgen {
namespace {

struct CutCase {
  const char* what;
  int stage;  // 0: the start-up cuts
  ImageTable table;
  int index, frame;
};

constexpr CutCase cut_cases[] = {
    {"font glyph A", 0, ImageTable::font, 'A', 0},
    {"font digit 7", 0, ImageTable::font, '7', 0},
    {"bullet", 0, ImageTable::bullet, 0, 0},
    {"ship", 0, ImageTable::ship, 0, 0},
    {"stage 2 enemy", 2, ImageTable::enemy, 15, 0},
    {"stage 1 sea tile (per-pixel)", 1, ImageTable::base_tile, 0, 0},
};

PaintCut find_cut(const CutCase& cc) {
  std::span<const ImageCut> cuts = cc.stage == 0 ? std::span<const ImageCut>(start_up_cuts) : stage_sheets[static_cast<std::size_t>(cc.stage)].cuts;
  for (const ImageCut& ic : cuts)
    if (ic.table == cc.table && ic.index == cc.index && ic.frame == cc.frame)
      return PaintCut{ic.file, ic.table, ic.index, ic.frame, ic.x, ic.y, ic.w, ic.h, ic.whole, ""};
  return {};
}

// Straight-alpha ARGB of a cairo surface at (x, y).
struct Argb {
  int a, r, g, b;
};
Argb pixel(cairo_surface_t* s, int x, int y) {
  const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s));
  std::uint32_t v = row[x];
  int a = static_cast<int>(v >> 24);
  auto un = [&](int shift) { return a ? static_cast<int>(((v >> shift) & 255) * 255 / a) : 0; };
  return {a, un(16), un(8), un(0)};
}

struct Comparison {
  double mean_colour_difference = 0;  // per channel, over pixels opaque at both scales
  double coverage_mismatch = 0;       // share of pixels opaque at one scale and transparent at the other
  int compared = 0;
};

// Each 2 x 2 block of the sharp picture averaged (premultiplied, as a screen would blend it) against the 1x pixel.
Comparison compare_downscaled(cairo_surface_t* one, cairo_surface_t* two) {
  cairo_surface_flush(one);
  cairo_surface_flush(two);
  const int w = cairo_image_surface_get_width(one), h = cairo_image_surface_get_height(one);
  double sum = 0;
  int mismatched = 0;
  Comparison out;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Argb p = pixel(one, x, y);
      int a = 0, r = 0, g = 0, b = 0;
      for (int d = 0; d < 4; ++d) {
        Argb q = pixel(two, 2 * x + d % 2, 2 * y + d / 2);
        a += q.a, r += q.r * q.a, g += q.g * q.a, b += q.b * q.a;
      }
      if ((p.a >= 128) != (a >= 4 * 128)) ++mismatched;
      if (p.a != 255 || a != 4 * 255) continue;
      sum += std::abs(p.r - r / a) + std::abs(p.g - g / a) + std::abs(p.b - b / a);
      out.compared += 3;
    }
  out.mean_colour_difference = out.compared ? sum / out.compared : 0;
  out.coverage_mismatch = static_cast<double>(mismatched) / (w * h);
  return out;
}

TEST(HighResolutionSheets, PaintersGiveTwiceTheSizeAndTheSamePicture) {
  for (const CutCase& cc : cut_cases) {
    SCOPED_TRACE(cc.what);
    PaintCut cut = find_cut(cc);
    ASSERT_GT(cut.w, 0) << "the cut is no longer in its table";
    cairo_surface_t* one = paint_single_cut(cut, 1);
    cairo_surface_t* two = paint_single_cut(cut, 2);
    EXPECT_EQ(cairo_image_surface_get_width(one), cut.w);
    EXPECT_EQ(cairo_image_surface_get_height(one), cut.h);
    ASSERT_EQ(cairo_image_surface_get_width(two), 2 * cut.w);
    ASSERT_EQ(cairo_image_surface_get_height(two), 2 * cut.h);
    Comparison c = compare_downscaled(one, two);
    EXPECT_GT(c.compared, 0) << "nothing opaque to compare";
    EXPECT_LT(c.mean_colour_difference, 8.0);
    EXPECT_LT(c.coverage_mismatch, 0.03);
    cairo_surface_destroy(one);
    cairo_surface_destroy(two);
  }
}

// A 4 x 2 picture: a transparent pixel beside an edge (carrying the edge's colour, as the sheet
// writer leaves it), a far transparent pixel (the key), a half-covered edge and opaque colours.
Pixels small_picture() {
  Pixels p;
  p.w = 4, p.h = 2;
  p.bgra = {
      10, 20, 200, 0,   255, 0, 255, 0,  30, 40, 50, 255,  60, 70, 80, 255,  // row 0
      90, 100, 110, 200, 1, 2, 3, 90,    30, 40, 50, 255,  60, 70, 80, 255,  // row 1
  };
  return p;
}

SDL_Surface* load_argb(const std::filesystem::path& path, bool& has_alpha) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return nullptr;
  has_alpha = loaded->format->Amask != 0;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  return s;
}

std::uint32_t at(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch)[x];
}

class PngLayouts : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("tavirna_png_" + std::to_string(getpid()));
  void SetUp() override { std::filesystem::create_directories(dir); }
};

TEST_F(PngLayouts, AlphaSheetKeepsStraightAlphaAndTheEdgeColourUnderTransparency) {
  bool alpha = false;
  ASSERT_TRUE(write_png_alpha(dir / "a.png", small_picture()));
  SDL_Surface* s = load_argb(dir / "a.png", alpha);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(alpha);
  EXPECT_EQ(at(s, 0, 0), 0x00c8140au);  // transparent, edge colour kept for filtering
  EXPECT_EQ(at(s, 1, 0), 0x00ff00ffu);  // the key
  EXPECT_EQ(at(s, 0, 1), 0xc86e645au);  // soft edge as painted
  EXPECT_EQ(at(s, 3, 1), 0xff50463cu);
  SDL_FreeSurface(s);
}

TEST_F(PngLayouts, KeyedSheetsHaveHardEdgesAndTheKeyWhereTransparent) {
  Pixels p = small_picture();
  harden_edges(p);
  ASSERT_TRUE(write_png_keyed(dir / "k.png", p));
  std::optional<IndexedPixels> reduced = reduce_to_256_colours(p);
  ASSERT_TRUE(reduced.has_value());
  ASSERT_TRUE(write_png_indexed(dir / "i.png", *reduced));
  struct Layout {
    const char* name;
    bool exact_colours;  // the palette's colours are its boxes' means, not the painted ones
  };
  for (const Layout& layout : {Layout{"k.png", true}, Layout{"i.png", false}}) {
    SCOPED_TRACE(layout.name);
    bool alpha = true;
    SDL_Surface* s = load_argb(dir / layout.name, alpha);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(alpha) << "a keyed sheet carries no alpha, as its 1x file";
    ASSERT_EQ(s->w, 4);
    EXPECT_EQ(at(s, 0, 0) & 0xffffffu, 0xff00ffu);
    EXPECT_EQ(at(s, 1, 0) & 0xffffffu, 0xff00ffu);
    EXPECT_EQ(at(s, 1, 1) & 0xffffffu, 0xff00ffu) << "under half alpha goes to the key";
    EXPECT_NE(at(s, 0, 1) & 0xffffffu, 0xff00ffu) << "over half alpha stays visible";
    if (layout.exact_colours) {
      EXPECT_EQ(at(s, 0, 1) & 0xffffffu, 0x6e645au) << "its own colour, not a blend toward the key";
      EXPECT_EQ(at(s, 3, 0) & 0xffffffu, 0x50463cu);
    }
    SDL_FreeSurface(s);
  }
}

}  // namespace
}  // namespace tav::assetgen
