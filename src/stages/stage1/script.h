// Stage 1, the harbour coast at dawn. The first half teaches the darts, hands out a shield and
// two pod weapons, and builds through homers, a bomb carrier, the first mother ship and a pair of
// carriers to a short breather with a second shield before the mid-boss. After the mid-boss the
// armoured gunships arrive; the pressure rises through carrier lines and the swirler column to a
// peak just before the commander's dialogue, with a last shield on the way.
// Codes: 1..99 boss list, 100 + kind an enemy, 1000 x band + 100 + kind an enemy only into an
// empty lane (band 1 lane 0, band 3 the centre, band 5 lane 4).
// Pod weapon items: 2 twin diagonal, 3 forward and sideways, 5 homing rockets, 7 nine-way fan,
// 8 lasers, 12 homing missiles, 16 boomerangs.
#pragma once

#include "stage/script_entry.h"

namespace tav {

inline constexpr StageScript stage1_script = make_script({
    //  code     x     y  param    row
    // Dawn patrol: darts drop in from the top, then from both sides.
    {101, 0, -300, 256, 45},
    {101, 120, -300, 256, 47},
    {101, -120, -300, 256, 48},
    {101, 300, -120, 0, 49},
    {101, -300, -120, 512, 50},
    // First gifts: a shield and two pod weapons.
    {113, 0, -300, 0, 53},
    {113, -120, -300, 2, 55},
    {113, 120, -300, 3, 55},
    // Dart pairs closing on the centre.
    {101, -180, -300, 256, 59},
    {101, 180, -300, 256, 60},
    {101, -60, -300, 256, 63},
    {101, 60, -300, 256, 64},
    // Homers from the top corners.
    {104, -200, -300, 256, 68},
    {104, 200, -300, 256, 68},
    // A bomb carrier: shoot it before it backs away for a bomb.
    {102, 0, -300, 256, 73},
    // Darts from both flanks.
    {101, -300, -200, 0, 77},
    {101, 300, -200, 512, 77},
    {101, -300, -100, 0, 80},
    {101, 300, -100, 512, 80},
    // The first mother ship takes the centre; homers keep the flanks busy.
    {103, 0, -300, 256, 84},
    {104, -240, -300, 256, 87},
    {104, 240, -300, 256, 87},
    // Homers and darts only into empty side lanes.
    {1104, -300, -40, 0, 90},
    {5104, 300, -80, 512, 92},
    {1101, -180, -300, 256, 96},
    {5101, 180, -300, 256, 96},
    // A dart stream down both sides.
    {101, -200, -300, 256, 100},
    {101, 200, -300, 256, 101},
    {101, -100, -300, 256, 103},
    {101, 100, -300, 256, 104},
    {101, 0, -300, 256, 106},
    // A carrier pair; a third one only once the mother ship is gone.
    {118, -160, -300, 256, 108},
    {118, 160, -300, 256, 108},
    {3118, 0, -300, 256, 112},
    // Homers and darts between the carriers.
    {104, -240, -300, 256, 115},
    {104, 240, -300, 256, 115},
    {101, 0, -300, 256, 118},
    {101, -120, -300, 256, 119},
    {101, 120, -300, 256, 120},
    // Breather: a shield for the mid-boss, rockets for whoever cleared the centre.
    {113, 0, -300, 0, 124},
    {3113, 0, -300, 5, 128},
    {101, -200, -300, 256, 131},
    {101, 200, -300, 256, 131},
    {101, -80, -300, 256, 134},
    {101, 80, -300, 256, 134},
    // Mid-point: the field clears, the mid-boss descends.
    {100, 0, -300, 0, 139},
    {21, 0, -490, 6, 140},

    // After the mid-boss: two new pod weapons, then a dart wedge.
    {113, -120, -300, 7, 10045},
    {113, 120, -300, 12, 10045},
    {101, 0, -300, 256, 10050},
    {101, -60, -300, 256, 10051},
    {101, 60, -300, 256, 10051},
    {101, -120, -300, 256, 10052},
    {101, 120, -300, 256, 10052},
    // The first armoured gunship; darts from the flanks while it brakes.
    {116, 0, -300, 256, 10058},
    {101, -300, -160, 0, 10062},
    {101, 300, -160, 512, 10062},
    {101, -300, -60, 0, 10066},
    {101, 300, -60, 512, 10066},
    // A second gunship only if the first has fallen.
    {3116, 0, -300, 256, 10074},
    // Homers, and more into empty side lanes.
    {104, -200, -300, 256, 10078},
    {104, 200, -300, 256, 10078},
    {1104, -300, -40, 0, 10082},
    {5104, 300, -40, 512, 10082},
    {102, -120, -300, 256, 10086},
    // Carriers on both flanks; a mother ship between them if the centre is free.
    {118, -180, -300, 256, 10090},
    {118, 180, -300, 256, 10090},
    {3103, 0, -300, 256, 10094},
    {101, -140, -300, 256, 10098},
    {101, 140, -300, 256, 10099},
    {101, -70, -300, 256, 10101},
    {101, 70, -300, 256, 10102},
    {101, 0, -300, 256, 10104},
    // Bonus carriers for flanks cleared early: boomerangs on the left, lasers on the right.
    {1113, -180, -300, 16, 10108},
    {5113, 180, -300, 8, 10108},
    {101, 0, -300, 256, 10111},
    // Two mother ships; homers and darts hunt between them.
    {103, -150, -300, 256, 10114},
    {103, 150, -300, 256, 10114},
    {104, 0, -300, 256, 10118},
    {101, -300, -200, 0, 10121},
    {101, 300, -200, 512, 10121},
    {1118, -200, -300, 256, 10124},
    {5118, 200, -300, 256, 10124},
    {101, -60, -300, 256, 10127},
    {101, 60, -300, 256, 10127},
    {104, -240, -300, 256, 10131},
    {104, 240, -300, 256, 10131},
    {1101, -180, -300, 256, 10134},
    {5101, 180, -300, 256, 10134},
    // A carrier holds the centre; the swirler column comes only once it has fallen.
    {101, 0, -300, 256, 10137},
    {118, 0, -300, 256, 10140},
    {101, -200, -300, 256, 10144},
    {101, 200, -300, 256, 10145},
    {101, -100, -300, 256, 10148},
    {101, 100, -300, 256, 10149},
    {102, 120, -300, 256, 10153},
    {104, -200, -300, 256, 10157},
    {104, 200, -300, 256, 10157},
    {101, -300, -120, 0, 10161},
    {101, 300, -120, 512, 10161},
    {101, 0, -300, 256, 10164},
    {3106, -180, -300, 256, 10171},
    {3106, 180, -300, 256, 10171},
    {3106, -120, -300, 256, 10172},
    {3106, 0, -300, 256, 10172},
    {3106, 120, -300, 256, 10172},
    {3106, -60, -300, 256, 10173},
    {3106, 60, -300, 256, 10173},
    // The gunship pair: one on each flank, a third into the centre if it is clear.
    {104, -200, -300, 256, 10178},
    {104, 200, -300, 256, 10178},
    {116, -120, -300, 256, 10184},
    {101, 0, -300, 256, 10187},
    {116, 120, -300, 256, 10190},
    {101, -300, -160, 0, 10194},
    {101, 300, -160, 512, 10194},
    {3116, 0, -300, 256, 10198},
    {101, -100, -300, 256, 10201},
    {101, 100, -300, 256, 10201},
    // Peak: carriers, mother ships, homers and darts all at once.
    {118, -180, -300, 256, 10204},
    {118, 180, -300, 256, 10204},
    {103, 0, -300, 256, 10208},
    {101, -60, -300, 256, 10211},
    {101, 60, -300, 256, 10211},
    {104, -240, -300, 256, 10214},
    {104, 240, -300, 256, 10214},
    {1104, -300, -40, 0, 10217},
    {5104, 300, -40, 512, 10217},
    {101, -300, -200, 0, 10220},
    {101, 300, -200, 512, 10220},
    {1118, -200, -300, 256, 10224},
    {5118, 200, -300, 256, 10224},
    {3118, 0, -300, 256, 10226},
    {101, -120, -300, 256, 10228},
    {101, 120, -300, 256, 10228},
    {101, 0, -300, 256, 10230},
    {102, 0, -300, 256, 10233},
    {1103, -150, -300, 256, 10236},
    {5103, 150, -300, 256, 10236},
    {104, -200, -300, 256, 10239},
    {104, 200, -300, 256, 10239},
    {101, -300, -100, 0, 10242},
    {101, 300, -100, 512, 10242},
    {101, -180, -300, 256, 10245},
    {101, 180, -300, 256, 10245},
    {1101, -240, -300, 256, 10248},
    {5101, 240, -300, 256, 10248},
    // The last shield before the commander, with a bomb carrier beside it.
    {104, 0, -300, 256, 10250},
    {113, 0, -300, 0, 10252},
    {3113, 0, -300, 0, 10256},
    {102, -160, -300, 768, 10258},
    {101, -60, -300, 256, 10260},
    {101, 60, -300, 256, 10260},
    {101, -120, -300, 256, 10262},
    {101, 120, -300, 256, 10262},
    // The commander speaks, the sky darkens, the armoured flagship arrives.
    {100, 0, -300, 1, 10270},
    {100, 0, -300, 17, 10272},
    {1, 0, -490, 6, 10282},
});
static_assert(script_is_well_formed(stage1_script));

// Where the timeline goes once the mid-boss is beaten: the second half's first rows follow it.
inline constexpr int stage1_second_half_distance = 120000;

}  // namespace tav
