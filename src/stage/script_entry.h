// One stage script entry and the compile-time helpers every stage's script data uses.
// Must stay true: within a stage rows never go down, the first code 0 ends the script and every
// slot after it is zero; each script file checks its data with script_is_well_formed.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

namespace tav {

struct StageScriptEntry {
  int code;   // what to spawn (see advance_stage); 0 ends the script
  int x;      // whole pixels from the field centre
  int y;
  int param;  // copied into angle and angle2: a heading, a sub-kind, an item or event number
  int row;    // fires when row x 12 = scroll_distance + 480
};

inline constexpr int script_stage_count = 6;
inline constexpr int script_entries_per_stage = 240;
inline constexpr int row_px = 12;              // one row of the timeline is 12 px of scrolling
inline constexpr int first_row_offset_px = 480;

using StageScript = std::array<StageScriptEntry, script_entries_per_stage>;

// A stage's entries padded with zeros (the first zero entry is the terminator).
consteval StageScript make_script(std::initializer_list<StageScriptEntry> entries) {
  StageScript script{};
  std::size_t i = 0;
  for (const StageScriptEntry& e : entries) script[i++] = e;  // too many entries: not a constant
  return script;
}

consteval int script_length(const StageScript& script) {
  int n = 0;
  while (n < script_entries_per_stage && script[n].code != 0) ++n;
  return n;
}

// Sorted rows, a terminator inside the stage's slots, nothing but zeros after it.
consteval bool script_is_well_formed(const StageScript& script) {
  const int n = script_length(script);
  if (n >= script_entries_per_stage) return false;
  for (int i = 1; i < n; ++i)
    if (script[i].row < script[i - 1].row) return false;
  for (int i = n; i < script_entries_per_stage; ++i) {
    const StageScriptEntry& e = script[i];
    if (e.code != 0 || e.x != 0 || e.y != 0 || e.param != 0 || e.row != 0) return false;
  }
  return true;
}

}  // namespace tav
