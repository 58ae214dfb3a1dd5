// The stages of the game, one row each. This is the only place outside src/stages/ that names a
// stage's room: the engine reads a row through stage_profile() (stage/stage_profile.h), and a new
// stage is a new room plus one line here.
#pragma once

#include <array>

#include "services/stage_cut_kit.h"
#include "stage/stage_profile.h"
#include "stages/stage1/profile.h"
#include "stages/stage2/profile.h"
#include "stages/stage3/profile.h"
#include "stages/stage4/profile.h"
#include "stages/stage5/profile.h"
#include "stages/stage6/profile.h"

namespace tav {

namespace front_end_detail {

consteval CutListBuilder<64> build_front_end_cuts() {
  CutListBuilder<64> b;
  stage_cut_kit::add_scenery_cuts(b);
  return b;
}

}  // namespace front_end_detail

// Row 0: the front end, whose only pictures are the falling scenery behind the menus.
inline constexpr std::array front_end_cuts =
    trim_cuts<front_end_detail::build_front_end_cuts().size>(front_end_detail::build_front_end_cuts());
inline constexpr StageProfile front_end_profile{.cuts = front_end_cuts, .strip_map = common_strip_map};

// Indexed by stage number.
inline constexpr std::array<StageProfile, stage_count + 1> stage_profiles{
    front_end_profile, stage1_profile, stage2_profile, stage3_profile,
    stage4_profile,    stage5_profile, stage6_profile,
};

consteval bool rows_are_numbered_in_order() {
  for (std::size_t i = 0; i < stage_profiles.size(); ++i)
    if (stage_profiles[i].number != static_cast<int>(i)) return false;
  return true;
}
static_assert(rows_are_numbered_in_order());

}  // namespace tav
