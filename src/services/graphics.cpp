/*
 * Holds the image tables as globals, each entry an image handle or no_image, and all of them
 * filled with no_image at static initialisation. image_slot is the one gate from a (table, index,
 * frame) triple to an entry: every load, clear and lookup goes through it, so a triple outside its
 * table is dropped instead of written. load_cut_list loads each named sheet once and fills slots
 * with the sheet or a cut of it. clear_cut_slots and release_images put no_image back, and only
 * release_images frees pictures.
 */
#include "services/graphics.h"

#include <cstring>
#include <utility>

#include "platform/platform.h"

namespace tav {

namespace {

template <typename Table>
constexpr Table empty_table() {
  Table t{};
  // The requires-expression tells a grid, which can be indexed twice, from a flat array, so one
  // helper fills both with no_image.
  if constexpr (requires { t[0][0]; }) {
    for (auto& row : t) row.fill(no_image);
  } else {
    t.fill(no_image);
  }
  return t;
}

// Slot lookup for one-dimensional tables (frame must be 0) and grids.
template <std::size_t N>
int* slot_in(std::array<int, N>& t, int index, int frame) {
  // Flat tables take only frame 0; any other frame, like an index out of range, gives nullptr.
  if (frame != 0 || index < 0 || index >= static_cast<int>(N)) return nullptr;
  return &t[static_cast<std::size_t>(index)];
}
template <std::size_t K, std::size_t F>
int* slot_in(ImageGrid<K, F>& t, int index, int frame) {
  // Grids check both the index and the frame against their bounds. An ImageGrid is an array of
  // arrays, so the flat overload, which needs int elements, never matches it.
  if (index < 0 || index >= static_cast<int>(K) || frame < 0 || frame >= static_cast<int>(F)) return nullptr;
  return &t[static_cast<std::size_t>(index)][static_cast<std::size_t>(frame)];
}

template <typename Table>
void reset(Table& t) {
  t = empty_table<Table>();
}

}  // namespace

int loaded_stage = 0;
// Every table starts as no_image before any load runs, so drawing from an unloaded table draws
// nothing.
ImageGrid<12, frames_per_kind> effect_images = empty_table<ImageGrid<12, frames_per_kind>>();
ImageGrid<38, frames_per_kind> bullet_images = empty_table<ImageGrid<38, frames_per_kind>>();
ImageGrid<21, frames_per_kind> shot_images = empty_table<ImageGrid<21, frames_per_kind>>();
ImageGrid<32, frames_per_kind> enemy_images = empty_table<ImageGrid<32, frames_per_kind>>();
ImageGrid<32, frames_per_kind> boss_images = empty_table<ImageGrid<32, frames_per_kind>>();
ImageGrid<32, frames_per_kind> boss_part_images = empty_table<ImageGrid<32, frames_per_kind>>();
ImageGrid<32, 6> ground_images = empty_table<ImageGrid<32, 6>>();
std::array<int, 109> label_images = empty_table<std::array<int, 109>>();
std::array<int, 21> item_images = empty_table<std::array<int, 21>>();
std::array<int, 5> spark_images = empty_table<std::array<int, 5>>();
std::array<int, 30> ship_images = empty_table<std::array<int, 30>>();
std::array<int, 30> ship_gold_images = empty_table<std::array<int, 30>>();
ImageGrid<2, 4> companion_images = empty_table<ImageGrid<2, 4>>();
ImageGrid<17, 4> pod_images = empty_table<ImageGrid<17, 4>>();
std::array<int, 6> bomb_images = empty_table<std::array<int, 6>>();
std::array<int, 4> blast_images = empty_table<std::array<int, 4>>();
std::array<int, 20> costume_images = empty_table<std::array<int, 20>>();
std::array<int, 10> hud_images = empty_table<std::array<int, 10>>();
std::array<int, 14> face_images = empty_table<std::array<int, 14>>();
std::array<int, 4> bubble_images = empty_table<std::array<int, 4>>();
std::array<int, 128> font_glyphs = empty_table<std::array<int, 128>>();
std::array<int, 4> ghost_images = empty_table<std::array<int, 4>>();
std::array<int, picture_count> picture_images = empty_table<std::array<int, picture_count>>();
std::array<int, 16> dialogue_faces = empty_table<std::array<int, 16>>();
std::array<int, 16> background_strips = empty_table<std::array<int, 16>>();
std::array<int, 4> base_tiles = empty_table<std::array<int, 4>>();
std::array<int, stage_picture_count> stage_pictures = empty_table<std::array<int, stage_picture_count>>();

int* image_slot(ImageTable table, int index, int frame) {
  // An enum value with no case gives nullptr, which callers treat like an out-of-range slot.
  switch (table) {
    case ImageTable::effect: return slot_in(effect_images, index, frame);
    case ImageTable::bullet: return slot_in(bullet_images, index, frame);
    case ImageTable::shot: return slot_in(shot_images, index, frame);
    case ImageTable::enemy: return slot_in(enemy_images, index, frame);
    case ImageTable::boss: return slot_in(boss_images, index, frame);
    case ImageTable::boss_part: return slot_in(boss_part_images, index, frame);
    case ImageTable::ground: return slot_in(ground_images, index, frame);
    case ImageTable::label: return slot_in(label_images, index, frame);
    case ImageTable::item: return slot_in(item_images, index, frame);
    case ImageTable::spark: return slot_in(spark_images, index, frame);
    case ImageTable::ship: return slot_in(ship_images, index, frame);
    case ImageTable::ship_gold: return slot_in(ship_gold_images, index, frame);
    case ImageTable::companion: return slot_in(companion_images, index, frame);
    case ImageTable::pod: return slot_in(pod_images, index, frame);
    case ImageTable::bomb: return slot_in(bomb_images, index, frame);
    case ImageTable::blast: return slot_in(blast_images, index, frame);
    case ImageTable::costume: return slot_in(costume_images, index, frame);
    case ImageTable::hud: return slot_in(hud_images, index, frame);
    case ImageTable::face: return slot_in(face_images, index, frame);
    case ImageTable::bubble: return slot_in(bubble_images, index, frame);
    case ImageTable::font: return slot_in(font_glyphs, index, frame);
    case ImageTable::ghost: return slot_in(ghost_images, index, frame);
    case ImageTable::picture: return slot_in(picture_images, index, frame);
    case ImageTable::dialogue_face: return slot_in(dialogue_faces, index, frame);
    case ImageTable::background_strip: return slot_in(background_strips, index, frame);
    case ImageTable::base_tile: return slot_in(base_tiles, index, frame);
    case ImageTable::stage_picture: return slot_in(stage_pictures, index, frame);
    default: return nullptr;
  }
}

int image_at(ImageTable table, int index, int frame) {
  const int* slot = image_slot(table, index, frame);
  // Null slots read as no_image, so lookups never need their own bounds check.
  return slot ? *slot : no_image;
}

int enemy_part_image(int part_image, int part_frame) {
  // Extra sprites sit at enemy frames 8 and up: part_frame 2 reads frame 10. A part_frame of 8 or
  // more reaches frame 16 or beyond and gives no_image.
  return image_at(ImageTable::enemy, part_image, enemy_part_first_frame + part_frame);
}

int boss_part_image(int part_image, int part_frame) { return image_at(ImageTable::boss_part, part_image, part_frame); }

void load_cut_list(std::span<const ImageCut> cuts, std::vector<int>& sheets) {
  // Files in order of first mention; cut lists are a few hundred rows, so a linear search will do.
  std::vector<std::pair<const char*, int>> loaded;
  // A failed load is remembered too, so a missing file is tried once and its later cuts go
  // straight to no_image. Only handles of 0 and up go into sheets for the caller to free.
  auto sheet_for = [&](const char* file) {
    for (const auto& [name, handle] : loaded)
      if (std::strcmp(name, file) == 0) return handle;
    int handle = LoadImage(file);
    loaded.emplace_back(file, handle);
    if (handle >= 0) sheets.push_back(handle);
    return handle;
  };
  for (const ImageCut& cut : cuts) {
    int* slot = image_slot(cut.table, cut.index, cut.frame);
    // Cuts outside their table are skipped before the file is looked up, so a file named only by
    // such cuts is never loaded.
    if (!slot) continue;
    // A whole cut stores the sheet handle itself, so that slot and the entry in sheets name the
    // same picture.
    int sheet = sheet_for(cut.file);
    if (sheet < 0) {
      *slot = no_image;
      continue;
    }
    *slot = cut.whole ? sheet : CutImage(cut.x, cut.y, cut.w, cut.h, sheet);
  }
}

void clear_cut_slots(std::span<const ImageCut> cuts) {
  // Only empties the slots; the cut and sheet handles stay allocated until the caller frees the
  // sheets.
  for (const ImageCut& cut : cuts)
    if (int* slot = image_slot(cut.table, cut.index, cut.frame)) *slot = no_image;
}

void load_start_up_images() {
  // The sheets stay loaded until shutdown; DeleteAllImages frees them with their cuts.
  std::vector<int> sheets;
  // The sheets vector is dropped on return; the handles are freed only by DeleteAllImages in
  // release_images.
  load_cut_list(start_up_cuts, sheets);
}

void release_images() {
  // Frees every picture first, then resets each of the 27 tables that image_slot reaches, so no
  // slot keeps a handle to a freed picture.
  DeleteAllImages();
  reset(effect_images);
  reset(bullet_images);
  reset(shot_images);
  reset(enemy_images);
  reset(boss_images);
  reset(boss_part_images);
  reset(ground_images);
  reset(label_images);
  reset(item_images);
  reset(spark_images);
  reset(ship_images);
  reset(ship_gold_images);
  reset(companion_images);
  reset(pod_images);
  reset(bomb_images);
  reset(blast_images);
  reset(costume_images);
  reset(hud_images);
  reset(face_images);
  reset(bubble_images);
  reset(font_glyphs);
  reset(ghost_images);
  reset(picture_images);
  reset(dialogue_faces);
  reset(background_strips);
  reset(base_tiles);
  reset(stage_pictures);
}

}  // namespace tav
