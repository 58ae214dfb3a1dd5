// The life every enemy and ground object leads, so a kind is its numbers (setup), its act and its
// death, plus a hook or two where the kind really needs one:
//   state 1  setup, then state 2 (a setup may end the record at once by setting state 0);
//   state 2  the act (an enemy's act waits for its activation timer first);
//   state 3  the death sequence, which ends in state 0 so the walk frees the record.
// Other states do nothing: a record culled in its walk meets its behaviour once more in state 0.
#pragma once

#include "objects/object.h"
#include "stage/enemy_rules.h"

namespace tav {

using LifeStep = void (*)(GameObject&);

// The hooks a kind may add after its death, in any order:
//   EveryFrame<f>  first, whatever the state: lane marks, armour;
//   Rides<f>       first in states 2 and 3: the floor or the carrier it rides;
//   BeforeWait<f>  state 2 before the activation wait; if f ends the life the act is skipped.
enum class LifeSlot { every_frame, rides, before_wait };

template <LifeSlot Slot, LifeStep Step>
struct LifeHook {
  static constexpr LifeSlot slot = Slot;
  static constexpr LifeStep step = Step;
};
template <LifeStep Step>
using EveryFrame = LifeHook<LifeSlot::every_frame, Step>;
template <LifeStep Step>
using Rides = LifeHook<LifeSlot::rides, Step>;
template <LifeStep Step>
using BeforeWait = LifeHook<LifeSlot::before_wait, Step>;

template <LifeSlot Slot, class... Hooks>
constexpr LifeStep hook_in() {
  static_assert(((Hooks::slot == Slot ? 1 : 0) + ... + 0) <= 1, "one hook per slot");
  LifeStep step = nullptr;
  ((Hooks::slot == Slot ? (step = Hooks::step, true) : false), ...);
  return step;
}

// Deaths for records that leave nothing behind.
inline void end_life(GameObject& o) { o.state = 0; }
// Three frames of nothing, then gone (a turret that vanishes with its carrier).
inline void quiet_death(GameObject& o) {
  if (++o.state_time >= 3) o.state = 0;
}

// The big death with its corner bursts CornerPx out.
template <int CornerPx>
void big_death_at(GameObject& e) {
  enemy_rules::big_death(e, CornerPx);
}

template <int Frames>
void mark_own_lane(GameObject& e) {
  enemy_rules::mark_lane(e, Frames);
}

template <LifeStep Setup, LifeStep Act, LifeStep Death = enemy_rules::standard_death, class... Hooks>
void enemy_life(GameObject& e) {
  constexpr LifeStep every_frame = hook_in<LifeSlot::every_frame, Hooks...>();
  constexpr LifeStep rides = hook_in<LifeSlot::rides, Hooks...>();
  constexpr LifeStep before_wait = hook_in<LifeSlot::before_wait, Hooks...>();
  if constexpr (every_frame != nullptr) every_frame(e);
  switch (e.state) {
    case 1:
      Setup(e);
      if (e.state == 1) e.state = 2;
      break;
    case 2:
      if constexpr (rides != nullptr) rides(e);
      if constexpr (before_wait != nullptr) {
        before_wait(e);
        if (e.state != 2) break;
      }
      if (enemy_rules::awake(e)) Act(e);
      break;
    case 3:
      if constexpr (rides != nullptr) rides(e);
      Death(e);
      break;
    default:
      break;
  }
}

// Ground objects have no activation wait; their setup (set_ground) already moves them on.
template <LifeStep Setup, LifeStep Act, LifeStep Death = end_life, class... Hooks>
void ground_life(GameObject& g) {
  constexpr LifeStep every_frame = hook_in<LifeSlot::every_frame, Hooks...>();
  constexpr LifeStep rides = hook_in<LifeSlot::rides, Hooks...>();
  static_assert(hook_in<LifeSlot::before_wait, Hooks...>() == nullptr, "ground objects do not wait");
  if constexpr (every_frame != nullptr) every_frame(g);
  switch (g.state) {
    case 1:
      Setup(g);
      if (g.state == 1) g.state = 2;
      break;
    case 2:
      if constexpr (rides != nullptr) rides(g);
      Act(g);
      break;
    case 3:
      if constexpr (rides != nullptr) rides(g);
      Death(g);
      break;
    default:
      break;
  }
}

// A turret on another enemy: `Run` aims and fires once it is awake; it rides its carrier in life
// and in death.
template <LifeStep Run>
void carried_turret(GameObject& t) {
  enemy_life<enemy_rules::set_up_carried_turret, Run, enemy_rules::standard_death,
             Rides<enemy_rules::follow_carrier>>(t);
}

}  // namespace tav
