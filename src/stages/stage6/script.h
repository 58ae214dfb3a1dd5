// Stage 6's timeline: still empty, so the stage runs with no script spawns until its own
// waves are written.
#pragma once

#include "stage/script_entry.h"

namespace tav {

inline constexpr StageScript stage6_script = make_script({});
static_assert(script_is_well_formed(stage6_script));

}  // namespace tav
