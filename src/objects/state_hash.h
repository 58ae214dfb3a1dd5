// One 64-bit fingerprint of the whole simulation: every record of every list in list order, the
// lists' master records (the ship among them), the random state and the modules' globals.
// Two runs that hash alike on every frame are playing the same game; the first differing frame
// is where a replay went astray. Nothing hashed may depend on addresses or on how a game is
// watched (play mode, input source), only on what is simulated.
//
// The walk over the whole game is hash_game_state() (shell/game_hash.h), the one place that may
// see every module. A module's state struct lists its hashed fields once, in a `hashed()` member
// returning std::tie(...), and the walk adds that.
#pragma once

#include <array>
#include <cstdint>
#include <tuple>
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
  // A module's fields as its `hashed()` lists them (std::tie of integers and tables), in order.
  template <typename... T>
  void add(const std::tuple<T...>& fields) {
    std::apply([this](const auto&... field) { (add_field(field), ...); }, fields);
  }
  void add(const GameObject& object);  // every game field; the parent as none / alive / freed
  void add(const ObjectList& list);    // its length, its records in order, then its master

  std::uint64_t value() const { return hash_; }

 private:
  template <typename T>
  void add_field(const T& field) {
    if constexpr (std::is_integral_v<T>)
      add(static_cast<std::int64_t>(field));
    else
      add(field);
  }

  std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace tav
