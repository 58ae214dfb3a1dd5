// Boss framework globals and the boss walk.
// Placeholder until the boss module lands: the shell calls these by their real names.
#pragma once

#include <array>

namespace tav {

struct GameObject;

extern int boss_count;
extern std::array<int, 2> gauge_hp;
extern std::array<int, 2> gauge_hp_max;
extern int flash_level;
extern int cutin_pos;
extern int bounce_wall_left;
extern int bounce_wall_right;
// Shared signal of the stage-2 and final bosses; the final boss turns it to sweep its twin spirals
// (pending: declared by the bullet module, whose spiral emitters read it).
extern int boss_signal;

void reset_boss_state();  // gauge, count and the boss clearing countdown
void update_bosses();

// A boss-list object shot down: destroyed and scored like an enemy, without an item drop
// (pending: declared by the player module, whose shots call it).
void destroy_boss_part(GameObject& part);

}  // namespace tav
