// Stage 2, the fortress plateau. The first half teaches the ground: walkers march out of a gate,
// then three walls of blocks roll down, each with one bunker for a door that must be shot (or
// rammed) open; hatches, wall cannons and the first mother ship follow, with swoopers crossing
// above the walls, and a quiet stretch with a shield before the twin craft. After them the
// plateau closes in: side walls with cannons on them, gun emplacements on the wall rows, walker
// gates on both flanks, and a peak of swoopers, dashers and mother ships before a last shield and
// Marshal Ferrox's gun platform.
// Codes: 1..99 boss list, 100 + kind an enemy, 200 + kind a ground object (kind 1 lays a row of
// blocks by pattern), 2103 a mother ship only while no other one is about.
// Pod weapon items: 2 twin diagonal, 3 forward and sideways, 5 homing rockets, 7 nine-way fan,
// 8 lasers, 12 homing missiles, 16 boomerangs.
#pragma once

#include <algorithm>
#include <array>

#include "stage/script_entry.h"

namespace tav {

inline constexpr StageScript stage2_script = [] {
  using namespace script_code;
  return make_script({
    //  what                x     y  param    row
    // Gifts before the ground wakes: two pod weapons.
    {enemy(item_carrier), -96, -300, 2, 50},
    {enemy(item_carrier), 96, -300, 3, 52},
    // A gate on the left flank sends walkers marching across; dashers test the aim.
    {enemy(18), -250, -300, 0, 54},
    {enemy(dasher), -120, -300, 0, 57},
    {enemy(dasher), 120, -300, 0, 58},
    // The first wall: its door is the bunker in the middle.
    {ground(1), 0, -300, 0, 64},
    {enemy(17), -144, -300, 0, 70},
    {enemy(dasher), 0, -300, 0, 72},
    // Second wall, door on the left; walkers from the right.
    {ground(1), 0, -300, 1, 80},
    {enemy(18), 250, -300, 0, 84},
    {enemy(bomb_carrier), 0, -300, 256, 88},
    // Third wall, door on the right; a bar cannon on the left bank.
    {ground(1), 0, -300, 2, 96},
    {enemy(16), -226, -300, 0, 104},
    {enemy(orbiter_spawner), 300, -140, 512, 108},
    {enemy(item_carrier), 0, -300, 5, 110},
    // A wall lined with guns (from normal up); a beam cannon on the right bank behind it.
    {ground(1), 0, -300, 3, 120},
    {enemy_if_lane_empty(1, mother_ship), 0, -300, 256, 126},
    {enemy(16), 226, -300, 0, 130},
    {enemy(17), 144, -300, 0, 134},
    {enemy(dasher), -160, -300, 0, 138},
    {enemy(dasher), 160, -300, 0, 138},
    // The walls close in from both sides; swoopers from the left, walkers again.
    {ground(1), 0, -300, 8, 146},
    {enemy(orbiter_spawner), -300, -160, 0, 150},
    {enemy(dasher), -60, -300, 0, 154},
    {enemy(item_carrier), 0, -300, 16, 158},
    {enemy_if_lane_empty(1, mother_ship), -120, -300, 256, 162},
    {ground(1), 0, -300, 4, 168},
    {enemy(orbiter_spawner), 250, -300, 256, 174},
    {enemy(17), 0, -300, 0, 180},
    {ground(1), 0, -300, 5, 190},
    {enemy(dasher), -80, -300, 0, 204},
    {enemy(dasher), 80, -300, 0, 206},
    // Breather: the walls roll away; a shield and a fan for the twin craft.
    {enemy(item_carrier), 0, -300, 0, 226},
    {enemy(item_carrier), -96, -300, 7, 232},
    // Mid-point: the field clears and the twin craft stop the plateau.
    {enemy(event), 0, -300, 0, 246},
    {boss(21), -144, -300, 256, 248},
    {boss(22), 144, 300, 256, 248},

    // Onward: lasers and homing missiles, walker gates on both flanks.
    {enemy(item_carrier), -96, -300, 8, 20045},
    {enemy(item_carrier), 96, -300, 12, 20045},
    {enemy(18), -250, -300, 0, 20050},
    {enemy(18), 250, -300, 0, 20052},
    {enemy(dasher), -100, -300, 0, 20056},
    {enemy(dasher), 100, -300, 0, 20058},
    // A wall with its door in the middle, dashers from above.
    {ground(1), 0, -300, 0, 20062},
    {enemy(dasher), -60, -300, 0, 20068},
    {enemy(dasher), 60, -300, 0, 20069},
    {enemy(17), -144, -300, 0, 20072},
    {enemy(17), 144, -300, 0, 20072},
    // The fortress walls: cannons on both sides, a hatch between them.
    {ground(1), 0, -300, 8, 20078},
    {enemy(16), -222, -300, 0, 20078},
    {enemy(16), 222, -300, 0, 20082},
    {enemy(orbiter_spawner), 300, -120, 512, 20084},
    {enemy_if_lane_empty(1, mother_ship), 0, -300, 256, 20088},
    {ground(1), 0, -300, 3, 20094},
    {enemy(17), 0, -300, 0, 20100},
    {enemy(orbiter_spawner), -300, -140, 0, 20102},
    {enemy(bomb_carrier), -120, -300, 256, 20104},
    // Gun-lined walls, the door on the left, then on the right, with room between them.
    {ground(1), 0, -300, 4, 20110},
    {enemy(18), 250, -300, 0, 20112},
    {enemy(dasher), -150, -300, 0, 20116},
    {ground(1), 0, -300, 6, 20120},
    {enemy(16), -222, -300, 0, 20120},
    {enemy(dasher), 150, -300, 0, 20126},
    {ground(1), 0, -300, 5, 20132},
    {ground(1), 0, -300, 7, 20140},
    {enemy(16), 222, -300, 0, 20140},
    {enemy_if_lane_empty(1, mother_ship), 120, -300, 256, 20144},
    // Swooper columns down both edges while a mother ship holds the middle.
    {enemy(orbiter_spawner), -250, -300, 256, 20148},
    {enemy(orbiter_spawner), 250, -300, 256, 20150},
    {enemy(17), -144, -300, 0, 20150},
    {ground(1), 0, -300, 1, 20154},
    {enemy(item_carrier), 0, -300, 16, 20158},
    {enemy(dasher), -80, -300, 0, 20162},
    {enemy(dasher), 80, -300, 0, 20162},
    // The gauntlet: side walls and a pillar, cannons, hatches and walkers all at once.
    {ground(1), 0, -300, 9, 20172},
    {enemy(16), -222, -300, 0, 20172},
    {enemy(16), 222, -300, 0, 20172},
    {enemy(18), -250, -300, 0, 20174},
    {enemy(17), 144, -300, 0, 20178},
    {ground(1), 0, -300, 2, 20190},
    {enemy(orbiter_spawner), 300, -160, 512, 20192},
    {enemy_if_lane_empty(1, mother_ship), -120, -300, 256, 20194},
    {enemy(dasher), 0, -300, 0, 20196},
    {enemy(18), 250, -300, 0, 20198},
    {ground(1), 0, -300, 3, 20208},
    {enemy(orbiter_spawner), -300, -120, 0, 20210},
    {enemy(bomb_carrier), 120, -300, 256, 20212},
    // Peak: swoopers from both sides, dashers and a last mother ship.
    {enemy(orbiter_spawner), 300, -180, 512, 20216},
    {enemy(orbiter_spawner), -300, -100, 0, 20218},
    {enemy(dasher), -120, -300, 0, 20220},
    {enemy(dasher), 120, -300, 0, 20220},
    {enemy_if_lane_empty(1, mother_ship), 0, -300, 256, 20222},
    {enemy(dasher), -200, -300, 0, 20226},
    {enemy(dasher), 200, -300, 0, 20226},
    {enemy(dasher), 0, -300, 0, 20228},
    {enemy(dasher), -60, -300, 0, 20230},
    {enemy(dasher), 60, -300, 0, 20230},
    {enemy(dasher), 0, -300, 0, 20234},
    // The plateau falls quiet: a shield and a bomb before the commander.
    {enemy(item_carrier), 0, -300, 0, 20236},
    {enemy(bomb_carrier), -160, -300, 768, 20240},
    {enemy(item_carrier), 96, -300, 0, 20244},
    // Marshal Ferrox speaks, the sky darkens, the gun platform arrives.
    {enemy(event), 0, -300, 1, 20255},
    {enemy(event), 0, -300, 17, 20257},
    {boss(1), 0, -360, 256, 20267},
});
}();
static_assert(script_is_well_formed(stage2_script));

// Where the timeline goes once the mid-boss is beaten: the second half's first rows follow it.
inline constexpr int stage2_second_half_distance = 239880;

namespace stage2_script_shape {

struct Shape {
  int entries = 0, first_half = 0, second_half = 0;
  bool rows_in_range = true;
};

consteval Shape measure(const StageScript& s) {
  Shape shape;
  shape.entries = script_length(s);
  for (int i = 0; i < shape.entries; ++i) {
    const int row = s[static_cast<std::size_t>(i)].row;
    if (row >= 50 && row <= 248)
      shape.first_half += 1;
    else if (row >= 20045 && row <= 20267)
      shape.second_half += 1;
    else
      shape.rows_in_range = false;
  }
  return shape;
}

consteval bool has_entry(const StageScript& s, StageScriptEntry e) {
  return std::ranges::any_of(s, [&](const StageScriptEntry& x) {
    return x.code == e.code && x.x == e.x && x.y == e.y && x.param == e.param && x.row == e.row;
  });
}

// Which kinds the stage uses, by the form of their code: unconditional enemies, conditional
// enemies, ground objects, boss-list kinds.
consteval bool uses_only(const StageScript& s, std::initializer_list<int> enemies, std::initializer_list<int> conditional,
                         std::initializer_list<int> ground, std::initializer_list<int> boss_list) {
  using script_code::Spawns;
  auto in = [](std::initializer_list<int> set, int k) { return std::ranges::find(set, k) != set.end(); };
  auto used = [&](Spawns form, int k) {
    return std::ranges::any_of(s, [&](const StageScriptEntry& e) {
      const script_code::Decoded d = script_code::decode(e.code);
      return d.spawns == form && d.kind == k;
    });
  };
  for (int i = 0; i < script_length(s); ++i) {
    const script_code::Decoded d = script_code::decode(s[static_cast<std::size_t>(i)].code);
    switch (d.spawns) {
      case Spawns::enemy_if_lane_empty:
        if (!in(conditional, d.kind)) return false;
        break;
      case Spawns::ground:
        if (!in(ground, d.kind)) return false;
        break;
      case Spawns::enemy:
        if (!in(enemies, d.kind)) return false;
        break;
      case Spawns::boss:
        if (!in(boss_list, d.kind)) return false;
        break;
      default:
        return false;
    }
  }
  for (int k : enemies)
    if (!used(Spawns::enemy, k)) return false;
  for (int k : conditional)
    if (!used(Spawns::enemy_if_lane_empty, k)) return false;
  for (int k : ground)
    if (!used(Spawns::ground, k)) return false;
  return true;
}

inline constexpr Shape shape = measure(stage2_script);
static_assert(shape.entries == 104 && shape.first_half == 37 && shape.second_half == 67 && shape.rows_in_range);
static_assert(uses_only(stage2_script, {0, 2, 12, 13, 14, 16, 17, 18}, {3}, {1}, {1, 21, 22}));
static_assert(has_entry(stage2_script, {21, -144, -300, 256, 248}) && has_entry(stage2_script, {22, 144, 300, 256, 248}));
static_assert(has_entry(stage2_script, {201, 0, -300, 0, 64}) && has_entry(stage2_script, {201, 0, -300, 1, 80}) &&
              has_entry(stage2_script, {201, 0, -300, 2, 96}));
static_assert(has_entry(stage2_script, {1, 0, -360, 256, 20267}));
static_assert(stage2_script[static_cast<std::size_t>(shape.entries - 1)].row == 20267);

}  // namespace stage2_script_shape

}  // namespace tav
