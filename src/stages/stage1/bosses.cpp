// Stage 1's bosses. The mid-boss is a twin-laser gunship: it dives and climbs over the ship's column
// while two laser pods sweep beams down and push the bouncing walls. The stage boss is a broad
// warship: it shadows the ship from above, dashes sideways and descends to launch gunships, with a
// core, two arms and two pods that each break away on their own.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "bosses/boss_kit.h"
#include "bosses/bosses.h"
#include "objects/effects.h"
#include "objects/fixed_math.h"
#include "services/run_state.h"
#include "stage/stage.h"
#include "stages/stage1/script.h"

namespace tav {
namespace {

// ---- shared ------------------------------------------------------------------------------------




// ---- stage boss: controller (kind 1) --------------------------------------------------------------
// reg0 phase (0 entry, 1 fight), reg6 sub-phase, reg5 the sub-phase's frame counter,
// reg4 the sub-phase's step (0 braking, 1 accelerating).

struct BossLayout {
  // slot is the index into the controller's marks that the parts and the dash read to see whether
  // this part still stands; dx and dy are its offset handed to attach_boss_part.
  int slot, kind, dx, dy;
};
// Attached in this order by warship_controller_setup; marks[0] is the core that core_lost checks,
// 1 and 2 the arms that dash_heading reads, 3 and 4 the pods that each arm watches.
constexpr std::array<BossLayout, 7> warship_layout{{
    {0, 2, 0, 0},       // core
    {1, 4, -220, 80},   // left arm
    {2, 4, 220, 80},    // right arm
    {3, 5, -90, 100},   // left pod
    {4, 6, 90, 100},    // right pod
    {5, 3, 0, 0},       // fin
    {6, 7, 80, -100},   // keel
}};

// Zeroing the frame counter and step means each sub-phase starts from its braking step, and the
// shadowing gets its full 400 frames again after every return.
void enter_sub_phase(GameObject& c, int sub_phase) {
  c.reg6 = sub_phase;
  c.reg5 = 0;
  c.reg4 = 0;
}

// Aims at the ship's x mirrored (ship at x = 100 px gives a target of -100 px), clamped to ±200
// px, and at 360 px above the ship, clamped to -220..200 px.
void warship_shadow(GameObject& c) {
  const GameObject& ship = boss_target();
  int tx = std::clamp(-ship.x, -200 * px, 200 * px);
  int ty = std::clamp(ship.y - 360 * px, -220 * px, 200 * px);
  if (mod(c.age, 3) == 0) {
    // Distance in whole pixels, squared in long long; the speed eases toward a tenth of it plus
    // 10, so a target 300 px away gives 300 / 10 + 10 = 40, and a warship on target still eases
    // toward 10.
    long long dx = (tx - c.x) / px, dy = (ty - c.y) / px;
    c.speed = step_toward(c.speed, isqrt(dx * dx + dy * dy) / 10 + 10);
  }
  c.angle2 = turn_toward(8, aim_angle(tx, ty, c.x, c.y), c.angle2);
  // After 400 frames of shadowing the warship switches to the sideways dash.
  if (++c.reg5 >= 400) enter_sub_phase(c, 1);
}

// Dashes away from a lost arm, otherwise toward the side it is already on.
int dash_heading(const GameObject& c) {
  // A zero mark means that arm is gone. With exactly one arm lost the heading follows that arm's
  // side; with both present or both gone, x below 1 picks 512 and anything else 0.
  bool left_gone = c.marks[1] == 0, right_gone = c.marks[2] == 0;
  if (left_gone && !right_gone) return 512;
  if (right_gone && !left_gone) return 0;
  return c.x < 1 ? 512 : 0;
}

// Step 0 brakes by 4 a frame (speed 30 takes 8 frames: 30, 26, ..., 2, then -2 clamped to 0) and
// only then picks the dash heading; step 1 accelerates by 1 up to 16 until the warship is more
// than 200 px from the centre.
void warship_dash(GameObject& c) {
  if (c.reg4 == 0) {
    c.speed -= 4;
    if (c.speed < 1) {
      c.speed = 0;
      c.angle2 = dash_heading(c);
      c.reg4 = 1;
    }
    return;
  }
  c.speed = std::min(c.speed + 1, 16);
  if (std::abs(c.x) > 200 * px) {
    enter_sub_phase(c, 2);
    c.angle2 = 256;
  }
}

// Accelerates by 2 up to 24 while above y = 160 px; from there it brakes by 4 and counts frames in
// reg5, so the 60 frames before the return are counted only at depth.
void warship_descend(GameObject& c) {
  c.angle2 = 256;
  if (c.y >= 160 * px) {
    c.reg5 += 1;
    c.speed = std::max(c.speed - 4, 0);
  } else {
    c.speed = std::min(c.speed + 2, 24);
  }
  if (c.reg5 >= 60) enter_sub_phase(c, 3);
}

// Brakes to a stop before turning to heading 768, then climbs at up to 16 until it is above y =
// -120 px, where the shadowing starts again.
void warship_return(GameObject& c) {
  if (c.reg4 == 0) {
    c.speed -= 4;
    if (c.speed < 1) {
      c.speed = 0;
      c.angle2 = 768;
      c.reg4 = 1;
    }
    return;
  }
  c.speed = std::min(c.speed + 1, 16);
  if (c.y < -120 * px) enter_sub_phase(c, 0);
}

// Starts the fight with 3000, attaches the seven parts of warship_layout and enters at speed 36
// heading 256, the direction the descend sub-phase also uses.
void warship_controller_setup(GameObject& c) {
  start_boss_fight(c, 3000);
  for (const BossLayout& p : warship_layout) attach_boss_part(c, p.kind, p.dx, p.dy, p.slot);
  c.speed = 36;
  c.angle = c.angle2 = 256;
}

// A lost core ends the controller here. In the entry phase the speed drops by 1 every third frame,
// but only while the ship is at y <= 240 px; from 36 that takes at least 108 frames, after which
// the fight starts heading 768 in sub-phase 0.
void warship_controller_act(GameObject& c) {
  if (dies_without_core(c)) return;
  if (c.reg0 == 0) {
    if (mod(c.age, 3) == 0 && boss_target().y <= 240 * px && --c.speed < 1) {
      c.speed = 0;
      c.reg0 = 1;
      c.angle2 = 768;
    }
  } else {
    switch (c.reg6) {
      case 0: warship_shadow(c); break;
      case 1: warship_dash(c); break;
      case 2: warship_descend(c); break;
      default: warship_return(c); break;
    }
  }
  // Speed is scaled by the sine and cosine entries of angle2 to give the per-frame move in
  // position units.
  int vx = c.speed * cosine[wrap_angle(c.angle2)];
  int vy = c.speed * sine[wrap_angle(c.angle2)];
  if (c.reg0 == 1 && c.reg6 == 0) vy /= 4;  // shadowing drifts slowly up and down
  c.x += vx;
  c.y += vy;
}

// Parts fire their main volleys early in the shadowing sub-phase.
bool warship_volley_window(const GameObject& c) { return c.reg6 == 0 && c.reg5 <= 320; }

// ---- stage boss: core (kind 2) ----------------------------------------------------------------------
// reg0 cannon volley step, reg1 chin-gun shots, reg2 hatch launch counter, reg3 the 6-step trigger cycle.
// part_frame: [0] left cannon 0..3 ([1] = [0] + 4), [2] left hatch 0..3, [3] right hatch 4..7.

void core_cannons(GameObject& core) {
  // reg0 > 0 runs a volley: every 5th frame the left cannon frame opens one step until 3, then
  // each 5th frame fires and advances reg0, so reg0 1..6 gives six shots before it returns to 0
  // and the frames close again.
  if (core.reg0 > 0) {
    if (mod(core.age, 5) == 0) {
      if (core.part_frame[0] < 3) {
        core.part_frame[0] += 1;
      } else {
        // Hard and insane fire a ring from each muzzle; the other difficulties fire one bullet
        // from each, at 288 from the left muzzle and 224 from the right.
        if (hard_or_insane()) {
          fire_ring(core, 8, 24, 3, -126, 54);
          fire_ring(core, 8, 24, 3, 126, 54);
        } else {
          fire_bullet(core, 288, 24, 3, -126, 54, true);
          fire_bullet(core, 224, 24, 3, 126, 54, true);
        }
        if (++core.reg0 > 6) core.reg0 = 0;
      }
    }
  } else {
    step_frame_toward(core, core.part_frame[0], 0);
  }
  core.part_frame[1] = core.part_frame[0] + 4;
}

// A pair of downward shots every 5th frame (3rd on hard or insane); reg1 counts from 1 and clears
// past 6 (or 8), so a burst is 6 or 8 pairs, and only the first pair passes true as the last
// argument.
void core_chin_guns(GameObject& core) {
  if (core.reg1 == 0) return;
  int every = hard_or_insane() ? 3 : 5;
  int shots = hard_or_insane() ? 8 : 6;
  if (mod(core.age, every) != 0) return;
  fire_bullet(core, 256, 16, 2, -25, 146, core.reg1 == 1);
  fire_bullet(core, 256, 16, 2, 25, 146, core.reg1 == 1);
  if (++core.reg1 > shots) core.reg1 = 0;
}

// While the warship descends and climbs back, its hatches open and launch gunships.
void core_hatches(GameObject& core, const GameObject& c) {
  // Launching needs the descend or return sub-phase and difficulty 1 or more; otherwise both
  // hatches close toward frames 0 and 4.
  bool launching = (c.reg6 == 2 || c.reg6 == 3) && difficulty >= 1;
  if (!launching) {
    step_frame_toward(core, core.part_frame[2], 0);
    step_frame_toward(core, core.part_frame[3], 4);
    return;
  }
  step_frame_toward(core, core.part_frame[2], 3);
  step_frame_toward(core, core.part_frame[3], 7);
  // Launches only once the left hatch is fully open and on an R(60) tick.
  if (core.part_frame[2] != 3 || mod(core.age, R(60)) != 0) return;
  // reg2 cycles 0..12 and launches only on 0..8, so 9 of every 13 ticks send gunships and 4 stay
  // quiet; the counter is never reset, so it carries over from one descent to the next.
  if (core.reg2 < 9) {
    spawn_scored(512, enemies, 5, core.x - 139 * px, core.y - 68 * px);
    spawn_scored(512, enemies, 5, core.x - 149 * px, core.y - 36 * px);
    // The right-hand pair waits for the right hatch to reach its open frame 7; the left pair heads
    // 512 and the right pair 0.
    if (core.part_frame[3] == 7) {
      spawn_scored(0, enemies, 5, core.x + 139 * px, core.y - 68 * px);
      spawn_scored(0, enemies, 5, core.x + 149 * px, core.y - 36 * px);
    }
  }
  core.reg2 = mod(core.reg2 + 1, 13);
}

// The gauge is blanked at setup and filled from the core's own hp_max once its layer reaches 100
// in warship_core_act.
void warship_core_setup(GameObject& core) {
  set_part_numbers(core, 40000, 100);
  set_circle_box(core, 148);
  boss_state.gauge_hp_max = {0, 0};
  core.part_image = {2, 2, 3, 3};
  core.part_frame = {0, 4, 0, 4};
  core.part_angle = {256, 256, 256, 256};  // cannons and hatches face the way the warship does
  core.part_x = {-125 * px, 125 * px, -141 * px, 141 * px};
  core.part_y = {61 * px, 61 * px, -55 * px, -55 * px};
  place_on_parent(core);
}

// Every R(160) frames inside the volley window the chin guns start if idle, and reg3 advances
// 0..5; the cannons start only on cycle values 0..3 and only if idle, so at most 4 of every 6
// triggers start a cannon volley, and reg3 advances even when they are busy.
void warship_core_act(GameObject& core) {
  const GameObject* c = parent_of(core);
  if (!c) return;
  follow_smoothly(core, *c, 12);
  if (core.layer == 100) boss_state.gauge_hp_max = {core.hp_max, 0};
  if (mod(core.age, R(160)) == 0 && warship_volley_window(*c)) {
    if (core.reg1 == 0) core.reg1 = 1;
    int cycle = core.reg3;
    core.reg3 = mod(core.reg3 + 1, 6);
    if (core.reg0 == 0 && cycle < 4) core.reg0 = 1;
  }
  core_cannons(core);
  core_chin_guns(core);
  core_hatches(core, *c);
}

// True when the controller is gone or its marks[0], the core's slot, is zero; the arms and the fin
// die on it, the pods and keel do not check it.
bool core_lost(const GameObject& part) {
  const GameObject* c = parent_of(part);
  return !c || c->marks[0] == 0;
}

// ---- stage boss: arms (kind 4) ------------------------------------------------------------------------
// reg0 triple-volley step, reg1 ring pending, reg4 the every-other-trigger toggle.

void warship_arm_setup(GameObject& arm) {
  // Variant 1 starts on animation frame 1; the same variant picks marks[3] as its pod in
  // warship_arm_act.
  set_part_numbers(arm, 20000, 100);
  set_circle_box(arm, 58);
  arm.anim_frame = arm.variant == 1 ? 1 : 0;
  place_on_parent(arm);
}

// With the core lost the arm goes to state 3 at time 0, the destroyed state, instead of acting.
void warship_arm_act(GameObject& arm) {
  const GameObject* c = parent_of(arm);
  if (!c) return;
  if (core_lost(arm)) {
    arm.state = 3;
    arm.state_time = 0;
    return;
  }
  follow_smoothly(arm, *c, 24);
  // A ring requested below fires on the next age divisible by 4; the request is set on D(160)
  // ticks only while the warship is descending.
  if (arm.reg1 && mod(arm.age, 4) == 0) {
    fire_ring(arm, 128, hard_or_insane() ? 20 : 16, 3, 0, 0);
    arm.reg1 = 0;
  }
  if (mod(arm.age, D(160)) == 0 && c->reg6 == 2) arm.reg1 = 1;
  // reg4 toggles on each trigger inside the window, so a volley starts on every other trigger, or
  // on every trigger once this arm's pod slot reads zero.
  if (mod(arm.age, R(160)) == 0 && warship_volley_window(*c) && arm.reg0 == 0) {
    bool pod_gone = c->marks[arm.variant == 1 ? 3 : 4] == 0;
    if (pod_gone || arm.reg4 == 0) arm.reg0 = 1;
    arm.reg4 ^= 1;
  }
  // One triple every 8 frames while reg0 counts 1..12, twelve triples in all; only the left shot
  // passes true.
  if (arm.reg0 > 0 && mod(arm.age, 8) == 0) {
    fire_bullet(arm, 256, 24, 2, -26, 49, true);
    fire_bullet(arm, 256, 24, 2, 26, 49, false);
    fire_bullet(arm, 256, 24, 2, 0, 52, false);
    if (++arm.reg0 > 12) arm.reg0 = 0;
  }
}

// Ends like an ordinary part, with corner bursts laid on the axes 44 apart.
void warship_arm_death(GameObject& arm) {
  ordinary_death(arm, 0, CornerBursts{.main_kind = 0, .spread_px = 44, .on_axes = true});
}

// ---- stage boss: pods (kinds 5 left, 6 right) -------------------------------------------------------------
// reg0 volley step, reg5 the bob phase.

void warship_pod_setup(GameObject& pod) {
  // Both pod kinds share this setup; they differ only in their bob and through their layout slot.
  set_part_numbers(pod, 5000, 100);
  set_circle_box(pod, 28);
  place_on_parent(pod);
}

void warship_pod_act(GameObject& pod) {
  const GameObject* c = parent_of(pod);
  if (!c) return;
  follow_smoothly(pod, *c, 12);
  // reg5 advances by 16 a frame through the sine table; kind 5 bobs with amplitude factor 32, kind
  // 6 with only 2.
  pod.reg5 = wrap_angle(pod.reg5 + 16);
  pod.y += sine[pod.reg5] * (pod.kind == 5 ? 32 : 2);
  // Tests for R(80) within the R(160) cycle, where the core and arms test for 0, so the pods fire
  // at a different point of the same cycle.
  if (mod(pod.age, R(160)) == R(80) && warship_volley_window(*c) && pod.reg0 == 0) pod.reg0 = 1;
  int every = hard_or_insane() ? 3 : 8;
  // A volley is ten triples (reg0 1..10), every 3rd frame on hard or insane and every 8th
  // otherwise; those difficulties also speed the shots to 18 and fan the outer two 8 units either
  // side of straight down.
  if (pod.reg0 > 0 && mod(pod.age, every) == 0) {
    int speed = hard_or_insane() ? 18 : 16;
    int spread = hard_or_insane() ? 8 : 0;
    fire_bullet(pod, 256 - spread, speed, 1, 19, -4, true);
    fire_bullet(pod, 256, speed, 1, 0, 0, false);
    fire_bullet(pod, 256 + spread, speed, 1, -19, -4, false);
    if (++pod.reg0 > 10) pod.reg0 = 0;
  }
}

// ---- stage boss: fin (kind 3) and keel (kind 7), decorations ------------------------------------------------

void warship_fin_setup(GameObject& fin) {
  // Only the fin passes 10 as the third argument; the keel and the mid-boss's guns pass 0.
  set_part_numbers(fin, 10, 98, 10);
  set_rect_boxes(fin, {{44, 12, -3, -10}, {16, 60, 20, 2}});
  place_on_parent(fin);
}

// Dies with the core; otherwise it stays rigidly on its parent point.
void warship_fin_act(GameObject& fin) {
  if (core_lost(fin)) {
    fin.state = 3;
    fin.state_time = 0;
    return;
  }
  place_on_parent(fin);
}

void warship_keel_setup(GameObject& keel) {
  set_part_numbers(keel, 10, 98, 0);
  set_rect_boxes(keel, {{16, 90, 0, -11}, {35, 40, 0, -19}});
  place_on_parent(keel);
}

// Follows its parent smoothly and never checks for the core, so it stays until the fight ends
// otherwise.
void warship_keel_act(GameObject& keel) {
  if (const GameObject* c = parent_of(keel)) follow_smoothly(keel, *c, 16);
}

// ---- mid-boss: controller (kind 21) -------------------------------------------------------------------------
// reg0 phase (0 entry, 1 fight), reg3 x speed, speed the y speed, reg5 sub-phase
// (0 hover with lasers, 1 dive, 2 hover low, 3 climb), reg6 laser flag.

void gunship_hover(GameObject& c) {
  // The ship's x clamped to ±120 px is the column to hover over. The y speed eases to 0 every
  // frame; every third frame the x speed reg3 eases to 0 while lasers run or within 20 px of the
  // column, else it gains 1 toward the column, capped at ±9.
  int column = std::clamp(boss_target().x, -120 * px, 120 * px);
  c.speed = step_toward(c.speed, 0);
  if (mod(c.age, 3) != 0) return;
  if (c.reg6 != 0 || std::abs(c.x - column) <= 20 * px)
    c.reg3 = step_toward(c.reg3, 0);
  else
    c.reg3 = std::clamp(c.reg3 + (column > c.x ? 1 : -1), -9, 9);
}

// Attaches the side pods 27 and 28 at ±176 in slots 1 and 2 and the core 22 in slot 0; reg5 = 1
// makes the first thing after the entry a dive.
void gunship_controller_setup(GameObject& c) {
  start_boss_fight(c, 3000);
  attach_boss_part(c, 27, -176, 0, 1);
  attach_boss_part(c, 28, 176, 0, 2);
  attach_boss_part(c, 22, 0, 0, 0);
  c.speed = 40;
  c.reg5 = 1;
  c.angle = c.angle2 = 256;
}

// A lost core ends it here. Entry brakes by 1 every third frame from 40; the dive gains 1 every
// third frame up to 20 (40 on hard or insane) until y passes 180 px (90 px), then hovers low; the
// climb falls to -20 (-40) until y < -90 px, then hovers with lasers.
void gunship_controller_act(GameObject& c) {
  if (dies_without_core(c)) return;
  bool fierce = hard_or_insane();
  if (c.reg0 == 0) {
    if (mod(c.age, 3) == 0 && --c.speed <= 0) {
      c.speed = 0;
      c.reg0 = 1;
    }
  } else if (c.reg5 == 1) {
    if (mod(c.age, 3) == 0) c.speed = std::min(c.speed + 1, fierce ? 40 : 20);
    if (c.y > (fierce ? 90 : 180) * px) c.reg5 = 2;
  } else if (c.reg5 == 3) {
    if (mod(c.age, 3) == 0) c.speed = std::max(c.speed - 1, fierce ? -40 : -20);
    if (c.y < -90 * px) c.reg5 = 0;
  } else {
    gunship_hover(c);
  }
  // reg3 and speed are used as the x and y velocities, scaled by the fixed table entries cosine[0]
  // and sine[256].
  c.x += c.reg3 * cosine[0];
  c.y += c.speed * sine[256];
}

// Hands mid_controller_death the distance stage 1's timeline uses once its mid-point is passed.
void gunship_controller_death(GameObject& c) { mid_controller_death(c, stage1_second_half_distance); }

// ---- mid-boss: core (kind 22) -----------------------------------------------------------------------------------
// reg1 frames in sub-phase 2, reg2 the pause counter (1..6 stepped every 5th frame).

void gunship_core_setup(GameObject& core) {
  // The four guns are attached to this core rather than the controller, so they reach the
  // controller through grandparent_of.
  set_part_numbers(core, 16666, 100);
  set_rect_boxes(core, {{56, 56, 0, -39}, {114, 12, 0, -28}, {78, 25, 0, -33}, {8, 110, 0, 0}});
  boss_state.gauge_hp_max = {0, 0};
  place_on_parent(core);
  attach_boss_part(core, 23, -58, -36, 0);
  attach_boss_part(core, 24, 58, -36, 1);
  attach_boss_part(core, 25, 0, -27, 2);
  attach_boss_part(core, 26, 0, -73, 3);
}

// Moves rigidly with the controller and fills the gauge once its layer is 100.
void gunship_core_act(GameObject& core) {
  GameObject* c = parent_of(core);
  if (!c) return;
  follow_rigidly(core, *c);
  if (core.layer == 100) boss_state.gauge_hp_max = {core.hp_max, 0};
  // reg1 counts frames spent hovering low and drops to 0 in any other sub-phase.
  core.reg1 = c->reg5 == 2 ? core.reg1 + 1 : 0;
  // Every R(120) frames a pause starts: reg2 climbs 1..6 on every 5th frame and clears past 6,
  // about 30 frames; the climb starts only after 280 low frames and never during a pause, so a
  // pause can delay it.
  if (mod(core.age, R(120)) == 0 && core.reg2 == 0) core.reg2 = 1;
  if (core.reg2 > 0 && mod(core.age, 5) == 0 && ++core.reg2 > 6) core.reg2 = 0;
  if (core.reg1 > 280 && core.reg2 == 0) c->reg5 = 3;
}

// ---- mid-boss: laser pods (kinds 23 left, 24 right) ----------------------------------------------------------------
// reg1 the right pod's cycle count, reg2 the beam clock, reg4 the beam heading.

void set_wall(const GameObject& pod, int x) { (pod.kind == 23 ? boss_state.bounce_wall_left : boss_state.bounce_wall_right) = x; }

void laser_pod_setup(GameObject& pod) {
  set_part_numbers(pod, 10, 98, 0);
  set_circle_box(pod, 32);
  place_on_parent(pod);
}

// Snaps to its parent point; both pods write the laser flag and sub-phase on the controller
// reached through grandparent_of.
void laser_pod_act(GameObject& pod) {
  place_on_parent(pod);
  GameObject* c = grandparent_of(pod);
  if (!c) return;
  // Only the right pod counts, and only in sub-phase 0: at 120 frames it switches the lasers on,
  // at 410 it starts the dive; leaving sub-phase 0 resets the count.
  if (pod.kind == 24) {
    // The right pod keeps the gunship's rhythm: lasers after 120 frames, a dive after 410.
    pod.reg1 = c->reg5 == 0 ? pod.reg1 + 1 : 0;
    if (pod.reg1 == 120) c->reg6 = 1;
    if (pod.reg1 == 410) c->reg5 = 1;
  }
  // A beam clock starts at 1 only while hovering with lasers and then runs on; after 20 frames the
  // pod turns toward 256, and at 300 it switches the lasers off for both pods.
  if (c->reg6 != 0) {
    if (pod.reg2 == 0 && c->reg5 == 0) pod.reg2 = 1;
    else if (pod.reg2 > 0) pod.reg2 += 1;
    if (pod.reg2 > 20) pod.angle = turn_toward(6, 256, pod.angle);
    if (pod.reg2 >= 300) {
      c->reg6 = 0;
      pod.reg2 = 0;
    }
  } else {
    pod.reg2 = 0;
    // With the lasers off, in the low hover and the climb, the pods turn outward to 736 (left) and
    // 800 (right).
    if (c->reg5 > 1) pod.angle = turn_toward(10, pod.kind == 23 ? 736 : 800, pod.angle);
  }
  // Beam bullets spawn each frame while the clock reads 1..279; reg4 holds the heading they use,
  // taken from the pod's current angle.
  if (pod.reg2 >= 1 && pod.reg2 <= 279) {
    pod.reg4 = pod.angle;
    spawn_bullet_at(0, 120, child_bullets, 0, 0, 9, pod);
  }
  // The pod's x is the bounce wall on its side, so the walls move with the pods.
  set_wall(pod, pod.x);
}

// Sets its side's wall to a fixed constant before the ordinary death, so the wall stops following
// the pod.
void laser_pod_death(GameObject& pod) {
  set_wall(pod, pod.kind == 23 ? -491520 : 491520);
  ordinary_death(pod);
}

// ---- mid-boss: twin gun (kind 25) and aimed gun (kind 26) ----------------------------------------------------------

// The point `along_px` along heading a and `side_px` along heading b from the gun.
int point_x(const GameObject& g, int a, int along_px, int b, int side_px) {
  return g.x + along_px * 8 * cosine[wrap_angle(a)] + side_px * 8 * cosine[wrap_angle(b)];
}
int point_y(const GameObject& g, int a, int along_px, int b, int side_px) {
  return g.y + along_px * 8 * sine[wrap_angle(a)] + side_px * 8 * sine[wrap_angle(b)];
}

// Faces 256 from the start; it never turns afterwards.
void twin_gun_setup(GameObject& gun) {
  set_part_numbers(gun, 10, 98, 0);
  set_circle_box(gun, 32);
  gun.angle = 256;
  place_on_parent(gun);
}

// reg1 counts frames while the lasers run in the upper hover; between 101 and 199, on every R(10)
// tick, it fires a pair outward at 416 and 96, each from a point 12 along and 8 aside.
void twin_gun_act(GameObject& gun) {
  place_on_parent(gun);
  const GameObject* c = grandparent_of(gun);
  if (!c) return;
  gun.reg1 = (c->reg5 == 0 && c->reg6 != 0) ? gun.reg1 + 1 : 0;
  if (gun.reg1 >= 101 && gun.reg1 <= 199 && mod(gun.age, R(10)) == 0) {
    spawn_bullet(416, 80, bullets, point_x(gun, 416, 12, 672, 8), point_y(gun, 416, 12, 672, 8), 14, 1);
    spawn_bullet(96, 80, bullets, point_x(gun, 96, 12, 864, 8), point_y(gun, 96, 12, 864, 8), 14, 1);
  }
}

void aimed_gun_setup(GameObject& gun) {
  set_part_numbers(gun, 10, 98, 0);
  set_circle_box(gun, 32);
  place_on_parent(gun);
}

// Tracks the ship every frame at rate 10; reg1 cycles 0..449.
void aimed_gun_act(GameObject& gun) {
  place_on_parent(gun);
  const GameObject* c = grandparent_of(gun);
  if (!c) return;
  const GameObject& ship = boss_target();
  gun.angle = turn_toward(10, aim_angle(ship.x, ship.y, gun.x, gun.y), gun.angle);
  gun.reg1 = mod(gun.reg1 + 1, 450);
  // Fires only in the low hover, from difficulty 1, in the first 360 frames of the cycle, every
  // D(40) frames: three bullets along the barrel at three speeds from 20 px out, the first with 0
  // as its last argument.
  if (c->reg5 == 2 && difficulty >= 1 && gun.reg1 < 360 && mod(gun.reg1, D(40)) == 0) {
    static constexpr std::array<int, 3> normal_speeds{18, 19, 20}, fierce_speeds{16, 18, 20};
    const auto& speeds = hard_or_insane() ? fierce_speeds : normal_speeds;
    int mx = point_x(gun, gun.angle, 20, 0, 0), my = point_y(gun, gun.angle, 20, 0, 0);
    for (int i = 0; i < 3; ++i) spawn_bullet(gun.angle, speeds[i], bullets, mx, my, 3, i == 0 ? 0 : 1);
  }
}

// ---- mid-boss: side pods (kinds 27 left, 28 right; x mirrored for the right) -------------------------------------
// reg1 the sub-phase-2 step counter.

void side_pod_fire(GameObject& pod, const GameObject& c) {
  // m mirrors every x offset, 1 for the left pod and -1 for the right.
  int m = pod.kind == 27 ? 1 : -1;
  // On hard or insane during the upper hover, every R(12) frames five fast bullets go straight
  // down from the five muzzles; only the outermost passes true.
  if (hard_or_insane() && c.reg5 == 0 && mod(pod.age, R(12)) == 0) {
    static constexpr std::array<std::array<int, 2>, 5> muzzles{{{-77, 117}, {-38, 104}, {1, 91}, {40, 79}, {79, 79}}};
    for (const auto& p : muzzles) fire_bullet(pod, 256, 48, 1, p[0] * m, p[1], p[0] == -77);
  }
  // Only hard and insane clear reg1 in sub-phase 0; on other difficulties it keeps counting across
  // hovers, so steps 1..6 happen only in the first low hover.
  if (hard_or_insane() && c.reg5 == 0) pod.reg1 = 0;
  // In the low hover reg1 advances on each D(8) tick: steps 1..6 fire upward pairs, 7..15 nothing,
  // and from 16 either a pair each tick or, on hard and insane, a fan of three from each muzzle on
  // every 6th step.
  if (c.reg5 != 2 || mod(pod.age, D(8)) != 0) return;
  int step = ++pod.reg1;
  if (step <= 6) {
    fire_bullet(pod, 768, 16, 0, -4 * m, -64, true);
    fire_bullet(pod, 768, 16, 0, 84 * m, -102, false);
  } else if (step >= 16) {
    if (!hard_or_insane()) {
      fire_bullet(pod, 768, 16, 0, -48 * m, -41, true);
      fire_bullet(pod, 768, 16, 0, 40 * m, -82, false);
    } else if (mod(step, 6) == 0) {
      for (auto [dx, dy] : {std::pair{-48, -41}, {40, -82}}) {
        fire_bullet(pod, 744, 20, 4, dx * m, dy, true);
        fire_bullet(pod, 792, 20, 4, dx * m, dy, false);
        fire_bullet(pod, 768, 20, 4, dx * m, dy, false);
      }
    }
  }
}

// Marks its slot dead on each call; the first call only raises state_time to 1, the second
// scatters five mirrored bursts over the wreck and sets state 0.
void side_pod_death(GameObject& pod) {
  mark_slot_dead(pod);
  if (++pod.state_time < 2) return;
  int m = pod.kind == 27 ? 1 : -1;
  static constexpr std::array<std::array<int, 2>, 5> wreck{{{-100, 65}, {-42, -19}, {40, -67}, {88, -34}, {46, 35}}};
  for (const auto& p : wreck) spawn_burst(effects, pod.x + p[0] * m * px, pod.y + p[1] * px, 20, 10, 102, 0, 1);
  pod.state = 0;
}

// Hit boxes mirrored by m like the muzzles.
void side_pod_setup(GameObject& pod) {
  int m = pod.kind == 27 ? 1 : -1;
  set_part_numbers(pod, 13333, 100);
  set_rect_boxes(pod, {{64, 64, 0, 0}, {13, 50, -107 * m, 92}, {27, 32, -73 * m, 48}, {32, 70, 76 * m, -17}});
  place_on_parent(pod);
}

// Moves rigidly with the controller, then fires.
void side_pod_act(GameObject& pod) {
  const GameObject* c = parent_of(pod);
  if (!c) return;
  follow_rigidly(pod, *c);
  side_pod_fire(pod, *c);
}


}  // namespace

// Kinds 1..7 build the stage boss and 21..28 the mid-boss; mirrored pairs share one life and
// branch on kind inside it, only the two cores get gauge_both, and any other kind returns an empty
// BossKind.
BossKind stage1_boss_kind(int kind) {
  switch (kind) {
    case 1: return {boss_life<warship_controller_setup, warship_controller_act, stage_controller_death>};
    case 2: return {boss_life<warship_core_setup, warship_core_act, core_death>, gauge_both};
    case 3: return {boss_life<warship_fin_setup, warship_fin_act, part_death>};
    case 4: return {boss_life<warship_arm_setup, warship_arm_act, warship_arm_death>};
    case 5:
    case 6: return {boss_life<warship_pod_setup, warship_pod_act, part_death>};
    case 7: return {boss_life<warship_keel_setup, warship_keel_act, part_death>};
    case 21: return {boss_life<gunship_controller_setup, gunship_controller_act, gunship_controller_death>};
    case 22: return {boss_life<gunship_core_setup, gunship_core_act, mid_core_death>, gauge_both};
    case 23:
    case 24: return {boss_life<laser_pod_setup, laser_pod_act, laser_pod_death>};
    case 25: return {boss_life<twin_gun_setup, twin_gun_act, part_death>};
    case 26: return {boss_life<aimed_gun_setup, aimed_gun_act, part_death>};
    case 27:
    case 28: return {boss_life<side_pod_setup, side_pod_act, side_pod_death>};
    default: return {};
  }
}

}  // namespace tav
