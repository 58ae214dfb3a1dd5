// Pictures of the roulette that hands out costume items: the machine, the item window and the
// labels naming an item's variant (its row 1..4) and its part (its column 0..3).
#pragma once

#include <array>

#include "scenes/scene_cuts.h"

namespace tav::roulette_cuts {

// Label i (0..3): the row label of variant row i + 1 and the column label of part i. x, y, w, h
inline constexpr std::array<SceneCut, 8> label_cuts{{
    {1, 1, 99, 28},   {1, 30, 99, 28},   {1, 59, 99, 28},   {1, 88, 99, 28},    // rows 1..4
    {101, 1, 99, 28}, {101, 30, 99, 28}, {101, 59, 99, 28}, {101, 88, 99, 28},  // columns 0..3
}};
inline constexpr std::array<const char*, 4> row_label_texts{"SUMMER", "ROYAL", "STARLIGHT", "DEMON"};
inline constexpr std::array<const char*, 4> column_label_texts{"HAIR", "DRESS", "SKIRT", "BOOTS"};

inline constexpr std::array<ScenePicture, 3> pictures{{
    {"data/rulet.dds", 340, 230, {},
     "a brass slot machine, 340 x 230, drawn at (150, 132); its windows show the screen rows 201..283, "
     "labels sit below at screen rows 285..342"},
    {"data/ruletCur.bmp", 82, 82, {}, "one slot window: a lit frame with a dark inside, drawn at each slot"},
    {"data/ruletMoji.dds", 201, 117, label_cuts, "the label texts, bright on transparency"},
}};
static_assert(cuts_fit(pictures));

}  // namespace tav::roulette_cuts
