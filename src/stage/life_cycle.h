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

inline void no_step(GameObject&) {}

// Whether a kind has a hook in the slot. Asked apart from the step itself: comparing a function's
// address with null is no constant expression once the sanitizers keep null checks.
template <LifeSlot Slot, class... Hooks>
constexpr bool has_hook() {
  return ((Hooks::slot == Slot) || ... || false);
}

template <LifeSlot Slot, class... Hooks>
constexpr LifeStep hook_in() {
  static_assert(((Hooks::slot == Slot ? 1 : 0) + ... + 0) <= 1, "one hook per slot");
  LifeStep step = no_step;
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

// The one switch both lives share; only enemies wait for their activation timer.
template <LifeStep Setup, LifeStep Act, LifeStep Death, bool Waits, class... Hooks>
void lead_life(GameObject& o) {
  constexpr LifeStep every_frame = hook_in<LifeSlot::every_frame, Hooks...>();
  constexpr LifeStep rides = hook_in<LifeSlot::rides, Hooks...>();
  constexpr LifeStep before_wait = hook_in<LifeSlot::before_wait, Hooks...>();
  if constexpr (has_hook<LifeSlot::every_frame, Hooks...>()) every_frame(o);
  switch (o.state) {
    case 1:
      Setup(o);
      if (o.state == 1) o.state = 2;
      break;
    case 2:
      if constexpr (has_hook<LifeSlot::rides, Hooks...>()) rides(o);
      if constexpr (has_hook<LifeSlot::before_wait, Hooks...>()) {
        before_wait(o);
        if (o.state != 2) break;
      }
      if (!Waits || enemy_rules::awake(o)) Act(o);
      break;
    case 3:
      if constexpr (has_hook<LifeSlot::rides, Hooks...>()) rides(o);
      Death(o);
      break;
    default:
      break;
  }
}

template <LifeStep Setup, LifeStep Act, LifeStep Death = enemy_rules::standard_death, class... Hooks>
void enemy_life(GameObject& e) {
  lead_life<Setup, Act, Death, true, Hooks...>(e);
}

// Ground objects have no activation wait; their setup (set_ground) already moves them on.
template <LifeStep Setup, LifeStep Act, LifeStep Death = end_life, class... Hooks>
void ground_life(GameObject& g) {
  static_assert(!has_hook<LifeSlot::before_wait, Hooks...>(), "ground objects do not wait");
  lead_life<Setup, Act, Death, false, Hooks...>(g);
}

// A turret on another enemy: `Run` aims and fires once it is awake; it rides its carrier in life
// and in death.
template <LifeStep Run>
void carried_turret(GameObject& t) {
  enemy_life<enemy_rules::set_up_carried_turret, Run, enemy_rules::standard_death,
             Rides<enemy_rules::follow_carrier>>(t);
}

}  // namespace tav
