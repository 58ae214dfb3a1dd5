// Stage 6's ground: armoured blocks that only a ship carrying the heavy guns (18 or 19) can ram
// apart, and rolling balls that cross the field along their heading. Spawners lay rows of blocks.
#include "objects/effects.h"
#include "objects/fixed_math.h"
#include "player/player.h"
#include "stage/ground_objects.h"
#include "stage/ground_rules.h"
#include "stage/life_cycle.h"
#include "stage/stage.h"

namespace tav {

using namespace ground_rules;

namespace {

enum Stage6Ground : int { spawner = 1, armoured_block = 2, rolling_ball = 3 };

void run_spawner(GameObject& g) {
  switch (g.angle) {
    case 0:
      for (int x : {-192, -96, 0, 96, 192}) place(armoured_block, x);
      break;
    case 1:
      place(armoured_block, -192);
      place(armoured_block, 192);
      break;
    default: break;
  }
  g.state = 0;
}

bool ship_carries_heavy_gun() { return player_state.weapon[0] == 18 || player_state.weapon[0] == 19; }

void set_up_armoured_block(GameObject& g) { set_ground(g, 480, ground_solid, {{0, 0, 48, 48}}); }

void yield_to_heavy_gun(GameObject& g) {
  if (ship_carries_heavy_gun()) g.layer = ground_rammable;  // and it stays so
}

void run_armoured_block(GameObject& g) {
  ground_life<set_up_armoured_block, yield_to_heavy_gun, bunker_death, Rides<ride_floor>>(g);
}

// The ball grows as it rolls in: a small box on image 0, larger on 1, full from 2 on.
int ball_half_size(int image) { return image == 0 ? 15 : image == 1 ? 28 : 40; }

void roll_ball(GameObject& g) {
  const int h = wrap_angle(g.angle);
  g.vx = 48 * cosine[h];
  g.vy = 48 * sine[h];
  g.x += g.vx;
  g.y += g.vy;
  g.anim_tick += 1;
  if (g.anim_tick >= 4) {
    g.anim_tick = 0;
    g.anim_frame = g.anim_frame >= 5 ? 2 : g.anim_frame + 1;
  }
  set_square_box(g, ball_half_size(g.anim_frame));
}

// Clearing events and the boss's fall sweep the balls away.
void sweep_away(GameObject& g) {
  if (enemy_field.boss_phase != 0 && enemy_field.bullet_clear_timer <= 0) return;
  standing_explosion(g, 0, 0);
  g.state = 0;
}

void set_up_rolling_ball(GameObject& g) {
  set_ground(g, 480, ground_solid, {{0, 0, 15, 15}});
  g.anim_frame = 0;
  g.anim_tick = 0;
}

void run_rolling_ball(GameObject& g) {
  ground_life<set_up_rolling_ball, roll_ball, end_life, EveryFrame<sweep_away>>(g);
}

}  // namespace

GroundKind stage6_ground_kind(int kind) {
  switch (kind) {
    case spawner: return {run_spawner, 160};
    case armoured_block: return {run_armoured_block, 160};
    case rolling_ball: return {run_rolling_ball, 160};
    default: return {};
  }
}

}  // namespace tav
