// Stage 4's mid-boss: a battleship some 750 pixels long that slides down through the field with
// its hull split down the middle. The two halves open and close (hull_spread) and carry the side
// walls the ship must fly between. The fight is a pass in stages: the stern stays in view until
// both rear hulls fall, then the turrets and inner guns, and only then does the core come into
// view and become vulnerable.
#include <algorithm>
#include <array>

#include "bosses/bosses.h"
#include "objects/effects.h"
#include "objects/fixed_math.h"
#include "services/run_state.h"
#include "stage/stage.h"
#include "stages/stage4/boss_parts.h"
#include "stages/stage4/script.h"

namespace tav {
namespace {

bool every_third_frame(const GameObject& o) { return mod(o.age, 3) == 0; }

// ---- the hull halves ----------------------------------------------------------------------------

// -1 for parts on the left half, +1 for the right half, 0 for parts fixed to the centre line.
int hull_side(int kind) {
  switch (kind) {
    case 23: case 25: case 28: case 30: return -1;
    case 24: case 26: case 29: case 31: return 1;
    default: return 0;
  }
}

void ride_hull(GameObject& o, const GameObject& c) {
  o.x = c.x + o.rel_x + hull_side(o.kind) * boss_state.hull_spread;
  o.y = c.y + o.rel_y;
}

void widen(int step_px, int limit_px) { boss_state.hull_spread = std::min(boss_state.hull_spread + step_px * px, limit_px * px); }
void narrow(int step_px, int limit_px) { boss_state.hull_spread = std::max(boss_state.hull_spread - step_px * px, limit_px * px); }

GameObject* controller_of(const GameObject& part) { return parent_of(part); }
bool core_lost(const GameObject& part) {
  const GameObject* c = controller_of(part);
  return !c || c->marks[0] == 0;
}
void start_dying(GameObject& o) {
  o.state = 3;
  o.state_time = 0;
}

int sub_phase(const GameObject& c) { return c.reg6; }
bool core_exposed(const GameObject& c) { return c.reg6 >= battleship_to_core; }

// ---- controller (kind 21) ---------------------------------------------------------------------------
// reg6 sub-phase, reg0 vertical speed, speed horizontal speed, reg2 sub-phase clock, reg3 the core's
// beam clock, reg4 escort toggle, reg5 escort timer, reg1 sway mode.

struct PartSlot {
  int slot, kind, dx, dy;
};
// Attach order is drawing order: hull pieces first, the core over everything.
constexpr std::array<PartSlot, 13> battleship_layout{{
    {1, 23, 0, 749},     // left rear hull
    {2, 24, 0, 749},     // right rear hull
    {3, 25, 0, 287},     // left deck piece, carries the left wall
    {4, 26, 0, 287},     // right deck piece, carries the right wall
    {11, 30, 0, 287},    // inner gun A
    {12, 31, 0, 287},    // inner gun B
    {5, 27, -71, 129},   // side launchers
    {6, 27, 71, 129},
    {7, 28, 75, 320},    // turrets A on the left half's inner edge
    {8, 28, 75, 540},
    {9, 29, -75, 320},   // turrets B on the right half's inner edge
    {10, 29, -75, 540},
    {0, 22, 0, 0},       // core
}};

constexpr int cruise_speed = 12;

void brake(GameObject& c) {
  if (every_third_frame(c)) c.reg0 = std::max(c.reg0 - 1, 0);
}
void cruise_on_opening(GameObject& c) {
  if (!every_third_frame(c)) return;
  c.reg0 = std::min(c.reg0 + 1, cruise_speed);
  widen(2, 256);
}
void enter(GameObject& c, int phase, int clock) {
  c.reg6 = phase;
  c.reg2 = clock;
}

bool turrets_and_guns_gone(const GameObject& c) {
  for (int slot = 7; slot <= 12; ++slot)
    if (c.marks[slot] != 0) return false;
  return true;
}

// While the halves stand open the ship throws bomblets from its bow and now and then a bomb
// carrier dives through the gap.
void launch_escorts(GameObject& c) {
  if (boss_state.hull_spread <= 180 * px) return;
  if (mod(c.reg5, 24) == 0) {
    const int t = c.reg4;
    spawn_scored(255 + t, enemies, 17, c.x - 70 * px, -280 * px);
    spawn_scored(256 - t, enemies, 17, c.x + 70 * px, -280 * px);
    c.reg4 ^= 1;
  }
  if (mod(c.reg5, 400) == 0) spawn_scored(768, enemies, 2, c.x, -300 * px);
  c.reg5 += 1;
}

void turrets_in_view(GameObject& c) {
  c.reg2 += 1;
  brake(c);
  if (every_third_frame(c)) {
    if (mod(c.reg2, 800) < 400)
      widen(2, 256);
    else
      narrow(2, 180);
  }
  launch_escorts(c);
  if (turrets_and_guns_gone(c) || c.reg2 > 3600) enter(c, battleship_to_core, 1);
}

void core_in_view(GameObject& c) {
  c.reg2 += 1;
  brake(c);
  if (!every_third_frame(c)) return;
  if (c.reg3 > 0)
    narrow(6, 140);  // the halves close in while the core's beam runs
  else
    widen(6, 256);
}

void run_sub_phase(GameObject& c) {
  switch (c.reg6) {
    case battleship_arriving:
      c.reg0 = cruise_speed;
      if (c.y >= -957 * px) enter(c, battleship_stern_in_view, c.reg2);
      break;
    case battleship_stern_in_view:
      brake(c);
      if ((c.marks[1] == 0 && c.marks[2] == 0) || c.age > 2400) enter(c, battleship_to_turrets, c.reg2);
      break;
    case battleship_to_turrets:
      cruise_on_opening(c);
      if (c.y > -460 * px) enter(c, battleship_turrets_in_view, c.reg2);
      break;
    case battleship_turrets_in_view:
      turrets_in_view(c);
      break;
    case battleship_to_core:
      cruise_on_opening(c);
      if (c.y > -260 * px) enter(c, battleship_core_in_view, 1);
      break;
    default:
      core_in_view(c);
      break;
  }
}

// Every 8th frame the ship decides how to drift sideways: a slow weave about the centre line,
// standing still while the core's beam runs on easy and normal.
void sway(GameObject& c) {
  if (mod(c.age, 8) != 0) return;
  int mode = mod(c.age, 800) / 200;
  if (c.reg6 == battleship_core_in_view && c.reg3 > 0 && !hard_or_insane()) mode = 4;
  c.reg1 = mode;
  const int e = (c.reg6 <= battleship_stern_in_view ? 15 : 40) * px;
  switch (mode) {
    case 0: c.speed = c.x > 0 ? std::max(c.speed - 1, -8) : step_toward(c.speed, 0); break;
    case 1: c.speed = c.x > -e ? std::max(c.speed - 1, -8) : step_toward(c.speed, 0); break;
    case 2: c.speed = c.x < 0 ? std::min(c.speed + 1, 8) : step_toward(c.speed, 0); break;
    case 3: c.speed = c.x < e ? std::min(c.speed + 1, 8) : step_toward(c.speed, 0); break;
    default: c.speed = step_toward(c.speed, 0); break;
  }
}

void controller_setup(GameObject& c) {
  start_boss_fight(c, 3000);
  enemy_field.boss_time = 3001;  // the multiplier's time rule starts a frame later
  for (const PartSlot& p : battleship_layout) attach_boss_part(c, p.kind, p.dx, p.dy, p.slot);
  c.reg0 = cruise_speed;
  c.speed = 0;
  c.angle2 = 0;
  boss_state.hull_spread = battleship_closed_spread;
}

void controller_act(GameObject& c) {
  if (c.marks[0] < 1) {
    start_dying(c);
    return;
  }
  run_sub_phase(c);
  sway(c);
  c.x += c.speed * cosine[0];
  c.y += c.reg0 * sine[256];
  boss_state.boss_signal = c.x;
  boss_state.boss_signal_y = c.y;
}

void controller_death(GameObject& c) { mid_controller_death(c, stage4_second_half_distance); }

// ---- core (kind 22) ---------------------------------------------------------------------------------
// reg0 gun row (0 idle, 1 hatches opening, 2 firing), reg1 volleys fired.
// part_frame[0] the left hatch 0..3, [1] the right hatch 4..7.

constexpr std::array<int, 8> gun_row_x{-128, -98, -68, -38, 38, 68, 98, 128};
constexpr std::array<int, 4> gun_row_speed{24, 21, 19, 16};
constexpr std::array<std::array<int, 8>, 4> fierce_row_heading{{
    {289, 280, 271, 262, 250, 241, 232, 223},
    {281, 272, 263, 254, 258, 249, 240, 231},
    {273, 264, 255, 246, 266, 257, 248, 239},
    {265, 256, 247, 238, 274, 265, 256, 247},
}};
constexpr std::array<std::array<int, 8>, 4> fierce_row_speed{{
    {35, 30, 25, 20, 20, 25, 30, 35},
    {28, 24, 20, 16, 16, 20, 24, 28},
    {21, 18, 15, 12, 12, 15, 18, 21},
    {14, 12, 10, 8, 8, 10, 12, 14},
}};

void fire_gun_row_volley(const GameObject& core, int volley) {
  for (std::size_t i = 0; i < gun_row_x.size(); ++i) {
    const auto v = static_cast<std::size_t>(volley);
    const int heading = hard_or_insane() ? fierce_row_heading[v][i] : 256;
    const int speed = hard_or_insane() ? fierce_row_speed[v][i] : gun_row_speed[v];
    fire_bullet(core, heading, speed, 2, gun_row_x[i], 88, i == 0);
  }
}

void core_gun_row(GameObject& core, const GameObject& c) {
  switch (core.reg0) {
    case 0:
      if (mod(core.age, 5) == 0 && core.part_frame[0] > 0) core.part_frame[0] -= 1;
      if (mod(c.reg2, 150) == 0 && boss_state.hull_spread >= 200 * px && core_exposed(c)) core.reg0 = 1;
      break;
    case 1:
      if (mod(core.age, 5) == 0) core.part_frame[0] = std::min(core.part_frame[0] + 1, 3);
      if (core.part_frame[0] == 3) {
        core.reg0 = 2;
        core.reg1 = 0;
      }
      break;
    default:
      if (mod(core.age, hard_or_insane() ? R(15) : R(10)) == 0) {
        fire_gun_row_volley(core, core.reg1);
        if (++core.reg1 >= 4) core.reg0 = 0;
      }
      break;
  }
  core.part_frame[1] = core.part_frame[0] + 4;
}

void core_beam(GameObject& core, GameObject& c) {
  if (c.reg6 != battleship_core_in_view) return;
  const bool fierce = hard_or_insane();
  if (c.reg3 == 0 && mod(c.reg2, fierce ? 750 : 800) == 0) c.reg3 = 1;
  if (c.reg3 == 0) return;
  if (c.reg3 > (fierce ? 25 : 75)) {
    const int kind = c.reg3 > (fierce ? 124 : 174) ? 9 : 24;
    spawn_bullet_at(0, 120, child_bullets, 0, 0, kind, core);
  }
  c.reg3 += 1;
  if (c.reg3 > (fierce ? 200 : 250)) c.reg3 = 0;
}

void core_setup(GameObject& core) {
  set_part_numbers(core, 28800, 98);
  set_rect_boxes(core, {{193, 88, 0, 16}, {14, 160, 0, 0}});
  boss_state.gauge_hp_max = {0, 0};
  core.part_image = {22, 22, 0, 0};
  core.part_frame = {0, 4, 0, 0};
  core.part_x = {-83 * px, 83 * px, 0, 0};
  core.part_y = {83 * px, 83 * px, 0, 0};
  place_on_parent(core);
}

void core_act(GameObject& core) {
  GameObject* c = controller_of(core);
  if (!c) return;
  follow_rigidly(core, *c);
  if (core_exposed(*c)) {
    core.layer = 100;
    boss_state.gauge_hp_max = {core.hp_max, 0};
  }
  core_gun_row(core, *c);
  core_beam(core, *c);
}

void battleship_core_death(GameObject& core) {
  mark_slot_dead(core);
  if (mod(core.state_time, 4) == 0) spawn_burst(effects, core.x, core.y, 20, 0, 3, 1, 8);
  core.state_time += 1;
  if (core.state_time > 78) {
    for (int sx : {-1, 1})
      for (int sy : {-1, 1}) spawn_burst(effects, core.x + sx * 24 * px, core.y + sy * 24 * px, 20, 10, 102, 2, 1);
    core.state = 0;
  }
}

// ---- rear hulls (kinds 23 left, 24 right) -------------------------------------------------------------
// reg0 missile run step (0 idle, 1..3 the next missile), reg1 the run's frame counter, reg2 the hatch
// (0 idle, 1 opening). part_frame[0] the hatch 0..3.

struct Missile {
  int dx, speed;
};
constexpr std::array<Missile, 3> missile_run{{{72, 12}, {25, 24}, {-22, 36}}};  // left hull; mirrored on the right

void rear_hull_missiles(GameObject& h) {
  if (h.reg0 == 0 && mod(h.age, 900) < 600 && mod(h.age, D(180)) == 0) {
    h.reg0 = 1;
    h.reg1 = 0;
  }
  if (h.reg0 == 0) return;
  if (mod(h.reg1, D(16)) == 0) {
    const Missile& m = missile_run[static_cast<std::size_t>(h.reg0 - 1)];
    fire_bullet(h, 256, m.speed, 12, m.dx * -hull_side(h.kind), 62, true);
    if (++h.reg0 > 3) h.reg0 = 0;
  }
  h.reg1 += 1;
}

void rear_hull_hatch(GameObject& h) {
  const int every = mod(h.age, 900) >= 600 ? D(240) : D(360);
  if (h.reg2 == 0 && mod(h.age, every) == 0) h.reg2 = 1;
  if (mod(h.age, 4) != 0) return;
  if (h.reg2 == 0) {
    h.part_frame[0] = std::max(h.part_frame[0] - 1, 0);
    return;
  }
  h.part_frame[0] = std::min(h.part_frame[0] + 1, 3);
  if (h.part_frame[0] == 3) {
    spawn_scored(256, enemies, h.kind == 23 ? 15 : 16, h.x + h.part_x[0], h.y + h.part_y[0]);
    h.reg2 = 0;
  }
}

void rear_hull_setup(GameObject& h) {
  set_part_numbers(h, 24000, 100);
  set_rect_boxes(h, {{108, 69, 0, 0}});
  h.part_image[0] = h.kind;
  h.part_x[0] = 86 * hull_side(h.kind) * px;
  h.part_y[0] = 30 * px;
  if (const GameObject* c = controller_of(h)) ride_hull(h, *c);
}

void rear_hull_act(GameObject& h) {
  const GameObject* c = controller_of(h);
  if (!c) return;
  if (core_lost(h)) return start_dying(h);
  ride_hull(h, *c);
  if (sub_phase(*c) != battleship_stern_in_view) return;
  rear_hull_missiles(h);
  rear_hull_hatch(h);
}

void rear_hull_death(GameObject& h) { ordinary_death(h, 1, CornerBursts{.main_kind = 2, .spread_px = 48}); }

// ---- deck pieces (kinds 25 left, 26 right) ----------------------------------------------------------------
// Intangible deckhouses that carry the side walls; a door opens where a destroyed inner gun sat.

void deck_setup(GameObject& d) {
  set_part_numbers(d, 1, 98, 1);
  set_rect_boxes(d, {{44, 12, -3, -10}, {16, 60, 20, 2}});
  d.part_image[0] = d.kind;
  d.part_x[0] = -45 * hull_side(d.kind) * px;
  d.part_y[0] = 142 * px;
  if (const GameObject* c = controller_of(d)) ride_hull(d, *c);
  spawn_follower(ground_objects, d, d.kind == 25 ? 8 : 9);
}

void deck_act(GameObject& d) {
  const GameObject* c = controller_of(d);
  if (!c) return;
  if (core_lost(d)) return start_dying(d);
  ride_hull(d, *c);
  const int gun_slot = d.kind == 25 ? 11 : 12;
  if (sub_phase(*c) == battleship_to_core && c->marks[gun_slot] == 0 && mod(d.age, 16) == 0)
    d.part_frame[0] = std::min(d.part_frame[0] + 1, 4);
}

// ---- side launchers (kind 27) ---------------------------------------------------------------------------
// reg0 0 idle, 1 opening, 2 launching; reg1 bomblets launched, reg2 the heading toggle, reg3 frames
// since the run began.

void launcher_setup(GameObject& l) {
  set_part_numbers(l, 24000, 100);
  set_rect_boxes(l, {{16, 11, 0, -14}});
  place_on_parent(l);
}

void launcher_act(GameObject& l) {
  const GameObject* c = controller_of(l);
  if (!c) return;
  follow_rigidly(l, *c);
  const bool open_wide = boss_state.hull_spread > 200 * px;
  switch (l.reg0) {
    case 0:
      if (mod(l.age, 4) == 0) l.anim_frame = std::max(l.anim_frame - 1, 0);
      if (mod(l.age, 200) == 0 && open_wide && core_exposed(*c)) l.reg0 = 1;
      break;
    case 1:
      if (mod(l.age, 4) == 0) l.anim_frame = std::min(l.anim_frame + 1, 3);
      if (l.anim_frame == 3) {
        l.reg0 = 2;
        l.reg1 = l.reg3 = 0;
      }
      break;
    default:
      if (boss_state.hull_spread < 200 * px) {
        l.reg0 = 0;
        break;
      }
      if (mod(l.reg3, 15) == 0) {
        const int t = l.reg2;
        spawn_scored(l.variant == 5 ? 256 - t : 255 + t, enemies, 17, l.x, l.y);
        l.reg2 ^= 1;
        if (++l.reg1 >= 8) l.reg0 = 0;
      }
      l.reg3 += 1;
      break;
  }
}

// ---- turrets (kinds 28 A on the left half, 29 B on the right) ---------------------------------------------
// reg0 shots left in the burst. part_angle[0] the barrel.

// Each turret covers the gap on its side only: A the headings through the right, B through the left.
int limit_turret_aim(int kind, int bearing) {
  if (kind == 28) {
    if (bearing > 240 && bearing <= 512) return 240;
    if (bearing > 512 && bearing < 784) return 784;
    return bearing;
  }
  if (bearing < 272) return 272;
  if (bearing > 752) return 752;
  return bearing;
}

void turret_setup(GameObject& t) {
  set_part_numbers(t, 1500, 98);
  set_circle_box(t, 25);
  t.part_image[0] = t.kind;
  t.part_angle[0] = t.kind == 28 ? 0 : 512;
  t.reg0 = 5;  // a burst is already pending
  if (const GameObject* c = controller_of(t)) ride_hull(t, *c);
}

void turret_act(GameObject& t) {
  const GameObject* c = controller_of(t);
  if (!c) return;
  ride_hull(t, *c);
  if (sub_phase(*c) >= battleship_to_turrets) t.layer = 100;
  if (sub_phase(*c) != battleship_to_turrets && sub_phase(*c) != battleship_turrets_in_view) return;
  if (t.reg0 == 0) {
    const GameObject& ship = boss_target();
    const int bearing = limit_turret_aim(t.kind, aim_angle(ship.x, ship.y, t.x, t.y));
    t.part_angle[0] = turn_toward(4, bearing, t.part_angle[0]);
    if (mod(t.age, D(180)) == 0) t.reg0 = hard_or_insane() ? 7 : 6;
  }
  if (t.reg0 > 0 && mod(t.age, hard_or_insane() ? 8 : 3) == 0) {
    const int a = wrap_angle(t.part_angle[0]);
    spawn_bullet(a, 24, bullets, t.x + 40 * 8 * cosine[a], t.y + 40 * 8 * sine[a], 2, t.reg0 == 1 ? 0 : 1);
    t.reg0 -= 1;
  }
}

// ---- inner guns (kinds 30 A, 31 B) ---------------------------------------------------------------------------
// reg0 how far it has slid out (px), reg1 its offset along the hull (px), reg2 the direction it runs,
// reg3 the volley counter. anim_frame 0 behind its shutter, 1 out and firing.

constexpr int slid_out_px = 48;

bool turret_pair_gone(const GameObject& gun, const GameObject& c) {
  const int first = gun.kind == 30 ? 7 : 9;
  return c.marks[first] == 0 && c.marks[first + 1] == 0;
}

void place_inner_gun(GameObject& g, const GameObject& c) {
  const int side = hull_side(g.kind);
  g.x = c.x + side * boss_state.hull_spread - side * (45 + g.reg0) * px;
  g.y = c.y + (430 + g.reg1) * px;
}

void inner_gun_a_volley(GameObject& g) {
  if (g.reg3 == 0 && mod(g.age, D(160)) == 0) g.reg3 = 1;
  if (g.reg3 == 0 || mod(g.age, 4) != 0) return;
  const int count = ++g.reg3;
  if (count >= 4 && count <= 32) {
    fire_bullet(g, 768 + 8 * count, 15, 3, 7, -64, count == 4);
    fire_bullet(g, 256 - 8 * count, 15, 3, 7, 64, false);
  }
  if (count >= 38) g.reg3 = 0;
}

void inner_gun_b_volley(GameObject& g) {
  if (g.reg3 == 0 && mod(g.age, D(120)) == D(60)) g.reg3 = 1;
  if (g.reg3 == 0 || mod(g.age, 4) != 0) return;
  const int count = ++g.reg3;
  if (count == 3) spawn_bullet(512, 30, child_bullets, g.x - 16 * px, g.y, 28, 0);
  if (count >= 8) g.reg3 = 0;
}

// Out of its slot it patrols the hull's inner edge between its two turning points.
void patrol(GameObject& g) {
  const int lowest = hard_or_insane() ? 170 : 95;
  g.reg1 += 2 * g.reg2;
  if (g.reg1 <= -170) g.reg2 = 1;
  if (g.reg1 >= lowest) g.reg2 = -1;
}

void inner_gun_setup(GameObject& g) {
  set_part_numbers(g, 12000, 98);
  set_rect_boxes(g, {{20, 77, g.kind == 30 ? -4 : 4, 0}});
  g.reg2 = -1;
  if (const GameObject* c = controller_of(g)) place_inner_gun(g, *c);
}

void inner_gun_act(GameObject& g) {
  const GameObject* c = controller_of(g);
  if (!c) return;
  if (turret_pair_gone(g, *c) && sub_phase(*c) <= battleship_turrets_in_view && g.reg0 < slid_out_px + 1)
    g.reg0 += 1;
  const bool out = g.reg0 >= slid_out_px;
  if (out) {
    g.layer = 100;
    g.anim_frame = 1;
  }
  const bool fighting = sub_phase(*c) == battleship_to_turrets || sub_phase(*c) == battleship_turrets_in_view;
  if (out && fighting) {
    if (g.kind == 30)
      inner_gun_a_volley(g);
    else
      inner_gun_b_volley(g);
  }
  if (out && g.reg3 == 0) patrol(g);
  place_inner_gun(g, *c);
}

}  // namespace

BossKind battleship_kind(int kind) {
  switch (kind) {
    case 21: return {boss_life<controller_setup, controller_act, controller_death>};
    case 22: return {boss_life<core_setup, core_act, battleship_core_death>, gauge_both};
    case 23:
    case 24: return {boss_life<rear_hull_setup, rear_hull_act, rear_hull_death>};
    case 25:
    case 26: return {boss_life<deck_setup, deck_act, part_death>};
    case 27: return {boss_life<launcher_setup, launcher_act, part_death>};
    case 28:
    case 29: return {boss_life<turret_setup, turret_act, part_death>};
    case 30:
    case 31: return {boss_life<inner_gun_setup, inner_gun_act, part_death>};
    default: return {};
  }
}

}  // namespace tav
