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

inline constexpr StageScript stage3_script = make_script({
    //  code     x     y  param    row
    // Opening: hopper diamonds drop in from the clouds, darts on both flanks.
    {115, -120, -300, 0, 45},
    {101, 140, -300, 256, 47},
    {101, 180, -300, 256, 48},
    {101, -140, -300, 256, 50},
    {101, -180, -300, 256, 50},
    {115, 120, -300, 0, 52},
    // First gifts: twin diagonal pods and a shield.
    {113, -60, -300, 2, 54},
    {113, 60, -300, 0, 56},
    {101, -300, -160, 0, 58},
    {101, 300, -160, 512, 58},
    {101, -300, -100, 0, 60},
    {101, 300, -100, 512, 60},
    // Swerver diamonds that break away at the last moment.
    {118, -140, -300, 0, 63},
    {101, 0, -300, 256, 64},
    {118, 140, -300, 0, 66},
    {104, -200, -300, 256, 68},
    {104, 200, -300, 256, 68},
    {102, 0, -300, 256, 70},
    // The first bomber leads three hoppers; reinforcements fill empty flanks.
    {115, 0, -300, 1, 72},
    {1115, -180, -300, 0, 74},
    {5115, 180, -300, 0, 74},
    {101, -300, -60, 0, 76},
    {101, 300, -60, 512, 76},
    {101, -60, -300, 256, 78},
    {101, 0, -300, 256, 78},
    {101, 60, -300, 256, 78},
    {109, 0, -300, 0, 80},
    // The first ring carrier turns its ring of pods in the middle of the canyon.
    {121, 0, -300, 256, 84},
    {101, -300, -200, 0, 86},
    {101, 300, -200, 512, 86},
    {101, -220, -300, 256, 88},
    {101, 220, -300, 256, 88},
    {104, -220, -300, 256, 90},
    {104, 220, -300, 256, 90},
    {1118, -200, -300, 0, 92},
    {5118, 200, -300, 0, 92},
    {113, 0, -300, 3, 95},
    {101, -300, -220, 0, 96},
    {101, 300, -220, 512, 96},
    {118, 0, -300, 1, 98},
    {101, -140, -300, 256, 100},
    {101, 140, -300, 256, 100},
    // A second ring only if the first has been broken.
    {3121, 0, -300, 256, 102},
    {115, -160, -300, 0, 104},
    {115, 160, -300, 0, 106},
    {102, -120, -300, 256, 108},
    {104, -240, -300, 256, 110},
    {104, 240, -300, 256, 110},
    {118, -120, -300, 0, 112},
    {118, 120, -300, 0, 112},
    {101, -300, -180, 0, 115},
    {101, 300, -180, 512, 115},
    {101, -300, -120, 0, 115},
    {101, 300, -120, 512, 115},
    {1118, -240, -300, 0, 116},
    {5118, 240, -300, 0, 116},
    {3107, 0, -300, 256, 118},
    {113, -100, -300, 5, 120},
    // The climb: a flower fortress, bomber-led formations and a diver column.
    {107, 0, -300, 256, 122},
    {101, -300, -200, 0, 124},
    {101, 300, -200, 512, 124},
    {101, -60, -300, 256, 126},
    {101, 60, -300, 256, 126},
    {115, -180, -300, 1, 127},
    {115, 180, -300, 1, 128},
    {3118, 0, -300, 0, 130},
    {104, -200, -300, 256, 132},
    {104, 200, -300, 256, 132},
    {1118, -220, -300, 0, 134},
    {5118, 220, -300, 0, 134},
    {115, -120, -300, 1, 137},
    {101, 0, -300, 256, 137},
    {115, 120, -300, 1, 137},
    {109, 0, -300, 100, 140},
    {118, -140, -300, 0, 142},
    {118, 140, -300, 0, 142},
    {101, -300, -60, 0, 144},
    {101, 300, -60, 512, 144},
    {121, -140, -300, 256, 146},
    {104, 0, -300, 256, 148},
    {102, 140, -300, 256, 150},
    {101, -300, -120, 0, 152},
    {101, 300, -120, 512, 152},
    {3115, 0, -300, 0, 155},
    {101, -180, -300, 256, 156},
    {101, 180, -300, 256, 156},
    {104, -200, -300, 256, 158},
    {104, 200, -300, 256, 158},
    {1121, -160, -300, 256, 160},
    {118, 0, -300, 0, 162},
    {1115, -220, -300, 0, 163},
    {5115, 220, -300, 0, 163},
    {101, -60, -300, 256, 165},
    {101, 60, -300, 256, 165},
    {101, -300, -160, 0, 167},
    {101, 300, -160, 512, 167},
    // Breather: a shield and the nine-way fan before the mid-boss.
    {113, 0, -300, 0, 170},
    {113, -120, -300, 7, 172},
    {101, -200, -300, 256, 175},
    {101, 200, -300, 256, 175},
    {101, -100, -300, 256, 178},
    {101, 100, -300, 256, 178},
    {104, -240, -300, 256, 182},
    {104, 240, -300, 256, 182},
    // Mid-point: the field clears and the rotating-beam core drifts in.
    {100, 0, -300, 0, 189},
    {21, 0, -480, 256, 190},

    // After the mid-boss: lasers and homing missiles, then twin diamonds.
    {113, -120, -300, 8, 10045},
    {113, 120, -300, 12, 10045},
    {115, -120, -300, 0, 10050},
    {115, 120, -300, 0, 10050},
    {101, -300, -180, 0, 10055},
    {101, 300, -180, 512, 10055},
    {118, 0, -300, 1, 10058},
    {104, -200, -300, 256, 10062},
    {104, 200, -300, 256, 10062},
    {102, 0, -300, 256, 10066},
    {121, 0, -300, 256, 10070},
    {101, -300, -100, 0, 10074},
    {101, 300, -100, 512, 10074},
    {1115, -220, -300, 0, 10078},
    {5115, 220, -300, 0, 10078},
    {115, -120, -300, 1, 10082},
    {101, 0, -300, 256, 10082},
    {115, 120, -300, 1, 10082},
    {109, 0, -160, 3, 10086},
    {3121, 0, -300, 256, 10090},
    {118, -160, -300, 0, 10094},
    {118, 160, -300, 0, 10094},
    {104, -220, -300, 256, 10098},
    {104, 220, -300, 256, 10098},
    // Deeper in the canyon: fortresses, bombers on both sides, divers and ring carriers.
    {107, -120, -300, 256, 10102},
    {101, -300, -200, 0, 10104},
    {101, 300, -200, 512, 10104},
    {115, 160, -300, 1, 10108},
    {118, -160, -300, 1, 10112},
    {113, 0, -300, 3, 10115},
    {109, 0, -300, 2, 10118},
    {101, 0, -300, 256, 10118},
    {5107, 120, -300, 256, 10120},
    {104, -200, -300, 256, 10124},
    {104, 200, -300, 256, 10124},
    {109, 0, -300, 100, 10128},
    {1118, -220, -300, 0, 10130},
    {5118, 220, -300, 0, 10130},
    {101, -300, -120, 0, 10134},
    {101, 300, -120, 512, 10134},
    {102, -140, -300, 256, 10138},
    {115, 0, -300, 0, 10142},
    {101, -180, -300, 256, 10146},
    {101, 180, -300, 256, 10146},
    {121, -130, -300, 256, 10150},
    {101, -300, -60, 0, 10154},
    {101, 300, -60, 512, 10154},
    {118, 0, -300, 0, 10158},
    {5121, 130, -300, 256, 10160},
    {104, -220, -300, 256, 10164},
    {104, 220, -300, 256, 10164},
    {1115, -200, -300, 1, 10168},
    {5115, 200, -300, 1, 10168},
    {101, -120, -300, 256, 10172},
    {107, 0, -300, 256, 10172},
    {101, 120, -300, 256, 10172},
    {113, -100, -300, 2, 10176},
    {107, 0, -300, 256, 10180},
    {101, -300, -180, 0, 10184},
    {101, 300, -180, 512, 10184},
    {118, -140, -300, 0, 10188},
    {118, 140, -300, 0, 10188},
    {104, -240, -300, 256, 10192},
    {104, 240, -300, 256, 10192},
    {3118, 0, -300, 1, 10196},
    // The peak before the fortress: a last ring carrier, bomber pairs and the final flower.
    {121, 0, -300, 256, 10204},
    {101, -300, -200, 0, 10214},
    {101, 300, -200, 512, 10214},
    {115, -180, -300, 1, 10224},
    {115, 180, -300, 1, 10224},
    {104, -200, -300, 256, 10236},
    {104, 200, -300, 256, 10236},
    {1118, -220, -300, 0, 10246},
    {5118, 220, -300, 0, 10246},
    {109, 0, -160, 3, 10258},
    {115, -150, -300, 1, 10268},
    {118, 0, -300, 1, 10268},
    {115, 150, -300, 1, 10268},
    {3107, 0, -300, 256, 10280},
    {102, 0, -300, 256, 10292},
    {118, 0, -300, 1, 10304},
    {3121, 0, -300, 256, 10316},
    {109, 0, -300, 0, 10330},
    {101, 0, -300, 256, 10330},
    // A shield and rockets for the fortress; the last stragglers.
    {113, 0, -300, 0, 10345},
    {113, -100, -300, 5, 10352},
    {101, -160, -300, 256, 10365},
    {101, 160, -300, 256, 10365},
    {104, -220, -300, 256, 10380},
    {104, 220, -300, 256, 10380},
    {101, -60, -300, 256, 10390},
    {101, 60, -300, 256, 10390},
    // Admiral Nimbra speaks, the sky darkens, the crab fortress descends.
    {100, 0, -300, 1, 10400},
    {100, 0, -300, 17, 10402},
    {1, 0, -440, 256, 10422},
});
static_assert(script_is_well_formed(stage3_script));

// Where the timeline goes once the mid-boss is beaten: the second half's first rows follow it.
inline constexpr int stage3_second_half_distance = 120000;

namespace stage3_shape {

// Kinds of a script's enemies, as a bit set: unconditional entries, or the enemies of
// conditional entries (the rest of the code).
consteval unsigned enemy_kind_bits(const StageScript& s, bool conditional) {
  unsigned bits = 0;
  for (int i = 0; i < script_length(s); ++i) {
    const int code = s[i].code;
    if (!conditional && code >= 100 && code <= 199) bits |= 1u << (code - 100);
    if (conditional && code >= 1000 && code < 6000 && code % 1000 >= 100) bits |= 1u << (code % 1000 - 100);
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
    if (e.code >= 1 && e.code <= 99) {
      if (e.code == 21 && e.row == 190) ++mid;
      else if (e.code == 1 && e.row == 10422 && i == script_length(s) - 1) ++boss;
      else return false;
    }
    if (e.code >= 200 && e.code <= 999) return false;
    if (e.code >= 1000 && e.code < 6000 && e.code % 1000 < 100) return false;
    if (e.code >= 6000) return false;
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
