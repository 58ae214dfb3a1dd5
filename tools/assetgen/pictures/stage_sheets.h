// The pictures and words of every stage's row, read at compile time: the baker paints from the
// game's own tables but links none of the game's code.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "stages/registry.h"

namespace tav {

struct StageSheets {
  std::span<const ImageCut> cuts;
  std::span<const DialogueText> dialogue_text;
  std::string_view commander;
};

// Indexed by stage number, 0 the front end.
inline constexpr auto stage_sheets = [] {
  std::array<StageSheets, stage_profiles.size()> out{};
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = {stage_profiles[i].cuts, stage_profiles[i].dialogue_text, stage_profiles[i].commander};
  return out;
}();

}  // namespace tav
