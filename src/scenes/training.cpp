/*
 * Works out where each training section starts on a stage's timeline and what loadout it gets,
 * then applies both to the running stage. apply_training_section does this by setting stage_clock
 * and the player's weapons after the stage's start values. The practice page's extra rows share
 * one cursor, menu_row, and edit the global `training`. draw_training_rows and draw_training_aids
 * read `training` back each frame, for the page and for the stage picture.
 */
#include "scenes/training.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "objects/object.h"
#include "platform/platform.h"
#include "player/player.h"
#include "player/weapons.h"
#include "present/draw_steps.h"
#include "present/text.h"
#include "services/input.h"
#include "stage/script_entry.h"
#include "stage/stage.h"
#include "stage/stage_profile.h"
#include "stage/stage_script.h"

namespace tav {

TrainingChoice training;

namespace {

// The page cursor, kept in 0..training_rows-1 by the wrapping move. Row 0 is the stage row, which
// this file never edits.
int menu_row = 0;

// How far ahead of an entry a section starts, in pixels of scrolling: time to settle in.
constexpr int mid_boss_lead_px = 120;
constexpr int boss_lead_px = 240;
// Script entry codes that first_row_with looks for. A script ends at its first entry with code 0.
constexpr int boss_code = 1;
constexpr std::array<int, 2> mid_boss_codes{21, 22};

// Fixed loadouts per section; a stage armoured from its second half wants the heavy gun there.
constexpr std::array<Loadout, training_section_count> loadouts{{
    {1, {1, 1}, 0, "SINGLE  NO SHIELD"},
    {1, {2, 2}, 1, "TWIN    SHIELD 1"},
    {17, {7, 5}, 2, "FAN ROCKET  S2"},
    {17, {8, 12}, 3, "LASER MISSILE S3"},
}};
// These replace loadouts for the second-half and boss sections on stages whose profile sets
// armoured_from_second_half. They are indexed by s - section_second_half, so the second half gets
// 0 and the boss gets 1.
constexpr std::array<Loadout, 2> stage6_late_loadouts{{
    {18, {7, 5}, 2, "HEAVY FAN ROCKET"},
    {18, {8, 12}, 3, "HEAVY LASER MISL"},
}};

constexpr std::array<std::string_view, training_section_count> section_names{"START", "MID-BOSS", "2ND HALF", "BOSS"};

// Turns a script row into the scroll distance at which that row is reached. Each row adds row_px,
// so later rows are farther along.
int distance_of_row(int row) { return row * row_px - first_row_offset_px; }

// The row of the first entry with one of the codes, or -1.
int first_row_with(int stage_number, std::initializer_list<int> codes) {
  for (const StageScriptEntry& e : stage_script(stage_number)) {
    if (e.code == 0) break;
    // The first match in script order wins, even when later entries carry the other code.
    if (std::find(codes.begin(), codes.end(), e.code) != codes.end()) return e.row;
  }
  return -1;
}

// The last entry of the first half: the mid-boss, or the event that ends the half.
int last_first_half_row(int stage_number) {
  const int jump = stage_profile(stage_number).second_half_distance;
  int row = -1;
  for (const StageScriptEntry& e : stage_script(stage_number)) {
    // Stops at the first entry at or past the second-half jump. The result is the last row before
    // it, or -1 if even the first entry is past it.
    if (e.code == 0 || distance_of_row(e.row) >= jump) break;
    row = e.row;
  }
  return row;
}

void draw_key_box(int x, int y, bool lit, std::string_view label) {
  // The box is translucent, and the blend is switched back to none afterwards so later drawing
  // stays opaque.
  SetBlendMode(blend_alpha, 180);
  DrawRectangle(x, y, x + 22, y + 22, lit ? MakeColour(240, 200, 80) : MakeColour(30, 34, 50), 1);
  SetBlendMode(blend_none, 0);
  draw_text(x + 1, y - 1, label);
}

}  // namespace

std::string_view section_name(int section) {
  return section_names[static_cast<std::size_t>(std::clamp(section, 0, training_section_count - 1))];
}

int section_scroll_distance(int stage_number, int section) {
  // Also -1 for section_start and any unknown section, through the default case.
  if (stage_number < 1 || stage_number > stage_count) return -1;
  switch (section) {
    case section_mid_boss: {
      int row = first_row_with(stage_number, {mid_boss_codes[0], mid_boss_codes[1]});
      // A stage without a mid-boss entry starts this section near the end of its first half
      // instead.
      if (row < 0) row = last_first_half_row(stage_number);
      // Clamps anything below -1 to -1, the stage's own start. For example, an entry 100 px in
      // gives 100 - 120 = -20, which becomes -1.
      return std::max(-1, distance_of_row(row) - mid_boss_lead_px);
    }
    case section_second_half:
      return stage_profile(stage_number).second_half_distance;
    case section_boss:
      return std::max(-1, distance_of_row(first_row_with(stage_number, {boss_code})) - boss_lead_px);
    default:
      return -1;
  }
}

const Loadout& section_loadout(int stage_number, int section) {
  // A section out of range falls to START or BOSS rather than indexing outside the tables.
  const int s = std::clamp(section, 0, training_section_count - 1);
  if (stage_profile(stage_number).armoured_from_second_half && s >= section_second_half)
    return stage6_late_loadouts[static_cast<std::size_t>(s - section_second_half)];
  return loadouts[static_cast<std::size_t>(s)];
}

void apply_training_section(int stage_number, int section) {
  // Leaves the stage's own start values, loadout included, untouched.
  if (section == section_start) return;  // the stage's own start, as practice always was
  const int distance = section_scroll_distance(stage_number, section);
  stage_clock.scroll_distance = distance;
  // Entries already passed never fire: start at the first one still ahead.
  const auto script = stage_script(stage_number);
  stage_clock.next_entry = 0;
  // Entries at or before the start distance count as passed. The loop stops at the code-0
  // terminator, so a distance beyond every entry leaves next_entry on that terminator.
  while (script[static_cast<std::size_t>(stage_clock.next_entry)].code != 0 &&
         distance_of_row(script[static_cast<std::size_t>(stage_clock.next_entry)].row) <= distance)
    stage_clock.next_entry += 1;
  const Loadout& l = section_loadout(stage_number, section);
  // These overwrite whatever weapons and shield the stage's start values gave.
  player_state.weapon[unit_ship] = l.ship_gun;
  gain_pod_weapon(0, l.pods[0]);
  gain_pod_weapon(1, l.pods[1]);
  player_state.shield_level = l.shield;
}

int training_row() { return menu_row; }
void reset_training_menu() { menu_row = 0; }
// Adding training_rows keeps the sum non-negative: row 0 with step -1 gives (0 - 1 + 5) % 5 = 4.
void training_move_row(int step) { menu_row = (menu_row + step + training_rows) % training_rows; }

void training_change_row(int step) {
  switch (menu_row) {
    // The section wraps the same way, so BOSS stepping right returns to START.
    case 1: training.section = (training.section + step + training_section_count) % training_section_count; break;
    case 2: training.hit_box = !training.hit_box; break;
    case 3: training.inputs = !training.inputs; break;
    case 4: training.slow = !training.slow; break;
    default: break;
  }
}

void draw_training_rows(int stage_number) {
  constexpr int x = 172;
  constexpr std::array<int, training_rows> row_y{176, 224, 288, 320, 352};
  auto on_off = [](bool b) { return b ? "ON" : "OFF"; };
  char line[40];
  // snprintf cuts anything longer than the 40-byte buffer.
  std::snprintf(line, sizeof line, "FROM %s", std::string(section_name(training.section)).c_str());
  draw_text(x, row_y[1], line);
  draw_text(x + 20, row_y[1] + 26, section_loadout(stage_number, training.section).caption);
  std::snprintf(line, sizeof line, "HIT BOX %s", on_off(training.hit_box));
  draw_text(x, row_y[2], line);
  std::snprintf(line, sizeof line, "INPUTS  %s", on_off(training.inputs));
  draw_text(x, row_y[3], line);
  std::snprintf(line, sizeof line, "SLOW    %s", on_off(training.slow));
  draw_text(x, row_y[4], line);
  // Row 0 gets no marker here.
  if (menu_row > 0) draw_text(x - 16, row_y[static_cast<std::size_t>(menu_row)], ">");
}

void draw_training_aids(int hint_frames_left) {
  if (training.hit_box) {
    const GameObject& ship = player_list.master;
    const int x = draw::px(ship.x), y = draw::px(ship.y);
    // box_w and box_h act as half sizes around the ship's centre. The minimum of 1 keeps a
    // zero-sized box visible as a small square.
    const int w = std::max(1, ship.box_w[0]), h = std::max(1, ship.box_h[0]);
    // The white rectangle, one pixel larger on every side, is drawn first, so the red one sits
    // inside it as a frame.
    DrawRectangle(x - w - 1, y - h - 1, x + w + 1, y + h + 1, MakeColour(255, 255, 255), 0);
    DrawRectangle(x - w, y - h, x + w, y + h, MakeColour(255, 40, 40), 1);
  }
  if (training.inputs) {
    constexpr int x = 520, y = 392;
    // The keys are laid out as up above down, with left and right either side of down, and Z and X
    // below.
    draw_key_box(x + 24, y, input_flags & input_up, "");
    draw_key_box(x, y + 24, input_flags & input_left, "");
    draw_key_box(x + 24, y + 24, input_flags & input_down, "");
    draw_key_box(x + 48, y + 24, input_flags & input_right, "");
    draw_key_box(x, y + 56, input_flags & input_button1, "Z");
    draw_key_box(x + 48, y + 56, input_flags & input_button2, "X");
  }
  // The caller counts hint_frames_left down, and the hints vanish once it reaches zero.
  if (hint_frames_left > 0) {
    draw_text(486, 280, "R RETRY");
    draw_text(486, 304, "1 BOX");
    draw_text(486, 328, "2 KEYS");
    draw_text(486, 352, "3 SLOW");
  }
}

}  // namespace tav
