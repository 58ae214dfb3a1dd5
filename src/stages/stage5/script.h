// Stage 5, the clockwork foundry: the longest and densest stage. The first half opens gently with
// darts, pod weapons and a field of crates, then builds through carriers and their turrets, bouncers
// ricocheting into empty lanes, time bombs and enemy bombs set between regrowing crates and block
// corridors, to heavy carriers with escorts and a peak from every side; it breathes with crates, a
// pod weapon and a shield before the armoured barge. The second half starts hot and climbs to
// everything at once — heavy carriers, bouncers and dropper columns — with a shield midway and
// another before the Forgemaster speaks.
// Codes: 1..99 boss list, 100 + kind an enemy, 200 + kind a ground work (201 a spawner whose param
// is its pattern), 1000 x band + 100 + kind an enemy only into an empty lane (bands 1, 3, 5 the
// left, centre and right lanes; bands 2 and 4 the upper and lower halves kind 24 marks).
// Pod weapon items: 2, 3, 5, 7, 8, 12, 16.
#pragma once

#include "stage/script_entry.h"

namespace tav {

inline constexpr StageScript stage5_script = [] {
  using namespace script_code;
  return make_script({
    //  what                x     y  param    row
    // Opening: darts drop in, and the first gifts are pod weapons.
    {enemy(dart), 0, -300, 256, 50},
    {enemy(dart), -120, -300, 256, 52},
    {enemy(dart), 120, -300, 256, 52},
    {enemy(item_carrier), -120, -300, 2, 55},
    {enemy(item_carrier), 120, -300, 3, 56},
    // A field of crates to shoot clear, darts from the flanks.
    {ground(1), 0, -300, 10, 60},
    {enemy(dart), -300, -120, 0, 64},
    {enemy(dart), 300, -120, 512, 64},
    {enemy(dart), -300, -60, 0, 66},
    {enemy(dart), 300, -60, 512, 66},
    // Homers, then the first carrier with its lance turret.
    {enemy(homer), -200, -300, 256, 70},
    {enemy(homer), 200, -300, 256, 70},
    {enemy(16), -140, -300, 256, 74},
    {ground(1), 0, -300, 17, 78},
    // Dart stream while the carrier holds; a bomb carrier for the brave.
    {enemy(dart), -160, -300, 256, 82},
    {enemy(dart), 160, -300, 256, 83},
    {enemy(dart), 0, -300, 256, 84},
    {enemy(bomb_carrier), 120, -300, 256, 87},
    // Bouncers ricochet in, only into empty side lanes.
    {enemy_if_lane_empty(0, 25), -200, -300, 128, 90},
    {enemy_if_lane_empty(4, 25), 200, -300, 384, 91},
    {enemy_if_lane_empty(0, 25), -120, -300, 128, 93},
    {enemy_if_lane_empty(4, 25), 120, -300, 384, 94},
    // Carrier C holds the upper field; the first blocks roll in.
    {enemy(24), 0, -300, 256, 97},
    {ground(1), 0, -300, 9, 100},
    {enemy(dart), -200, -300, 256, 102},
    {enemy(dart), 200, -300, 256, 102},
    // Time bombs between regrowing crates: shoot them early or dodge their rings.
    {ground(1), 0, -300, 0, 108},
    {enemy(homer), -220, -300, 256, 110},
    {enemy(homer), 220, -300, 256, 110},
    {enemy(item_carrier), 0, -300, 5, 114},
    // Twin carriers, a third only into an empty centre.
    {enemy(16), -160, -300, 256, 118},
    {enemy(16), 160, -300, 256, 118},
    {enemy_if_lane_empty(2, 18), 0, -300, 256, 121},
    {enemy(dart), -300, -150, 0, 124},
    {enemy(dart), 300, -150, 512, 124},
    // A dropper column down the left, crates on the right.
    {enemy(dropper_spawner), -160, -300, 0, 128},
    {ground(5), 120, -300, 0, 129},
    {ground(5), 200, -300, 0, 129},
    {ground(5), 160, -300, 0, 131},
    {enemy(dart), -300, -150, 0, 133},
    {enemy(dart), 300, -150, 512, 136},
    // Block corridor with time bombs in the lanes.
    {ground(1), 0, -300, 1, 140},
    {enemy(dart), -60, -300, 256, 143},
    {enemy(dart), 60, -300, 256, 143},
    {enemy_if_lane_empty(1, 24), -200, -300, 256, 146},
    {enemy_if_lane_empty(3, 24), 200, -300, 256, 146},
    // Enemy bombs: mines spill out in rings if left to tick.
    {ground(4), -120, -300, 0, 152},
    {ground(4), 120, -300, 0, 156},
    {enemy(homer), 0, -300, 256, 158},
    {enemy_if_lane_empty(0, 25), -220, -300, 128, 160},
    {enemy_if_lane_empty(4, 25), 220, -300, 384, 160},
    // Heavy carrier and escorts.
    {enemy(20), 0, -380, 256, 166},
    {enemy(dart), -200, -300, 256, 170},
    {enemy(dart), 200, -300, 256, 170},
    {ground(1), 0, -300, 15, 172},
    {enemy_if_lane_empty(2, 16), 0, -300, 256, 175},
    {enemy(bomb_carrier), -140, -300, 256, 178},
    // Carrier C pair and bouncers while the heavy carrier holds.
    {enemy(24), -150, -300, 256, 182},
    {enemy(24), 150, -300, 256, 182},
    {enemy_if_lane_empty(0, 25), -200, -300, 128, 186},
    {enemy_if_lane_empty(4, 25), 200, -300, 384, 187},
    {enemy(dart), 0, -300, 256, 190},
    // Blocks at the edges and regrowing crates; darts through the gaps.
    {ground(1), 0, -300, 19, 194},
    {enemy(dart), -300, -100, 0, 196},
    {enemy(dart), 300, -100, 512, 196},
    {ground(1), 0, -300, 16, 206},
    {enemy(homer), -200, -300, 256, 208},
    {enemy(homer), 200, -300, 256, 208},
    // A pod weapon, then spread carriers into empty side lanes.
    {enemy(item_carrier), 120, -300, 7, 212},
    {enemy_if_lane_empty(0, 18), -160, -300, 256, 216},
    {enemy_if_lane_empty(4, 18), 160, -300, 256, 216},
    {enemy(16), 0, -300, 256, 219},
    {enemy(dart), -120, -300, 256, 222},
    {enemy(dart), 120, -300, 256, 222},
    // Droppers rain down both sides; time bombs and crates.
    {enemy(dropper_spawner), -200, -300, 0, 226},
    {enemy(homer), 200, -300, 256, 230},
    {ground(1), 0, -300, 6, 234},
    {enemy_if_lane_empty(0, 25), -220, -300, 128, 236},
    {enemy_if_lane_empty(4, 25), 220, -300, 384, 237},
    // Heavy carrier B only into an empty centre; enemy bombs.
    {enemy_if_lane_empty(2, 22), 0, -380, 256, 242},
    {ground(4), -160, -300, 0, 246},
    {ground(4), 160, -300, 0, 248},
    {enemy(dart), -200, -300, 256, 250},
    {enemy(dart), 200, -300, 256, 250},
    // A block gauntlet: darts and homers between the blocks.
    {ground(1), 0, -300, 9, 256},
    {enemy(dart), 0, -300, 256, 258},
    {enemy(homer), -220, -300, 256, 262},
    {enemy(homer), 220, -300, 256, 262},
    {ground(2), -280, -300, 0, 266},
    {ground(2), 280, -300, 0, 266},
    // A shield to carry into the heavy stretch.
    {enemy(item_carrier), 0, -300, 0, 270},
    {enemy(24), -160, -300, 256, 274},
    {enemy(24), 160, -300, 256, 274},
    {enemy_if_lane_empty(1, 25), -200, -300, 128, 277},
    {enemy_if_lane_empty(3, 25), 200, -300, 384, 277},
    // Heavy stretch: a heavy carrier holds the centre while darts test the flanks.
    {enemy(20), 0, -380, 256, 282},
    {enemy(dart), -200, -300, 256, 284},
    {ground(1), 0, -300, 16, 288},
    {enemy(dart), -300, -150, 0, 292},
    {enemy(dart), 300, -150, 512, 292},
    {enemy(dart), 0, -300, 256, 296},
    // Time bombs and blocks; homers keep the ship moving.
    {ground(1), 0, -300, 12, 298},
    {ground(1), 0, -300, 20, 302},
    {enemy(homer), -200, -300, 256, 304},
    {enemy(homer), 200, -300, 256, 304},
    {ground(1), 0, -300, 17, 308},
    // Droppers and bouncers together.
    {enemy(dropper_spawner), 0, -300, 0, 312},
    {enemy_if_lane_empty(0, 25), -200, -300, 128, 314},
    {enemy_if_lane_empty(4, 25), 200, -300, 384, 315},
    {enemy_if_lane_empty(2, 25), -60, -300, 128, 317},
    {enemy_if_lane_empty(2, 25), 60, -300, 384, 317},
    // Carriers C and heavy carrier B into an empty side.
    {enemy(24), 120, -300, 256, 320},
    {enemy_if_lane_empty(0, 22), -160, -380, 256, 322},
    {enemy(24), 0, -300, 256, 325},
    {enemy(dart), -200, -300, 256, 328},
    {enemy(dart), 200, -300, 256, 328},
    // Crate fields and enemy bombs.
    {ground(1), 0, -300, 5, 332},
    {ground(4), 0, -300, 0, 336},
    {ground(5), -200, -300, 0, 338},
    {ground(5), 200, -300, 0, 338},
    // Peak of the first half: carriers and bouncers from every side.
    {enemy(24), -160, -300, 256, 342},
    {enemy(24), 160, -300, 256, 342},
    {enemy_if_lane_empty(2, 24), 0, -300, 256, 345},
    {enemy_if_lane_empty(0, 25), -220, -300, 128, 347},
    {enemy_if_lane_empty(4, 25), 220, -300, 384, 347},
    {enemy_if_lane_empty(1, dropper_spawner), -120, -300, 0, 350},
    {enemy_if_lane_empty(3, dropper_spawner), 120, -300, 0, 350},
    // Breather before the barge: crates, a pod weapon and a shield.
    {ground(1), 0, -300, 17, 366},
    {enemy(dart), -120, -300, 256, 372},
    {enemy(dart), 120, -300, 256, 372},
    {enemy(item_carrier), -120, -300, 8, 380},
    {ground(1), 0, -300, 15, 392},
    {ground(1), 0, -300, 19, 408},
    {enemy(item_carrier), 0, -300, 0, 424},
    {ground(5), -160, -300, 0, 432},
    {ground(5), 160, -300, 0, 432},
    {ground(1), 0, -300, 20, 444},
    // The field clears and the armoured barge drifts in with the floor.
    {enemy(event), 0, -300, 0, 456},
    {boss(21), 0, -420, 256, 460},
    // Second half: a pod weapon and a quick dart greeting.
    {enemy(item_carrier), -120, -300, 12, 10045},
    {enemy(item_carrier), 120, -300, 16, 10045},
    {enemy(dart), -200, -300, 256, 10048},
    {enemy(dart), 200, -300, 256, 10048},
    // Carrier C pairs hold both halves of the field.
    {enemy(24), -160, -300, 256, 10053},
    {enemy(24), 160, -300, 256, 10053},
    {ground(1), 0, -300, 15, 10055},
    {enemy_if_lane_empty(1, 24), -120, -300, 256, 10058},
    {enemy_if_lane_empty(3, 24), 120, -300, 256, 10058},
    // Bouncers and darts from the sides.
    {enemy_if_lane_empty(0, 25), -220, -300, 128, 10061},
    {enemy_if_lane_empty(4, 25), 220, -300, 384, 10061},
    {enemy(dart), -300, -120, 0, 10063},
    {enemy(dart), 300, -120, 512, 10063},
    // A heavy carrier; heavy carrier B only into an empty side.
    {enemy(20), 0, -380, 256, 10068},
    {enemy_if_lane_empty(0, 22), -160, -380, 256, 10071},
    {enemy_if_lane_empty(4, 22), 160, -380, 256, 10071},
    {ground(4), -160, -300, 0, 10073},
    {ground(4), 160, -300, 0, 10075},
    // Droppers down the middle, homers on the flanks.
    {enemy(dropper_spawner), 0, -300, 0, 10078},
    {enemy(homer), -220, -300, 256, 10080},
    {enemy(homer), 220, -300, 256, 10080},
    {ground(1), 0, -300, 21, 10083},
    {enemy(dart), -120, -300, 256, 10085},
    {enemy(dart), 120, -300, 256, 10085},
    // Time bombs in a block corridor.
    {ground(1), 0, -300, 2, 10089},
    {enemy(16), -180, -300, 256, 10091},
    {enemy(16), 180, -300, 256, 10091},
    {enemy_if_lane_empty(0, 18), -200, -300, 256, 10094},
    {enemy_if_lane_empty(4, 18), 200, -300, 256, 10094},
    {enemy(dart), 0, -300, 256, 10096},
    // Enemy bombs and crates; bouncers into empty lanes.
    {ground(4), 0, -300, 0, 10100},
    {ground(5), -200, -300, 0, 10101},
    {ground(5), 200, -300, 0, 10101},
    {enemy_if_lane_empty(1, 25), -200, -300, 128, 10103},
    {enemy_if_lane_empty(3, 25), 200, -300, 384, 10103},
    {enemy(bomb_carrier), -120, -300, 256, 10105},
    // Carrier wall.
    {enemy(24), -180, -300, 256, 10108},
    {enemy(24), 0, -300, 256, 10108},
    {enemy(24), 180, -300, 256, 10108},
    {enemy_if_lane_empty(0, 16), -200, -300, 256, 10112},
    {enemy_if_lane_empty(4, 16), 200, -300, 256, 10112},
    {enemy(homer), 0, -300, 256, 10114},
    // Droppers and a heavy carrier over the crates.
    {ground(1), 0, -300, 10, 10118},
    {enemy(dropper_spawner), -200, -300, 0, 10120},
    {enemy(dart), 200, -300, 256, 10122},
    {enemy(20), 0, -380, 256, 10124},
    {enemy_if_lane_empty(0, 25), -220, -300, 128, 10126},
    {enemy_if_lane_empty(4, 25), 220, -300, 384, 10126},
    // A shield midway through the peak.
    {enemy(item_carrier), 0, -300, 0, 10130},
    {enemy(dart), -200, -300, 256, 10132},
    {enemy(dart), 200, -300, 256, 10132},
    {ground(1), 0, -300, 16, 10135},
    {enemy_if_lane_empty(2, 20), 0, -380, 256, 10138},
    // Block gauntlet, darts between the walls.
    {ground(1), 0, -300, 9, 10142},
    {enemy(dart), -60, -300, 256, 10144},
    {enemy(dart), 60, -300, 256, 10144},
    {ground(2), -280, -300, 0, 10147},
    {ground(2), 280, -300, 0, 10147},
    {ground(4), 0, -300, 0, 10150},
    // Everything at once: heavy carriers, bouncers and droppers.
    {enemy(20), -120, -380, 256, 10154},
    {enemy_if_lane_empty(2, 22), 120, -380, 256, 10156},
    {enemy_if_lane_empty(0, dropper_spawner), -200, -300, 0, 10158},
    {enemy_if_lane_empty(4, dropper_spawner), 200, -300, 0, 10158},
    {enemy_if_lane_empty(0, 25), -220, -300, 128, 10160},
    {enemy_if_lane_empty(4, 25), 220, -300, 384, 10160},
    {enemy_if_lane_empty(2, 25), 0, -300, 384, 10162},
    // Blocks and bombs, carriers C above.
    {ground(1), 0, -300, 19, 10166},
    {enemy_if_lane_empty(1, 24), -120, -300, 256, 10168},
    {enemy_if_lane_empty(3, 24), 120, -300, 256, 10168},
    {ground(1), 0, -300, 14, 10172},
    {enemy(homer), -200, -300, 256, 10174},
    {enemy(homer), 200, -300, 256, 10174},
    // Spread carriers into empty lanes, enemy bombs between.
    {enemy_if_lane_empty(0, 18), -160, -300, 256, 10178},
    {enemy_if_lane_empty(4, 18), 160, -300, 256, 10178},
    {enemy_if_lane_empty(2, 18), 0, -300, 256, 10180},
    {ground(4), -120, -300, 0, 10182},
    {ground(4), 120, -300, 0, 10184},
    // Last push: darts, bouncers and crates.
    {enemy(dart), -300, -100, 0, 10190},
    {enemy(dart), 300, -100, 512, 10190},
    {ground(1), 0, -300, 5, 10193},
    {enemy_if_lane_empty(1, 25), -200, -300, 128, 10196},
    {enemy_if_lane_empty(3, 25), 200, -300, 384, 10196},
    {enemy(16), 0, -300, 256, 10199},
    {enemy(bomb_carrier), 120, -300, 256, 10202},
    // Final wave before the Forgemaster: a heavy carrier and its escorts.
    {enemy(20), 0, -380, 256, 10206},
    {enemy(24), -180, -300, 256, 10210},
    {enemy(24), 180, -300, 256, 10210},
    {enemy(dart), -120, -300, 256, 10214},
    {enemy(dart), 120, -300, 256, 10214},
    {enemy(dropper_spawner), 0, -300, 0, 10218},
    // A last shield and a bomb carrier, then quiet.
    {enemy(item_carrier), 0, -300, 0, 10228},
    {enemy(bomb_carrier), -140, -300, 256, 10232},
    {ground(1), 0, -300, 17, 10236},
    {ground(5), -120, -300, 0, 10240},
    {ground(5), 120, -300, 0, 10240},
    // The Forgemaster speaks, the foundry darkens, his orrery arrives.
    {enemy(event), 0, -300, 1, 10250},
    {enemy(event), 0, -300, 17, 10252},
    {boss(1), 0, -490, 6, 10262},
});
}();
static_assert(script_is_well_formed(stage5_script));

// Where the timeline goes once the mid-boss is beaten: the second half's first rows follow it.
inline constexpr int stage5_second_half_distance = 119840;

namespace stage5_script_shape {

consteval int entries_in_rows(int first_row, int last_row) {
  int n = 0;
  for (const StageScriptEntry& e : stage5_script)
    if (e.code != 0 && e.row >= first_row && e.row <= last_row) ++n;
  return n;
}

consteval bool only_row_of(int code, int row) {
  int n = 0;
  for (const StageScriptEntry& e : stage5_script)
    if (e.code == code) {
      if (e.row != row) return false;
      ++n;
    }
  return n == 1;
}

// The set of kinds a range of codes spawns, as bits: (code - base) % modulus for base <= code < end.
consteval unsigned kinds_of(int base, int end, int modulus) {
  unsigned bits = 0;
  for (const StageScriptEntry& e : stage5_script)
    if (e.code >= base && e.code < end) bits |= 1u << ((e.code - base) % modulus);
  return bits;
}

consteval unsigned bits(std::initializer_list<int> kinds) {
  unsigned b = 0;
  for (int k : kinds) b |= 1u << k;
  return b;
}

static_assert(script_length(stage5_script) == 237);
static_assert(entries_in_rows(50, 460) == 139);
static_assert(entries_in_rows(10045, 10262) == 98);
static_assert(only_row_of(21, 460), "the barge arrives at the end of the first half");
static_assert(only_row_of(1, 10262), "the stage boss is the last entry");
static_assert(kinds_of(100, 200, 1000) == bits({0, 1, 2, 4, 9, 13, 16, 20, 24}));
static_assert(kinds_of(1100, 6000, 1000) == bits({9, 16, 18, 20, 22, 24, 25}));
static_assert(kinds_of(200, 1000, 1000) == bits({1, 2, 4, 5}));

}  // namespace stage5_script_shape

}  // namespace tav
