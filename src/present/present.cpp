/*
 * Sets the extend banner's start to 483, parked, and gives every presentation entry point an empty
 * body.
 */
#include "present/present.h"

#include "shell/shell.h"

namespace tav {

int extend_banner_pos = 483;

void reset_presentation_for_run() {}
void reset_presentation_for_stage() {}
void reset_dialogue_flags() {}
void update_dialogue() {}
void update_labels(ObjectList&) {}

void draw_stage() {}

}  // namespace tav
