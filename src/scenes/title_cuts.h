// Pictures of the logo screens, the title and its menu pages (the closet page's are in closet_cuts.h).
// Cut indices are fixed: the title code picks cuts by these positions.
#pragma once

#include <array>

#include "scenes/scene_cuts.h"
#include "services/glyph_text.h"

namespace tav::title_cuts {

// x, y, w, h
inline constexpr std::array<SceneCut, 2> logo_sheet_cuts{{
    {0, 0, 420, 215},  // 0: the title logo
    {484, 0, 154, 30},  // 1: the subtitle strip
}};
inline constexpr std::array<SceneCut, 2> portrait_cuts{{
    {1, 1, 263, 478},    // 0: the heroine as a courier (intro)
    {1, 480, 263, 478},  // 1: the heroine in battle form (menu)
}};
// Two strips of the shared caption sheet (a start-up sheet of the graphics catalogue, which also
// cuts (1, 115, 272, 56) from it for the in-stage demo caption).
inline constexpr std::array<SceneCut, 2> caption_cuts{{
    {1, 58, 272, 56},  // 0: drawn at (1, 423) on the inner pages
    {1, 1, 272, 56},   // 1: drawn at (367, 423) on the inner pages
}};

// The inner pages' hint strips: plates painted here, their words written at run time over them, so
// they name the keys as bound.
inline constexpr std::array<int, 2> hint_strip_x{1, 367};
inline constexpr int hint_strip_y = 423;
inline constexpr double hint_text_max_scale = 0.7;
// Where the words go inside strip i: clear of the plate's rounded border.
constexpr TextBox hint_text_box(int i) {
  const SceneCut& c = caption_cuts[static_cast<std::size_t>(i)];
  return {hint_strip_x[static_cast<std::size_t>(i)] + 12, hint_strip_y + 10, c.w - 24, c.h - 20};
}
inline constexpr const char* subtitle_text = "SKY COURIER";

inline constexpr std::array<ScenePicture, 6> pictures{{
    {"data/logo.bmp", 640, 480, {}, "the studio logo, full screen, on black"},
    {"data/title_.dds", 638, 215, logo_sheet_cuts,
     "cut 0: the word TAVIRNA as a bold winged logo on transparency; cut 1: the subtitle text"},
    {"data/t_w.dds", 638, 215, logo_sheet_cuts,
     "the same logo sheet in pure white silhouettes (added over the logo as a glint)"},
    {"data/tavtav.dds", 265, 959, portrait_cuts, "two standing portraits of the heroine, facing left"},
    {"data/titleback.bmp", 640, 480, {}, "the title backdrop: dawn sky over the harbour, calm and dark at the bottom"},
    {"data/capt.dds", 274, 172, caption_cuts, "caption plates (the game writes their words), transparent background"},
}};
static_assert(cuts_fit(pictures));

// Positions in `pictures`.
inline constexpr std::size_t logo_picture = 0;
inline constexpr std::size_t logo_sheet = 1;
inline constexpr std::size_t white_logo_sheet = 2;
inline constexpr std::size_t portrait_sheet = 3;
inline constexpr std::size_t backdrop = 4;
inline constexpr std::size_t caption_sheet_picture = 5;

// Where the scene draws them.
inline constexpr int logo_x = 8, logo_y = 24;
inline constexpr int subtitle_x = 141, subtitle_y = 240;

}  // namespace tav::title_cuts
