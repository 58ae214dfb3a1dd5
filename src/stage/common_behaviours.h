// The behaviours of the enemy kinds every stage shares (kinds 0 to 14), one procedure each,
// called by the enemy walk with the enemy record. Each runs the record's state machine.
#pragma once

#include "objects/object.h"

namespace tav {

void update_event(GameObject& e);            // 0: field clears, dialogues, the boss approach
void update_dart(GameObject& e);             // 1
void update_bomb_carrier(GameObject& e);     // 2
void update_mother_ship(GameObject& e);      // 3
void update_homer(GameObject& e);            // 4
void update_homing_mine(GameObject& e);      // 5
void update_swirler(GameObject& e);          // 6
void update_flower_fortress(GameObject& e);  // 7
void update_dropper(GameObject& e);          // 8
void update_dropper_spawner(GameObject& e);  // 9
void update_diver(GameObject& e);            // 10
void update_orbiter(GameObject& e);          // 11
void update_orbiter_spawner(GameObject& e);  // 12
void update_item_carrier(GameObject& e);     // 13
void update_dasher(GameObject& e);           // 14

}  // namespace tav
