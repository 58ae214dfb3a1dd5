// Stage 5's stage boss, the Forgemaster's orrery: a small fast core circled by four satellites. A
// satellite shot down is reborn in its slot as the next kind of the cycle, so the orbit never
// empties; only the core ends the fight. Every 800 frames the boss either ambushes (it fades, then
// reappears just above the ship) or, every third time, dashes sideways, wrapping round the field.
// The mid-boss, the armoured barge, lives in barge.cpp.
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

namespace tav {
namespace {



// True on frames where counter is a multiple of n (n below 1 counts as 1).
bool every(int counter, int n) { return mod(counter, n < 1 ? 1 : n) == 0; }

// ---- controller (kind 1) ----------------------------------------------------------------------
// reg0 phase (0 entry, 1 fight), reg1 orbit spin, reg3 dash flag, reg4 ambush counter, reg5 pause
// counter, reg6 ambush clock. part_frame[0..3] the next kind of each satellite slot, part_angle[0]
// the orbit angle, part_angle[1] the orbit radius in pixels; part_image stays 0 so none is drawn.

constexpr int ambush_jump = 120;
constexpr int ambush_end = 240;
constexpr int dash_start = 1000;
constexpr int dash_slowdown = 1300;
constexpr int dash_end = 1315;
constexpr int wrap_px = 320;
constexpr std::array<int, 4> first_satellites{2, 4, 2, 4};

int& orbit_angle(GameObject& c) { return c.part_angle[0]; }
int& orbit_radius(GameObject& c) { return c.part_angle[1]; }

}  // namespace

int stage5_ambush_clock(const GameObject& controller) { return controller.reg6; }

int stage5_next_satellite_kind(int kind) {
  switch (kind) {
    case 2: return 3;
    case 3: return 4;
    case 4: return 5;
    case 5: return 7;
    case 7: return 8;
    default: return 2;
  }
}

namespace {

bool ambush_running(const GameObject& c) { return c.reg6 > 0 && c.reg6 < dash_start; }
bool dashing(const GameObject& c) { return c.reg6 >= dash_start; }

void orrery_setup(GameObject& c) {
  start_boss_fight(c, 7000);
  attach_boss_part(c, 6, 0, 0, 0);
  for (int s = 1; s <= 4; ++s) attach_boss_part(c, first_satellites[static_cast<std::size_t>(s - 1)], 0, 0, s, 0);
  for (int s = 0; s < 4; ++s) c.part_frame[static_cast<std::size_t>(s)] = first_satellites[static_cast<std::size_t>(s)];
  c.part_image = {};
  orbit_angle(c) = 0;
  orbit_radius(c) = 90;
  c.speed = 36;
  c.angle = c.angle2 = 256;
}

void run_ambush_clock(GameObject& c) {
  const GameObject& ship = boss_target();
  if (c.reg6 == 0 && mod(c.age, 800) == 0) {
    c.reg6 = c.reg4 == 2 ? dash_start : 1;
    c.reg4 = mod(c.reg4 + 1, 3);
  } else if (c.reg6 > 0) {
    c.reg6 += 1;
  }
  if (c.reg6 == ambush_jump) {
    c.x = ship.x;
    c.y = ship.y - (hard_or_insane() ? 40 : 120) * px;
  }
  if ((c.reg6 >= ambush_end && c.reg6 < dash_start) || c.reg6 > dash_end) {
    c.reg6 = 0;
    c.reg3 = 0;
  }
}

void steer_to_target(GameObject& c) {
  const GameObject& ship = boss_target();
  const int tx = std::clamp(ship.x, -240 * px, 240 * px);
  const int high = mod(c.age, 800) > 400 && mod(c.age, 800) < 600;
  const int ty = std::max(ship.y - (high ? 160 : 320) * px, -240 * px);
  int target_speed = 0;
  if (c.reg5 > 0) {
    c.reg5 -= 1;
  } else if (c.reg6 == 0) {
    const long long dx = (tx - c.x) / px, dy = (ty - c.y) / px;
    target_speed = isqrt(dx * dx + dy * dy) / 20 + 10;
  }
  if (mod(c.age, 3) == 0) c.speed = step_toward(c.speed, target_speed);
  c.angle2 = turn_toward(8, aim_angle(tx, ty, c.x, c.y), c.angle2);
}

void dash(GameObject& c) {
  if (c.reg6 > dash_slowdown) {
    c.speed = std::max(c.speed - 4, 0);
    c.angle2 = 768;
    return;
  }
  if (c.reg3 == 0) {
    c.speed = std::max(c.speed - 4, 0);
    if (c.speed == 0) {
      c.reg3 = 1;
      c.angle2 = boss_target().x < c.x ? 512 : 0;
    }
    return;
  }
  c.speed = std::min(c.speed + 4, 64);
}

void wrap_around(GameObject& c) {
  if (c.reg3 == 0) return;
  if (c.angle2 == 512 && c.x < -wrap_px * px) c.x = wrap_px * px;
  if (c.angle2 == 0 && c.x > wrap_px * px) c.x = -wrap_px * px;
}

void turn_orbit(GameObject& c) {
  if (mod(c.age, 16) == 0) c.reg1 = step_toward(c.reg1, mod(c.age, 800) <= 400 ? 4 : -4);
  orbit_angle(c) = wrap_angle(orbit_angle(c) + c.reg1);
  int& r = orbit_radius(c);
  if (dashing(c)) {
    r = std::max(r - 2, 90);
  } else if (every(c.age, 2)) {
    r = mod(c.age, 1200) >= 800 ? std::min(r + 1, 300) : std::max(r - 1, 90);
  }
}

void rebirth_satellites(GameObject& c) {
  for (int s = 1; s <= 4; ++s) {
    if (c.marks[static_cast<std::size_t>(s)] != 0) continue;
    int& next = c.part_frame[static_cast<std::size_t>(s - 1)];
    next = stage5_next_satellite_kind(next);
    attach_boss_part(c, next, 0, 0, s, 0);
    c.marks[static_cast<std::size_t>(s)] = 1;
  }
}

void orrery_act(GameObject& c) {
  if (dies_without_core(c)) return;
  if (c.reg0 == 0) {
    if (mod(c.age, 3) == 0 && --c.speed <= 0) {
      c.speed = 0;
      c.reg0 = 1;
      c.angle2 = 768;
    }
  } else {
    run_ambush_clock(c);
    if (mod(c.age, 160) > 120) c.reg5 = 2;
    if (dashing(c))
      dash(c);
    else
      steer_to_target(c);
  }
  c.vx = c.speed * cosine[wrap_angle(c.angle2)];
  c.vy = c.speed * sine[wrap_angle(c.angle2)];
  c.x += c.vx;
  c.y += c.vy;
  wrap_around(c);
  turn_orbit(c);
  rebirth_satellites(c);
}

// ---- core (kind 6) --------------------------------------------------------------------------------
// reg0 1 while a volley runs, reg1 shots of the volley made outside an ambush, reg2 the dash
// alternation, reg3 the lean. Frames: 0..7 lean from left to right (2 upright), 8..14 the same leans scorched
// once below half its hit points, 15 the ghost it fades to during an ambush.

constexpr int core_ghost_frame = 15;

// The thresholds are in sub-pixels per frame: any real sideways drift tips the core over.
int lean_frame(int vx) {
  if (vx < -24) return 0;
  if (vx < 25) return 2;
  return 7;
}

void core_fire(GameObject& core, const GameObject& c) {
  if (core.reg0 == 0 && every(core.age, D(200))) {
    core.reg0 = 1;
    core.reg1 = 0;
  }
  if (core.reg0 == 0 || mod(core.age, 6) != 0) return;
  if (c.reg6 != 0 && c.reg6 < dash_start) return;
  if (!hard_or_insane()) {
    fire_bullet(core, 256, 28, 32, 0, 24, true);
  } else if (dashing(c) && (core.reg2++ % 2) == 1) {
    fire_bullet(core, 208, 28, 32, 4, 24, true);
    fire_bullet(core, 304, 28, 32, -4, 24, false);
  } else {
    fire_bullet(core, 160, 28, 32, 4, 24, true);
    fire_bullet(core, 352, 28, 32, -4, 24, false);
    fire_bullet(core, 256, 28, 32, 0, 24, false);
  }
  if (c.reg6 == 0 && ++core.reg1 >= 7) core.reg0 = 0;
}

void orrery_core_setup(GameObject& core) {
  set_part_numbers(core, 33000, 100);
  set_rect_boxes(core, {{21, 35, 0, 0}});
  boss_state.gauge_hp_max = {0, 0};
  core.anim_frame = core.reg3 = 2;
  place_on_parent(core);
}

void orrery_core_act(GameObject& core) {
  const GameObject* c = parent_of(core);
  if (!c) return;
  follow_rigidly(core, *c);
  if (mod(core.age, 3) == 0) core.reg3 = step_toward(core.reg3, lean_frame(c->vx));
  if (ambush_running(*c)) {
    core.layer = 98;
    core.anim_frame = mod(core.age / 2, 2) == 0 ? 7 : core_ghost_frame;
  } else {
    core.layer = 100;
    const bool scorched = core.hp * 2 < core.hp_max && core.reg3 < 7;
    core.anim_frame = core.reg3 + (scorched ? 8 : 0);
  }
  if (core.layer == 100) boss_state.gauge_hp_max = {core.hp_max, 0};
  core_fire(core, *c);
}

// ---- satellites (kinds 2, 3, 4, 5, 7, 8) ------------------------------------------------------------
// reg0 the volley's step (0 idle), reg1 frames to its next shot, reg2 frames the volley has run.
// Frames: 0 forming, 1 and 2 the blink, 3 and 4 lit (5 and 6 when damaged).

struct SatelliteFire {
  int start_every;       // R(n) between volleys
  int shots;             // steps per volley
};

constexpr int satellite_form_frames = 40;
constexpr int satellite_muzzle_px = 26;

SatelliteFire satellite_fire(int kind) {
  switch (kind) {
    case 2: return {160, 12};
    case 3: return {160, 9};
    case 4: return {160, 6};
    case 5: return {180, hard_or_insane() ? 3 : 1};
    case 7: return {240, 8};
    default: return {240, 0};  // 8: a beam for R(180) frames
  }
}

int satellite_gap(int kind) {
  switch (kind) {
    case 2: return hard_or_insane() ? R(4) : 2;
    case 3: return hard_or_insane() ? R(6) : 2;
    case 4: return hard_or_insane() ? R(8) : 2;
    case 5: return 4;
    case 7: return 12;
    default: return 6;
  }
}

void shoot_from(const GameObject& s, int heading, int speed, int kind, bool mark) {
  const int h = wrap_angle(heading);
  spawn_bullet(h, speed, bullets, s.x + satellite_muzzle_px * 8 * cosine[h], s.y + satellite_muzzle_px * 8 * sine[h],
               kind, mark ? 0 : 1);
}

void satellite_shot(GameObject& s) {
  const int h = s.angle;
  const int speed = hard_or_insane() ? 20 : 16;
  switch (s.kind) {
    case 2: shoot_from(s, h, speed, 1, true); break;
    case 3:
      shoot_from(s, h - 128, speed, 1, true);
      shoot_from(s, h + 128, speed, 1, false);
      break;
    case 4:
      for (int off : {-256, 0, 256}) shoot_from(s, h + off, speed, 1, off == 0);
      break;
    case 5: shoot_from(s, h, 12, 28, true); break;
    case 7:
      spawn_scored(wrap_angle(h), enemies, 5, s.x + satellite_muzzle_px * 8 * cosine[wrap_angle(h)],
                   s.y + satellite_muzzle_px * 8 * sine[wrap_angle(h)]);
      break;
    default:
      for (int k = 1; k <= 8; ++k)
        spawn_bullet_at(0, 20 * k, child_bullets, 0, 0, s.reg2 < R(60) ? 30 : 31, s);
      break;
  }
}

void satellite_volley(GameObject& s) {
  const SatelliteFire f = satellite_fire(s.kind);
  if (s.reg0 == 0) {
    if (!every(s.age, R(f.start_every))) return;
    s.reg0 = 1;
    s.reg1 = 0;
    s.reg2 = 0;
  }
  if (s.kind == 8) {
    if (mod(s.reg2, 6) == 0) satellite_shot(s);
    if (++s.reg2 >= R(180)) s.reg0 = 0;
    return;
  }
  if (s.kind == 5) {
    // kind 28 shells leave on frames whose age is a multiple of 4
    if (mod(s.age, 4) == 0) {
      satellite_shot(s);
      if (++s.reg0 > f.shots) s.reg0 = 0;
    }
    return;
  }
  if (s.reg1 <= 0) {
    satellite_shot(s);
    s.reg1 = satellite_gap(s.kind);
    if (++s.reg0 > f.shots) s.reg0 = 0;
  }
  s.reg1 -= 1;
}

void satellite_setup(GameObject& s) {
  set_part_numbers(s, 3666, 98, 0);
  set_circle_box(s, 21);
  s.anim_frame = 0;
}

void place_in_orbit(GameObject& s, GameObject& c) {
  const int h = wrap_angle(orbit_angle(c) + 256 * (s.variant - 1));
  s.angle = s.angle2 = h;
  s.x = c.x + orbit_radius(c) * 8 * cosine[h];
  s.y = c.y + orbit_radius(c) * 8 * sine[h];
}

void satellite_act(GameObject& s) {
  GameObject* c = parent_of(s);
  if (!c) return;
  place_in_orbit(s, *c);
  const int grown = s.age;
  const bool hurt = s.hp * 2 < s.hp_max;
  if (grown < satellite_form_frames) {
    s.layer = 98;
    s.anim_frame = 0;
  } else if (grown < 2 * satellite_form_frames || c->reg6 != 0) {  // a dash hides them too
    s.layer = 98;
    s.anim_frame = 1 + mod(s.age / 2, 2);
  } else {
    s.layer = 100;
    s.anim_frame = 3 + mod(s.age / 6, 2) + (hurt ? 2 : 0);
  }
  // Only the ambush clock holds fire: a satellite still forming already shoots.
  if (c->reg6 == 0) satellite_volley(s);
}

// Two frames; the slot is freed on the last, so the controller refills it on the next frame.
void satellite_death(GameObject& s) {
  spawn_burst(effects, s.x, s.y, 20, 0, 3, 1, 4);
  s.state_time += 1;
  if (s.state_time < 2) return;
  mark_slot_dead(s);
  for (int dy : {-24, 24})
    for (int dx : {-24, 24}) spawn_burst(effects, s.x + dx * px, s.y + dy * px, 20, 10, 102, 2, 1);
  s.state = 0;
}

}  // namespace

BossKind stage5_boss_kind(int kind) {
  switch (kind) {
    case 1: return {boss_life<orrery_setup, orrery_act, stage_controller_death>};
    case 2:
    case 3:
    case 4:
    case 5:
    case 7:
    case 8: return {boss_life<satellite_setup, satellite_act, satellite_death>};
    case 6: return {boss_life<orrery_core_setup, orrery_core_act, core_death>, gauge_both};
    default: return stage5_barge_kind(kind);
  }
}

int stage5_core_lean_frame(int vx) { return lean_frame(vx); }

}  // namespace tav
