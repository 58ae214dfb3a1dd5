// In-stage drawing, labels and the stage dialogue.
// Placeholder until the presentation module lands: the shell calls these by their real names.
#pragma once

#include <cstdint>

namespace tav {

struct ObjectList;

extern int extend_banner_pos;
// A dialogue runs while either flag is 1 (pending: declared by the player module, which reads them).
extern std::uint8_t dialogue_flag_a;
extern std::uint8_t dialogue_flag_b;

void reset_presentation_for_run();    // dialogue state and the drawing's per-run counters
void reset_presentation_for_stage();  // dialogue flags and the drawing's per-stage counters
void reset_dialogue_flags();         // the two dialogue-running flags, at every stage start
void update_dialogue();
void update_labels(ObjectList& list);
void draw_stage();

}  // namespace tav
