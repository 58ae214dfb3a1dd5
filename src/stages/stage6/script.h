// Stage 6, the demon's citadel. The first half is the gate: every guard wears armour the ship's
// gun cannot pierce, so it is a dodging run between item carriers and bomb carriers (the only
// things that die) with two mine rains. At the turn Duke Morvane speaks and hands over the heavy
// gun (the event's item jumps the timeline). The second half pays that back: the same guards now
// die, armour walls must be shot through, carriers and raiders fill empty lanes, mine rains and
// finally the hunters from the gate build to the Duke's last word and the giant.
// Codes: 1 the boss, 100 + kind an enemy, 201 a row of ground works (param 0 the full armour wall,
// 1 blocks on both edges), 1000 x band + 100 + kind an enemy only into an empty lane (band 1
// lane 0, 2 and 4 the inner lanes the raiders mark, 3 the centre, 5 lane 4).
// Swayers (16) sway right first for an even param, left for an odd one; the hunter spawner (26)
// rains ten mines for param 0, six for param 1 and sends hunters for param 2.
// Pod weapon items: 2 twin diagonal, 5 homing rockets, 7 nine-way fan, 8 lasers.
#pragma once

#include <array>

#include "stage/script_entry.h"

namespace tav {

inline constexpr StageScript stage6_script = make_script({
    //  code     x     y  param    row
    // The gate: the heavy gun is not ours yet, so the citadel's armoured guards are dodged, not fought.
    // What pays here is the shield: three shields and homing rockets at once, so even a fresh ship
    // reaches a full shield, whose trickle and bonus pay from the first seconds.
    {113, -120, -300, 0, 50},
    {113, 120, -300, 5, 50},
    {113, 0, -300, 0, 53},
    // Armoured darts drop in a pair; their noses never leave the ground below.
    {115, -160, -300, 256, 54},
    {115, 160, -300, 256, 54},
    {113, -60, -300, 0, 56},
    // Swayers weave down toward the ship's column.
    {116, -120, -300, 0, 64},
    {116, 120, -300, 1, 64},
    {116, 0, -300, 0, 70},
    // A bomb carrier wears no armour: shoot it for a bomb.
    {102, 0, -300, 256, 76},
    // Gunners charge from both corners, stall and fan.
    {117, -200, -300, 256, 82},
    {117, 200, -300, 256, 82},
    // Darts from both flanks.
    {115, -300, -160, 0, 90},
    {115, 300, -160, 512, 90},
    // Swayers in a pair, and a gunner down the middle if it is empty.
    {116, -180, -300, 0, 100},
    {116, 180, -300, 1, 100},
    {3117, 0, -300, 256, 108},
    // The first mine rain: six armoured mines aimed at the ship.
    {126, 0, -300, 1, 112},
    // A dart curtain.
    {115, -60, -300, 256, 124},
    {115, 60, -300, 256, 124},
    {115, -180, -300, 256, 126},
    {115, 180, -300, 256, 126},
    // Gunners close in.
    {117, -120, -300, 256, 134},
    {117, 120, -300, 256, 134},
    // Lasers for a pod.
    {113, 120, -300, 8, 140},
    // A swayer pair.
    {116, -200, -300, 0, 148},
    {116, 200, -300, 0, 152},
    // Flank gunners, only into empty lanes.
    {1117, -200, -300, 256, 160},
    {5117, 200, -300, 256, 160},
    // Another bomb carrier.
    {102, -100, -300, 256, 170},
    // Darts from the sides, high and low.
    {115, -300, -200, 0, 180},
    {115, 300, -200, 512, 184},
    // The long mine rain: ten mines.
    {126, 0, -300, 0, 196},
    // Swayers, then a lone gunner.
    {116, -100, -300, 0, 214},
    {116, 100, -300, 1, 214},
    {117, 0, -300, 256, 226},
    // The nine-way fan, if the left lane is clear.
    {1113, -160, -300, 7, 236},
    // Last guards before the heart of the citadel.
    {115, -120, -300, 256, 248},
    {115, 120, -300, 256, 248},
    {117, -200, -300, 256, 272},
    {117, 200, -300, 256, 272},
    // A shield before the turn.
    {113, 0, -300, 0, 290},
    // Duke Morvane speaks; then his gift is the heavy gun, and the timeline jumps.
    {100, 0, -300, 2, 310},
    {100, 0, -300, 18, 312},
    // The heavy gun pierces armour: the same guards now die.
    {115, -120, -300, 256, 10055},
    {115, 120, -300, 256, 10055},
    {115, -40, -300, 256, 10058},
    {115, 40, -300, 256, 10058},
    // Twin pod shot.
    {113, 0, -300, 2, 10062},
    // Armoured blocks on both edges, and swayers between them.
    {201, 0, -300, 1, 10066},
    {116, -100, -300, 0, 10070},
    {116, 100, -300, 1, 10070},
    {116, 0, -300, 0, 10074},
    // Darts skim in between the walls.
    {115, -240, -300, 256, 10076},
    {115, 240, -300, 256, 10076},
    {115, -160, -300, 256, 10078},
    {115, 160, -300, 256, 10078},
    // The first armour wall: shoot a way through it.
    {201, 0, -300, 0, 10082},
    {117, -120, -300, 256, 10090},
    {117, 120, -300, 256, 10090},
    // Flank carriers into empty lanes.
    {1120, -170, -300, 256, 10100},
    {3120, 0, -300, 256, 10100},
    {5120, 170, -300, 256, 10100},
    // Darts harry the carriers' flanks.
    {115, -300, -180, 0, 10106},
    {115, 300, -180, 512, 10106},
    {115, -300, -100, 0, 10110},
    {115, 300, -100, 512, 10110},
    // A shield.
    {113, -140, -300, 0, 10116},
    // Raiders take the inner lanes.
    {2122, -120, -300, 256, 10122},
    {4122, 120, -300, 256, 10122},
    // Gunner columns on the edges.
    {117, -200, -300, 256, 10128},
    {117, 200, -300, 256, 10130},
    {117, -200, -300, 256, 10132},
    {117, 200, -300, 256, 10134},
    // Swayers in a line behind them.
    {116, -180, -300, 0, 10136},
    {116, -60, -300, 1, 10136},
    {116, 60, -300, 0, 10137},
    {116, 180, -300, 1, 10137},
    // Mine rain.
    {126, 0, -300, 1, 10140},
    // Edge blocks again; a ring carrier in the middle if it is free.
    {201, 0, -300, 1, 10146},
    {3124, 0, -300, 256, 10150},
    // Swayer flock.
    {116, -200, -300, 0, 10158},
    {116, -120, -300, 1, 10158},
    {116, -40, -300, 0, 10160},
    {116, 40, -300, 1, 10160},
    {116, 120, -300, 0, 10162},
    {116, 200, -300, 1, 10162},
    // Homing rockets for a pod.
    {113, 160, -300, 5, 10168},
    // Second armour wall with gunners behind it.
    {201, 0, -300, 0, 10174},
    {117, -160, -300, 256, 10182},
    {117, 0, -300, 256, 10182},
    {117, 160, -300, 256, 10182},
    // Swayers mop up behind the wall.
    {116, -120, -300, 0, 10186},
    {116, 120, -300, 1, 10186},
    {116, 0, -300, 0, 10188},
    // A bomb carrier.
    {102, 0, -300, 256, 10190},
    // Dart cross-fire.
    {115, -300, -200, 0, 10196},
    {115, 300, -200, 512, 10196},
    {115, -300, -140, 0, 10198},
    {115, 300, -140, 512, 10198},
    {115, -300, -80, 0, 10200},
    {115, 300, -80, 512, 10200},
    // Flank carriers, then ring carriers to fill any empty lane.
    {1120, -170, -300, 256, 10206},
    {5120, 170, -300, 256, 10206},
    {1124, -170, -300, 256, 10220},
    {3124, 0, -300, 256, 10220},
    {5124, 170, -300, 256, 10220},
    // Darts sweep in from the sides.
    {115, -300, -200, 0, 10222},
    {115, 300, -200, 512, 10222},
    {115, -300, -120, 0, 10224},
    {115, 300, -120, 512, 10224},
    // Raiders and gunners into empty inner lanes.
    {2122, -120, -300, 256, 10226},
    {4122, 120, -300, 256, 10226},
    {2117, -120, -300, 256, 10232},
    {4117, 120, -300, 256, 10232},
    // A shield and the nine-way fan.
    {113, -100, -300, 0, 10238},
    {113, 100, -300, 7, 10238},
    // Breathing space: swayers only.
    {116, -150, -300, 0, 10246},
    {116, 150, -300, 1, 10246},
    {116, 0, -300, 0, 10252},
    {116, -60, -300, 1, 10254},
    {116, 60, -300, 0, 10254},
    // The long mine rain.
    {126, 0, -300, 0, 10258},
    // Third armour wall, darts diving through the gaps you make.
    {201, 0, -300, 0, 10264},
    {115, -200, -300, 256, 10270},
    {115, 200, -300, 256, 10270},
    {115, -100, -300, 256, 10274},
    {115, 100, -300, 256, 10274},
    // Edge blocks and a ring carrier if the centre is free.
    {201, 0, -300, 1, 10282},
    {3124, 0, -300, 256, 10286},
    // Gunners in a vee.
    {117, -180, -300, 256, 10292},
    {117, 180, -300, 256, 10292},
    {117, -90, -300, 256, 10294},
    {117, 90, -300, 256, 10294},
    {117, 0, -300, 256, 10296},
    // Darts dive after the vee.
    {115, -60, -300, 256, 10298},
    {115, 60, -300, 256, 10298},
    {115, -200, -300, 256, 10300},
    {115, 200, -300, 256, 10300},
    // Flank carriers, raiders, more gunners as lanes empty.
    {1120, -170, -300, 256, 10302},
    {5120, 170, -300, 256, 10302},
    {2122, -120, -300, 256, 10310},
    {4122, 120, -300, 256, 10310},
    {1117, -200, -300, 256, 10316},
    {3117, 0, -300, 256, 10316},
    {5117, 200, -300, 256, 10316},
    // A shield.
    {113, 0, -300, 0, 10322},
    // Gunners from the top corners.
    {117, -220, -300, 256, 10324},
    {117, 220, -300, 256, 10324},
    // Dart waves from the top.
    {115, -200, -300, 256, 10328},
    {115, -120, -300, 256, 10328},
    {115, -40, -300, 256, 10330},
    {115, 40, -300, 256, 10330},
    {115, 120, -300, 256, 10332},
    {115, 200, -300, 256, 10332},
    // Swayers and a bomb carrier.
    {116, -180, -300, 0, 10338},
    {116, 180, -300, 1, 10338},
    {102, 0, -300, 256, 10342},
    {116, -90, -300, 1, 10344},
    {116, 90, -300, 0, 10344},
    // Fourth armour wall behind a ring carrier (centre lane permitting).
    {3124, 0, -300, 256, 10348},
    {201, 0, -300, 0, 10356},
    {116, -120, -300, 0, 10358},
    {116, 120, -300, 1, 10358},
    {116, 0, -300, 0, 10360},
    {117, -200, -300, 256, 10362},
    {117, 200, -300, 256, 10362},
    // Mine rain, then raiders.
    {126, 0, -300, 1, 10368},
    {2122, -120, -300, 256, 10374},
    {4122, 120, -300, 256, 10374},
    // Item reward: lasers for a pod.
    {113, -120, -300, 8, 10380},
    // Darts from the top in a fan.
    {115, -180, -300, 256, 10382},
    {115, 180, -300, 256, 10382},
    {115, -90, -300, 256, 10383},
    {115, 90, -300, 256, 10383},
    // Carriers in all three lanes if they are empty.
    {1120, -170, -300, 256, 10386},
    {3124, 0, -300, 256, 10386},
    {5120, 170, -300, 256, 10386},
    // Darts and swayers mixed.
    {115, -300, -160, 0, 10394},
    {115, 300, -160, 512, 10394},
    {116, -100, -300, 0, 10398},
    {116, 100, -300, 1, 10398},
    {115, -300, -60, 0, 10402},
    {115, 300, -60, 512, 10402},
    // Edge blocks, gunners between.
    {201, 0, -300, 1, 10408},
    {117, -80, -300, 256, 10412},
    {117, 80, -300, 256, 10412},
    // Darts and swayers crowd the gap.
    {115, -120, -300, 256, 10414},
    {115, 120, -300, 256, 10414},
    {116, -40, -300, 0, 10416},
    {116, 40, -300, 1, 10416},
    // Peak: the last armour wall, then the hunters come out of the citadel's gate.
    {201, 0, -300, 0, 10420},
    {116, -150, -300, 0, 10428},
    {116, 150, -300, 1, 10428},
    {126, 0, -300, 2, 10436},
    {117, -200, -300, 256, 10446},
    {117, 200, -300, 256, 10446},
    // Last lane fillers while the hunters prowl.
    {1120, -170, -300, 256, 10456},
    {5120, 170, -300, 256, 10456},
    {2122, -120, -300, 256, 10466},
    {4122, 120, -300, 256, 10466},
    // Swayers and darts in the hunters' wake.
    {116, -200, -300, 0, 10470},
    {116, 200, -300, 1, 10470},
    {115, -300, -150, 0, 10472},
    {115, 300, -150, 512, 10472},
    // A final mine rain and a shield before the Duke.
    {126, 0, -300, 1, 10476},
    // Darts make the last dash.
    {115, -160, -300, 256, 10480},
    {115, 160, -300, 256, 10480},
    {115, -80, -300, 256, 10482},
    {115, 80, -300, 256, 10482},
    // Shields and rockets for the last stretch.
    {113, 0, -300, 0, 10486},
    {1113, -160, -300, 0, 10490},
    {5113, 160, -300, 5, 10490},
    // The Duke's second word, the approach (it drops the heavy triple gun), and the giant.
    {100, 0, -300, 1, 10508},
    {100, 0, -300, 19, 10510},
    {1, 0, -490, 256, 10522},
});
static_assert(script_is_well_formed(stage6_script));

// Where the timeline goes once the mid-boss is beaten: the second half's first rows follow it.
inline constexpr int stage6_second_half_distance = 120000;

namespace stage6_shape {

inline constexpr int second_half_row = 10000;

consteval int count_rows(int from, int to) {
  int n = 0;
  for (int i = 0; i < script_length(stage6_script); ++i)
    n += stage6_script[i].row >= from && stage6_script[i].row <= to;
  return n;
}

consteval bool has_entry(StageScriptEntry want) {
  for (int i = 0; i < script_length(stage6_script); ++i) {
    const StageScriptEntry& e = stage6_script[i];
    if (e.code == want.code && e.x == want.x && e.y == want.y && e.param == want.param && e.row == want.row)
      return true;
  }
  return false;
}

// Which kinds the script spawns: enemies directly, enemies into empty lanes, ground works.
enum class Form { enemy, lane_enemy, ground };

consteval bool kinds_are(Form form, std::initializer_list<int> want) {
  std::array<bool, 100> seen{};
  for (int i = 0; i < script_length(stage6_script); ++i) {
    const int code = stage6_script[i].code;
    if (form == Form::enemy && code >= 100 && code < 200) seen[code - 100] = true;
    if (form == Form::lane_enemy && code >= 1000 && code < 6000) {
      if (code % 1000 < 100) return false;  // lane entries always name an enemy
      seen[code % 1000 - 100] = true;
    }
    if (form == Form::ground && code >= 200 && code < 300) seen[code - 200] = true;
  }
  std::array<bool, 100> expected{};
  for (int k : want) expected[k] = true;
  return seen == expected;
}

static_assert(script_length(stage6_script) == 216);
static_assert(count_rows(50, 312) == 44 && count_rows(0, second_half_row - 1) == 44);
static_assert(count_rows(10055, 10522) == 172);
static_assert(has_entry({100, 0, -300, 2, 310}) && has_entry({100, 0, -300, 18, 312}));
static_assert(stage6_script[215].code == 1 && stage6_script[215].row == 10522);
static_assert(kinds_are(Form::enemy, {0, 2, 13, 15, 16, 17, 26}));
static_assert(kinds_are(Form::lane_enemy, {13, 17, 20, 22, 24}));
static_assert(kinds_are(Form::ground, {1}));

}  // namespace stage6_shape

}  // namespace tav
