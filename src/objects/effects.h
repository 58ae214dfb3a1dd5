// Explosions, debris, sparks, hit flashes and the warp flash: records of the `effects` list that
// touch nothing, play their animation once while drifting and slowing, ride on the scrolling
// ground, and go when the animation is over. Emitters (kinds 100..102) drop explosions behind them.
#pragma once

#include "objects/object.h"

namespace tav {

// Effect kinds (the explosion sizes double as the second-look sheets when variant >= 10000).
enum EffectKind : int {
  effect_large_explosion = 0,
  effect_medium_explosion = 1,
  effect_small_explosion = 2,
  effect_spark = 3,
  effect_long_spark = 4,
  effect_hit_flash_a = 5,
  effect_hit_flash_b = 6,
  effect_hit_flash_c = 7,
  effect_warp_flash = 8,
  effect_emitter_large = 100,
  effect_emitter_medium = 101,
  effect_emitter_small = 102,
};

inline constexpr int second_look = 10000;  // added to a burst count (and kept in variant)
inline constexpr int warp_flash_sparks = 500;  // spark type that makes only the warp flash

// One main explosion of main_kind falling at main_speed, and a ring of ceil(n / 2) debris pieces
// of debris_kind flying out at debris_speed + 0..5; count >= 10000 means count - 10000 with the
// second look. Returns the main explosion.
GameObject* spawn_burst(ObjectList& list, int x, int y, int debris_speed, int main_speed,
                        int debris_kind, int main_kind, int count);

// Sparks where a shot struck: four (one for type 17) into the lower half-turn, twice as fast
// for types >= 1000, plus a hit flash for types 9, 16 and 19 turned to `parameter`; type 500 is
// the warp flash alone. Returns the first record made.
GameObject* spawn_sparks(ObjectList& list, int x, int y, int type, int parameter);

// Once per frame, after the bullets and before the items.
void update_effects();

}  // namespace tav
