// The walk of `enemies`. Each enemy runs its own behaviour, then the rules every enemy shares:
// forced destruction (a clearing event, the boss's end, time over), ramming the ship, culling far
// outside the field, dying with its carrier, and the slow decay of its score multiplier.
#include <algorithm>
#include <array>

#include "objects/fixed_math.h"
#include "objects/object.h"
#include "objects/hit_test.h"
#include "player/player.h"
#include "services/run_state.h"
#include "services/sound.h"
#include "stage/enemy_kinds.h"
#include "stage/stage.h"
#include "stage/stage_profile.h"

namespace tav {

EnemyField enemy_field;

namespace {

constexpr int event_kind = 0;
constexpr int bomb_carrier_kind = 2;
constexpr int item_carrier_kind = 13;
constexpr int ram_damage = 80;
constexpr int destroyed_sound = 5;
constexpr int air_layer = 100;

// Kinds that do not keep the companion away: events, bomb carriers and item carriers.
bool leaves_frame_quiet(int kind) {
  return kind == event_kind || kind == bomb_carrier_kind || kind == item_carrier_kind;
}

// Events and item carriers outlive clearing events and the boss's end.
bool immune_to_clearing(int kind) { return kind == event_kind || kind == item_carrier_kind; }

bool alive(const GameObject& e) { return e.state == 1 || e.state == 2; }

void force_destruction(GameObject& e) {
  if (!alive(e) || immune_to_clearing(e.kind)) return;
  if (enemy_field.boss_phase == 0 || enemy_field.boss_time == 0 || enemy_field.field_clear_timer > 0) {
    e.state = 3;
    e.state_time = 0;
  }
}

void ram_ship(GameObject& e) {
  if (!alive(e) || e.layer < air_layer || player_state.death_timer != 0 || player_state.invulnerable_timer != 0) return;
  if (hits_ship(e, ship()) == 0) return;
  hit_player(effects, popups);
  e.hp -= ram_damage;
  if (e.hp < 0) destroy_enemy(e);
}

// During a timed boss fight every multiplier follows the clock: just under 32 at the start,
// 8 at half time, down to 1 at the end. Otherwise a live enemy's multiplier sinks while it
// lives, slower for tougher enemies.
void update_multiplier(GameObject& e) {
  if (enemy_field.boss_time < enemy_field.boss_time_total) {
    const int half = enemy_field.boss_time_total / 2;
    if (half <= 0)
      e.score_mult = 1;
    else if (enemy_field.boss_time >= half)
      e.score_mult = (enemy_field.boss_time - half) * 24 / half + 8;
    else
      e.score_mult = enemy_field.boss_time * 8 / half;
  } else if (e.layer >= 99 && e.score_mult > 1 && e.state == 2 &&
             mod(e.age, std::max(e.hp_max * 10 / 1000 + 2, 1)) == 0) {
    e.score_mult -= 1;
  }
  if (e.score_mult < 1) e.score_mult = 1;
}

}  // namespace

EnemyKind enemy_kind(int kind, int stage_number) {
  if (kind < first_stage_kind) return common_enemy_kind(kind);
  const auto own_kind = stage_profile(stage_number).enemy_kind;
  return own_kind != nullptr ? own_kind(kind) : EnemyKind{};
}

void update_enemies() {
  int counted = 0;
  GameObject* e = enemies.first;
  while (e != nullptr) {
    if (!leaves_frame_quiet(e->kind)) enemy_field.quiet_frame = 0;
    const EnemyKind kind = enemy_kind(e->kind, stage);
    if (kind.behaviour != nullptr) kind.behaviour(*e);
    const bool finished = e->state == 0;  // the behaviour's verdict, before the shared rules
    force_destruction(*e);
    ram_ship(*e);
    if (outside_field(*e, kind.margin_px)) e->state = 0;
    apply_parent_rule(*e);
    if (finished) {
      e = unlink_object(enemies, *e);
      continue;
    }
    update_multiplier(*e);
    if (e->state != 0 && e->state != 3) counted += kind.counted;
    e = e->next;
  }
  enemy_field.counted_enemies = counted;
}

void destroy_enemy(GameObject& enemy) {
  play_effect(destroyed_sound);
  enemy.state = 3;
  enemy.state_time = 0;
  if (enemy.score > 0) {
    add_score(difficulty_value(kill_factor_column) * enemy.score_mult * enemy.score / 24);
    if (enemy.score_mult >= 2) place_multiplier(enemy.x, enemy.y, popups, enemy.score_mult);
  }
  if (enemy.drop > 0) spawn_item(enemy.drop - 1, items, enemy.x, enemy.y);
}

}  // namespace tav
