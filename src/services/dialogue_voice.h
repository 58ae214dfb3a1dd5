// Who speaks a dialogue line and what it says: the record each stage's dialogue text is written in.
// The picture baker renders each stage's sheet from these texts; the game draws the pictures, never
// the text. Keep each row within 38 characters and each line within 3 rows, so it fits its
// 451 x 105 picture.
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

// Lines first..last of a dialogue; the default range holds none.
struct LineRange {
  int first = 0;
  int last = -1;
  constexpr bool holds(int line) const { return line >= first && line <= last; }
};

// How a stage's dialogue runs: who speaks each line and which portrait the heroine shows.
struct DialogueScript {
  int line_count = 0;
  std::array<int, 16> speakers{};  // by line: 0 the heroine, 1 the commander, 9.. the stage's others
  std::array<int, 16> poses{};     // the heroine's portrait by line
  // A stage may hold a mid-stage dialogue (its first mid_line_count lines) before the boss's,
  // which then starts at boss_first_line.
  int mid_line_count = 0;
  int boss_first_line = 0;
  int turn_pose = -1;                 // the pose at which the heroine turns: new music, a flash
  LineRange portrait_slides_away{};   // lines on which the stage portrait slides off as she speaks
};

// Every row within 38 characters and every line within 3 rows, so it fits its picture.
consteval bool dialogue_rows_fit(std::span<const DialogueText> lines) {
  for (const DialogueText& line : lines) {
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

}  // namespace tav
