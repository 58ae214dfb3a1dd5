// Stage 4's row: what the engine, the drawing and the scenes need to know of the fleet at sea.
#pragma once

#include "bosses/boss_kit.h"
#include "services/sound.h"
#include "services/stage_bullet_cuts.h"
#include "stage/stage_profile.h"
#include "stages/stage4/cuts.h"
#include "stages/stage4/dialogue.h"
#include "stages/stage4/script.h"

namespace tav {

// Each lookup returns an empty kind for numbers it does not handle: the enemy lookup covers only
// kinds 15 to 17, and the ground lookup only the two walls, 8 and 9.
EnemyKind stage4_enemy_kind(int kind);
// Kinds 21 and above go to the battleship; every lower kind goes to the walker.
BossKind stage4_boss_kind(int kind);
GroundKind stage4_ground_kind(int kind);

inline constexpr auto stage4_all_cuts = with_bullet_looks<stage4_cuts, 4>();

// The script and second_half_distance work as a pair: once the battleship is beaten, the timeline
// goes to 120000, and the script's second-half rows, from 10045 on, follow it.
inline constexpr StageProfile stage4_profile{
    .number = 4,
    .enemy_kind = stage4_enemy_kind,
    .boss_kind = stage4_boss_kind,
    .ground_kind = stage4_ground_kind,
    .script = stage4_script,
    .second_half_distance = stage4_second_half_distance,
    .cuts = stage4_all_cuts,
    .strip_map = common_strip_map,
    .dialogue_text = stage4_dialogue_text,
    .commander = stage4_commander,
    .dialogue = stage4_dialogue_script,
    .clear_wins_costume = true,
    .scroll_forced_throughout = true,
    .ground_order = GroundDrawOrder::under_bosses,
    .story_music_set = alternate_cut_scene_music_set,
    .fortress_lanes = FortressLanes::quadrants};

}  // namespace tav
