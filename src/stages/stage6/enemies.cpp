// Stage 6, the demon's citadel: armoured darts, swayers, gunners, hunters, carriers and mines.
// Their behaviours arrive with the stage's waves; until then each kind keeps its culling margin
// and its weight in counted_enemies and stands where it was spawned.
#include "stage/enemy_kinds.h"

namespace tav {

EnemyKind stage6_enemy_kind(int kind) {
  switch (kind) {
    case 15:
      return {nullptr, 120, 0};
    case 16:
      return {nullptr, 120, 0};
    case 17:
      return {nullptr, 120, 0};
    case 18:
      return {nullptr, 120, 1};
    case 19:
      return {nullptr, 120, 0};
    case 20:
      return {nullptr, 120, 0};
    case 21:
      return {nullptr, 120, 0};
    case 22:
      return {nullptr, 120, 0};
    case 23:
      return {nullptr, 120, 0};
    case 24:
      return {nullptr, 120, 0};
    case 25:
      return {nullptr, 120, 0};
    case 26:
      return {nullptr, 120, 0};
    default:
      return {};
  }
}

}  // namespace tav
