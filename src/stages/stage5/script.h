// Stage 5's timeline: still empty, so the stage runs with no script spawns until its own
// waves are written.
#pragma once

#include "stage/script_entry.h"

namespace tav {

inline constexpr StageScript stage5_script = make_script({});
static_assert(script_is_well_formed(stage5_script));

}  // namespace tav
