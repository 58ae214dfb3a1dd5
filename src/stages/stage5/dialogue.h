// Stage 5's dialogue: one entry per line picture of the stage's dialogue sheet, in sheet order.
// The last entry is the victory line shown inside the cut-in frame.
#pragma once

#include <array>

#include "services/dialogue_voice.h"

namespace tav {

// Stage 5, the clockwork foundry: the fussy inventor who builds the invasion's machines.
inline constexpr std::string_view stage5_commander = "Forgemaster Cogsworth";

// voice, text
inline constexpr std::array<DialogueText, 6> stage5_dialogue_text{{
    {Voice::commander, "Mind the conveyor! No, not THAT one!\nYou've tracked soot across my\nfreshly calibrated foundry floor!"},
    {Voice::commander, "Forgemaster Cogsworth, at your\ndisservice. My masterpiece is wound,\noiled, and ticking. Stand well back."},
    {Voice::heroine, "Your crates keep growing back,\nyour bombs keep ticking, and your\nfloor is on fire. Impressive!"},
    {Voice::heroine, "Mel measured your masterpiece.\nShe says it is four gears short\nof a proper clock."},
    {Voice::heroine, "Time to close up shop, Forgemaster.\nThis courier runs on her own\nschedule!"},
    {Voice::heroine, "Foundry shut for repairs! Mel,\nleave the Forgemaster a note:\n\"please oil your satellites.\""},
}};

inline constexpr DialogueScript stage5_dialogue_script{
    .line_count = 5,
    .speakers = {1, 1, 0, 0, 0},
    .poses = {4, 4, 0, 0, 3}};
static_assert(dialogue_rows_fit(stage5_dialogue_text));

}  // namespace tav
