// The bullet kinds and the step every behaviour starts with: a bullet waits in state 1 until its
// appearance sets its hit points, size, box and registers, then acts in state 2 from that same
// update on. Kinds 25..37 are the stages' own bullets and mean something different per stage.
#include <array>

#include "bullets/bullet_kinds.h"
#include "objects/fixed_math.h"
#include "services/run_state.h"
#include "services/sound.h"
#include "stage/stage.h"
#include "stage/stage_profile.h"

namespace tav::bullet_internal {

namespace {

using M = Motion;
// The value-initialised kind, used for every unused slot and returned for out-of-range kinds or
// stages. bullet_kind returns references to it, which its namespace-scope storage allows.
constexpr BulletKind nothing{};

constexpr int first_stage_kind = 25;
// A kind maps to index kind - 25, so 25 + 13 covers kinds 25..37.
constexpr int stage_kind_count = 13;  // kinds 25..37

// Kinds 0..24, the same in every stage.
// motion, box_w, box_h, appearance sound, traits, follow-up kind
constexpr std::array<BulletKind, first_stage_kind> common_kinds{{
    {M::ramp_up, 3, 3, sound_tekitama, 0, 0},                   // 0
    {M::straight, 2, 2, sound_tekitama, 0, 0},                  // 1
    {M::straight, 3, 3, sound_tekitama, 0, 0},                  // 2
    {M::straight, 3, 3, sound_tekitama, 0, 0},                  // 3
    {M::ramp_down_and_aim, 3, 3, sound_tekitama, 0, 7},         // 4
    {M::straight, 4, 4, sound_gun, 0, 0},                       // 5
    {M::ramp_down_and_aim, 11, 11, sound_tekitama, 0, 8},       // 6
    {M::ramp_up, 3, 3, sound_tekitama, 0, 0},                   // 7
    {M::ramp_up, 11, 11, sound_tekitama, 0, 0},                 // 8
    {M::beam, 20, 20, sound_laser, 0, 0},                       // 9
    nothing,                                                    // 10
    nothing,                                                    // 11
    {M::homing, 3, 3, sound_tekitama2, 0, 0},                   // 12
    {M::trail_puff, 3, 3, sound_none, 0, 0},                    // 13
    {M::bouncer, 3, 3, sound_tekitama2, 0, 0},                  // 14
    {M::trail_puff, 3, 3, sound_none, 0, 0},                    // 15
    nothing,                                                    // 16
    nothing,                                                    // 17
    nothing,                                                    // 18
    nothing,                                                    // 19
    {M::grenade, 5, 5, sound_gun, tough, 0},                    // 20
    {M::straight, 2, 2, sound_gun, 0, 0},                       // 21
    {M::straight, 3, 3, sound_gun, 0, 0},                       // 22
    {M::wall_bar, 0, 0, sound_tekitama, grows_in, 0},           // 23
    {M::beam, 20, 20, sound_none, no_hits, 0},                  // 24
}};

// grows_in starts the bullet on layer 10, upright_look sets hidden to 10000, and soft sets flash
// to 1. An odd flash makes the bullet shrink away rather than burst and exempts it from the wall
// test in bullet_framework.cpp.
constexpr std::uint8_t swelling = grows_in | upright_look | soft;

// Kinds 25..37 per stage; stages 1 and 3 have none of their own.
using StageKinds = std::array<BulletKind, stage_kind_count>;
// Shared by stages 0, 1 and 3, so every stage kind there resolves to nothing.
constexpr StageKinds no_stage_kinds{};

// motion, box_w, box_h, appearance sound, traits, follow-up kind
constexpr StageKinds stage2_kinds{{
    nothing,                                                    // 25
    {M::splitting_shell, 5, 5, sound_gun, 0, 0},                // 26
    {M::swelling_blob, 0, 0, sound_bakudan, swelling, 0},       // 27
    {M::swelling_blast, 0, 0, sound_bakudan, swelling, 0},      // 28
    nothing, nothing, nothing, nothing,                         // 29..32
    {M::beam, 40, 40, sound_laser, 0, 0},                       // 33
    {M::beam, 0, 0, sound_none, no_hits, 0},                    // 34
    nothing, nothing, nothing,                                  // 35..37
}};

constexpr StageKinds stage4_kinds{{
    {M::growing_bar, 0, 0, sound_tekitama2, grows_in, 0},       // 25
    {M::column, 5, 35, sound_dengeki, 0, 0},                    // 26
    {M::column, 0, 0, sound_none, no_hits, 0},                  // 27
    {M::stop_and_aim, 13, 13, sound_tekitama2, 0, 0},           // 28
    {M::trail_puff, 13, 13, sound_none, 0, 0},                  // 29
    nothing, nothing, nothing, nothing,                         // 30..33
    nothing, nothing, nothing, nothing,                         // 34..37
}};

constexpr StageKinds stage5_kinds{{
    {M::ring_emitter, 4, 4, sound_gun, 0, 0},                   // 25
    {M::side_gun, 4, 4, sound_gun, 0, 0},                       // 26
    {M::ramp_up, 3, 3, sound_tekitama, 0, 0},                   // 27
    {M::splitting_shell, 5, 5, sound_gun, 0, 0},                // 28
    {M::swelling_blob, 0, 0, sound_bakudan, swelling, 0},       // 29
    {M::chain, 0, 0, sound_none, no_hits, 0},                   // 30
    {M::chain, 10, 10, sound_none, no_hits | arms_when_lit, 0}, // 31
    {M::straight, 4, 4, sound_tekitama, 0, 0},                  // 32
    nothing, nothing, nothing, nothing, nothing,                // 33..37
}};

constexpr StageKinds stage6_kinds{{
    {M::ramp_up, 3, 3, sound_tekitama, upright_look, 0},             // 25
    {M::straight, 2, 2, sound_tekitama, 0, 0},                       // 26
    {M::straight, 3, 3, sound_tekitama, 0, 0},                       // 27
    {M::straight, 3, 3, sound_tekitama, upright_look, 0},            // 28
    {M::ramp_down_and_aim, 3, 3, sound_tekitama, upright_look, 32},  // 29
    {M::straight, 4, 4, sound_gun, 0, 0},                            // 30
    {M::ramp_down_and_aim, 11, 11, sound_tekitama, upright_look, 32},// 31
    {M::ramp_up, 11, 11, sound_tekitama, upright_look, 0},           // 32
    {M::beam, 9, 9, sound_laser, 0, 0},                              // 33
    {M::beam, 0, 0, sound_none, no_hits, 0},                         // 34
    {M::big_ring_emitter, 11, 11, sound_gun, 0, 0},                  // 35
    {M::twin_spiral, 11, 11, sound_gun, 0, 0},                       // 36
    {M::straight, 3, 3, sound_tekitama, 0, 0},                       // 37
}};

// Indexed by stage 0..6 (0: between stages).
constexpr std::array<const StageKinds*, 7> stage_kinds{
    &no_stage_kinds, &no_stage_kinds, &stage2_kinds, &no_stage_kinds,
    &stage4_kinds,   &stage5_kinds,   &stage6_kinds};

// tough is tested first, so a kind with both traits gets 2. With hp 2 the shared wall test (hp <
// 2) never stops the bullet. With hp 0, step_bullet skips apply_shared_rules entirely, including
// the ship hit and the off-screen removal.
int appearance_hp(const BulletKind& info) {
  if (info.traits & tough) return 2;
  if (info.traits & no_hits) return 0;
  return 1;
}

// While the bullet waits: its numbers are (re)set, and once the delay runs out it appears.
void appear_step(GameObject& bullet, const BulletKind& info) {
  // Every waiting frame rewrites the numbers and reruns initialise_motion, including the frame on
  // which the bullet appears.
  bullet.timer -= 1;
  bullet.hp = appearance_hp(info);
  bullet.layer = (info.traits & grows_in) ? 10 : 100;
  bullet.box_w[0] = info.box_w;
  bullet.box_h[0] = info.box_h;
  if (info.traits & upright_look) bullet.hidden = 10000;
  if (info.traits & soft) bullet.flash = 1;
  initialise_motion(bullet, info);
  // Timer 0 appears on the first update (0 becomes -1); timer 3 appears on the fourth.
  if (bullet.timer < 0) {
    bullet.state = 2;
    // The sound plays once, on the appearing update; kinds with sound_none stay silent.
    if (info.sound != sound_none) play_effect(info.sound);
  }
}

}  // namespace

// Kind 26 in stage 4 gives index 1, the 5×35 column. A negative kind, a kind above 37 or a stage
// outside 0..6 all yield nothing.
const BulletKind& bullet_kind(int kind, int stage_number) {
  if (kind >= 0 && kind < first_stage_kind) return common_kinds[kind];
  const int index = kind - first_stage_kind;
  if (index < 0 || index >= stage_kind_count) return nothing;
  if (stage_number < 0 || stage_number >= static_cast<int>(stage_kinds.size())) return nothing;
  return (*stage_kinds[stage_number])[index];
}

void initialise_motion(GameObject& b, const BulletKind& info) {
  switch (info.motion) {
    case Motion::ramp_up:
    case Motion::homing:
      b.reg0 = 0;
      // Speed 100 gives reg1 = 6; the +1 keeps reg1 at least 1 for any speed from 0 to 19.
      b.reg1 = b.speed / 20 + 1;
      break;
    case Motion::ramp_down_and_aim:
      b.reg0 = b.reg3;
      // reg3 300 gives reg0 = 300 and reg1 = (15 + 1) / 2 = 8.
      b.reg1 = (b.reg3 / 20 + 1) / 2;
      break;
    case Motion::trail_puff:
      b.age = b.reg0 = b.reg1 = b.reg2 = b.reg3 = b.reg4 = 0;
      b.anim_frame = 1;
      break;
    case Motion::bouncer:
      b.reg2 = b.speed;  // kept, though the bouncer always flies at its own pace
      // Every bouncer moves at speed 56, whatever speed it was spawned with.
      b.speed = 56;
      b.age = b.reg0 = b.reg1 = b.reg3 = b.reg4 = 0;
      b.anim_frame = 1;
      break;
    case Motion::beam:
      b.angle2 = b.angle;  // the heading given at the spawn is an offset from the part's
      b.age = b.anim_frame = b.reg0 = b.reg1 = b.reg2 = 0;
      break;
    case Motion::column:
      b.angle2 = b.angle;
      // With a parent the column's angle becomes 256, while angle2 keeps the spawn heading;
      // without one the heading stays as spawned.
      if (parent_of(b) != nullptr) b.angle = 256;
      b.age = b.anim_frame = b.reg0 = b.reg1 = b.reg2 = 0;
      break;
    case Motion::splitting_shell:
      b.reg0 = b.reg3;
      // reg3 400 gives reg1 = 11.
      b.reg1 = b.reg3 / 40 + 1;
      break;
    case Motion::swelling_blob:
    case Motion::swelling_blast:
      b.reg0 = 0;
      // reg3 400 gives reg1 = 11 normally, or 11 / 2 + 1 = 6 on a stage whose profile halves the
      // swell. A blast's reg2 grows with difficulty; a blob's is always 5.
      b.reg1 = stage_profile(stage).halves_blob_swell ? (b.reg3 / 40 + 1) / 2 + 1 : b.reg3 / 40 + 1;
      b.reg2 = info.motion == Motion::swelling_blast ? difficulty + 3 : 5;
      b.reg6 = 0;
      break;
    case Motion::stop_and_aim:
      b.reg0 = b.reg3;
      b.reg1 = 0;
      break;
    case Motion::ring_emitter:
      b.reg0 = 0;
      break;
    case Motion::side_gun:
      // reg3 is in hundredths: reg3 250 gives 2.5 times the table values, truncated.
      b.vx = b.reg3 * cos_at(b.angle) / 100;
      b.vy = b.reg3 * sin_at(b.angle) / 100;
      break;
    case Motion::chain:
      // A chain with no parent keeps its spawn heading.
      if (const GameObject* parent = parent_of(b)) b.angle = wrap_angle(parent->angle);
      b.reg3 = b.reg3 / 100;  // the spawn speed is the link's distance from the part, in pixels
      b.age = b.anim_frame = b.reg0 = 0;
      break;
    default:
      break;  // the rest need no set-up of their own
  }
}

// Maps each motion to its step. straight alone is split into animation then movement here;
// ramp_down_and_aim also receives the kind's follow-up kind, and chain receives whether the kind
// arms when lit (only stage 5's kind 31).
void run_motion(const BulletContext& context, GameObject& b, const BulletKind& info) {
  switch (info.motion) {
    case Motion::ramp_up: ramp_up_step(b); break;
    case Motion::straight:
      cycle_frames(b);
      move_straight(b);
      break;
    case Motion::ramp_down_and_aim: ramp_down_and_aim_step(context, b, info.follow); break;
    case Motion::homing: homing_step(context, b); break;
    case Motion::trail_puff: trail_puff_step(b); break;
    case Motion::bouncer: bouncer_step(context, b); break;
    case Motion::grenade: grenade_step(context, b); break;
    case Motion::wall_bar: wall_bar_step(b); break;
    case Motion::beam: beam_step(b); break;
    case Motion::column: column_step(b); break;
    case Motion::splitting_shell: splitting_shell_step(context, b); break;
    case Motion::swelling_blob: swelling_blob_step(b); break;
    case Motion::swelling_blast: swelling_blast_step(b); break;
    case Motion::stop_and_aim: stop_and_aim_step(context, b); break;
    case Motion::ring_emitter: ring_emitter_step(context, b); break;
    case Motion::side_gun: side_gun_step(context, b); break;
    case Motion::chain: chain_step(b, (info.traits & arms_when_lit) != 0); break;
    case Motion::big_ring_emitter: big_ring_emitter_step(context, b); break;
    case Motion::twin_spiral: twin_spiral_step(context, b); break;
    case Motion::growing_bar: growing_bar_step(b); break;
    default: break;  // Motion::none never gets here
  }
}

}  // namespace tav::bullet_internal

namespace tav {

void run_bullet_behaviour(const BulletContext& context, GameObject& bullet) {
  using namespace bullet_internal;
  const BulletKind& info = bullet_kind(bullet.kind, stage);
  // An empty kind is never set up or moved here, whatever its state.
  if (info.motion == Motion::none) return;
  if (bullet.state == 1) appear_step(bullet, info);
  // Checked after the appear step, so a bullet that appears also makes its first move in the same
  // update.
  if (bullet.state == 2) run_motion(context, bullet, info);
  // A part cuts its whole beam at once, even a segment that has not appeared yet.
  if (info.motion == Motion::beam) cut_beam_if_parent_says(bullet);
}

}  // namespace tav
