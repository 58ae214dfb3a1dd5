// Pictures of the results screen: the save question drawn under the scores.
#pragma once

#include <array>

#include "scenes/scene_cuts.h"

namespace tav::results_cuts {

inline constexpr std::array<ScenePicture, 1> pictures{{
    {"data/yesno.bmp", 394, 100, {},
     "a translucent panel asking SAVE REPLAY?; two rows of text starting at x 170: YES on rows y 39..59, "
     "NO on rows y 59..79 (the game draws the cursor at x 145 of the panel)"},
}};
static_assert(cuts_fit(pictures));

inline constexpr int panel_x = 123, panel_y = 321;

}  // namespace tav::results_cuts
