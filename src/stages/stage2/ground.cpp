// Stage 2's ground: the fortress walls and blocks that stop the ship, bunkers and gun
// emplacements to shoot (or ram) apart, the wrecks they leave, and the mines the boss's pods lay.
// Spawners lay a row of them across the field by pattern and difficulty.
#include <array>

#include "bullets/bullets.h"
#include "objects/effects.h"
#include "objects/fixed_math.h"
#include "services/run_state.h"
#include "stage/ground_objects.h"
#include "stage/ground_rules.h"
#include "stage/life_cycle.h"
#include "stage/stage.h"

namespace tav {

using namespace ground_rules;

namespace {

// Values are the kind numbers that stage2_ground_kind dispatches on; Column reuses block and
// bunker, so place_column can hand those straight to place.
enum Stage2Ground : int { spawner = 1, block = 2, bunker = 3, gun = 4, wreck = 5, half_block = 6, mine = 7 };

// ---- spawner -----------------------------------------------------------------------------------

// A column's contents: one kind, or a gun standing on a half block (both at one point).
enum Column : int { none = 0, col_block = block, col_bunker = bunker, gun_on_half = 46 };
using Row = std::array<Column, 5>;
// Column offsets in pixels, 96 apart; Row entry i is placed at columns_px[i].
constexpr std::array<int, 5> columns_px{-192, -96, 0, 96, 192};

// pattern: easy, normal, hard and insane
constexpr std::array<std::array<Row, 3>, 6> rows{{
    {{{col_block, col_block, col_bunker, col_block, col_block},
      {col_block, col_block, col_bunker, col_block, col_block},
      {col_block, col_block, col_bunker, col_block, col_block}}},
    {{{col_block, col_bunker, col_block, col_block, col_block},
      {col_block, col_bunker, col_block, col_block, col_block},
      {col_block, col_bunker, col_block, col_block, col_block}}},
    {{{col_block, col_block, col_block, col_bunker, col_block},
      {col_block, col_block, col_block, col_bunker, col_block},
      {col_block, col_block, col_block, col_bunker, col_block}}},
    {{{col_block, col_block, col_bunker, col_block, col_block},
      {gun_on_half, col_block, col_bunker, gun_on_half, col_block},
      {gun_on_half, gun_on_half, col_bunker, gun_on_half, col_block}}},
    {{{col_block, col_bunker, col_block, col_block, col_block},
      {col_block, col_bunker, gun_on_half, gun_on_half, col_block},
      {col_block, col_bunker, gun_on_half, gun_on_half, gun_on_half}}},
    {{{col_block, col_block, col_block, col_bunker, col_block},
      {gun_on_half, col_block, gun_on_half, col_bunker, col_block},
      {gun_on_half, gun_on_half, gun_on_half, col_bunker, col_block}}},
}};

// A gun on a half block puts two objects at one x: the gun's box covers the lower half of the
// square and the half block's box the upper half.
void place_column(Column c, int x_px) {
  if (c == gun_on_half) {
    place(gun, x_px);
    place(half_block, x_px);
  } else if (c != none) {
    place(c, x_px);
  }
}

// Patterns 6..9 are lone blocks at the field's edges.
void place_edge_blocks(int pattern) {
  // Only patterns 6 to 9 place anything here; for example, pattern 9 puts blocks at -272, 0 and
  // 272.
  switch (pattern) {
    case 6: place(block, -274); break;
    case 7: place(block, 274); break;
    case 8:
      place(block, -272);
      place(block, 272);
      break;
    case 9:
      place(block, -272);
      place(block, 0);
      place(block, 272);
      break;
    default: break;
  }
}

// The pattern comes from the spawner's angle. Patterns 0 to 5 index rows, where difficulty 0 or
// below picks the first row, 1 the second, and anything higher the third, which hard and insane
// share. For example, pattern 3 on normal gives guns at -192 and 96, blocks at -96 and 192, and a
// bunker at 0.
void run_spawner(GameObject& g) {
  const int pattern = g.angle;
  if (pattern >= 0 && pattern < static_cast<int>(rows.size())) {
    const Row& row = rows[pattern][difficulty <= 0 ? 0 : difficulty == 1 ? 1 : 2];
    for (std::size_t i = 0; i < row.size(); ++i) place_column(row[i], columns_px[i]);
  } else {
    place_edge_blocks(pattern);
  }
  // Clearing state ends the spawner once it has laid its row.
  g.state = 0;
}

// ---- blocks, bunkers, wrecks -----------------------------------------------------------------------

// Nothing breaks a solid block; should it ever be put to death it just goes.
template <int Hp, int Layer, GroundBox... Boxes>
void set_up_solid(GameObject& g) {
  // The Boxes pack expands into the box list, so one template serves every solid shape.
  set_ground(g, Hp, Layer, {Boxes...});
}

void set_up_bunker(GameObject& g) { set_ground(g, 600, ground_rammable, {{0, 0, 48, 48}}); }

void run_block(GameObject& g) { ground_life<set_up_block, ride_floor, end_life>(g); }
// Wreck and half block take the same 130 hp and ride the floor; only their boxes differ, and the
// half block's is shifted up 24 px with half the height.
void run_wreck(GameObject& g) {
  ground_life<set_up_solid<130, ground_solid, GroundBox{0, 0, 48, 48}>, ride_floor, end_life>(g);
}
void run_half_block(GameObject& g) {
  ground_life<set_up_solid<130, ground_solid, GroundBox{0, -24, 48, 24}>, ride_floor, end_life>(g);
}
void run_bunker(GameObject& g) { ground_life<set_up_bunker, ride_floor, bunker_death>(g); }  // it stops where it fell

// ---- gun emplacement -------------------------------------------------------------------------------

constexpr std::array<int, 7> gun_barrels_px{-42, -28, -14, 0, 14, 28, 42};

void fire_gun_row(const GameObject& g) {
  // Seven bullets, 14 px apart from -42 to 42, start 50 px below the emplacement and head down.
  for (int dx : gun_barrels_px) spawn_bullet(down, 16, bullets, g.x + dx * px, g.y + 50 * px, 2, 0);
}

void set_up_gun(GameObject& g) {
  set_ground(g, 600, ground_rammable, {{0, 24, 48, 24}});
  g.speed = 36;
  g.angle2 = g.angle;
}

void fire_gun(GameObject& g) {
  advance_ground_age(g);
  // A row fires whenever the age lands on a multiple of R(40).
  if (mod(g.age, R(40)) == 0) fire_gun_row(g);
}

// Each call shows two side explosions. Only once state_time reaches 2 does it leave a wreck, throw
// its bursts and end, so the explosions show on more than one frame.
void gun_destroyed(GameObject& g) {
  standing_explosion(g, -24, 32);
  standing_explosion(g, 24, 32);
  g.state_time += 1;
  if (g.state_time < 2) return;
  spawn_object(down, ground_objects, wreck, g.x, g.y);
  burst_at(g, 0, 32, 16, 0, effect_emitter_small, effect_small_explosion, 4);
  burst_at(g, 0, 32, 16, 0, effect_spark, effect_small_explosion, 8);
  g.state = 0;
}

void run_gun(GameObject& g) { ground_life<set_up_gun, fire_gun, gun_destroyed, Rides<ride_floor>>(g); }

// ---- falling mine ------------------------------------------------------------------------------------

constexpr int mine_speed = 1400;       // bullet-style speed: x 100, so about 1.7 pixels a frame
constexpr int mine_brake = 256;
constexpr int mine_brake_line = 210 * px;
constexpr int mine_fuse_frames = 40;

void set_up_mine(GameObject& g) {
  set_ground(g, 130, ground_solid, {{0, 0, 6, 6}});
  g.speed = mine_speed;
  g.anim_frame = 0;
}

// The fall uses the bullet-style speed scaled down by 100. The frame flips every third tick:
// between 0 and 1 while falling, and between 1 and 2 once below the brake line.
void fall_and_fuse(GameObject& g) {
  g.y += g.speed * sine[wrap_angle(down)] / 100;
  const bool braking = g.y > mine_brake_line;
  g.anim_tick += 1;
  if (g.anim_tick >= 3) {
    g.anim_tick = 0;
    g.anim_frame = braking ? (g.anim_frame == 1 ? 2 : 1) : (g.anim_frame == 0 ? 1 : 0);
  }
  if (!braking) return;
  // Below the line the speed loses 256 a frame without going under zero, so 1400 becomes 120 after
  // five frames and 0 on the sixth.
  g.speed = g.speed > mine_brake ? g.speed - mine_brake : 0;
  // reg4 counts frames spent below the line; on the 41st such frame the mine bursts into a kind-28
  // bullet and ends.
  g.reg4 += 1;
  if (g.reg4 > mine_fuse_frames) {
    standing_explosion(g, 0, 0);
    burst_at(g, 0, 0, 0, 0, 0, effect_small_explosion, 0);
    spawn_bullet(down, 1000, child_bullets, g.x, g.y, 28, 0);
    g.state = 0;
  }
}

void run_mine(GameObject& g) { ground_life<set_up_mine, fall_and_fuse, end_life>(g); }

}  // namespace

// Each kind gets its run function and the value 160; any other number yields an empty GroundKind.
GroundKind stage2_ground_kind(int kind) {
  switch (kind) {
    case spawner: return {run_spawner, 160};
    case block: return {run_block, 160};
    case bunker: return {run_bunker, 160};
    case gun: return {run_gun, 160};
    case wreck: return {run_wreck, 160};
    case half_block: return {run_half_block, 160};
    case mine: return {run_mine, 160};
    default: return {};
  }
}

}  // namespace tav
