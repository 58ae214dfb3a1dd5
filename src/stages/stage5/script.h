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

inline constexpr StageScript stage5_script = make_script({
    //  code     x     y  param    row
    // Opening: darts drop in, and the first gifts are pod weapons.
    {101, 0, -300, 256, 50},
    {101, -120, -300, 256, 52},
    {101, 120, -300, 256, 52},
    {113, -120, -300, 2, 55},
    {113, 120, -300, 3, 56},
    // A field of crates to shoot clear, darts from the flanks.
    {201, 0, -300, 10, 60},
    {101, -300, -120, 0, 64},
    {101, 300, -120, 512, 64},
    {101, -300, -60, 0, 66},
    {101, 300, -60, 512, 66},
    // Homers, then the first carrier with its lance turret.
    {104, -200, -300, 256, 70},
    {104, 200, -300, 256, 70},
    {116, -140, -300, 256, 74},
    {201, 0, -300, 17, 78},
    // Dart stream while the carrier holds; a bomb carrier for the brave.
    {101, -160, -300, 256, 82},
    {101, 160, -300, 256, 83},
    {101, 0, -300, 256, 84},
    {102, 120, -300, 256, 87},
    // Bouncers ricochet in, only into empty side lanes.
    {1125, -200, -300, 128, 90},
    {5125, 200, -300, 384, 91},
    {1125, -120, -300, 128, 93},
    {5125, 120, -300, 384, 94},
    // Carrier C holds the upper field; the first blocks roll in.
    {124, 0, -300, 256, 97},
    {201, 0, -300, 9, 100},
    {101, -200, -300, 256, 102},
    {101, 200, -300, 256, 102},
    // Time bombs between regrowing crates: shoot them early or dodge their rings.
    {201, 0, -300, 0, 108},
    {104, -220, -300, 256, 110},
    {104, 220, -300, 256, 110},
    {113, 0, -300, 5, 114},
    // Twin carriers, a third only into an empty centre.
    {116, -160, -300, 256, 118},
    {116, 160, -300, 256, 118},
    {3118, 0, -300, 256, 121},
    {101, -300, -150, 0, 124},
    {101, 300, -150, 512, 124},
    // A dropper column down the left, crates on the right.
    {109, -160, -300, 0, 128},
    {205, 120, -300, 0, 129},
    {205, 200, -300, 0, 129},
    {205, 160, -300, 0, 131},
    {101, -300, -150, 0, 133},
    {101, 300, -150, 512, 136},
    // Block corridor with time bombs in the lanes.
    {201, 0, -300, 1, 140},
    {101, -60, -300, 256, 143},
    {101, 60, -300, 256, 143},
    {2124, -200, -300, 256, 146},
    {4124, 200, -300, 256, 146},
    // Enemy bombs: mines spill out in rings if left to tick.
    {204, -120, -300, 0, 152},
    {204, 120, -300, 0, 156},
    {104, 0, -300, 256, 158},
    {1125, -220, -300, 128, 160},
    {5125, 220, -300, 384, 160},
    // Heavy carrier and escorts.
    {120, 0, -380, 256, 166},
    {101, -200, -300, 256, 170},
    {101, 200, -300, 256, 170},
    {201, 0, -300, 15, 172},
    {3116, 0, -300, 256, 175},
    {102, -140, -300, 256, 178},
    // Carrier C pair and bouncers while the heavy carrier holds.
    {124, -150, -300, 256, 182},
    {124, 150, -300, 256, 182},
    {1125, -200, -300, 128, 186},
    {5125, 200, -300, 384, 187},
    {101, 0, -300, 256, 190},
    // Blocks at the edges and regrowing crates; darts through the gaps.
    {201, 0, -300, 19, 194},
    {101, -300, -100, 0, 196},
    {101, 300, -100, 512, 196},
    {201, 0, -300, 16, 206},
    {104, -200, -300, 256, 208},
    {104, 200, -300, 256, 208},
    // A pod weapon, then spread carriers into empty side lanes.
    {113, 120, -300, 7, 212},
    {1118, -160, -300, 256, 216},
    {5118, 160, -300, 256, 216},
    {116, 0, -300, 256, 219},
    {101, -120, -300, 256, 222},
    {101, 120, -300, 256, 222},
    // Droppers rain down both sides; time bombs and crates.
    {109, -200, -300, 0, 226},
    {104, 200, -300, 256, 230},
    {201, 0, -300, 6, 234},
    {1125, -220, -300, 128, 236},
    {5125, 220, -300, 384, 237},
    // Heavy carrier B only into an empty centre; enemy bombs.
    {3122, 0, -380, 256, 242},
    {204, -160, -300, 0, 246},
    {204, 160, -300, 0, 248},
    {101, -200, -300, 256, 250},
    {101, 200, -300, 256, 250},
    // A block gauntlet: darts and homers between the blocks.
    {201, 0, -300, 9, 256},
    {101, 0, -300, 256, 258},
    {104, -220, -300, 256, 262},
    {104, 220, -300, 256, 262},
    {202, -280, -300, 0, 266},
    {202, 280, -300, 0, 266},
    // A shield to carry into the heavy stretch.
    {113, 0, -300, 0, 270},
    {124, -160, -300, 256, 274},
    {124, 160, -300, 256, 274},
    {2125, -200, -300, 128, 277},
    {4125, 200, -300, 384, 277},
    // Heavy stretch: a heavy carrier holds the centre while darts test the flanks.
    {120, 0, -380, 256, 282},
    {101, -200, -300, 256, 284},
    {201, 0, -300, 16, 288},
    {101, -300, -150, 0, 292},
    {101, 300, -150, 512, 292},
    {101, 0, -300, 256, 296},
    // Time bombs and blocks; homers keep the ship moving.
    {201, 0, -300, 12, 298},
    {201, 0, -300, 20, 302},
    {104, -200, -300, 256, 304},
    {104, 200, -300, 256, 304},
    {201, 0, -300, 17, 308},
    // Droppers and bouncers together.
    {109, 0, -300, 0, 312},
    {1125, -200, -300, 128, 314},
    {5125, 200, -300, 384, 315},
    {3125, -60, -300, 128, 317},
    {3125, 60, -300, 384, 317},
    // Carriers C and heavy carrier B into an empty side.
    {124, 120, -300, 256, 320},
    {1122, -160, -380, 256, 322},
    {124, 0, -300, 256, 325},
    {101, -200, -300, 256, 328},
    {101, 200, -300, 256, 328},
    // Crate fields and enemy bombs.
    {201, 0, -300, 5, 332},
    {204, 0, -300, 0, 336},
    {205, -200, -300, 0, 338},
    {205, 200, -300, 0, 338},
    // Peak of the first half: carriers and bouncers from every side.
    {124, -160, -300, 256, 342},
    {124, 160, -300, 256, 342},
    {3124, 0, -300, 256, 345},
    {1125, -220, -300, 128, 347},
    {5125, 220, -300, 384, 347},
    {2109, -120, -300, 0, 350},
    {4109, 120, -300, 0, 350},
    // Breather before the barge: crates, a pod weapon and a shield.
    {201, 0, -300, 17, 366},
    {101, -120, -300, 256, 372},
    {101, 120, -300, 256, 372},
    {113, -120, -300, 8, 380},
    {201, 0, -300, 15, 392},
    {201, 0, -300, 19, 408},
    {113, 0, -300, 0, 424},
    {205, -160, -300, 0, 432},
    {205, 160, -300, 0, 432},
    {201, 0, -300, 20, 444},
    // The field clears and the armoured barge drifts in with the floor.
    {100, 0, -300, 0, 456},
    {21, 0, -420, 256, 460},
    // Second half: a pod weapon and a quick dart greeting.
    {113, -120, -300, 12, 10045},
    {113, 120, -300, 16, 10045},
    {101, -200, -300, 256, 10048},
    {101, 200, -300, 256, 10048},
    // Carrier C pairs hold both halves of the field.
    {124, -160, -300, 256, 10053},
    {124, 160, -300, 256, 10053},
    {201, 0, -300, 15, 10055},
    {2124, -120, -300, 256, 10058},
    {4124, 120, -300, 256, 10058},
    // Bouncers and darts from the sides.
    {1125, -220, -300, 128, 10061},
    {5125, 220, -300, 384, 10061},
    {101, -300, -120, 0, 10063},
    {101, 300, -120, 512, 10063},
    // A heavy carrier; heavy carrier B only into an empty side.
    {120, 0, -380, 256, 10068},
    {1122, -160, -380, 256, 10071},
    {5122, 160, -380, 256, 10071},
    {204, -160, -300, 0, 10073},
    {204, 160, -300, 0, 10075},
    // Droppers down the middle, homers on the flanks.
    {109, 0, -300, 0, 10078},
    {104, -220, -300, 256, 10080},
    {104, 220, -300, 256, 10080},
    {201, 0, -300, 21, 10083},
    {101, -120, -300, 256, 10085},
    {101, 120, -300, 256, 10085},
    // Time bombs in a block corridor.
    {201, 0, -300, 2, 10089},
    {116, -180, -300, 256, 10091},
    {116, 180, -300, 256, 10091},
    {1118, -200, -300, 256, 10094},
    {5118, 200, -300, 256, 10094},
    {101, 0, -300, 256, 10096},
    // Enemy bombs and crates; bouncers into empty lanes.
    {204, 0, -300, 0, 10100},
    {205, -200, -300, 0, 10101},
    {205, 200, -300, 0, 10101},
    {2125, -200, -300, 128, 10103},
    {4125, 200, -300, 384, 10103},
    {102, -120, -300, 256, 10105},
    // Carrier wall.
    {124, -180, -300, 256, 10108},
    {124, 0, -300, 256, 10108},
    {124, 180, -300, 256, 10108},
    {1116, -200, -300, 256, 10112},
    {5116, 200, -300, 256, 10112},
    {104, 0, -300, 256, 10114},
    // Droppers and a heavy carrier over the crates.
    {201, 0, -300, 10, 10118},
    {109, -200, -300, 0, 10120},
    {101, 200, -300, 256, 10122},
    {120, 0, -380, 256, 10124},
    {1125, -220, -300, 128, 10126},
    {5125, 220, -300, 384, 10126},
    // A shield midway through the peak.
    {113, 0, -300, 0, 10130},
    {101, -200, -300, 256, 10132},
    {101, 200, -300, 256, 10132},
    {201, 0, -300, 16, 10135},
    {3120, 0, -380, 256, 10138},
    // Block gauntlet, darts between the walls.
    {201, 0, -300, 9, 10142},
    {101, -60, -300, 256, 10144},
    {101, 60, -300, 256, 10144},
    {202, -280, -300, 0, 10147},
    {202, 280, -300, 0, 10147},
    {204, 0, -300, 0, 10150},
    // Everything at once: heavy carriers, bouncers and droppers.
    {120, -120, -380, 256, 10154},
    {3122, 120, -380, 256, 10156},
    {1109, -200, -300, 0, 10158},
    {5109, 200, -300, 0, 10158},
    {1125, -220, -300, 128, 10160},
    {5125, 220, -300, 384, 10160},
    {3125, 0, -300, 384, 10162},
    // Blocks and bombs, carriers C above.
    {201, 0, -300, 19, 10166},
    {2124, -120, -300, 256, 10168},
    {4124, 120, -300, 256, 10168},
    {201, 0, -300, 14, 10172},
    {104, -200, -300, 256, 10174},
    {104, 200, -300, 256, 10174},
    // Spread carriers into empty lanes, enemy bombs between.
    {1118, -160, -300, 256, 10178},
    {5118, 160, -300, 256, 10178},
    {3118, 0, -300, 256, 10180},
    {204, -120, -300, 0, 10182},
    {204, 120, -300, 0, 10184},
    // Last push: darts, bouncers and crates.
    {101, -300, -100, 0, 10190},
    {101, 300, -100, 512, 10190},
    {201, 0, -300, 5, 10193},
    {2125, -200, -300, 128, 10196},
    {4125, 200, -300, 384, 10196},
    {116, 0, -300, 256, 10199},
    {102, 120, -300, 256, 10202},
    // Final wave before the Forgemaster: a heavy carrier and its escorts.
    {120, 0, -380, 256, 10206},
    {124, -180, -300, 256, 10210},
    {124, 180, -300, 256, 10210},
    {101, -120, -300, 256, 10214},
    {101, 120, -300, 256, 10214},
    {109, 0, -300, 0, 10218},
    // A last shield and a bomb carrier, then quiet.
    {113, 0, -300, 0, 10228},
    {102, -140, -300, 256, 10232},
    {201, 0, -300, 17, 10236},
    {205, -120, -300, 0, 10240},
    {205, 120, -300, 0, 10240},
    // The Forgemaster speaks, the foundry darkens, his orrery arrives.
    {100, 0, -300, 1, 10250},
    {100, 0, -300, 17, 10252},
    {1, 0, -490, 6, 10262},
});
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
