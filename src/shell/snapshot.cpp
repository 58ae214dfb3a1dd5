#include "shell/snapshot.h"

#include <cstring>
#include <type_traits>

#include "bosses/bosses.h"
#include "objects/fixed_math.h"
#include "player/player.h"
#include "present/dialogue.h"
#include "present/present.h"
#include "services/input.h"
#include "services/run_state.h"
#include "stage/stage.h"

namespace tav {
namespace {

constexpr std::array<ObjectList*, 11> every_list{&player_list, &bosses,  &enemies, &ground_objects,
                                                 &bullets,     &child_bullets, &bombs, &effects,
                                                 &items,       &popups,  &scenery};

// Every global the stage frames read and write, module by module. Not here: what only watches or
// steers the watching (play mode, latches, requests, the replay bytes themselves, sound), and the
// persistent progress, which only a normal game changes. fire_latch is here: the dialogue reads it.
template <typename Visit>
void visit_simulated_globals(Visit&& v) {
  // run
  v(stage, difficulty, run_state, fire_latch);
  // input
  v(input_flags, replay_pos);
  // objects
  v(field_half_w, field_half_h);
  // player
  v(player_state);
  // stage
  v(stage_clock, enemy_field, lane_timer, score_tint);
  // bosses
  v(boss_state);
  // presentation's share of the stage flow, and the dialogue
  v(extend_banner_pos, backdrop_level, dialogue_flag_a, dialogue_flag_b, dialogue_state);
}

template <typename T>
constexpr void check_plain() {
  static_assert(std::is_trivially_copyable_v<T>, "simulated globals are plain values");
}

}  // namespace

void save_world(WorldSnapshot& into) {
  into.pool = save_pool();
  for (std::size_t i = 0; i < every_list.size(); ++i)
    into.lists[i] = ListHeads{every_list[i]->first, every_list[i]->last, every_list[i]->master};
  into.shots = shots;
  into.globals.clear();
  auto append = [&into](const auto& value) {
    check_plain<std::remove_cvref_t<decltype(value)>>();
    const auto* bytes = reinterpret_cast<const std::byte*>(&value);
    into.globals.insert(into.globals.end(), bytes, bytes + sizeof value);
  };
  visit_simulated_globals([&](const auto&... values) { (append(values), ...); });
  const std::uint32_t seed = random_state();
  append(seed);
}

WorldSnapshot save_world() {
  WorldSnapshot snap;
  save_world(snap);
  return snap;
}

void restore_world(const WorldSnapshot& snap) {
  restore_pool(snap.pool);
  for (std::size_t i = 0; i < every_list.size(); ++i) {
    every_list[i]->first = snap.lists[i].first;
    every_list[i]->last = snap.lists[i].last;
    every_list[i]->master = snap.lists[i].master;
  }
  shots = snap.shots;
  std::size_t at = 0;
  auto take = [&](auto& value) {
    std::memcpy(&value, snap.globals.data() + at, sizeof value);
    at += sizeof value;
  };
  visit_simulated_globals([&](auto&... values) { (take(values), ...); });
  std::uint32_t seed = 0;
  take(seed);
  seed_random(seed);
}

std::size_t WorldSnapshot::bytes() const { return sizeof(*this) + pool.bytes() - sizeof(pool) + globals.size(); }

}  // namespace tav
