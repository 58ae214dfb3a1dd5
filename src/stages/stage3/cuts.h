// Stage 3's sheets: which rectangle of which file fills which slot of the enemy, boss, background
// and dialogue tables. Empty until the stage's pictures are laid out.
#pragma once

#include <span>

#include "scenes/stage_cut_kit.h"

namespace tav {

inline constexpr std::span<const ImageCut> stage3_cuts{};

}  // namespace tav
