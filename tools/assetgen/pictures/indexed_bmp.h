// 256-colour BMP for large opaque pictures: a median-cut palette, error-diffusion dithering and
// run-length encoding. Fully transparent pixels become the magenta key (palette entry 0).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "assetgen/pictures/sheet_io.h"

namespace tav::assetgen {

struct PaletteColour {
  std::uint8_t r = 0, g = 0, b = 0;
};

// A picture in at most 256 colours: palette entry 0 is the magenta key when any pixel is
// transparent. Indices are top row first.
struct IndexedPixels {
  int w = 0, h = 0;
  std::vector<PaletteColour> palette;
  std::vector<std::uint8_t> index;
};

// A median-cut palette and error-diffusion dithering; nothing when a pixel is partly transparent.
std::optional<IndexedPixels> reduce_to_256_colours(const Pixels& p);

// False (and nothing written) when a pixel is partly transparent: such pictures need their alpha.
bool write_indexed_bmp(const std::filesystem::path& path, const Pixels& p);

}  // namespace tav::assetgen
