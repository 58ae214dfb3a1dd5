// The enraged giant's six arms. Folded against its flanks until the giant is enraged, each arm then
// swings out from its socket, sways on its own rhythm and curls its tip toward the middle. Every
// tip carries a weapon drawn at random; shooting a tip breaks its arm, which folds out again with
// a fresh tip and a fresh weapon for as long as the fight lasts.
#include <algorithm>
#include <array>

#include "bosses/bosses.h"
#include "objects/effects.h"
#include "objects/fixed_math.h"
#include "services/run_state.h"
#include "services/sound.h"
#include "stage/stage.h"
#include "stages/stage6/citadel.h"

namespace tav::citadel {

namespace {

constexpr int full_extension = 150;
constexpr int joint_px = 59;
constexpr int tip_reach_px = 48;
constexpr int curl_limit = 96;
constexpr int swing_limit = 32;
constexpr int sway_cycle = 120;
constexpr int tip_hp = 4133;
constexpr int weapon_count = 6;

// Arm registers: reg0 extension (150 pulled in .. 0 out), reg1 curl, reg2 swing, reg3 1 once
// unfolded, reg5 the heading from the joint to the tip.
int base_heading(const GameObject& arm) {
  static constexpr std::array<int, 8> by_slot{0, 0, 384, 512, 640, 128, 0, 896};
  return by_slot[static_cast<std::size_t>(std::clamp<int>(arm.variant, 0, 7))];
}

bool is_left(const GameObject& arm) { return arm.kind == 7; }

bool fight_over() { return enemy_field.boss_phase <= 8; }

void sway(GameObject& arm, const GameObject& c) {
  const int t = mod(c.age + arm.variant * 37, sway_cycle);
  arm.reg2 = std::clamp(arm.reg2 + (t < sway_cycle / 2 ? 2 : -2), -swing_limit, swing_limit);
}

void unfold(GameObject& arm, const GameObject& c) {
  if (arm.reg3 == 0) {
    arm.reg3 = 1;
    arm.reg0 = full_extension;
    arm.reg1 = 0;
  }
  sway(arm, c);
  if (arm.reg0 > 0) arm.reg0 -= 1;
  else arm.reg1 = std::clamp(arm.reg1 + (is_left(arm) ? -1 : 1), -curl_limit, curl_limit);
  const int a = wrap_angle(base_heading(arm) + arm.reg2);
  arm.angle = a;
  arm.x = offset_x(a, 0, joint_px - arm.reg0, c.x + arm.rel_x);
  arm.y = offset_y(a, 0, joint_px - arm.reg0, c.y + arm.rel_y);
  arm.reg5 = wrap_angle(a + arm.reg1 - 2 * arm.reg2);
}

}  // namespace

void arm_setup(GameObject& arm) {
  set_part_numbers(arm, 10, 98, 0);
  set_rect_boxes(arm, {{59, 60, 0, 0}});
  arm.hidden = 1;
  arm.angle = 256;
  place_on_parent(arm);
  attach_boss_part(arm, 10, 0, 0, 0);
}

void arm_act(GameObject& arm) {
  const GameObject* c = parent_of(arm);
  if (!c || fight_over()) {
    arm.state = 0;
    return;
  }
  if (c->reg6 != enraged) {
    follow_rigidly(arm, *c);
    arm.angle = 256;
    arm.reg5 = 256;
    return;
  }
  unfold(arm, *c);
}

// The arm itself is only removed; its breaking is played by the tip.
void arm_death(GameObject& arm) { arm.state = 0; }

// ---- tips (kind 10) --------------------------------------------------------------------------------------
// reg6 weapon 1..6 (0 none yet), reg3 the 0..160 clock while the arm is out, reg2 the beam clock
// 0..200 of weapon 4, reg4 the aim (the beams read it).

namespace {

enum TipWeapon : int { tip_needles = 1, tip_triad = 2, tip_mines = 3, tip_beam = 4, tip_homers = 5, tip_shells = 6 };

int draw_weapon() { return 1 + mod(random(), weapon_count); }

void place_tip(GameObject& tip, const GameObject& arm) {
  tip.x = offset_x(arm.reg5, 0, tip_reach_px, arm.x);
  tip.y = offset_y(arm.reg5, 0, tip_reach_px, arm.y);
}

int tip_muzzle_x(const GameObject& tip, int out_px) { return offset_x(tip.reg4, 0, out_px, tip.x); }
int tip_muzzle_y(const GameObject& tip, int out_px) { return offset_y(tip.reg4, 0, out_px, tip.y); }

void fire_tip(GameObject& tip) {
  const int a = tip.reg4;
  const bool late = tip.reg3 > 80;
  switch (tip.reg6) {
    case tip_needles:
      if (late && mod(tip.age, R(32)) == 0) spawn_bullet(a, 32, bullets, tip_muzzle_x(tip, 38), tip_muzzle_y(tip, 38), 5, 0);
      break;
    case tip_triad:
      if (mod(tip.age, R(160)) != 0) break;
      for (int o : {-80, 0, 80}) fire_bullet(tip, a + o, 20, 2, 0, 0, o == -80);
      if (hard_or_insane())
        for (int o : {-120, -40, 40, 120}) fire_bullet(tip, a + o, 16, 2, 0, 0, false);
      break;
    case tip_mines:
      if (late && mod(tip.age, R(12)) == 0) spawn_scored(a, enemies, 25, tip_muzzle_x(tip, 33), tip_muzzle_y(tip, 33));
      break;
    case tip_beam:
      tip.reg2 = mod(tip.reg2 + 1, 201);
      if (tip.reg2 >= 150) spawn_bullet_at(0, 120, child_bullets, 0, 0, 9, tip);
      else if (tip.reg2 >= 101) spawn_bullet_at(0, 120, child_bullets, 0, 0, 24, tip);
      break;
    case tip_homers:
      if (late && mod(tip.age, R(48)) == 0) spawn_scored(a, enemies, 5, tip_muzzle_x(tip, 33), tip_muzzle_y(tip, 33));
      break;
    case tip_shells:
      if (late && mod(tip.age, R(120)) == 0) spawn_bullet(a, 20, bullets, tip_muzzle_x(tip, 36), tip_muzzle_y(tip, 36), 12, 0);
      break;
    default:
      break;
  }
}

void aim_tip(GameObject& tip) {
  if (tip.reg6 == tip_beam && tip.reg2 >= 150) return;  // the solid beam holds its line
  const GameObject& ship = boss_target();
  const int want = std::clamp(aim_angle(ship.x, ship.y, tip.x, tip.y), 64, 448);
  tip.reg4 = turn_toward(8, want, tip.reg4);
  tip.angle = tip.reg4;
}

}  // namespace

void tip_setup(GameObject& tip) {
  set_part_numbers(tip, tip_hp, 98, 0);
  set_circle_box(tip, 18);
  tip.hidden = 1;
  tip.reg4 = tip.angle = 256;
  place_on_parent(tip);
}

void tip_act(GameObject& tip) {
  const GameObject* arm = parent_of(tip);
  if (!arm || fight_over()) {
    tip.state = 0;
    return;
  }
  place_tip(tip, *arm);
  if (arm->reg3 == 0) {
    tip.layer = 98;
    return;
  }
  tip.layer = 100;
  if (tip.reg6 == 0) tip.reg6 = draw_weapon();
  if (arm->reg0 > 0) return;
  tip.reg3 = mod(tip.reg3 + 1, 161);
  aim_tip(tip);
  fire_tip(tip);
}

// A broken tip snaps its arm back and returns whole with a new weapon while the fight goes on.
void tip_death(GameObject& tip) {
  GameObject* arm = parent_of(tip);
  if (!arm || fight_over()) {
    tip.state = 0;
    return;
  }
  spawn_burst(effects, tip.x, tip.y, 20, 0, effect_spark, effect_medium_explosion, 8);
  spawn_burst(effects, arm->x, arm->y, 20, 10, effect_emitter_small, effect_large_explosion, 4);
  play_effect(5);
  arm->reg0 = full_extension;
  arm->reg1 = 0;
  tip.hp = tip.hp_max;
  tip.reg6 = draw_weapon();
  tip.reg2 = tip.reg3 = 0;
  tip.state = 2;
  tip.state_time = 1;
}

}  // namespace tav::citadel
