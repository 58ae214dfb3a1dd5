// In-stage presentation: the frame's drawing pass (which also carries a few steps of the stage
// flow: forced scroll speeds, music switches, the stage-end counter, the clear bonus), the label
// lists, and the stage dialogue. Must stay true: nothing the simulation depends on here reads an
// image handle, so a headless run (where nothing is drawn) takes exactly the same path.
#pragma once

#include <cstdint>

namespace tav {

struct ObjectList;

extern int extend_banner_pos;  // y of the extra-life banner; 483 parked, add_score starts it at 482
// Boss approach: 0 during the stage; the approach event raises it by 5 a frame up to 515.
// 1..254 the approach picture fades in, above 254 the boss backdrop replaces the background.
extern int backdrop_level;
// A dialogue runs while either flag is 1: B the boss dialogue of every stage, A stage 6's mid-stage one.
extern std::uint8_t dialogue_flag_a;
extern std::uint8_t dialogue_flag_b;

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
