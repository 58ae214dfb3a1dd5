// The cast, drawn as stylised vector characters so several pictures share one look: Tavirna's
// bust (portrait, faces, title and win pictures), Captain Brassmoor's bust, and Tavirna's small
// layered figure for the closet.
#pragma once

#include <cairo.h>

namespace tav::assetgen {

enum class Expression { smile, determined, wary, angry, shocked, resolute, grin };

// Tavirna from the waist up in a 466 × 397 frame, her face centred at x 233 (so a mirrored copy
// keeps the face in place). `features_only` paints just the head (for the face pictures).
void draw_tavirna(cairo_t* cr, Expression e, bool features_only = false);
// Captain Brassmoor in a 300 × 397 frame, facing left toward the heroine.
void draw_brassmoor(cairo_t* cr);
// One layer (part 0 hair, 1 dress, 2 skirt, 3 boots; variant 0..4) of the 66 × 94 closet figure.
void draw_costume_layer(cairo_t* cr, int part, int variant);

}  // namespace tav::assetgen
