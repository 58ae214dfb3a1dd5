// The stage scripts as data: every entry can fire, and stage 1 has the shape the game's
// timeline needs; then stage 1 run headless spawns its first half in order up to the mid-boss.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "bosses/bosses.h"
#include "objects/effects.h"
#include "present/present.h"
#include "services/input.h"
#include "stage/enemy_kinds.h"
#include "stage/stage_script.h"
#include "stage_fixture.h"

namespace tav {
namespace {

// Where each stage's second half begins: the first row the clock can reach after the jump
// (the distance is set during a frame and grows again before the next comparison).
int first_row_after_jump(int stage_number) {
  const int jump = stage_number == 2 ? 239880 : (stage_number == 5 ? 119840 : 120000);
  return (jump + 1 + 480 + 11) / 12;
}

bool is_enemy_code(int code) { return code >= 100 && code < 200; }
bool is_conditional(int code) { return code >= 1000 && code < 6000; }
int enemy_kind_of(int code) { return is_conditional(code) ? code % 1000 - 100 : code - 100; }

std::vector<StageScriptEntry> entries_of(int stage_number) {
  std::vector<StageScriptEntry> out;
  for (int i = 0; script_entry(stage_number, i).code != 0; ++i)
    out.push_back(script_entry(stage_number, i));
  return out;
}

TEST(StageScriptData, EveryEntryOfEveryStageCanFire) {
  constexpr int boss_kinds[] = {1, 21, 22};
  for (int s = 1; s <= 6; ++s) {
    const auto script = entries_of(s);
    ASSERT_LT(script.size(), 240u) << "stage " << s << " needs its terminator";
    for (int i = static_cast<int>(script.size()); i < 240; ++i) {
      const StageScriptEntry& e = script_entry(s, i);
      EXPECT_TRUE(e.code == 0 && e.x == 0 && e.y == 0 && e.param == 0 && e.row == 0)
          << "stage " << s << " slot " << i << " after the terminator";
    }
    int midpoint_row = 0;
    for (const StageScriptEntry& e : script)
      if ((e.code == 21 || (e.code == 100 && e.param == 18)) && e.row < 10000) midpoint_row = e.row;
    for (std::size_t i = 0; i < script.size(); ++i) {
      const StageScriptEntry& e = script[i];
      const std::string where = "stage " + std::to_string(s) + " entry " + std::to_string(i);
      if (i > 0) {
        EXPECT_GE(e.row, script[i - 1].row) << where << ": rows must not go down";
      }
      EXPECT_GE(e.row, 40) << where << ": before the clock's first pixel";
      const bool first_half = e.row < 10000 || (s == 2 && e.row < 20000);
      if (first_half) {
        EXPECT_LE(e.row, midpoint_row) << where << ": after the mid-point, skipped by the jump";
      } else {
        EXPECT_GE(e.row, first_row_after_jump(s)) << where << ": passed over by the jump";
      }
      EXPECT_TRUE(e.code > 0 && e.code < 6000) << where << ": code " << e.code << " does nothing";
      if (e.code < 100) {
        EXPECT_TRUE(std::ranges::count(boss_kinds, e.code) == 1) << where << ": boss kind " << e.code;
      }
      if (is_conditional(e.code)) {
        EXPECT_GE(e.code % 1000, 100) << where << ": conditional boss";
      }
      if (is_enemy_code(e.code) || is_conditional(e.code)) {
        const int kind = enemy_kind_of(e.code);
        EXPECT_NE(enemy_kind(kind, s).behaviour, nullptr) << where << ": kind " << kind << " is inert";
      }
    }
  }
}

TEST(StageScriptData, StageOneHasTheTimelinesShape) {
  const auto script = entries_of(1);
  EXPECT_EQ(script.size(), 157u);
  std::vector<StageScriptEntry> first, second;
  for (const StageScriptEntry& e : script) (e.row < 10000 ? first : second).push_back(e);
  ASSERT_EQ(first.size(), 47u);
  ASSERT_EQ(second.size(), 110u);
  EXPECT_EQ(first.front().row, 45);
  EXPECT_EQ(first.back().row, 140);
  EXPECT_EQ(second.front().row, 10045);
  EXPECT_EQ(second.back().row, 10282);

  std::set<int> plain, conditional;
  for (const StageScriptEntry& e : script) {
    if (is_enemy_code(e.code)) plain.insert(enemy_kind_of(e.code));
    if (is_conditional(e.code)) conditional.insert(enemy_kind_of(e.code));
  }
  EXPECT_EQ(plain, (std::set<int>{0, 1, 2, 3, 4, 13, 16, 18}));
  EXPECT_EQ(conditional, (std::set<int>{1, 3, 4, 6, 13, 16, 18}));
}

TEST(StageScriptData, StageOnesTellingRowsStandAtTheirRows) {
  const StageScriptEntry telling[] = {
      {101, 0, -300, 256, 45},     {101, 120, -300, 256, 47},   {101, -120, -300, 256, 48},
      {101, 300, -120, 0, 49},     {101, -300, -120, 512, 50},  {113, 0, -300, 0, 53},
      {113, -120, -300, 2, 55},    {113, 120, -300, 3, 55},     {1104, -300, -40, 0, 90},
      {5104, 300, -80, 512, 92},   {3106, -180, -300, 256, 10171}, {100, 0, -300, 0, 139},
      {21, 0, -490, 6, 140},       {100, 0, -300, 1, 10270},    {100, 0, -300, 17, 10272},
      {1, 0, -490, 6, 10282},
  };
  const auto script = entries_of(1);
  auto same = [](const StageScriptEntry& a, const StageScriptEntry& b) {
    return a.code == b.code && a.x == b.x && a.y == b.y && a.param == b.param && a.row == b.row;
  };
  for (const StageScriptEntry& t : telling)
    EXPECT_TRUE(std::ranges::any_of(script, [&](const auto& e) { return same(e, t); }))
        << "(" << t.code << ", " << t.x << ", " << t.y << ", " << t.param << ", " << t.row << ")";
  int column = 0;
  for (const StageScriptEntry& e : script)
    if (e.code == 3106) {
      EXPECT_TRUE(e.row >= 10171 && e.row <= 10173);
      column += 1;
    }
  EXPECT_EQ(column, 7);
  EXPECT_EQ(script[45].code, 100) << "the field clears just before the mid-boss";
  EXPECT_EQ(script[46].code, 21);
}

// Stage 1 played headless through the stage loop's own frame with scripted keys: the ship
// weaves and fires (kept out of harm's way so the run cannot end early). Every script entry must
// produce its record, in table order, on the frame its row comes due; conditional ones only
// into lanes that were empty. Script spawns happen in the player step, before any enemy or boss
// runs, so they are the first records a frame adds to their list.
class StageOneRun : public StageFixture {
 protected:
  // Records of the list not seen at the end of an earlier frame, in list order.
  std::vector<GameObject*> fresh(const ObjectList& list) {
    std::vector<GameObject*> out;
    for (GameObject* o = list.first; o != nullptr; o = o->next)
      if (seen.insert({o, o->generation}).second) out.push_back(o);
    return out;
  }

  static int keys_for(int frame) {
    const int weave = (frame / 45) % 2 == 0 ? input_left : input_right;
    return input_button1 | (frame >= 150 ? weave : 0);
  }

  std::set<std::pair<const GameObject*, std::uint32_t>> seen;
};

TEST_F(StageOneRun, SpawnsItsFirstHalfInOrderUpToTheMidBoss) {
  const auto script = entries_of(1);
  std::array<int, 5> lanes = lane_timer;  // as the previous frame left them
  int checked = 0;
  for (int frame = 0; frame < 4000 && checked < 47; ++frame) {
    player_state.invulnerable_timer = 10;
    headless::set_keyboard(keys_for(frame));
    const int first_due = stage_clock.next_entry;
    run_stage_frame();
    ASSERT_EQ(run_state.stage_over, 0) << "frame " << frame;
    const auto made_enemies = fresh(enemies);
    const auto made_bosses = fresh(bosses);
    std::size_t next_enemy = 0, next_boss = 0;
    for (int i = first_due; i < stage_clock.next_entry; ++i, ++checked) {
      const StageScriptEntry& e = script[i];
      ASSERT_EQ(e.row * 12 - 480, stage_clock.scroll_distance) << "entry " << i << " fired off its row";
      const bool conditional = e.code >= 1000;
      // The player step counts the lane down by one just before the clock runs.
      if (conditional && lanes[e.code / 1000 - 1] > 1) continue;
      const int code = conditional ? e.code % 1000 : e.code;
      if (code < 100) {
        ASSERT_LT(next_boss, made_bosses.size()) << "entry " << i << " made no boss";
        EXPECT_EQ(made_bosses[next_boss++]->kind, code) << "entry " << i;
        continue;
      }
      ASSERT_LT(next_enemy, made_enemies.size()) << "entry " << i << " made no enemy";
      const GameObject* made = made_enemies[next_enemy++];
      EXPECT_EQ(made->kind, code - 100) << "entry " << i;
      EXPECT_EQ(made->x, e.x * px) << "entry " << i;
      EXPECT_EQ(made->y, e.y * px) << "entry " << i;
    }
    // Besides the script's own, only turrets (riding a carrier) and the mother ship's mines.
    for (std::size_t k = next_enemy; k < made_enemies.size(); ++k)
      EXPECT_TRUE(has_parent(*made_enemies[k]) || made_enemies[k]->kind == 5)
          << "frame " << frame << ": an enemy of kind " << made_enemies[k]->kind
          << " the script did not ask for";
    lanes = lane_timer;
  }
  EXPECT_EQ(checked, 47);
  EXPECT_EQ(script_entry(1, stage_clock.next_entry).row, 10045) << "the clock waits for the mid-boss's jump";
  EXPECT_EQ(stage_clock.scroll_distance, 140 * 12 - 480);
}

}  // namespace
}  // namespace tav
