// Stage 4, the fleet at sea: mine shells, bullet shells and bomblets; kinds 18 to 22 have no part
// to play here.
// Their behaviours arrive with the stage's waves; until then each kind keeps its culling margin
// and its weight in counted_enemies and stands where it was spawned.
#include "stage/enemy_kinds.h"

namespace tav {

EnemyKind stage4_enemy_kind(int kind) {
  switch (kind) {
    case 15:
      return {nullptr, 120, 0};
    case 16:
      return {nullptr, 120, 0};
    case 17:
      return {nullptr, 120, 0};
    default:
      return {};
  }
}

}  // namespace tav
