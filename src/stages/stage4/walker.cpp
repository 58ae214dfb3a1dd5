// Stage 4's boss: a walker with a fan turret on its core, a spinner on each arm and two long legs
// that pour beams straight down. It approaches a point above the centre and stands while the fan
// closes onto the ship, then sweeps sideways three times and comes back; the legs it has left
// decide how high it keeps, and each lost leg wakes the spinner on its side.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "bosses/bosses.h"
#include "objects/effects.h"
#include "objects/fixed_math.h"
#include "services/run_state.h"
#include "stage/stage.h"
#include "stages/stage4/boss_parts.h"

namespace tav {
namespace {



// ---- controller (kind 1) ------------------------------------------------------------------------------
// reg0 phase (0 entry, 1 fight), reg6 sweep (0 approach, 1 left, 2 right), reg3 stop flag
// (1 approaching, 2 standing for the fan, 3 fan done), reg4 sweeps made, reg5 frame counter,
// reg1 height target (px), reg2 vertical speed, aux the height-table index.

enum Sweep : int { sweep_approach = 0, sweep_left = 1, sweep_right = 2 };
enum StopFlag : int { stop_approaching = 1, stop_for_fan = 2, stop_fan_done = 3 };

struct PartSlot {
  int slot, kind, dx, dy;
};
constexpr std::array<PartSlot, 5> walker_layout{{
    {3, 9, -121, 243},  // left leg
    {4, 10, 121, 243},  // right leg
    {1, 7, -199, -37},  // left arm
    {2, 8, 199, -37},   // right arm
    {0, 6, 0, 0},       // core
}};

int height_target(const GameObject& c) {
  const bool left_leg = c.marks[3] != 0, right_leg = c.marks[4] != 0;
  const bool even = c.aux == 0 || c.aux == 2;
  if (!left_leg && !right_leg) return even ? -180 : -80;
  if (left_leg != right_leg || enemy_field.boss_time < enemy_field.boss_time_total / 2) return even ? -220 : -180;
  return c.aux == 0 ? -273 : c.aux == 2 ? -250 : -220;
}

void approach(GameObject& c) {
  c.reg5 += 1;
  if (c.reg5 >= 80 && c.reg3 < stop_for_fan) {
    c.aux = mod(c.aux + 1, 4);
    c.reg3 = stop_for_fan;
  }
  if (c.reg5 > 80) c.reg5 = 80;
  const int tx = 0, ty = -120 * px;
  const long long dx = (tx - c.x) / px, dy = (ty - c.y) / px;
  const int target_speed = c.reg3 == stop_for_fan ? 0 : isqrt(dx * dx + dy * dy) / 20 + 5;
  if (mod(c.age, 3) == 0) c.speed = step_toward(c.speed, target_speed);
  c.angle2 = turn_toward(8, aim_angle(tx, ty, c.x, c.y), c.angle2);
  c.x += c.speed * cosine[wrap_angle(c.angle2)];
  c.y += c.speed * sine[wrap_angle(c.angle2)];
  if (c.reg3 == stop_fan_done) {
    c.reg6 = boss_target().x >= c.x ? sweep_left : sweep_right;
    c.reg5 = 0;
  }
}

// Speeds up toward one side, brakes once past the turning line, stands for 5 frames and turns back.
void sweep(GameObject& c) {
  const bool left = c.reg6 == sweep_left;
  const int line = (hard_or_insane() ? 170 : 100) * px;
  const int top_speed = hard_or_insane() ? 36 : 10;
  c.angle2 = left ? 512 : 0;
  const bool before_line = left ? c.x >= -line : c.x <= line;
  if (before_line) {
    if (mod(c.age, 4) == 0) c.speed = std::min(c.speed + 1, top_speed);
  } else if (c.speed > 0) {
    if (mod(c.age, 2) == 0) c.speed -= 1;
  } else if (++c.reg5 > 5) {
    c.reg5 = 0;
    c.reg6 = left ? sweep_right : sweep_left;
    if (++c.reg4 > 2) {
      c.reg6 = sweep_approach;
      c.reg3 = stop_approaching;
      c.reg4 = 0;
      c.reg5 = 0;
    }
  }
  const int dy = c.y - c.reg1 * px;
  if (std::abs(dy) < 16 * px)
    c.reg2 = step_toward(c.reg2, 0);
  else if (dy < 0)
    c.reg2 = std::min(c.reg2 + 1, 5);
  else
    c.reg2 = std::max(c.reg2 - 1, -5);
  c.x += c.speed * cosine[c.angle2];
  c.y += c.reg2 * sine[256];
}

void controller_setup(GameObject& c) {
  start_boss_fight(c, 6000);
  for (const PartSlot& p : walker_layout) attach_boss_part(c, p.kind, p.dx, p.dy, p.slot);
  c.speed = 40;
  c.angle = c.angle2 = 256;
}

void controller_act(GameObject& c) {
  if (dies_without_core(c)) return;
  if (c.reg0 == 0) {
    c.angle2 = 256;
    if (mod(c.age, 3) == 0) c.speed -= 1;
    c.x += c.speed * cosine[256];
    c.y += c.speed * sine[256];
    if (c.speed <= 0) {
      c.speed = 0;
      c.reg0 = 1;
      c.angle2 = 768;
      c.reg6 = sweep_approach;
      c.reg1 = -273;
      c.reg3 = stop_approaching;
      c.reg4 = c.reg5 = 0;
    }
    return;
  }
  c.reg1 = height_target(c);
  if (c.reg6 == sweep_approach)
    approach(c);
  else
    sweep(c);
}

// ---- fan turret (kind 2, on the core) -------------------------------------------------------------------
// reg0 0 idle, 1 opening and fanning; reg1 the spread s; reg2 frames counted; reg3 the bearing a;
// reg4 1 while s closes, 2 for the last 20 frames.

void fan_setup(GameObject& f) {
  set_part_numbers(f, 10, 98, 0);
  set_circle_box(f, 64);
  place_on_parent(f);
}

void fire_fan(const GameObject& f) {
  const int a = f.reg3, s = f.reg1;
  const int x = f.x + 14 * 8 * cosine[wrap_angle(a)], y = f.y + 14 * 8 * sine[wrap_angle(a)];
  static constexpr std::array<int, 4> gentle{-6, -2, 2, 6};
  static constexpr std::array<int, 6> fierce{-5, -3, -1, 1, 3, 5};
  if (hard_or_insane()) {
    for (int k : fierce) spawn_bullet(wrap_angle(a + k * s), 40, bullets, x, y, 3, k == -5 ? 0 : 1);
  } else {
    for (int k : gentle) spawn_bullet(wrap_angle(a + k * s), 40, bullets, x, y, 3, k == -6 ? 0 : 1);
  }
}

void fan_act(GameObject& f) {
  place_on_parent(f);
  GameObject* c = grandparent_of(f);
  if (!c) return;
  if (f.reg0 == 0) {
    if (mod(f.age, 4) == 0) f.anim_frame = std::max(f.anim_frame - 1, 0);
    if (c->reg3 != stop_for_fan) return;
    const GameObject& ship = boss_target();
    f.reg3 = aim_angle(ship.x, ship.y, f.x, f.y);
    f.reg1 = 64;
    f.reg0 = 1;
    f.reg2 = f.reg4 = 0;
  }
  if (mod(f.age, 5) == 0) fire_fan(f);
  if (f.anim_frame < 4) {
    if (mod(f.age, 4) == 0) f.anim_frame += 1;
    return;
  }
  f.reg2 += 1;
  if (f.reg4 == 0 && f.reg2 > 20) f.reg4 = 1;
  if (f.reg4 == 1 && mod(f.reg2, 2) == 0 && --f.reg1 <= 0) {
    f.reg1 = 0;
    f.reg4 = 2;
    f.reg2 = 0;
  }
  if (f.reg4 == 2 && f.reg2 >= 20) {
    f.reg0 = 0;
    c->reg3 = stop_fan_done;
  }
}

// ---- spinners (kind 3, on the arms) ----------------------------------------------------------------------------
// reg0 0 idle, 1 opening, 2 firing; reg1 volleys fired. angle the spin heading.

void spinner_setup(GameObject& s) {
  set_part_numbers(s, 10, 98, 0);
  set_circle_box(s, 48);
  place_on_parent(s);
}

void spinner_volley(GameObject& s) {
  if (hard_or_insane()) {
    for (int i = 0; i < 8; ++i) fire_bullet(s, s.angle + 128 * i, 20, 1, 0, 0, i == 0);
    return;
  }
  for (int i = 0; i < 4; ++i) {
    const int a = s.angle + 256 * i;
    fire_bullet(s, a, 20, 1, 0, 0, true);
    for (int d : {-4, 4}) fire_bullet(s, a + d, 18, 1, 0, 0, false);
    for (int d : {-8, 0, 8}) fire_bullet(s, a + d, 16, 1, 0, 0, false);
  }
}

void spinner_act(GameObject& s) {
  place_on_parent(s);
  const GameObject* arm = parent_of(s);
  const GameObject* c = grandparent_of(s);
  if (!arm || !c) return;
  const bool left = arm->kind == 7;
  const bool leg_gone = c->marks[left ? 3 : 4] == 0;
  if (s.reg0 == 0) {
    if (mod(s.age, 4) == 0) s.anim_frame = std::max(s.anim_frame - 1, 0);
    if (leg_gone && mod(s.age, D(900)) != 0) {
      s.reg0 = 1;
      s.reg1 = 0;
    }
    return;
  }
  if (s.reg0 == 1) {
    if (mod(s.age, 4) == 0) s.anim_frame = std::min(s.anim_frame + 1, 4);
    if (s.anim_frame == 4) s.reg0 = 2;
    return;
  }
  if (mod(s.age, hard_or_insane() ? R(15) : R(30)) != 0) return;
  spinner_volley(s);
  s.angle = wrap_angle(s.angle + (left ? -16 : 16));
  if (++s.reg1 >= 16) s.reg0 = 0;
}

// ---- core (kind 6) -------------------------------------------------------------------------------------
// reg0 the beam clock (0 idle), reg1 the row step (0 idle), reg2 the row spread p, reg3 the row speed v.

constexpr std::array<std::array<int, 2>, 6> row_muzzles{{{-53, 44}, {-33, 45}, {-13, 46}, {13, 46}, {33, 45}, {53, 44}}};
constexpr std::array<int, 6> row_spread_factor{3, 2, 1, -1, -2, -3};

void walker_core_setup(GameObject& core) {
  set_part_numbers(core, 76800, 100);
  set_rect_boxes(core, {{62, 158, 0, 14}, {127, 76, 0, 29}, {148, 40, 0, -6}});
  boss_state.gauge_hp_max = {0, 0};
  place_on_parent(core);
  attach_boss_part(core, 2, 0, 100, 0);
}

void core_beam(GameObject& core, bool may_start) {
  if (core.reg0 == 0 && may_start && mod(core.age, D(280)) == 0) core.reg0 = 1;
  if (core.reg0 == 0) return;
  const int solid_from = hard_or_insane() ? 70 : 100;
  spawn_bullet_at(0, 120, child_bullets, 0, 0, core.reg0 >= solid_from ? 9 : 24, core);
  if (++core.reg0 > 140) core.reg0 = 0;
}

void core_rows(GameObject& core, bool may_start) {
  if (core.reg1 == 0 && may_start && mod(core.age, D(120)) == 0) {
    core.reg1 = hard_or_insane() ? 1 : 3;
    core.reg2 = 0;
    core.reg3 = 24;
  }
  if (core.reg1 == 0 || mod(core.age, 6) != 0) return;
  for (std::size_t i = 0; i < row_muzzles.size(); ++i) {
    const int heading = hard_or_insane() ? 256 + row_spread_factor[i] * core.reg2 : 256;
    fire_bullet(core, heading, core.reg3, 3, row_muzzles[i][0], row_muzzles[i][1], i == 0);
  }
  core.reg2 += 12;
  core.reg3 -= 2;
  if (++core.reg1 > 5) core.reg1 = 0;
}

void walker_core_act(GameObject& core) {
  const GameObject* c = parent_of(core);
  if (!c) return;
  follow_rigidly(core, *c);
  boss_state.gauge_hp_max = {core.hp_max, 0};
  const bool may_start = c->reg3 == 0 || c->reg3 == stop_fan_done;
  core_beam(core, may_start);
  core_rows(core, may_start);
}

// ---- arms (kinds 7 left, 8 right) ------------------------------------------------------------------------------

void arm_setup(GameObject& arm) {
  const int m = arm.kind == 7 ? 1 : -1;
  set_part_numbers(arm, 38400, 100);
  set_rect_boxes(arm, {{41, 96, 7 * m, -7}, {40, 40, -26 * m, 46}});
  place_on_parent(arm);
  attach_boss_part(arm, 3, 7 * m, -24, 0);
}

void arm_act(GameObject& arm) {
  const GameObject* c = parent_of(arm);
  if (!c) return;
  follow_rigidly(arm, *c);
  const int beat = mod(arm.age, D(180));
  const bool on_beat = beat <= 20 && beat % 4 == 0;
  if (on_beat && c->marks[3] == 0 && arm.y - 80 * px > -244 * px) fire_bullet(arm, 256, 38, 25, 8, -80, true);
}

void arm_death(GameObject& arm) {
  mark_slot_dead(arm);
  arm.state_time += 1;
  if (arm.state_time == 2) {
    for (int sx : {-1, 1})
      for (int sy : {-1, 1}) spawn_burst(effects, arm.x + sx * 30 * px, arm.y + sy * 50 * px, 20, 10, 102, 1, 1);
    spawn_burst(effects, arm.x, arm.y, 20, 0, 3, 0, 8);
  }
  if (arm.state_time >= 3) arm.state = 0;
}

// ---- legs (kinds 9 left, 10 right) -------------------------------------------------------------------------------
// reg0 the beam clock (0 idle).

void leg_setup(GameObject& leg) {
  const int m = leg.kind == 9 ? 1 : -1;
  set_part_numbers(leg, 36000, 100);
  set_rect_boxes(leg, {{48, 48, 4 * m, -98}, {9, 146, 4 * m, -2}, {26, 26, -35 * m, -113}});
  place_on_parent(leg);
}

void leg_act(GameObject& leg) {
  const GameObject* c = parent_of(leg);
  if (!c) return;
  follow_rigidly(leg, *c);
  if (leg.reg0 == 0 && mod(leg.age, R(240)) == 0) leg.reg0 = 1;
  if (leg.reg0 == 0) return;
  spawn_bullet_at(0, 480, child_bullets, 0, 0, leg.reg0 <= 49 ? 27 : 26, leg);
  if (++leg.reg0 > 100) leg.reg0 = 0;
}

void leg_death(GameObject& leg) {
  mark_slot_dead(leg);
  leg.state_time += 1;
  if (leg.state_time == 1) {
    spawn_burst(effects, leg.x, leg.y, 20, 0, 3, 0, 8);
    return;
  }
  for (int d : {-90, -30, 30, 90}) spawn_burst(effects, leg.x, leg.y + d * px, 20, 10, 102, 1, 1);
  leg.state = 0;
}

}  // namespace

BossKind walker_kind(int kind) {
  switch (kind) {
    case 1: return {boss_life<controller_setup, controller_act, stage_controller_death>};
    case 2: return {boss_life<fan_setup, fan_act, part_death>};
    case 3: return {boss_life<spinner_setup, spinner_act, part_death>};
    case 6: return {boss_life<walker_core_setup, walker_core_act, core_death>, gauge_both};
    case 7:
    case 8: return {boss_life<arm_setup, arm_act, arm_death>};
    case 9:
    case 10: return {boss_life<leg_setup, leg_act, leg_death>};
    default: return {};
  }
}

}  // namespace tav
