// The stage dialogue: a short exchange of line pictures before each stage boss (and once mid-way
// through stage 6), with the two standing portraits sliding in below the speech window. While it
// runs, the stage clock stands still and the ship cannot fire or warp. Must stay true: the
// dialogue clears both running flags when its last line is passed, and nothing else ends it.
#pragma once

#include <array>
#include <cstdint>

namespace tav {

extern int dialogue_line;        // the line shown
extern int dialogue_line_count;  // the dialogue ends when dialogue_line reaches it; 0 = not set up
// Per line: 0 the heroine speaks (left), 1 the commander (right), 9..13 a picture line (right side,
// with the extra picture of that number).
extern std::array<int, 16> dialogue_speaker;
extern int dialogue_pose;          // which heroine portrait and face: 0..8
extern int dialogue_wait;          // frames since the line began
extern int dialogue_slide;         // both portraits' entry offset: 400 idle, down 40 a drawn frame
extern int dialogue_focus;         // -20..20: toward 20 while the left side speaks, -20 the right
extern int stage_portrait_shift;   // 0..600: the commander's portrait leaving to the right
extern int player_portrait_shift;  // -60..0: the heroine's portrait making room for a picture

bool dialogue_running_now();
void reset_dialogue_state();  // everything to 0, at the start of a run
void draw_dialogue();  // inside draw_stage, only while a dialogue runs; also moves the portraits

}  // namespace tav
