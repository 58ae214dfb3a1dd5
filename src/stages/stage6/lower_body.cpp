// The giant's lower body: it hangs below the fortress, draws up when the giant climbs, and then
// hangs into view from above with its lower core and two guns. Once the lower core is broken the
// lower body itself spins mirrored bullet wheels and fires from its hatches until it falls.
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

// draw_up lifts the body 8 px a frame from wherever it hangs and clamps it at exactly this offset,
// so it never overshoots however many steps the climb takes.
constexpr int retracted_offset_px = 258;
constexpr int retract_step_px = 8;
// Each hatch's offset serves twice: setup uses it to place the drawn hatch parts, and fire_hatches
// uses the same numbers as bullet offsets, so the shots leave from the drawn hatches.
constexpr std::array<int, 2> hatch_dx{-169, 169};
constexpr int hatch_dy = 234;

// The body counts as bare only if setup really attached a lower core (aux 1). A body whose attach
// failed stays unbare even when marks[0] is 0.
bool lower_core_gone(const GameObject& body) { return body.aux != 0 && body.marks[0] == 0; }

// reg0 1 once drawn up, reg2 the wheel's heading, reg3 the clock since the lower core broke,
// reg1 the hatch volley (0 idle, 1 opening and firing); aux 1 once the lower core was attached.
void spin_wheel(GameObject& body) {
  // The heading steps 4 a frame for clock 0..200 of every 300 and 7 for 201..299. Volleys come
  // every R(12), R(24) or R(36) frames for phases 0..380, 381..490 and 491..599 of each 600. Each
  // volley fires on three frames in a row, where mod(age, R(n)) is 0, 1 or 2.
  const int clock = body.reg3;
  body.reg2 = wrap_angle(body.reg2 + (mod(clock, 300) > 200 ? 7 : 4));
  const int phase = mod(clock, 600);
  const int n = phase > 490 ? 36 : (phase > 380 ? 24 : 12);
  if (mod(body.age, R(n)) > 2) return;
  // Four spokes 256 apart at reg2, plus four at 1024 - reg2. As reg2 grows the second set turns
  // the other way, so the two wheels counter-rotate.
  for (int q = 0; q < 4; ++q) {
    fire_bullet(body, body.reg2 + 256 * q, 24, 1, 0, -25, q == 0);
    fire_bullet(body, 1024 - body.reg2 - 256 * q, 24, 1, 0, -25, false);
  }
}

void fire_hatches(GameObject& body) {
  // The hatches stay shut for clock 350..599 of every 600. Clearing reg1 here also closes a volley
  // that was still opening.
  if (mod(body.reg3, 600) >= 350) body.reg1 = 0;
  else if (body.reg1 == 0 && mod(body.age, R(120)) == 0) body.reg1 = 1;
  const bool step = mod(body.age, 4) == 0;
  if (body.reg1 == 0) {
    if (step && body.part_frame[0] > 0) body.part_frame[0] = body.part_frame[1] = body.part_frame[0] - 1;
    return;
  }
  // Both hatch frames are kept equal and step once every 4 frames, so a volley fires 12 frames
  // after it starts, at frame 3. It fires one shot per hatch, or three 64 apart on hard and
  // insane.
  if (body.part_frame[0] < 3) {
    if (step) body.part_frame[0] = body.part_frame[1] = body.part_frame[0] + 1;
    return;
  }
  for (int dx : hatch_dx) {
    fire_bullet(body, 256, 24, 6, dx, hatch_dy, true);
    if (hard_or_insane()) {
      fire_bullet(body, 192, 24, 6, dx, hatch_dy, false);
      fire_bullet(body, 320, 24, 6, dx, hatch_dy, false);
    }
  }
  body.reg1 = 0;
}

// This runs every frame while the controller is in climb_retract. Only the frame that reaches the
// clamp sets reg0, which unlocks the bare attacks in lower_body_act. That same frame moves the
// controller on to climb_rise, which stops further calls.
void draw_up(GameObject& body, GameObject& c) {
  body.rel_y -= retract_step_px * px;
  body.part_image[0] = body.part_image[1] = part_hatch_retracted;
  body.anim_frame = 1;
  if (body.rel_y > retracted_offset_px * px) return;
  body.rel_y = retracted_offset_px * px;
  body.reg0 = 1;
  c.reg1 = climb_rise;
  c.reg4 = 0;
  for (int i = 0; i < 8; ++i)
    spawn_burst(effects, body.x, body.y - 187 * px, 24, 0, effect_spark, effect_small_explosion, 16);
  play_effect(28);
}

}  // namespace

void lower_body_setup(GameObject& body) {
  set_part_numbers(body, 93000, 98);
  set_rect_boxes(body, {{107, 138, 0, -40}, {11, 114, -154, 76}, {11, 114, 154, 76}, {140, 55, 0, -90}});
  for (int i = 0; i < 2; ++i) {
    body.part_image[i] = part_hatch;
    body.part_x[i] = hatch_dx[static_cast<std::size_t>(i)] * px;
    body.part_y[i] = hatch_dy * px;
  }
  body.part_image[2] = part_lower_glow;
  body.part_frame[2] = 6;
  body.part_y[2] = 107 * px;
  place_on_parent(body);
  // aux records whether the lower core was attached, and lower_core_gone relies on it.
  if (attach_boss_part(body, 12, 0, 283, 0)) body.aux = 1;
}

void lower_body_act(GameObject& body) {
  GameObject* c = parent_of(body);
  if (!c) return;
  // Past second_form the body leaves its act and goes to state 3 with a fresh state clock.
  if (c->reg6 > second_form) {
    body.state = 3;
    body.state_time = 0;
    return;
  }
  if (c->reg6 == climbing && c->reg1 == climb_retract) draw_up(body, *c);
  follow_rigidly(body, *c);
  const bool bare = lower_core_gone(body);
  body.layer = c->reg6 == second_form && bare ? 100 : 98;
  // Attacks need both a broken lower core and a finished draw-up. reg3 counts only frames that get
  // this far, so wheel and hatch timing start at clock 0.
  if (!bare || body.reg0 == 0) return;
  if (c->reg6 == second_form) c->reg1 = hanging_bare;
  body.part_frame[2] = mod(body.age / 4, 4);
  spin_wheel(body);
  fire_hatches(body);
  body.reg3 += 1;
}

void lower_body_death(GameObject& body) {
  // The body only raises the controller to enraged and never lowers a later phase.
  if (GameObject* c = parent_of(body); c && c->reg6 < enraged) c->reg6 = enraged;
  falling_wreck_death(body);
}

// ---- the lower core (kind 12) ---------------------------------------------------------------------------
// reg1 the 1..600 cycle that times its guns while it can be hit; aux 1 once the guns are out.

constexpr int gun_cycle = 600;

void lower_core_setup(GameObject& core) {
  set_part_numbers(core, 103333, 98);
  set_rect_boxes(core, {{150, 75, 0, 99}, {107, 107, 0, -81}});
  core.part_image[0] = part_lower_core_vent;
  core.part_y[0] = 213 * px;
  place_on_parent(core);
}

void lower_core_act(GameObject& core) {
  const GameObject* body = parent_of(core);
  if (!body) return;
  follow_rigidly(core, *body);
  const GameObject* c = parent_of(*body);
  if (!c) return;
  // The guns are attached once, when the climb passes climb_settle or the second form begins. aux
  // stops this from attaching them again each frame.
  if ((c->reg1 > climb_settle || c->reg6 >= second_form) && core.aux == 0) {
    core.anim_frame = 1;
    attach_boss_part(core, 4, 0, -1, 0);
    attach_boss_part(core, 5, 0, -1, 0);
    core.aux = 1;
  }
  core.layer = c->reg6 >= second_form ? 100 : 98;
  // reg1 runs 1..600 and wraps (600 becomes 1) only while the core is on layer 100; otherwise it
  // holds still. The fan gun opens within 1..399 and the twin cannon fires within 401..600.
  if (core.layer == 100) core.reg1 = mod(core.reg1, gun_cycle) + 1;
}

void lower_core_death(GameObject& core) { falling_wreck_death(core); }

// ---- the fan gun (kind 4) -------------------------------------------------------------------------------
// reg1 1 while opening to fire, reg0 the pattern toggle.

namespace {

void fire_triple(const GameObject& gun, int heading, bool mark) {
  for (int speed : {10, 24, 38}) fire_bullet(gun, heading, speed, 3, 0, 0, mark && speed == 10);
}

void fire_fan(GameObject& gun) {
  const GameObject& ship = boss_target();
  const int f = aim_angle(ship.x, ship.y, gun.x, gun.y);
  struct Fan {
    int step, count;
  };
  const bool wide = gun.reg0 == 0;
  // reg0 alternates wide and narrow volleys. Their outermost triples sit at ±96 (step 48, count
  // 3), or ±128 on hard, and at ±24 narrow, or ±48 on hard.
  const Fan fan = wide ? (hard_or_insane() ? Fan{32, 5} : Fan{48, 3}) : (hard_or_insane() ? Fan{12, 5} : Fan{6, 5});
  fire_triple(gun, f, true);
  for (int j = 0; j < fan.count; ++j) {
    fire_triple(gun, f + fan.step * j, false);
    fire_triple(gun, f - fan.step * j, false);
  }
  gun.reg0 ^= 1;
}

}  // namespace

void fan_gun_setup(GameObject& gun) {
  set_part_numbers(gun, 10, 98, 0);
  set_circle_box(gun, 64);
  place_on_parent(gun);
}

void fan_gun_act(GameObject& gun) {
  const GameObject* core = parent_of(gun);
  if (!core) return;
  follow_rigidly(gun, *core);
  const int cycle = core->reg1;
  const bool step = mod(gun.age, 4) == 0;
  if (gun.reg1 == 0) {
    if (step && gun.anim_frame > 0) gun.anim_frame -= 1;
    // A cycle of 0, before the core has started counting, never opens the gun.
    if (cycle >= 1 && cycle <= 399 && mod(gun.age, R(120)) == 0) gun.reg1 = 1;
    return;
  }
  if (gun.anim_frame < 3) {
    if (step) gun.anim_frame += 1;
    return;
  }
  fire_fan(gun);
  gun.reg1 = 0;
}

// ---- the twin cannon (kind 5) ----------------------------------------------------------------------------
// part_frame[0] 0..3 (left), [1] = [0] + 4 (right); part_angle the two aims.

namespace {

constexpr std::array<int, 2> twin_dx{-105, 105};

void fire_twin_fans(const GameObject& gun, int cycle) {
  for (int i = 0; i < 2; ++i) {
    const int aim = gun.part_angle[i];
    const int dx = twin_dx[static_cast<std::size_t>(i)];
    if (cycle > 550) {
      const int reach = hard_or_insane() ? 180 : 120;
      const int speed = hard_or_insane() ? 45 : 40;
      // On the last 50 frames of the cycle, each barrel fires 5 shots from -120 to 120, or 7 from
      // -180 to 180 on hard. Offsets step by 60.
      for (int o = -reach; o <= reach; o += 60) fire_bullet(gun, aim + o, speed, 2, dx, 0, o == -reach);
    } else if (hard_or_insane()) {
      // Offsets -150..150 in steps of 60 give six shots.
      for (int o = -150; o <= 150; o += 60) fire_bullet(gun, aim + o, 45, 2, dx, 0, o == -150);
    } else {
      const int speed = difficulty == 0 ? 30 : 40;
      for (int o : {-90, -30, 30, 90}) fire_bullet(gun, aim + o, speed, 2, dx, 0, o == -90);
    }
  }
}

}  // namespace

void twin_cannon_setup(GameObject& gun) {
  set_part_numbers(gun, 10, 98, 0);
  set_circle_box(gun, 64);
  for (int i = 0; i < 2; ++i) {
    gun.part_image[i] = part_twin_barrel;
    gun.part_x[i] = twin_dx[static_cast<std::size_t>(i)] * px;
    gun.part_angle[i] = 256;
  }
  // The right barrel's frames run 4 ahead of the left's (0..3 and 4..7). The act's last line keeps
  // that offset.
  gun.part_frame = {0, 4, 0, 0};
  place_on_parent(gun);
}

void twin_cannon_act(GameObject& gun) {
  const GameObject* core = parent_of(gun);
  if (!core) return;
  follow_rigidly(gun, *core);
  const int cycle = core->reg1;
  const bool step = mod(gun.age, 4) == 0;
  if (cycle < 400) {
    if (step && gun.part_frame[0] > 0) gun.part_frame[0] -= 1;
  } else if (gun.part_frame[0] < 3) {
    if (step) gun.part_frame[0] += 1;
  } else {
    const GameObject& ship = boss_target();
    for (int i = 0; i < 2; ++i)
      gun.part_angle[i] = aim_angle(ship.x, ship.y, gun.x + twin_dx[static_cast<std::size_t>(i)] * px, gun.y);
    // At cycle 400 the barrels open and aim but hold fire. After that they fire every 4th frame
    // until 600.
    if (cycle > 400 && step) fire_twin_fans(gun, cycle);
  }
  gun.part_frame[1] = gun.part_frame[0] + 4;
}

}  // namespace tav::citadel
