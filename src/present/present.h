// In-stage presentation: the frame's drawing pass (which also carries a few steps of the stage
// flow: forced scroll speeds, music switches, the stage-end counter, the clear bonus), the label
// lists, and the stage dialogue. Must stay true: nothing the simulation depends on here reads an
// image handle, so a headless run (where nothing is drawn) takes exactly the same path.
#pragma once

#include <cstdint>

namespace tav {

struct ObjectList;

// The world's presentation state (extend_banner_pos in player.h; backdrop_level and the dialogue
// flags in stage.h) is set by the simulation and read here.

void reset_presentation_for_run();    // dialogue state and the drawing's per-run counters
void reset_presentation_for_stage();  // the drawing's per-stage counters
void reset_dialogue_flags();          // the two dialogue-running flags, at every stage start
void update_dialogue();               // every stage frame, right after update_player
void update_labels(ObjectList& list);  // ages labels and lets scenery fall; removes the spent ones
void draw_stage();                     // the whole frame, or the stage-end tally once clear_count > 250
// The attract demo's marker (when shown: it blinks) and its caption, which names the key that
// ends the demo as bound; in stages and in the story scenes alike.
void draw_demo_captions(bool marker_shown);

}  // namespace tav
