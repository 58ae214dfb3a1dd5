// Pictures of the closet page. The costume items themselves are the graphics catalogue's
// costume_images (66 x 94 each, one sheet); the page adds its backdrop and the selection frame.
#pragma once

#include <array>

#include "scenes/scene_cuts.h"

namespace tav::closet_cuts {

inline constexpr std::array<ScenePicture, 2> pictures{{
    {"data/closet.bmp", 640, 480, {},
     "the closet backdrop: a dressing room; on the left a bare mannequin of the heroine whose 66 x 94 "
     "layer box sits at (56, 194); on the right a 4 x 5 grid of shelves, cell (c, r) at "
     "(264 + 91c, 34 + 89r), 82 x 86, columns labelled HAIR, DRESS, SKIRT, BOOTS"},
    {"data/closetCur.bmp", 82, 86, {}, "the selection frame: a glowing rounded outline, hollow inside"},
}};
static_assert(cuts_fit(pictures));

// Positions in `pictures`.
inline constexpr std::size_t backdrop = 0;
inline constexpr std::size_t selection_frame = 1;

}  // namespace tav::closet_cuts
