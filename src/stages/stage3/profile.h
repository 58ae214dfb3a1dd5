// Stage 3's row: what the engine, the drawing and the scenes need to know of the cloud canyon.
#pragma once

#include "bosses/boss_kit.h"
#include "services/stage_bullet_cuts.h"
#include "stage/stage_profile.h"
#include "stages/stage3/cuts.h"
#include "stages/stage3/dialogue.h"
#include "stages/stage3/script.h"

namespace tav {

EnemyKind stage3_enemy_kind(int kind);
BossKind stage3_boss_kind(int kind);

inline constexpr auto stage3_all_cuts = with_bullet_looks<stage3_cuts, 3>();

inline constexpr StageProfile stage3_profile{
    .number = 3,
    .enemy_kind = stage3_enemy_kind,
    .boss_kind = stage3_boss_kind,
    .script = stage3_script,
    .second_half_distance = stage3_second_half_distance,
    .cuts = stage3_all_cuts,
    .strip_map = common_strip_map,
    .dialogue_text = stage3_dialogue_text,
    .commander = stage3_commander,
    .dialogue = stage3_dialogue_script,
    .scroll_forced_throughout = true};

}  // namespace tav
