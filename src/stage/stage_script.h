// The stage scripts: for each stage a timeline of spawn entries keyed by scroll distance. Each
// stage's script lives in its room and is found through its row (stage/stage_profile.h).
#pragma once

#include <span>

#include "stage/script_entry.h"

namespace tav {

// Entry i of stage s; a stage without a script or an index outside it reads as the terminator.
const StageScriptEntry& script_entry(int stage, int index);
// A stage's 240 entries (none outside stages 1..6).
std::span<const StageScriptEntry> stage_script(int stage);

// Fires, from next_entry on, every entry whose row the scroll distance has reached exactly;
// advance_stage runs it on the current stage's script each frame the clock moves.
void fire_due_entries(std::span<const StageScriptEntry> script);

}  // namespace tav
