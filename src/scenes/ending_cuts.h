// The closing picture shown after a completed game.
#pragma once

#include <array>

#include "scenes/scene_cuts.h"

namespace tav::ending_cuts {

inline constexpr std::array<ScenePicture, 1> pictures{{
    {"data/tkend.bmp", 640, 480, {},
     "the closing picture: the heroine and Mel over the freed harbour at sunset, the words THE END"},
}};
static_assert(cuts_fit(pictures));

}  // namespace tav::ending_cuts
