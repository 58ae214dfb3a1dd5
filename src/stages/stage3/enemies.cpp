// Stage 3, the cloud canyon: formation spawners, hoppers, bombers, swervers and the ring carrier
// with its pods.
// Their behaviours arrive with the stage's waves; until then each kind keeps its culling margin
// and its weight in counted_enemies and stands where it was spawned.
#include "stage/enemy_kinds.h"

namespace tav {

EnemyKind stage3_enemy_kind(int kind) {
  switch (kind) {
    case 15:
      return {nullptr, 120, 0};
    case 16:
      return {nullptr, 180, 1};
    case 17:
      return {nullptr, 180, 2};
    case 18:
      return {nullptr, 120, 0};
    case 19:
      return {nullptr, 180, 1};
    case 20:
      return {nullptr, 180, 2};
    case 21:
      return {nullptr, 240, 0};
    case 22:
      return {nullptr, 600, 0};
    case 23:
      return {nullptr, 240, 0};
    default:
      return {};
  }
}

}  // namespace tav
