// Every rectangle the game cuts from its start-up sprite sheets, as plain constexpr data.
// The game cuts its image tables from these rows and the asset baker paints its sheets from the
// same rows, so a picture the game draws can never be missing from a sheet.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "services/glyph_text.h"

namespace tav {

// Which image table a cut fills. Start-up tables first, then the tables stage setup fills,
// then single pictures drawn whole.
enum class ImageTable : std::uint8_t {
  effect,     // [effect kind][frame]
  bullet,     // [bullet kind][frame]
  shot,       // [shot kind][frame]
  enemy,      // [enemy kind][frame]
  boss,       // [boss kind][frame]
  boss_part,  // [part image][part frame]: extra sprites of boss-list records (cannons, hatches)
  ground,     // [ground kind][frame]
  label,      // [label kind]: popups 0..70, scenery pieces 101..108
  item,       // [item type]
  spark,      // [ring step]
  ship,       // [entry]: 4 × bank column + row, 28 and 29 frozen
  ship_gold,  // the same entries, gold set
  companion,  // [set][frame]
  pod,        // [weapon][frame]
  bomb,       // [height frame]
  blast,      // [frame]
  costume,    // [item]
  hud,        // [entry]
  face,       // [entry]: 0 portrait, 3..6 and 8 faces, 7 mirrored; 1 and 9..13 from the stage
  bubble,     // [entry]
  font,       // [character code]
  ghost,      // [frame] the warp ghost's own look
  picture,    // [Picture]: a sheet drawn whole or one strip of it
  // Filled by stage setup from the stage's own sheets.
  dialogue_face,     // [line]
  background_strip,  // [strip]
  base_tile,         // [tile]
  stage_picture,     // [StagePicture]
  count
};

// Single pictures the drawing code names by role.
enum Picture : std::int16_t {
  picture_panel,          // the information panel right of the field
  picture_demo_marker,    // "demo" marker, blinking during the attract demo
  picture_demo_caption,   // caption strip under the demo marker
  picture_boss_backdrop,  // tiled background behind the boss fight
  picture_boss_approach,  // full-field picture that fades in as the boss approaches
  picture_count
};

// The attract demo's marker and caption, drawn at the field's lower left in stages and in the
// story scenes; narrow enough to stay clear of the story pages' text frame (from x 162).
inline constexpr int demo_marker_x = 1, demo_marker_y = 393, demo_marker_w = 156, demo_marker_h = 26;
inline constexpr int demo_caption_x = 1, demo_caption_y = 423, demo_caption_w = 156, demo_caption_h = 52;
inline constexpr TextBox demo_caption_text_box{demo_caption_x + 10, demo_caption_y + 6, demo_caption_w - 20,
                                               demo_caption_h - 12};

inline constexpr int face_player_portrait = 0;
inline constexpr int face_stage_portrait = 1;  // filled by stage setup
inline constexpr int face_player_mirrored = 7;

// Stage pictures loaded whole (or cut once) by stage setup.
enum StagePicture : std::int16_t {
  stage_portrait,  // the commander's standing portrait in the dialogue
  stage_win,       // the victory cut-in picture
  stage_picture_count
};

// One rectangle of one sheet and the table slot it fills. `whole` means the sheet itself is
// the picture (nothing is cut; w and h give its size).
struct ImageCut {
  const char* file;
  ImageTable table;
  std::int16_t index;
  std::int16_t frame;
  std::int16_t x, y, w, h;
  bool whole = false;
};

// Builds long cut lists at compile time from the rows and grids the sheets are laid out in.
template <std::size_t Capacity>
struct CutListBuilder {
  std::array<ImageCut, Capacity> cuts{};
  std::size_t size = 0;

  constexpr void add(const char* file, ImageTable t, int index, int frame, int x, int y, int w, int h) {
    cuts[size++] = ImageCut{file,
                            t,
                            static_cast<std::int16_t>(index),
                            static_cast<std::int16_t>(frame),
                            static_cast<std::int16_t>(x),
                            static_cast<std::int16_t>(y),
                            static_cast<std::int16_t>(w),
                            static_cast<std::int16_t>(h)};
  }
  // n rectangles from (x, y), each `step` pixels further right, filling frames first_frame...
  constexpr void row(const char* file, ImageTable t, int index, int first_frame, int n, int x, int y, int step,
                     int w, int h) {
    for (int i = 0; i < n; ++i) add(file, t, index, first_frame + i, x + step * i, y, w, h);
  }
  // The same, filling consecutive indices (for one-dimensional tables) instead of frames.
  constexpr void index_row(const char* file, ImageTable t, int first_index, int n, int x, int y, int step, int w,
                           int h) {
    for (int i = 0; i < n; ++i) add(file, t, first_index + i, 0, x + step * i, y, w, h);
  }
  constexpr void whole(const char* file, ImageTable t, int index, int w, int h) {
    add(file, t, index, 0, 0, 0, w, h);
    cuts[size - 1].whole = true;
  }
};

template <std::size_t N, std::size_t Capacity>
constexpr std::array<ImageCut, N> trim_cuts(const CutListBuilder<Capacity>& b) {
  std::array<ImageCut, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = b.cuts[i];
  return out;
}

// ---- sheet files ----------------------------------------------------------------------------

namespace sheet {
inline constexpr const char* faces = "data/tavface.bmp";
inline constexpr const char* portrait = "data/stand0.dds";
inline constexpr const char* portrait_mirrored = "data/stand0R.dds";
inline constexpr const char* bubbles = "data/fuki.dds";
inline constexpr const char* panel = "data/waku.bmp";
inline constexpr const char* pods = "data/jiki_soubi.bmp";
inline constexpr const char* ship = "data/jiki.bmp";
inline constexpr const char* ship_gold = "data/jikigold.bmp";
inline constexpr const char* sparks = "data/baku.bmp";
inline constexpr const char* bonus = "data/bonus.bmp";
inline constexpr const char* enemies = "data/teki.bmp";
inline constexpr const char* shots = "data/tama_01.bmp";
inline constexpr const char* shots_b = "data/tama_01_.bmp";
inline constexpr const char* bullets = "data/tama_02.bmp";
inline constexpr const char* demo_marker = "data/demodemo.dds";
inline constexpr const char* captions = "data/capt.dds";
inline constexpr const char* blast_l = "data/bak0.bmp";
inline constexpr const char* blast_m = "data/bak1.bmp";
inline constexpr const char* blast_s = "data/bak2.bmp";
inline constexpr const char* blast_l2 = "data/bak0_.bmp";
inline constexpr const char* blast_m2 = "data/bak1_.bmp";
inline constexpr const char* blast_s2 = "data/bak2_.bmp";
inline constexpr const char* boss_backdrop = "data/mel.bmp";
inline constexpr const char* boss_approach = "data/akuma.bmp";
inline constexpr const char* costumes = "data/avatar.bmp";
inline constexpr const char* font = "data/font.dds";
}  // namespace sheet

// Sizes of the pictures drawn whole.
// The player's portrait is drawn plain and mirrored with the same face pictures laid over it at
// (193, 110), so the figure is centred on the face: the mirror keeps the face in place.
inline constexpr int portrait_w = 466, portrait_h = 397;
inline constexpr int portrait_face_x = 193, portrait_face_y = 110;
inline constexpr int boss_backdrop_px = 480;

// ---- the start-up cuts ----------------------------------------------------------------------

namespace detail {

using enum ImageTable;

template <std::size_t Capacity>
constexpr void add_effect_cuts(CutListBuilder<Capacity>& b) {
  // Explosions: twelve frames, three to a row.
  const char* large[2] = {sheet::blast_l, sheet::blast_l2};
  const char* medium[2] = {sheet::blast_m, sheet::blast_m2};
  const char* small[2] = {sheet::blast_s, sheet::blast_s2};
  for (int look = 0; look < 2; ++look) {
    for (int f = 0; f < 12; ++f) {
      b.add(large[look], effect, 0 + 9 * look, f, 200 * (f % 3), 200 * (f / 3), 200, 200);
      b.add(medium[look], effect, 1 + 9 * look, f, 96 * (f % 3), 96 * (f / 3), 96, 96);
      b.add(small[look], effect, 2 + 9 * look, f, 48 * (f % 3), 48 * (f / 3), 48, 48);
    }
  }
  b.row(sheet::sparks, effect, 3, 0, 5, 0, 130, 20, 20, 20);
  b.row(sheet::sparks, effect, 4, 0, 8, 111, 101, 21, 20, 20);
  b.row(sheet::sparks, effect, 5, 0, 5, 1, 1, 50, 49, 49);
  b.row(sheet::sparks, effect, 6, 0, 5, 1, 51, 50, 49, 49);
  b.row(sheet::sparks, effect, 7, 0, 5, 262, 462, 50, 49, 49);
  constexpr int warp_x[6] = {372, 372, 372, 372, 372, 278}, warp_y[6] = {1, 95, 189, 283, 377, 377};
  for (int f = 0; f < 6; ++f) b.add(sheet::ship, effect, 8, f, warp_x[f], warp_y[f], 93, 93);
}

template <std::size_t Capacity>
constexpr void add_bullet_cuts(CutListBuilder<Capacity>& b) {
  const char* s = sheet::bullets;
  // Frame 0 of a kind is its start mark, the flash where it was fired; 1..7 its flight.
  b.add(s, bullet, 0, 0, 1, 126, 38, 24);
  b.row(s, bullet, 0, 1, 7, 16, 0, 16, 16, 16);
  constexpr int vanish_x[8] = {141, 171, 201, 231, 141, 171, 201, 231}, vanish_y[8] = {24, 24, 24, 24, 54, 54, 54, 54};
  for (int f = 0; f < 8; ++f) b.add(s, bullet, 0, 8 + f, vanish_x[f], vanish_y[f], 29, 29);
  for (int kind = 1; kind <= 4; ++kind) {
    b.add(s, bullet, kind, 0, kind == 3 ? 1 : 40, 126, 38, 24);
    b.row(s, bullet, kind, 1, 7, 16, 16 * kind, 16, 16, 16);
  }
  b.add(s, bullet, 5, 0, 1, 152, 52, 34);
  b.add(s, bullet, 5, 1, 18, 82, 29, 17);
  b.add(s, bullet, 5, 2, 48, 82, 29, 17);
  b.add(s, bullet, 5, 3, 18, 82, 29, 17);
  b.add(s, bullet, 5, 4, 48, 82, 29, 17);
  b.row(s, bullet, 5, 5, 3, 80, 80, 16, 16, 16);
  for (int kind : {6, 8}) {
    b.add(s, bullet, kind, 0, kind == 6 ? 1 : 58, 187, 56, 41);
    for (int f = 0; f < 4; ++f) b.add(s, bullet, kind, 1 + f, 96, 1 + 32 * f, 31, 31);
  }
  b.row(s, bullet, 6, 5, 3, 80, 96, 16, 16, 16);
  b.row(s, bullet, 7, 0, 8, 0, 64, 16, 16, 16);
  b.add(s, bullet, 10, 0, 49, 100, 23, 23);
  b.add(s, bullet, 10, 1, 73, 100, 23, 23);
  b.add(s, bullet, 11, 0, 2, 241, 47, 11);
  b.add(s, bullet, 11, 1, 42, 241, 47, 11);
  b.add(s, bullet, 12, 0, 142, 1, 18, 18);
  b.add(s, bullet, 12, 1, 142, 1, 18, 18);
  b.row(s, bullet, 12, 2, 3, 142, 100, 19, 18, 18);  // the seeker's own flight frames
  b.add(s, bullet, 13, 0, 142, 1, 18, 18);
  b.row(s, bullet, 13, 1, 6, 142, 1, 19, 18, 18);
  b.add(s, bullet, 14, 0, 365, 1, 18, 18);
  b.add(s, bullet, 14, 1, 365, 1, 18, 18);
  b.add(s, bullet, 15, 0, 365, 1, 18, 18);
  b.row(s, bullet, 15, 1, 6, 365, 1, 19, 18, 18);
  b.row(s, bullet, 19, 0, 4, 257, 0, 27, 26, 256);
  b.add(s, bullet, 20, 0, 1, 152, 52, 34);
  b.row(s, bullet, 20, 1, 4, 142, 165, 29, 28, 28);
  b.row(s, bullet, 20, 5, 3, 143, 197, 27, 26, 26);
  b.row(s, bullet, 21, 0, 5, 142, 131, 17, 16, 16);
  b.row(s, bullet, 22, 0, 5, 142, 148, 17, 16, 16);
  b.add(s, bullet, 23, 0, 1, 257, 30, 98);
  b.add(s, bullet, 23, 1, 1, 356, 30, 98);
}

template <std::size_t Capacity>
constexpr void add_shot_cuts(CutListBuilder<Capacity>& b) {
  const char* a = sheet::shots;
  const char* c = sheet::shots_b;
  b.row(a, shot, 0, 0, 8, 1, 404, 32, 31, 31);
  b.row(a, shot, 1, 0, 8, 1, 1, 32, 31, 31);
  b.row(a, shot, 4, 0, 8, 1, 34, 38, 37, 37);
  b.add(a, shot, 6, 0, 498, 11, 14, 7);
  b.add(a, shot, 6, 1, 498, 11, 14, 7);
  b.row(a, shot, 7, 0, 4, 1, 78, 105, 104, 104);
  b.add(a, shot, 8, 0, 474, 395, 36, 30);
  for (int f = 1; f <= 4; ++f) b.add(a, shot, 8, f, 446, 430, 65, 10);
  for (int f = 5; f <= 7; ++f) b.add(a, shot, 8, f, 477, 281, 34, 34);
  for (int f = 0; f < 4; ++f) b.add(a, shot, 9, f, 364, 444 + 17 * f, 147, 16);
  b.row(c, shot, 10, 0, 8, 1, 1, 43, 42, 42);
  b.row(c, shot, 11, 0, 8, 1, 44, 43, 42, 42);
  b.row(a, shot, 12, 0, 8, 1, 466, 38, 37, 37);
  b.add(a, shot, 13, 0, 498, 27, 14, 7);
  b.add(a, shot, 13, 1, 498, 27, 14, 7);
  b.row(a, shot, 14, 0, 4, 1, 183, 105, 104, 102);
  b.row(a, shot, 15, 0, 4, 308, 1, 43, 42, 42);
  b.add(c, shot, 16, 0, 345, 1, 100, 100);
  b.row(c, shot, 17, 0, 8, 1, 87, 43, 42, 42);
  b.row(c, shot, 18, 0, 8, 1, 130, 43, 42, 42);
  for (int f = 0; f < 4; ++f) b.add(c, shot, 19, f, 1, 278 + 43 * f, 155, 42);
  b.row(c, shot, 20, 0, 4, 1, 173, 105, 104, 104);
}

template <std::size_t Capacity>
constexpr void add_enemy_cuts(CutListBuilder<Capacity>& b) {
  const char* s = sheet::enemies;
  struct Frame { int kind, frame, x, y, w, h; };
  constexpr Frame frames[] = {
      // kind frame   x    y    w    h
      {1, 0, 1, 1, 77, 77},        {1, 1, 1, 79, 77, 77},
      {2, 0, 313, 313, 155, 77},   {2, 1, 313, 391, 155, 77},
      {3, 0, 79, 157, 155, 155},   {3, 8, 196, 313, 38, 38},   {3, 9, 157, 313, 38, 38},
      {3, 10, 118, 313, 38, 38},   {3, 12, 118, 352, 38, 38},  {3, 13, 157, 352, 38, 38},
      {3, 14, 196, 352, 38, 38},
      {4, 0, 1, 157, 77, 77},      {4, 1, 1, 235, 77, 77},
      {5, 0, 157, 391, 38, 38},    {5, 1, 196, 391, 38, 38},   {5, 2, 157, 430, 38, 38},
      {5, 3, 196, 430, 38, 38},    {5, 4, 157, 469, 38, 38},   {5, 5, 196, 469, 38, 38},
      {6, 0, 79, 1, 77, 77},       {6, 1, 79, 79, 77, 77},
      {7, 0, 313, 1, 155, 155},    {7, 8, 235, 1, 77, 77},     {7, 9, 235, 79, 77, 77},
      {7, 10, 235, 157, 77, 77},   {7, 11, 235, 235, 77, 77},
      {10, 0, 313, 157, 77, 77},   {10, 1, 313, 235, 77, 77},
      {11, 0, 79, 391, 77, 77},    {11, 1, 391, 157, 77, 77},
      {13, 0, 1, 313, 77, 77},     {13, 1, 1, 391, 77, 77},    {13, 2, 235, 313, 77, 77},
      {13, 3, 235, 391, 77, 77},
      {14, 0, 157, 1, 77, 77},     {14, 1, 157, 79, 77, 77},
  };
  for (const Frame& f : frames) b.add(s, enemy, f.kind, f.frame, f.x, f.y, f.w, f.h);
  b.row(s, enemy, 8, 0, 4, 1, 469, 39, 38, 38);
}

template <std::size_t Capacity>
constexpr void add_label_cuts(CutListBuilder<Capacity>& b) {
  const char* k = sheet::sparks;
  const char* n = sheet::bonus;
  b.add(k, label, 0, 0, 302, 163, 75, 48);
  b.add(n, label, 1, 0, 108, 0, 44, 17);
  b.add(k, label, 2, 0, 263, 212, 198, 48);
  b.add(k, label, 3, 0, 263, 212, 198, 48);
  for (int kind = 4; kind <= 23; ++kind) b.add(k, label, kind, 0, 1, 202 + 15 * (kind - 4), 148, 14);
  b.add(k, label, 24, 0, 108, 182, 40, 15);
  for (int kind = 25; kind <= 34; ++kind) b.add(k, label, kind, 0, 117 + 18 * (kind - 25), 142, 17, 26);
  b.add(k, label, 35, 0, 1, 492, 148, 14);
  constexpr int bx[6] = {96, 96, 149, 149, 202, 202}, by[6] = {219, 237, 219, 237, 208, 237};
  for (int i = 0; i < 6; ++i) b.add(n, label, 39 + i, 0, bx[i], by[i], 53, 18);
  for (int kind = 45; kind <= 48; ++kind) b.add(k, label, kind, 0, 464, 1 + 16 * (kind - 45), 47, 15);
  b.add(k, label, 55, 0, 263, 361, 198, 98);
  for (int kind = 60; kind <= 69; ++kind) b.add(k, label, kind, 0, 492, 83 + 27 * (kind - 60), 20, 26);
  b.add(k, label, 70, 0, 492, 353, 20, 26);
}

template <std::size_t Capacity>
constexpr void add_player_cuts(CutListBuilder<Capacity>& b) {
  // Items 17 to 20 have no place in the old layout; they sit on the row below the others.
  b.add(sheet::bonus, item, 0, 0, 31, 16, 31, 31);
  b.index_row(sheet::bonus, item, 1, 8, 0, 100, 31, 31, 31);
  b.index_row(sheet::bonus, item, 9, 8, 0, 131, 31, 31, 31);
  b.index_row(sheet::bonus, item, 17, 4, 0, 162, 31, 31, 31);
  b.index_row(sheet::sparks, spark, 0, 5, 1, 101, 22, 21, 21);
  for (int set = 0; set < 2; ++set) {
    const char* file = set == 0 ? sheet::ship : sheet::ship_gold;
    ImageTable t = set == 0 ? ship : ship_gold;
    for (int c = 0; c < 7; ++c)
      for (int r = 0; r < 4; ++r) b.add(file, t, 4 * c + r, 0, 1 + 53 * c, 1 + 66 * r, 52, 65);
    b.add(file, t, 28, 0, 160, 265, 52, 65);
    b.add(file, t, 29, 0, 160, 331, 52, 65);
    b.row(file, companion, set, 0, 4, 1, 397, 53, 52, 65);
  }
  // The warp ghost's four frames use the free corner of the ship sheet.
  constexpr int ghost_x[4] = {1, 54, 1, 54}, ghost_y[4] = {265, 265, 331, 331};
  for (int f = 0; f < 4; ++f) b.add(sheet::ship, ghost, f, 0, ghost_x[f], ghost_y[f], 52, 65);
  for (int weapon = 1; weapon <= 16; ++weapon) {
    for (int f = 0; f < 4; ++f) {
      if (weapon <= 6)
        b.add(sheet::pods, pod, weapon, f, 1 + 63 * f, 127 + 63 * (weapon - 1), 62, 62);
      else
        b.add(sheet::pods, pod, weapon, f, 253 + 63 * f, 1 + 63 * (weapon - 7), 62, 62);
    }
  }
  b.add(sheet::shots, bomb, 0, 0, 0, 0, 32, 32);
  b.index_row(sheet::shots, bomb, 1, 5, 100, 194, 11, 9, 10);
  b.index_row(sheet::shots, blast, 0, 4, 1, 286, 105, 104, 104);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 4; ++c) b.add(sheet::costumes, costume, 4 * r + c, 0, 1 + 67 * c, 1 + 95 * r, 66, 94);
}

template <std::size_t Capacity>
constexpr void add_hud_cuts(CutListBuilder<Capacity>& b) {
  b.add(sheet::pods, hud, 0, 0, 104, 1, 125, 125);
  b.add(sheet::pods, hud, 2, 0, 1, 1, 28, 28);
  b.add(sheet::pods, hud, 3, 0, 1, 30, 28, 28);
  b.add(sheet::pods, hud, 4, 0, 1, 59, 28, 28);
  b.add(sheet::pods, hud, 5, 0, 1, 30, 28, 28);
  b.add(sheet::shots_b, hud, 6, 0, 157, 278, 200, 200);
  b.add(sheet::shots_b, hud, 7, 0, 358, 278, 118, 118);
  b.add(sheet::sparks, hud, 8, 0, 263, 261, 198, 48);
  b.add(sheet::sparks, hud, 9, 0, 263, 310, 198, 48);
  b.whole(sheet::portrait, face, face_player_portrait, portrait_w, portrait_h);
  b.index_row(sheet::faces, face, 3, 4, 1, 1, 81, 80, 130);
  b.whole(sheet::portrait_mirrored, face, face_player_mirrored, portrait_w, portrait_h);
  b.add(sheet::faces, face, 8, 0, 325, 1, 80, 130);
  b.add(sheet::bubbles, bubble, 0, 0, 1, 1, 478, 124);
  b.add(sheet::bubbles, bubble, 1, 0, 1, 126, 86, 35);
  b.add(sheet::bubbles, bubble, 2, 0, 88, 126, 86, 35);
  b.add(sheet::bubbles, bubble, 3, 0, 1, 162, 478, 153);
  for (int i = 0; i < 128; ++i) b.add(sheet::font, font, i, 0, 24 * (i % 16), 24 * (i / 16), 24, 24);
  b.whole(sheet::panel, picture, picture_panel, 160, 480);
  b.whole(sheet::demo_marker, picture, picture_demo_marker, demo_marker_w, demo_marker_h);
  b.add(sheet::captions, picture, picture_demo_caption, 0, 1, 115, demo_caption_w, demo_caption_h);
  b.whole(sheet::boss_backdrop, picture, picture_boss_backdrop, boss_backdrop_px, boss_backdrop_px);
  b.whole(sheet::boss_approach, picture, picture_boss_approach, 480, 480);
}

consteval CutListBuilder<1200> build_start_up_cuts() {
  CutListBuilder<1200> b;
  add_effect_cuts(b);
  add_bullet_cuts(b);
  add_shot_cuts(b);
  add_enemy_cuts(b);
  add_label_cuts(b);
  add_player_cuts(b);
  add_hud_cuts(b);
  return b;
}

}  // namespace detail

inline constexpr std::size_t start_up_cut_count = detail::build_start_up_cuts().size;
inline constexpr std::array<ImageCut, start_up_cut_count> start_up_cuts =
    trim_cuts<start_up_cut_count>(detail::build_start_up_cuts());

}  // namespace tav
