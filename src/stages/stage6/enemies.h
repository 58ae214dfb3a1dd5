// Stage 6's enemy kinds share the armour rule and are split over two files: the flyers
// (enemies.cpp) and the carriers, their turrets and the spawner (carriers.cpp).
#pragma once

#include "objects/object.h"

namespace tav {

inline constexpr int armoured_layer = 101;  // shots stop on it without doing damage

// The ship's main gun is the heavy gun (weapon 18 or 19), which pierces armour.
bool ship_pierces_armour();
// Lowers an armoured enemy to the ordinary air layer once the heavy gun is seen.
void wear_armour(GameObject& e);
// State 1's numbers for an armoured kind: armoured unless the heavy gun is already in hand.
void set_armoured_numbers(GameObject& e, int hp, int score);

void update_flank_turret(GameObject& t);     // 19
void update_armoured_carrier(GameObject& e);  // 20
void update_ring_turret(GameObject& t);      // 23
void update_ring_carrier(GameObject& e);     // 24
void update_hunter_spawner(GameObject& e);   // 26

}  // namespace tav
