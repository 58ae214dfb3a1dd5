// The training room: practice from a chosen section of the stage (its start, the mid-boss, the
// second half, the boss) with a fixed loadout for the place, and aids that only practice offers:
// the ship's hit box, the held inputs, half speed. The practice page sets them up; the shell's
// training hooks (shell/training_room.cpp) run them during the stage.
#pragma once

#include <array>
#include <string_view>

namespace tav {

enum TrainingSection : int { section_start = 0, section_mid_boss, section_second_half, section_boss };
inline constexpr int training_section_count = 4;

struct Loadout {
  int ship_gun;                 // 1, or a ship gun 17..19
  std::array<int, 2> pods;      // pod weapons 1..16
  int shield;                   // 0..3
  std::string_view caption;     // as shown on the practice page
};

struct TrainingChoice {
  int section = section_start;
  bool hit_box = false;
  bool inputs = false;
  bool slow = false;
};
extern TrainingChoice training;  // what the practice page chose; kept between games

// The practice page's extra rows below "STAGE": 0 is the stage row itself.
inline constexpr int training_rows = 5;
int training_row();
void training_move_row(int step);       // up/down, wrapping
void training_change_row(int step);     // left/right on rows 1..4
void draw_training_rows(int stage_number);
void reset_training_menu();              // the cursor back to the stage row (the page's entry)

// Where a section starts on the stage's timeline: the scroll distance, -1 the stage's own start.
int section_scroll_distance(int stage_number, int section);
const Loadout& section_loadout(int stage_number, int section);
std::string_view section_name(int section);

// After the stage's start values: the section's place on the timeline and its loadout.
void apply_training_section(int stage_number, int section);

// The aids' drawing over the stage picture (the hit box, the held inputs) and the key hints.
void draw_training_aids(int hint_frames_left);

}  // namespace tav
