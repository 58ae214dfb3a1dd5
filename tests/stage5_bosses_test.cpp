// Stage 5's bosses: the orrery's satellites reborn as the next kind, its ambush beside the ship and
// its wrapping dash; the barge stopping the stage, its missile turrets by difficulty, its hull guns
// slowing while turrets live, and its end jumping the timeline.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "bosses/bosses.h"
#include "objects/object.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "shell/shell.h"
#include "stage/stage.h"
#include "stage_fixture.h"
#include "stages/stage5/barge.h"

namespace tav {
namespace {

// Each test starts stage 5 at rest with an invulnerable ship, spawns a boss controller through
// spawn_controller and steps it by calling update_bosses directly, either a fixed number of times
// or through run_until with a frame limit. part_in_slot finds a controller's part by slot number,
// and count_kind counts objects of a kind; both read the boss list and skip entries whose state is
// 0. Positions are fixed point with px units to the pixel, so 200 * px is 204800.
constexpr int px = 1024;

class FoundryBosses : public ::testing::Test {
 protected:
  void SetUp() override {
    start_stage_at_rest(5, 1);
    // Rank is fixed at 0 and the invulnerability timer is far longer than any test runs, so
    // nothing here loses the ship or varies with rank.
    player_state.rank_level = 0;
    player_state.invulnerable_timer = 1 << 30;
    ship().x = 0;
    ship().y = 200 * px;
  }

  static GameObject& ship() { return player_list.master; }

  static GameObject* spawn_controller(int kind, int y_px) {
    // One update after the spawn builds the parts, so callers can look up the core and satellites
    // at once.
    GameObject* c = spawn_scored(256, bosses, kind, 0, y_px * px);
    update_bosses();
    return c;
  }

  static GameObject* part_in_slot(const GameObject* parent, int slot) {
    // nullptr means the slot is empty, as between a part's death and its rebirth.
    for (GameObject* o = bosses.first; o; o = o->next)
      if (parent_of(*o) == parent && o->variant == slot && o->state != 0) return o;
    return nullptr;
  }

  static int count_kind(int kind) {
    int n = 0;
    for (const GameObject* o = bosses.first; o; o = o->next) n += o->kind == kind && o->state != 0;
    return n;
  }

  static void run_until(const std::function<bool()>& done, int limit) {
    // Stops early once done() holds; callers assert the condition afterwards, so a timeout fails
    // rather than passes.
    for (int i = 0; i < limit && !done(); ++i) update_bosses();
  }
};

TEST(FoundryBossCycle, EachSatelliteKindIsFollowedByTheNext) {
  // The cycle runs 2, 3, 4, 5, 7, 8 and back to 2, and it never includes 6, the core's kind.
  const int cycle[][2] = {{2, 3}, {3, 4}, {4, 5}, {5, 7}, {7, 8}, {8, 2}};
  for (const auto& step : cycle) EXPECT_EQ(stage5_next_satellite_kind(step[0]), step[1]) << "after " << step[0];
}

TEST_F(FoundryBosses, ASatelliteShotDownIsRebornInItsSlotAsTheNextKind) {
  GameObject* c = spawn_controller(1, -490);
  ASSERT_EQ(count_kind(6), 1) << "the core";
  EXPECT_EQ(part_in_slot(c, 1)->kind, 2);
  EXPECT_EQ(part_in_slot(c, 2)->kind, 4);
  // Slot 1 starts as kind 2, so seven kills take it round the whole cycle and one step further.
  const int expected[] = {3, 4, 5, 7, 8, 2, 3};
  for (int kind : expected) {
    GameObject* s = part_in_slot(c, 1);
    ASSERT_NE(s, nullptr);
    s->hp = -1;
    destroy_boss_part(*s);
    // The slot can be empty or still forming for a few frames, so the test waits up to five for
    // the next kind in state 2.
    run_until([&] { const GameObject* n = part_in_slot(c, 1); return n && n->kind == kind && n->state == 2; }, 5);
    GameObject* reborn = part_in_slot(c, 1);
    ASSERT_NE(reborn, nullptr);
    EXPECT_EQ(reborn->kind, kind);
    EXPECT_EQ(reborn->layer, 98) << "it forms intangible";
    EXPECT_EQ(c->state, 2) << "the fight goes on";
  }
}

TEST_F(FoundryBosses, TheAmbushPlacesTheBossAboveTheShipWhileItCannotBeHit) {
  struct Case {
    int difficulty, above_px;
  };
  for (const Case& k : {Case{1, 120}, Case{2, 40}}) {
    clear_list(bosses);
    difficulty = k.difficulty;
    ship().x = 90 * px;
    GameObject* c = spawn_controller(1, -490);
    GameObject* core = part_in_slot(c, 0);
    run_until([&] { return stage5_ambush_clock(*c) == 1; }, 2000);
    ASSERT_EQ(stage5_ambush_clock(*c), 1) << "an ambush starts on age 800";
    // 119 updates move the clock from 1 to 120, and on each of them both the core and slot 1 must
    // stay on layer 98.
    for (int clock = 1; clock < 120; ++clock) {
      update_bosses();
      EXPECT_EQ(core->layer, 98);
      EXPECT_EQ(part_in_slot(c, 1)->layer, 98);
    }
    ASSERT_EQ(stage5_ambush_clock(*c), 120);
    // Subtracting the velocity gives the position before this frame's move; on difficulty 1 the y
    // must be 200 - 120 = 80 pixels, which is 81920 units.
    EXPECT_EQ(c->x - c->vx, ship().x) << "difficulty " << k.difficulty;
    EXPECT_EQ(c->y - c->vy, ship().y - k.above_px * px) << "difficulty " << k.difficulty;
    run_until([&] { return stage5_ambush_clock(*c) == 0; }, 200);
    // The core turns solid one update after the clock reaches 0.
    update_bosses();
    EXPECT_EQ(core->layer, 100) << "solid again once the ambush is over";
  }
}

TEST_F(FoundryBosses, EveryThirdTurnTheBossDashesAndWrapsAroundTheField) {
  GameObject* c = spawn_controller(1, -490);
  run_until([&] { return stage5_ambush_clock(*c) >= 1000; }, 4000);
  ASSERT_GE(stage5_ambush_clock(*c), 1000) << "two ambushes, then a dash";
  int wraps = 0, prev_x = c->x;
  while (stage5_ambush_clock(*c) >= 1000) {
    update_bosses();
    // A jump of more than 400 pixels in one frame counts as a wrap, and after it the boss must sit
    // exactly on an edge, 320 pixels to either side.
    if (std::abs(c->x - prev_x) > 400 * px) {
      wraps += 1;
      EXPECT_EQ(std::abs(c->x), 320 * px) << "it reappears on the far edge";
    }
    prev_x = c->x;
  }
  EXPECT_GE(wraps, 2);
}

TEST_F(FoundryBosses, TheBargeHasMissileTurretsOnlyOnHardAndInsane) {
  const int expected[] = {0, 0, 2, 2};
  for (int d = 0; d < 4; ++d) {
    clear_list(bosses);
    difficulty = d;
    GameObject* c = spawn_controller(21, -420);
    EXPECT_EQ(count_kind(26), expected[d]) << "difficulty " << d;
    EXPECT_EQ(count_kind(25), 4);
    EXPECT_EQ(count_kind(23), 4) << "armour plates";
    // marks[9] is 1 exactly on the difficulties that build missile turrets.
    EXPECT_EQ(c->marks[9], d >= 2 ? 1 : 0);
  }
}

TEST_F(FoundryBosses, TheBargeStopsTheStageAndItsEndJumpsToTheSecondHalf) {
  // The speeds are set before the spawn to show that the barge is what zeroes them.
  stage_clock.scroll_speed = 1024;
  stage_clock.layer_speed = 512;
  stage_clock.ground_speed = 682;
  GameObject* c = spawn_controller(21, -420);
  run_until([&] { return stage_clock.scroll_speed == 0; }, 400);
  ASSERT_EQ(stage_clock.scroll_speed, 0);
  EXPECT_GE(c->y, -170 * px);
  // The window is 1280 units, 1.25 pixels, so the barge may overshoot the line by less than that.
  EXPECT_LT(c->y, -170 * px + 1280) << "it stops on the first frame past the line";
  EXPECT_EQ(stage_clock.layer_speed, 0);
  EXPECT_EQ(stage_clock.ground_speed, 0);
  GameObject* core = part_in_slot(c, 0);
  core->hp = -1;
  destroy_boss_part(*core);
  run_until([&] { return bosses.first == nullptr; }, 400);
  // After the jump the layer and ground speeds are 341 and 512, not the 512 and 682 they held
  // before the fight.
  EXPECT_EQ(stage_clock.scroll_distance, 119840);
  EXPECT_EQ(enemy_field.boss_phase, 10);
  EXPECT_EQ(stage_clock.scroll_speed, 1024);
  EXPECT_EQ(stage_clock.layer_speed, 341);
  EXPECT_EQ(stage_clock.ground_speed, 512);
  EXPECT_EQ(enemy_field.boss_time, 100000);
}

TEST_F(FoundryBosses, TheHullGunsFireMoreOftenAsTheTurretsFall) {
  struct Case {
    bool turrets_alive;
    int gap;  // half the interval 150 + 50 x turrets
  };
  // On difficulty 2 there are six turrets, four of kind 25 and two of kind 26, so the interval is
  // 150 + 300 = 450 and half of it is 225; with none left it is 150 / 2 = 75.
  for (const Case& k : {Case{true, 225}, Case{false, 75}}) {
    clear_list(bosses);
    clear_list(bullets);
    difficulty = 2;
    stage_clock.scroll_speed = 1024;
    GameObject* c = spawn_controller(21, -420);
    if (!k.turrets_alive)
      for (GameObject* o = bosses.first; o; o = o->next)
        if (o->kind == 25 || o->kind == 26) destroy_boss_part(*o);
    std::vector<int> shots;
    int side_guns = 0;
    for (int frame = 0; frame < 1000; ++frame) {
      update_bosses();
      int now = 0;
      // A rise in the count of kind 26 bullets marks one volley, however many bullets that frame
      // adds.
      for (const GameObject* b = bullets.first; b; b = b->next) now += b->kind == 26;
      if (now > side_guns) shots.push_back(frame);
      side_guns = now;
      // Only volleys within the first stretch where reg5 is 1 are kept; the loop ends once reg5
      // leaves 1 after a shot has been seen.
      if (c->reg5 != 1 && !shots.empty()) break;  // one tracking stretch
    }
    ASSERT_GE(shots.size(), 2u) << (k.turrets_alive ? "six turrets" : "no turrets");
    for (std::size_t i = 1; i < shots.size(); ++i) EXPECT_EQ(shots[i] - shots[i - 1], k.gap);
  }
}

}  // namespace
}  // namespace tav
