/*
 * Walks `ground_objects` once a frame, clearing `enemy_field.quiet_frame` whenever any record
 * exists. For each record it fades the hit flash, runs the kind's behaviour from the stage's row,
 * lets the ship collide with it, culls it past its margin and applies the parent rule. It unlinks
 * the record once the behaviour has left it in state 0 or it was culled. destroy_ground starts the
 * death that the behaviour then plays out.
 */
#include "stage/ground_objects.h"

#include "objects/hit_test.h"
#include "objects/object.h"
#include "player/player.h"
#include "player/player_sounds.h"
#include "services/run_state.h"
#include "services/sound.h"
#include "stage/stage.h"
#include "stage/stage_profile.h"

namespace tav {

namespace {

constexpr int untouchable_layer = 98;
constexpr int rammable_layer = 99;
constexpr int ram_damage = 80;
constexpr int flash_fade = 51;


// Widened to long long so that (half size + margin) × 1024 cannot overflow int.
bool beyond_margin(const GameObject& o, int margin_px) {
  if (margin_px == ground_never_culled) return false;
  const long long limit_x = (static_cast<long long>(field_half_w) + margin_px) * 1024;
  const long long limit_y = (static_cast<long long>(field_half_h) + margin_px) * 1024;
  return o.x > limit_x || o.x < -limit_x || o.y > limit_y || o.y < -limit_y;
}

// Walls and blocks hurt the ship that flies into them; rammable ones lose hit points as they do.
void touch_ship(GameObject& o, int state_after_behaviour) {
  // Takes the state the behaviour left, so a record that just ended does not hurt the ship.
  if (state_after_behaviour != 1 && state_after_behaviour != 2) return;
  if (o.layer <= untouchable_layer || player_state.death_timer != 0 || player_state.invulnerable_timer != 0) return;
  if (hits_ship(o, player_list.master) == 0) return;
  hit_player(effects, popups);
  // Layer 100 hurts the ship but loses nothing; layer 99 drops 80 hp, and a record at exactly 0 hp
  // survives.
  if (o.layer != rammable_layer) return;
  o.hp -= ram_damage;
  if (o.hp < 0) destroy_ground(o);
}

}  // namespace

GroundKind ground_kind(int kind, int stage_number) {
  const auto own_kind = stage_profile(stage_number).ground_kind;
  return own_kind != nullptr ? own_kind(kind) : GroundKind{};
}

void update_ground_objects() {
  GameObject* o = ground_objects.first;
  while (o != nullptr) {
    enemy_field.quiet_frame = 0;
    // Fades 51 a frame, so a flash of 255 is gone in five frames.
    if (o->flash > 0) o->flash = static_cast<std::int16_t>(o->flash - flash_fade);
    const GroundKind kind = ground_kind(o->kind, stage);
    if (kind.behaviour != nullptr) kind.behaviour(*o);
    const int s = o->state;
    touch_ship(*o, s);
    const bool culled = beyond_margin(*o, kind.margin_px);
    if (culled) o->state = 0;
    // A record already dying or gone keeps its state; one whose parent ended or is dying starts
    // its own death.
    if (has_parent(*o) && o->state < 3) {
      const int ps = parent_state(*o);
      if (ps == 0 || ps == 3) o->state = 3;
    }
    // Uses s from before the parent rule, so a record just set to 3 stays linked and plays its
    // death.
    if (s == 0 || culled) {
      o = unlink_object(ground_objects, *o);
      continue;
    }
    o = o->next;
  }
}

void destroy_ground(GameObject& object) {
  play_effect(sound_bak2);
  // Resetting state_time makes the death sequence count from its first frame.
  object.state_time = 0;
  object.state = 3;
}

}  // namespace tav
