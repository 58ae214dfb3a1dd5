// Weapons and equipment: what the ship and each pod fire, where the pods sit for their weapon,
// the ten-step weapon history, the laser sequence, the docking pods and the bomb.
// Must stay true: unit k (0 ship, 1 left pod, 2 right pod) only fills its own shot slots
// (20k..20k+19, plus 60..75 and 80..95 for the ship's three-way guns); slots 100..102 are the bomb's.
#pragma once

namespace tav {

inline constexpr int unit_ship = 0;
inline constexpr int unit_left_pod = 1;
inline constexpr int unit_right_pod = 2;
inline constexpr int slots_per_unit = 20;
inline constexpr int facing_up = 768;

// Fires unit k's weapon if its cooldown allows (only on frames that fire).
void fire_unit(int unit);
// One step of unit k's laser sequence, on every frame that reaches the firing step.
void advance_laser(int unit);
// Fire direction and orbit angle of a pod (0 left, 1 right) for its current weapon 1..16.
void set_pod_layout(int side);
// Where each pod flies this frame: its formation place, or under a target while docking.
void update_pod_goals();
// The bomb shot in the first free of slots 100..102, if any.
void launch_bomb();

// A pod takes weapon w: its history moves one place toward the old end, the layout follows.
void gain_pod_weapon(int side, int w);
// The ship was lost: both histories step back one place and the pods take their entry 9.
void fall_back_pod_weapons();

// True while the special (warp) button is held this frame.
bool special_held();

}  // namespace tav
