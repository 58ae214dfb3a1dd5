// Stage 3's dialogue: one entry per line picture of the stage's dialogue sheet, in sheet order.
// The last entry is the victory line shown inside the cut-in frame.
#pragma once

#include <array>

#include "services/dialogue_voice.h"

namespace tav {

// Stage 3, the cloud canyon: the invasion's vain commander of the air squadrons.
inline constexpr std::string_view stage3_commander = "Admiral Nimbra";

// voice, text
inline constexpr std::array<DialogueText, 6> stage3_dialogue_text{{
    {Voice::commander, "Halt! You stand before Admiral Nimbra,\nqueen of the cloud canyon and the\nfinest formation flyer in any sky."},
    {Voice::commander, "Did you admire my diamonds? My rings?\nEvery squadron placed just so, and\nyou keep scuffing them. Rude!"},
    {Voice::heroine, "Admire them? I shot half of them.\nMel kept score. It is a big number."},
    {Voice::heroine, "Your formations are very pretty,\nAdmiral. They also make lovely\ntarget practice."},
    {Voice::heroine, "Now clear out of this canyon! I have\na parcel for the far side, and you\nare parked on the address!"},
    {Voice::heroine, "Formation broken! Mel says the\ncanyon looks much tidier now."},
}};

inline constexpr DialogueScript stage3_dialogue_script{
    .line_count = 5,
    .speakers = {1, 1, 0, 0, 0},
    .poses = {4, 4, 0, 0, 3}};
static_assert(dialogue_rows_fit(stage3_dialogue_text));

}  // namespace tav
