// Stage 4, the fleet at sea: the battleship's shells, which fall, brake in the lower half of the
// field and burst into mines or a bullet ring, and the bomblets its launchers throw, which hang
// back while the hull stands wide open. Kinds 18 to 22 have no part to play here: they stand
// where they were spawned until culled.
#include <algorithm>
#include <array>

#include "bosses/bosses.h"
#include "objects/fixed_math.h"
#include "player/player.h"
#include "services/run_state.h"
#include "stage/enemy_kinds.h"
#include "stage/enemy_rules.h"
#include "stage/life_cycle.h"

namespace tav {

using namespace enemy_rules;

namespace {

// ---- kinds 15 and 16: shells ----------------------------------------------------------------------

constexpr int shell_fall_speed = 56;
constexpr int mine_kind = 5;
constexpr int ring_bullet_kind = 3;

void release_mines(const GameObject& e) {
  for (int i = 0; i < 8; ++i) spawn_scored(i * 128, enemies, mine_kind, e.x, e.y);
}

void release_bullet_ring(const GameObject& e) {
  for (int i = 0; i < 16; ++i) fire_bullet(i * 64, 12, e.x, e.y, ring_bullet_kind);
}

// Falls, brakes once past the middle of the field, and bursts when it would start to climb.
template <void (*Release)(const GameObject&)>
void run_shell(GameObject& e) {
  if (e.y >= 0) e.speed -= 1;
  if (e.speed < 0) {
    e.state = 3;
    e.state_time = 0;
    Release(e);
    return;
  }
  move_on_heading(e);
  advance_age(e);
}

template <bool Mines>
void set_up_shell(GameObject& e) {
  set_numbers(e, Mines ? 200 : 100, 0, air_layer);
  if (Mines)
    set_rect(e, 0, 10, 28, 19, 0);
  else
    set_rect(e, 0, 10, 19);
  e.speed = shell_fall_speed;
}

void update_mine_shell(GameObject& e) { enemy_life<set_up_shell<true>, run_shell<release_mines>>(e); }
void update_bullet_shell(GameObject& e) { enemy_life<set_up_shell<false>, run_shell<release_bullet_ring>>(e); }

// ---- kind 17: bomblet ------------------------------------------------------------------------------
// reg1 the sway angle.

constexpr int bomblet_fast = 48;
constexpr int bomblet_slow = 12;
constexpr int sway_px = 24;
constexpr int wide_open_spread = 200 * px;
// Below these heights a slow bomblet holds its fire (easy, normal, hard, insane).
constexpr std::array<int, 4> bomblet_fire_above_px{-280, -160, 0, 0};

// The battleship's hull standing wide open holds its bomblets back.
bool hull_wide_open() { return boss_state.hull_spread > wide_open_spread; }

void run_bomblet(GameObject& e) {
  if (touches_ground_object(e, 18)) {
    e.state = 3;
    e.state_time = 0;
    return;
  }
  e.reg1 = wrap_angle(e.reg1 + ((e.angle & 1) != 0 ? -8 : 8));
  e.x += sway_px * cosine[e.reg1];
  if (e.y >= -240 * px) {
    if (hull_wide_open())
      e.speed = std::max(e.speed - 2, bomblet_slow);
    else
      e.speed = std::min(e.speed + 2, bomblet_fast);
  }
  const bool slow = e.speed <= bomblet_slow;
  if (slow && e.y < bomblet_fire_above_px[static_cast<std::size_t>(std::clamp(difficulty, 0, 3))] * px &&
      on_beat(player_state.stage_frame, D(20)))
    fire_bullet(aim_at_ship(e), 24, e.x, e.y, 0);
  e.angle2 = 256;
  move_on_heading(e);
  advance_age(e);
}

void set_up_bomblet(GameObject& e) {
  set_numbers(e, 40, 0, air_layer);
  set_circle(e, 0, 18);
  e.speed = bomblet_fast;
  e.angle2 = 256;
}

void update_bomblet(GameObject& e) { enemy_life<set_up_bomblet, run_bomblet>(e); }

}  // namespace

EnemyKind stage4_enemy_kind(int kind) {
  switch (kind) {
    case 15: return {update_mine_shell, default_margin_px, 0};
    case 16: return {update_bullet_shell, default_margin_px, 0};
    case 17: return {update_bomblet, default_margin_px, 0};
    default: return {};
  }
}

}  // namespace tav
