// Stage pictures: which stage's sheets are in the stage image tables, and how they are swapped.
// Must stay true: every handle stage setup puts in a table is released (and the slot emptied)
// before the next stage's pictures are loaded; the start-up pictures are never touched.
#pragma once

#include <array>

namespace tav {

extern int loaded_stage;  // the stage whose pictures are in the tables; 0 none

// Index of the last line picture of a stage's dialogue sheet: the dialogue's lines come first, the
// last one is the victory line the cut-in shows.
inline constexpr std::array<int, 7> dialogue_face_last_by_stage{0, 7, 5, 5, 4, 5, 15};
constexpr int dialogue_face_last(int stage) {
  return stage >= 1 && stage <= 6 ? dialogue_face_last_by_stage[static_cast<std::size_t>(stage)] : 0;
}

// setup_stage_images(int) is declared with the other scenes in scenes/scenes.h.
// Releases every stage picture and forgets the loaded stage (used at shutdown and by tests).
void release_stage_images();

}  // namespace tav
