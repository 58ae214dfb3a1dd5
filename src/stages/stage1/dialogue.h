// Stage 1's dialogue: one entry per line picture of the stage's dialogue sheet, in sheet order.
// The last entry is the victory line shown inside the cut-in frame.
#pragma once

#include <array>

#include "services/dialogue_voice.h"

namespace tav {

// Stage 1, the harbour coast: the clockwork admiral of the invasion fleet.
inline constexpr std::string_view stage1_commander = "Captain Brassmoor";

// voice, text
inline constexpr std::array<DialogueText, 8> stage1_dialogue_text{{
    {Voice::commander, "Ahoy there, little courier!\nCaptain Brassmoor of the Gearwind\nArmada, wound up and at your service."},
    {Voice::commander, "This harbour is hereby annexed.\nYour tides now run on my timetable,\nand my timetable is wound VERY tight."},
    {Voice::commander, "Turn that little ship around, and\nI shall forget you ever scratched\nmy lovely brass paint."},
    {Voice::heroine, "Sorry, Captain. I have parcels\nto deliver, and your fleet is\nparked on my harbour."},
    {Voice::heroine, "Also, Mel says your armour squeaks.\nQuite a lot, actually."},
    {Voice::heroine, "Take your fleet out of our skies,\nor I will unwind you one gear\nat a time!"},
    {Voice::heroine, "Special delivery for the Captain:\none very determined sky-courier.\nSign here, please!"},
    {Voice::heroine, "Delivery complete! Mel, stamp the\nharbour \"returned to sender\"."},
}};

inline constexpr DialogueScript stage1_dialogue_script{
    .line_count = 7,
    .speakers = {1, 1, 1, 0, 0, 0, 0},
    .poses = {4, 4, 4, 0, 0, 0, 3}};
static_assert(dialogue_rows_fit(stage1_dialogue_text));

}  // namespace tav
