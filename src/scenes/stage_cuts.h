// The layout of each stage's own sheets, by stage: stage 0 (the front end's falling scenery) here,
// stages 1..6 in their rooms. Stage setup loads and releases these; the asset baker paints every
// sheet from the same rows, so every file a stage loads is named in one of these tables.
#pragma once

#include <span>

#include "scenes/stage_bullet_cuts.h"
#include "scenes/stage_cut_kit.h"
#include "stages/stage1/cuts.h"
#include "stages/stage2/cuts.h"
#include "stages/stage3/cuts.h"
#include "stages/stage4/cuts.h"
#include "stages/stage5/cuts.h"
#include "stages/stage6/cuts.h"

namespace tav {

namespace stage0_detail {

using namespace stage_cut_kit;

consteval CutListBuilder<64> build_stage0_cuts() {
  CutListBuilder<64> b;
  add_scenery_cuts(b);
  return b;
}

}  // namespace stage0_detail

inline constexpr std::array stage0_cuts =
    trim_cuts<stage0_detail::build_stage0_cuts().size>(stage0_detail::build_stage0_cuts());

// A stage's own cuts followed by the looks of the stage bullet kinds it fires.
template <const auto& Own, const auto& Bullets>
consteval auto join_cuts() {
  std::array<ImageCut, std::size(Own) + std::size(Bullets)> out{};
  std::size_t n = 0;
  for (const ImageCut& c : Own) out[n++] = c;
  for (const ImageCut& c : Bullets) out[n++] = c;
  return out;
}

inline constexpr auto stage2_all_cuts = join_cuts<stage2_cuts, stage_bullet_cuts<2>>();
inline constexpr auto stage4_all_cuts = join_cuts<stage4_cuts, stage_bullet_cuts<4>>();
inline constexpr auto stage5_all_cuts = join_cuts<stage5_cuts, stage_bullet_cuts<5>>();
inline constexpr auto stage6_all_cuts = join_cuts<stage6_cuts, stage_bullet_cuts<6>>();

// Every cut of a stage's sheets; a stage whose pictures are not laid out yet has none.
constexpr std::span<const ImageCut> stage_cuts(int stage) {
  switch (stage) {
    case 0: return stage0_cuts;
    case 1: return stage1_cuts;
    case 2: return stage2_all_cuts;
    case 3: return stage3_cuts;
    case 4: return stage4_all_cuts;
    case 5: return stage5_all_cuts;
    case 6: return stage6_all_cuts;
    default: return {};
  }
}

}  // namespace tav
