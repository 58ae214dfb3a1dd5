// What every stage's cut table shares: the scenery sheets, the sizes of the standard pictures, and
// the helpers that lay out background columns and dialogue sheets. Each stage's own table lives in
// its room (src/stages/stageN/cuts.h) and reaches the engine through the stage's row.
#pragma once

#include <array>
#include <span>

#include "services/graphics_cuts.h"

namespace tav {

namespace stage_sheet {
inline constexpr const char* scenery_a = "data/mel2.bmp";
inline constexpr const char* scenery_b = "data/mel3.bmp";
}  // namespace stage_sheet

inline constexpr int dialogue_line_w = 451, dialogue_line_h = 105;
inline constexpr int background_strip_w = 480, background_strip_h = 120;
inline constexpr int base_tile_px = 120;
inline constexpr int scenery_px = 238;
inline constexpr int stage_portrait_w = 300, stage_portrait_h = 397;
inline constexpr int win_picture_w = 480, win_picture_h = 320;

// Background maps: entries v = 1..16 show strip v - 1, 0 nothing, strip_map_end stops the
// scrolling. The index wraps over the last strip_map_loop entries before reaching the marker, so
// the top strips repeat.
inline constexpr int strip_map_length = 24;
inline constexpr int strip_map_loop = 4;
inline constexpr int strip_map_end = 10000;
using StripMap = std::array<int, strip_map_length + 1>;
inline constexpr StripMap common_strip_map{1, 2, 3, 4, 5, 6, 7, 8, 5, 6, 7, 8, 5,
                                           6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, strip_map_end};

namespace stage_cut_kit {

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

}  // namespace stage_cut_kit

}  // namespace tav
