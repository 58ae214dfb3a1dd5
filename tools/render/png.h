// A minimal PNG writer (8-bit RGB, uncompressed deflate blocks): enough for screenshots without a
// compression library.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tav::companion {

// rgb holds width * height * 3 bytes, rows top to bottom.
bool write_png(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb);

}  // namespace tav::companion
