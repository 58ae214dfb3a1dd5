// Stage 4's bosses: the battleship mid-boss (kinds 21 to 31, battleship.cpp) and the walker that
// ends the stage (kinds 1 to 10, walker.cpp).
#include "stages/stage4/boss_parts.h"

namespace tav {

BossKind stage4_boss_kind(int kind) { return kind >= 21 ? battleship_kind(kind) : walker_kind(kind); }

}  // namespace tav
