// The demon that rises from the giant's wreck when the run has taken few enough hits. One core with
// two beam-burning eyes, cycling through five attack modes every five seconds; below half strength
// it creeps after the ship throwing twin-spiral rings (and, on hard and insane, rolling balls).
#include <algorithm>
#include <array>

#include "bosses/bosses.h"
#include "objects/effects.h"
#include "objects/fixed_math.h"
#include "services/run_state.h"
#include "stage/stage.h"
#include "stages/stage6/citadel.h"

namespace tav::citadel {

namespace {

enum FinalMode : int { scatter_mode = 1, stream_mode = 2, first_glare = 3, orb_mode = 4, second_glare = 5, last_mode = 6 };

constexpr int mode_frames = 300;
constexpr int mode_over = 600;  // written by a glare's end so the mode moves on at once
constexpr int upper_muzzle_dy = -52, lower_muzzle_dy = 58;
constexpr int last_mode_quiet_frames = 360;
constexpr int ring_base_start = 240, ring_base_floor = 120;
constexpr int offset_every_frames = 60;

// Both demon records wait, hidden from the clearing of the giant's wreck, until it has settled
// (their life's `Ready`: a waiting frame does not count toward their age).
bool settled(GameObject& o) {
  if (o.hidden != 0) {
    if (enemy_field.field_clear_timer > 0) return false;
    o.hidden = 0;
  }
  return true;
}

int bearing_from(const GameObject& core, int dy_px) {
  const GameObject& ship = boss_target();
  return aim_angle(ship.x, ship.y, core.x, core.y + dy_px * px);
}

int spread(int half) { return mod(random(), 2 * half + 1) - half; }

// ---- final controller (kind 21) -----------------------------------------------------------------------
// reg0 phase (0 rising, 1 stalking), reg4 the x offset the core picks, reg5 the stop counter,
// reg6 1 while the core is in its last mode (it then creeps).

void final_controller_setup(GameObject& c) {
  start_boss_fight(c, 8000);
  enemy_field.boss_phase = 8;
  c.hidden = 1;
  attach_boss_part(c, 22, 0, 0, 0);
  c.speed = 0;
  c.angle = c.angle2 = 768;
}

void final_controller_act(GameObject& c) {
  if (c.marks[0] <= 0) {
    c.state = 3;
    c.state_time = 0;
    return;
  }
  if (c.reg0 == 0) {
    if (mod(c.age, 3) == 0) c.speed += 1;
    if (c.speed > 5) {
      c.speed = 6;
      c.reg0 = 1;
    }
  } else {
    const GameObject& ship = boss_target();
    const int tx = std::clamp(ship.x + c.reg4 * px, -230 * px, 230 * px);
    const int ty = std::clamp(ship.y - 320 * px, -230 * px, 80 * px);
    const long long dx = (tx - c.x) / px, dy = (ty - c.y) / px;
    const int distance = isqrt(dx * dx + dy * dy);
    int want = c.reg6 != 0 ? distance / 60 + 6 : distance / 10 + 12;
    if (c.reg5 > 0) {
      want = 0;
      c.reg5 -= 1;
    }
    c.speed = step_toward(c.speed, want);
    c.angle2 = turn_toward(8, aim_angle(tx, ty, c.x, c.y), c.angle2);
  }
  const int h = wrap_angle(c.angle2);
  c.x += c.speed * cosine[h];
  c.y += c.speed * sine[h];
}

void final_controller_death(GameObject& c) { stage_controller_death(c); }

// ---- final core (kind 22) ------------------------------------------------------------------------------
// reg6 mode 1..6, reg3 mode clock, reg5 mouth clock, aux frames in the last mode, reg2 the ring
// interval base, reg0 the ring toggle, reg1 the ground-shot toggle; reg4 1 once the eyes are out.


void fire_scatter_mode(const GameObject& core) {
  if (core.reg3 <= 120) return;
  const int a = bearing_from(core, upper_muzzle_dy);
  const int beat = core.age;
  if (mod(beat, R(16)) == 0) fire_bullet(core, a + spread(128), 36, 5, 0, upper_muzzle_dy, true);
  if (mod(beat, R(16)) == R(8)) fire_bullet(core, a + spread(128), 28, 2, 0, upper_muzzle_dy, false);
  if (mod(beat, R(16)) == R(12)) fire_bullet(core, a + spread(32), 20, 1, 0, upper_muzzle_dy, false);
}

void fire_stream_mode(const GameObject& core) {
  if (core.reg3 < 2 || mod(core.age, R(20)) != 0) return;
  fire_bullet(core, 228, 24, 5, 12, lower_muzzle_dy, true);
  fire_bullet(core, 256, 24, 5, 0, lower_muzzle_dy, false);
  fire_bullet(core, 284, 24, 5, -12, lower_muzzle_dy, false);
}

void fire_orb_mode(const GameObject& core) {
  if (core.reg3 < 21) return;
  const int a = bearing_from(core, upper_muzzle_dy);
  const int t = mod(core.age, 200);
  if (t == 0) fire_bullet(core, a, 24, 35, 0, upper_muzzle_dy, true);
  if (t == 100) {
    fire_bullet(core, a - 128, 24, 35, 0, upper_muzzle_dy, true);
    fire_bullet(core, a + 128, 24, 35, 0, upper_muzzle_dy, false);
  }
}

void glare(GameObject& core, GameObject& c) {
  if (core.reg5 == 0) {
    core.reg5 = 24;
    show_mouth(core, 0);
  }
  c.reg5 = 3;
  core.reg5 += 1;
  if (mod(core.reg5, 8) == 0 && core.part_frame[2] < 5) core.part_frame[2] += 1;
  if (core.reg5 >= mouth_last) {
    core.reg5 = 0;
    core.reg3 = mode_over;
  }
}

void throw_balls(const GameObject& core) {
  const GameObject& ship = boss_target();
  const int r = aim_angle(ship.x, ship.y, core.x, core.y + lower_muzzle_dy * px);
  const int y = core.y + lower_muzzle_dy * px;
  if (core.reg1 == 1)
    for (int o : {-180, -60, 60, 180}) spawn_object(wrap_angle(r + o), ground_objects, 3, core.x, y);
  else
    for (int o : {-120, 0, 120}) spawn_object(wrap_angle(r + o), ground_objects, 3, core.x, y);
}

void enter_last_mode(GameObject& core) {
  core.reg6 = last_mode;
  core.aux = 0;
  core.reg2 = ring_base_start;
  boss_state.boss_signal = boss_state.boss_signal_y = boss_state.hull_spread = 0;
}

void run_last_mode(GameObject& core) {
  boss_state.boss_signal += 2;
  if (boss_state.boss_signal > 1024) boss_state.boss_signal = 0;
  boss_state.boss_signal_y += 1;
  boss_state.hull_spread += 1;
  core.aux += 1;
  if (core.aux <= last_mode_quiet_frames) return;
  if (mod(core.aux, 8) == 0 && core.reg2 > ring_base_floor) core.reg2 -= 1;
  if (boss_state.boss_signal_y > R(core.reg2)) {
    const int a = bearing_from(core, upper_muzzle_dy);
    for (int i = 0; i < 8; ++i)
      fire_bullet(core, a + 64 * core.reg0 + 128 * i, 24, 36, 0, upper_muzzle_dy, i == 0);
    core.reg0 ^= 1;
    boss_state.boss_signal_y = 0;
  }
  if (hard_or_insane() && boss_state.hull_spread > R(2 * core.reg2)) {
    throw_balls(core);
    core.reg1 ^= 1;
    boss_state.hull_spread = 0;
  }
}


void final_core_setup(GameObject& core) {
  set_part_numbers(core, 248000, 98);
  set_rect_boxes(core, {{104, 104, 0, 0}, {109, 40, 0, 54}});
  core.hidden = 1;
  boss_state.gauge_hp_max = {0, 0};
  dress_core(core);
  show_mouth(core, 5);
  core.reg6 = scatter_mode;
  place_on_parent(core);
}

void final_core_act(GameObject& core) {
  GameObject* c = parent_of(core);
  if (!c) return;
  follow_rigidly(core, *c);
  if (core.reg4 == 0) {
    core.layer = 100;
    attach_boss_part(core, 2, -22, -29, 0);
    attach_boss_part(core, 2, 22, -29, 0);
    core.reg4 = 1;
  }
  boss_state.gauge_hp_max = {core.hp_max, 0};
  animate_claws(core, part_claws);
  if (mod(core.age, offset_every_frames) == 0) c->reg4 = mod(random(), 201) - 100;
  if (core.reg6 != last_mode && core.hp <= core.hp_max / 2) enter_last_mode(core);
  c->reg6 = core.reg6 == last_mode ? 1 : 0;  // the controller creeps in the last mode
  if (core.reg6 != last_mode) {
    core.reg3 += 1;
    if (core.reg3 > mode_frames) {
      core.reg6 = core.reg6 >= second_glare ? scatter_mode : core.reg6 + 1;
      core.reg3 = 1;
      core.reg5 = 0;
    }
  }
  const bool glaring = core.reg6 == first_glare || core.reg6 == second_glare;
  if (!glaring) show_mouth(core, 5);
  switch (core.reg6) {
    case scatter_mode: fire_scatter_mode(core); break;
    case stream_mode: fire_stream_mode(core); break;
    case first_glare:
    case second_glare: glare(core, *c); break;
    case orb_mode: fire_orb_mode(core); break;
    default: run_last_mode(core); break;
  }
}

// Shot down: the cut-in. Timed out: the shock ring.
void final_core_death(GameObject& core) {
  mark_slot_dead(core);
  if (mod(core.state_time, 8) == 0) spawn_burst(effects, core.x, core.y, 20, 0, effect_spark, effect_medium_explosion, 4);
  if (core.hp <= 0) {
    boss_state.cutin_pos -= 60;
    boss_state.cutin_pos = std::max(boss_state.cutin_pos, core.state_time <= 140 ? 90 : -320);
  } else {
    run_state.shock_ring_x = (core.x + 245760) / px;
    run_state.shock_ring_y = (core.y + 245760) / px;
  }
  core.state_time += 1;
  if (core.state_time <= 198) return;
  corner_bursts(core);
  boss_state.cutin_pos = -320;
  core.state = 0;
}

// Waiting, the core keeps to its controller.
void keep_to_controller(GameObject& core) {
  if (const GameObject* c = parent_of(core)) follow_rigidly(core, *c);
}

}  // namespace

void final_controller_life(GameObject& c) {
  boss_life<final_controller_setup, final_controller_act, final_controller_death, settled, no_wait>(c);
}

void final_core_life(GameObject& core) {
  boss_life<final_core_setup, final_core_act, final_core_death, settled, keep_to_controller>(core);
}

}  // namespace tav::citadel
