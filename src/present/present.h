// In-stage drawing, labels and the stage dialogue.
// Placeholder until the presentation module lands: the shell calls these by their real names.
#pragma once

namespace tav {

struct ObjectList;

extern int extend_banner_pos;

void reset_presentation_for_run();    // dialogue state and the drawing's per-run counters
void reset_presentation_for_stage();  // dialogue flags and the drawing's per-stage counters
void reset_dialogue_flags();         // the two dialogue-running flags, at every stage start
void update_dialogue();
void update_labels(ObjectList& list);
void draw_stage();

}  // namespace tav
