// Bosses: the walk of the `bosses` list, where an invisible controller drives parts that follow it,
// attack and break away. Owns the boss gauge, the count of live controllers, the white flash and
// the victory cut-in, and the moving walls that bouncing bullets read.
// Must stay true: every part ends before its parent is freed, or it sees the parent as dead.
#pragma once

#include <array>

namespace tav {

struct GameObject;

extern int boss_count;                 // controllers alive
extern std::array<int, 2> gauge_hp;    // the boss gauge: current and full hit points
extern std::array<int, 2> gauge_hp_max;
extern int flash_level;                // white full-screen flash, lowered by the drawing
extern int cutin_pos;                  // victory cut-in position; 481 is off screen
extern int bounce_wall_left;           // sub-pixels; the stage-1 mid-boss's laser pods move them
extern int bounce_wall_right;
// Signal of the stage-2 and final bosses; the final boss turns it to sweep its twin spirals.
extern int boss_signal;
extern int boss_signal_y;
// How far the stage-4 battleship's two hull halves stand apart (sub-pixels from the centre line).
extern int hull_spread;

void reset_boss_state();  // gauge, count and flash, at every stage start and game start
void update_bosses();

// A boss-list object shot down or rammed to below zero: destroyed and scored like an enemy, but
// never drops an item.
void destroy_boss_part(GameObject& part);

}  // namespace tav
