// Bosses: the walk of the `bosses` list, where an invisible controller drives parts that follow it,
// attack and break away. Owns the boss gauge, the count of live controllers, the white flash and
// the victory cut-in, and the moving walls that bouncing bullets read.
// Must stay true: every part ends before its parent is freed, or it sees the parent as dead.
#pragma once

#include <array>
#include <tuple>

namespace tav {

struct GameObject;

// The boss module's state; every game and every stage start from these values (reset_boss_state).
struct BossState {
  int boss_count = 0;                    // controllers alive
  std::array<int, 2> gauge_hp{};         // the boss gauge: current and full hit points
  std::array<int, 2> gauge_hp_max{};
  int flash_level = 0;                   // white full-screen flash, lowered by the drawing
  int cutin_pos = 481;                   // victory cut-in position; 481 is off screen
  int bounce_wall_left = -491520;        // sub-pixels; the stage-1 mid-boss's laser pods move them
  int bounce_wall_right = 491520;
  // Signal of the stage-2 and final bosses; the final boss turns it to sweep its twin spirals.
  int boss_signal = 0;
  int boss_signal_y = 0;
  // How far the stage-4 battleship's two hull halves stand apart (sub-pixels from the centre line).
  int hull_spread = 0;

  // The fields in the state hash's order.
  auto hashed() const {
    return std::tie(boss_count, flash_level, cutin_pos, bounce_wall_left, bounce_wall_right, boss_signal,
                    boss_signal_y, hull_spread, gauge_hp, gauge_hp_max);
  }
};
extern BossState boss_state;

void reset_boss_state();  // boss_state back to its start, at every stage start and game start
void update_bosses();

// A boss-list object shot down or rammed to below zero: destroyed and scored like an enemy, but
// never drops an item.
void destroy_boss_part(GameObject& part);

}  // namespace tav
