// Stage 3's mid-boss: a small core that drifts down the canyon carrying a six-armed rotating beam
// and a spinning four-way gun. The beam turns slowly while it burns and fast while it only warns,
// so the safe wedges between its arms keep moving. Its destruction jumps the stage's timeline.
#include <algorithm>
#include <array>

#include "bosses/boss_kit.h"
#include "bosses/bosses.h"
#include "objects/effects.h"
#include "objects/fixed_math.h"
#include "services/run_state.h"
#include "stage/stage.h"
#include "stages/stage3/boss_parts.h"
#include "stages/stage3/script.h"

namespace tav::stage3 {

namespace {



// Frames 0/1 blink; 2/3 the same, damaged (below half strength).
void blink_with_damage(GameObject& o, int blink_period) {
  const int damage = o.hp * 2 < o.hp_max ? 1 : 0;
  o.anim_frame = mod(o.age / blink_period, 2) + 2 * damage;
}

}  // namespace

// ---- controller (kind 21) ------------------------------------------------------------------------
// reg0 phase (0 descend, 1 drift).

void mid_controller_setup(GameObject& c) {
  start_boss_fight(c, 3000);
  attach_boss_part(c, 22, 0, 0, 0);
  c.speed = 40;
  c.angle = c.angle2 = 256;
}

void mid_controller_act(GameObject& c) {
  if (dies_without_core(c)) return;
  if (c.reg0 == 0) {
    if (c.y >= -120 * px && --c.speed <= 0) {
      c.speed = 0;
      c.reg0 = 1;
    }
  } else {
    int tx = 0, ty = 0;
    if (difficulty >= 2) {
      const GameObject& ship = boss_target();
      tx = std::clamp(ship.x, -240 * px, 240 * px);
      ty = std::clamp(ship.y, -240 * px, 240 * px);
    }
    if (mod(c.age, 4) == 0) c.speed = step_toward(c.speed, 3);
    c.angle2 = turn_toward(8, aim_angle(tx, ty, c.x, c.y), c.angle2);
  }
  const int h = wrap_angle(c.angle2);
  c.x += c.speed * cosine[h];
  c.y += c.speed * sine[h];
}

void mid_controller_death(GameObject& c) { tav::mid_controller_death(c, stage3_second_half_distance); }

// ---- core (kind 22) --------------------------------------------------------------------------------

void mid_core_setup(GameObject& core) {
  set_part_numbers(core, 30000, 100);
  set_circle_box(core, 52);
  boss_state.gauge_hp_max = {0, 0};
  place_on_parent(core);
  attach_boss_part(core, 23, 0, 0, 0);
  attach_boss_part(core, 24, 0, 0, 1);
}

void mid_core_act(GameObject& core) {
  const GameObject* c = parent_of(core);
  if (!c) return;
  follow_rigidly(core, *c);
  if (core.layer == 100) boss_state.gauge_hp_max = {core.hp_max, 0};
  blink_with_damage(core, 6);
}

// The usual mid-boss core end, with a burst of four debris pieces on every 4th frame.
void mid_core_death(GameObject& core) {
  if (mod(core.state_time, 4) == 0) spawn_burst(effects, core.x, core.y, 20, 0, 3, 1, 8);
  tav::mid_core_death(core);
}

// ---- beam rotor (kind 23) ----------------------------------------------------------------------------
// reg1 rate cap, reg2 rotation accumulator (hundredths of a unit), reg3 cycle clock, reg5 rate.

namespace {

constexpr int rotor_warm_up_frames = 79;
constexpr std::array<int, 6> beam_arms{0, 170, 342, 512, 682, -170};

struct BeamCycle {
  int period, solid;
};
BeamCycle beam_cycle() {
  if (difficulty <= 0) return {300, 150};
  if (difficulty == 1) return {350, 200};
  return {400, 250};
}

void grow_rate_cap(GameObject& rotor) {
  if (mod(rotor.age, R(2)) != 0) return;
  if (difficulty == 1) {
    if (rotor.reg1 < 400) rotor.reg1 += 1;
    if (rotor.reg1 >= normal_rotor_cap_jump_from) rotor.reg1 = normal_rotor_top_cap;
    return;
  }
  rotor.reg1 = std::min(rotor.reg1 + 1, rotor_top_cap(difficulty));
}

void fire_arms(GameObject& rotor, int beam_kind) {
  for (int arm : beam_arms) spawn_bullet_at(arm, 120, child_bullets, 0, 0, beam_kind, rotor);
}

}  // namespace

void rotor_setup(GameObject& rotor) {
  set_part_numbers(rotor, 10, 98, 0);
  set_circle_box(rotor, 32);
  rotor.reg1 = 16;
  place_on_parent(rotor);
}

void rotor_act(GameObject& rotor) {
  place_on_parent(rotor);
  grow_rate_cap(rotor);
  bool solid = false;
  if (rotor.age < rotor_warm_up_frames) {
    rotor.reg5 = rotor.reg1;
  } else {
    const BeamCycle cycle = beam_cycle();
    solid = mod(rotor.reg3, cycle.period) < cycle.solid;
    rotor.reg5 = solid ? rotor.reg1 / 2 : rotor.reg1;
    rotor.reg3 += 1;
  }
  rotor.reg2 = mod(rotor.reg2 + rotor.reg5, 102400);
  rotor.angle = rotor.reg2 / 100;
  rotor.anim_frame = solid ? 2 + mod(rotor.age / 2, 2) : mod(rotor.age / 4, 2);
  fire_arms(rotor, solid ? 9 : 24);
}

// ---- spinner (kind 24) ---------------------------------------------------------------------------------
// reg1 spin rate, reg3 volleys left in the burst, reg4 frames into the burst.

namespace {

constexpr std::array<int, 4> spinner_top_spin{-8, -12, -16, -20};

void fire_cluster(const GameObject& g, int heading, int speed, int kind) {
  const int side = wrap_angle(heading + 256);
  for (int k = -1; k <= 1; ++k) {
    const int x = g.x + 16 * 8 * cosine[wrap_angle(heading)] + k * 7 * 8 * cosine[side];
    const int y = g.y + 16 * 8 * sine[wrap_angle(heading)] + k * 7 * 8 * sine[side];
    spawn_bullet(wrap_angle(heading), speed, bullets, x, y, kind, k == 0 ? 0 : 1);
  }
}

}  // namespace

void spinner_setup(GameObject& g) {
  set_part_numbers(g, 10, 98, 0);
  set_circle_box(g, 32);
  place_on_parent(g);
}

void spinner_act(GameObject& g) {
  place_on_parent(g);
  const int top = spinner_top_spin[static_cast<std::size_t>(std::clamp(difficulty, 0, 3))];
  if (mod(g.age, 16) == 0 && g.reg1 > top) g.reg1 -= 1;
  g.angle = wrap_angle(g.angle + g.reg1);
  g.anim_frame = g.reg3 > 0 ? 2 + mod(g.age / 2, 2) : mod(g.age / 4, 2);
  if (difficulty == 0) return;
  const bool fierce = difficulty >= 2;
  if (g.age >= 240 && g.reg3 == 0 && mod(g.age, R(150)) == 0) {
    g.reg3 = fierce ? 6 : 1;
    g.reg4 = 0;
  }
  if (g.reg3 <= 0) return;
  if (mod(g.reg4, R(20)) == 0) {
    for (int q = 0; q < 4; ++q) fire_cluster(g, g.angle + 256 * q, fierce ? 15 : 30, fierce ? 2 : 4);
    g.reg3 -= 1;
  }
  g.reg4 += 1;
}

}  // namespace tav::stage3
