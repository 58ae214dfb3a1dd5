// Pictures of the story scenes: each scene's sheet of picture panels and sheet of text panels, the
// name plates, the page frames (backdrops with a transparent window for the panel), the title
// card and the transformation's flip-book. The asset baker paints these same tables.
#pragma once

#include <array>
#include <cstddef>

#include "scenes/scene_cuts.h"

namespace tav::story_cuts {

inline constexpr int scene_count = 8;  // 0 the opening, 1..6 the stage introductions, 7 the epilogue

// Where the pages draw their pieces.
inline constexpr int panel_x = 170, panel_y = 30, panel_w = 300, panel_h = 225;
inline constexpr int plate_x = 145, plate_y = 280, plate_w = 220, plate_h = 30;
inline constexpr int text_x = 170, text_y = 320, text_w = 300, text_h = 109;
// The gilded border the page frames paint around the panel window and the text.
inline constexpr int frame_border_px = 8;
// The place frames' name of the stage (two lines), right of the window's border.
inline constexpr int place_title_x = panel_x + panel_w + frame_border_px + 6, place_title_y = 90;
inline constexpr int place_title_w = 640 - 6 - place_title_x, place_title_h = 72;

// A column of equal cuts, `pitch` apart, starting at `top`.
template <std::size_t N>
consteval std::array<SceneCut, N> column(int top, int pitch, int w, int h) {
  std::array<SceneCut, N> cuts{};
  for (std::size_t k = 0; k < N; ++k) cuts[k] = {0, top + pitch * static_cast<int>(k), w, h};
  return cuts;
}
template <std::size_t N>
consteval int column_height(int top, int pitch, int h) {
  return top + pitch * static_cast<int>(N - 1) + h;
}

inline constexpr int panel_top = 0, panel_pitch = 226;
inline constexpr int text_top = 1, text_pitch = 111;
inline constexpr int plate_top = 1, plate_pitch = 30;

template <std::size_t N>
inline constexpr auto panel_column = column<N>(panel_top, panel_pitch, panel_w, panel_h);
template <std::size_t N>
inline constexpr auto text_column = column<N>(text_top, text_pitch, text_w, text_h);

template <std::size_t N>
constexpr ScenePicture panel_sheet(const char* file, const char* content) {
  return {file, panel_w, column_height<N>(panel_top, panel_pitch, panel_h), panel_column<N>, content};
}
template <std::size_t N>
constexpr ScenePicture text_sheet(const char* file) {
  return {file, text_w, column_height<N>(text_top, text_pitch, text_h), text_column<N>,
          "the scene's story text, one panel per cut, light text on a dark plate"};
}

// Panels and text panels per scene.
inline constexpr std::array<int, scene_count> panel_counts{18, 7, 10, 9, 9, 11, 12, 8};
inline constexpr std::array<int, scene_count> text_counts{15, 8, 16, 14, 12, 16, 20, 14};

// Per scene: the picture panels (0) and the text panels (1).
inline constexpr std::array<std::array<ScenePicture, 2>, scene_count> scene_sheets{{
    {panel_sheet<18>("data/demo0.bmp", "the opening: the harbour, the invasion, Tavirna and Mel set out"),
     text_sheet<15>("data/bun0.bmp")},
    {panel_sheet<7>("data/demo1.bmp", "toward the harbour coast at dawn"), text_sheet<8>("data/bun1.bmp")},
    {panel_sheet<10>("data/demo2.bmp", "the fortress plateau"), text_sheet<16>("data/bun2.bmp")},
    {panel_sheet<9>("data/demo3.bmp", "the cloud canyon"), text_sheet<14>("data/bun3.bmp")},
    {panel_sheet<9>("data/demo4.bmp", "the fleet at sea"), text_sheet<12>("data/bun4.bmp")},
    {panel_sheet<11>("data/demo5.bmp", "the clockwork foundry"), text_sheet<16>("data/bun5.bmp")},
    {panel_sheet<12>("data/demo6.bmp", "the demon's citadel"), text_sheet<20>("data/bun6.bmp")},
    {panel_sheet<8>("data/demoe.bmp", "the epilogue: home again"), text_sheet<14>("data/bune.bmp")},
}};

consteval bool sheet_counts_match() {
  for (std::size_t s = 0; s < scene_count; ++s)
    if (scene_sheets[s][0].cuts.size() != static_cast<std::size_t>(panel_counts[s]) ||
        scene_sheets[s][1].cuts.size() != static_cast<std::size_t>(text_counts[s]))
      return false;
  return true;
}
static_assert(sheet_counts_match());

inline constexpr int plate_count = 19;
inline constexpr auto plate_cuts = column<plate_count>(plate_top, plate_pitch, plate_w, plate_h);

// The page frames: what surrounds the panel window, name plate and text.
enum Frame : int { frame_day, frame_night, frame_light, frame_place, frame_dark, frame_count };

// The transformation's flip-book: 12 frames in each of three sheets, 6 in the fourth.
inline constexpr int flip_w = 300, flip_h = 225;
inline constexpr std::array<int, 3> flip_columns{1, 302, 603};
inline constexpr std::array<int, 4> flip_rows{1, 227, 453, 679};
inline constexpr int flip_frames = 42;
consteval std::array<SceneCut, 12> flip_grid(int rows) {
  std::array<SceneCut, 12> cuts{};
  for (int i = 0; i < rows * 3; ++i) cuts[i] = {flip_columns[i % 3], flip_rows[i / 3], flip_w, flip_h};
  return cuts;
}
inline constexpr auto flip_full = flip_grid(4);
inline constexpr std::array<SceneCut, 6> flip_last{{
    flip_full[0], flip_full[1], flip_full[2], flip_full[3], flip_full[4], flip_full[5]}};

// The pictures every story scene shares, in this order.
enum Shared : std::size_t {
  shared_plates,
  shared_day,
  shared_night,
  shared_light,
  shared_dark,
  shared_title_card,
  shared_count
};
inline constexpr std::array<ScenePicture, shared_count> shared_pictures{{
    {"data/name.dds", plate_w, column_height<plate_count>(plate_top, plate_pitch, plate_h), plate_cuts,
     "the speakers' name plates"},
    {"data/demo_a.bmp", 640, 480, {}, "page frame for bright moments, window for the panel"},
    {"data/demo_b.bmp", 640, 480, {}, "page frame for danger, window for the panel"},
    {"data/demo_c.bmp", 640, 480, {}, "page frame of light and magic (also the transformation's frame)"},
    {"data/pr2b.bmp", 640, 480, {}, "page frame of the demon's darkness"},
    {"data/Y1977.bmp", 640, 480, {}, "the opening's title card"},
}};
static_assert(cuts_fit(shared_pictures));

// The place frame of stages 1..6 (index 0 unused).
inline constexpr std::array<ScenePicture, 7> stage_frames{{
    {"data/pr1b.bmp", 640, 480, {}, "page frame of home: the harbour at dawn (the opening and the epilogue)"},
    {"data/subtitle1.bmp", 640, 480, {}, "page frame: stage 1, the harbour coast"},
    {"data/subtitle2.bmp", 640, 480, {}, "page frame: stage 2, the fortress plateau"},
    {"data/subtitle3.bmp", 640, 480, {}, "page frame: stage 3, the cloud canyon"},
    {"data/subtitle4.bmp", 640, 480, {}, "page frame: stage 4, the fleet at sea"},
    {"data/subtitle5.bmp", 640, 480, {}, "page frame: stage 5, the clockwork foundry"},
    {"data/subtitle6.bmp", 640, 480, {}, "page frame: stage 6, the demon's citadel"},
}};

inline constexpr std::array<ScenePicture, 5> transformation_pictures{{
    {"data/hensin1.dds", 903, 904, flip_full, "transformation frames 0-11"},
    {"data/hensin2.dds", 903, 904, flip_full, "transformation frames 12-23"},
    {"data/hensin3.dds", 903, 904, flip_full, "transformation frames 24-35"},
    {"data/hensin4.bmp", 903, 452, flip_last, "transformation flicker frames 36-41"},
    {"data/bun_hensin.bmp", text_w, text_h, {}, "the transformation's words"},
}};
static_assert(cuts_fit(transformation_pictures));

}  // namespace tav::story_cuts
