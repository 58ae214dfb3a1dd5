// Enemy bullets: the one walk shared by `bullets` and `child_bullets`, the behaviour of every
// bullet kind, and the bosses' thrown bombs and blasts in `bombs`.
// Must stay true: a living bullet keeps anim_frame below 8 (8 and above means it is vanishing),
// and both walks run every frame, `bullets` first, before the effects.
#pragma once

#include "objects/object.h"
#include "player/shots.h"

namespace tav {

// Where one bullet walk reads and writes. The two contexts differ only in the list walked;
// children always go to `child_bullets` (or, for some kinds, straight back into the walked list).
struct BulletContext {
  ObjectList& walk_list;
  ObjectList& spawn_list;
  ObjectList& effect_list;
  GameObject& player;  // the ship
  ObjectList& item_list;
  ObjectList& wall_list;  // ground objects that stop bullets
  ObjectList& label_list;
  ShotTable& shots;  // the pods' drills and the bomb blast swallow bullets
};

extern const BulletContext first_bullet_context;   // walks `bullets`
extern const BulletContext second_bullet_context;  // walks `child_bullets`

void update_bullets(const BulletContext& context);
void update_bullets(int context);  // 0: `bullets`, 1: `child_bullets` (as the stage loop calls it)

// Starts the vanishing animation on the bullet's next walk step; it no longer hurts.
void cancel_bullet(GameObject& bullet);

// The behaviour of the bullet's kind in the current stage (run by the walk for live bullets).
void run_bullet_behaviour(const BulletContext& context, GameObject& bullet);

// Thrown bombs (kind 1) fly toward where the ship was and burst into blasts (kind 2).
void update_bombs();

}  // namespace tav
