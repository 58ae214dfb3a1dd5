// Stage 4, the fleet at sea. A short stage dominated by its mid-boss: a flower fortress to earn the
// first points on, a shield and a pod weapon, one bomb carrier, the field clears and the
// battleship slides in from far above. After it sinks,
// bomb carriers come in squadrons between flower fortresses (one more into any empty quarter of
// the field), with a last shield and weapons before the walker.
// Codes: 1..99 boss list, 100 + kind an enemy, 1000 x band + 100 + kind an enemy only into an
// empty lane. Flower fortresses mark the field by quarter: band 1 upper left, band 2 upper right.
// Items: 0 shield; pod weapons 2 twin diagonal, 3 forward and sideways, 5 homing rockets, 7 nine-way
// fan, 8 lasers, 12 homing missiles. A bomb carrier with heading 768 dives straight through.
#pragma once

#include "stage/script_entry.h"

namespace tav {

inline constexpr StageScript stage4_script = [] {
  using namespace script_code;
  return make_script({
    //  what                x     y  param    row
    // A flower fortress holds the centre at once, so the stage pays from its first seconds; supplies
    // come in beside it: a shield and homing rockets, then one bomb carrier.
    {enemy(flower_fortress), 0, -300, 256, 50},
    {enemy(item_carrier), -160, -300, 0, 52},
    {enemy(item_carrier), 160, -300, 5, 52},
    {enemy(bomb_carrier), 0, -300, 256, 56},
    // The sea clears; the battleship comes on far above the field.
    {enemy(event), 0, -300, 0, 64},
    {boss(21), 0, -1100, 256, 65},

    // Past the wreck: a shield to mend the damage, then the first carrier pair.
    {enemy(item_carrier), 0, -300, 0, 10045},
    {enemy(bomb_carrier), -160, -300, 256, 10046},
    {enemy(bomb_carrier), 160, -300, 256, 10046},
    {enemy(item_carrier), 0, -300, 7, 10050},
    // The first fortress holds the centre.
    {enemy(flower_fortress), 0, -300, 256, 10054},
    {enemy(bomb_carrier), -200, -300, 256, 10058},
    {enemy(bomb_carrier), 0, -300, 256, 10058},
    {enemy(bomb_carrier), 200, -300, 256, 10058},
    {enemy(bomb_carrier), -120, -300, 768, 10064},
    {enemy(bomb_carrier), 120, -300, 768, 10064},
    // Reinforcing fortresses only where the upper field is empty.
    {enemy_if_lane_empty(0, flower_fortress), -120, -300, 256, 10068},
    {enemy_if_lane_empty(1, flower_fortress), 120, -300, 256, 10068},
    // A diving line of four.
    {enemy(bomb_carrier), -180, -300, 768, 10074},
    {enemy(bomb_carrier), -60, -300, 768, 10074},
    {enemy(bomb_carrier), 60, -300, 768, 10074},
    {enemy(bomb_carrier), 180, -300, 768, 10074},
    {enemy(item_carrier), 0, -300, 8, 10080},
    // Twin fortresses: the peak before the walker.
    {enemy(flower_fortress), -120, -300, 256, 10084},
    {enemy(flower_fortress), 120, -300, 256, 10084},
    {enemy(bomb_carrier), -200, -300, 256, 10092},
    {enemy(bomb_carrier), 0, -300, 256, 10092},
    {enemy(bomb_carrier), 200, -300, 256, 10092},
    {enemy(bomb_carrier), -100, -300, 768, 10098},
    {enemy(bomb_carrier), 100, -300, 768, 10098},
    {enemy_if_lane_empty(0, flower_fortress), -140, -300, 256, 10102},
    {enemy_if_lane_empty(1, flower_fortress), 140, -300, 256, 10102},
    {enemy(bomb_carrier), -180, -300, 768, 10108},
    {enemy(bomb_carrier), -60, -300, 768, 10108},
    {enemy(bomb_carrier), 60, -300, 768, 10108},
    {enemy(bomb_carrier), 180, -300, 768, 10108},
    // A breather: the shield for the walker, a last carrier pair and a pod weapon.
    {enemy(item_carrier), 0, -300, 0, 10114},
    {enemy(bomb_carrier), -160, -300, 256, 10118},
    {enemy(bomb_carrier), 160, -300, 256, 10118},
    {enemy(bomb_carrier), -80, -300, 768, 10122},
    {enemy(bomb_carrier), 80, -300, 768, 10122},
    {enemy(item_carrier), 0, -300, 12, 10126},
    // The commander speaks, the sky darkens, the walker strides in.
    {enemy(event), 0, -300, 1, 10134},
    {enemy(event), 0, -300, 17, 10136},
    {boss(1), 0, -600, 256, 10142},
});
}();

namespace stage4_script_shape {

consteval int count_rows(int first, int last) {
  int n = 0;
  for (int i = 0; i < script_length(stage4_script); ++i)
    if (stage4_script[i].row >= first && stage4_script[i].row <= last) ++n;
  return n;
}

consteval bool has_entry(StageScriptEntry want) {
  for (int i = 0; i < script_length(stage4_script); ++i) {
    const StageScriptEntry& e = stage4_script[i];
    if (e.code == want.code && e.x == want.x && e.y == want.y && e.param == want.param && e.row == want.row)
      return true;
  }
  return false;
}

// Enemy kinds spawned unconditionally and into empty lanes.
consteval bool enemy_kinds_are(bool conditional, std::initializer_list<int> allowed) {
  const auto form = conditional ? script_code::Spawns::enemy_if_lane_empty : script_code::Spawns::enemy;
  for (int i = 0; i < script_length(stage4_script); ++i) {
    const script_code::Decoded d = script_code::decode(stage4_script[i].code);
    if (d.spawns != form) continue;
    const int kind = d.kind;
    bool ok = false;
    for (int a : allowed) ok = ok || a == kind;
    if (!ok) return false;
  }
  return true;
}

}  // namespace stage4_script_shape

static_assert(script_is_well_formed(stage4_script));

// Where the timeline goes once the mid-boss is beaten: the second half's first rows follow it.
inline constexpr int stage4_second_half_distance = 120000;
static_assert(script_length(stage4_script) == 45);
static_assert(stage4_script_shape::count_rows(50, 65) == 6 && stage4_script_shape::count_rows(10045, 10142) == 39);
static_assert(stage4_script_shape::has_entry({21, 0, -1100, 256, 65}), "the battleship enters far above the field");
static_assert(stage4_script[script_length(stage4_script) - 1].code == 1 &&
              stage4_script[script_length(stage4_script) - 1].row == 10142);
static_assert(stage4_script_shape::enemy_kinds_are(false, {0, 2, 7, 13}));
static_assert(stage4_script_shape::enemy_kinds_are(true, {7}));

}  // namespace tav
