// The roulette: after a first clear that won costume items, a short slot-machine spin and then the
// won items with their names. A confirm during the spin jumps to the reveal; one late in the
// reveal ends it. In every other case it shows nothing.
#include <array>

#include "objects/fixed_math.h"
#include "platform/platform.h"
#include "scenes/closet.h"
#include "scenes/menu_input.h"
#include "scenes/roulette_cuts.h"
#include "scenes/scene_pictures.h"
#include "scenes/scenes.h"
#include "scenes/title_cuts.h"
#include "services/graphics.h"
#include "services/input.h"
#include "services/run_state.h"
#include "services/sound.h"

namespace tav {

namespace {

constexpr int spin_end = 120;     // the last spinning frame; the reveal sound plays on it
constexpr int reveal_end = 240;
constexpr int skip_spin_from = 41, skip_spin_to = 118, reveal_start = 119;
constexpr int early_end_after = 160;
constexpr int one_item_x = 285, two_items_x = 203, slot_step = 164;
constexpr int window_y = 201, item_inset_x = 8, row_label_y = 285, column_label_y = 314, label_dx = -11;
// Each part's picture sits at a different height of its cell; this brings it into the window.
constexpr std::array<int, costume_columns> item_dy{20, -1, -17, -19};

struct RoulettePictures {
  LoadedPicture backdrop, machine, window, labels;
  int row_label(int row) const { return cut_of(labels, static_cast<std::size_t>(row - 1)); }
  int column_label(int column) const { return cut_of(labels, static_cast<std::size_t>(4 + column)); }
};

RoulettePictures load_roulette_pictures() {
  return {load_scene_picture(title_cuts::pictures[title_cuts::backdrop]),
          load_scene_picture(roulette_cuts::pictures[0]), load_scene_picture(roulette_cuts::pictures[1]),
          load_scene_picture(roulette_cuts::pictures[2])};
}

void release_roulette_pictures(RoulettePictures& p) {
  for (LoadedPicture* picture : {&p.backdrop, &p.machine, &p.window, &p.labels}) release_scene_picture(*picture);
}

void draw_item(int x, int item) {
  DrawImage(x + item_inset_x, window_y + item_dy[item % costume_columns], costume_images[item], 1);
}

void draw_spinning_slot(const RoulettePictures& pictures, int x) {
  int column = mod(random() / 2, costume_columns);
  int row = mod(random() / 2, 3) + 1;
  DrawImage(x, window_y, pictures.window.whole, 1);
  draw_item(x, costume_item(row, column));
  play_effect(sound_roulette);
}

void draw_won_slot(const RoulettePictures& pictures, int x, int item) {
  DrawImage(x, window_y, pictures.window.whole, 1);
  draw_item(x, item);
  DrawImage(x + label_dx, row_label_y, pictures.row_label(item / costume_columns), 1);
  DrawImage(x + label_dx, column_label_y, pictures.column_label(item % costume_columns), 1);
}

bool valid_item(int c) { return c >= 0 && c < costume_rows * costume_columns; }

}  // namespace

void run_roulette() {
  std::array<int, 2> won{};
  int n = 0;
  for (std::int16_t c : costume_new)
    if (valid_item(c)) won[n++] = c;
  if (n == 0 || play_mode != Normal) {
    costume_new = {-1, -1};
    return;
  }
  const int left = n == 1 ? one_item_x : two_items_x;
  RoulettePictures pictures = load_roulette_pictures();
  fire_latch = 1;

  for (int f = 1;; ++f) {
    if (end_frame() < 0) break;
    if (read_menu_presses().confirm) {
      if (f > early_end_after) f = reveal_end + 1;
      else if (f >= skip_spin_from && f <= skip_spin_to) f = reveal_start;
    }
    if (IsKeyDown(key_escape)) {
      escape_request = 1;
      break;
    }
    if (f > reveal_end) break;
    DrawImage(0, 0, pictures.backdrop.whole, 1);
    DrawImage(150, 132, pictures.machine.whole, 1);
    if (f == spin_end) play_effect(sound_decide);
    for (int slot = 0; slot < n; ++slot) {
      int x = left + slot_step * slot;
      if (f <= spin_end) draw_spinning_slot(pictures, x);
      else draw_won_slot(pictures, x, won[slot]);
    }
  }
  release_roulette_pictures(pictures);
  costume_new = {-1, -1};
}

}  // namespace tav
