// Stage 2's bosses. None yet: every boss kind does nothing on this stage.
#include "bosses/boss_kit.h"

namespace tav {

BossKind stage2_boss_kind(int) { return {}; }

}  // namespace tav
