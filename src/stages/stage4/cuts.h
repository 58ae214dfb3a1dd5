// Stage 4's sheets, the fleet at sea: which rectangle of which file fills which slot of the enemy,
// boss, ground, bullet, background and dialogue tables. Stage setup cuts from these rows; the asset
// baker paints the sheets from the same rows. The boss sheet holds the battleship (its two long
// hull halves are the side walls), the enemy sheet the walker, the shells, bomblets and the
// stage's beams. Stage 4 has no second enemy sheet.
#pragma once

#include "services/stage_cut_kit.h"

namespace tav {

namespace stage4_sheet {
inline constexpr const char* dialogue = "data/kaiwa4.bmp";
inline constexpr const char* portrait = "data/stand4.dds";
inline constexpr const char* win = "data/win_4.bmp";
inline constexpr const char* background = "data/haikei4.bmp";
inline constexpr const char* boss = "data/boss4.bmp";
inline constexpr const char* enemies = "data/teki4.bmp";
}  // namespace stage4_sheet

// Sizes the painters draw to (pixels). A hull half is drawn centred on its deck piece.
inline constexpr int stage4_hull_w = 232, stage4_hull_h = 1032;

namespace stage4_detail {

using namespace stage_cut_kit;
using enum ImageTable;

template <std::size_t Capacity>
constexpr void add_battleship_cuts(CutListBuilder<Capacity>& b) {
  const char* s = stage4_sheet::boss;
  // table, kind, frame, x, y, w, h
  for (int frame = 0; frame < 2; ++frame) {  // the walls keep their look while they collapse
    b.add(s, ground, 8, frame, 1, 1, stage4_hull_w, stage4_hull_h);    // left hull half
    b.add(s, ground, 9, frame, 234, 1, stage4_hull_w, stage4_hull_h);  // right hull half
  }
  b.add(s, boss, 22, 0, 467, 1, 400, 220);    // core: the bridge across the bow
  b.add(s, boss, 23, 0, 467, 222, 220, 150);  // left rear hull
  b.add(s, boss, 24, 0, 467, 373, 220, 150);  // right rear hull
  b.add(s, boss, 25, 0, 688, 222, 100, 130);  // left deckhouse
  b.add(s, boss, 26, 0, 789, 222, 100, 130);  // right deckhouse
  b.row(s, boss, 30, 0, 2, 688, 353, 49, 48, 170);  // inner gun A: shuttered, out
  b.row(s, boss, 31, 0, 2, 786, 353, 49, 48, 170);  // inner gun B
  b.add(s, boss, 28, 0, 467, 524, 64, 64);    // turret A's base
  b.add(s, boss, 29, 0, 532, 524, 64, 64);    // turret B's base
  b.add(s, boss_part, 28, 0, 597, 524, 28, 100);  // turret A's barrel
  b.add(s, boss_part, 29, 0, 626, 524, 28, 100);  // turret B's barrel
  b.row(s, boss, 27, 0, 4, 655, 524, 49, 48, 56);      // side launcher opening
  b.row(s, boss_part, 22, 0, 8, 467, 625, 49, 48, 40);  // the core's gun-row hatches, left 0..3, right 4..7
  b.row(s, boss_part, 23, 0, 4, 467, 666, 49, 48, 40);  // left rear hull's hatch
  b.row(s, boss_part, 24, 0, 4, 663, 666, 49, 48, 40);  // right rear hull's hatch
  b.row(s, boss_part, 25, 0, 5, 467, 707, 49, 48, 64);  // left door opening
  b.row(s, boss_part, 26, 0, 5, 467, 772, 49, 48, 64);  // right door opening
}

template <std::size_t Capacity>
constexpr void add_walker_and_enemy_cuts(CutListBuilder<Capacity>& b) {
  const char* t = stage4_sheet::enemies;
  // The walker.
  b.add(t, boss, 6, 0, 1, 1, 300, 340);     // core
  b.add(t, boss, 7, 0, 302, 1, 140, 210);   // left arm
  b.add(t, boss, 8, 0, 443, 1, 140, 210);   // right arm
  b.add(t, boss, 9, 0, 584, 1, 120, 300);   // left leg
  b.add(t, boss, 10, 0, 705, 1, 120, 300);  // right leg
  b.row(t, boss, 2, 0, 5, 1, 342, 105, 104, 104);  // fan turret opening
  b.row(t, boss, 3, 0, 5, 1, 447, 91, 90, 90);     // spinner opening
  // The battleship's shells and bomblets.
  b.row(t, enemy, 15, 0, 2, 302, 212, 77, 76, 48);  // mine shell
  b.row(t, enemy, 16, 0, 2, 456, 212, 33, 32, 40);  // bullet shell
  b.add(t, enemy, 17, 0, 522, 212, 44, 44);         // bomblet
  b.add(t, enemy, 17, 1, 302, 261, 44, 44);
  // The stage's own bullets.
  b.row(t, bullet, 28, 0, 6, 347, 261, 33, 32, 32);  // stop-and-aim shell: 0 start mark, 1..5 flight
  b.row(t, bullet, 29, 1, 6, 302, 306, 33, 32, 32);  // trail puffs fading
  b.row(t, bullet, 9, 0, 4, 584, 302, 65, 64, 40);   // beam: 0, 1 muzzle glow; 2, 3 running
  b.row(t, bullet, 24, 0, 4, 584, 343, 65, 64, 40);  // warning beam
  // Bullets are stored pointing right and turned to their heading; these all point down.
  b.row(t, bullet, 25, 0, 2, 762, 447, 13, 12, 88);  // growing bar, flat across the field
  for (int f = 0; f < 8; ++f) {
    b.add(t, bullet, 26, f, 457 + 73 * (f % 4), 447 + 25 * (f / 4), 72, 24);  // leg column: 0..3 gathering, 4..7 pouring
    b.add(t, bullet, 27, f, 457 + 73 * (f % 4), 497 + 25 * (f / 4), 72, 24);  // leg column warning
  }
}

consteval CutListBuilder<160> build_stage4_cuts() {
  CutListBuilder<160> b;
  add_dialogue_cuts(b, stage4_sheet::dialogue, 4);
  b.whole(stage4_sheet::portrait, face, face_stage_portrait, stage_portrait_w, stage_portrait_h);
  b.whole(stage4_sheet::win, stage_picture, stage_win, win_picture_w, win_picture_h);
  add_background_cuts(b, stage4_sheet::background);
  add_battleship_cuts(b);
  add_walker_and_enemy_cuts(b);
  add_scenery_cuts(b);
  return b;
}

}  // namespace stage4_detail

inline constexpr std::array stage4_cuts =
    trim_cuts<stage4_detail::build_stage4_cuts().size>(stage4_detail::build_stage4_cuts());

}  // namespace tav
