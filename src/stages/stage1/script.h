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

inline constexpr StageScript stage1_script = [] {
  using namespace script_code;
  return make_script({
    //  what                x     y  param    row
    // Dawn patrol: darts drop in from the top, then from both sides.
    {enemy(dart), 0, -300, 256, 45},
    {enemy(dart), 120, -300, 256, 47},
    {enemy(dart), -120, -300, 256, 48},
    {enemy(dart), 300, -120, 0, 49},
    {enemy(dart), -300, -120, 512, 50},
    // First gifts: a shield and two pod weapons.
    {enemy(item_carrier), 0, -300, 0, 53},
    {enemy(item_carrier), -120, -300, 2, 55},
    {enemy(item_carrier), 120, -300, 3, 55},
    // Dart pairs closing on the centre.
    {enemy(dart), -180, -300, 256, 59},
    {enemy(dart), 180, -300, 256, 60},
    {enemy(dart), -60, -300, 256, 63},
    {enemy(dart), 60, -300, 256, 64},
    // Homers from the top corners.
    {enemy(homer), -200, -300, 256, 68},
    {enemy(homer), 200, -300, 256, 68},
    // A bomb carrier: shoot it before it backs away for a bomb.
    {enemy(bomb_carrier), 0, -300, 256, 73},
    // Darts from both flanks.
    {enemy(dart), -300, -200, 0, 77},
    {enemy(dart), 300, -200, 512, 77},
    {enemy(dart), -300, -100, 0, 80},
    {enemy(dart), 300, -100, 512, 80},
    // The first mother ship takes the centre; homers keep the flanks busy.
    {enemy(mother_ship), 0, -300, 256, 84},
    {enemy(homer), -240, -300, 256, 87},
    {enemy(homer), 240, -300, 256, 87},
    // Homers and darts only into empty side lanes.
    {enemy_if_lane_empty(0, homer), -300, -40, 0, 90},
    {enemy_if_lane_empty(4, homer), 300, -80, 512, 92},
    {enemy_if_lane_empty(0, dart), -180, -300, 256, 96},
    {enemy_if_lane_empty(4, dart), 180, -300, 256, 96},
    // A dart stream down both sides.
    {enemy(dart), -200, -300, 256, 100},
    {enemy(dart), 200, -300, 256, 101},
    {enemy(dart), -100, -300, 256, 103},
    {enemy(dart), 100, -300, 256, 104},
    {enemy(dart), 0, -300, 256, 106},
    // A carrier pair; a third one only once the mother ship is gone.
    {enemy(18), -160, -300, 256, 108},
    {enemy(18), 160, -300, 256, 108},
    {enemy_if_lane_empty(2, 18), 0, -300, 256, 112},
    // Homers and darts between the carriers.
    {enemy(homer), -240, -300, 256, 115},
    {enemy(homer), 240, -300, 256, 115},
    {enemy(dart), 0, -300, 256, 118},
    {enemy(dart), -120, -300, 256, 119},
    {enemy(dart), 120, -300, 256, 120},
    // Breather: a shield for the mid-boss, rockets for whoever cleared the centre.
    {enemy(item_carrier), 0, -300, 0, 124},
    {enemy_if_lane_empty(2, item_carrier), 0, -300, 5, 128},
    {enemy(dart), -200, -300, 256, 131},
    {enemy(dart), 200, -300, 256, 131},
    {enemy(dart), -80, -300, 256, 134},
    {enemy(dart), 80, -300, 256, 134},
    // Mid-point: the field clears, the mid-boss descends.
    {enemy(event), 0, -300, 0, 139},
    {boss(21), 0, -490, 6, 140},

    // After the mid-boss: two new pod weapons, then a dart wedge.
    {enemy(item_carrier), -120, -300, 7, 10045},
    {enemy(item_carrier), 120, -300, 12, 10045},
    {enemy(dart), 0, -300, 256, 10050},
    {enemy(dart), -60, -300, 256, 10051},
    {enemy(dart), 60, -300, 256, 10051},
    {enemy(dart), -120, -300, 256, 10052},
    {enemy(dart), 120, -300, 256, 10052},
    // The first armoured gunship; darts from the flanks while it brakes.
    {enemy(16), 0, -300, 256, 10058},
    {enemy(dart), -300, -160, 0, 10062},
    {enemy(dart), 300, -160, 512, 10062},
    {enemy(dart), -300, -60, 0, 10066},
    {enemy(dart), 300, -60, 512, 10066},
    // A second gunship only if the first has fallen.
    {enemy_if_lane_empty(2, 16), 0, -300, 256, 10074},
    // Homers, and more into empty side lanes.
    {enemy(homer), -200, -300, 256, 10078},
    {enemy(homer), 200, -300, 256, 10078},
    {enemy_if_lane_empty(0, homer), -300, -40, 0, 10082},
    {enemy_if_lane_empty(4, homer), 300, -40, 512, 10082},
    {enemy(bomb_carrier), -120, -300, 256, 10086},
    // Carriers on both flanks; a mother ship between them if the centre is free.
    {enemy(18), -180, -300, 256, 10090},
    {enemy(18), 180, -300, 256, 10090},
    {enemy_if_lane_empty(2, mother_ship), 0, -300, 256, 10094},
    {enemy(dart), -140, -300, 256, 10098},
    {enemy(dart), 140, -300, 256, 10099},
    {enemy(dart), -70, -300, 256, 10101},
    {enemy(dart), 70, -300, 256, 10102},
    {enemy(dart), 0, -300, 256, 10104},
    // Bonus carriers for flanks cleared early: boomerangs on the left, lasers on the right.
    {enemy_if_lane_empty(0, item_carrier), -180, -300, 16, 10108},
    {enemy_if_lane_empty(4, item_carrier), 180, -300, 8, 10108},
    {enemy(dart), 0, -300, 256, 10111},
    // Two mother ships; homers and darts hunt between them.
    {enemy(mother_ship), -150, -300, 256, 10114},
    {enemy(mother_ship), 150, -300, 256, 10114},
    {enemy(homer), 0, -300, 256, 10118},
    {enemy(dart), -300, -200, 0, 10121},
    {enemy(dart), 300, -200, 512, 10121},
    {enemy_if_lane_empty(0, 18), -200, -300, 256, 10124},
    {enemy_if_lane_empty(4, 18), 200, -300, 256, 10124},
    {enemy(dart), -60, -300, 256, 10127},
    {enemy(dart), 60, -300, 256, 10127},
    {enemy(homer), -240, -300, 256, 10131},
    {enemy(homer), 240, -300, 256, 10131},
    {enemy_if_lane_empty(0, dart), -180, -300, 256, 10134},
    {enemy_if_lane_empty(4, dart), 180, -300, 256, 10134},
    // A carrier holds the centre; the swirler column comes only once it has fallen.
    {enemy(dart), 0, -300, 256, 10137},
    {enemy(18), 0, -300, 256, 10140},
    {enemy(dart), -200, -300, 256, 10144},
    {enemy(dart), 200, -300, 256, 10145},
    {enemy(dart), -100, -300, 256, 10148},
    {enemy(dart), 100, -300, 256, 10149},
    {enemy(bomb_carrier), 120, -300, 256, 10153},
    {enemy(homer), -200, -300, 256, 10157},
    {enemy(homer), 200, -300, 256, 10157},
    {enemy(dart), -300, -120, 0, 10161},
    {enemy(dart), 300, -120, 512, 10161},
    {enemy(dart), 0, -300, 256, 10164},
    {enemy_if_lane_empty(2, swirler), -180, -300, 256, 10171},
    {enemy_if_lane_empty(2, swirler), 180, -300, 256, 10171},
    {enemy_if_lane_empty(2, swirler), -120, -300, 256, 10172},
    {enemy_if_lane_empty(2, swirler), 0, -300, 256, 10172},
    {enemy_if_lane_empty(2, swirler), 120, -300, 256, 10172},
    {enemy_if_lane_empty(2, swirler), -60, -300, 256, 10173},
    {enemy_if_lane_empty(2, swirler), 60, -300, 256, 10173},
    // The gunship pair: one on each flank, a third into the centre if it is clear.
    {enemy(homer), -200, -300, 256, 10178},
    {enemy(homer), 200, -300, 256, 10178},
    {enemy(16), -120, -300, 256, 10184},
    {enemy(dart), 0, -300, 256, 10187},
    {enemy(16), 120, -300, 256, 10190},
    {enemy(dart), -300, -160, 0, 10194},
    {enemy(dart), 300, -160, 512, 10194},
    {enemy_if_lane_empty(2, 16), 0, -300, 256, 10198},
    {enemy(dart), -100, -300, 256, 10201},
    {enemy(dart), 100, -300, 256, 10201},
    // Peak: carriers, mother ships, homers and darts all at once.
    {enemy(18), -180, -300, 256, 10204},
    {enemy(18), 180, -300, 256, 10204},
    {enemy(mother_ship), 0, -300, 256, 10208},
    {enemy(dart), -60, -300, 256, 10211},
    {enemy(dart), 60, -300, 256, 10211},
    {enemy(homer), -240, -300, 256, 10214},
    {enemy(homer), 240, -300, 256, 10214},
    {enemy_if_lane_empty(0, homer), -300, -40, 0, 10217},
    {enemy_if_lane_empty(4, homer), 300, -40, 512, 10217},
    {enemy(dart), -300, -200, 0, 10220},
    {enemy(dart), 300, -200, 512, 10220},
    {enemy_if_lane_empty(0, 18), -200, -300, 256, 10224},
    {enemy_if_lane_empty(4, 18), 200, -300, 256, 10224},
    {enemy_if_lane_empty(2, 18), 0, -300, 256, 10226},
    {enemy(dart), -120, -300, 256, 10228},
    {enemy(dart), 120, -300, 256, 10228},
    {enemy(dart), 0, -300, 256, 10230},
    {enemy(bomb_carrier), 0, -300, 256, 10233},
    {enemy_if_lane_empty(0, mother_ship), -150, -300, 256, 10236},
    {enemy_if_lane_empty(4, mother_ship), 150, -300, 256, 10236},
    {enemy(homer), -200, -300, 256, 10239},
    {enemy(homer), 200, -300, 256, 10239},
    {enemy(dart), -300, -100, 0, 10242},
    {enemy(dart), 300, -100, 512, 10242},
    {enemy(dart), -180, -300, 256, 10245},
    {enemy(dart), 180, -300, 256, 10245},
    {enemy_if_lane_empty(0, dart), -240, -300, 256, 10248},
    {enemy_if_lane_empty(4, dart), 240, -300, 256, 10248},
    // The last shield before the commander, with a bomb carrier beside it.
    {enemy(homer), 0, -300, 256, 10250},
    {enemy(item_carrier), 0, -300, 0, 10252},
    {enemy_if_lane_empty(2, item_carrier), 0, -300, 0, 10256},
    {enemy(bomb_carrier), -160, -300, 768, 10258},
    {enemy(dart), -60, -300, 256, 10260},
    {enemy(dart), 60, -300, 256, 10260},
    {enemy(dart), -120, -300, 256, 10262},
    {enemy(dart), 120, -300, 256, 10262},
    // The commander speaks, the sky darkens, the armoured flagship arrives.
    {enemy(event), 0, -300, 1, 10270},
    {enemy(event), 0, -300, 17, 10272},
    {boss(1), 0, -490, 6, 10282},
});
}();
static_assert(script_is_well_formed(stage1_script));

// Where the timeline goes once the mid-boss is beaten: the second half's first rows follow it.
inline constexpr int stage1_second_half_distance = 120000;

}  // namespace tav
