// Stage 1's sheets, the harbour coast: which rectangle of which file fills which slot of the
// enemy, boss, background and dialogue tables. Stage setup cuts from these rows; the asset baker
// paints the sheets from the same rows.
#pragma once

#include "services/stage_cut_kit.h"

namespace tav {

namespace stage1_sheet {
inline constexpr const char* dialogue = "data/kaiwa1.bmp";
inline constexpr const char* portrait = "data/stand1.dds";
inline constexpr const char* win = "data/win_1.bmp";
inline constexpr const char* background = "data/haikei1.bmp";
inline constexpr const char* floor = "data/haikei1_.bmp";
inline constexpr const char* boss = "data/boss1.bmp";
inline constexpr const char* enemies = "data/teki1.bmp";
inline constexpr const char* enemies_b = "data/teki1_.bmp";
}  // namespace stage1_sheet

// Extra sprites, by the (part_image, part_frame) the behaviours give them.
inline constexpr int stage1_cannon_part_image = 2;  // boss_part_images[2][0..3] left, [4..7] right
inline constexpr int stage1_hatch_part_image = 3;   // boss_part_images[3][0..3] left, [4..7] right
// Enemies' extra sprites are enemy_images[part_image][8 + part_frame] (as the common kinds' hatch
// and petal rows are laid out): the gunship's arms are part_frame 1 (left) and 2 (right).
inline constexpr int stage1_gunship_arm_frame = 9;  // enemy_images[16][9] left arm, [10] right arm

namespace stage1_detail {

using namespace stage_cut_kit;
using enum ImageTable;

template <std::size_t Capacity>
constexpr void add_stage1_enemy_cuts(CutListBuilder<Capacity>& b) {
  const char* a = stage1_sheet::enemies;
  // table, kind, frame, x, y, w, h
  b.row(a, enemy, 16, 0, 2, 1, 1, 273, 272, 176);   // armoured gunship, running lights blink
  b.row(a, enemy, 18, 0, 2, 1, 178, 137, 136, 136);  // carrier
  b.row(a, enemy, 15, 0, 2, 275, 178, 65, 64, 64);   // carrier's turret
  b.row(a, enemy, 17, 0, 2, 275, 243, 65, 64, 64);   // twin turret
  b.row(a, enemy, 16, stage1_gunship_arm_frame, 2, 405, 178, 57, 56, 96);

  const char* m = stage1_sheet::enemies_b;
  // The twin-laser gunship (mid-boss) and its beam.
  b.add(m, boss, 22, 0, 1, 1, 240, 240);    // core
  b.add(m, boss, 27, 0, 242, 1, 256, 300);  // left side pod
  b.add(m, boss, 28, 0, 499, 1, 256, 300);  // right side pod
  b.add(m, boss, 23, 0, 1, 242, 84, 84);    // left laser pod
  b.add(m, boss, 24, 0, 86, 242, 84, 84);   // right laser pod
  b.add(m, boss, 25, 0, 1, 327, 76, 76);    // twin gun
  b.add(m, boss, 26, 0, 78, 327, 76, 76);   // aimed gun
  b.row(m, bullet, 9, 0, 4, 155, 327, 65, 64, 40);  // beam: 0, 1 muzzle glow; 2, 3 running beam
}

template <std::size_t Capacity>
constexpr void add_stage1_boss_cuts(CutListBuilder<Capacity>& b) {
  const char* s = stage1_sheet::boss;
  b.add(s, boss, 2, 0, 1, 1, 330, 330);      // core: the warship's hull
  b.add(s, boss, 4, 0, 332, 1, 150, 150);    // right arm
  b.add(s, boss, 4, 1, 483, 1, 150, 150);    // left arm
  b.add(s, boss, 5, 0, 332, 152, 80, 80);    // left pod
  b.add(s, boss, 6, 0, 413, 152, 80, 80);    // right pod
  b.add(s, boss, 3, 0, 494, 152, 100, 140);  // fin: the bridge tower
  b.add(s, boss, 7, 0, 634, 1, 90, 220);     // keel: the mast
  b.row(s, boss_part, stage1_cannon_part_image, 0, 8, 1, 332, 71, 70, 64);
  b.row(s, boss_part, stage1_hatch_part_image, 0, 8, 1, 397, 47, 46, 70);
}

consteval CutListBuilder<160> build_stage1_cuts() {
  CutListBuilder<160> b;
  add_dialogue_cuts(b, stage1_sheet::dialogue, 7);
  b.whole(stage1_sheet::portrait, face, face_stage_portrait, stage_portrait_w, stage_portrait_h);
  b.whole(stage1_sheet::win, stage_picture, stage_win, win_picture_w, win_picture_h);
  add_background_cuts(b, stage1_sheet::background);
  for (int i = 0; i < 4; ++i) b.add(stage1_sheet::floor, base_tile, i, 0, 0, base_tile_px * i, base_tile_px, base_tile_px);
  add_stage1_boss_cuts(b);
  add_stage1_enemy_cuts(b);
  add_scenery_cuts(b);
  return b;
}

}  // namespace stage1_detail

inline constexpr std::array stage1_cuts =
    trim_cuts<stage1_detail::build_stage1_cuts().size>(stage1_detail::build_stage1_cuts());

}  // namespace tav
