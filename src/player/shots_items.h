// Player shots and item pickups, the two updates the stage loop calls after the enemies.
#pragma once

#include "player/shots.h"

namespace tav {

// Items drift with the ground and are picked up when they touch the ship.
void update_items();
// The effect of taking item `item` (0 shield, 1..16 pod weapons, 17..19 ship guns, 20 bomb),
// found at (item_x, item_y).
void apply_pickup(int item, int item_x, int item_y);

}  // namespace tav
