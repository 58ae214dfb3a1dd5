// Stage 6's boss, the giant of the citadel. It comes down as a fortress whose shoulder carries two
// scatter cannons and two turrets; when its core has lost a third (or the shoulder falls) it climbs
// off the top of the screen, drawing up its legs, so that only its lower body hangs into view with
// a lower core and two guns; when the lower body is broken (or the core drops below a third) it
// comes back down enraged and unfolds six arms whose tips carry random weapons. Its core's end may
// release the demon (final_boss.cpp). This file: the controller, the core and its eyes, the
// shoulder and its turrets, the shared pieces, and the dispatch.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "bosses/bosses.h"
#include "objects/effects.h"
#include "objects/fixed_math.h"
#include "services/run_state.h"
#include "services/sound.h"
#include "stage/stage.h"
#include "stages/stage6/citadel.h"

namespace tav {
namespace citadel {

bool within_allowance() {
  return difficulty >= 0 && difficulty <= 3 && run_state.hit_count <= hit_allowance[static_cast<std::size_t>(difficulty)];
}




void dress_core(GameObject& core) {
  core.part_image = {part_claws, part_claws, part_mouth, 0};
  core.part_frame = {0, 4, 0, 0};
  core.part_x = {-54 * px, 54 * px, 0, 0};
  core.part_y = {148 * px, 148 * px, -26 * px, 0};
}

void animate_claws(GameObject& core, int claw_image) {
  const int flick = mod(core.age / 3, 2);
  core.part_image[0] = core.part_image[1] = claw_image;
  core.part_frame[0] = flick;
  core.part_frame[1] = 4 + flick;
}

void show_mouth(GameObject& core, int frame) { core.part_frame[2] = frame; }

void scatter_bursts(const GameObject& o, int half_w_px, int half_h_px, int count) {
  for (int i = 0; i < count; ++i) {
    const int dy = mod(random(), 2 * half_h_px + 1) - half_h_px;
    const int dx = mod(random(), 2 * half_w_px + 1) - half_w_px;
    spawn_burst(effects, o.x + dx * px, o.y + dy * px, 20, 10, effect_emitter_small,
                i % 2 == 0 ? effect_large_explosion : effect_medium_explosion, 1);
  }
}

void falling_wreck_death(GameObject& o) {
  mark_slot_dead(o);
  o.speed += 1;
  o.y += o.speed * 128;
  enemy_field.bullet_clear_timer = 3;
  if (mod(o.state_time, 4) == 0) spawn_burst(effects, o.x, o.y, 20, 0, effect_spark, effect_medium_explosion, 4);
  if (mod(o.state_time, 8) == 0) scatter_bursts(o, 120, 90, 2);
  o.state_time += 1;
  if (o.state_time >= 120) {
    spawn_blast(bombs, o.x, o.y);
    play_effect(6);
    boss_state.flash_level = 196;
    o.state = 0;
  }
}

// ---- eyes (kind 2, on either core) --------------------------------------------------------------------
// They read their core's mouth clock (reg5): aim on 40..44, then burn linked beams every frame.

void eye_setup(GameObject& eye) {
  set_part_numbers(eye, 10, 98, 0);
  set_circle_box(eye, 64);
  place_on_parent(eye);
}

void eye_act(GameObject& eye) {
  const GameObject* core = parent_of(eye);
  if (!core) return;
  follow_rigidly(eye, *core);
  const int clock = core->reg5;
  if (clock >= mouth_aim_from && clock <= mouth_aim_to) {
    const GameObject& ship = boss_target();
    eye.reg4 = aim_angle(ship.x, ship.y, eye.x, eye.y);
    eye.angle = eye.reg4;
  }
  if (clock >= mouth_beam_from && clock <= mouth_last) spawn_bullet_at(0, 80, child_bullets, 0, 0, 33, eye);
}

}  // namespace citadel

namespace {

using namespace citadel;

// ---- controller (kind 1) ------------------------------------------------------------------------------
// reg0 phase (0 entry, 1 fight), reg6 mode, reg1 climb step, reg2 target height, reg4 frames in
// the step, reg5 stop counter, reg3 second-form clock; aux 1 once the core is attached;
// anim_steps 1 once the rise has braked.

struct Slot {
  int slot, kind, dx, dy;
};
constexpr std::array<Slot, 8> giant_layout{{
    {1, 9, 0, 0},
    {2, 7, -119, 53},
    {3, 7, -106, -3},
    {4, 7, -82, -48},
    {5, 8, 119, 53},
    {6, 8, 106, -3},
    {7, 8, 82, -48},
    {8, 11, 0, 458},
}};

constexpr int rise_speed = 64;
constexpr int climb_level_y = -80 * px;

void giant_controller_setup(GameObject& c) {
  start_boss_fight(c, 8000);
  for (const Slot& s : giant_layout) attach_boss_part(c, s.kind, s.dx, s.dy, s.slot);
  c.speed = 36;
  c.angle = c.angle2 = 256;
}

struct Target {
  int x, y, speed;
};

// The point above the ship the giant shadows, and how fast it wants to get there.
Target shadow_target(GameObject& c) {
  const GameObject& ship = boss_target();
  Target t{std::clamp(ship.x, -80 * px, 80 * px), std::clamp(c.reg2, -200 * px, -90 * px), 0};
  const long long dx = (ship.x - c.x) / px, dy = (c.reg2 - c.y) / px;
  t.speed = isqrt(dx * dx + dy * dy) / 20 + 8;
  c.reg2 = ship.y - 320 * px;
  if (c.reg5 > 0) {
    t.speed = 0;
    c.reg5 -= 1;
  }
  return t;
}

void enter_step(GameObject& c, int step) {
  c.reg1 = step;
  c.reg4 = 0;
}

void climb(GameObject& c) {
  switch (c.reg1) {
    case climb_stop:
      c.speed = step_toward(c.speed, 0);
      if (c.speed == 0) {
        c.angle2 = c.y < climb_level_y ? 256 : 768;
        enter_step(c, climb_level);
      }
      break;
    case climb_level: {
      c.speed = step_toward(c.speed, 20);
      const bool reached = c.angle2 == 256 ? c.y >= climb_level_y : c.y <= climb_level_y;
      if (reached) enter_step(c, climb_settle);
      break;
    }
    case climb_settle:
      c.speed = step_toward(c.speed, 0);
      if (c.speed == 0 && c.reg4 >= 20) enter_step(c, climb_retract);
      if (c.speed != 0) c.reg4 = 0;
      break;
    case climb_retract:
      c.speed = 0;  // the lower body draws up and moves the step on
      play_effect(27);
      break;
    case climb_rise:
      c.angle2 = 768;
      if (c.reg4 == 0) {
        c.speed = rise_speed;
        c.anim_steps = 0;
      } else if (c.anim_steps == 0) {
        c.speed = std::max(c.speed - 4, 0);
        if (c.speed == 0) c.anim_steps = 1;
      } else {
        c.speed = std::min(c.speed + (c.reg4 > 160 ? 5 : 1), rise_speed);
      }
      if (c.y < -640 * px) enter_step(c, climb_fade);
      break;
    default:
      c.speed = std::max(c.speed - 1, 0);
      if (c.speed == 0) {
        c.reg6 = second_form;
        enter_step(c, hanging);
        c.angle2 = 256;
      }
      break;
  }
}

int hanging_height(const GameObject& c) {
  if (c.reg1 == hanging) return -750 * px;
  return mod(c.reg3, 600) > 400 ? -230 * px : -410 * px;
}

void hang(GameObject& c) {
  const GameObject& ship = boss_target();
  const int tx = std::clamp(ship.x, -80 * px, 80 * px);
  c.angle2 = turn_toward(8, aim_angle(tx, hanging_height(c), c.x, c.y), c.angle2);
  if (mod(c.age, 3) == 0) c.speed = step_toward(c.speed, c.reg1 == hanging ? 3 : 6);
}

void giant_controller_act(GameObject& c) {
  if (c.marks[0] <= 0) {
    c.state = 3;
    c.state_time = 0;
    return;
  }
  if (c.reg0 == 0) {
    if (mod(c.age, 5) == 0) c.speed -= 1;
    if (c.speed <= 0) {
      c.speed = 0;
      c.reg0 = 1;
      c.angle2 = 768;
    }
  } else {
    const Target t = shadow_target(c);
    const int toward = aim_angle(t.x, t.y, c.x, c.y);
    switch (c.reg6) {
      case first_form:
        c.angle2 = turn_toward(8, toward, c.angle2);
        if (mod(c.age, 3) == 0) c.speed = step_toward(c.speed, t.speed / 2);
        break;
      case climbing:
        climb(c);
        break;
      case second_form:
        hang(c);
        break;
      default:
        c.reg1 = 0;
        c.angle2 = turn_toward(8, toward, c.angle2);
        if (mod(c.age, 3) == 0) c.speed = step_toward(c.speed, t.speed);
        break;
    }
  }
  const int h = wrap_angle(c.angle2);
  c.x += c.speed * cosine[h];
  int vy = c.speed * sine[h];
  if (c.reg6 == second_form && (c.reg1 == hanging || c.reg1 == hanging_bare)) vy *= 2;
  c.y += vy;
  c.reg4 += 1;
  c.reg3 += 1;
}

// The giant's wreck holds the fight open; its end decides whether the demon follows.
void giant_controller_death(GameObject& c) {
  if (c.state == 4) {
    c.y += stage_clock.ground_speed;
    enemy_field.boss_phase = within_allowance() ? 8 : 0;
    c.state = 0;
    return;
  }
  stage_controller_death(c);
  enemy_field.boss_phase = 1;
}

// Setting up takes two frames, counted in marks[0]: the parts, then the core one frame after them,
// so the first active frame still has age 0.
void giant_controller_life(GameObject& c) {
  if (c.state != 1) {
    boss_life<giant_controller_setup, giant_controller_act, giant_controller_death>(c);
    return;
  }
  if (c.marks[0] == 0) {
    giant_controller_setup(c);
    c.marks[0] = 1;
    return;
  }
  attach_boss_part(c, 6, 0, 0, 0);
  c.marks[0] = 1;
  c.state = 2;
}

// ---- core (kind 6) ---------------------------------------------------------------------------------------
// reg6 mode copy, reg1 the three-step cycle, reg0 spread salvo (0 idle, 1..5), reg2 spread aim,
// reg3 salvo clock, reg5 mouth clock (0 idle, 1..80).

constexpr int spread_salvos = 5;

void giant_core_setup(GameObject& core) {
  set_part_numbers(core, 186000, 100);
  set_rect_boxes(core, {{104, 104, 0, 0}, {109, 40, 0, 54}});
  boss_state.gauge_hp_max = {0, 0};
  dress_core(core);
  place_on_parent(core);
  attach_boss_part(core, 2, -22, -29, 0);
  attach_boss_part(core, 2, 22, -29, 0);
}

void fire_spread_salvo(const GameObject& core, int a, int k) {
  if (hard_or_insane()) {
    for (auto [step, speed] : {std::pair{36, 24}, {24, 18}, {12, 12}}) {
      fire_bullet(core, a + step * k, speed, 3, 0, 61, k == 1);
      fire_bullet(core, a - step * k, speed, 3, 0, 61, false);
    }
  } else {
    for (auto [step, speed] : {std::pair{48, 24}, {16, 12}}) {
      fire_bullet(core, a + step * k, speed, 3, 0, 61, k == 1);
      fire_bullet(core, a - step * k, speed, 3, 0, 61, false);
    }
  }
}

void core_spread(GameObject& core) {
  if (core.reg0 == 0) return;
  if (mod(core.reg3++, R(15)) != 0) return;
  fire_spread_salvo(core, core.reg2, core.reg0);
  if (++core.reg0 > spread_salvos) core.reg0 = 0;
}

void core_mouth(GameObject& core, GameObject& c) {
  if (core.reg5 == 0) return;
  c.reg5 = 2;
  show_mouth(core, std::min(core.reg5 / 8, 5));
  if (++core.reg5 > mouth_last) {
    core.reg5 = 0;
    show_mouth(core, 0);
  }
}

void start_core_cycle(GameObject& core) {
  core.reg1 = mod(core.reg1, 3) + 1;
  if (core.reg1 == 3) {
    core.reg5 = 1;
    return;
  }
  const GameObject& ship = boss_target();
  core.reg2 = std::clamp(aim_angle(ship.x, ship.y, core.x, core.y + 61 * px), 64, 448);
  core.reg0 = 1;
  core.reg3 = 0;
}

void giant_core_act(GameObject& core) {
  GameObject* c = parent_of(core);
  if (!c) return;
  follow_rigidly(core, *c);
  if (core.hp < core.hp_max * 2 / 3 && c->reg6 == first_form) c->reg6 = climbing;
  if (core.hp < core.hp_max / 3 && c->reg6 < enraged) c->reg6 = enraged;
  core.reg6 = c->reg6;
  const bool attacking = core.reg6 == first_form || core.reg6 == enraged;
  core.layer = core.reg6 == climbing ? 98 : 100;
  if (core.layer == 100) boss_state.gauge_hp_max = {core.hp_max, 0};
  animate_claws(core, attacking ? part_claws : part_claws_calm);
  if (!attacking) {
    core.reg0 = core.reg5 = 0;
    show_mouth(core, 5);
    return;
  }
  if (core.reg0 == 0 && core.reg5 == 0 && mod(core.age, D(220)) == 0) start_core_cycle(core);
  core_spread(core);
  core_mouth(core, *c);
}

// Shot down: the cut-in only when no demon follows. Timed out: the shock ring, and no demon.
void giant_core_death(GameObject& core) {
  mark_slot_dead(core);
  const bool destroyed = core.hp <= 0;
  if (!destroyed) {
    run_state.hit_count = 5000;
    run_state.shock_ring_x = (core.x + 245760) / px;
    run_state.shock_ring_y = (core.y + 245760) / px;
  }
  if (mod(core.state_time, 8) == 0) spawn_burst(effects, core.x, core.y, 20, 0, effect_spark, effect_medium_explosion, 4);
  if (destroyed && !within_allowance()) {
    boss_state.cutin_pos -= 60;
    boss_state.cutin_pos = std::max(boss_state.cutin_pos, core.state_time <= 140 ? 90 : -320);
  }
  core.state_time += 1;
  if (core.state_time <= 198) return;
  scatter_bursts(core, 100, 100, 7);
  if (destroyed && !within_allowance()) boss_state.cutin_pos = -320;
  if (within_allowance()) spawn_scored(768, bosses, 21, core.x, core.y);
  core.state = 0;
}

// ---- shoulder (kind 9) and its turrets (kind 3) ------------------------------------------------------------
// Shoulder: reg1 the trigger cycle, reg0 1 while the cannons open to fire, part_frame[0..1] the
// cannons (0 shut .. 4 open), part_angle their aims.

constexpr std::array<int, 2> cannon_dx{-179, 179};
constexpr int cannon_dy = 69;
constexpr int scatter_pairs = 40;

void shoulder_setup(GameObject& s) {
  set_part_numbers(s, 93000, 100);
  set_rect_boxes(s, {{200, 27, 0, 61}, {102, 102, 0, -28}, {16, 61, -180, 67}, {16, 61, 180, 67}});
  for (int i = 0; i < 2; ++i) {
    s.part_image[i] = part_cannon;
    s.part_x[i] = cannon_dx[static_cast<std::size_t>(i)] * px;
    s.part_y[i] = cannon_dy * px;
    s.part_angle[i] = 256;
  }
  place_on_parent(s);
  attach_boss_part(s, 3, -179, 127, 0);
  attach_boss_part(s, 3, 179, 127, 0);
}

void fire_scatter(GameObject& s) {
  const int spread = hard_or_insane() ? 40 : 30;
  for (int i = 0; i < scatter_pairs; ++i)
    for (int side = 0; side < 2; ++side) {
      const int offset = mod(random(), 2 * spread + 1) - spread;
      const int speed = 20 + mod(random(), 20);
      fire_bullet(s, s.part_angle[side] + offset, speed, 0, cannon_dx[static_cast<std::size_t>(side)], cannon_dy,
                  i % 8 == 0);
    }
}

void shoulder_act(GameObject& s) {
  GameObject* c = parent_of(s);
  if (!c) return;
  follow_rigidly(s, *c);
  if (c->reg6 > first_form) {
    s.state = 3;
    s.state_time = 0;
    return;
  }
  if (s.reg0 == 0 && mod(s.age, R(240)) == 0) {
    s.reg1 = s.reg1 >= 4 ? 2 : s.reg1 + 1;
    if (s.reg1 >= 3) s.reg0 = 1;
  }
  const bool step = mod(s.age, R(4)) == 0;
  if (s.reg0 == 0) {
    for (int i = 0; i < 2; ++i)
      if (step && s.part_frame[i] > 0) s.part_frame[i] -= 1;
    return;
  }
  const GameObject& ship = boss_target();
  for (int i = 0; i < 2; ++i)
    s.part_angle[i] = aim_angle(ship.x, ship.y, s.x + cannon_dx[static_cast<std::size_t>(i)] * px, s.y + cannon_dy * px);
  if (s.part_frame[0] < 4) {
    if (step) s.part_frame[0] = s.part_frame[1] = s.part_frame[0] + 1;
    return;
  }
  fire_scatter(s);
  s.reg0 = 0;
}

void shoulder_death(GameObject& s) {
  if (s.state_time == 0) mark_slot_dead(s);
  if (GameObject* c = parent_of(s); c && c->reg6 == first_form) c->reg6 = climbing;
  if (GameObject* c = parent_of(s)) follow_rigidly(s, *c);
  if (mod(s.state_time, 8) == 0) scatter_bursts(s, 180, 60, 2);
  if (s.state_time == 47) {
    spawn_blast(bombs, s.x - 180 * px, s.y + 72 * px);
    spawn_blast(bombs, s.x + 180 * px, s.y + 72 * px);
    play_effect(6);
  }
  s.state_time += 1;
  if (s.state_time >= 48) {
    spawn_burst(effects, s.x, s.y, 20, 0, effect_spark, effect_large_explosion, 8);
    s.state = 0;
  }
}

// Turrets: reg1 the trigger count 1..6, reg0 the burst's shot count (0 idle).
constexpr int turret_burst = 9;

void turret_setup(GameObject& t) {
  set_part_numbers(t, 10, 98, 0);
  set_circle_box(t, 64);
  t.part_image[0] = part_barrel;
  t.angle = t.part_angle[0] = 256;
  place_on_parent(t);
}

void turret_act(GameObject& t) {
  const GameObject* s = parent_of(t);
  if (!s) return;
  follow_rigidly(t, *s);
  const GameObject& ship = boss_target();
  if (t.reg0 == 0) t.angle = turn_toward(4, aim_angle(ship.x, ship.y, t.x, t.y), t.angle);
  t.part_angle[0] = t.angle;
  if (t.reg0 == 0 && mod(t.age, R(240)) == 0) {
    t.reg1 = mod(t.reg1, 6) + 1;
    if (t.reg1 >= 2) t.reg0 = 1;
  }
  if (t.reg0 > 0 && mod(t.age, 4) == 0) {
    spawn_bullet(wrap_angle(t.angle), 24, bullets, offset_x(t.angle, 0, 31, t.x), offset_y(t.angle, 0, 31, t.y), 1,
                 t.reg0 == 1 ? 0 : 1);
    if (++t.reg0 > turret_burst) t.reg0 = 0;
  }
}

// The shoulder turrets go with the shoulder's own blast, so they leave no wreck of their own.
void vanish(GameObject& o) {
  mark_slot_dead(o);
  o.state = 0;
}

}  // namespace

BossKind stage6_boss_kind(int kind) {
  switch (kind) {
    case 1: return {giant_controller_life};
    case 2: return {boss_life<eye_setup, eye_act, part_death>};
    case 3: return {boss_life<turret_setup, turret_act, vanish>};
    case 4: return {boss_life<fan_gun_setup, fan_gun_act, part_death>};
    case 5: return {boss_life<twin_cannon_setup, twin_cannon_act, part_death>};
    case 6: return {boss_life<giant_core_setup, giant_core_act, giant_core_death>, gauge_both};
    case 7:
    case 8: return {boss_life<arm_setup, arm_act, arm_death>};
    case 9: return {boss_life<shoulder_setup, shoulder_act, shoulder_death>};
    case 10: return {boss_life<tip_setup, tip_act, tip_death>};
    case 11: return {boss_life<lower_body_setup, lower_body_act, lower_body_death>};
    case 12: return {boss_life<lower_core_setup, lower_core_act, lower_core_death>};
    case 21: return {final_controller_life};
    case 22: return {final_core_life, gauge_both};
    default: return {};
  }
}

}  // namespace tav
