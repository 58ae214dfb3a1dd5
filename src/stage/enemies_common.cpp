// The common kinds' entries: behaviour, culling margin and weight in counted_enemies.
#include <array>

#include "stage/common_behaviours.h"
#include "stage/enemy_kinds.h"

namespace tav {

namespace {

constexpr std::array<EnemyKind, first_stage_kind> common_kinds{{
    //  behaviour             margin  counted
    {update_event, 120, 0},
    {update_dart, 160, 0},
    {update_bomb_carrier, 120, 0},
    {update_mother_ship, 120, 0},
    {update_homer, 120, 0},
    {update_homing_mine, 120, 0},
    {update_swirler, 120, 0},
    {update_flower_fortress, 180, 0},
    {update_dropper, 240, 0},
    {update_dropper_spawner, 120, 0},
    {update_diver, 120, 0},
    {update_orbiter, 160, 1},
    {update_orbiter_spawner, 120, 0},
    {update_item_carrier, 180, 0},
    {update_dasher, 120, 0},
}};

}  // namespace

EnemyKind common_enemy_kind(int kind) {
  if (kind < 0 || kind >= first_stage_kind) return {};
  return common_kinds[kind];
}

}  // namespace tav
