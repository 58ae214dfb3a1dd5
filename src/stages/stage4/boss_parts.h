// Stage 4's two bosses, each in its own file: the battleship (mid-boss, kinds 21 to 31) and the
// walker (stage boss, kinds 1 to 10). bosses.cpp asks each for its kinds.
#pragma once

#include "bosses/boss_kit.h"

namespace tav {

BossKind battleship_kind(int kind);
BossKind walker_kind(int kind);

// Battleship numbers the tests and the drawing share.
inline constexpr int battleship_closed_spread = 115 * px;  // the hull halves as it arrives
inline constexpr int battleship_open_spread = 256 * px;

// Controller registers: reg6 sub-phase, reg0 vertical speed, reg2 the sub-phase clock, reg3 the
// core's beam clock.
enum BattleshipPhase : int {
  battleship_arriving = 0,
  battleship_stern_in_view = 1,
  battleship_to_turrets = 2,
  battleship_turrets_in_view = 3,
  battleship_to_core = 4,
  battleship_core_in_view = 5,
};

}  // namespace tav
