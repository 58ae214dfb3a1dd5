// Stage 3, the cloud canyon. Formations are the canyon's voice: hopper diamonds open it, bombers
// lead the odd formations, swervers peel away at the last moment and the ring carriers hold the
// middle with their turning rings of pods. The first half builds through a flower fortress and
// a diver column to a short breather with a shield before the mid-boss; the second half presses
// harder, with ring carriers and fortresses that return only for whoever cleared their lane, and
// peaks just before the commander's dialogue, with a last shield on the way.
// Codes: 1..99 boss list, 100 + kind an enemy, 1000 x band + 100 + kind an enemy only into an
// empty lane (band 1 lane 0, band 3 the centre, band 5 lane 4).
// Pod weapon items: 2 twin diagonal, 3 forward and sideways, 5 homing rockets, 7 nine-way fan,
// 8 lasers, 12 homing missiles.
#pragma once

#include <initializer_list>

#include "stage/script_entry.h"

namespace tav {

inline constexpr StageScript stage3_script = [] {
  using namespace script_code;
  return make_script({
    //  what                x     y  param    row
    // Opening: hopper diamonds drop in from the clouds, darts on both flanks.
    {enemy(15), -120, -300, 0, 45},
    {enemy(dart), 140, -300, 256, 47},
    {enemy(dart), 180, -300, 256, 48},
    {enemy(dart), -140, -300, 256, 50},
    {enemy(dart), -180, -300, 256, 50},
    {enemy(15), 120, -300, 0, 52},
    // First gifts: twin diagonal pods and a shield.
    {enemy(item_carrier), -60, -300, 2, 54},
    {enemy(item_carrier), 60, -300, 0, 56},
    {enemy(dart), -300, -160, 0, 58},
    {enemy(dart), 300, -160, 512, 58},
    {enemy(dart), -300, -100, 0, 60},
    {enemy(dart), 300, -100, 512, 60},
    // Swerver diamonds that break away at the last moment.
    {enemy(18), -140, -300, 0, 63},
    {enemy(dart), 0, -300, 256, 64},
    {enemy(18), 140, -300, 0, 66},
    {enemy(homer), -200, -300, 256, 68},
    {enemy(homer), 200, -300, 256, 68},
    {enemy(bomb_carrier), 0, -300, 256, 70},
    // The first bomber leads three hoppers; reinforcements fill empty flanks.
    {enemy(15), 0, -300, 1, 72},
    {enemy_if_lane_empty(0, 15), -180, -300, 0, 74},
    {enemy_if_lane_empty(4, 15), 180, -300, 0, 74},
    {enemy(dart), -300, -60, 0, 76},
    {enemy(dart), 300, -60, 512, 76},
    {enemy(dart), -60, -300, 256, 78},
    {enemy(dart), 0, -300, 256, 78},
    {enemy(dart), 60, -300, 256, 78},
    {enemy(dropper_spawner), 0, -300, 0, 80},
    // The first ring carrier turns its ring of pods in the middle of the canyon.
    {enemy(21), 0, -300, 256, 84},
    {enemy(dart), -300, -200, 0, 86},
    {enemy(dart), 300, -200, 512, 86},
    {enemy(dart), -220, -300, 256, 88},
    {enemy(dart), 220, -300, 256, 88},
    {enemy(homer), -220, -300, 256, 90},
    {enemy(homer), 220, -300, 256, 90},
    {enemy_if_lane_empty(0, 18), -200, -300, 0, 92},
    {enemy_if_lane_empty(4, 18), 200, -300, 0, 92},
    {enemy(item_carrier), 0, -300, 3, 95},
    {enemy(dart), -300, -220, 0, 96},
    {enemy(dart), 300, -220, 512, 96},
    {enemy(18), 0, -300, 1, 98},
    {enemy(dart), -140, -300, 256, 100},
    {enemy(dart), 140, -300, 256, 100},
    // A second ring only if the first has been broken.
    {enemy_if_lane_empty(2, 21), 0, -300, 256, 102},
    {enemy(15), -160, -300, 0, 104},
    {enemy(15), 160, -300, 0, 106},
    {enemy(bomb_carrier), -120, -300, 256, 108},
    {enemy(homer), -240, -300, 256, 110},
    {enemy(homer), 240, -300, 256, 110},
    {enemy(18), -120, -300, 0, 112},
    {enemy(18), 120, -300, 0, 112},
    {enemy(dart), -300, -180, 0, 115},
    {enemy(dart), 300, -180, 512, 115},
    {enemy(dart), -300, -120, 0, 115},
    {enemy(dart), 300, -120, 512, 115},
    {enemy_if_lane_empty(0, 18), -240, -300, 0, 116},
    {enemy_if_lane_empty(4, 18), 240, -300, 0, 116},
    {enemy_if_lane_empty(2, flower_fortress), 0, -300, 256, 118},
    {enemy(item_carrier), -100, -300, 5, 120},
    // The climb: a flower fortress, bomber-led formations and a diver column.
    {enemy(flower_fortress), 0, -300, 256, 122},
    {enemy(dart), -300, -200, 0, 124},
    {enemy(dart), 300, -200, 512, 124},
    {enemy(dart), -60, -300, 256, 126},
    {enemy(dart), 60, -300, 256, 126},
    {enemy(15), -180, -300, 1, 127},
    {enemy(15), 180, -300, 1, 128},
    {enemy_if_lane_empty(2, 18), 0, -300, 0, 130},
    {enemy(homer), -200, -300, 256, 132},
    {enemy(homer), 200, -300, 256, 132},
    {enemy_if_lane_empty(0, 18), -220, -300, 0, 134},
    {enemy_if_lane_empty(4, 18), 220, -300, 0, 134},
    {enemy(15), -120, -300, 1, 137},
    {enemy(dart), 0, -300, 256, 137},
    {enemy(15), 120, -300, 1, 137},
    {enemy(dropper_spawner), 0, -300, 100, 140},
    {enemy(18), -140, -300, 0, 142},
    {enemy(18), 140, -300, 0, 142},
    {enemy(dart), -300, -60, 0, 144},
    {enemy(dart), 300, -60, 512, 144},
    {enemy(21), -140, -300, 256, 146},
    {enemy(homer), 0, -300, 256, 148},
    {enemy(bomb_carrier), 140, -300, 256, 150},
    {enemy(dart), -300, -120, 0, 152},
    {enemy(dart), 300, -120, 512, 152},
    {enemy_if_lane_empty(2, 15), 0, -300, 0, 155},
    {enemy(dart), -180, -300, 256, 156},
    {enemy(dart), 180, -300, 256, 156},
    {enemy(homer), -200, -300, 256, 158},
    {enemy(homer), 200, -300, 256, 158},
    {enemy_if_lane_empty(0, 21), -160, -300, 256, 160},
    {enemy(18), 0, -300, 0, 162},
    {enemy_if_lane_empty(0, 15), -220, -300, 0, 163},
    {enemy_if_lane_empty(4, 15), 220, -300, 0, 163},
    {enemy(dart), -60, -300, 256, 165},
    {enemy(dart), 60, -300, 256, 165},
    {enemy(dart), -300, -160, 0, 167},
    {enemy(dart), 300, -160, 512, 167},
    // Breather: a shield and the nine-way fan before the mid-boss.
    {enemy(item_carrier), 0, -300, 0, 170},
    {enemy(item_carrier), -120, -300, 7, 172},
    {enemy(dart), -200, -300, 256, 175},
    {enemy(dart), 200, -300, 256, 175},
    {enemy(dart), -100, -300, 256, 178},
    {enemy(dart), 100, -300, 256, 178},
    {enemy(homer), -240, -300, 256, 182},
    {enemy(homer), 240, -300, 256, 182},
    // Mid-point: the field clears and the rotating-beam core drifts in.
    {enemy(event), 0, -300, 0, 189},
    {boss(21), 0, -480, 256, 190},

    // After the mid-boss: lasers and homing missiles, then twin diamonds.
    {enemy(item_carrier), -120, -300, 8, 10045},
    {enemy(item_carrier), 120, -300, 12, 10045},
    {enemy(15), -120, -300, 0, 10050},
    {enemy(15), 120, -300, 0, 10050},
    {enemy(dart), -300, -180, 0, 10055},
    {enemy(dart), 300, -180, 512, 10055},
    {enemy(18), 0, -300, 1, 10058},
    {enemy(homer), -200, -300, 256, 10062},
    {enemy(homer), 200, -300, 256, 10062},
    {enemy(bomb_carrier), 0, -300, 256, 10066},
    {enemy(21), 0, -300, 256, 10070},
    {enemy(dart), -300, -100, 0, 10074},
    {enemy(dart), 300, -100, 512, 10074},
    {enemy_if_lane_empty(0, 15), -220, -300, 0, 10078},
    {enemy_if_lane_empty(4, 15), 220, -300, 0, 10078},
    {enemy(15), -120, -300, 1, 10082},
    {enemy(dart), 0, -300, 256, 10082},
    {enemy(15), 120, -300, 1, 10082},
    {enemy(dropper_spawner), 0, -160, 3, 10086},
    {enemy_if_lane_empty(2, 21), 0, -300, 256, 10090},
    {enemy(18), -160, -300, 0, 10094},
    {enemy(18), 160, -300, 0, 10094},
    {enemy(homer), -220, -300, 256, 10098},
    {enemy(homer), 220, -300, 256, 10098},
    // Deeper in the canyon: fortresses, bombers on both sides, divers and ring carriers.
    {enemy(flower_fortress), -120, -300, 256, 10102},
    {enemy(dart), -300, -200, 0, 10104},
    {enemy(dart), 300, -200, 512, 10104},
    {enemy(15), 160, -300, 1, 10108},
    {enemy(18), -160, -300, 1, 10112},
    {enemy(item_carrier), 0, -300, 3, 10115},
    {enemy(dropper_spawner), 0, -300, 2, 10118},
    {enemy(dart), 0, -300, 256, 10118},
    {enemy_if_lane_empty(4, flower_fortress), 120, -300, 256, 10120},
    {enemy(homer), -200, -300, 256, 10124},
    {enemy(homer), 200, -300, 256, 10124},
    {enemy(dropper_spawner), 0, -300, 100, 10128},
    {enemy_if_lane_empty(0, 18), -220, -300, 0, 10130},
    {enemy_if_lane_empty(4, 18), 220, -300, 0, 10130},
    {enemy(dart), -300, -120, 0, 10134},
    {enemy(dart), 300, -120, 512, 10134},
    {enemy(bomb_carrier), -140, -300, 256, 10138},
    {enemy(15), 0, -300, 0, 10142},
    {enemy(dart), -180, -300, 256, 10146},
    {enemy(dart), 180, -300, 256, 10146},
    {enemy(21), -130, -300, 256, 10150},
    {enemy(dart), -300, -60, 0, 10154},
    {enemy(dart), 300, -60, 512, 10154},
    {enemy(18), 0, -300, 0, 10158},
    {enemy_if_lane_empty(4, 21), 130, -300, 256, 10160},
    {enemy(homer), -220, -300, 256, 10164},
    {enemy(homer), 220, -300, 256, 10164},
    {enemy_if_lane_empty(0, 15), -200, -300, 1, 10168},
    {enemy_if_lane_empty(4, 15), 200, -300, 1, 10168},
    {enemy(dart), -120, -300, 256, 10172},
    {enemy(flower_fortress), 0, -300, 256, 10172},
    {enemy(dart), 120, -300, 256, 10172},
    {enemy(item_carrier), -100, -300, 2, 10176},
    {enemy(flower_fortress), 0, -300, 256, 10180},
    {enemy(dart), -300, -180, 0, 10184},
    {enemy(dart), 300, -180, 512, 10184},
    {enemy(18), -140, -300, 0, 10188},
    {enemy(18), 140, -300, 0, 10188},
    {enemy(homer), -240, -300, 256, 10192},
    {enemy(homer), 240, -300, 256, 10192},
    {enemy_if_lane_empty(2, 18), 0, -300, 1, 10196},
    // The peak before the fortress: a last ring carrier, bomber pairs and the final flower.
    {enemy(21), 0, -300, 256, 10204},
    {enemy(dart), -300, -200, 0, 10214},
    {enemy(dart), 300, -200, 512, 10214},
    {enemy(15), -180, -300, 1, 10224},
    {enemy(15), 180, -300, 1, 10224},
    {enemy(homer), -200, -300, 256, 10236},
    {enemy(homer), 200, -300, 256, 10236},
    {enemy_if_lane_empty(0, 18), -220, -300, 0, 10246},
    {enemy_if_lane_empty(4, 18), 220, -300, 0, 10246},
    {enemy(dropper_spawner), 0, -160, 3, 10258},
    {enemy(15), -150, -300, 1, 10268},
    {enemy(18), 0, -300, 1, 10268},
    {enemy(15), 150, -300, 1, 10268},
    {enemy_if_lane_empty(2, flower_fortress), 0, -300, 256, 10280},
    {enemy(bomb_carrier), 0, -300, 256, 10292},
    {enemy(18), 0, -300, 1, 10304},
    {enemy_if_lane_empty(2, 21), 0, -300, 256, 10316},
    {enemy(dropper_spawner), 0, -300, 0, 10330},
    {enemy(dart), 0, -300, 256, 10330},
    // A shield and rockets for the fortress; the last stragglers.
    {enemy(item_carrier), 0, -300, 0, 10345},
    {enemy(item_carrier), -100, -300, 5, 10352},
    {enemy(dart), -160, -300, 256, 10365},
    {enemy(dart), 160, -300, 256, 10365},
    {enemy(homer), -220, -300, 256, 10380},
    {enemy(homer), 220, -300, 256, 10380},
    {enemy(dart), -60, -300, 256, 10390},
    {enemy(dart), 60, -300, 256, 10390},
    // Admiral Nimbra speaks, the sky darkens, the crab fortress descends.
    {enemy(event), 0, -300, 1, 10400},
    {enemy(event), 0, -300, 17, 10402},
    {boss(1), 0, -440, 256, 10422},
});
}();
static_assert(script_is_well_formed(stage3_script));

// Where the timeline goes once the mid-boss is beaten: the second half's first rows follow it.
inline constexpr int stage3_second_half_distance = 120000;

namespace stage3_shape {

// Kinds of a script's enemies, as a bit set: unconditional entries, or the enemies of
// conditional entries (the rest of the code).
consteval unsigned enemy_kind_bits(const StageScript& s, bool conditional) {
  unsigned bits = 0;
  const auto form = conditional ? script_code::Spawns::enemy_if_lane_empty : script_code::Spawns::enemy;
  for (int i = 0; i < script_length(s); ++i) {
    const script_code::Decoded d = script_code::decode(s[i].code);
    if (d.spawns == form) bits |= 1u << d.kind;
  }
  return bits;
}

consteval unsigned bits_of(std::initializer_list<int> kinds) {
  unsigned bits = 0;
  for (int k : kinds) bits |= 1u << k;
  return bits;
}

consteval int entries_in_rows(const StageScript& s, int first_row, int last_row) {
  int n = 0;
  for (int i = 0; i < script_length(s); ++i) n += s[i].row >= first_row && s[i].row <= last_row;
  return n;
}

// Boss-list entries: the mid-boss (kind 21) and the stage boss (kind 1), each once, at their rows;
// no ground objects, and no conditional entry that spawns nothing or a boss-list object.
consteval bool bosses_and_codes_fit(const StageScript& s) {
  int mid = 0, boss = 0;
  for (int i = 0; i < script_length(s); ++i) {
    const StageScriptEntry& e = s[i];
    const script_code::Decoded d = script_code::decode(e.code);
    switch (d.spawns) {
      case script_code::Spawns::boss:
        if (d.kind == 21 && e.row == 190) ++mid;
        else if (d.kind == 1 && e.row == 10422 && i == script_length(s) - 1) ++boss;
        else return false;
        break;
      case script_code::Spawns::enemy:
      case script_code::Spawns::enemy_if_lane_empty:
        break;
      default:
        return false;
    }
  }
  return mid == 1 && boss == 1;
}

consteval bool has_its_shape(const StageScript& s) {
  return script_length(s) == 201 && entries_in_rows(s, 45, 190) == 106 && entries_in_rows(s, 10045, 10422) == 95 &&
         bosses_and_codes_fit(s) && enemy_kind_bits(s, false) == bits_of({0, 1, 2, 4, 7, 9, 13, 15, 18, 21}) &&
         enemy_kind_bits(s, true) == bits_of({7, 15, 18, 21});
}

}  // namespace stage3_shape

static_assert(stage3_shape::has_its_shape(stage3_script));

}  // namespace tav
