// Bullets held by a part (beams, columns, chains) and the stages' own kinds: splitting shells and
// the blobs they become, swelling blasts, stop-and-aim shells, growing bars and the emitters that
// shed rings and spirals.
#include <algorithm>
#include <array>

#include "bosses/bosses.h"
#include "bullets/bullet_kinds.h"
#include "objects/fixed_math.h"
#include "player/player.h"
#include "services/run_state.h"

namespace tav::bullet_internal {

namespace {

constexpr int px = subpixels_per_px;

// How far out a beam starts from its part, and which of the part's fields gives its heading.
// Some parts of stages 3 and 4 hold their beam at a different distance.
struct BeamReach {
  bool heading_from_reg4;   // the part's aim register, else its own heading
  int distance_px;
  int special_parent_kind;  // -1: none
  int special_distance_px;
};

// Indexed by stage 0..6.
// heading from reg4, distance, special part kind, its distance
constexpr std::array<BeamReach, 7> hurting_beam_reach{{
    {false, 74, -1, 0},
    {true, 56, -1, 0},
    {true, 74, -1, 0},
    {false, 74, 3, 56},
    {false, 180, 6, -17},  // behind the part for kind 6
    {false, 74, -1, 0},
    {true, 72, -1, 0},
}};
constexpr std::array<BeamReach, 7> harmless_beam_reach{{
    {false, 34, -1, 0},
    {false, 34, -1, 0},
    {true, 34, -1, 0},
    {false, 74, 3, 56},
    {false, 180, 6, -17},
    {false, 34, -1, 0},
    {false, 72, -1, 0},
}};
constexpr BeamReach stage2_beam_reach{true, 60, -1, 0};  // kinds 33 and 34
constexpr BeamReach stage6_beam_reach{true, 39, -1, 0};

BeamReach beam_reach(int kind) {
  const int s = std::clamp(stage, 0, 6);
  if (kind == 9) return hurting_beam_reach[s];
  if (kind == 24) return harmless_beam_reach[s];
  return s == 6 ? stage6_beam_reach : stage2_beam_reach;
}

// reg1 x reg3 beyond this: the segment has run out more than 1024 px (reg3 / 800 px a frame).
constexpr long long beam_reach_limit = 800LL * 1024;

// Column segments hang 120 px below the part, 4 px to one side.
constexpr int column_drop_px = 120;
constexpr int column_side_px = 4;

// Rings an emitter fires before it goes: easy, normal, hard, insane (it stops once past this).
constexpr std::array<int, 4> ring_emitter_last_ring{2, 4, 8, 8};
constexpr int ring_size = 8;
constexpr int stage5_ring_kind = 27;
constexpr int big_ring_size = 64;
constexpr int big_ring_kind = 37;
constexpr int spiral_kind = 37;

constexpr int blob_peak = 175;       // a blob swells to here, then pulses down to 150
constexpr int blob_trough = 150;
constexpr int blast_peak = 220;


// Frames 1..3, a new one every third frame.
void swell_frames(GameObject& b) {
  count_age(b);
  if (b.age % 3 == 0) {
    b.anim_frame += 1;
    if (b.anim_frame > 3) b.anim_frame = 1;
  }
}

void set_round_box_from_layer(GameObject& b) { b.box_w[0] = b.box_h[0] = b.layer * 48 / 100; }

}  // namespace

// ---- segments held by a part ------------------------------------------------------------------

// One segment per frame streams out along the part's current heading, so the stream forms a
// straight beam that turns with the part.
void beam_step(GameObject& b) {
  count_age(b);
  if (b.reg2 == 1) b.anim_frame += 2;
  b.anim_frame = mod(player_state.stage_frame / 2, 2) + (b.anim_frame >= 2 ? 2 : 0);
  const GameObject* parent = parent_of(b);
  if (parent == nullptr || parent->state != 2) {
    b.state = 0;  // gone at once, no vanishing
  } else {
    const BeamReach reach = beam_reach(b.kind);
    const int distance =
        parent->kind == reach.special_parent_kind ? reach.special_distance_px : reach.distance_px;
    const int h = wrap_angle((reach.heading_from_reg4 ? parent->reg4 : parent->angle) + b.angle2);
    b.angle = h;
    b.vx = b.vy = 0;
    if (b.anim_frame >= 2) {
      b.vx = b.reg3 * cos_at(h) / 100;
      b.vy = b.reg3 * sin_at(h) / 100;
      b.reg1 += 1;
    }
    b.x = parent->x + distance * 8 * cos_at(h) + b.reg1 * b.vx;
    b.y = parent->y + distance * 8 * sin_at(h) + b.reg1 * b.vy;
    // A harmless segment is not removed at the screen's edge, so one that has run further out than
    // any turn of its part could bring back into view goes here; otherwise a part that warns for a
    // whole fight would pile up its segments without end.
    if (static_cast<long long>(b.reg1) * b.reg3 > beam_reach_limit) b.state = 0;
  }
  b.reg2 += 1;
}

void cut_beam_if_parent_says(GameObject& b) {
  const GameObject* parent = parent_of(b);
  if (parent != nullptr && (parent->reg6 == 1 || parent->reg6 == 2)) b.state = 0;
}

// A beam that always pours straight down from a point below its part.
void column_step(GameObject& b) {
  count_age(b);
  if (b.reg2 == 1) b.anim_frame += 4;
  b.anim_frame = mod(player_state.stage_frame / 2, 4) + (b.anim_frame > 3 ? 4 : 0);
  const GameObject* parent = parent_of(b);
  if (parent == nullptr || parent->state != 2) {
    b.state = 0;
    b.reg2 += 1;
    return;
  }
  b.angle = 256;
  b.vx = b.vy = 0;
  if (b.anim_frame > 3) {
    b.vx = b.reg3 * cosine[256] / 100;
    b.vy = b.reg3 * sine[256] / 100;
    b.reg1 += 1;
  }
  const int side = parent->variant == 3 ? column_side_px : -column_side_px;
  b.x = parent->x + b.reg1 * b.vx + side * px;
  b.y = parent->y + b.reg1 * b.vy + column_drop_px * px;
  // Harmless like the warning beams, so the screen's edge does not remove it either.
  if (static_cast<long long>(b.reg1) * b.reg3 > beam_reach_limit) b.state = 0;
  b.reg2 += 1;
}

// A row of links held out from the part; each link shows for 7 frames, the first two dark.
void chain_step(GameObject& b, bool arms_when_lit) {
  count_age(b);
  const int distance = b.reg3;
  if (b.reg0 > 1) {
    b.reg0 = 2;
    int frame = mod(player_state.stage_frame / 2, 2);
    if (arms_when_lit)
      frame += distance == 160 ? 3 : 1;
    else if (frame == 1 && distance == 160)
      frame = 2;
    b.anim_frame = frame;
  } else {
    b.anim_frame = 0;
  }
  if (arms_when_lit && b.anim_frame > 0) b.hp = 1;
  if (const GameObject* parent = parent_of(b)) {
    b.angle = wrap_angle(parent->angle);
    b.x = parent->x + distance * 8 * cos_at(b.angle);
    b.y = parent->y + distance * 8 * sin_at(b.angle);
  } else {
    b.state = 0;
  }
  b.reg0 += 1;
  if (b.age > 7) b.state = 0;
}

// ---- shells and blobs ------------------------------------------------------------------------

// Slows to a stop in about 40 frames and leaves a swelling blob (the next kind) in its place.
void splitting_shell_step(const BulletContext& context, GameObject& b) {
  count_age(b);
  if (b.age % 3 == 0) b.anim_frame = 1;
  if (b.reg0 > 0) b.reg0 -= b.reg1;
  if (b.reg0 <= 0) {
    b.reg0 = 0;
    spawn_bullet(b.angle, 18, context.spawn_list, b.x, b.y, b.kind + 1, -1);
    b.state = 0;
  }
  if (b.reg0 < b.reg3 / 8)
    b.anim_frame = 4;
  else if (b.reg0 < 2 * b.reg3 / 8)
    b.anim_frame = 3;
  else if (b.reg0 < 3 * b.reg3 / 8)
    b.anim_frame = 2;
  move_at(b, b.reg0);
}

// Swells to full size once, then pulses between 150% and 175% while it speeds up.
void swelling_blob_step(GameObject& b) {
  swell_frames(b);
  b.layer += b.reg2;
  if (b.layer >= blob_peak + 1) {
    b.layer = blob_peak;
    b.reg2 = -5;
    b.reg6 = 1;
  }
  if (b.reg6 == 1 && b.layer < blob_trough) {
    b.layer = blob_trough;
    b.reg2 = 5;
  }
  if (b.reg0 < b.reg3) b.reg0 += b.reg1;
  set_round_box_from_layer(b);
  move_at(b, b.reg0);
}

// Grows in place to 220%, then shrinks away.
void swelling_blast_step(GameObject& b) {
  swell_frames(b);
  b.layer += b.reg2;
  if (b.layer > blast_peak) {
    b.layer = blast_peak;
    b.reg2 = -10;
    b.reg6 = 1;
  }
  if (b.reg6 == 1 && b.layer <= 0) {
    b.layer = 0;
    b.state = 0;
  }
  set_round_box_from_layer(b);
}

// Flies 31 frames trailing smoke, stands for 39, then flies at half speed at where the ship was.
void stop_and_aim_step(const BulletContext& context, GameObject& b) {
  count_age(b);
  move_at(b, b.reg0);
  if (b.anim_frame < 2) make_trail_puff(context.spawn_list, 29, b.x, b.y);
  if (b.age < 30) {
    b.anim_tick += 1;
    if (b.anim_tick > 4) b.anim_tick = 0;
    b.anim_frame = 1;
  } else if (b.age == 30) {
    b.anim_frame = 2;
  } else if (b.age < 70) {
    b.reg0 = 0;
    b.anim_tick += 1;
    if (b.anim_tick > 4) {
      b.anim_frame += 1;
      b.anim_tick = 0;
    }
    if (b.anim_frame > 5) b.anim_frame = 2;
  } else if (b.age == 70) {
    b.angle = aim_at_ship(context, b);
    b.reg0 = b.reg3 / 2;
    b.anim_frame = 1;
  } else {
    b.anim_frame = 1;
  }
}

// A wide flat bar that keeps growing as it flies.
void growing_bar_step(GameObject& b) {
  count_age(b);
  b.layer += difficulty_index() >= 2 ? 2 : 1;
  b.box_w[0] = b.layer * 44 / 100;
  b.box_h[0] = b.layer * 6 / 100;
  blink_frames(b);
  move_straight(b);
}

// ---- emitters ---------------------------------------------------------------------------------

void ring_emitter_step(const BulletContext& context, GameObject& b) {
  cycle_frames(b);
  count_age(b);
  move_straight(b);
  if (b.age % R(10) != 0) return;
  for (int k = 0; k < ring_size; ++k)
    make_ring_bullet(context.walk_list, stage5_ring_kind, b.x, b.y, b.angle + 64 + 128 * k);
  b.reg0 += 1;
  if (b.reg0 > ring_emitter_last_ring[difficulty_index()]) b.state = 0;
}

// Two bullets at right angles to its path every fourth frame.
void side_gun_step(const BulletContext& context, GameObject& b) {
  cycle_frames(b);
  count_age(b);
  move_straight(b);
  if (b.age % 4 != 0) return;
  spawn_bullet(wrap_angle(b.angle - 256), 10, context.walk_list, b.x, b.y, 0, 0);
  spawn_bullet(wrap_angle(b.angle + 256), 10, context.walk_list, b.x, b.y, 0, 0);
}

void big_ring_emitter_step(const BulletContext& context, GameObject& b) {
  cycle_frames(b);
  count_age(b);
  if (b.age % R(80) == 0) {
    for (int k = 0; k < big_ring_size; ++k)
      make_ring_bullet(context.walk_list, big_ring_kind, b.x, b.y, 16 * k);
  }
  move_straight(b);
}

// Pairs mirrored about its heading; boss_signal turning during the fight sweeps them.
void twin_spiral_step(const BulletContext& context, GameObject& b) {
  cycle_frames(b);
  count_age(b);
  if (b.age % R(10) == 0) {
    spawn_bullet(wrap_angle(b.angle + boss_state.boss_signal), 10, context.walk_list, b.x, b.y, spiral_kind, 0);
    spawn_bullet(wrap_angle(b.angle - boss_state.boss_signal), 10, context.walk_list, b.x, b.y, spiral_kind, 0);
  }
  move_straight(b);
}

}  // namespace tav::bullet_internal
