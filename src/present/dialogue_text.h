// The words of the stage dialogues, by stage: each stage's lines live in its room
// (src/stages/stageN/dialogue.h); the picture baker renders each stage's sheet from them.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "present/dialogue_voice.h"
#include "stages/stage1/dialogue.h"
#include "stages/stage2/dialogue.h"
#include "stages/stage3/dialogue.h"
#include "stages/stage4/dialogue.h"
#include "stages/stage5/dialogue.h"
#include "stages/stage6/dialogue.h"

namespace tav {

// Indexed by stage 1..6; a stage whose dialogue is not written yet has no entries.
inline constexpr std::array<std::span<const DialogueText>, 7> dialogue_text_by_stage{{
    {},
    stage1_dialogue_text,
    stage2_dialogue_text,
    stage3_dialogue_text,
    stage4_dialogue_text,
    stage5_dialogue_text,
    stage6_dialogue_text,
}};

inline constexpr std::array<std::string_view, 7> commander_by_stage{{
    "", stage1_commander, stage2_commander, stage3_commander, stage4_commander, stage5_commander, stage6_commander,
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
