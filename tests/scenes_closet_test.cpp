// The closet page: stepping through owned rows only, the columns, the portrait's layer order and
// the stored choice.
#include "scenes/closet.h"
#include "scenes_fixture.h"
#include "services/run_state.h"

namespace tav {
namespace {

class Closet : public testing::SceneTest {
 protected:
  // Items are numbered row * 4 + column, so items 0 to 3 are row 0 of each column and stay owned
  // whatever the list holds.
  void own_only(const std::vector<int>& items) {
    progress.costume_owned.fill(0);
    for (int i = 0; i < 4; ++i) progress.costume_owned[i] = 1;
    for (int i : items) progress.costume_owned[i] = 1;
  }
  // Builds a MenuPresses with only the flag named by the member pointer set.
  static MenuPresses press(bool MenuPresses::*which) {
    MenuPresses p;
    p.*which = true;
    return p;
  }
  // The costume items drawn, in drawing order, at the portrait's place.
  std::vector<int> portrait_layers() {
    headless::clear_log();
    draw_costume_portrait(56, 194);
    std::vector<int> items;
    for (const auto& c : headless::log())
      if (c.op == "DrawImage" && c.x == 56 && c.y == 194) items.push_back(costume_drawn_item(c));
    return items;
  }
};

TEST_F(Closet, RowsStepOnlyThroughOwnedItemsAndWrap) {
  struct Case { std::vector<int> owned; int column; int start; bool MenuPresses::*key; std::vector<int> rows; };
  const Case cases[] = {
      {{}, 1, 0, &MenuPresses::down, {0, 0}},                   // only row 0: the selection stays
      {{}, 1, 0, &MenuPresses::up, {0, 0}},
      {{9, 17}, 1, 0, &MenuPresses::down, {2, 4, 0}},           // column 1 owns rows 0, 2, 4
      {{9, 17}, 1, 0, &MenuPresses::up, {4, 2, 0}},
      {{7, 11, 15, 19}, 3, 2, &MenuPresses::down, {3, 4, 0, 1}},
  };
  for (const Case& c : cases) {
    own_only(c.owned);
    progress.costume_choice = {0, 0, 0, 0};
    progress.costume_choice[c.column] = static_cast<std::int16_t>(c.start);
    enter_closet();
    // Each right press moves one column from column 0 to reach the case's column.
    for (int i = 0; i < c.column; ++i) update_closet(press(&MenuPresses::right));
    for (int expected : c.rows) {
      // Clearing the cooldowns stops the previous press's cursor sound from silencing this one, so
      // exactly one sound is expected per press.
      sound_state.sound_cooldown.fill(0);
      headless::clear_log();
      update_closet(press(c.key));
      EXPECT_EQ(progress.costume_choice[c.column], expected) << "column " << c.column;
      int cursor_sounds = 0;
      for (const auto& call : headless::log()) cursor_sounds += call.op == "PlaySound" && call.path == "data/cursol.wav";
      EXPECT_EQ(cursor_sounds, 1);
    }
  }
}

TEST_F(Closet, ColumnsWrapAndKeepTheirOwnChoice) {
  // This owns row 1 of every column (items 4 to 7) and item 8, which is row 2 of column 0.
  own_only({4, 5, 6, 7, 8});
  progress.costume_choice = {2, 1, 0, 1};
  enter_closet();
  // Left from column 0 wraps to column 3.
  update_closet(press(&MenuPresses::left));  // column 3
  update_closet(press(&MenuPresses::down));  // its next owned row: 0 (row 2 of column 3 is not owned)
  EXPECT_EQ(progress.costume_choice, (std::array<std::int16_t, 4>{2, 1, 0, 0}));
  update_closet(press(&MenuPresses::right));  // column 0
  // Column 0 starts on row 2, and moving up reaches row 1 (item 4).
  update_closet(press(&MenuPresses::up));     // row 2 of column 0 is item 8: owned; up goes to row 1
  EXPECT_EQ(progress.costume_choice, (std::array<std::int16_t, 4>{1, 1, 0, 0}));
}

TEST_F(Closet, PortraitLayersColumnZeroOnTopAndItemEighteenBehindAll) {
  progress.costume_owned.fill(1);
  struct Case { std::array<std::int16_t, 4> choice; std::vector<int> layers; };
  const Case cases[] = {
      {{0, 0, 0, 0}, {3, 2, 1, 0}},
      {{1, 2, 4, 3}, {18, 15, 9, 4}},  // row 4 of column 2 goes under everything
      {{4, 4, 3, 4}, {19, 14, 17, 16}},
  };
  for (const Case& c : cases) {
    progress.costume_choice = c.choice;
    EXPECT_EQ(portrait_layers(), c.layers);
  }
  progress.costume_owned[18] = 0;  // an unowned choice (only from an edited file) is not drawn
  progress.costume_owned[5] = 0;
  // This choice picks items 0, 5, 18 and 3. Items 5 and 18 are now unowned, so only 3 and then 0
  // are drawn.
  progress.costume_choice = {0, 1, 4, 0};
  EXPECT_EQ(portrait_layers(), (std::vector<int>{3, 0}));
}

TEST_F(Closet, LeavingWithConfirmOrCancelStoresTheChoice) {
  own_only({5, 9});
  for (bool MenuPresses::*key : {&MenuPresses::confirm, &MenuPresses::cancel}) {
    progress.costume_choice = {0, 0, 0, 0};
    enter_closet();
    update_closet(press(&MenuPresses::right));
    // Column 1 owns rows 0, 1 (item 5) and 2 (item 9), so up from row 0 wraps to row 2.
    update_closet(press(&MenuPresses::up));  // column 1: row 2
    // A frame with nothing pressed keeps the page open.
    EXPECT_FALSE(update_closet(MenuPresses{}));
    EXPECT_TRUE(update_closet(press(key)));
    EXPECT_EQ(read_text("Option/avaset.dat"), "200\n");
  }
}

TEST_F(Closet, GridShowsOwnedItemsAndTheSelectedFrameBlinks) {
  own_only({6});
  progress.costume_choice = {0, 0, 1, 0};
  ClosetPictures pictures{headless::make_image(640, 480), headless::make_image(82, 86)};
  enter_closet();
  std::vector<int> frames_on;
  for (int f = 0; f < 8; ++f) {
    update_closet(MenuPresses{});
    headless::clear_log();
    draw_closet(pictures);
    int selection_frames = 0;
    bool item6 = false;
    for (const auto& c : headless::log()) {
      // Selection frames are spaced 91 by 89 pixels. The only frame at column 2's x is the
      // selected one, which must sit on row 1.
      if (c.handle == pictures.selection_frame) {
        ++selection_frames;
        if (c.x == 264 + 91 * 2) {
          EXPECT_EQ(c.y, 34 + 89);
        }
      }
      // Item 6 is row 1 of column 2. It is drawn 8 pixels right of its frame and 28 higher than
      // the frame's 34 + 89 plus 5.
      item6 = item6 || (costume_drawn_item(c) == 6 && c.x == 272 + 182 && c.y == 39 + 89 - 28);
    }
    frames_on.push_back(selection_frames);
    EXPECT_TRUE(item6);
  }
  // Four frames show while the blink is on and three while it is off, so only the selected frame
  // blinks.
  EXPECT_EQ(frames_on, (std::vector<int>{4, 4, 4, 3, 3, 3, 3, 4}));  // blink counter 1..7, 0
}

}  // namespace
}  // namespace tav
