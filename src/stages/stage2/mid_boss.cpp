// Stage 2's mid-boss: two twin craft that stop the scrolling and run the same rectangle round the
// field, half a lap apart, laying walls of bullets inward and behind them. Each feeds its own half
// of the boss gauge. When one falls the other speeds up; the stage resumes only once both are
// gone, the upper half's wreck holding the field until then.
#include <array>

#include "bosses/boss_kit.h"
#include "bosses/bosses.h"
#include "objects/effects.h"
#include "objects/fixed_math.h"
#include "services/run_state.h"
#include "services/sound.h"
#include "stage/stage.h"
#include "stages/stage2/mid_boss.h"
#include "stages/stage2/script.h"

namespace tav::stage2 {
namespace {

constexpr int half_a_kind = 21;
constexpr int half_sprite_image = 21;
constexpr int mid_boss_phase = 8;  // one below a normal fight: each half's death adds one
constexpr int lane_hold_frames = 20;
constexpr int calm_speed = 12;
constexpr int alone_speed = 48;
constexpr int wreck_frame = 1;

bool is_half_a(const GameObject& o) { return o.kind == half_a_kind; }
int own_lane(const GameObject& o) { return is_half_a(o) ? 0 : 1; }
int partner_lane(const GameObject& o) { return is_half_a(o) ? 1 : 0; }
int gauge_slot(const GameObject& o) { return is_half_a(o) ? 0 : 1; }

// ---- the loop --------------------------------------------------------------------------------------
// Legs, run anticlockwise on screen: 1 down the left side, 2 right along the bottom, 3 up the
// right side, 4 left along the top. reg0 the leg, reg1 walls laid on this leg.

struct Leg {
  int heading;
  int inside_heading;    // the wall toward the middle of the loop
  int backward_heading;  // the wall laid behind
};
constexpr std::array<Leg, 5> legs{{{0, 0, 0}, {256, 0, 768}, {0, 768, 512}, {768, 512, 256}, {512, 256, 0}}};
constexpr int corner_x_px = 144;
constexpr int corner_y_px = 175;
constexpr int wall_offset_px = 78;
constexpr int walls_per_leg = 5;

bool leg_done(const GameObject& o) {
  switch (o.reg0) {
    case 1: return o.y >= corner_y_px * px;
    case 2: return o.x >= corner_x_px * px;
    case 3: return o.y < -corner_y_px * px;
    case 4: return o.x < -corner_x_px * px;
    default: return true;
  }
}

void start_leg(GameObject& o, int leg) {
  o.reg0 = leg;
  o.reg1 = 0;
  o.angle2 = legs[static_cast<std::size_t>(leg)].heading;
}

void fly_loop(GameObject& o) {
  if (leg_done(o)) start_leg(o, o.reg0 == 4 ? 1 : o.reg0 + 1);
  const bool partner_alive = lane_timer[static_cast<std::size_t>(partner_lane(o))] != 0;
  if (partner_alive)
    o.speed = calm_speed;
  else if (o.speed < alone_speed)
    o.speed += 1;
  const int h = wrap_angle(o.angle2);
  o.x += o.speed * cosine[h];
  o.y += o.speed * sine[h];
}

// ---- the walls -------------------------------------------------------------------------------------
// A wall is a line of bullets all flying one way: across the line of flight it stands upright,
// along it it lies flat. Five bullets 24 px apart on easy and normal, three 48 px apart above.

void lay_wall(const GameObject& o, int heading) {
  const bool upright = heading == 0 || heading == 512;
  const int dx = upright ? (heading == 0 ? wall_offset_px : -wall_offset_px) : 0;
  const int dy = upright ? 0 : (heading == 256 ? wall_offset_px : -wall_offset_px);
  const int step = hard_or_insane() ? 48 : 24;
  for (int along = -48; along <= 48; along += step) {
    const int x = dx + (upright ? 0 : along);
    const int y = dy + (upright ? along : 0);
    fire_bullet(o, heading, 20, 2, x, y, along == -48);
  }
}

bool walls_due(const GameObject& o) {
  if (difficulty == 0 && o.speed > calm_speed) return false;
  if (!hard_or_insane() && o.reg1 >= walls_per_leg) return false;
  return mod(o.age, D(hard_or_insane() ? 8 : 4)) == 0;
}

void lay_walls(GameObject& o) {
  if (!walls_due(o)) return;
  const Leg& leg = legs[static_cast<std::size_t>(o.reg0)];
  lay_wall(o, leg.inside_heading);
  lay_wall(o, leg.backward_heading);
  o.reg1 += 1;
}

// Hard and insane: rings; normal: the turret tracks the ship and lobs a grenade now and then.
void extra_fire(GameObject& o) {
  if (hard_or_insane()) {
    const int beat = mod(o.age, R(90));
    if (beat == 0 || beat == 4 || beat == 8) fire_ring(o, 8, 12, 3, 0, 0);
  } else if (difficulty == 1) {
    const GameObject& ship = boss_target();
    o.part_angle[0] = turn_toward(3, aim_angle(ship.x, ship.y, o.x, o.y), o.part_angle[0]);
    if (mod(o.age, R(240)) == 0) {
      const int a = wrap_angle(o.part_angle[0]);
      fire_out(o, a, 20, a, 18, 20, true);
    }
  }
}

// ---- life ----------------------------------------------------------------------------------------------

void half_setup(GameObject& o) {
  boss_state.boss_count += 1;
  if (is_half_a(o)) {
    enemy_field.boss_time = enemy_field.boss_time_total = 3000;
    enemy_field.boss_phase = mid_boss_phase;
    stage_clock.scroll_speed = stage_clock.layer_speed = stage_clock.ground_speed = 0;
  }
  boss_state.gauge_hp_max[static_cast<std::size_t>(gauge_slot(o))] = 0;
  set_part_numbers(o, 20000, 100);
  set_circle_box(o, 80);
  o.speed = calm_speed;
  o.angle = 256;
  o.part_image[0] = half_sprite_image;
  o.part_frame[0] = 0;
  o.part_angle[0] = 256;
  o.part_x[0] = o.part_y[0] = 0;
  start_leg(o, is_half_a(o) ? 1 : 3);
}

void half_act(GameObject& o) {
  if (o.layer == 100) boss_state.gauge_hp_max[static_cast<std::size_t>(gauge_slot(o))] = o.hp_max;
  fly_loop(o);
  lay_walls(o);
  extra_fire(o);
}

// The upper half's wreck waits for its partner, then sets the stage going again.
void resume_stage() {
  enemy_field.boss_phase = 10;
  stage_clock.scroll_distance = stage2_second_half_distance;
  stage_clock.scroll_speed = resume_scroll_speed;
  stage_clock.layer_speed = resume_layer_speed;
  stage_clock.ground_speed = resume_ground_speed;
  enemy_field.boss_time = enemy_field.boss_time_total = 100000;
}

void wait_as_wreck(GameObject& o) {
  if (!is_half_a(o)) {
    o.state = 0;
    return;
  }
  o.anim_frame = wreck_frame;
  o.part_image[0] = 0;
  if (enemy_field.boss_phase > 9) {
    resume_stage();
    o.state = 0;
  }
}

// The mid-boss fall, but neither the field clear nor the flash: the partner fights on.
void half_death(GameObject& o) {
  if (o.state >= 4) {
    wait_as_wreck(o);
    return;
  }
  o.y += stage_clock.ground_speed;
  enemy_field.bullet_clear_timer = 3;
  const int entry = o.state_time;
  if (entry == 1) boss_state.boss_count -= 1;
  o.state_time += 1;
  if (mod(o.state_time, 10) == 1) {
    play_effect(5);
    random_wreck_bursts(o);
  }
  if (entry == 59) {
    spawn_blast(bombs, o.x, o.y - 45 * px);
    play_effect(6);
    enemy_field.boss_phase += 1;
  }
  if (o.state_time > 80) {
    spawn_burst(effects, o.x, o.y, 20, 0, 3, 0, 8);
    random_wreck_bursts(o);
    o.state = 4;
  }
}

// Keeps its lane marked while it lives, so its partner knows, and no reinforcement spawns there.
template <void (*Life)(GameObject&)>
void marked_life(GameObject& o) {
  if (o.state < 4) lane_timer[static_cast<std::size_t>(own_lane(o))] = lane_hold_frames;
  Life(o);
}

}  // namespace

BossKind twin_half_kind(int kind) {
  constexpr BossBehaviour life = marked_life<boss_life<half_setup, half_act, half_death>>;
  return {life, kind == half_a_kind ? gauge_first_only : gauge_second_only};
}

}  // namespace tav::stage2
