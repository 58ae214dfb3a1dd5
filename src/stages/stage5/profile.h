// Stage 5's row: what the engine, the drawing and the scenes need to know of the clockwork foundry.
#pragma once

#include "bosses/boss_kit.h"
#include "services/stage_bullet_cuts.h"
#include "stage/stage_profile.h"
#include "stages/stage5/cuts.h"
#include "stages/stage5/dialogue.h"
#include "stages/stage5/script.h"

namespace tav {

EnemyKind stage5_enemy_kind(int kind);
BossKind stage5_boss_kind(int kind);
GroundKind stage5_ground_kind(int kind);

inline constexpr auto stage5_all_cuts = with_bullet_looks<stage5_cuts, 5>();

inline constexpr StageProfile stage5_profile{
    .number = 5,
    .enemy_kind = stage5_enemy_kind,
    .boss_kind = stage5_boss_kind,
    .ground_kind = stage5_ground_kind,
    .script = stage5_script,
    .second_half_distance = stage5_second_half_distance,
    .cuts = stage5_all_cuts,
    .strip_map = stage5_strip_map,
    .dialogue_text = stage5_dialogue_text,
    .commander = stage5_commander,
    .dialogue = stage5_dialogue_script,
    .halves_blob_swell = true,
    .companion_look = no_companion,
    .dropper_spawn = DropperSpawn::column};

}  // namespace tav
