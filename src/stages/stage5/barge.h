// Stage 5's bosses, shared between the room's files: the barge's kinds for the dispatch, and the
// stage boss's clocks that tests and the barge read.
#pragma once

#include "bosses/boss_kit.h"

namespace tav {

// The armoured barge (mid-boss kinds 21 to 27); {} for any other kind.
BossKind stage5_barge_kind(int kind);

// The kind a satellite slot brings back after `kind` is shot down: 2, 3, 4, 5, 7, 8, then 2 again.
int stage5_next_satellite_kind(int kind);
// The core's lean frame for its controller's horizontal velocity (sub-pixels per frame): 0 left,
// 2 upright, 7 right.
int stage5_core_lean_frame(int vx);
// The stage boss controller's ambush clock: 0 idle, 1..239 an ambush, 1000..1315 a dash.
int stage5_ambush_clock(const GameObject& controller);

}  // namespace tav
