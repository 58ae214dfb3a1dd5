// Stage 2's dialogue: one entry per line picture of the stage's dialogue sheet, in sheet order.
// The last entry is the victory line shown inside the cut-in frame.
#pragma once

#include <array>

#include "services/dialogue_voice.h"

namespace tav {

// Stage 2, the fortress plateau: the iron general who holds it with walkers and wall cannons.
inline constexpr std::string_view stage2_commander = "Marshal Ferrox";

// voice, text
inline constexpr std::array<DialogueText, 6> stage2_dialogue_text{{
    {Voice::commander, "Halt. You stand before the Iron Wall.\nI am Marshal Ferrox, and no one\npasses my plateau. No one."},
    {Voice::commander, "The Captain's fleet was tin and\nbluster. My walls are iron, and my\nguns do not miss. Turn back."},
    {Voice::heroine, "I went through your walls, Marshal.\nMost of them had doors. Mel shot\nthe doors."},
    {Voice::heroine, "I'm a courier. I find a way through.\nThat is literally the whole job."},
    {Voice::heroine, "So open the gate, or I'll deliver\nyour fortress to the scrapyard,\none bolt at a time!"},
    {Voice::heroine, "Wall breached, Marshal! Mel says\nyou can keep the doormat."},
}};

inline constexpr DialogueScript stage2_dialogue_script{
    .line_count = 5,
    .speakers = {1, 1, 0, 0, 0},
    .poses = {4, 4, 0, 0, 3}};
static_assert(dialogue_rows_fit(stage2_dialogue_text));

}  // namespace tav
