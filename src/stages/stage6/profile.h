// Stage 6's row: what the engine, the drawing and the scenes need to know of the demon's citadel.
#pragma once

#include "bosses/boss_kit.h"
#include "services/stage_bullet_cuts.h"
#include "stage/stage_profile.h"
#include "stages/stage6/cuts.h"
#include "stages/stage6/dialogue.h"
#include "stages/stage6/script.h"

namespace tav {

// The ground lookup maps kinds 1 to 3 (spawner, armoured block, rolling ball) to their run
// functions with 160. Any other kind gives an empty GroundKind.
EnemyKind stage6_enemy_kind(int kind);
BossKind stage6_boss_kind(int kind);
GroundKind stage6_ground_kind(int kind);

inline constexpr auto stage6_all_cuts = with_bullet_looks<stage6_cuts, 6>();

// Kind 12, listed among the dimmed dying bosses, is the giant's lower core. It falls through
// falling_wreck_death like the lower body.
inline constexpr StageProfile stage6_profile{
    .number = 6,
    .enemy_kind = stage6_enemy_kind,
    .boss_kind = stage6_boss_kind,
    .ground_kind = stage6_ground_kind,
    .script = stage6_script,
    .second_half_distance = stage6_second_half_distance,
    .cuts = stage6_all_cuts,
    .strip_map = common_strip_map,
    .dialogue_text = stage6_dialogue_text,
    .commander = stage6_commander,
    .dialogue = stage6_dialogue_script,
    .clear_wins_costume = true,
    .scroll_forced_throughout = true,
    .counts_player_stock = true,
    .scenery_falls = false,
    .clears_field_only_for_heavy_guns = true,
    .armoured_from_second_half = true,
    .boss_glow = BossBackdropGlow::pulsing_gate,
    .dimmed_dying_boss_kinds = {11, 12},
    .companion_look = 1};

}  // namespace tav
