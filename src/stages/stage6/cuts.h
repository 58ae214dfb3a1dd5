// Stage 6's sheets, the demon's citadel: which rectangle of which file fills which slot of the
// enemy, boss, ground, background, dialogue and picture tables. Stage setup cuts from these rows;
// the asset baker paints the sheets from the same rows.
#pragma once

#include <array>

#include "services/stage_cut_kit.h"

namespace tav {

namespace stage6_sheet {
inline constexpr const char* pulse = "data/mel4.bmp";  // the gate's pulse behind the boss
inline constexpr const char* dialogue = "data/kaiwa6.bmp";
inline constexpr const char* portrait = "data/stand6.dds";
inline constexpr const char* win = "data/win_6.bmp";
inline constexpr std::array<const char*, 5> visions{"data/gaki1.bmp", "data/gaki2.bmp", "data/gaki3.bmp",
                                                    "data/gaki4.bmp", "data/gaki5.bmp"};
inline constexpr const char* background = "data/haikei6.bmp";
inline constexpr const char* boss = "data/boss6.bmp";
inline constexpr const char* enemies = "data/teki6.bmp";
inline constexpr const char* ground = "data/teki6_.bmp";
}  // namespace stage6_sheet

inline constexpr int stage6_pulse_px = 300;
inline constexpr int stage6_vision_w = 220, stage6_vision_h = 170;
inline constexpr int stage6_first_vision_face = 9;
// The citadel's wall repeats: six painted strips whose top and bottom edges all match, so the
// sixteen strip slots of the background can take them in any order.
inline constexpr int stage6_unique_strips = 6;
inline constexpr std::array<int, 16> stage6_strip_of_slot{0, 1, 2, 3, 4, 5, 2, 3, 4, 5, 1, 2, 3, 4, 5, 0};
// Enemies' extra sprites are enemy_images[part_image][8 + part_frame]: the flank carrier's side
// pods are part_frame 1 (left) and 2 (right).
inline constexpr int stage6_flank_pod_frame = 9;

namespace stage6_detail {

using namespace stage_cut_kit;
using enum ImageTable;

template <std::size_t Capacity>
constexpr void add_stage6_enemy_cuts(CutListBuilder<Capacity>& b) {
  const char* e = stage6_sheet::enemies;
  // table, kind, first frame, frames, x, y, step, w, h
  b.row(e, enemy, 15, 0, 2, 1, 1, 65, 64, 64);      // armoured dart
  b.row(e, enemy, 16, 0, 2, 131, 1, 57, 56, 56);    // armoured swayer
  b.row(e, enemy, 21, 0, 2, 245, 1, 49, 48, 40);    // armoured mine
  b.row(e, enemy, 25, 0, 2, 343, 1, 29, 28, 28);    // the arms' mine
  b.row(e, enemy, 19, 0, 2, 401, 1, 57, 56, 56);    // flank carrier's turret
  b.row(e, enemy, 23, 0, 2, 515, 1, 49, 48, 48);    // ring turret
  b.row(e, enemy, 17, 0, 4, 1, 67, 77, 76, 76);     // armoured gunner, its gun opening
  b.row(e, enemy, 22, 0, 2, 309, 67, 85, 84, 84);   // armoured raider
  b.row(e, enemy, 18, 0, 2, 1, 153, 65, 64, 112);   // armoured hunter
  b.row(e, enemy, 20, 0, 2, 131, 153, 121, 120, 120);  // armoured flank carrier
  b.row(e, enemy, 20, stage6_flank_pod_frame, 2, 373, 153, 57, 56, 96);
  b.row(e, enemy, 24, 0, 2, 487, 67, 121, 120, 120);  // armoured ring carrier
}

template <std::size_t Capacity>
constexpr void add_stage6_ground_cuts(CutListBuilder<Capacity>& b) {
  const char* g = stage6_sheet::ground;
  b.add(g, ground, 2, 0, 1, 1, 100, 100);            // armoured block
  b.row(g, ground, 3, 0, 6, 102, 1, 85, 84, 84);     // rolling ball, growing then rolling
}

template <std::size_t Capacity>
constexpr void add_stage6_boss_cuts(CutListBuilder<Capacity>& b) {
  const char* s = stage6_sheet::boss;
  b.add(s, boss, 9, 0, 212, 372, 430, 220);     // shoulder
  b.add(s, boss, 11, 0, 302, 1, 340, 350);  // lower body
  b.add(s, boss, 11, 1, 302, 1, 340, 350);  // the same with its legs drawn up (the hatches show it)
  b.add(s, boss, 12, 0, 1, 1, 300, 370);  // lower core
  b.add(s, boss, 12, 1, 1, 1, 300, 370);  // awake: the same, its vent lights up
  b.add(s, boss, 6, 0, 643, 1, 210, 250);    // the giant's core
  b.add(s, boss, 22, 0, 1, 372, 210, 250);   // the demon's core
  b.add(s, boss, 7, 0, 643, 372, 70, 130);     // left arm
  b.add(s, boss, 8, 0, 714, 372, 70, 130);     // right arm
  b.add(s, boss, 10, 0, 788, 744, 44, 44);     // arm tip
  b.add(s, boss, 2, 0, 556, 801, 36, 24);      // eye
  b.add(s, boss, 3, 0, 785, 372, 56, 56);      // shoulder turret
  b.add(s, boss_part, 3, 0, 833, 744, 24, 44);  // turret barrel
  b.row(s, boss, 4, 0, 4, 1, 744, 57, 56, 56);  // fan gun opening
  b.add(s, boss, 5, 0, 197, 801, 64, 40);      // twin cannon's mount
  b.row(s, boss_part, 6, 0, 2, 759, 623, 41, 40, 56);  // claws, left
  b.row(s, boss_part, 6, 4, 2, 229, 744, 41, 40, 56);  // claws, right
  b.row(s, boss_part, 1, 0, 2, 311, 744, 41, 40, 56);  // claws at rest, left
  b.row(s, boss_part, 1, 4, 2, 393, 744, 41, 40, 56);  // claws at rest, right
  b.row(s, boss_part, 2, 0, 6, 262, 801, 49, 48, 36);  // the maw, shut to open
  b.row(s, boss_part, 5, 0, 8, 475, 744, 33, 32, 48);  // twin barrels, left 0..3, right 4..7
  b.row(s, boss_part, 9, 0, 5, 393, 623, 49, 48, 80);  // shoulder cannons, shut to open
  b.row(s, boss_part, 10, 0, 4, 1, 623, 49, 48, 120);  // feet with their hatches
  b.row(s, boss_part, 11, 0, 4, 197, 623, 49, 48, 120);  // feet folded, the legs drawn up
  b.add(s, boss_part, 12, 0, 638, 623, 120, 60);        // the lower core's vent
  b.row(s, boss_part, 13, 0, 4, 1, 801, 49, 48, 48);  // belly light pulsing
  b.add(s, boss_part, 13, 6, 739, 744, 48, 48);        // belly light asleep
}

template <std::size_t Capacity>
constexpr void add_stage6_background_cuts(CutListBuilder<Capacity>& b) {
  for (int k = 0; k < 16; ++k)
    b.add(stage6_sheet::background, background_strip, k, 0, 0,
          background_strip_h * stage6_strip_of_slot[static_cast<std::size_t>(k)], background_strip_w,
          background_strip_h);
}

consteval CutListBuilder<160> build_stage6_cuts() {
  CutListBuilder<160> b;
  add_dialogue_cuts(b, stage6_sheet::dialogue, 15);
  b.whole(stage6_sheet::portrait, face, face_stage_portrait, stage_portrait_w, stage_portrait_h);
  b.whole(stage6_sheet::win, stage_picture, stage_win, win_picture_w, win_picture_h);
  for (int i = 0; i < 5; ++i)
    b.whole(stage6_sheet::visions[static_cast<std::size_t>(i)], face, stage6_first_vision_face + i, stage6_vision_w,
            stage6_vision_h);
  b.whole(stage6_sheet::pulse, label, 101, stage6_pulse_px, stage6_pulse_px);
  add_stage6_background_cuts(b);
  add_stage6_boss_cuts(b);
  add_stage6_enemy_cuts(b);
  add_stage6_ground_cuts(b);
  return b;
}

}  // namespace stage6_detail

inline constexpr std::array stage6_cuts =
    trim_cuts<stage6_detail::build_stage6_cuts().size>(stage6_detail::build_stage6_cuts());

}  // namespace tav
