// Stage 6's bosses share these pieces: the giant of the citadel (controller, core, shoulder,
// lower body, six arms) and the demon that rises from its wreck when the run has taken few hits.
// Must stay true: arms and tips are `hidden` and remove themselves once boss_phase drops to 8 or
// below, long before the controller's 200-frame death ends, so none outlives its parent.
#pragma once

#include <array>

#include "bosses/boss_kit.h"
#include "objects/object.h"

namespace tav::citadel {

// The giant's modes (controller reg6; the core, shoulder and lower body write them).
enum Mode : int { first_form = 0, climbing = 1, second_form = 2, enraged = 3 };

// Climb steps (controller reg1): 3 waits for the lower body to retract, 4 and 5 rise off the top,
// 6 hangs the lower body into view, 7 once the lower core is gone.
enum ClimbStep : int {
  climb_stop = 0,
  climb_level = 1,
  climb_settle = 2,
  climb_retract = 3,
  climb_rise = 4,
  climb_fade = 5,
  hanging = 6,
  hanging_bare = 7,
};

// Hits the run may have taken for the demon to appear, by difficulty (easy: never).
inline constexpr std::array<int, 4> hit_allowance{-1, 3, 6, 12};
bool within_allowance();

// The mouth clock both cores run: the eyes aim on 40..44 and burn beams from 45 to 80.
inline constexpr int mouth_aim_from = 40, mouth_aim_to = 44, mouth_beam_from = 45, mouth_last = 80;
// The claw and mouth sprites both cores carry.
void dress_core(GameObject& core);
void animate_claws(GameObject& core, int claw_image);
void show_mouth(GameObject& core, int frame);

// Random explosions scattered over a wreck (part sequences; the random draws are y then x).
void scatter_bursts(const GameObject& o, int half_w_px, int half_h_px, int count);
// The hanging pieces' death: fall, bursts, then a blast and a flash at 120 frames.
void falling_wreck_death(GameObject& o);

void eye_setup(GameObject& eye);
void eye_act(GameObject& eye);

void lower_body_setup(GameObject& o);
void lower_body_act(GameObject& o);
void lower_body_death(GameObject& o);
void lower_core_setup(GameObject& o);
void lower_core_act(GameObject& o);
void lower_core_death(GameObject& o);
void fan_gun_setup(GameObject& o);
void fan_gun_act(GameObject& o);
void twin_cannon_setup(GameObject& o);
void twin_cannon_act(GameObject& o);

void arm_setup(GameObject& o);
void arm_act(GameObject& o);
void arm_death(GameObject& o);
void tip_setup(GameObject& o);
void tip_act(GameObject& o);
void tip_death(GameObject& o);

// The demon's controller (kind 21) and core (kind 22).
void final_controller_life(GameObject& o);
void final_core_life(GameObject& o);

// Part images of the boss sheet (boss_part table), by role.
enum PartImage : int {
  part_claws_calm = 1,  // the core's claws while it climbs or hangs
  part_mouth = 2,
  part_barrel = 3,
  part_twin_barrel = 5,
  part_claws = 6,
  part_cannon = 9,
  part_hatch = 10,
  part_hatch_retracted = 11,
  part_lower_core_vent = 12,
  part_lower_glow = 13,  // the lower body's belly light: frame 6 asleep, 0..3 pulsing
};

}  // namespace tav::citadel
