// The closet page of the title: one owned variant (row) per costume part (column), the composed
// portrait, and the choice stored when the page is left. A chosen row is always an owned one
// while the page runs; an unowned choice from an edited file is simply not drawn.
#pragma once

#include "scenes/menu_input.h"

namespace tav {

struct ClosetPictures {
  int backdrop = -1;
  int selection_frame = -1;
};

// Item c of the costume grid lies in column c mod 4 and row c / 4.
inline constexpr int costume_columns = 4;
inline constexpr int costume_rows = 5;
inline constexpr int costume_item(int row, int column) { return costume_columns * row + column; }

void enter_closet();
// One frame's input; true when the page is left (the choice has then been written).
bool update_closet(const MenuPresses& presses);
void draw_closet(const ClosetPictures& pictures);
// The composed portrait with its top-left corner at (x, y): column 0 on top, and item 18 (a part
// that hangs behind the figure) under everything.
void draw_costume_portrait(int x, int y);

}  // namespace tav
