// Stage 3's stage boss, the crab fortress: a core flanked by two gun turrets and two launch hatches,
// with a grabbing jaw below. While the jaw holds it alternates centring and shadowing the ship and
// lunges to grab every 600 frames; each outer part that falls unlocks one of the core's cannons,
// and once the jaw is gone the core's laser sweeps across the ship's bearing. The mid-boss lives in
// mid_boss.cpp.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "bosses/boss_kit.h"
#include "bosses/bosses.h"
#include "objects/fixed_math.h"
#include "services/run_state.h"
#include "stage/stage.h"
#include "stages/stage3/boss_parts.h"

namespace tav {
namespace stage3 {
namespace {




// Each difference is divided down to whole pixels before squaring, so the products stay small. For
// example, offsets of 300 px and 400 px give isqrt(90000 + 160000) = 500.
int distance_px(int ax, int ay, int bx, int by) {
  const long long dx = (ax - bx) / px, dy = (ay - by) / px;
  return isqrt(dx * dx + dy * dy);
}

// Passes the ship's position first and the source second, the same order every aim_angle call in
// this file uses.
int aim_at_ship_from(int x, int y) {
  const GameObject& ship = boss_target();
  return aim_angle(ship.x, ship.y, x, y);
}

// A bullet `along_px` out from the object along heading h.
// Frame 1 once below half strength. The big parts move through their extra sprites (cannons,
// doors, barrels), so their bodies need no frames of their own beyond the damage.
void show_damage(GameObject& o) { o.anim_frame = o.hp * 2 < o.hp_max ? 1 : 0; }

// A zero in the controller's jaw mark is what lifts the jaw's limits elsewhere: steering falls
// back out of charge and grab, the laser may sweep, and the hatches and guns lose their 600-frame
// windows.
bool jaw_gone(const GameObject& c) { return c.marks[slot_jaw] == 0; }

// ---- controller (kind 1) ------------------------------------------------------------------------
// reg0 phase (0 entry, 1 fight), reg6 movement mode.

struct PartPlace {
  // slot is the index into the controller's marks, kind is the boss kind attached, and dx, dy are
  // its offset in pixels.
  int slot, kind, dx, dy;
};
// Kinds match stage3_boss_kind below: 6 core, 5 jaw, 9 and 10 guns, 7 and 8 hatches. The two
// turrets hang from the core, not from here.
constexpr std::array<PartPlace, 6> fortress_layout{{
    {slot_core, 6, 0, 0},
    {slot_jaw, 5, 0, 116},
    {slot_left_gun, 9, -87, 121},
    {slot_right_gun, 10, 87, 121},
    {slot_left_hatch, 7, -182, 58},
    {slot_right_hatch, 8, 182, 58},
}};
// The height, in pixels, that the centre and follow modes steer toward.
constexpr int home_y_px = -198;

// Entry starts at speed 36, and fortress_act takes one off every third frame. So the controller
// coasts for about 108 frames before the fight phase turns it to heading 768.
void fortress_setup(GameObject& c) {
  start_boss_fight(c, 5000);
  for (const PartPlace& p : fortress_layout) attach_boss_part(c, p.kind, p.dx, p.dy, p.slot);
  c.speed = 36;
  c.angle = c.angle2 = 256;
}

// Each mode sets a target point and speed. In centre mode, a point 300 px away gives 300/30*2+8 =
// 28. Follow clamps the ship's x to ±80 px and uses d/30+4. Charge takes that rate times 3/2. Grab
// keeps a target speed of 0, so the controller slows. Speed only moves toward its target on every
// third frame, and the heading turns by at most 8 per frame.
void fortress_steer(GameObject& c) {
  if (jaw_gone(c) && c.reg6 > mode_follow) c.reg6 = mode_centre;
  const GameObject& ship = boss_target();
  int tx = 0, ty = home_y_px * px, target_speed = 0;
  switch (c.reg6) {
    case mode_centre:
      target_speed = distance_px(tx, ty, c.x, c.y) / 30 * 2 + 8;
      break;
    case mode_follow:
      tx = std::clamp(ship.x, -80 * px, 80 * px);
      target_speed = distance_px(tx, ty, c.x, c.y) / 30 + 4;
      break;
    case mode_charge:
      tx = ship.x;
      ty = ship.y - 100;
      target_speed = (distance_px(tx, ty, c.x, c.y) / 30 + 4) * 3 / 2;
      break;
    default:
      tx = ship.x;
      break;
  }
  if (mod(c.age, 3) == 0) c.speed = step_toward(c.speed, target_speed);
  c.angle2 = turn_toward(8, aim_angle(tx, ty, c.x, c.y), c.angle2);
}

// In the fight phase vertical motion is quartered, so the controller mostly slides sideways and a
// charge drifts down slowly.
void fortress_act(GameObject& c) {
  if (dies_without_core(c, slot_core)) return;
  if (c.reg0 == 0) {
    if (mod(c.age, 3) == 0 && --c.speed <= 0) {
      c.speed = 0;
      c.reg0 = 1;
      c.angle2 = 768;
    }
  } else {
    fortress_steer(c);
  }
  // Wrapped before it indexes the sine and cosine tables.
  const int h = wrap_angle(c.angle2);
  c.x += c.speed * cosine[h];
  c.y += c.reg0 == 1 ? c.speed * sine[h] / 4 : c.speed * sine[h];
}

// ---- core (kind 6) and its four cannons ------------------------------------------------------------
// reg1..reg4 cannons A..D: 0 idle, 1 opening, 2 and up firing (volleys fired + 2).

struct Cannon {
  // unlock_slot is the controller mark that must reach zero before the cannon opens. Sprite frames
  // step from closed_frame to open_frame. A volley fires every `every` frames, `volleys` times.
  int unlock_slot, closed_frame, open_frame, every, volleys;
  bool slow;  // triggers every D(320) instead of D(140)
};
// Entry i drives core part i and register reg(i+1). A and B use cannon frames 4..7, C and D frames
// 0..3.
constexpr std::array<Cannon, 4> cannons{{
    {slot_left_gun, 4, 7, 3, 5, false},
    {slot_right_gun, 4, 7, 3, 5, false},
    {slot_left_hatch, 0, 3, 4, 6, true},
    {slot_right_hatch, 0, 3, 4, 6, true},
}};

// In the fans, the flagged bullet is always the middle one, k == n/2. For cannon C that is
// 320+3*64 = 512 on normal and 256+4*64 = 512 when fierce. For D it is heading 0 in both cases.
void cannon_volley(const GameObject& core, int i) {
  const int x = core.x + core.part_x[static_cast<std::size_t>(i)];
  const int y = core.y + core.part_y[static_cast<std::size_t>(i)];
  auto shot = [&](int heading, int speed, bool mark) {
    spawn_bullet(wrap_angle(heading), speed, bullets, x, y, 3, mark ? 0 : 1);
  };
  const bool fierce = hard_or_insane();
  switch (i) {
    case 0:
      for (int h : {256, 320}) shot(h, 12, h == 256);
      if (fierce) shot(192, 12, false);
      break;
    case 1:
      for (int h : {192, 256}) shot(h, 12, h == 256);
      if (fierce) shot(320, 12, false);
      break;
    default: {
      const int n = fierce ? 9 : 7;
      const int first = i == 2 ? (fierce ? 256 : 320) : (fierce ? -256 : -192);
      for (int k = 0; k < n; ++k) shot(first + 64 * k, 16, k == n / 2);
      break;
    }
  }
}

// In the firing state, reg holds volleys fired + 2. For A it fires at 2, 3, 4, 5 and 6, and the
// fifth volley takes it to 7, where 5 >= 5 resets it to 0. While its mark stays zero, the cannon
// reopens at the next trigger.
void run_cannon(GameObject& core, const GameObject& c, int i) {
  const Cannon& k = cannons[static_cast<std::size_t>(i)];
  // Bound by reference so one state machine serves all four registers.
  std::int32_t& reg = i == 0 ? core.reg1 : (i == 1 ? core.reg2 : (i == 2 ? core.reg3 : core.reg4));
  std::int32_t& frame = core.part_frame[static_cast<std::size_t>(i)];
  const bool on_fourth = mod(core.age, 4) == 0;
  if (reg == 0) {
    if (on_fourth && frame > k.closed_frame) frame -= 1;
    if (c.marks[static_cast<std::size_t>(k.unlock_slot)] == 0 && mod(core.age, D(k.slow ? 320 : 140)) == 0) reg = 1;
  } else if (reg == 1) {
    if (on_fourth) {
      if (frame < k.open_frame) frame += 1;
      else reg = 2;
    }
  } else if (mod(core.age, k.every) == 0) {
    cannon_volley(core, i);
    if (++reg - 2 >= k.volleys) reg = 0;
  }
}

// The starting part frames equal each cannon's closed_frame. The gauge stays at zero until
// core_act fills it in. The turrets in the core's slots 0 and 1 reach the controller through
// grandparent_of.
void core_setup(GameObject& core) {
  set_part_numbers(core, 48000, 100);
  set_rect_boxes(core, {{120, 70, 0, 0}});
  boss_state.gauge_hp_max = {0, 0};
  core.part_image = {cannon_image, cannon_image, cannon_image, cannon_image};
  core.part_frame = {4, 4, 0, 0};
  core.part_angle = {256, 256, 256, 256};  // upright, as stored
  core.part_x = {-93 * px, 98 * px, -95 * px, 95 * px};
  core.part_y = {81 * px, 81 * px, 32 * px, 32 * px};
  place_on_parent(core);
  attach_boss_part(core, 2, 0, 0, 0);
  attach_boss_part(core, 3, 0, 0, 1);
}

// With no parent, the core neither moves nor fires that frame.
void core_act(GameObject& core) {
  const GameObject* c = parent_of(core);
  if (!c) return;
  follow_rigidly(core, *c);
  if (core.layer == 100) boss_state.gauge_hp_max = {core.hp_max, 0};
  for (int i = 0; i < 4; ++i) run_cannon(core, *c, i);
  show_damage(core);
}

// ---- spread turret (kind 2, on the core) --------------------------------------------------------------
// reg1 volley counter (0 idle, 1..3).

constexpr std::array<int, 15> easy_spread{-128, -64, 0, 64, 128, -132, -68, -4, 60, 124, -124, -60, 4, 68, 132};
// Three rows of seven headings 55 apart, shifted by -4, +4 and 0. The easy table is three rows of
// five, 64 apart, shifted 0, -4 and +4.
constexpr std::array<int, 21> normal_spread{-169, -114, -59, -4, 51, 106, 161, -161, -106, -51, 4,
                                            59,   114,  169, -165, -110, -55, 0, 55,  110,  165};

// Every shot starts 32 out along the turret's facing and takes that facing plus its offset. Only
// the first shot is flagged.
template <std::size_t N>
void fire_spread(const GameObject& t, const std::array<int, N>& offsets, int speed) {
  for (std::size_t i = 0; i < N; ++i) fire_out(t, t.angle, 32, t.angle + offsets[i], speed, 2, i == 0);
}

// Relies on the slot enum running jaw..right_hatch with no gaps.
bool every_outer_part_gone(const GameObject& c) {
  for (int s = slot_jaw; s <= slot_right_hatch; ++s)
    if (c.marks[static_cast<std::size_t>(s)] != 0) return false;
  return true;
}

// Before the end the spread only joins in while the front (jaw and guns) holds and both hatches are gone.
bool early_spread_allowed(const GameObject& c) {
  // Also held back while the controller charges or grabs.
  return c.marks[slot_jaw] && c.marks[slot_left_gun] && c.marks[slot_right_gun] && !c.marks[slot_left_hatch] &&
         !c.marks[slot_right_hatch] && c.reg6 <= mode_follow;
}

void spread_turret_setup(GameObject& t) {
  set_part_numbers(t, 10, 98, 0);
  set_circle_box(t, 64);
  place_on_parent(t);
}

// Once every outer part is gone, reg1 is set again on the very next frame, so the spread never
// rests. When fierce, each volley is a 9-shot fan 35 apart, from -140 to +140. reg1 runs 1..3 and
// then resets, giving three fans. Otherwise the spread fires on beats 0 and 4, and only beat 4
// advances the count, so a cycle is six spreads.
void spread_turret_act(GameObject& t) {
  place_on_parent(t);
  const GameObject* c = grandparent_of(t);
  if (!c) return;
  t.angle = turn_toward(10, aim_at_ship_from(t.x, t.y), t.angle);
  if (t.reg1 == 0) {
    if (every_outer_part_gone(*c) || (early_spread_allowed(*c) && mod(t.age, D(360)) == 0)) t.reg1 = 1;
  }
  t.anim_frame = t.reg1 > 0 ? 1 : 0;
  if (t.reg1 == 0) return;
  if (hard_or_insane()) {
    if (mod(t.age, D(48)) != 0) return;
    for (int k = -4; k <= 4; ++k) fire_out(t, t.angle, 32, t.angle + 35 * k, 20, 2, k == 0);
    if (++t.reg1 > 3) t.reg1 = 0;
    return;
  }
  const int beat = mod(t.age, D(64));
  if (beat != 0 && beat != 4) return;
  if (difficulty == 0) fire_spread(t, easy_spread, 12);
  else fire_spread(t, normal_spread, 12);
  if (beat == 4 && ++t.reg1 > 3) t.reg1 = 0;
}

// ---- laser turret (kind 3, on the core) ------------------------------------------------------------------
// reg1 sweep clock (0 idle), reg2 side offset, reg3 sweep target.

constexpr int warn_until = 48, burn_until = 149, sweep_ends = 200;

// reg2 is the side offset added to the ship's bearing while idle, starting 128 to one side.
void laser_turret_setup(GameObject& t) {
  set_part_numbers(t, 10, 98, 0);
  set_circle_box(t, 48);
  t.reg2 = 128;
  place_on_parent(t);
}

// Besides firing, this turret drives the controller's mode. Outside charge and grab, the first 200
// frames of every 500 centre and the rest follow. A sweep flips the offset and aims twice that far
// from the current facing. For example, facing bearing+128 with reg2 now -128 gives a target of
// bearing-128. Frames 1..48 warn, 49..149 burn while turning 2 per frame, and 150..200 only count.
void laser_turret_act(GameObject& t) {
  place_on_parent(t);
  GameObject* c = grandparent_of(t);
  if (!c) return;
  if (c->reg6 < mode_charge) c->reg6 = mod(t.age, 500) < 200 ? mode_centre : mode_follow;
  if (t.reg1 == 0) {
    t.angle = turn_toward(10, wrap_angle(aim_at_ship_from(t.x, t.y) + t.reg2), t.angle);
    if (jaw_gone(*c) && mod(t.age, D(420)) == 0) {
      t.reg2 = -t.reg2;
      t.reg3 = wrap_angle(t.angle + 2 * t.reg2);
      t.reg1 = 1;
    }
  }
  t.anim_frame = 0;
  if (t.reg1 == 0) return;
  if (t.reg1 <= warn_until) {
    spawn_bullet_at(0, 120, child_bullets, 0, 0, 24, t);
    t.anim_frame = 1;
  } else if (t.reg1 <= burn_until) {
    t.angle = turn_toward(2, t.reg3, t.angle);
    spawn_bullet_at(0, 120, child_bullets, 0, 0, 9, t);
    t.anim_frame = 2 + mod(t.age / 2, 2);
  }
  if (++t.reg1 > sweep_ends) t.reg1 = 0;
}

// ---- jaw (kind 5) -----------------------------------------------------------------------------------------
// reg1 frames in the current grab mode, reg2 the upper jaw's offset (pixels).

constexpr int jaw_top_px = -35, jaw_reach_px = 165;

// Box 0 is the body and boxes 1 and 2 are the upper prongs, which jaw_act moves with reg2. Part 2
// is the damage display, starting whole at 6, and part 3 is the warning light.
void jaw_setup(GameObject& jaw) {
  set_part_numbers(jaw, 24000, 100);
  set_rect_boxes(jaw, {{30, 90, 0, 0}, {15, 109, -39, jaw_top_px}, {15, 109, 39, jaw_top_px}});
  jaw.reg2 = jaw_top_px;
  jaw.part_image = {jaw_image, jaw_image, jaw_image, jaw_light_image};
  jaw.part_frame = {0, 1, 6, 0};
  jaw.part_angle = {256, 256, 256, 256};
  jaw.part_x = {0, 0, 0, 0};
  jaw.part_y = {jaw_top_px * px, 0, 16 * px, 114 * px};
  place_on_parent(jaw);
}

// Picks the first fifth of hp_max that hp falls below. For example, hp 50 of 100 fails 1/5 and
// 2/5, then passes 3/5 (250 < 300), so the frame is 4.
int jaw_damage_frame(const GameObject& jaw) {
  for (int fifths = 1; fifths <= 4; ++fifths)
    if (jaw.hp * 5 < jaw.hp_max * fifths) return 1 + fifths;
  return 6;
}

// Every 600 frames, unless a charge or grab is already running, the jaw starts a charge. The
// charge lasts 120 frames, with the light flashing after 60, then grab begins. Grab pushes the
// upper jaw 5 px per frame from -35 to 165, which takes 40 frames, or stops at 120 frames, then
// returns to centre. Afterwards it retracts 1 px per frame.
void jaw_act(GameObject& jaw) {
  GameObject* c = parent_of(jaw);
  if (!c) return;
  follow_rigidly(jaw, *c);
  jaw.part_frame[2] = jaw_damage_frame(jaw);
  if (mod(jaw.age, 600) == 0 && c->reg6 < mode_charge) {
    c->reg6 = mode_charge;
    jaw.reg1 = 0;
  }
  jaw.part_frame[3] = 0;
  if (c->reg6 == mode_charge) {
    jaw.reg1 += 1;
    if (jaw.reg1 > 60) jaw.part_frame[3] = mod(jaw.age / 2, 6);
    if (jaw.reg1 >= 120) {
      c->reg6 = mode_grab;
      jaw.reg1 = 0;
    }
  } else if (c->reg6 == mode_grab) {
    jaw.reg2 = std::min(jaw.reg2 + 5, jaw_reach_px);
    jaw.reg1 += 1;
    if (jaw.reg2 >= jaw_reach_px || jaw.reg1 >= 120) c->reg6 = mode_centre;
  } else {
    jaw.reg2 = std::max(jaw.reg2 - 1, jaw_top_px);
  }
  // Hit boxes and sprite are moved together so the prongs hurt where they are drawn.
  jaw.box_y[1] = jaw.box_y[2] = jaw.reg2;
  jaw.part_y[0] = jaw.reg2 * px;
  jaw.anim_frame = mod(jaw.age / 8, 2);
}

// ---- hatches (kinds 7 left, 8 right) ------------------------------------------------------------------------
// reg1 0 idle, 1 opening, 2 open and waiting (reg3 frames); reg2 which launch set comes next.

constexpr int hatch_launch_wait = 13;
// Each hatch alternates a three-mine set with a two-mine set that fills the gaps. The left hatch
// fans around 512, the right around 0.
constexpr std::array<int, 3> left_set_a{384, 512, 640};
constexpr std::array<int, 2> left_set_b{448, 576};
constexpr std::array<int, 3> right_set_a{-128, 0, 128};
constexpr std::array<int, 2> right_set_b{-64, 64};

bool left_hatch(const GameObject& h) { return h.kind == 7; }

// Mines appear at the door's sprite position. Each launch flips reg2, so the next launch uses the
// other set.
void launch_mines(GameObject& hatch) {
  const int x = hatch.x + hatch.part_x[0], y = hatch.y + hatch.part_y[0];
  auto launch = [&](auto const& set) {
    for (int heading : set) spawn_scored(heading, enemies, 23, x, y);
  };
  if (left_hatch(hatch)) {
    if (hatch.reg2 == 0) launch(left_set_a);
    else launch(left_set_b);
  } else {
    if (hatch.reg2 == 0) launch(right_set_a);
    else launch(right_set_b);
  }
  hatch.reg2 ^= 1;
}

// The door may open in the first 400 of each 600 frames, or at any time once the jaw is gone. It
// also needs its own side's gun gone, or boss_time below half of boss_time_total.
bool hatch_may_open(const GameObject& hatch, const GameObject& c) {
  const int gun_slot = left_hatch(hatch) ? slot_left_gun : slot_right_gun;
  const bool in_window = mod(hatch.age, 600) < 400 || jaw_gone(c);
  const bool unlocked = c.marks[static_cast<std::size_t>(gun_slot)] == 0 || enemy_field.boss_time < enemy_field.boss_time_total / 2;
  return in_window && unlocked;
}

void hatch_setup(GameObject& hatch) {
  set_part_numbers(hatch, 24000, 100);
  set_rect_boxes(hatch, {{90, 100, 0, 0}});
  hatch.part_image = {left_hatch(hatch) ? left_hatch_image : right_hatch_image, 0, 0, 0};
  hatch.part_frame = {0, 0, 0, 0};
  hatch.part_angle = {256, 0, 0, 0};
  // The door sits 18 px toward the centre on each side.
  hatch.part_x = {(left_hatch(hatch) ? 18 : -18) * px, 0, 0, 0};
  hatch.part_y = {-40 * px, 0, 0, 0};
  place_on_parent(hatch);
}

// The door closes one frame every fourth frame while idle, and opens the same way up to frame 3.
// It then waits 13 frames before the mines leave, and the return to idle closes it again.
void hatch_act(GameObject& hatch) {
  const GameObject* c = parent_of(hatch);
  if (!c) return;
  follow_rigidly(hatch, *c);
  std::int32_t& frame = hatch.part_frame[0];
  const bool on_fourth = mod(hatch.age, 4) == 0;
  switch (hatch.reg1) {
    case 0:
      if (on_fourth && frame > 0) frame -= 1;
      if (mod(hatch.age, R(40)) == 0 && hatch_may_open(hatch, *c)) hatch.reg1 = 1;
      break;
    case 1:
      if (on_fourth && frame < 3) frame += 1;
      if (frame >= 3) {
        hatch.reg1 = 2;
        hatch.reg3 = 0;
      }
      break;
    default:
      if (++hatch.reg3 >= hatch_launch_wait) {
        launch_mines(hatch);
        hatch.reg1 = 0;
      }
      break;
  }
  show_damage(hatch);
}

// ---- guns (kinds 9 left, 10 right) --------------------------------------------------------------------------
// reg1 volley step (0 idle), reg2 frames into the volley, reg3 the variant, reg4 the aim.

struct GunRow {
  // Up to six headings relative to the aim; count says how many are used.
  int offsets[6];
  int count;
};

// Offsets of one step for variant v (the wide rows spread further apart for v = 1).
GunRow gun_row(int step, int v, bool fierce) {
  // On normal, step 1 with v=0 gives -6, 0, 6, and with v=1 gives -12, 0, 12. Step 2 with v=0 puts
  // pairs 6 apart around ±80: -86, -74, -80, 74, 86, 80. When fierce, step 3 with v=1 gives -180,
  // -100, -140, 100, 180, 140.
  const int w = fierce ? 20 : 6;
  if (step == 1) return {{-(fierce ? 20 : 6) - w * v, 0, (fierce ? 20 : 6) + w * v, 0, 0, 0}, 3};
  const int centre = fierce ? (step == 2 ? 70 : 140) : (step == 2 ? 80 : 160);
  const int spread = fierce ? 20 : 6;
  return {{-centre - spread - w * v, -centre + spread + w * v, -centre, centre - spread - w * v, centre + spread + w * v,
           centre},
          6};
}

// Indexed by step-1, so steps 1..3 fly at 24, 18 and 12.
constexpr std::array<int, 4> gun_speeds{24, 18, 12, 0};

// Variant 1 fires kind 5 and variant 0 kind 3. Without fierce, each row goes out twice, the second
// pass 2 slower, and only the first bullet of the first pass is flagged.
void gun_step(const GameObject& gun) {
  const bool fierce = hard_or_insane();
  const GunRow row = gun_row(gun.reg1, gun.reg3, fierce);
  const int kind = gun.reg3 == 1 ? 5 : 3;
  const int speed = gun_speeds[static_cast<std::size_t>(gun.reg1 - 1)];
  for (int pass = 0; pass < (fierce ? 1 : 2); ++pass)
    for (int i = 0; i < row.count; ++i)
      fire_out(gun, gun.reg4, 16, gun.reg4 + row.offsets[i], speed - 2 * pass, kind, i == 0 && pass == 0);
}

void gun_setup(GameObject& gun) {
  set_part_numbers(gun, 12000, 100);
  set_rect_boxes(gun, {{34, 70, 0, 0}});
  gun.reg4 = 256;
  gun.part_image = {gun_barrel_image, 0, 0, 0};
  gun.part_frame = {0, 0, 0, 0};
  gun.part_angle = {256, 0, 0, 0};
  place_on_parent(gun);
}

// The right gun triggers half an interval after the left, so the pair alternates. Guns stay quiet
// during charge and grab, and in the last 40 frames of each 600 until the jaw is gone. A volley
// started past frame 300 of that cycle uses variant 1. Steps fire at reg2 = 0, R(16) and 2*R(16),
// and the volley ends at 3*R(16).
void gun_act(GameObject& gun) {
  const GameObject* c = parent_of(gun);
  if (!c) return;
  follow_rigidly(gun, *c);
  if (gun.reg1 == 0) {
    gun.reg4 = turn_toward(10, aim_at_ship_from(gun.x, gun.y), gun.reg4);
    const int beat = gun.kind == 10 ? R(120) / 2 : 0;
    const bool allowed = c->reg6 < mode_charge && (mod(gun.age, 600) < 560 || jaw_gone(*c));
    if (mod(gun.age, R(120)) == beat && allowed) {
      gun.reg1 = 1;
      gun.reg2 = 0;
      gun.reg3 = mod(gun.age, 600) > 300 ? 1 : 0;
    }
  }
  if (gun.reg1 > 0) {
    if (mod(gun.reg2, R(16)) == 0) {
      if (gun.reg1 <= 3) {
        gun_step(gun);
        gun.reg1 += 1;
      } else {
        gun.reg1 = 0;  // the fourth step only ends the volley, one interval after the third
      }
    }
    gun.reg2 += 1;
  }
  gun.part_angle[0] = gun.reg4;
  gun.part_frame[0] = gun.reg1 > 0 ? 1 : 0;
  show_damage(gun);
}

}  // namespace
}  // namespace stage3

// Kinds 21 to 24 are the mid-boss pieces. Any number without a case, kind 4 included, gets an
// empty BossKind.
BossKind stage3_boss_kind(int kind) {
  using namespace stage3;
  switch (kind) {
    case 1: return {boss_life<fortress_setup, fortress_act, stage_controller_death>};
    case 2: return {boss_life<spread_turret_setup, spread_turret_act, part_death>};
    case 3: return {boss_life<laser_turret_setup, laser_turret_act, part_death>};
    case 5: return {boss_life<jaw_setup, jaw_act, part_death>};
    case 6: return {boss_life<core_setup, core_act, core_death>, gauge_both};
    case 7:
    case 8: return {boss_life<hatch_setup, hatch_act, part_death>};
    case 9:
    case 10: return {boss_life<gun_setup, gun_act, part_death>};
    case 21: return {boss_life<mid_controller_setup, mid_controller_act, stage3::mid_controller_death>};
    case 22: return {boss_life<mid_core_setup, mid_core_act, stage3::mid_core_death>, gauge_both};
    case 23: return {boss_life<rotor_setup, rotor_act, part_death>};
    case 24: return {boss_life<spinner_setup, spinner_act, part_death>};
    default: return {};
  }
}

}  // namespace tav
