// Stage 5's ground works: solid blocks, time bombs that burst into bullet rings, enemy bombs that
// burst into a ring of fighters, crates, and crates that regrow: a shot regrowing crate leaves a
// hatch that opens into a new crate. Spawners lay rows of them by pattern.
#include <array>

#include "objects/effects.h"
#include "objects/fixed_math.h"
#include "player/player.h"
#include "services/run_state.h"
#include "stage/ground_objects.h"
#include "stage/ground_rules.h"
#include "stage/life_cycle.h"
#include "stage/stage.h"

namespace tav {

using namespace ground_rules;

namespace {

// These values are the ground kind numbers that stage5_ground_kind switches on; the patterns below
// name the same kinds by their raw numbers 2 to 6.
enum Stage5Ground : int {
  spawner = 1, block = 2, time_bomb = 3, enemy_bomb = 4, crate = 5, regrowing_crate = 6, hatch = 7
};

// ---- spawner -------------------------------------------------------------------------------------

// One thing a spawner places: a kind at a column, alone or as a 2x2 square.
struct Placement {
  // Kind 0 marks an unused place, which run_spawner skips.
  int kind = 0;
  int x_px = 0;
  // True places the kind through place_square as a 2x2 square, false places a single one through
  // place.
  bool square = false;
};
using Pattern = std::array<Placement, 5>;  // unused places have kind 0

constexpr Placement one(int kind, int x_px) { return {kind, x_px, false}; }
constexpr Placement four(int kind, int x_px) { return {kind, x_px, true}; }

// The spawner's angle, which is the script entry's param, picks the row. Row 18 places nothing,
// and rows 1 and 2 are identical.
constexpr std::array<Pattern, 22> patterns{{
    /* 0 */ {{one(3, -192), four(6, -96), one(3, 0), four(6, 96), one(3, 192)}},
    /* 1 */ {{four(6, -192), one(3, -96), four(6, 0), one(3, 96), four(6, 192)}},
    /* 2 */ {{four(6, -192), one(3, -96), four(6, 0), one(3, 96), four(6, 192)}},
    /* 3 */ {{four(6, -192), one(2, -96), one(2, 0), one(2, 96), four(6, 192)}},
    /* 4 */ {{one(2, -192), one(2, -96), one(2, 96), one(2, 192)}},
    /* 5 */ {{one(2, -192), one(3, -96), four(5, 0), one(3, 96), one(2, 192)}},
    /* 6 */ {{one(3, -192), four(6, -96), one(2, 0), four(6, 96), one(3, 192)}},
    /* 7 */ {{four(6, -192), one(2, -96), one(2, 0), one(2, 96), four(6, 192)}},
    /* 8 */ {{four(6, -192), four(6, -96), four(6, 96), four(6, 192)}},
    /* 9 */ {{one(2, -96), one(2, 96)}},
    /* 10 */ {{four(5, -192), four(5, -96), four(5, 0), four(5, 96), four(5, 192)}},
    /* 11 */ {{four(5, -192), one(3, -96), four(5, 0), one(3, 96), four(5, 192)}},
    /* 12 */ {{one(2, -280), one(3, -96), one(3, 96)}},
    /* 13 */ {{one(2, -280), one(3, -96), one(4, 96)}},
    /* 14 */ {{one(2, -280), one(4, -96), one(3, 96)}},
    /* 15 */ {{four(6, -96), four(6, 96)}},
    /* 16 */ {{four(6, -192), four(6, 192)}},
    /* 17 */ {{four(6, 0)}},
    /* 18 */ {},
    /* 19 */ {{one(2, -192), one(2, 192)}},
    /* 20 */ {{one(2, -280)}},
    /* 21 */ {{one(2, -280), one(2, -96), one(2, 96)}},
}};

// An angle outside 0..21 places nothing, but the spawner still ends on the same frame.
void run_spawner(GameObject& g) {
  if (g.angle >= 0 && g.angle < static_cast<int>(patterns.size()))
    for (const Placement& p : patterns[g.angle]) {
      if (p.kind == 0) continue;
      if (p.square) place_square(p.kind, p.x_px);
      else place(p.kind, p.x_px);
    }
  // Clearing state on the first run ends the spawner at once, so its row is laid exactly once.
  g.state = 0;
}

// ---- block ------------------------------------------------------------------------------------------

void run_block(GameObject& g) { ground_life<set_up_block, ride_floor, end_life>(g); }

// ---- bombs --------------------------------------------------------------------------------------------

constexpr int fuse_line = 61440;  // 60 pixels below the centre
// Frames counted once the bomb is below fuse_line; the bomb bursts on the 101st counted frame.
constexpr int fuse_frames = 100;
constexpr int ring_radius = 240;  // x the table: 30 pixels

// Below hard, a step of 64 gives 16 headings of three bullets at speeds 16, 15 and 14, so 48
// bullets. Hard and above use a step of 32 and one bullet per heading, so 32 bullets in a denser
// ring.
void release_bullet_ring(const GameObject& g) {
  const bool dense = difficulty >= 2;
  const int step = dense ? 32 : 64;
  for (int h = 0; h < 1024; h += step) {
    const int x = g.x + ring_radius * cosine[h];
    const int y = g.y + ring_radius * sine[h];
    if (dense) {
      spawn_bullet(h, 16, bullets, x, y, 3, 0);
    } else {
      for (int speed : {16, 15, 14}) spawn_bullet(h, speed, bullets, x, y, 3, 0);
    }
  }
}

// Easy releases 16 kind-5 enemies, one every 64 heading units; any higher difficulty releases 32.
void release_enemy_ring(const GameObject& g) {
  const int step = difficulty == 0 ? 64 : 32;
  for (int h = 0; h < 1024; h += step)
    spawn_scored(h, enemies, 5, g.x + ring_radius * cosine[h], g.y + ring_radius * sine[h]);
}

// Easy players meet crates where a time bomb would stand; an enemy bomb stays a bomb.
template <bool CratesOnEasy>
void set_up_bomb(GameObject& g) {
  // On easy, a time bomb swaps itself for a crate square at its own pixel position and ends before
  // set_ground runs. The enemy bomb passes false here and is never swapped.
  if (CratesOnEasy && difficulty == 0) {
    place_square(crate, g.x / px, g.y / px);
    g.state = 0;
    return;
  }
  set_ground(g, 360, ground_rammable, {{0, 0, 48, 48}});
}

// Above fuse_line nothing changes. Below it, the frame toggles every third stage frame while reg0
// counts toward the burst.
void burn_fuse(GameObject& g) {
  if (g.y <= fuse_line) return;
  if (player_state.stage_frame % 3 == 0) g.anim_frame = 1 - g.anim_frame;
  g.reg0 += 1;
  if (g.reg0 > fuse_frames) {
    g.state = 3;
    g.state_time = 0;
  }
}

// Sparks and an explosion show on every frame of the burst. The release waits until state_time
// reaches 2, then the bomb ends, so each bomb releases exactly once.
template <void (*Release)(const GameObject&)>
void burst_bomb(GameObject& g) {
  burst_at(g, 0, 0, 20, 0, effect_spark, effect_large_explosion, 8);
  g.state_time += 1;
  if (g.state_time < 2) return;
  Release(g);
  corner_bursts(g);
  g.state = 0;
}

template <void (*Release)(const GameObject&), bool CratesOnEasy>
void run_bomb(GameObject& g) {
  ground_life<set_up_bomb<CratesOnEasy>, burn_fuse, burst_bomb<Release>, Rides<ride_floor>>(g);
}

// ---- crates and hatches ---------------------------------------------------------------------------------

void set_up_crate(GameObject& g) { set_ground(g, 120, ground_rammable, {{0, 0, 24, 24}}); }

// A crate needs no per-frame action of its own; the Rides step in run_crate keeps it on the moving
// floor.
void stand(GameObject&) {}

// Like burst_bomb, this explodes for two frames before ending. A regrowing crate leaves a hatch at
// its own position; a plain crate leaves only the extra bursts.
template <bool Regrows>
void break_crate(GameObject& g) {
  standing_explosion(g, 0, 0);
  g.state_time += 1;
  if (g.state_time < 2) return;
  if (Regrows) {
    spawn_object(down, ground_objects, hatch, g.x, g.y);
    burst_at(g, 0, 0, 16, 0, effect_spark, effect_small_explosion, 8);
  } else {
    burst_at(g, 0, 0, 16, 0, effect_emitter_small, effect_small_explosion, 4);
    burst_at(g, 0, 0, 16, 0, effect_spark, effect_small_explosion, 8);
  }
  g.state = 0;
}

template <bool Regrows>
void run_crate(GameObject& g) {
  ground_life<set_up_crate, stand, break_crate<Regrows>, Rides<ride_floor>>(g);
}

// The hatch uses ground_untouchable, and frame 0 is its closed picture.
void set_up_hatch(GameObject& g) {
  set_ground(g, 120, ground_untouchable, {{0, 0, 24, 24}});
  g.anim_frame = 0;
}

// Opens late in its life and lets a new crate out.
void regrow(GameObject& g) {
  // On easy the hatch blinks from age 331 and starts opening after age 360. Its frame then steps
  // every 4th age, so frame 6 and the new crate come about 24 frames later. Each difficulty step
  // brings both thresholds 80 frames earlier; for example, difficulty 2 gives 170 and 200.
  ride_floor(g);
  advance_ground_age(g);
  if (g.age > 360 - 80 * difficulty) {
    if (g.age % 4 == 0) g.anim_frame += 1;
    if (g.anim_frame >= 6) {
      spawn_object(down, ground_objects, regrowing_crate, g.x, g.y);
      g.state = 0;
    }
  } else if (g.age > 330 - 80 * difficulty) {
    g.anim_frame = player_state.stage_frame / 3 % 2;
  }
}

void run_hatch(GameObject& g) { ground_life<set_up_hatch, regrow, end_life>(g); }

}  // namespace

// Every kind returns its runner with 160. An unknown kind returns an empty GroundKind.
GroundKind stage5_ground_kind(int kind) {
  switch (kind) {
    case spawner: return {run_spawner, 160};
    case block: return {run_block, 160};
    case time_bomb: return {run_bomb<release_bullet_ring, true>, 160};
    case enemy_bomb: return {run_bomb<release_enemy_ring, false>, 160};
    case crate: return {run_crate<false>, 160};
    case regrowing_crate: return {run_crate<true>, 160};
    case hatch: return {run_hatch, 160};
    default: return {};
  }
}

}  // namespace tav
