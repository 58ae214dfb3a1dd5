#include "scenes/closet.h"

#include <array>

#include "persist/persist.h"
#include "platform/platform.h"
#include "services/graphics.h"
#include "services/run_state.h"
#include "services/sound.h"

namespace tav {

namespace {

constexpr int behind_item = 18;  // drawn first so it lies behind the whole figure
constexpr int blink_period = 8;

// Grid layout: cell (column, row) starts at (264 + 91 column, 34 + 89 row); the item picture sits
// 8 pixels in and is raised or lowered per part so it lines up in its cell.
constexpr int grid_x = 264, grid_y = 34, cell_w = 91, cell_h = 89;
constexpr int item_inset_x = 8, item_inset_y = 5;
constexpr std::array<int, costume_columns> item_dy{9, -12, -28, -30};
constexpr int portrait_x = 56, portrait_y = 194;

struct ClosetPage {
  int column = 0;
  int blink = 0;
};
ClosetPage page;

bool owned(int item) { return item >= 0 && item < 20 && progress.costume_owned[item] != 0; }
int chosen_row(int column) { return progress.costume_choice[column]; }

// Steps through rows by `step` (4: up, 6: down, both mod 5) until an owned one; row 0 always is.
void step_row(int step) {
  int row = chosen_row(page.column);
  for (int tries = 0; tries < costume_rows; ++tries) {
    row = (row + step) % costume_rows;
    if (owned(costume_item(row, page.column))) break;
  }
  progress.costume_choice[page.column] = static_cast<std::int16_t>(row);
  play_effect(sound_cursor);
}

}  // namespace

void enter_closet() { page = ClosetPage{}; }

bool update_closet(const MenuPresses& p) {
  page.blink = (page.blink + 1) % blink_period;
  if (p.up) step_row(4);
  if (p.down) step_row(6);
  if (p.left || p.right) {
    page.column = (page.column + (p.left ? 3 : 5)) % costume_columns;
    play_effect(sound_cursor);
  }
  if (p.confirm || p.cancel) {
    play_effect(sound_decide);
    write_costume_choice();
    return true;
  }
  return false;
}

void draw_costume_portrait(int x, int y) {
  if (chosen_row(2) == 4 && owned(behind_item)) DrawImage(x, y, costume_images[behind_item], 1);
  for (int column = costume_columns - 1; column >= 0; --column) {
    int item = costume_item(chosen_row(column), column);
    if (item != behind_item && owned(item)) DrawImage(x, y, costume_images[item], 1);
  }
}

void draw_closet(const ClosetPictures& pictures) {
  DrawImage(0, 0, pictures.backdrop, 1);
  bool selected_hidden = (page.blink / 4) % 2 == 1;
  for (int column = 0; column < costume_columns; ++column) {
    if (column == page.column && selected_hidden) continue;
    DrawImage(grid_x + cell_w * column, grid_y + cell_h * chosen_row(column), pictures.selection_frame, 1);
  }
  for (int row = 0; row < costume_rows; ++row)
    for (int column = 0; column < costume_columns; ++column) {
      int item = costume_item(row, column);
      if (owned(item))
        DrawImage(grid_x + item_inset_x + cell_w * column, grid_y + item_inset_y + cell_h * row + item_dy[column],
                  costume_images[item], 1);
    }
  draw_costume_portrait(portrait_x, portrait_y);
}

}  // namespace tav
