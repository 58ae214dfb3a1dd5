// Stage 4's ground: the battleship's two side walls. They ride on the part that carries them and,
// once it is gone, collapse outward in a rain of explosions and fall away 79 frames later.
#include "bosses/bosses.h"
#include "objects/effects.h"
#include "objects/fixed_math.h"
#include "stage/ground_objects.h"
#include "stage/ground_rules.h"
#include "stage/life_cycle.h"

namespace tav {

using namespace ground_rules;

namespace {

enum Stage4Ground : int { left_wall = 8, right_wall = 9 };

constexpr int collapse_frames = 79;
constexpr int slide_per_frame = 512;
constexpr int wall_flash = 196;

template <int Side>  // -1 the left wall, +1 the right
void set_up_wall(GameObject& g) {
  set_ground(g, 130, ground_solid,
             {{-20 * -Side, -16, 90, 500}, {19 * -Side, 434, 90, 40}, {0, -280, 114, 173}});
}

void follow_parent(GameObject& g) {
  const GameObject* p = parent_of(g);
  if (p == nullptr || p->state == 0 || p->state == 3) {
    if (has_parent(g)) {
      g.state = 3;  // the collapse counts from here
      g.state_time = 0;
    }
    return;
  }
  g.x = p->x + g.rel_x;
  g.y = p->y + g.rel_y;
}

template <int Side>
void collapse(GameObject& g) {
  g.state_time += 1;
  if (g.state_time % 2 == 0) {
    const int y_px = random() % 481 - 240;
    const int x_px = g.x / px + random() % 91 - 45;
    spawn_burst(effects, x_px * px, y_px * px, 20, 0, effect_spark, effect_medium_explosion, 8);
  }
  g.x += Side * slide_per_frame;
  if (g.state_time < collapse_frames) return;
  for (int y_px : {-180, -60, 60, 180})
    for (int dx_px : {-24, 24})
      spawn_burst(effects, g.x + dx_px * px, y_px * px, 20, 10, effect_emitter_small, effect_large_explosion, 2);
  boss_state.flash_level = wall_flash;
  g.state = 0;
}

template <int Side>
void run_wall(GameObject& g) {
  ground_life<set_up_wall<Side>, follow_parent, collapse<Side>>(g);
}

}  // namespace

GroundKind stage4_ground_kind(int kind) {
  switch (kind) {
    case left_wall: return {run_wall<-1>, ground_never_culled};
    case right_wall: return {run_wall<1>, ground_never_culled};
    default: return {};
  }
}

}  // namespace tav
