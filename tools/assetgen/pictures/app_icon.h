// The application icon the desktop's menu shows, in the sizes of the icon theme's folders.
#pragma once

#include <array>
#include <filesystem>

namespace tav::assetgen {

inline constexpr std::array<int, 8> app_icon_sizes{16, 22, 24, 32, 48, 64, 128, 256};

// Writes DIR/NxN/apps/tavirna.png for every size; false when any could not be written.
bool bake_app_icons(const std::filesystem::path& dir);

}  // namespace tav::assetgen
