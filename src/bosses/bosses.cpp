// The walk of the `bosses` list: each record's behaviour by (kind, stage), then the rules all boss
// objects share: forced retreat, body contact, leaving the field, following the parent into death,
// removal, and the score multiplier that runs down with the fight's clock.
#include "bosses/bosses.h"

#include <cstdlib>

#include "bosses/boss_kit.h"
#include "objects/fixed_math.h"
#include "objects/hit_test.h"
#include "objects/object.h"
#include "player/player.h"
#include "services/run_state.h"
#include "services/sound.h"
#include "stage/stage.h"
#include "stage/stage_profile.h"

namespace tav {

BossState boss_state;

namespace {

constexpr int leaving_margin_px = 120;

bool kind_in_table(int kind) { return (kind >= 1 && kind <= 12) || (kind >= 21 && kind <= 31); }

BossKind boss_kind_for(int kind) {
  const auto own_kind = stage_profile(stage).boss_kind;
  return own_kind != nullptr ? own_kind(kind) : BossKind{};
}

void feed_gauge(GaugeFeed feed, const GameObject& o) {
  switch (feed) {
    case gauge_both:
      boss_state.gauge_hp = {o.hp, 0};
      break;
    case gauge_first_only:
      boss_state.gauge_hp[0] = o.hp;
      break;
    case gauge_second_only:
      boss_state.gauge_hp[1] = o.hp;
      break;
    default:
      break;
  }
}

bool forced_to_retreat() { return enemy_field.boss_phase == 0 || enemy_field.boss_time == 0 || enemy_field.field_clear_timer > 0; }

void collide_with_ship(GameObject& o) {
  if (o.state != 1 && o.state != 2) return;
  if (o.layer < 100 || player_state.death_timer != 0 || player_state.invulnerable_timer != 0) return;
  if (!hits_ship(o, player_list.master)) return;
  hit_player(effects, popups);
  if (o.layer > 100) return;  // armour: it takes the blow without losing hit points
  o.hp -= 80;
  if (o.hp < 0) destroy_boss_part(o);
}

bool outside_leaving_margin(const GameObject& o) {
  return std::abs(o.x) > (field_half_w + leaving_margin_px) * px ||
         std::abs(o.y) > (field_half_h + leaving_margin_px) * px;
}

void follow_parent_into_death(GameObject& o) {
  if (!has_parent(o) || o.state == 0 || o.hidden != 0) return;
  int ps = parent_state(o);
  if ((ps == 0 || ps >= 3) && o.state < 3) o.state = 3;
}

// Parts shot down early score x32; the multiplier follows the clock down to x1 as time runs out.
void update_score_mult(GameObject& o) {
  if (enemy_field.boss_time < enemy_field.boss_time_total) {
    int half = enemy_field.boss_time_total / 2;
    o.score_mult = enemy_field.boss_time < half ? enemy_field.boss_time * 8 / half : (enemy_field.boss_time - half) * 24 / half + 8;
  } else if (o.layer >= 99 && o.score_mult > 1 && o.state == 2 && mod(o.age, o.hp_max * 10 / 1000 + 2) == 0) {
    o.score_mult -= 1;
  }
  if (o.score_mult < 1) o.score_mult = 1;
}

}  // namespace

// A game left during a flash must not start the next one white.
void reset_boss_state() { boss_state = {}; }

void update_bosses() {
  GameObject* o = bosses.first;
  while (o) {
    enemy_field.quiet_frame = 0;
    BossKind k = boss_kind_for(o->kind);
    if (k.behaviour) {
      k.behaviour(*o);
      feed_gauge(k.gauge, *o);
    } else if (!kind_in_table(o->kind)) {
      o->state = 0;
    }
    bool dead = o->state == 0;
    if ((o->state == 1 || o->state == 2) && o->hidden == 0 && forced_to_retreat()) {
      o->state = 3;
      o->state_time = 0;
    }
    collide_with_ship(*o);
    if (!k.behaviour && outside_leaving_margin(*o)) o->state = 0;
    follow_parent_into_death(*o);
    if (dead) {
      o = unlink_object(bosses, *o);
      continue;
    }
    update_score_mult(*o);
    o = o->next;
  }
}

void destroy_boss_part(GameObject& part) {
  play_effect(5);
  part.state = 3;
  part.state_time = 0;
  if (part.score <= 0) return;
  add_score(difficulty_value(kill_factor_column) * part.score_mult * part.score / 24);
  if (part.score_mult >= 2) place_multiplier(part.x, part.y, popups, part.score_mult);
}

}  // namespace tav
