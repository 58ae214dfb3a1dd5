// The layout of each stage's own sheets: which rectangle of which file fills which slot of the
// enemy, boss, background and dialogue tables. Stage setup cuts from these rows; the asset baker
// paints the sheets from the same rows. Every file a stage loads is named here.
#pragma once

#include <array>
#include <span>

#include "services/graphics_cuts.h"

namespace tav {

namespace stage_sheet {
inline constexpr const char* scenery_a = "data/mel2.bmp";
inline constexpr const char* scenery_b = "data/mel3.bmp";
inline constexpr const char* dialogue_1 = "data/kaiwa1.bmp";
inline constexpr const char* portrait_1 = "data/stand1.dds";
inline constexpr const char* win_1 = "data/win_1.bmp";
inline constexpr const char* background_1 = "data/haikei1.bmp";
inline constexpr const char* floor_1 = "data/haikei1_.bmp";
inline constexpr const char* boss_1 = "data/boss1.bmp";
inline constexpr const char* enemies_1 = "data/teki1.bmp";
inline constexpr const char* enemies_1b = "data/teki1_.bmp";
}  // namespace stage_sheet

inline constexpr int dialogue_line_w = 451, dialogue_line_h = 105;
inline constexpr int background_strip_w = 480, background_strip_h = 120;
inline constexpr int base_tile_px = 120;
inline constexpr int scenery_px = 238;
inline constexpr int stage_portrait_w = 300, stage_portrait_h = 397;
inline constexpr int win_picture_w = 480, win_picture_h = 320;

// Extra sprites, by the (part_image, part_frame) the behaviours give them.
inline constexpr int stage1_cannon_part_image = 2;  // boss_part_images[2][0..3] left, [4..7] right
inline constexpr int stage1_hatch_part_image = 3;   // boss_part_images[3][0..3] left, [4..7] right
// Enemies' extra sprites are enemy_images[part_image][8 + part_frame] (as the common kinds' hatch
// and petal rows are laid out): the gunship's arms are part_frame 1 (left) and 2 (right).
inline constexpr int stage1_gunship_arm_frame = 9;  // enemy_images[16][9] left arm, [10] right arm

namespace detail {

using enum ImageTable;

// Falling scenery pieces (kinds 101..108), shared by stages 0 to 5.
template <std::size_t Capacity>
constexpr void add_scenery_cuts(CutListBuilder<Capacity>& b) {
  for (int i = 0; i < 8; ++i) {
    const char* file = i < 4 ? stage_sheet::scenery_a : stage_sheet::scenery_b;
    b.add(file, label, 101 + i, 0, 1 + 239 * (i % 2), 1 + 239 * (i % 4 / 2), scenery_px, scenery_px);
  }
}

// A column of sixteen strips: strip k (0..14) counted up from the bottom, strip 15 at the top.
template <std::size_t Capacity>
constexpr void add_background_cuts(CutListBuilder<Capacity>& b, const char* file) {
  for (int k = 0; k < 15; ++k)
    b.add(file, background_strip, k, 0, 0, 1800 - background_strip_h * k, background_strip_w, background_strip_h);
  b.add(file, background_strip, 15, 0, 0, 0, background_strip_w, background_strip_h);
}

template <std::size_t Capacity>
constexpr void add_dialogue_cuts(CutListBuilder<Capacity>& b, const char* file, int last_line) {
  for (int i = 0; i <= last_line; ++i)
    b.add(file, dialogue_face, i, 0, 1, 1 + 106 * i, dialogue_line_w, dialogue_line_h);
}

consteval CutListBuilder<64> build_stage0_cuts() {
  CutListBuilder<64> b;
  add_scenery_cuts(b);
  return b;
}

template <std::size_t Capacity>
constexpr void add_stage1_enemy_cuts(CutListBuilder<Capacity>& b) {
  const char* a = stage_sheet::enemies_1;
  // table, kind, frame, x, y, w, h
  b.row(a, enemy, 16, 0, 2, 1, 1, 273, 272, 176);   // armoured gunship, running lights blink
  b.row(a, enemy, 18, 0, 2, 1, 178, 137, 136, 136);  // carrier
  b.row(a, enemy, 15, 0, 2, 275, 178, 65, 64, 64);   // carrier's turret
  b.row(a, enemy, 17, 0, 2, 275, 243, 65, 64, 64);   // twin turret
  b.row(a, enemy, 16, stage1_gunship_arm_frame, 2, 405, 178, 57, 56, 96);

  const char* m = stage_sheet::enemies_1b;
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
  const char* s = stage_sheet::boss_1;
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
  add_dialogue_cuts(b, stage_sheet::dialogue_1, 7);
  b.whole(stage_sheet::portrait_1, face, face_stage_portrait, stage_portrait_w, stage_portrait_h);
  b.whole(stage_sheet::win_1, stage_picture, stage_win, win_picture_w, win_picture_h);
  add_background_cuts(b, stage_sheet::background_1);
  for (int i = 0; i < 4; ++i) b.add(stage_sheet::floor_1, base_tile, i, 0, 0, base_tile_px * i, base_tile_px, base_tile_px);
  add_stage1_boss_cuts(b);
  add_stage1_enemy_cuts(b);
  add_scenery_cuts(b);
  return b;
}

}  // namespace detail

inline constexpr std::array stage0_cuts =
    trim_cuts<detail::build_stage0_cuts().size>(detail::build_stage0_cuts());
inline constexpr std::array stage1_cuts =
    trim_cuts<detail::build_stage1_cuts().size>(detail::build_stage1_cuts());

// Every cut of a stage's sheets; stages whose pictures are not laid out yet have none.
constexpr std::span<const ImageCut> stage_cuts(int stage) {
  switch (stage) {
    case 0: return stage0_cuts;
    case 1: return stage1_cuts;
    default: return {};
  }
}

}  // namespace tav
