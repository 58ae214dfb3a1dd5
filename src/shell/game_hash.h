// hash_game_state(): the fingerprint of the whole simulation (objects/state_hash.h describes it).
// It lives with the shell because it reads every module's state.
#pragma once

#include <cstdint>

#include "objects/state_hash.h"

namespace tav {

std::uint64_t hash_game_state();

}  // namespace tav
