// Inside the bullet module: what each bullet kind is (its motion, hit box, sound and traits)
// and the shared steps its behaviour is built from.
// Must stay true: kinds 0..24 mean the same in every stage; 25..37 are looked up per stage, and a
// kind with Motion::none never leaves state 1 (it neither moves nor collides).
#pragma once

#include <cstdint>

#include "bullets/bullets.h"
#include "objects/fixed_math.h"
#include "objects/object.h"

// Internal to the bullet module: kept out of `tav` so helper names cannot meet other modules'.
namespace tav::bullet_internal {

enum class Motion : std::uint8_t {
  none,
  ramp_up,            // accelerates from rest toward its speed
  straight,           // flies at its spawn velocity, cycling frames 1..4
  ramp_down_and_aim,  // slows to a stop, turns at the ship and starts again as `follow`
  homing,             // ramp_up that steers at the ship for its first 119 frames, leaving puffs
  trail_puff,         // short-lived smoke that still hurts
  bouncer,            // 7 px/frame, bounces off the stage-1 mid-boss's walls, leaving puffs
  grenade,            // bursts into 24 shards on touching a wall
  wall_bar,           // tall bar that grows in and rides with the ground
  beam,               // one segment of a beam streaming out of its parent
  column,             // one segment of a column pouring straight down below its parent
  splitting_shell,    // slows down, then becomes a swelling blob
  swelling_blob,      // grows, then pulses while drifting
  swelling_blast,     // grows to full size and shrinks away in place
  stop_and_aim,       // flies, stands, then flies at where the ship was
  ring_emitter,       // sheds rings of eight
  side_gun,           // fires pairs across its path
  chain,              // one link of a row held out from its parent
  big_ring_emitter,   // sheds rings of 64
  twin_spiral,        // fires pairs that sweep apart and together
  growing_bar,        // wide flat bar that keeps growing
};

enum BulletTrait : std::uint8_t {
  no_hits = 1,        // hp 0: passes through everything
  tough = 2,          // hp 2: walls do not stop it
  grows_in = 4,       // starts at 10% size
  upright_look = 8,   // drawn as if heading down, whatever its heading
  soft = 16,          // walls do not stop it; it vanishes by shrinking
  arms_when_lit = 32, // harmless until its first lit frame
};

// The sound a bullet makes when it appears (indices into the sound table).
enum BulletSound : std::int8_t {
  sound_none = 0,
  sound_tekitama = 3,
  sound_gure = 9,
  sound_gun = 13,
  sound_laser = 15,
  sound_dengeki = 29,
  sound_tekitama2 = 30,
  sound_bakudan = 32,
};

struct BulletKind {
  Motion motion = Motion::none;
  std::int16_t box_w = 0;  // hit half-size in pixels (equal sizes: a circle)
  std::int16_t box_h = 0;
  std::int8_t sound = sound_none;
  std::uint8_t traits = 0;
  std::int16_t follow = 0;  // ramp_down_and_aim: the kind it starts again as
};

// The kind's description in the given stage (Motion::none for kinds outside the tables).
const BulletKind& bullet_kind(int kind, int stage_number);

// ---- building blocks (bullet_motions.cpp) ------------------------------------------------------

// The direction tables read at any angle (wrapped first, so a stray heading cannot index past them).
int cos_at(int angle);
int sin_at(int angle);
// age + 1, kept below 65535.
void count_age(GameObject& bullet);
// Frames 1..4, five frames each.
void cycle_frames(GameObject& bullet);
// Frames 1 and 0 alternating every five frames.
void blink_frames(GameObject& bullet);
// Velocity from a speed x 100 along the heading, then one step.
void move_at(GameObject& bullet, int speed);
void move_straight(GameObject& bullet);
// Heading from the bullet to the ship.
int aim_at_ship(const BulletContext& context, const GameObject& bullet);
// True if a standing solid ground object of the context's wall list overlaps the bullet.
bool touches_wall(const BulletContext& context, const GameObject& bullet);
// Children made directly (none of spawn_bullet's rules): a puff, and one bullet of a ring.
GameObject& make_trail_puff(ObjectList& list, int kind, int x, int y);
GameObject& make_ring_bullet(ObjectList& list, int kind, int x, int y, int heading);
// Integer square root, truncated.
using ::tav::isqrt;

// The kinds' set-up (run while the bullet waits to appear) and their active part.
void initialise_motion(GameObject& bullet, const BulletKind& info);
void run_motion(const BulletContext& context, GameObject& bullet, const BulletKind& info);

// ---- the motions, one per function ----------------------------------------------------------
// Common kinds (bullet_motions.cpp).
void ramp_up_step(GameObject& bullet);
void ramp_down_and_aim_step(const BulletContext& context, GameObject& bullet, int follow_kind);
void homing_step(const BulletContext& context, GameObject& bullet);
void trail_puff_step(GameObject& bullet);
void bouncer_step(const BulletContext& context, GameObject& bullet);
void grenade_step(const BulletContext& context, GameObject& bullet);
void wall_bar_step(GameObject& bullet);
// Attached and stage kinds (stage_bullets.cpp).
void beam_step(GameObject& bullet);
void cut_beam_if_parent_says(GameObject& bullet);
void column_step(GameObject& bullet);
void splitting_shell_step(const BulletContext& context, GameObject& bullet);
void swelling_blob_step(GameObject& bullet);
void swelling_blast_step(GameObject& bullet);
void stop_and_aim_step(const BulletContext& context, GameObject& bullet);
void ring_emitter_step(const BulletContext& context, GameObject& bullet);
void side_gun_step(const BulletContext& context, GameObject& bullet);
void chain_step(GameObject& bullet, bool arms_when_lit);
void big_ring_emitter_step(const BulletContext& context, GameObject& bullet);
void twin_spiral_step(const BulletContext& context, GameObject& bullet);
void growing_bar_step(GameObject& bullet);

}  // namespace tav::bullet_internal
