// One 64-bit fingerprint of the whole simulation: every record of every list in list order, the
// lists' master records (the ship among them), the random state and the modules' globals.
// Two runs that hash alike on every frame are playing the same game; the first differing frame
// is where a replay went astray. Nothing hashed may depend on addresses or on how a game is
// watched (play mode, input source), only on what is simulated.
//
// Adding a module's globals: give the module a `hash_<module>_state(StateHash&)` section in
// state_hash.cpp (or a function of its own declared here) and list it in hash_game_state().
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

#include "objects/object.h"

namespace tav {

// FNV-1a over the little-endian bytes of each value, so the result is the same on every host.
class StateHash {
 public:
  void add(std::int64_t value) {
    auto bits = static_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) {
      hash_ = (hash_ ^ (bits & 0xffu)) * 1099511628211ull;
      bits >>= 8;
    }
  }
  template <typename T, std::size_t N>
  void add(const std::array<T, N>& values) {
    for (const T& v : values) {
      if constexpr (std::is_integral_v<T>)
        add(static_cast<std::int64_t>(v));
      else
        add(v);  // nested tables
    }
  }
  void add(const GameObject& object);  // every game field; the parent as none / alive / freed
  void add(const ObjectList& list);    // its length, its records in order, then its master

  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

std::uint64_t hash_game_state();

// Modules' own sections, defined beside the state they cover.
void hash_player_state(StateHash& h);  // player/player_hash.cpp

}  // namespace tav
