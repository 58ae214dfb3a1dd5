// Writing painted sheets: cairo's premultiplied ARGB32 becomes straight alpha, fully transparent
// pixels next to a sprite take the sprite's edge colour (so filtered drawing shows no fringe) and
// all other transparent pixels the magenta key. Files are written to a temporary name, then renamed.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tav::assetgen {

// Straight-alpha BGRA pixels, top row first.
struct Pixels {
  int w = 0, h = 0;
  std::vector<std::uint8_t> bgra;
};

Pixels straight_pixels(cairo_surface_t* surface);
bool fully_opaque(const Pixels& p);

bool write_bmp(const std::filesystem::path& path, const Pixels& p);  // 32-bit, with an alpha mask
bool write_dds(const std::filesystem::path& path, const Pixels& p);  // uncompressed 32-bit

}  // namespace tav::assetgen
