// The high-resolution set is stored as PNG: small on disk, and the game's image library reads it.
// Three layouts, matching what the 1x file of the same sheet carries: straight alpha, opaque
// colour with the magenta key where the picture is transparent, or a 256-colour palette whose
// entry 0 may be the key. Written to a temporary name, then renamed.
#pragma once

#include <filesystem>

#include "assetgen/pictures/indexed_bmp.h"
#include "assetgen/pictures/sheet_io.h"

namespace tav::assetgen {

bool write_png_alpha(const std::filesystem::path& path, const Pixels& p);
// Pixels with alpha 0 are written as the key; every other pixel as its colour, fully opaque.
bool write_png_keyed(const std::filesystem::path& path, const Pixels& p);
bool write_png_indexed(const std::filesystem::path& path, const IndexedPixels& p);

// For a picture that must have hard edges: pixels under half alpha become the key (alpha 0, magenta),
// the rest fully opaque in their own colour, so nothing blends toward the key.
void harden_edges(Pixels& p);

}  // namespace tav::assetgen
