// Stage 6's sheets: which rectangle of which file fills which slot of the enemy, boss, background
// and dialogue tables. Empty until the stage's pictures are laid out.
#pragma once

#include <span>

#include "scenes/stage_cut_kit.h"

namespace tav {

inline constexpr std::span<const ImageCut> stage6_cuts{};

}  // namespace tav
