// Stage 4's dialogue: one entry per line picture of the stage's dialogue sheet, in sheet order.
// The last entry is the victory line shown inside the cut-in frame.
#pragma once

#include <array>

#include "services/dialogue_voice.h"

namespace tav {

// Stage 4, the fleet at sea: the gruff captain of the invasion's battleships.
inline constexpr std::string_view stage4_commander = "Commodore Tidewrack";

// voice, text
inline constexpr std::array<DialogueText, 5> stage4_dialogue_text{{
    {Voice::commander, "Hrrmph. So you're the courier who\nsank my flagship. Commodore Tidewrack,\nand that was my BEST battleship."},
    {Voice::commander, "Forty years at sea, girl. Nobody\ncrosses my fleet. Not storms, not\nkrakens, and not parcel girls!"},
    {Voice::heroine, "Your fleet is parked on the only\nshipping lane home, Commodore.\nMel has a schedule to keep."},
    {Voice::heroine, "So weigh anchor, or I'll send you\nto the bottom, walker and all!"},
    {Voice::heroine, "Man overboard! Mel, mark this sea\n\"cleared for delivery\"."},
}};

inline constexpr DialogueScript stage4_dialogue_script{
    .line_count = 4,
    .speakers = {1, 1, 0, 0},
    .poses = {4, 4, 0, 3}};
static_assert(dialogue_rows_fit(stage4_dialogue_text));

}  // namespace tav
