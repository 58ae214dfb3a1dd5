// Stage 5's sheets, the clockwork foundry: which rectangle of which file fills which slot of the
// enemy, boss, ground, background and dialogue tables. Stage setup cuts from these rows; the asset
// baker paints the sheets from the same rows.
#pragma once

#include "services/stage_cut_kit.h"

namespace tav {

namespace stage5_sheet {
inline constexpr const char* dialogue = "data/kaiwa5.bmp";
inline constexpr const char* portrait = "data/stand5.dds";
inline constexpr const char* win = "data/win_5.bmp";
inline constexpr const char* background = "data/haikei5.bmp";
inline constexpr const char* boss = "data/boss5.bmp";
inline constexpr const char* enemies = "data/teki5.bmp";
inline constexpr const char* works = "data/teki5_.bmp";  // ground works and the armoured barge
}  // namespace stage5_sheet

// Extra sprites of the barge's turrets: boss_part_images[1][0] the gun barrel,
// boss_part_images[2][0..1] the missile launcher shut and open.
inline constexpr int stage5_barrel_part_image = 1;
inline constexpr int stage5_launcher_part_image = 2;
// The heavy carriers' side pods are enemy_images[20 or 22][8 + part_frame]: part_frame 0..3 the
// left pod (lamp off, lamp on, then the same scorched), 4..7 the right pod.
inline constexpr int stage5_side_pod_frames = 8;

// The dialogue sheet holds the five lines and the victory line.
inline constexpr int stage5_last_dialogue_line = 5;

namespace stage5_detail {

using namespace stage_cut_kit;
using enum ImageTable;

template <std::size_t Capacity>
constexpr void add_stage5_enemy_cuts(CutListBuilder<Capacity>& b) {
  const char* s = stage5_sheet::enemies;
  // table, kind, first frame, frames, x, y, step, w, h
  b.row(s, enemy, 15, 0, 4, 1, 1, 65, 64, 64);     // lance turret of carrier 16
  b.row(s, enemy, 17, 0, 4, 261, 1, 65, 64, 64);   // spread turret
  b.row(s, enemy, 23, 0, 4, 521, 1, 65, 64, 64);   // small turret
  b.row(s, enemy, 25, 0, 4, 781, 1, 45, 44, 44);   // bouncer: a spinning cog
  b.row(s, enemy, 19, 0, 4, 1, 67, 73, 72, 72);    // heavy turret
  b.row(s, enemy, 21, 0, 4, 293, 67, 73, 72, 72);  // burst turret
  b.row(s, enemy, 28, 0, 4, 585, 67, 73, 72, 72);  // lance turret of the big bouncer
  b.row(s, enemy, 16, 0, 4, 1, 141, 97, 96, 112);  // carrier
  b.row(s, enemy, 18, 0, 4, 389, 141, 97, 96, 112);  // carrier B
  b.row(s, enemy, 24, 0, 4, 1, 255, 97, 96, 96);   // carrier C
  b.row(s, enemy, 27, 0, 4, 389, 255, 97, 96, 96);  // bouncing carrier
  for (int i = 0; i < 2; ++i) {
    const int kind = i == 0 ? 20 : 22, y = 353 + 85 * i;
    b.row(s, enemy, kind, 0, 4, 1, y, 177, 176, 84);  // heavy carrier body
    b.row(s, enemy, kind, 8, stage5_side_pod_frames, 709, y, 41, 40, 64);  // side pods
  }
  b.row(s, enemy, 29, 0, 4, 1, 523, 181, 180, 180);  // big bouncing carrier
}

template <std::size_t Capacity>
constexpr void add_stage5_work_cuts(CutListBuilder<Capacity>& b) {
  const char* s = stage5_sheet::works;
  // Ground works, six frames each (ticking, blinking, opening).
  b.row(s, ground, 2, 0, 6, 1, 1, 97, 96, 96);    // solid block
  b.row(s, ground, 3, 0, 6, 1, 98, 97, 96, 96);   // time bomb
  b.row(s, ground, 4, 0, 6, 1, 195, 97, 96, 96);  // enemy bomb
  b.row(s, ground, 5, 0, 6, 584, 1, 49, 48, 48);  // crate
  b.row(s, ground, 6, 0, 6, 584, 50, 49, 48, 48);  // regrowing crate
  b.row(s, ground, 7, 0, 6, 584, 99, 49, 48, 48);  // hatch, a crate rising from it
  // The armoured barge.
  b.row(s, boss, 22, 0, 4, 584, 148, 61, 60, 60);   // core
  b.row(s, boss, 23, 0, 2, 584, 209, 51, 50, 20);   // armour plate
  b.row(s, boss, 25, 0, 3, 686, 209, 31, 30, 30);   // turret
  b.row(s, boss, 26, 0, 3, 779, 209, 31, 30, 36);   // missile turret
  b.add(s, boss_part, stage5_barrel_part_image, 0, 872, 209, 16, 44);
  b.row(s, boss_part, stage5_launcher_part_image, 0, 2, 889, 209, 23, 22, 30);
  b.row(s, boss, 24, 0, 3, 1, 293, 161, 160, 236);   // left hull
  b.row(s, boss, 27, 0, 3, 484, 293, 161, 160, 236);  // right hull
}

template <std::size_t Capacity>
constexpr void add_stage5_boss_cuts(CutListBuilder<Capacity>& b) {
  const char* s = stage5_sheet::boss;
  b.row(s, boss, 6, 0, 16, 1, 1, 57, 56, 84);  // core: leans 0..7, scorched 8..14, ghost 15
  constexpr int satellites[6] = {2, 3, 4, 5, 7, 8};
  for (int i = 0; i < 6; ++i)
    b.row(s, boss, satellites[i], 0, 7, 1 + 399 * (i % 2), 86 + 57 * (i / 2), 57, 56, 56);
}

consteval CutListBuilder<256> build_stage5_cuts() {
  CutListBuilder<256> b;
  add_dialogue_cuts(b, stage5_sheet::dialogue, stage5_last_dialogue_line);
  b.whole(stage5_sheet::portrait, face, face_stage_portrait, stage_portrait_w, stage_portrait_h);
  b.whole(stage5_sheet::win, stage_picture, stage_win, win_picture_w, win_picture_h);
  add_background_cuts(b, stage5_sheet::background);
  add_stage5_boss_cuts(b);
  add_stage5_work_cuts(b);
  add_stage5_enemy_cuts(b);
  add_scenery_cuts(b);
  return b;
}

}  // namespace stage5_detail

// The foundry's strips run through once before the top four repeat.
inline constexpr StripMap stage5_strip_map{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                           14, 15, 16, 13, 14, 15, 16, 13, 14, 15, 16, strip_map_end};

inline constexpr std::array stage5_cuts =
    trim_cuts<stage5_detail::build_stage5_cuts().size>(stage5_detail::build_stage5_cuts());

}  // namespace tav
