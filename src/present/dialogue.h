// The stage dialogue: a short exchange of line pictures before each stage boss (and once mid-way
// through stage 6), with the two standing portraits sliding in below the speech window. While it
// runs, the stage clock stands still and the ship cannot fire or warp. Must stay true: the
// dialogue clears both running flags when its last line is passed, and nothing else ends it.
#pragma once

#include <array>
#include <cstdint>

namespace tav {

// The dialogue's progress and the portraits' places; reset_dialogue_state starts them afresh.
struct DialogueState {
  int dialogue_line = 0;        // the line shown
  int dialogue_line_count = 0;  // the dialogue ends when dialogue_line reaches it; 0 = not set up
  // Per line: 0 the heroine speaks (left), 1 the commander (right), 9..13 a picture line (right
  // side, with the extra picture of that number).
  std::array<int, 16> dialogue_speaker{};
  int dialogue_pose = 0;          // which heroine portrait and face: 0..8
  int dialogue_wait = 0;          // frames since the line began
  int dialogue_slide = 0;         // both portraits' entry offset: 400 idle, down 40 a drawn frame
  int dialogue_focus = 0;         // -20..20: toward 20 while the left side speaks, -20 the right
  int stage_portrait_shift = 0;   // 0..600: the commander's portrait leaving to the right
  int player_portrait_shift = 0;  // -60..0: the heroine's portrait making room for a picture
};
extern DialogueState dialogue_state;

bool dialogue_running_now();
void reset_dialogue_state();  // everything to 0, at the start of a run
void draw_dialogue();  // inside draw_stage, only while a dialogue runs; also moves the portraits

}  // namespace tav
