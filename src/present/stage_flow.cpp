// The steps of the stage flow that happen in the drawing pass: the forced scroll speeds, the
// switch to the clear jingle, the stage-end counter and the tally that pays the clear bonus.
// All integer, all independent of the pictures, so headless and windowed runs agree.
#include <algorithm>

#include "persist/persist.h"
#include "player/player.h"
#include "present/draw_steps.h"
#include "present/text.h"
#include "services/run_state.h"
#include "services/sound.h"
#include "stage/stage.h"
#include "stage/stage_profile.h"

namespace tav::draw {

namespace {

constexpr int tally_start = 251;  // the first clear_count of the tally; the bonus is paid on it
constexpr int shield_bonus_column = 3;
constexpr int stock_bonus_column = 4;
constexpr int clear_jingle_slot = 4;
constexpr int silence_music_set = 100;

int bonus_per_unit(int column) {
  return DifficultyTable[static_cast<std::size_t>(std::clamp(difficulty, 0, 3))][static_cast<std::size_t>(column)];
}

// One tally row: count × per-unit bonus = product. Returns the product.
int draw_bonus_row(int y, int count, int per_unit) {
  const int product = count * per_unit;
  draw_number(count, 140, y, 2);
  draw_times_row(y);
  draw_number(per_unit, 240, y, 6);
  draw_number(product, 380, y, 7);
  return product;
}

// The practice menu offers every stage reached in normal play.
void raise_practice_limit() {
  if (play_mode != Normal || difficulty < 0 || difficulty > 3) return;
  const int reached = std::min(stage + 1, 6);
  if (progress.practice_limit[static_cast<std::size_t>(difficulty)] < reached) {
    progress.practice_limit[static_cast<std::size_t>(difficulty)] = reached;
    write_practice_limit(difficulty);
  }
}

}  // namespace

void force_scroll_speeds() {
  if (stage_profile(stage).scroll_forced_throughout || player_state.stage_frame <= 150) {
    stage_clock.scroll_speed = 1024;
    stage_clock.layer_speed = 512;
    stage_clock.ground_speed = 682;
  }
}

void stage_end_flow() {
  if (enemy_field.boss_phase == 0) {
    if (enemy_field.boss_time != 0)
      play_music_slot(clear_jingle_slot);
    else
      select_music_set(silence_music_set);  // stops and releases the stage music once
    if (player_state.death_timer > 0 && run_state.clear_count > 250) run_state.clear_count = 250;
    if (player_state.death_timer == 0) run_state.clear_count += 1;
  }
}

void draw_stage_end_tally() {
  if (enemy_field.boss_time < 1) {
    draw_text(138, 130, "TIME OVER");
    draw_text(138, 160, "BONUS NOTHING");
  } else {
    draw_text(209, 77, "STAGE CLEAR");
    draw_text(272, 197, "BONUS");
    draw_text(140, 230, "SHIELD");
    int bonus = draw_bonus_row(260, player_state.shield_level, bonus_per_unit(shield_bonus_column));
    if (stage_profile(stage).counts_player_stock) {
      draw_text(140, 325, "PLAYER STOCK");
      bonus += draw_bonus_row(355, lives, bonus_per_unit(stock_bonus_column));
    }
    if (run_state.clear_count != tally_start) {
      run_state.clear_count += 1;
      return;
    }
    add_score(bonus);
  }
  if (run_state.clear_count == tally_start) raise_practice_limit();
  run_state.clear_count += 1;
}

}  // namespace tav::draw
