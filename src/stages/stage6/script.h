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

inline constexpr StageScript stage6_script = [] {
  using namespace script_code;
  return make_script({
    //  what                x     y  param    row
    // The gate: the heavy gun is not ours yet, so the citadel's armoured guards are dodged, not fought.
    // What pays here is the shield: three shields and homing rockets at once, so even a fresh ship
    // reaches a full shield, whose trickle and bonus pay from the first seconds.
    {enemy(item_carrier), -120, -300, 0, 50},
    {enemy(item_carrier), 120, -300, 5, 50},
    {enemy(item_carrier), 0, -300, 0, 53},
    // Armoured darts drop in a pair; their noses never leave the ground below.
    {enemy(15), -160, -300, 256, 54},
    {enemy(15), 160, -300, 256, 54},
    {enemy(item_carrier), -60, -300, 0, 56},
    // Swayers weave down toward the ship's column.
    {enemy(16), -120, -300, 0, 64},
    {enemy(16), 120, -300, 1, 64},
    {enemy(16), 0, -300, 0, 70},
    // A bomb carrier wears no armour: shoot it for a bomb.
    {enemy(bomb_carrier), 0, -300, 256, 76},
    // Gunners charge from both corners, stall and fan.
    {enemy(17), -200, -300, 256, 82},
    {enemy(17), 200, -300, 256, 82},
    // Darts from both flanks.
    {enemy(15), -300, -160, 0, 90},
    {enemy(15), 300, -160, 512, 90},
    // Swayers in a pair, and a gunner down the middle if it is empty.
    {enemy(16), -180, -300, 0, 100},
    {enemy(16), 180, -300, 1, 100},
    {enemy_if_lane_empty(2, 17), 0, -300, 256, 108},
    // The first mine rain: six armoured mines aimed at the ship.
    {enemy(26), 0, -300, 1, 112},
    // A dart curtain.
    {enemy(15), -60, -300, 256, 124},
    {enemy(15), 60, -300, 256, 124},
    {enemy(15), -180, -300, 256, 126},
    {enemy(15), 180, -300, 256, 126},
    // Gunners close in.
    {enemy(17), -120, -300, 256, 134},
    {enemy(17), 120, -300, 256, 134},
    // Lasers for a pod.
    {enemy(item_carrier), 120, -300, 8, 140},
    // A swayer pair.
    {enemy(16), -200, -300, 0, 148},
    {enemy(16), 200, -300, 0, 152},
    // Flank gunners, only into empty lanes.
    {enemy_if_lane_empty(0, 17), -200, -300, 256, 160},
    {enemy_if_lane_empty(4, 17), 200, -300, 256, 160},
    // Another bomb carrier.
    {enemy(bomb_carrier), -100, -300, 256, 170},
    // Darts from the sides, high and low.
    {enemy(15), -300, -200, 0, 180},
    {enemy(15), 300, -200, 512, 184},
    // The long mine rain: ten mines.
    {enemy(26), 0, -300, 0, 196},
    // Swayers, then a lone gunner.
    {enemy(16), -100, -300, 0, 214},
    {enemy(16), 100, -300, 1, 214},
    {enemy(17), 0, -300, 256, 226},
    // The nine-way fan, if the left lane is clear.
    {enemy_if_lane_empty(0, item_carrier), -160, -300, 7, 236},
    // Last guards before the heart of the citadel.
    {enemy(15), -120, -300, 256, 248},
    {enemy(15), 120, -300, 256, 248},
    {enemy(17), -200, -300, 256, 272},
    {enemy(17), 200, -300, 256, 272},
    // A shield before the turn.
    {enemy(item_carrier), 0, -300, 0, 290},
    // Duke Morvane speaks; then his gift is the heavy gun, and the timeline jumps.
    {enemy(event), 0, -300, 2, 310},
    {enemy(event), 0, -300, 18, 312},
    // The heavy gun pierces armour: the same guards now die.
    {enemy(15), -120, -300, 256, 10055},
    {enemy(15), 120, -300, 256, 10055},
    {enemy(15), -40, -300, 256, 10058},
    {enemy(15), 40, -300, 256, 10058},
    // Twin pod shot.
    {enemy(item_carrier), 0, -300, 2, 10062},
    // Armoured blocks on both edges, and swayers between them.
    {ground(1), 0, -300, 1, 10066},
    {enemy(16), -100, -300, 0, 10070},
    {enemy(16), 100, -300, 1, 10070},
    {enemy(16), 0, -300, 0, 10074},
    // Darts skim in between the walls.
    {enemy(15), -240, -300, 256, 10076},
    {enemy(15), 240, -300, 256, 10076},
    {enemy(15), -160, -300, 256, 10078},
    {enemy(15), 160, -300, 256, 10078},
    // The first armour wall: shoot a way through it.
    {ground(1), 0, -300, 0, 10082},
    {enemy(17), -120, -300, 256, 10090},
    {enemy(17), 120, -300, 256, 10090},
    // Flank carriers into empty lanes.
    {enemy_if_lane_empty(0, 20), -170, -300, 256, 10100},
    {enemy_if_lane_empty(2, 20), 0, -300, 256, 10100},
    {enemy_if_lane_empty(4, 20), 170, -300, 256, 10100},
    // Darts harry the carriers' flanks.
    {enemy(15), -300, -180, 0, 10106},
    {enemy(15), 300, -180, 512, 10106},
    {enemy(15), -300, -100, 0, 10110},
    {enemy(15), 300, -100, 512, 10110},
    // A shield.
    {enemy(item_carrier), -140, -300, 0, 10116},
    // Raiders take the inner lanes.
    {enemy_if_lane_empty(1, 22), -120, -300, 256, 10122},
    {enemy_if_lane_empty(3, 22), 120, -300, 256, 10122},
    // Gunner columns on the edges.
    {enemy(17), -200, -300, 256, 10128},
    {enemy(17), 200, -300, 256, 10130},
    {enemy(17), -200, -300, 256, 10132},
    {enemy(17), 200, -300, 256, 10134},
    // Swayers in a line behind them.
    {enemy(16), -180, -300, 0, 10136},
    {enemy(16), -60, -300, 1, 10136},
    {enemy(16), 60, -300, 0, 10137},
    {enemy(16), 180, -300, 1, 10137},
    // Mine rain.
    {enemy(26), 0, -300, 1, 10140},
    // Edge blocks again; a ring carrier in the middle if it is free.
    {ground(1), 0, -300, 1, 10146},
    {enemy_if_lane_empty(2, 24), 0, -300, 256, 10150},
    // Swayer flock.
    {enemy(16), -200, -300, 0, 10158},
    {enemy(16), -120, -300, 1, 10158},
    {enemy(16), -40, -300, 0, 10160},
    {enemy(16), 40, -300, 1, 10160},
    {enemy(16), 120, -300, 0, 10162},
    {enemy(16), 200, -300, 1, 10162},
    // Homing rockets for a pod.
    {enemy(item_carrier), 160, -300, 5, 10168},
    // Second armour wall with gunners behind it.
    {ground(1), 0, -300, 0, 10174},
    {enemy(17), -160, -300, 256, 10182},
    {enemy(17), 0, -300, 256, 10182},
    {enemy(17), 160, -300, 256, 10182},
    // Swayers mop up behind the wall.
    {enemy(16), -120, -300, 0, 10186},
    {enemy(16), 120, -300, 1, 10186},
    {enemy(16), 0, -300, 0, 10188},
    // A bomb carrier.
    {enemy(bomb_carrier), 0, -300, 256, 10190},
    // Dart cross-fire.
    {enemy(15), -300, -200, 0, 10196},
    {enemy(15), 300, -200, 512, 10196},
    {enemy(15), -300, -140, 0, 10198},
    {enemy(15), 300, -140, 512, 10198},
    {enemy(15), -300, -80, 0, 10200},
    {enemy(15), 300, -80, 512, 10200},
    // Flank carriers, then ring carriers to fill any empty lane.
    {enemy_if_lane_empty(0, 20), -170, -300, 256, 10206},
    {enemy_if_lane_empty(4, 20), 170, -300, 256, 10206},
    {enemy_if_lane_empty(0, 24), -170, -300, 256, 10220},
    {enemy_if_lane_empty(2, 24), 0, -300, 256, 10220},
    {enemy_if_lane_empty(4, 24), 170, -300, 256, 10220},
    // Darts sweep in from the sides.
    {enemy(15), -300, -200, 0, 10222},
    {enemy(15), 300, -200, 512, 10222},
    {enemy(15), -300, -120, 0, 10224},
    {enemy(15), 300, -120, 512, 10224},
    // Raiders and gunners into empty inner lanes.
    {enemy_if_lane_empty(1, 22), -120, -300, 256, 10226},
    {enemy_if_lane_empty(3, 22), 120, -300, 256, 10226},
    {enemy_if_lane_empty(1, 17), -120, -300, 256, 10232},
    {enemy_if_lane_empty(3, 17), 120, -300, 256, 10232},
    // A shield and the nine-way fan.
    {enemy(item_carrier), -100, -300, 0, 10238},
    {enemy(item_carrier), 100, -300, 7, 10238},
    // Breathing space: swayers only.
    {enemy(16), -150, -300, 0, 10246},
    {enemy(16), 150, -300, 1, 10246},
    {enemy(16), 0, -300, 0, 10252},
    {enemy(16), -60, -300, 1, 10254},
    {enemy(16), 60, -300, 0, 10254},
    // The long mine rain.
    {enemy(26), 0, -300, 0, 10258},
    // Third armour wall, darts diving through the gaps you make.
    {ground(1), 0, -300, 0, 10264},
    {enemy(15), -200, -300, 256, 10270},
    {enemy(15), 200, -300, 256, 10270},
    {enemy(15), -100, -300, 256, 10274},
    {enemy(15), 100, -300, 256, 10274},
    // Edge blocks and a ring carrier if the centre is free.
    {ground(1), 0, -300, 1, 10282},
    {enemy_if_lane_empty(2, 24), 0, -300, 256, 10286},
    // Gunners in a vee.
    {enemy(17), -180, -300, 256, 10292},
    {enemy(17), 180, -300, 256, 10292},
    {enemy(17), -90, -300, 256, 10294},
    {enemy(17), 90, -300, 256, 10294},
    {enemy(17), 0, -300, 256, 10296},
    // Darts dive after the vee.
    {enemy(15), -60, -300, 256, 10298},
    {enemy(15), 60, -300, 256, 10298},
    {enemy(15), -200, -300, 256, 10300},
    {enemy(15), 200, -300, 256, 10300},
    // Flank carriers, raiders, more gunners as lanes empty.
    {enemy_if_lane_empty(0, 20), -170, -300, 256, 10302},
    {enemy_if_lane_empty(4, 20), 170, -300, 256, 10302},
    {enemy_if_lane_empty(1, 22), -120, -300, 256, 10310},
    {enemy_if_lane_empty(3, 22), 120, -300, 256, 10310},
    {enemy_if_lane_empty(0, 17), -200, -300, 256, 10316},
    {enemy_if_lane_empty(2, 17), 0, -300, 256, 10316},
    {enemy_if_lane_empty(4, 17), 200, -300, 256, 10316},
    // A shield.
    {enemy(item_carrier), 0, -300, 0, 10322},
    // Gunners from the top corners.
    {enemy(17), -220, -300, 256, 10324},
    {enemy(17), 220, -300, 256, 10324},
    // Dart waves from the top.
    {enemy(15), -200, -300, 256, 10328},
    {enemy(15), -120, -300, 256, 10328},
    {enemy(15), -40, -300, 256, 10330},
    {enemy(15), 40, -300, 256, 10330},
    {enemy(15), 120, -300, 256, 10332},
    {enemy(15), 200, -300, 256, 10332},
    // Swayers and a bomb carrier.
    {enemy(16), -180, -300, 0, 10338},
    {enemy(16), 180, -300, 1, 10338},
    {enemy(bomb_carrier), 0, -300, 256, 10342},
    {enemy(16), -90, -300, 1, 10344},
    {enemy(16), 90, -300, 0, 10344},
    // Fourth armour wall behind a ring carrier (centre lane permitting).
    {enemy_if_lane_empty(2, 24), 0, -300, 256, 10348},
    {ground(1), 0, -300, 0, 10356},
    {enemy(16), -120, -300, 0, 10358},
    {enemy(16), 120, -300, 1, 10358},
    {enemy(16), 0, -300, 0, 10360},
    {enemy(17), -200, -300, 256, 10362},
    {enemy(17), 200, -300, 256, 10362},
    // Mine rain, then raiders.
    {enemy(26), 0, -300, 1, 10368},
    {enemy_if_lane_empty(1, 22), -120, -300, 256, 10374},
    {enemy_if_lane_empty(3, 22), 120, -300, 256, 10374},
    // Item reward: lasers for a pod.
    {enemy(item_carrier), -120, -300, 8, 10380},
    // Darts from the top in a fan.
    {enemy(15), -180, -300, 256, 10382},
    {enemy(15), 180, -300, 256, 10382},
    {enemy(15), -90, -300, 256, 10383},
    {enemy(15), 90, -300, 256, 10383},
    // Carriers in all three lanes if they are empty.
    {enemy_if_lane_empty(0, 20), -170, -300, 256, 10386},
    {enemy_if_lane_empty(2, 24), 0, -300, 256, 10386},
    {enemy_if_lane_empty(4, 20), 170, -300, 256, 10386},
    // Darts and swayers mixed.
    {enemy(15), -300, -160, 0, 10394},
    {enemy(15), 300, -160, 512, 10394},
    {enemy(16), -100, -300, 0, 10398},
    {enemy(16), 100, -300, 1, 10398},
    {enemy(15), -300, -60, 0, 10402},
    {enemy(15), 300, -60, 512, 10402},
    // Edge blocks, gunners between.
    {ground(1), 0, -300, 1, 10408},
    {enemy(17), -80, -300, 256, 10412},
    {enemy(17), 80, -300, 256, 10412},
    // Darts and swayers crowd the gap.
    {enemy(15), -120, -300, 256, 10414},
    {enemy(15), 120, -300, 256, 10414},
    {enemy(16), -40, -300, 0, 10416},
    {enemy(16), 40, -300, 1, 10416},
    // Peak: the last armour wall, then the hunters come out of the citadel's gate.
    {ground(1), 0, -300, 0, 10420},
    {enemy(16), -150, -300, 0, 10428},
    {enemy(16), 150, -300, 1, 10428},
    {enemy(26), 0, -300, 2, 10436},
    {enemy(17), -200, -300, 256, 10446},
    {enemy(17), 200, -300, 256, 10446},
    // Last lane fillers while the hunters prowl.
    {enemy_if_lane_empty(0, 20), -170, -300, 256, 10456},
    {enemy_if_lane_empty(4, 20), 170, -300, 256, 10456},
    {enemy_if_lane_empty(1, 22), -120, -300, 256, 10466},
    {enemy_if_lane_empty(3, 22), 120, -300, 256, 10466},
    // Swayers and darts in the hunters' wake.
    {enemy(16), -200, -300, 0, 10470},
    {enemy(16), 200, -300, 1, 10470},
    {enemy(15), -300, -150, 0, 10472},
    {enemy(15), 300, -150, 512, 10472},
    // A final mine rain and a shield before the Duke.
    {enemy(26), 0, -300, 1, 10476},
    // Darts make the last dash.
    {enemy(15), -160, -300, 256, 10480},
    {enemy(15), 160, -300, 256, 10480},
    {enemy(15), -80, -300, 256, 10482},
    {enemy(15), 80, -300, 256, 10482},
    // Shields and rockets for the last stretch.
    {enemy(item_carrier), 0, -300, 0, 10486},
    {enemy_if_lane_empty(0, item_carrier), -160, -300, 0, 10490},
    {enemy_if_lane_empty(4, item_carrier), 160, -300, 5, 10490},
    // The Duke's second word, the approach (it drops the heavy triple gun), and the giant.
    {enemy(event), 0, -300, 1, 10508},
    {enemy(event), 0, -300, 19, 10510},
    {boss(1), 0, -490, 256, 10522},
});
}();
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
