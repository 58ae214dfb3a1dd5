// Stage pictures: which stage's sheets are in the stage image tables, and how they are swapped.
// Must stay true: every handle stage setup puts in a table is released (and the slot emptied)
// before the next stage's pictures are loaded; the start-up pictures are never touched.
#pragma once

namespace tav {

// Stage setup fills the image tables and keeps loaded_stage (services/graphics.h) up to date.

// setup_stage_images(int) is declared with the other scenes in scenes/scenes.h.
// Releases every stage picture and forgets the loaded stage (used at shutdown and by tests).
void release_stage_images();

}  // namespace tav
