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


// What an entry spawns, by its code: 1..99 a boss-list kind, 100 + kind an enemy, 200 + kind a
// ground object, 1000 x (lane + 1) + 100 + kind an enemy only into a lane no enemy held lately;
// 6000 and up nothing. Rows spell their codes with the helpers below.
namespace script_code {

inline constexpr int first_enemy = 100;
inline constexpr int first_ground = 200;
inline constexpr int first_conditional = 1000;
inline constexpr int first_void = 6000;

// The enemy kinds every stage shares; a stage's own kinds (15 and up) are written as numbers.
enum CommonEnemy : int {
  event = 0,
  dart = 1,
  bomb_carrier = 2,
  mother_ship = 3,
  homer = 4,
  homing_mine = 5,
  swirler = 6,
  flower_fortress = 7,
  dropper = 8,
  dropper_spawner = 9,
  diver = 10,
  orbiter = 11,
  orbiter_spawner = 12,
  item_carrier = 13,
  dasher = 14,
};

consteval int boss(int kind) { return kind; }
consteval int enemy(int kind) { return first_enemy + kind; }
consteval int ground(int kind) { return first_ground + kind; }
consteval int enemy_if_lane_empty(int lane, int kind) { return first_conditional * (lane + 1) + first_enemy + kind; }

enum class Spawns : int { nothing, boss, enemy, ground, enemy_if_lane_empty, boss_if_lane_empty };

struct Decoded {
  Spawns spawns = Spawns::nothing;
  int kind = 0;
  int lane = 0;  // for the lane-conditional codes
};

constexpr Decoded decode(int code) {
  if (code <= 0 || code >= first_void) return {};
  if (code >= first_conditional) {
    const int lane = code / first_conditional - 1;
    const int rest = code % first_conditional;
    if (rest >= first_enemy) return {Spawns::enemy_if_lane_empty, rest - first_enemy, lane};
    return rest > 0 ? Decoded{Spawns::boss_if_lane_empty, rest, lane} : Decoded{};
  }
  if (code >= first_ground) return {Spawns::ground, code - first_ground};
  if (code >= first_enemy) return {Spawns::enemy, code - first_enemy};
  return {Spawns::boss, code};
}

}  // namespace script_code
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
