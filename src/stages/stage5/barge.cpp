// Stage 5's mid-boss, the armoured barge: it drifts in with the foundry floor, stops the stage and
// shuttles — tracking the ship sideways while its turrets fire, then a sweep down the field and back
// up while its hulls fire from the flanks. Four armour plates stand between the ship and the core;
// the hulls cannot be hurt. Its destruction jumps the timeline to the second half of the stage.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "bosses/boss_kit.h"
#include "bosses/bosses.h"
#include "objects/effects.h"
#include "objects/fixed_math.h"
#include "services/run_state.h"
#include "stage/stage.h"
#include "stages/stage5/barge.h"
#include "stages/stage5/cuts.h"
#include "stages/stage5/script.h"

namespace tav {
namespace {



// True on frames where counter is a multiple of n (n below 1 counts as 1).
bool every(int counter, int n) { return mod(counter, n < 1 ? 1 : n) == 0; }

GameObject* controller_of(const GameObject& part) { return parent_of(part); }

// ---- controller (kind 21) ---------------------------------------------------------------------
// reg5 sub-phase (0 drifting in, 1 tracking, 2 settling, 3 sweeping down, 4 climbing back),
// reg3 the x speed, speed the y speed, reg6 frames of the tracking sub-phase.

enum BargePhase : int { drifting = 0, tracking = 1, settling = 2, sweeping_down = 3, climbing = 4 };

constexpr int stop_line_px = -170;
constexpr int tracking_frames = 500;
constexpr int sweep_low_px = 120;
constexpr int sweep_high_px = -120;

struct PartSlot {
  int slot, kind, dx, dy;
};
constexpr std::array<PartSlot, 11> barge_layout{{
    {0, 22, 1, -27},   // core
    {1, 23, 0, 13},    // armour plates, stacked below the core
    {2, 23, 0, 31},
    {3, 23, 0, 49},
    {4, 23, 0, 67},
    {11, 24, -70, 0},  // left hull
    {12, 27, 70, 0},   // right hull
    {5, 25, -95, 82},  // turrets
    {6, 25, 95, 82},
    {7, 25, -35, 82},
    {8, 25, 35, 82},
}};
constexpr std::array<PartSlot, 2> missile_layout{{{9, 26, -65, 89}, {10, 26, 65, 89}}};

void barge_setup(GameObject& c) {
  start_boss_fight(c, 3000);
  for (const PartSlot& p : barge_layout) attach_boss_part(c, p.kind, p.dx, p.dy, p.slot);
  if (hard_or_insane())
    for (const PartSlot& p : missile_layout) attach_boss_part(c, p.kind, p.dx, p.dy, p.slot);
  c.speed = 0;
  c.angle = c.angle2 = 256;
}

void stop_the_stage(GameObject& c) {
  stage_clock.scroll_speed = 0;
  stage_clock.layer_speed = 0;
  stage_clock.ground_speed = 0;
  c.reg5 = tracking;
  c.reg6 = 0;
}

void track_ship(GameObject& c) {
  if (every(c.age, 2)) {
    const int dx = boss_target().x - c.x;
    if (std::abs(dx) <= 20 * px)
      c.reg3 = step_toward(c.reg3, 0);
    else
      c.reg3 = std::clamp(c.reg3 + (dx > 0 ? 1 : -1), -9, 9);
  }
  if (++c.reg6 >= tracking_frames) c.reg5 = settling;
}

void barge_act(GameObject& c) {
  if (dies_without_core(c)) return;
  c.y += stage_clock.scroll_speed * 5 / 4;
  switch (c.reg5) {
    case drifting:
      if (c.y >= stop_line_px * px) stop_the_stage(c);
      break;
    case tracking:
      track_ship(c);
      break;
    case settling:
      c.reg3 = step_toward(c.reg3, 0);
      if (c.reg3 == 0) {
        c.reg5 = sweeping_down;
        c.speed = 0;
      }
      break;
    case sweeping_down:
      c.speed = std::min(c.speed + 1, 16);
      if (c.y > sweep_low_px * px) c.reg5 = climbing;
      break;
    default:
      c.speed = std::max(c.speed - 1, -16);
      if (c.y < sweep_high_px * px) {
        c.reg5 = tracking;
        c.reg6 = 0;
      }
      break;
  }
  c.x += c.reg3 * cosine[0];
  if (c.reg5 == sweeping_down || c.reg5 == climbing) c.y += c.speed * sine[256];
}

void barge_death(GameObject& c) {
  if (c.state == 4) {
    stage_clock.scroll_speed = 1024;
    stage_clock.layer_speed = 341;
    stage_clock.ground_speed = 512;
  }
  mid_controller_death(c, stage5_second_half_distance);
}

int barge_phase(const GameObject& part) {
  const GameObject* c = controller_of(part);
  return c ? c->reg5 : drifting;
}

// ---- core (kind 22) and armour plates (kind 23): no attacks --------------------------------------
// Frames: the core's furnace glows 0/1, 2/3 once below half; a plate 0 whole, 1 cracked.

void barge_core_setup(GameObject& core) {
  set_part_numbers(core, 4400, 100);
  set_circle_box(core, 28);
  boss_state.gauge_hp_max = {0, 0};
  place_on_parent(core);
}

void barge_core_act(GameObject& core) {
  place_on_parent(core);
  if (core.layer == 100) boss_state.gauge_hp_max = {core.hp_max, 0};
  core.anim_frame = mod(core.age / 6, 2) + (core.hp * 2 < core.hp_max ? 2 : 0);
}

void plate_setup(GameObject& plate) {
  set_part_numbers(plate, 2200, 100);
  set_rect_boxes(plate, {{23, 8, 0, 0}});
  place_on_parent(plate);
}

void plate_act(GameObject& plate) {
  place_on_parent(plate);
  plate.anim_frame = plate.hp * 2 < plate.hp_max ? 1 : 0;
}

// ---- hulls (kinds 24 left, 27 right) ---------------------------------------------------------------
// reg1 the side-gun run (0 idle, 1..8; the shot leaves on 3), reg2 its muzzle (0 near, 1 far).
// Frames: 0 shut, 1 a gun port open, 2 the flank guns lit.

constexpr int side_gun_run_frames = 8;
constexpr int side_gun_fire_step = 3;

int alive_turrets(const GameObject& c) {
  int n = 0;
  for (int slot = 5; slot <= 10; ++slot) n += c.marks[static_cast<std::size_t>(slot)] > 0;
  return n;
}

void run_side_guns(GameObject& hull, const GameObject& c) {
  const int n = 150 + 50 * alive_turrets(c);
  if (hull.reg1 == 0 && c.reg5 == tracking) {
    if (mod(hull.age, n) == 0) {
      hull.reg1 = 1;
      hull.reg2 = 0;
    } else if (mod(hull.age, n) == n / 2) {
      hull.reg1 = 1;
      hull.reg2 = 1;
    }
  }
  if (hull.reg1 == 0) return;
  if (hull.reg1 == side_gun_fire_step) fire_bullet(hull, 256, 28, 26, hull.reg2 == 0 ? -60 : 205, 120, true);
  if (++hull.reg1 > side_gun_run_frames) hull.reg1 = 0;
}

void run_flank_guns(const GameObject& hull) {
  if (mod(hull.age, 48) != 0) return;
  const int m = hull.kind == 24 ? 1 : -1;
  const std::array<std::array<int, 3>, 3> shots{{{640, -32, -38}, {512, -32, -6}, {384, -32, 28}}};
  for (const auto& s : shots) {
    const int heading = m == 1 ? s[0] : wrap_angle(512 - s[0]);
    fire_bullet(hull, heading, 28, 28, s[1] * m, s[2], s[0] == 512);
  }
}

void hull_setup(GameObject& hull) {
  const int m = hull.kind == 24 ? 1 : -1;
  set_part_numbers(hull, 10, 101, 0);
  set_rect_boxes(hull, {{41, 82, 0, 0}, {5, 85, -60 * m, 33}, {6, 37, 45 * m, 39}, {65, 29, 10 * m, -74}});
  place_on_parent(hull);
}

void hull_act(GameObject& hull) {
  place_on_parent(hull);
  const GameObject* c = controller_of(hull);
  if (!c) return;
  if (hull.kind == 24) run_side_guns(hull, *c);
  if (c->reg5 == sweeping_down) run_flank_guns(hull);
  hull.anim_frame = c->reg5 == sweeping_down ? 2 : (hull.reg1 > 0 ? 1 : 0);
}

// 79 frames, a burst every 4th, then gone.
void hull_death(GameObject& hull) {
  mark_slot_dead(hull);
  if (mod(hull.state_time, 4) == 0) spawn_burst(effects, hull.x, hull.y, 20, 0, 3, 1, 4);
  if (++hull.state_time >= 79) hull.state = 0;
}

// ---- turrets (kind 25) and missile turrets (kind 26) ---------------------------------------------
// reg0 shots left in the burst, reg1 frames to the next. The barrel is extra sprite 0, turned by
// part_angle[0]. Body frames: 0 idle, 1 firing, 2 scorched.

void set_barrel(GameObject& t, int image) {
  t.part_image = {image, 0, 0, 0};
  t.part_frame = {};
  t.part_angle = {256, 0, 0, 0};
  t.part_x = {};
  t.part_y = {};
}

void aim_barrel(GameObject& t) {
  int target = 256;
  if (mod(t.age, 600) > 200) {
    const GameObject& ship = boss_target();
    target = std::clamp(aim_angle(ship.x, ship.y, t.x, t.y), 16, 496);
  }
  if (t.reg0 == 0) t.part_angle[0] = turn_toward(4, target, t.part_angle[0]);
}

void turret_setup(GameObject& t) {
  set_part_numbers(t, 4400, 100, 0);
  set_circle_box(t, 9);
  set_barrel(t, stage5_barrel_part_image);
  place_on_parent(t);
}

void turret_act(GameObject& t) {
  place_on_parent(t);
  aim_barrel(t);
  const bool tracking_now = barge_phase(t) == tracking;
  const int trigger = t.variant <= 6 ? 0 : R(100);
  if (tracking_now && t.reg0 == 0 && mod(t.age, R(200)) == trigger) {
    t.reg0 = 3;
    t.reg1 = 0;
  }
  if (t.reg0 > 0) {
    if (t.reg1 == 0) {
      const int h = wrap_angle(t.part_angle[0]);
      spawn_bullet(h, 24, bullets, t.x + 18 * 8 * cosine[h], t.y + 18 * 8 * sine[h], 1, t.reg0 == 3 ? 0 : 1);
      t.reg0 -= 1;
      t.reg1 = 8;
    }
    t.reg1 -= 1;
  }
  t.anim_frame = t.hp * 2 < t.hp_max ? 2 : (t.reg0 > 0 ? 1 : 0);
}

void missile_turret_setup(GameObject& t) {
  set_part_numbers(t, 4400, 100, 0);
  set_rect_boxes(t, {});
  set_circle_box(t, 9);
  t.box_y[0] = -8;
  set_barrel(t, stage5_launcher_part_image);
  place_on_parent(t);
}

void missile_turret_act(GameObject& t) {
  place_on_parent(t);
  if (barge_phase(t) == tracking && t.reg0 == 0 && every(t.age, R(320))) {
    t.reg0 = 2;
    t.reg1 = 0;
  }
  if (t.reg0 > 0) {
    if (t.reg1 == 0) {
      fire_bullet(t, 256, 24, 12, 0, 4, true);
      t.reg0 -= 1;
      t.reg1 = R(20);
    }
    t.reg1 -= 1;
  }
  t.part_frame[0] = t.reg0 > 0 ? 1 : 0;
  t.anim_frame = t.hp * 2 < t.hp_max ? 2 : (t.reg0 > 0 ? 1 : 0);
}

}  // namespace

BossKind stage5_barge_kind(int kind) {
  switch (kind) {
    case 21: return {boss_life<barge_setup, barge_act, barge_death>};
    case 22: return {boss_life<barge_core_setup, barge_core_act, mid_core_death>, gauge_both};
    case 23: return {boss_life<plate_setup, plate_act, part_death>};
    case 24:
    case 27: return {boss_life<hull_setup, hull_act, hull_death>};
    case 25: return {boss_life<turret_setup, turret_act, part_death>};
    case 26: return {boss_life<missile_turret_setup, missile_turret_act, part_death>};
    default: return {};
  }
}

}  // namespace tav
