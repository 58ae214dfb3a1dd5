// Entry point of the picture baker: paints every sheet the game and its scenes cut from, at the
// size its cuts need, and writes it into the data folder. Optionally writes a contact sheet per
// file (each cut outlined and labelled) for review. Deterministic: two bakes give identical files.
#pragma once

#include <filesystem>

namespace tav::assetgen {
// Returns false if any file could not be written.
bool bake_pictures(const std::filesystem::path& data_dir, const std::filesystem::path& review_dir = {});
}  // namespace tav::assetgen
