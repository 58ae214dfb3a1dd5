// The words of the stage dialogues: one entry per line picture of a stage's dialogue sheet, in
// sheet order. The last entry of each stage is the victory line shown inside the cut-in frame.
// The picture baker renders the sheets from these texts; the game draws the pictures, never the text.
// Keep each row within 38 characters and each line within 3 rows, so it fits its 451 x 105 picture.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace tav {

enum class Voice : int { heroine = 0, commander = 1, picture = 2 };

struct DialogueText {
  Voice voice;            // who speaks: sets the colour and name plate the baker gives the line
  std::string_view text;  // rows separated by '\n'
};

inline constexpr std::string_view heroine_name = "Tavirna";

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

// Indexed by stage 1..6; a stage whose dialogue is not written yet has no entries.
inline constexpr std::array<std::span<const DialogueText>, 7> dialogue_text_by_stage{{
    {},
    stage1_dialogue_text,
    {},
    {},
    {},
    {},
    {},
}};

inline constexpr std::array<std::string_view, 7> commander_by_stage{{
    "", stage1_commander, "", "", "", "", "",
}};

consteval bool dialogue_rows_fit() {
  for (std::span<const DialogueText> stage_lines : dialogue_text_by_stage)
    for (const DialogueText& line : stage_lines) {
      int rows = 1, row_length = 0;
      for (char c : line.text) {
        if (c == '\n') {
          rows += 1;
          row_length = 0;
        } else if (++row_length > 38) {
          return false;
        }
      }
      if (rows > 3) return false;
    }
  return true;
}
static_assert(dialogue_rows_fit());

}  // namespace tav
