// The stage rows: every stage is registered once, in order, with what the engine asks of it, and a
// number outside the stages reads as the empty row.
#include <gtest/gtest.h>

#include "bosses/boss_kit.h"
#include "services/stage_cut_kit.h"
#include "stage/stage_profile.h"
#include "stage/stage_script.h"

namespace tav {
namespace {

// SCOPED_TRACE tags every failure with the stage number, so a broken row names itself.
TEST(StageRows, EveryStageHasItsKindsScriptCutsAndWords) {
  for (int n = 1; n <= stage_count; ++n) {
    SCOPED_TRACE(n);
    const StageProfile& row = stage_profile(n);
    EXPECT_EQ(row.number, n);
    ASSERT_NE(row.enemy_kind, nullptr);
    ASSERT_NE(row.boss_kind, nullptr);
    // Only the behaviour of kind 1, the stage boss, is checked; other kinds the row serves are
    // not.
    EXPECT_NE(row.boss_kind(1).behaviour, nullptr) << "the stage boss";
    EXPECT_EQ(row.script.size(), static_cast<std::size_t>(script_entries_per_stage));
    EXPECT_NE(row.script[0].code, 0);
    EXPECT_GT(row.second_half_distance, 0);
    EXPECT_FALSE(row.cuts.empty());
    // The strip map must be strictly longer than strip_map_length; a map of exactly that length
    // fails.
    EXPECT_GT(row.strip_map.size(), static_cast<std::size_t>(strip_map_length));
    EXPECT_FALSE(row.dialogue_text.empty());
    EXPECT_FALSE(row.commander.empty());
    EXPECT_GT(row.dialogue.line_count, 0);
    // The last face index must be the last index of dialogue_text: three entries give 2.
    EXPECT_EQ(dialogue_face_last(n), static_cast<int>(row.dialogue_text.size()) - 1);
  }
}

TEST(StageRows, OtherNumbersReadAsTheEmptyRowAndRowZeroIsTheFrontEnd) {
  // Numbers below and above the stages must all give the empty row, whose script entry 0 has code
  // 0 and whose last face is 0.
  for (int n : {-1, stage_count + 1, 100}) {
    SCOPED_TRACE(n);
    const StageProfile& row = stage_profile(n);
    EXPECT_EQ(row.enemy_kind, nullptr);
    EXPECT_EQ(row.boss_kind, nullptr);
    EXPECT_TRUE(row.script.empty());
    EXPECT_TRUE(row.cuts.empty());
    EXPECT_EQ(script_entry(n, 0).code, 0) << "reads as the terminator";
    EXPECT_EQ(dialogue_face_last(n), 0);
  }
  // Row 0 differs from the empty row: it has no kinds or script, but it does have cuts.
  const StageProfile& front_end = stage_profile(0);
  EXPECT_EQ(front_end.enemy_kind, nullptr);
  EXPECT_TRUE(front_end.script.empty());
  EXPECT_FALSE(front_end.cuts.empty()) << "the falling scenery";
}

}  // namespace
}  // namespace tav
