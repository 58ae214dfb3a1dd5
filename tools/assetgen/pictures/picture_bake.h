// Entry point of the picture baker: paints every sheet the game and its scenes cut from, at the
// size its cuts need, and writes it into the data folder. Optionally writes a contact sheet per
// file (each cut outlined and labelled) for review. Deterministic: two bakes give identical files.
#pragma once

#include <cairo.h>

#include <filesystem>

#include "assetgen/pictures/painters.h"

namespace tav::assetgen {
// Beside the data folder's files: every sheet again at twice the width and height, as PNG, for
// windows with more than one pixel per logical pixel. Its file name is the 1x one's, ending .png.
inline constexpr const char* high_resolution_folder = "2x";

// One cut on a surface of its own, painted as the baker paints it into a sheet at scale 1 or 2;
// the caller destroys the surface.
cairo_surface_t* paint_single_cut(const PaintCut& c, int scale);

// Returns false if any file could not be written.
bool bake_pictures(const std::filesystem::path& data_dir, const std::filesystem::path& review_dir = {});
}  // namespace tav::assetgen
