// Stage 4's bosses through the game's own boss walk: the battleship's staged pass and its opening
// hull, the side walls it carries, and the walker's height by the legs it has left.
#include <gtest/gtest.h>

#include "bosses/bosses.h"
#include "objects/fixed_math.h"
#include "objects/object.h"
#include "shell/game_hash.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "shell/shell.h"
#include "stage/ground_objects.h"
#include "stage/stage.h"
#include "stage_fixture.h"
#include "stages/stage4/boss_parts.h"

namespace tav {
namespace {

// Each test starts at rest on stage 4. An invulnerability of 1 << 20 frames lasts far longer than
// any loop here, so the ship's position never ends a test.
class Stage4BossTest : public ::testing::Test {
 protected:
  void SetUp() override {
    start_stage_at_rest(4, 0);
    player_state.invulnerable_timer = 1 << 20;  // the ship may sit anywhere without being hit
  }

  // One frame after the spawn lets the controller set up its parts and walls before the test
  // inspects them.
  GameObject* spawn_controller(int kind, int y_px) {
    GameObject* c = spawn_scored(256, bosses, kind, 0, y_px * px);
    frame();
    return c;
  }

  // Finds a part by its parent and its `variant` slot. It returns nullptr once that part's record
  // is gone, or if it never existed.
  static GameObject* part_in_slot(const GameObject* parent, int slot) {
    for (GameObject* o = bosses.first; o; o = o->next)
      if (parent_of(*o) == parent && o->variant == slot) return o;
    return nullptr;
  }

  // Returns the first ground object of the kind. The collapse test relies on nullptr to tell that
  // a wall has been freed.
  static GameObject* ground_of_kind(int kind) {
    for (GameObject* g = ground_objects.first; g; g = g->next)
      if (g->kind == kind) return g;
    return nullptr;
  }

  // One frame limited to bosses and ground objects. Enemies and bullets are not updated, so
  // anything the bosses launch stays in its list to be counted.
  static void frame() {
    update_bosses();
    update_ground_objects();
  }

  // Frames until the predicate holds (at most `limit`); -1 if it never does.
  template <typename Pred>
  static int frames_until(Pred done, int limit) {
    // Checks before stepping, so the result is 0 if the predicate already holds. It gives n if the
    // predicate holds after n frames. With a limit of 5, success after the fifth frame gives 5,
    // and never gives -1.
    for (int n = 0; n < limit; ++n) {
      if (done()) return n;
      frame();
    }
    return done() ? limit : -1;
  }

  // A null part fails the test here and returns from this helper without destroying anything.
  static void shoot_down(GameObject* part) {
    ASSERT_NE(part, nullptr);
    destroy_boss_part(*part);
  }
};

// ---- the battleship ----------------------------------------------------------------------------

TEST_F(Stage4BossTest, BattleshipArrivesClosedWithItsPartsAndTwoWallsOnItsDeckhouses) {
  // Kind 21 is the battleship, spawned at y -1100 px.
  GameObject* c = spawn_controller(21, -1100);
  // 115 px is the closed hull spread it arrives with.
  EXPECT_EQ(boss_state.hull_spread, 115 * px);
  for (int slot = 0; slot <= 12; ++slot) EXPECT_NE(part_in_slot(c, slot), nullptr) << "slot " << slot;
  GameObject* left = ground_of_kind(8);
  GameObject* right = ground_of_kind(9);
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  // The walls are parented to the parts in slots 3 and 4.
  EXPECT_EQ(parent_of(*left), part_in_slot(c, 3));
  EXPECT_EQ(parent_of(*right), part_in_slot(c, 4));
  frame();
  // The walls sit `hull_spread` to each side of the controller and 287 px below it, so their
  // position depends on the spread.
  EXPECT_EQ(left->x, c->x - boss_state.hull_spread) << "the left wall rides the left half";
  EXPECT_EQ(right->x, c->x + boss_state.hull_spread);
  EXPECT_EQ(left->y, c->y + 287 * px);
  // Both gauge maxima sum to zero before the core becomes reachable.
  EXPECT_EQ(boss_state.gauge_hp_max[0] + boss_state.gauge_hp_max[1], 0) << "no gauge while the core is out of reach";
}

// The pass stops with the stern in view, moves on once the rear hulls fall (or after 2400 frames),
// stops for the turrets, and moves on once they and the inner guns fall (or after 3600 frames).
TEST_F(Stage4BossTest, BattleshipStopsInStagesUntilItsPartsFallOrTimeRunsOut) {
  struct Case {
    bool shoot_rear_hulls, shoot_turrets;
  };
  // Two cases: one where the parts are shot down, and one where they are left alone so only the
  // time limits move the ship on.
  for (Case k : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(testing::Message() << "shooting " << k.shoot_rear_hulls);
    SetUp();
    GameObject* c = spawn_controller(21, -1100);
    ASSERT_GE(frames_until([&] { return c->reg6 == battleship_stern_in_view; }, 200), 0);
    EXPECT_GE(c->y, -957 * px);
    // A `reg0` of 0 is where the test treats the ship as stopped.
    ASSERT_GE(frames_until([&] { return c->reg0 == 0; }, 100), 0) << "it brakes to a stop";
    const int stopped_y = c->y;
    for (int i = 0; i < 300; ++i) frame();
    EXPECT_EQ(c->y, stopped_y) << "it holds while the stern is in view";
    EXPECT_EQ(c->reg6, battleship_stern_in_view);
    if (k.shoot_rear_hulls) {
      shoot_down(part_in_slot(c, 1));
      shoot_down(part_in_slot(c, 2));
      // After both rear hulls are destroyed, the move toward the turrets should begin within 5
      // frames.
      EXPECT_LE(frames_until([&] { return c->reg6 == battleship_to_turrets; }, 5), 5);
    } else {
      const int waited = frames_until([&] { return c->reg6 == battleship_to_turrets; }, 3000);
      ASSERT_GE(waited, 0);
      // The `age` check confirms the timeout, not a destroyed part, moved the ship on.
      EXPECT_GT(c->age, 2400) << "it moves on by itself after 2400 frames";
    }
    ASSERT_GE(frames_until([&] { return c->reg6 == battleship_turrets_in_view; }, 1000), 0);
    EXPECT_GT(c->y, -460 * px);
    EXPECT_GT(boss_state.hull_spread, 180 * px) << "the halves opened on the way";
    GameObject* core = part_in_slot(c, 0);
    // Layer 98 means the core cannot be hit yet; at the next check it must be layer 100.
    EXPECT_EQ(core->layer, 98) << "the core cannot be hit yet";
    if (k.shoot_turrets) {
      for (int slot = 7; slot <= 12; ++slot) shoot_down(part_in_slot(c, slot));
      EXPECT_LE(frames_until([&] { return c->reg6 == battleship_to_core; }, 5), 5);
    } else {
      const int waited = frames_until([&] { return c->reg6 == battleship_to_core; }, 4000);
      EXPECT_GT(waited, 3600) << "it moves on by itself after 3600 frames";
    }
    frame();
    EXPECT_EQ(core->layer, 100) << "the core can be hit from now on";
    // The core's gauge maximum appears only once the core is reachable.
    EXPECT_EQ(boss_state.gauge_hp_max[0], 28800);
    ASSERT_GE(frames_until([&] { return c->reg6 == battleship_core_in_view; }, 1000), 0);
    EXPECT_GT(c->y, -260 * px);
  }
}

// Over up to 1600 frames while the turrets are in view, the spread must reach exactly 256 px and
// exactly 180 px.
TEST_F(Stage4BossTest, HullBreathesWithinItsLimitsWhileTheTurretsHold) {
  GameObject* c = spawn_controller(21, -1100);
  shoot_down(part_in_slot(c, 1));
  shoot_down(part_in_slot(c, 2));
  ASSERT_GE(frames_until([&] { return c->reg6 == battleship_turrets_in_view; }, 2000), 0);
  int lowest = boss_state.hull_spread, highest = boss_state.hull_spread;
  for (int i = 0; i < 1600 && c->reg6 == battleship_turrets_in_view; ++i) {
    frame();
    lowest = std::min(lowest, boss_state.hull_spread);
    highest = std::max(highest, boss_state.hull_spread);
  }
  EXPECT_EQ(highest, 256 * px);
  EXPECT_EQ(lowest, 180 * px) << "it closes to 180 and opens again";
}

TEST_F(Stage4BossTest, EscortsOnlyWhileTheHullStandsWideOpen) {
  GameObject* c = spawn_controller(21, -1100);
  shoot_down(part_in_slot(c, 1));
  shoot_down(part_in_slot(c, 2));
  ASSERT_GE(frames_until([&] { return c->reg6 == battleship_turrets_in_view; }, 2000), 0);
  int launched_open = 0, launched_closed = 0;
  for (int i = 0; i < 1600 && c->reg6 == battleship_turrets_in_view; ++i) {
    const int before = list_length(enemies);
    // `open` is read before the frame, so each launch is charged to the spread that held when the
    // frame began.
    const bool open = boss_state.hull_spread > 180 * px;
    frame();
    (open ? launched_open : launched_closed) += list_length(enemies) > before;
  }
  EXPECT_GT(launched_open, 0);
  EXPECT_EQ(launched_closed, 0);
}

// The left wall rides the slot-3 deckhouse. Within 3 frames of that part's fall, the wall must
// reach state 3.
TEST_F(Stage4BossTest, WallsCollapseSeventyNineFramesAfterTheirCarrierDies) {
  GameObject* c = spawn_controller(21, -1100);
  GameObject* deck = part_in_slot(c, 3);
  GameObject* wall = ground_of_kind(8);
  ASSERT_NE(wall, nullptr);
  shoot_down(deck);
  ASSERT_GE(frames_until([&] { return wall->state == 3; }, 3), 0) << "the wall notices its carrier's fall";
  int frames = 0;
  // Counts frames until the wall's record is freed, capped at 200; exactly 79 is expected.
  while (ground_of_kind(8) && frames < 200) {
    frame();
    ++frames;
  }
  EXPECT_EQ(frames, 79);
  EXPECT_NE(ground_of_kind(9), nullptr) << "the other wall stands";
}

// Destroying the core (slot 0) sinks the ship within 400 frames.
TEST_F(Stage4BossTest, BattleshipSinkingJumpsTheTimeline) {
  GameObject* c = spawn_controller(21, -1100);
  shoot_down(part_in_slot(c, 0));
  int n = 0;
  while (bosses.first && n < 400) {
    frame();
    ++n;
  }
  EXPECT_EQ(bosses.first, nullptr);
  // The sinking sets `scroll_distance` to 120000 and `boss_phase` to 10, and clears both walls.
  EXPECT_EQ(stage_clock.scroll_distance, 120000);
  EXPECT_EQ(enemy_field.boss_phase, 10);
  EXPECT_EQ(ground_objects.first, nullptr) << "both walls collapsed with it";
}

// A one-pixel change in the spread must change the hash, so a playback that differs only in the
// hull is still caught.
TEST_F(Stage4BossTest, HullSpreadIsPartOfTheGameState) {
  boss_state.hull_spread = 115 * px;
  const auto closed = hash_game_state();
  boss_state.hull_spread = 116 * px;
  EXPECT_NE(hash_game_state(), closed);
}

TEST_F(Stage4BossTest, TurretAimStaysOnItsSideOfTheGap) {
  GameObject* c = spawn_controller(21, -1100);
  shoot_down(part_in_slot(c, 1));
  shoot_down(part_in_slot(c, 2));
  // The turrets are tested during the move toward them, after the rear hulls fall.
  ASSERT_GE(frames_until([&] { return c->reg6 == battleship_to_turrets; }, 300), 0);
  GameObject* a = part_in_slot(c, 7);
  GameObject* b = part_in_slot(c, 9);
  // The ship far to the left, then far to the right: each barrel stops at its limit.
  for (int ship_x : {-230, 230}) {
    player_list.master.x = ship_x * px;
    player_list.master.y = 200 * px;
    for (int i = 0; i < 200; ++i) frame();
    const int aim_a = wrap_angle(a->part_angle[0]);
    const int aim_b = wrap_angle(b->part_angle[0]);
    // Each barrel's wrapped angle must stay in its own range: A at or below 240 or at or above
    // 784, and B from 272 to 752.
    EXPECT_TRUE(aim_a <= 240 || aim_a >= 784) << "turret A at " << aim_a;
    EXPECT_TRUE(aim_b >= 272 && aim_b <= 752) << "turret B at " << aim_b;
  }
}

// ---- the walker ----------------------------------------------------------------------------------

TEST_F(Stage4BossTest, WalkerKeepsTheHeightItsLegsAllow) {
  struct Case {
    bool left_leg, right_leg, late;
    int index, height;
  };
  // Each case gives which legs remain, whether the boss clock has passed half, and the `aux` index
  // set below, along with the `reg1` height that must follow.
  const Case cases[] = {
      {true, true, false, 0, -273}, {true, true, false, 1, -220}, {true, true, false, 2, -250},
      {true, true, false, 3, -220}, {true, false, false, 0, -220}, {false, true, false, 1, -180},
      {true, true, true, 2, -220},  {true, true, true, 3, -180},   {false, false, false, 0, -180},
      {false, false, false, 1, -80},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "legs " << k.left_leg << k.right_leg << " late " << k.late << " index "
                                    << k.index);
    SetUp();
    // Kind 1 is the walker, spawned at y -600 px. A `reg0` of 1 marks the end of its entry.
    GameObject* c = spawn_controller(1, -600);
    ASSERT_GE(frames_until([&] { return c->reg0 == 1; }, 400), 0) << "the entry ends";
    if (!k.left_leg) shoot_down(part_in_slot(c, 3));
    if (!k.right_leg) shoot_down(part_in_slot(c, 4));
    // One frame below half of `boss_time_total` puts the clock into its late half.
    if (k.late) enemy_field.boss_time = enemy_field.boss_time_total / 2 - 1;
    c->aux = k.index;
    // Two frames let the walker pick the height for the forced index.
    frame();
    frame();
    EXPECT_EQ(c->reg1, k.height);
  }
}

TEST_F(Stage4BossTest, WalkerStandsForTheFanThenSweepsThreeTimes) {
  GameObject* c = spawn_controller(1, -600);
  // A `reg3` of 2 is the stand for the fan, and 3 follows after more than 100 frames.
  ASSERT_GE(frames_until([&] { return c->reg3 == 2; }, 800), 0) << "it stops for the fan";
  const int fan_frames = frames_until([&] { return c->reg3 == 3; }, 800);
  EXPECT_GT(fan_frames, 100) << "the fan closes onto the ship";
  ASSERT_GE(frames_until([&] { return c->reg6 != 0; }, 3), 0) << "the sweep begins";
  int reversals = 0, sweep = c->reg6;
  for (int n = 0; c->reg6 != 0 && n < 5000; ++n) {
    frame();
    // A turn is counted only when `reg6` moves from one nonzero value to another. A change to 0
    // ends the loop instead, after which `reg3` must be back at 1.
    if (c->reg6 != sweep && c->reg6 != 0) ++reversals;
    sweep = c->reg6;
  }
  EXPECT_EQ(reversals, 2) << "three sweeps, two turns between them";
  EXPECT_EQ(c->reg3, 1) << "then it approaches again";
}

}  // namespace
}  // namespace tav
