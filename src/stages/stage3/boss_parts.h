// Stage 3's boss behaviours, shared between the room's two boss files and its tests: the crab
// fortress (bosses.cpp) and the drifting-core mid-boss (mid_boss.cpp).
#pragma once

#include "objects/object.h"

namespace tav::stage3 {

inline constexpr int normal_rotor_cap_jump_from = 321;
inline constexpr int normal_rotor_top_cap = 400;
constexpr int rotor_top_cap(int difficulty) { return difficulty >= 2 ? 240 : (difficulty == 1 ? normal_rotor_top_cap : 280); }

// The fortress controller's movement mode (reg6), written by the laser turret and the jaw.
enum FortressMode : int { mode_centre = 0, mode_follow = 1, mode_charge = 2, mode_grab = 3 };
// The fortress's slots in its controller.
enum FortressSlot : int { slot_core = 0, slot_jaw = 1, slot_left_gun = 2, slot_right_gun = 3, slot_left_hatch = 4, slot_right_hatch = 5 };

// Extra sprites (boss_part images) of the fortress.
inline constexpr int jaw_light_image = 4;  // frames 0..5: the grab warning light
inline constexpr int jaw_image = 5;        // 0 upper jaw, 1 lower jaw, 2..6 damage display (6 whole)
inline constexpr int cannon_image = 6;     // 0..3 side cannons C/D closed..open, 4..7 A/B
inline constexpr int left_hatch_image = 7;  // 0..3 closed..open
inline constexpr int right_hatch_image = 8;
inline constexpr int gun_barrel_image = 9;

void mid_controller_setup(GameObject& c);
void mid_controller_act(GameObject& c);
void mid_controller_death(GameObject& c);
void mid_core_setup(GameObject& core);
void mid_core_act(GameObject& core);
void mid_core_death(GameObject& core);
void rotor_setup(GameObject& rotor);
void rotor_act(GameObject& rotor);
void spinner_setup(GameObject& g);
void spinner_act(GameObject& g);

}  // namespace tav::stage3
