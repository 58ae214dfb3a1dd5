// Stage 2's sheets, the fortress plateau: which rectangle of which file fills which slot of the
// enemy, ground, boss, background and dialogue tables. Stage setup cuts from these rows; the asset
// baker paints the sheets from the same rows.
#pragma once

#include "services/stage_cut_kit.h"

namespace tav {

namespace stage2_sheet {
inline constexpr const char* dialogue = "data/kaiwa2.bmp";
inline constexpr const char* portrait = "data/stand2.dds";
inline constexpr const char* win = "data/win_2.bmp";
inline constexpr const char* background = "data/haikei2.bmp";
inline constexpr const char* boss = "data/boss2.bmp";
inline constexpr const char* enemies = "data/teki2.bmp";
inline constexpr const char* enemies_b = "data/teki2_.bmp";
}  // namespace stage2_sheet

// Extra sprites of the bosses, by the part_image the behaviours give them.
inline constexpr int stage2_cannon_part_image = 6;   // the core's cannons, frames 0 (shut) .. 3 (open)
inline constexpr int stage2_barrel_part_image = 9;   // the gun's two barrels
inline constexpr int stage2_turret_part_image = 21;  // each twin craft's turret
inline constexpr int stage2_last_dialogue_line = 5;  // five lines and the victory line

namespace stage2_detail {

using namespace stage_cut_kit;
using enum ImageTable;

template <std::size_t Capacity>
constexpr void add_stage2_enemy_cuts(CutListBuilder<Capacity>& b) {
  const char* s = stage2_sheet::enemies;
  // table, kind, first frame, count, x, y, step, w, h
  b.row(s, enemy, 15, 0, 2, 1, 1, 49, 48, 48);     // walker, stepping
  b.row(s, enemy, 19, 0, 2, 99, 1, 53, 52, 52);    // swooper
  b.row(s, enemy, 20, 0, 2, 205, 1, 53, 52, 52);   // swooper B
  b.row(s, enemy, 21, 0, 4, 311, 1, 45, 44, 44);   // spinner, unfolding
  b.row(s, enemy, 17, 0, 5, 1, 55, 57, 56, 56);    // hatch, shut .. open
  b.row(s, enemy, 22, 0, 2, 286, 55, 57, 56, 56);  // three-way turret
  b.row(s, enemy, 16, 0, 2, 400, 55, 57, 56, 40);  // wall cannon
  // Ground: block, bunker, gun emplacement, wreck and half block share one 96-pixel square
  // (the gun fills its lower half, the half block its upper half); the mine's three frames.
  for (int kind = 2; kind <= 6; ++kind) b.add(s, ground, kind, 0, 1 + 97 * (kind - 2), 113, 96, 96);
  b.row(s, ground, 7, 0, 3, 1, 211, 25, 24, 24);
}

template <std::size_t Capacity>
constexpr void add_stage2_boss_cuts(CutListBuilder<Capacity>& b) {
  const char* s = stage2_sheet::boss;
  b.add(s, boss, 6, 0, 1, 1, 364, 164);      // core: the armoured platform
  b.add(s, boss, 6, 1, 1, 166, 364, 164);    // core, battered
  b.add(s, boss, 2, 0, 366, 1, 144, 144);    // top turret's dome
  b.add(s, boss, 9, 0, 366, 146, 132, 104);  // gun mount
  b.add(s, boss, 9, 1, 366, 251, 132, 104);  // gun mount, battered
  b.row(s, boss, 7, 0, 2, 1, 356, 125, 124, 124);    // left pod, whole and battered
  b.row(s, boss, 8, 0, 2, 251, 356, 125, 124, 124);  // right pod
  b.row(s, boss_part, stage2_cannon_part_image, 0, 4, 1, 481, 57, 56, 56);
  b.add(s, boss_part, stage2_barrel_part_image, 0, 229, 481, 28, 64);

  const char* m = stage2_sheet::enemies_b;
  b.add(m, boss, 21, 0, 1, 1, 176, 176);    // twin craft A
  b.add(m, boss, 21, 1, 178, 1, 176, 176);  // its wreck
  b.add(m, boss, 22, 0, 1, 178, 176, 176);  // twin craft B
  b.add(m, boss, 22, 1, 178, 178, 176, 176);
  b.add(m, boss_part, stage2_turret_part_image, 0, 355, 1, 72, 72);
}

consteval CutListBuilder<128> build_stage2_cuts() {
  CutListBuilder<128> b;
  add_dialogue_cuts(b, stage2_sheet::dialogue, stage2_last_dialogue_line);
  b.whole(stage2_sheet::portrait, face, face_stage_portrait, stage_portrait_w, stage_portrait_h);
  b.whole(stage2_sheet::win, stage_picture, stage_win, win_picture_w, win_picture_h);
  add_background_cuts(b, stage2_sheet::background);
  add_stage2_boss_cuts(b);
  add_stage2_enemy_cuts(b);
  add_scenery_cuts(b);
  return b;
}

}  // namespace stage2_detail

inline constexpr std::array stage2_cuts =
    trim_cuts<stage2_detail::build_stage2_cuts().size>(stage2_detail::build_stage2_cuts());

}  // namespace tav
