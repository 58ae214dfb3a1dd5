/*
 * Looks up a stage's row in stage_profiles by number; any number outside 0..stage_count gets a
 * static empty row numbered -1.
 */
#include "stages/registry.h"

namespace tav {

const StageProfile& stage_profile(int stage) {
  static constexpr StageProfile no_stage{.number = -1};
  if (stage < 0 || stage > stage_count) return no_stage;
  return stage_profiles[static_cast<std::size_t>(stage)];
}

}  // namespace tav
