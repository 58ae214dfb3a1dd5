// Stage 2's mid-boss: the twin craft that circle the stopped field half a lap apart.
#pragma once

#include "bosses/boss_kit.h"

namespace tav::stage2 {

// The half that starts above the field (kind 21) holds the stage until both halves are gone;
// the one that starts below (kind 22) simply ends.
BossKind twin_half_kind(int kind);

// How fast the stage scrolls again once the pair is gone.
inline constexpr int resume_scroll_speed = 1024;
inline constexpr int resume_layer_speed = 341;
inline constexpr int resume_ground_speed = 512;

}  // namespace tav::stage2
