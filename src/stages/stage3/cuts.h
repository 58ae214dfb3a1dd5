// Stage 3's sheets, the cloud canyon: which rectangle of which file fills which slot of the
// enemy, boss, background and dialogue tables. Stage setup cuts from these rows; the asset baker
// paints the sheets from the same rows.
#pragma once

#include "services/stage_cut_kit.h"
#include "stages/stage3/boss_parts.h"

namespace tav {

namespace stage3_sheet {
inline constexpr const char* dialogue = "data/kaiwa3.bmp";
inline constexpr const char* portrait = "data/stand3.dds";
inline constexpr const char* win = "data/win_3.bmp";
inline constexpr const char* background = "data/haikei3.bmp";
inline constexpr const char* boss = "data/boss3.bmp";
inline constexpr const char* enemies = "data/teki3.bmp";
inline constexpr const char* enemies_b = "data/teki3_.bmp";
}  // namespace stage3_sheet

// The fortress's extra sprites, by the part_image its parts give them (boss_part_images).
inline constexpr int stage3_jaw_light_image = stage3::jaw_light_image;
inline constexpr int stage3_jaw_image = stage3::jaw_image;
inline constexpr int stage3_cannon_image = stage3::cannon_image;
inline constexpr int stage3_left_hatch_image = stage3::left_hatch_image;
inline constexpr int stage3_right_hatch_image = stage3::right_hatch_image;
inline constexpr int stage3_gun_barrel_image = stage3::gun_barrel_image;


namespace stage3_detail {

using namespace stage_cut_kit;
using enum ImageTable;

// The canyon's flyers: enemy kind, frame, x, y, w, h. Frames 0, 1 animate; 2, 3 are the same,
// damaged.
template <std::size_t Capacity>
constexpr void add_stage3_enemy_cuts(CutListBuilder<Capacity>& b) {
  const char* e = stage3_sheet::enemies;
  b.add(e, enemy, 16, 0, 1, 1, 64, 64);  // hopper
  b.add(e, enemy, 16, 1, 66, 1, 64, 64);
  b.add(e, enemy, 16, 2, 131, 1, 64, 64);
  b.add(e, enemy, 16, 3, 196, 1, 64, 64);
  b.add(e, enemy, 19, 0, 261, 1, 64, 64);  // swerver
  b.add(e, enemy, 19, 1, 326, 1, 64, 64);
  b.add(e, enemy, 19, 2, 1, 66, 64, 64);
  b.add(e, enemy, 19, 3, 66, 66, 64, 64);
  b.add(e, enemy, 17, 0, 131, 66, 96, 96);  // bomber
  b.add(e, enemy, 17, 1, 228, 66, 96, 96);
  b.add(e, enemy, 17, 2, 1, 163, 96, 96);
  b.add(e, enemy, 17, 3, 98, 163, 96, 96);
  b.add(e, enemy, 20, 0, 195, 163, 96, 96);  // bomber B, the decoy
  b.add(e, enemy, 20, 1, 292, 163, 96, 96);
  b.add(e, enemy, 20, 2, 1, 260, 96, 96);
  b.add(e, enemy, 20, 3, 98, 260, 96, 96);
  b.add(e, enemy, 22, 0, 195, 260, 40, 40);  // ring pod: 2, 3 the key pod; 4..7 damaged
  b.add(e, enemy, 22, 1, 236, 260, 40, 40);
  b.add(e, enemy, 22, 2, 277, 260, 40, 40);
  b.add(e, enemy, 22, 3, 318, 260, 40, 40);
  b.add(e, enemy, 22, 4, 359, 260, 40, 40);
  b.add(e, enemy, 22, 5, 1, 357, 40, 40);
  b.add(e, enemy, 22, 6, 42, 357, 40, 40);
  b.add(e, enemy, 22, 7, 83, 357, 40, 40);
  b.add(e, enemy, 23, 0, 124, 357, 24, 24);  // looping mine: 2, 3 broken away
  b.add(e, enemy, 23, 1, 149, 357, 24, 24);
  b.add(e, enemy, 23, 2, 174, 357, 24, 24);
  b.add(e, enemy, 23, 3, 199, 357, 24, 24);
}

// The ring carrier, the drifting-core mid-boss and its beams.
template <std::size_t Capacity>
constexpr void add_stage3_ring_and_mid_boss_cuts(CutListBuilder<Capacity>& b) {
  const char* m = stage3_sheet::enemies_b;
  b.add(m, enemy, 21, 0, 1, 1, 216, 216);  // ring carrier: 1 damaged
  b.add(m, enemy, 21, 1, 218, 1, 216, 216);
  b.add(m, boss, 22, 0, 1, 218, 120, 120);  // mid-boss core
  b.add(m, boss, 22, 1, 122, 218, 120, 120);
  b.add(m, boss, 22, 2, 243, 218, 120, 120);
  b.add(m, boss, 22, 3, 1, 339, 120, 120);
  b.add(m, boss, 23, 0, 122, 339, 72, 72);  // beam rotor: 2, 3 burning
  b.add(m, boss, 23, 1, 195, 339, 72, 72);
  b.add(m, boss, 23, 2, 268, 339, 72, 72);
  b.add(m, boss, 23, 3, 341, 339, 72, 72);
  b.add(m, boss, 24, 0, 1, 460, 72, 72);  // spinner: 2, 3 firing
  b.add(m, boss, 24, 1, 74, 460, 72, 72);
  b.add(m, boss, 24, 2, 147, 460, 72, 72);
  b.add(m, boss, 24, 3, 220, 460, 72, 72);
  b.add(m, bullet, 9, 0, 293, 460, 48, 28);  // solid beam: 0, 1 at the emitter; 2, 3 running
  b.add(m, bullet, 9, 1, 342, 460, 48, 28);
  b.add(m, bullet, 9, 2, 391, 460, 48, 28);
  b.add(m, bullet, 9, 3, 1, 533, 48, 28);
  b.add(m, bullet, 24, 0, 50, 533, 48, 16);  // warning beam
  b.add(m, bullet, 24, 1, 99, 533, 48, 16);
  b.add(m, bullet, 24, 2, 148, 533, 48, 16);
  b.add(m, bullet, 24, 3, 197, 533, 48, 16);
}

// The crab fortress: its parts, then the extra sprites its parts carry.
template <std::size_t Capacity>
constexpr void add_stage3_boss_cuts(CutListBuilder<Capacity>& b) {
  const char* s = stage3_sheet::boss;
  b.add(s, boss, 6, 0, 1, 1, 250, 144);  // fortress core: 1 damaged
  b.add(s, boss, 6, 1, 252, 1, 250, 144);
  b.add(s, boss, 7, 0, 503, 1, 120, 140);  // left hatch: 1 damaged
  b.add(s, boss, 7, 1, 1, 146, 120, 140);
  b.add(s, boss, 8, 0, 122, 146, 120, 140);  // right hatch: 1 damaged
  b.add(s, boss, 8, 1, 243, 146, 120, 140);
  b.add(s, boss, 9, 0, 364, 146, 72, 120);  // left gun: 1 damaged
  b.add(s, boss, 9, 1, 437, 146, 72, 120);
  b.add(s, boss, 10, 0, 510, 146, 72, 120);  // right gun: 1 damaged
  b.add(s, boss, 10, 1, 1, 287, 72, 120);
  b.add(s, boss, 5, 0, 74, 287, 64, 190);  // jaw: the neck
  b.add(s, boss, 5, 1, 139, 287, 64, 190);
  b.add(s, boss_part, stage3_jaw_image, 0, 204, 287, 124, 224);  // the pincers (upper jaw), sliding down to grab
  b.add(s, boss_part, stage3_jaw_image, 1, 329, 287, 100, 110);  // the lower jaw
  b.add(s, boss_part, stage3_jaw_image, 2, 430, 287, 40, 24);  // damage display, 6 whole
  b.add(s, boss_part, stage3_jaw_image, 3, 471, 287, 40, 24);
  b.add(s, boss_part, stage3_jaw_image, 4, 512, 287, 40, 24);
  b.add(s, boss_part, stage3_jaw_image, 5, 553, 287, 40, 24);
  b.add(s, boss_part, stage3_jaw_image, 6, 594, 287, 40, 24);
  b.add(s, boss_part, stage3_jaw_light_image, 0, 1, 512, 36, 24);  // grab warning light
  b.add(s, boss_part, stage3_jaw_light_image, 1, 38, 512, 36, 24);
  b.add(s, boss_part, stage3_jaw_light_image, 2, 75, 512, 36, 24);
  b.add(s, boss_part, stage3_jaw_light_image, 3, 112, 512, 36, 24);
  b.add(s, boss_part, stage3_jaw_light_image, 4, 149, 512, 36, 24);
  b.add(s, boss_part, stage3_jaw_light_image, 5, 186, 512, 36, 24);
  b.add(s, boss_part, stage3_cannon_image, 0, 223, 512, 48, 48);  // core cannons: 0..3 side C/D, 4..7 front A/B, closed to open
  b.add(s, boss_part, stage3_cannon_image, 1, 272, 512, 48, 48);
  b.add(s, boss_part, stage3_cannon_image, 2, 321, 512, 48, 48);
  b.add(s, boss_part, stage3_cannon_image, 3, 370, 512, 48, 48);
  b.add(s, boss_part, stage3_cannon_image, 4, 419, 512, 48, 48);
  b.add(s, boss_part, stage3_cannon_image, 5, 468, 512, 48, 48);
  b.add(s, boss_part, stage3_cannon_image, 6, 517, 512, 48, 48);
  b.add(s, boss_part, stage3_cannon_image, 7, 566, 512, 48, 48);
  b.add(s, boss_part, stage3_left_hatch_image, 0, 1, 561, 72, 56);  // left hatch doors
  b.add(s, boss_part, stage3_left_hatch_image, 1, 74, 561, 72, 56);
  b.add(s, boss_part, stage3_left_hatch_image, 2, 147, 561, 72, 56);
  b.add(s, boss_part, stage3_left_hatch_image, 3, 220, 561, 72, 56);
  b.add(s, boss_part, stage3_right_hatch_image, 0, 293, 561, 72, 56);  // right hatch doors
  b.add(s, boss_part, stage3_right_hatch_image, 1, 366, 561, 72, 56);
  b.add(s, boss_part, stage3_right_hatch_image, 2, 439, 561, 72, 56);
  b.add(s, boss_part, stage3_right_hatch_image, 3, 512, 561, 72, 56);
  b.add(s, boss_part, stage3_gun_barrel_image, 0, 585, 561, 28, 72);  // gun barrel: 1 firing
  b.add(s, boss_part, stage3_gun_barrel_image, 1, 1, 634, 28, 72);
  b.add(s, boss, 2, 0, 30, 634, 96, 96);  // spread turret: 1 firing
  b.add(s, boss, 2, 1, 127, 634, 96, 96);
  b.add(s, boss, 3, 0, 224, 634, 64, 64);  // laser turret: 1 warning, 2, 3 burning
  b.add(s, boss, 3, 1, 289, 634, 64, 64);
  b.add(s, boss, 3, 2, 354, 634, 64, 64);
  b.add(s, boss, 3, 3, 419, 634, 64, 64);
}

consteval CutListBuilder<200> build_stage3_cuts() {
  CutListBuilder<200> b;
  add_dialogue_cuts(b, stage3_sheet::dialogue, 5);
  b.whole(stage3_sheet::portrait, face, face_stage_portrait, stage_portrait_w, stage_portrait_h);
  b.whole(stage3_sheet::win, stage_picture, stage_win, win_picture_w, win_picture_h);
  add_background_cuts(b, stage3_sheet::background);
  add_stage3_boss_cuts(b);
  add_stage3_enemy_cuts(b);
  add_stage3_ring_and_mid_boss_cuts(b);
  add_scenery_cuts(b);
  return b;
}

}  // namespace stage3_detail

inline constexpr std::array stage3_cuts =
    trim_cuts<stage3_detail::build_stage3_cuts().size>(stage3_detail::build_stage3_cuts());

}  // namespace tav
