// The stage scripts: for each stage a timeline of spawn entries keyed by scroll distance, held
// as one contiguous table of 6 x 240 entries (one data file per stage).
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

#include "stage/script_entry.h"
#include "stages/stage1/script.h"
#include "stages/stage2/script.h"
#include "stages/stage3/script.h"
#include "stages/stage4/script.h"
#include "stages/stage5/script.h"
#include "stages/stage6/script.h"

namespace tav {

consteval std::array<StageScriptEntry, script_stage_count * script_entries_per_stage> join_scripts(
    std::initializer_list<StageScript> stages) {
  std::array<StageScriptEntry, script_stage_count * script_entries_per_stage> table{};
  std::size_t i = 0;
  for (const StageScript& s : stages)
    for (const StageScriptEntry& e : s) table[i++] = e;
  return table;
}

// Stage s (1..6) occupies entries (s - 1) x 240 to (s - 1) x 240 + 239.
inline constexpr auto stage_script_table = join_scripts(
    {stage1_script, stage2_script, stage3_script, stage4_script, stage5_script, stage6_script});

// Entry i of stage s; a stage outside 1..6 or an index outside the stage reads as the terminator.
const StageScriptEntry& script_entry(int stage, int index);
// The current stage's 240 entries (an all-terminator script outside stages 1..6).
std::span<const StageScriptEntry> stage_script(int stage);

// Fires, from next_entry on, every entry whose row the scroll distance has reached exactly;
// advance_stage runs it on the current stage's script each frame the clock moves.
void fire_due_entries(std::span<const StageScriptEntry> script);

}  // namespace tav
