// What every boss behaviour shares: the dispatch entry of a kind, the entrance countdown, following
// the parent, firing, and the death sequences of parts, cores and controllers.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "objects/object.h"

namespace tav {

using BossBehaviour = void (*)(GameObject&);

// After a gauge kind's update its hit points are copied into the boss gauge.
enum GaugeFeed : int { gauge_none, gauge_both, gauge_first_only, gauge_second_only };

struct BossKind {
  BossBehaviour behaviour = nullptr;  // nullptr: the kind does nothing on this stage
  GaugeFeed gauge = gauge_none;
};

inline constexpr int px = 1024;

// The ship, for aiming and shadowing.
const GameObject& boss_target();

// The entrance countdown of an active boss object; false while it must still wait.
bool boss_entered(GameObject& o);
void advance_boss_age(GameObject& o);

inline bool always_ready(GameObject&) { return true; }
inline void no_wait(GameObject&) {}

// The life every boss object leads: set up on its first frame, act on each frame once it has
// entered (its age advancing while it stays active), and play its death sequence from state 3.
// A kind may also hold back after its entrance until `Ready` says so; such a frame runs only
// `Wait` and does not count toward its age.
template <void (*Setup)(GameObject&), void (*Act)(GameObject&), void (*Death)(GameObject&),
          bool (*Ready)(GameObject&) = always_ready, void (*Wait)(GameObject&) = no_wait>
void boss_life(GameObject& o) {
  switch (o.state) {
    case 1:
      Setup(o);
      o.state = 2;
      break;
    case 2:
      if (!boss_entered(o)) break;
      if (!Ready(o)) {
        Wait(o);
        break;
      }
      Act(o);
      if (o.state == 2) advance_boss_age(o);
      break;
    default:
      Death(o);
      break;
  }
}

// A controller whose core (the part in `slot`) is gone starts its death; true when it did.
bool dies_without_core(GameObject& controller, int slot = 0);
// Controllers: counted, timed, and the fight started.
void start_boss_fight(GameObject& controller, int time_limit);
// Attaches a part in `slot` and marks the slot as alive; nothing while boss_phase is 0.
GameObject* attach_boss_part(GameObject& parent, int kind, int dx_px, int dy_px, int slot, int heading = 256);
// Sets hp, hp_max and score (score = hp unless given), the layer, and clears the registers.
void set_part_numbers(GameObject& o, int hp, int layer, int score = -1);
void set_circle_box(GameObject& o, int radius);
struct BoxSpec {
  int w, h, dx, dy;  // half-sizes and centre offset, pixels
};
void set_rect_boxes(GameObject& o, std::initializer_list<BoxSpec> boxes);

// A sub-part's grandparent (its controller) if both links are alive.
GameObject* grandparent_of(const GameObject& o);

void follow_rigidly(GameObject& o, const GameObject& parent);
void follow_smoothly(GameObject& o, const GameObject& parent, int divisor);
void place_on_parent(GameObject& o);

// A bullet from the object's position plus (dx, dy) pixels into `bullets`; `mark` shows the start mark.
void fire_bullet(const GameObject& o, int heading, int speed, int kind, int dx_px, int dy_px, bool mark);
// A bullet with `heading` from `along_px` pixels out along h, kept in sub-pixels (the muzzle is
// not snapped to whole pixels).
void fire_out(const GameObject& o, int h, int along_px, int heading, int speed, int kind, bool mark);
void fire_ring(const GameObject& o, int count, int speed, int kind, int dx_px, int dy_px);

// Steps `frame` toward `target` by one on frames where age mod 5 is 0.
void step_frame_toward(const GameObject& o, std::int32_t& frame, int target);

// Death sequences. Each returns once the record has set state 0 at its end.
void mark_slot_dead(GameObject& o);
struct CornerBursts {
  int main_kind = 2;
  int spread_px = 24;
  bool on_axes = false;  // (±d, 0), (0, ±d) instead of the corners
};
void ordinary_death(GameObject& o, int main_kind = 1, CornerBursts corners = {});
// Four falling explosions, each with one piece of debris, at the corners (or on the axes).
void corner_bursts(const GameObject& o, CornerBursts c = {});
void part_death(GameObject& o);  // the ordinary sequence with its usual bursts
void core_death(GameObject& o);
void mid_core_death(GameObject& o);
void stage_controller_death(GameObject& o);
// Four falling explosions at random points around a dying controller (y drawn before x).
void random_wreck_bursts(const GameObject& o);
void mid_controller_death(GameObject& o, int second_half_distance);

}  // namespace tav
