// The story pictures: panels, text panels, name plates, page frames, the title card and the
// transformation's flip-book, painted from the story tables the game plays.
#pragma once

#include <cairo.h>

#include <span>

#include "assetgen/pictures/painters.h"
#include "scenes/scene_cuts.h"

namespace tav::assetgen {

// Paints the cut if it belongs to a story picture; false otherwise.
bool paint_story(cairo_t* cr, const PaintCut& c);
// Every story picture table, for the baker's job list.
std::span<const std::span<const ScenePicture>> story_picture_tables();
// Story pictures are stored with a 256-colour palette (they are many and large).
bool wants_indexed_colour(const char* file);

namespace story_art {
void paint_panel(cairo_t* cr, int scene, int index, double w, double h);
}

}  // namespace tav::assetgen
