// Stage 1's row: what the engine, the drawing and the scenes need to know of the harbour coast at dawn.
#pragma once

#include "bosses/boss_kit.h"
#include "services/stage_bullet_cuts.h"
#include "stage/stage_profile.h"
#include "stages/stage1/cuts.h"
#include "stages/stage1/dialogue.h"
#include "stages/stage1/script.h"

namespace tav {

EnemyKind stage1_enemy_kind(int kind);
BossKind stage1_boss_kind(int kind);

inline constexpr auto stage1_all_cuts = with_bullet_looks<stage1_cuts, 1>();

inline constexpr StageProfile stage1_profile{
    .number = 1,
    .enemy_kind = stage1_enemy_kind,
    .boss_kind = stage1_boss_kind,
    .script = stage1_script,
    .second_half_distance = stage1_second_half_distance,
    .cuts = stage1_all_cuts,
    .strip_map = common_strip_map,
    .dialogue_text = stage1_dialogue_text,
    .commander = stage1_commander,
    .dialogue = stage1_dialogue_script,
    .scroll_forced_throughout = true,
    .shows_first_flight_hint = true,
    .backdrop_extra = BackdropExtra::animated_floor};

}  // namespace tav
