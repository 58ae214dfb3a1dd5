// 256-colour BMP for large opaque pictures: a median-cut palette, error-diffusion dithering and
// run-length encoding. Fully transparent pixels become the magenta key (palette entry 0).
#pragma once

#include <filesystem>

#include "assetgen/pictures/sheet_io.h"

namespace tav::assetgen {

// False (and nothing written) when a pixel is partly transparent: such pictures need their alpha.
bool write_indexed_bmp(const std::filesystem::path& path, const Pixels& p);

}  // namespace tav::assetgen
