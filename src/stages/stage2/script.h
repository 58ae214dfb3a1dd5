// Stage 2's timeline: still empty, so the stage runs with no script spawns until its own
// waves are written.
#pragma once

#include "stage/script_entry.h"

namespace tav {

inline constexpr StageScript stage2_script = make_script({});
static_assert(script_is_well_formed(stage2_script));

}  // namespace tav
