// Stage 2's bosses. The stage boss is Marshal Ferrox's gun platform: it shadows the ship from high
// above, halting for a while every ten seconds. Its outer parts attack on their own (a top turret
// lobbing splitting shells, two pods laying falling mines, a gun whose two barrels sweep fans
// across the field); the armoured core only starts to fire as its neighbours fall, each one
// unlocking a weapon: the left and right cannons with the pods, the spinner launcher with the gun.
// The mid-boss pair lives in mid_boss.cpp.
#include <algorithm>
#include <array>

#include "bosses/boss_kit.h"
#include "bosses/bosses.h"
#include "objects/effects.h"
#include "objects/fixed_math.h"
#include "services/run_state.h"
#include "stage/stage.h"
#include "stages/stage2/mid_boss.h"

namespace tav {
namespace {


enum Slot : int { core_slot = 0, left_pod_slot = 1, right_pod_slot = 2, gun_slot = 3, turret_slot = 4 };

// Parts show their battered frame once they are down to half their hit points.
void show_wear(GameObject& part) { part.anim_frame = part.hp < part.hp_max / 2 ? 1 : 0; }

// The controller of a part (its parent); nullptr once gone.
const GameObject* platform_of(const GameObject& part) { return parent_of(part); }
bool slot_lost(const GameObject& part, int slot) {
  const GameObject* c = platform_of(part);
  return c == nullptr || c->marks[static_cast<std::size_t>(slot)] == 0;
}

// ---- controller (kind 1) ---------------------------------------------------------------------------
// reg0 phase (0 entry, 1 fight), reg1 the height limit, reg2 the halt counter.

struct PartPlace {
  int slot, kind, dx, dy;
};
constexpr std::array<PartPlace, 5> platform_layout{{
    {core_slot, 6, 0, 0},
    {left_pod_slot, 7, -141, 123},
    {right_pod_slot, 8, 141, 123},
    {gun_slot, 9, 0, 60},
    {turret_slot, 2, 0, -27},
}};
constexpr int halt_every = 600;
constexpr int halt_from = 400;

void platform_setup(GameObject& c) {
  boss_state.boss_signal = 1;
  start_boss_fight(c, 4000);
  for (const PartPlace& p : platform_layout) attach_boss_part(c, p.kind, p.dx, p.dy, p.slot);
  c.speed = 36;
  c.angle = c.angle2 = 256;
}

void platform_shadow(GameObject& c) {
  const GameObject& ship = boss_target();
  const int lowest = c.marks[gun_slot] != 0 ? -300 : -230;
  const int tx = std::clamp(ship.x, -80 * px, 80 * px);
  const int ty = std::clamp(ship.y - 320 * px, lowest * px, c.reg1 * px);
  if (mod(c.age, halt_every) > halt_from) c.reg2 = 2;
  int target_speed = 0;
  if (c.reg2 <= 0) {
    const long long dx = (tx - c.x) / px, dy = (ty - c.y) / px;
    target_speed = isqrt(dx * dx + dy * dy) / 20 + 8;
  }
  if (c.reg2 > 0) c.reg2 -= 1;
  if (mod(c.age, 3) == 0) c.speed = step_toward(c.speed, target_speed);
  c.angle2 = turn_toward(8, aim_angle(tx, ty, c.x, c.y), c.angle2);
}

void platform_act(GameObject& c) {
  boss_state.boss_signal = 1;
  if (c.marks[core_slot] <= 0) {
    c.state = 3;
    c.state_time = 0;
    return;
  }
  if (c.reg0 == 0) {
    if (mod(c.age, 2) == 0) c.speed -= 1;
    if (c.speed <= 0) {
      c.speed = 0;
      c.reg0 = 1;
      c.angle2 = 768;
      c.reg1 = -90;
    }
  } else {
    platform_shadow(c);
  }
  const int h = wrap_angle(c.angle2);
  c.x += c.speed * cosine[h];
  const int vy = c.speed * sine[h];
  c.y += c.reg0 == 1 ? vy / 4 : vy;
}

void platform_death(GameObject& c) {
  boss_state.boss_signal = 1;
  stage_controller_death(c);
}

// ---- top turret (kind 2) ---------------------------------------------------------------------------
// Covers the lower half only. reg0 the volley's frame (0 idle), reg1 the nine-step cycle.

constexpr int shell_kind = 26;

int clamp_to_lower_half(int heading) {
  const int h = wrap_angle(heading);
  if (h >= 480 && h <= 768) return 480;
  if (h <= 32 || h > 768) return 32;
  return h;
}

void turret_setup(GameObject& t) {
  set_part_numbers(t, 10, 98, 0);
  set_circle_box(t, 64);
  t.angle = 256;
  place_on_parent(t);
}

void turret_act(GameObject& t) {
  place_on_parent(t);
  if (t.reg0 == 0) {
    const GameObject& ship = boss_target();
    t.angle = turn_toward(4, clamp_to_lower_half(aim_angle(ship.x, ship.y, t.x, t.y)), t.angle);
    if (mod(t.age, R(190)) == 0) {
      t.reg1 = t.reg1 >= 8 ? 0 : t.reg1 + 1;
      if (t.reg1 >= 1 && t.reg1 <= 5) t.reg0 = 1;
    }
    return;
  }
  if (t.reg0 == 7) {
    const int a = wrap_angle(t.angle);
    fire_out(t, a, 73, a, 30, shell_kind, true);
  }
  t.reg0 = t.reg0 >= 15 ? 0 : t.reg0 + 1;
}

// ---- core (kind 6) ---------------------------------------------------------------------------------
// part 0 the left cannon, part 1 the right; reg0/reg1 the left cannon's state and counter,
// reg2/reg3 the right one's; reg4 the launcher's step, reg5 its clock.

constexpr int cannon_image = 6;
constexpr int cannon_x_px = 141, cannon_y_px = 9;
constexpr int spinner_kind = 21;

void fire_fan(const GameObject& core, int muzzle_x_px) {
  const GameObject& ship = boss_target();
  const int mx = core.x + muzzle_x_px * px, my = core.y + cannon_y_px * px;
  const int a = aim_angle(ship.x, ship.y, mx, my);
  const int w = difficulty == 0 ? 64 : 32;
  auto shot = [&](int da, int speed, bool mark) { spawn_bullet(wrap_angle(a + da), speed, bullets, mx, my, 3, mark ? 0 : 1); };
  for (int da : {-w, 0, w}) shot(da, 30, da == 0);
  if (!hard_or_insane()) {
    for (int speed : {28, 26})
      for (int da : {-w, 0, w}) shot(da, speed, false);
  } else {
    for (int da : {-72, -24, 24, 72}) shot(da, 20, false);
    for (int da : {-128, -64, 0, 64, 128}) shot(da, 10, false);
  }
}

// One cannon: opens when triggered, fires its fan, closes while idle.
void run_cannon(GameObject& core, int part, int& state, int& counter, bool triggered, int muzzle_x_px) {
  std::int32_t& frame = core.part_frame[static_cast<std::size_t>(part)];
  if (state == 0) {
    if (mod(core.age, 3) == 0 && frame > 0) frame -= 1;
    if (triggered) {
      state = 1;
      counter = 0;
    }
    return;
  }
  if (frame < 3) {
    if (mod(core.age, 4) == 0) frame += 1;
    return;
  }
  counter += 1;
  if (counter == 8) fire_fan(core, muzzle_x_px);
  if (counter >= 12) state = 0;
}

void launch_spinners(const GameObject& core, int step) {
  static constexpr std::array<int, 2> first_left{273, 305}, first_right{239, 207};
  static constexpr std::array<int, 3> second_left{257, 289, 321}, second_right{255, 223, 191};
  auto launch = [&](int heading, int dx) { spawn_scored(heading, enemies, spinner_kind, core.x + dx * px, core.y + 65 * px); };
  if (step == 1) {
    for (int h : first_left) launch(h, -44);
    for (int h : first_right) launch(h, 44);
  } else if (step == 2) {
    for (int h : second_left) launch(h, -44);
    for (int h : second_right) launch(h, 44);
  }
}

void run_launcher(GameObject& core, bool unlocked) {
  if (core.reg4 == 0) {
    if (unlocked && mod(core.age, R(200)) == 0) {
      core.reg4 = 1;
      core.reg5 = 0;
    } else {
      return;
    }
  }
  if (mod(core.reg5, R(16)) == 0) {
    launch_spinners(core, core.reg4);
    core.reg4 = core.reg4 >= 3 ? 0 : core.reg4 + 1;
  }
  core.reg5 += 1;
}

void core_setup(GameObject& core) {
  set_part_numbers(core, 60000, 100);
  set_rect_boxes(core, {{80, 80, 0, 0}, {180, 30, 0, 0}});
  boss_state.gauge_hp_max = {0, 0};
  for (int i = 0; i < 2; ++i) {
    core.part_image[static_cast<std::size_t>(i)] = cannon_image;
    core.part_frame[static_cast<std::size_t>(i)] = 0;
    core.part_angle[static_cast<std::size_t>(i)] = 256;
    core.part_x[static_cast<std::size_t>(i)] = (i == 0 ? -cannon_x_px : cannon_x_px) * px;
    core.part_y[static_cast<std::size_t>(i)] = cannon_y_px * px;
  }
  place_on_parent(core);
}

void core_act(GameObject& core) {
  place_on_parent(core);
  show_wear(core);
  if (core.layer == 100) boss_state.gauge_hp_max = {core.hp_max, 0};
  const bool left_open = slot_lost(core, left_pod_slot);
  const bool right_open = slot_lost(core, right_pod_slot);
  run_cannon(core, 0, core.reg0, core.reg1, left_open && mod(core.age, R(250)) == 0, -cannon_x_px);
  run_cannon(core, 1, core.reg2, core.reg3, right_open && mod(core.age, R(250)) == R(125), cannon_x_px);
  run_launcher(core, slot_lost(core, gun_slot));
}

// ---- pods (kinds 7 and 8) ------------------------------------------------------------------------------
// Bob on their mounts and lay falling mines. reg0 the drop counter 1..8, reg1 drops made, reg5 the
// bob phase.

constexpr int mine_kind = 7;

void pod_setup(GameObject& pod) {
  set_part_numbers(pod, 30000, 100);
  set_rect_boxes(pod, {{59, 60, 0, 0}});
  place_on_parent(pod);
}

int mine_interval(const GameObject& pod) {
  const bool early = !slot_lost(pod, gun_slot) || pod.reg1 < 6;
  if (early) return R(hard_or_insane() ? 180 : 150);
  return R(hard_or_insane() ? 150 : 120);
}

void pod_act(GameObject& pod) {
  place_on_parent(pod);
  show_wear(pod);
  pod.reg5 = wrap_angle(pod.reg5 + 8);
  pod.y += sine[pod.reg5] * 32;
  if (mod(pod.age, mine_interval(pod)) != 0) return;
  pod.reg0 = pod.reg0 >= 8 ? 1 : pod.reg0 + 1;
  if (pod.reg0 <= 6) {
    spawn_object(256, ground_objects, mine_kind, pod.x, pod.y);
    pod.reg1 += 1;
  }
}

void pod_death(GameObject& pod) { ordinary_death(pod, 1, CornerBursts{.main_kind = 1, .spread_px = 48}); }

// ---- gun (kind 9) --------------------------------------------------------------------------------------
// Two barrels that sweep fans down across the field. part_angle[0] the left barrel's heading,
// [1] the right; reg0/reg1 whether each sweeps, reg2/reg3 their spread counters.

constexpr int barrel_image = 9;
constexpr int barrel_x_px = 58, barrel_y_px = 11;
constexpr int muzzle_px = 15;
constexpr std::array<int, 2> barrel_rest{512, 0};
constexpr std::array<int, 2> barrel_turn{-3, 3};

bool sweep_over(int barrel, int heading) {
  const int h = wrap_angle(heading);
  if (barrel == 0) return hard_or_insane() ? (h < 128 || h > 768) : h < 256;
  return hard_or_insane() ? (h > 384 && h < 768) : (h > 256 && h < 768);
}

void fire_barrel(const GameObject& gun, int barrel, int spread) {
  const int h = wrap_angle(gun.part_angle[static_cast<std::size_t>(barrel)]);
  const int side = barrel == 0 ? -barrel_x_px : barrel_x_px;
  const int mx = gun.x + side * px + muzzle_px * 8 * cosine[h];
  const int my = gun.y + barrel_y_px * px + muzzle_px * 8 * sine[h];
  auto shot = [&](int da, int speed, bool mark) { spawn_bullet(wrap_angle(h + da), speed, bullets, mx, my, 2, mark ? 0 : 1); };
  if (!hard_or_insane()) {
    for (int da : {-10, 0, 10}) shot(da, 24, da == 0);
    shot(0, 25, false);
  } else {
    shot(-(spread + 16), 15, true);
    shot(spread + 16, 15, false);
    shot(0, 25, false);
  }
}

void run_barrel(GameObject& gun, int barrel, int& sweeping, int& spread) {
  std::int32_t& heading = gun.part_angle[static_cast<std::size_t>(barrel)];
  const int rest = barrel_rest[static_cast<std::size_t>(barrel)];
  if (sweeping == 0) {
    heading = turn_toward(8, rest, heading);
    if (mod(gun.age, 1500) >= 450 && mod(gun.age, R(300)) == 0) {
      sweeping = 1;
      spread = 1;
      heading = rest;
    }
    return;
  }
  heading = wrap_angle(heading + barrel_turn[static_cast<std::size_t>(barrel)]);
  if (sweep_over(barrel, heading)) {
    sweeping = 0;
    return;
  }
  if (mod(gun.age, D(28)) == 0) {
    fire_barrel(gun, barrel, spread);
    spread += 4;
  }
}

void gun_setup(GameObject& gun) {
  set_part_numbers(gun, 40000, 100);
  set_rect_boxes(gun, {{62, 50, 0, 0}});
  for (int i = 0; i < 2; ++i) {
    gun.part_image[static_cast<std::size_t>(i)] = barrel_image;
    gun.part_frame[static_cast<std::size_t>(i)] = 0;
    gun.part_angle[static_cast<std::size_t>(i)] = barrel_rest[static_cast<std::size_t>(i)];
    gun.part_x[static_cast<std::size_t>(i)] = (i == 0 ? -barrel_x_px : barrel_x_px) * px;
    gun.part_y[static_cast<std::size_t>(i)] = barrel_y_px * px;
  }
  place_on_parent(gun);
}

void gun_act(GameObject& gun) {
  place_on_parent(gun);
  show_wear(gun);
  run_barrel(gun, 0, gun.reg0, gun.reg2);
  run_barrel(gun, 1, gun.reg1, gun.reg3);
}

// Both barrels blow, then the mount breaks up along its length.
void gun_death(GameObject& gun) {
  mark_slot_dead(gun);
  for (int side : {-barrel_x_px, barrel_x_px}) spawn_burst(effects, gun.x + side * px, gun.y + 16 * px, 20, 0, 3, 0, 8);
  gun.state_time += 1;
  if (gun.state_time < 2) return;
  for (int dx : {-106, -10, 10, 106})
    for (int dy : {-32, 64}) spawn_burst(effects, gun.x + dx * px, gun.y + dy * px, 20, 10, 102, 1, 1);
  gun.state = 0;
}

}  // namespace

BossKind stage2_boss_kind(int kind) {
  switch (kind) {
    case 1: return {boss_life<platform_setup, platform_act, platform_death>};
    case 2: return {boss_life<turret_setup, turret_act, part_death>};
    case 6: return {boss_life<core_setup, core_act, core_death>, gauge_both};
    case 7:
    case 8: return {boss_life<pod_setup, pod_act, pod_death>};
    case 9: return {boss_life<gun_setup, gun_act, gun_death>};
    case 21:
    case 22: return stage2::twin_half_kind(kind);
    default: return {};
  }
}

}  // namespace tav
