// Who speaks a dialogue line and what it says: the record each stage's dialogue text is written in.
// The picture baker renders each stage's sheet from these texts; the game draws the pictures, never
// the text. Keep each row within 38 characters and each line within 3 rows, so it fits its
// 451 x 105 picture.
#pragma once

#include <string_view>

namespace tav {

enum class Voice : int { heroine = 0, commander = 1, picture = 2 };

struct DialogueText {
  Voice voice;            // who speaks: sets the colour and name plate the baker gives the line
  std::string_view text;  // rows separated by '\n'
};

inline constexpr std::string_view heroine_name = "Tavirna";

}  // namespace tav
