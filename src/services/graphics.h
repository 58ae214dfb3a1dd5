// The graphics catalogue: the image tables every drawing routine picks its pictures from, and
// the loader that fills them from sprite sheets. An entry never cut holds -1 and draws nothing.
// Start-up tables are filled once (load_start_up_images); the stage tables by stage setup.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "services/graphics_cuts.h"

namespace tav {

inline constexpr int no_image = -1;
inline constexpr int frames_per_kind = 16;
inline constexpr int enemy_part_first_frame = 8;

template <std::size_t Kinds, std::size_t Frames>
using ImageGrid = std::array<std::array<int, Frames>, Kinds>;

// ---- start-up tables (rows of the sheets named in graphics_cuts.h) --------------------------
extern int loaded_stage;  // the stage whose pictures are in the stage tables; 0 none
extern ImageGrid<12, frames_per_kind> effect_images;  // kinds 0..11 (9..11: second looks of 0..2)
extern ImageGrid<38, frames_per_kind> bullet_images;  // kinds 0..24 shared, 25..37 per stage
extern ImageGrid<21, frames_per_kind> shot_images;
extern ImageGrid<32, frames_per_kind> enemy_images;  // common kinds 1..14; stage kinds by stage setup
extern ImageGrid<32, frames_per_kind> boss_images;   // by stage setup
// Extra sprites of boss-list records by (part_image, part_frame); extra sprites of enemies are
// enemy_images[part_image][8 + part_frame] (hatches, petals and arms sit at frames 8 and up).
extern ImageGrid<32, frames_per_kind> boss_part_images;  // by stage setup
extern ImageGrid<32, 6> ground_images;               // by stage setup
extern std::array<int, 109> label_images;            // popups 0..70, scenery 101..108 (stage setup)
extern std::array<int, 21> item_images;              // item types 0..20
extern std::array<int, 5> spark_images;              // the graze ring's five steps
extern std::array<int, 30> ship_images;
extern std::array<int, 30> ship_gold_images;
extern ImageGrid<2, 4> companion_images;  // [set][frame], set 1 gold
extern ImageGrid<17, 4> pod_images;       // [weapon 1..16][frame]
extern std::array<int, 6> bomb_images;
extern std::array<int, 4> blast_images;
extern std::array<int, 20> costume_images;
extern std::array<int, 10> hud_images;
extern std::array<int, 14> face_images;  // 0, 7 player portraits; 3..6, 8 faces; 1 and 9..13 by stage setup
extern std::array<int, 4> bubble_images;
extern std::array<int, 128> font_glyphs;
extern std::array<int, 4> ghost_images;
extern std::array<int, picture_count> picture_images;

// ---- stage tables (filled and released by stage setup) --------------------------------------
extern std::array<int, 16> dialogue_faces;
extern std::array<int, 16> background_strips;
extern std::array<int, 4> base_tiles;
extern std::array<int, stage_picture_count> stage_pictures;

// Roles of single entries, so drawing code names what it draws.
inline constexpr int hud_shield = 0;            // white ring, drawn tinted red or cyan
inline constexpr int hud_full_shield_glow = 2;  // 2..5: glow phase ÷ 4 pulses dim, mid, bright, mid
inline constexpr int hud_ghost_circle_a = 6;    // the warp ghost's rotating circle
inline constexpr int hud_ghost_circle_b = 7;    // its inner, unrotated circle
inline constexpr int hud_banner_extend = 8;     // "EXTEND" banner (wide)
inline constexpr int hud_banner_warning = 9;    // "WARNING" banner (wide)
inline constexpr int label_extend_banner = 0;   // narrow extra-life banner for the panel
inline constexpr int label_timer = 1;           // "TIME" beside the boss timer digits
inline constexpr int label_full_shield = 2;     // 2 and 3 blink
inline constexpr int label_hint = 24;           // "YOU" marker beside a fresh ship
inline constexpr int label_respawn = 35;        // "INVINCIBLE" marker while the ship re-enters
inline constexpr int label_bonus_first = 45;    // 45..48: the shield bonus by difficulty
inline constexpr int label_hit_mark = 55;
inline constexpr int label_digit_first = 60;  // 60..69 digits, 70 the multiplier sign
inline constexpr int label_times = 70;        // also the panel's full-shield mark
inline constexpr int bubble_window = 0;
inline constexpr int bubble_tag_left = 1;
inline constexpr int bubble_tag_right = 2;
inline constexpr int bubble_cutin_frame = 3;

// The picture of an extra sprite (no_image when there is none).
int enemy_part_image(int part_image, int part_frame);
int boss_part_image(int part_image, int part_frame);

// The slot a cut fills, or nullptr when (table, index, frame) is outside the table.
int* image_slot(ImageTable table, int index, int frame);
// The handle in a slot; no_image when empty or outside the table.
int image_at(ImageTable table, int index, int frame = 0);

// Loads every file the cuts name (each once) and fills their slots. Whole cuts put the sheet
// itself in the slot. The sheet handles are appended to `sheets` so the caller can free them.
// A file that fails to load leaves its slots at no_image.
void load_cut_list(std::span<const ImageCut> cuts, std::vector<int>& sheets);
// Sets every slot a cut list names back to no_image (the caller frees the sheets).
void clear_cut_slots(std::span<const ImageCut> cuts);

void load_start_up_images();  // after SetTransparentColour, before the option files
void release_images();        // shutdown: frees every picture and empties every table

}  // namespace tav
