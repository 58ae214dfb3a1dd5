// Stage 2's row: what the engine, the drawing and the scenes need to know of the fortress plateau.
#pragma once

#include "bosses/boss_kit.h"
#include "services/stage_bullet_cuts.h"
#include "stage/stage_profile.h"
#include "stages/stage2/cuts.h"
#include "stages/stage2/dialogue.h"
#include "stages/stage2/script.h"

namespace tav {

// Each of these three turns a kind number read from the script into the matching table entry that
// the profile below hands to the engine.
EnemyKind stage2_enemy_kind(int kind);
BossKind stage2_boss_kind(int kind);
GroundKind stage2_ground_kind(int kind);

// Computed at compile time from the stage's cuts and the stage number 2, so the profile can hold
// the result as a constant in its cuts field.
inline constexpr auto stage2_all_cuts = with_bullet_looks<stage2_cuts, 2>();

// Designated initializers have to follow StageProfile's member order, and any member not named
// here keeps its default value.
inline constexpr StageProfile stage2_profile{
    .number = 2,
    .enemy_kind = stage2_enemy_kind,
    .boss_kind = stage2_boss_kind,
    .ground_kind = stage2_ground_kind,
    .script = stage2_script,
    .second_half_distance = stage2_second_half_distance,
    .cuts = stage2_all_cuts,
    .strip_map = common_strip_map,
    .dialogue_text = stage2_dialogue_text,
    .commander = stage2_commander,
    .dialogue = stage2_dialogue_script,
    .clear_wins_costume = true,
    .ground_order = GroundDrawOrder::under_bosses_once_signalled,
    .mother_ship_turret_kind = 22,
    .mother_ship_marks_centre = true};

}  // namespace tav
