// A copy of the whole simulated world at the end of one stage frame: every list with its records
// (in their pool slots, so the allocator's free order and parent links come back exactly), the
// shot table, the random state and every module's simulated globals. Restoring one and playing
// the same input bytes on reproduces the game frame for frame; the theatre seeks with them and
// the training room retries with them.
//
// Adding a simulated global to a module means adding it to visit_simulated_globals (snapshot.cpp)
// as well as to the state hash; the theatre tests catch one that is missing from here.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "objects/object.h"
#include "player/shots.h"

namespace tav {

struct ListHeads {
  GameObject* first = nullptr;
  GameObject* last = nullptr;
  GameObject master;
};

struct WorldSnapshot {
  PoolSnapshot pool;
  std::array<ListHeads, 11> lists{};
  ShotTable shots{};
  std::vector<std::byte> globals;
  std::size_t bytes() const;  // memory held
};

WorldSnapshot save_world();
void save_world(WorldSnapshot& into);  // reuses the buffers of `into`
void restore_world(const WorldSnapshot& snap);

}  // namespace tav
