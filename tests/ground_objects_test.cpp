// Ground objects: each kind's numbers on its first update, the spawners' rows by difficulty, the
// ship touching solid and rammable ground, and the destruction sequences that end in other kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "bosses/bosses.h"
#include "objects/object.h"
#include "player/player.h"
#include "shell/shell.h"
#include "stage/ground_objects.h"
#include "stage/stage.h"
#include "stage_fixture.h"

namespace tav {
namespace {

// Stage fixture with helpers to place one ground object under a chosen stage, advance only the
// ground list, and read the list back as whole-pixel spots.
class GroundTest : public StageFixture {
 protected:
  // Sets the global stage before spawning, so the kind number is read with that stage's numbers.
  // Coordinates are given in pixels and scaled by px into sub-pixels. param is spawn_object's
  // first argument, and the spawner tests use it to pick a pattern.
  GameObject* place(int stage_number, int kind, int x_px = 0, int y_px = -100, int param = 256) {
    stage = stage_number;
    return spawn_object(param, ground_objects, kind, x_px * px, y_px * px);
  }
  // Objects placed at the default y of -100 are then 330 pixels from the ship, so no ground object
  // touches it unless a test moves the ship.
  static void park_ship_far_away() {
    player_list.master.x = 0;
    player_list.master.y = 230 * px;
  }
  // Each frame is one update_ground_objects call, so the ship, bullets and bosses do not move.
  void run_frames(int n) {
    for (int i = 0; i < n; ++i) update_ground_objects();
  }
  // Positions are truncated to whole pixels by integer division by px. The defaulted == lets whole
  // vectors of spots be compared.
  struct Spot {
    int kind, x_px, y_px;
    bool operator==(const Spot&) const = default;
  };
  // Walks the list from first through next, so the expected vectors follow the order in which
  // objects were added to the list.
  static std::vector<Spot> spots() {
    std::vector<Spot> out;
    for (const GameObject* g = ground_objects.first; g != nullptr; g = g->next)
      out.push_back({g->kind, g->x / px, g->y / px});
    return out;
  }
};

// One row of expected first-update numbers: hit points (also hp_max), layer, and the first hit box
// as x, y, w, h.
struct KindCase {
  int stage, kind, hp, layer;
  int box0_x, box0_y, box0_w, box0_h;
};

// The same kind number means different things per stage. For example, kind 3 gets 600 hit points
// on stage 2 but 360 on stage 5, and kind 4's box sits at y 24 on stage 2 but at 0 on stage 5.
TEST_F(GroundTest, FirstUpdateSetsEachKindsNumbers) {
  const KindCase cases[] = {
      {2, 2, 130, 100, 0, 0, 38, 48},   {2, 3, 600, 99, 0, 0, 48, 48},  {2, 4, 600, 99, 0, 24, 48, 24},
      {2, 5, 130, 100, 0, 0, 48, 48},   {2, 6, 130, 100, 0, -24, 48, 24}, {2, 7, 130, 100, 0, 0, 6, 6},
      {4, 8, 130, 100, -20, -16, 90, 500}, {4, 9, 130, 100, 20, -16, 90, 500},
      {5, 2, 130, 100, 0, 0, 38, 48},   {5, 3, 360, 99, 0, 0, 48, 48},  {5, 4, 360, 99, 0, 0, 48, 48},
      {5, 5, 120, 99, 0, 0, 24, 24},    {5, 6, 120, 99, 0, 0, 24, 24},  {5, 7, 120, 98, 0, 0, 24, 24},
      {6, 2, 480, 100, 0, 0, 48, 48},   {6, 3, 480, 100, 0, 0, 15, 15},
  };
  park_ship_far_away();
  for (const KindCase& c : cases) {
    // Clearing first keeps the new object at the head, so the ASSERT on ground_objects.first can
    // find it.
    clear_list(ground_objects);
    GameObject* g = place(c.stage, c.kind);
    run_frames(1);
    // This confirms the first update neither removed nor replaced the object before its fields are
    // checked.
    ASSERT_EQ(ground_objects.first, g) << "stage " << c.stage << " kind " << c.kind;
    EXPECT_EQ(g->state, 2) << "stage " << c.stage << " kind " << c.kind;
    EXPECT_EQ(g->hp, c.hp) << "stage " << c.stage << " kind " << c.kind;
    EXPECT_EQ(g->hp_max, c.hp);
    EXPECT_EQ(g->layer, c.layer) << "stage " << c.stage << " kind " << c.kind;
    EXPECT_EQ(g->box_rect, 1);
    EXPECT_EQ((std::array{g->box_x[0], g->box_y[0], g->box_w[0], g->box_h[0]}),
              (std::array{c.box0_x, c.box0_y, c.box0_w, c.box0_h}))
        << "stage " << c.stage << " kind " << c.kind;
    EXPECT_EQ(g->score, 0) << "ground never scores";
  }
}

// A kind 1 object is a spawner. It never appears among the spots, so it leaves the list on its
// first update and leaves only its row behind. At difficulty 0, pattern 3 gives five objects 96
// pixels apart. At difficulty 1, the slots at -192 and 96 hold a kind 4 and kind 6 pair at one
// position in place of a kind 2.
TEST_F(GroundTest, StageTwoSpawnerRowsFollowDifficulty) {
  struct Case {
    int difficulty, pattern;
    std::vector<Spot> expected;
  };
  const Case cases[] = {
      {0, 3, {{2, -192, -300}, {2, -96, -300}, {3, 0, -300}, {2, 96, -300}, {2, 192, -300}}},
      {1, 3, {{4, -192, -300}, {6, -192, -300}, {2, -96, -300}, {3, 0, -300}, {4, 96, -300}, {6, 96, -300},
              {2, 192, -300}}},
      {3, 4, {{2, -192, -300}, {3, -96, -300}, {4, 0, -300}, {6, 0, -300}, {4, 96, -300}, {6, 96, -300},
              {4, 192, -300}, {6, 192, -300}}},
      {2, 9, {{2, -272, -300}, {2, 0, -300}, {2, 272, -300}}},
      {1, 12, {}},
  };
  park_ship_far_away();
  for (const Case& c : cases) {
    clear_list(ground_objects);
    difficulty = c.difficulty;
    // The spawner is placed at y -300, and every row it places shares that y.
    place(2, 1, 0, -300, c.pattern);
    run_frames(1);
    EXPECT_EQ(spots(), c.expected) << "difficulty " << c.difficulty << " pattern " << c.pattern;
  }
}

// Stage 5 pattern 17 is a 2 by 2 block of kind 6 at ±24 pixels around the spawner (-300 ± 24 gives
// -324 and -276). Stage 5 pattern 18 and stage 6 pattern 2 place nothing.
TEST_F(GroundTest, StageFiveAndSixSpawnersPlaceTheirRows) {
  struct Case {
    int stage, pattern;
    std::vector<Spot> expected;
  };
  const Case cases[] = {
      {5, 17, {{6, -24, -324}, {6, 24, -324}, {6, -24, -276}, {6, 24, -276}}},
      {5, 13, {{2, -280, -300}, {3, -96, -300}, {4, 96, -300}}},
      {5, 18, {}},
      {6, 1, {{2, -192, -300}, {2, 192, -300}}},
      {6, 2, {}},
  };
  park_ship_far_away();
  for (const Case& c : cases) {
    clear_list(ground_objects);
    place(c.stage, 1, 0, -300, c.pattern);
    run_frames(1);
    EXPECT_EQ(spots(), c.expected) << "stage " << c.stage << " pattern " << c.pattern;
  }
}

// Flying into a block costs the ship its shield and leaves the block whole; a bunker also loses 80
// hit points to the ramming ship. The hit's invulnerability spares the second frame.
TEST_F(GroundTest, RammingHurtsOnlyRammableGround) {
  // On stage 2, kind 2 takes layer 100 and kind 3 takes layer 99 (see the first test's table).
  // Only kind 3 loses hit points.
  for (int kind : {2, 3}) {
    clear_list(ground_objects);
    reset_run();
    run_state.hit_count = 0;
    player_state.shield_level = 3;
    // The object and the ship share the point (0, 120). A scroll speed of zero keeps the object
    // from moving out from under the ship.
    GameObject* g = place(2, kind, 0, 120);
    stage_clock.scroll_speed = 0;
    player_list.master.x = 0;
    player_list.master.y = 120 * px;
    run_frames(2);
    // The shield drops from 3 to 1 while hit_count is 1, so a single hit costs two levels.
    EXPECT_EQ(player_state.shield_level, 1) << "kind " << kind << " hit the ship";
    EXPECT_EQ(run_state.hit_count, 1) << "kind " << kind;
    // Kind 3 ends at 520 (600 - 80). Kind 2 keeps its full 130.
    EXPECT_EQ(g->hp, kind == 3 ? 600 - 80 : 130) << "kind " << kind;
    EXPECT_EQ(player_state.player_score, 0);
  }
}

// Destroying a stage 2 kind 4 leaves exactly one object, a kind 5, after two frames, and scores
// nothing.
TEST_F(GroundTest, GunEmplacementLeavesAWreck) {
  park_ship_far_away();
  GameObject* g = place(2, 4);
  run_frames(1);
  destroy_ground(*g);
  run_frames(2);
  ASSERT_EQ(spots().size(), 1u);
  EXPECT_EQ(ground_objects.first->kind, 5);
  EXPECT_EQ(player_state.player_score, 0);
}

// On difficulty 0, a stage 5 kind 3 is replaced on its first update by four kind 5 objects at ±24
// pixels around (96, -100).
TEST_F(GroundTest, TimeBombOnEasyIsFourCrates) {
  park_ship_far_away();
  difficulty = 0;
  place(5, 3, 96, -100);
  run_frames(1);
  EXPECT_EQ(spots(), (std::vector<Spot>{{5, 72, -124}, {5, 120, -124}, {5, 72, -76}, {5, 120, -76}}));
}

// Shot before its fuse burns, a time bomb still releases its ring.
TEST_F(GroundTest, TimeBombShotEarlyStillReleasesItsRing) {
  // Difficulty 1 gives a 48-bullet ring and difficulty 2 gives a 32-bullet ring.
  park_ship_far_away();
  for (int d : {1, 2}) {
    clear_list(ground_objects);
    // Bullets are cleared too, so the count holds only this ring.
    clear_list(bullets);
    difficulty = d;
    GameObject* g = place(5, 3, 0, -100);
    run_frames(1);
    destroy_ground(*g);
    run_frames(2);
    EXPECT_EQ(list_length(ground_objects), 0);
    EXPECT_EQ(list_length(bullets), d == 1 ? 48 : 32) << "difficulty " << d;
  }
}

// A destroyed stage 5 kind 6 becomes a kind 7, which later turns back into a kind 6. A scroll
// speed of zero keeps the object on screen while the test waits.
TEST_F(GroundTest, RegrowingCrateComesBackThroughItsHatch) {
  park_ship_far_away();
  difficulty = 1;
  stage_clock.scroll_speed = 0;
  GameObject* g = place(5, 6);
  run_frames(1);
  destroy_ground(*g);
  run_frames(2);
  ASSERT_EQ(list_length(ground_objects), 1);
  EXPECT_EQ(ground_objects.first->kind, 7);
  int frames = 0;
  // The 1000-frame cap ends the loop if the kind 7 never changes. The ASSERT below then catches an
  // emptied list.
  while (ground_objects.first != nullptr && ground_objects.first->kind == 7 && frames < 1000) {
    run_frames(1);
    ++frames;
  }
  ASSERT_NE(ground_objects.first, nullptr);
  EXPECT_EQ(ground_objects.first->kind, 6);
  EXPECT_GT(frames, 280 + 20);  // the hatch waits, blinks, then opens over six steps
}

// The first of the two frames sets the numbers (layer 100). The second reads weapon[0]: guns 18
// and 19 switch the block to layer 99, while 1 and 17 leave it alone. Setting the gun back to 1
// shows the switch does not undo.
TEST_F(GroundTest, ArmouredBlockTurnsRammableWithTheHeavyGuns) {
  park_ship_far_away();
  for (int gun : {1, 17, 18, 19}) {
    clear_list(ground_objects);
    player_state.weapon[0] = gun;
    GameObject* g = place(6, 2);
    run_frames(2);
    EXPECT_EQ(g->layer, gun >= 18 ? 99 : 100) << "gun " << gun;
    player_state.weapon[0] = 1;
    run_frames(1);
    EXPECT_EQ(g->layer, gun >= 18 ? 99 : 100) << "gun " << gun << ": it stays rammable";
  }
}

// A stage 6 kind 3 survives three frames on its own. A nonzero bullet_clear_timer removes it on
// the next frame.
TEST_F(GroundTest, RollingBallBurstsAtAClearingEvent) {
  park_ship_far_away();
  place(6, 3, 0, -100, 256);
  run_frames(3);
  ASSERT_EQ(list_length(ground_objects), 1);
  enemy_field.bullet_clear_timer = 5;
  run_frames(1);
  EXPECT_EQ(list_length(ground_objects), 0);
}

// The wall's parent is a stage 4 boss of kind 30, forced into state 2. The wall's position is the
// parent's position plus rel_x and rel_y, and the parent dropping to state 3 starts the wall's
// collapse.
TEST_F(GroundTest, SideWallCollapsesSeventyNineFramesAfterItsCarrierDies) {
  park_ship_far_away();
  stage = 4;
  GameObject* carrier = spawn_object(256, bosses, 30, 0, -50 * px);
  carrier->state = 2;
  // The wall is spawned at (0, 0); its real position comes from the parent on update.
  GameObject* wall = spawn_object(256, ground_objects, 8, 0, 0);
  wall->parent = carrier;
  wall->rel_x = -200 * px;
  wall->rel_y = 10 * px;
  run_frames(2);
  EXPECT_EQ(wall->x, carrier->x - 200 * px);
  EXPECT_EQ(wall->y, carrier->y + 10 * px);
  carrier->state = 3;
  wall->hp = 1000000;  // its hit points do not matter
  int frames = 0;
  // The 200-frame cap keeps the loop finite if the wall never goes.
  while (list_length(ground_objects) > 0 && frames < 200) {
    run_frames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 1 + 79);  // the frame it sees the carrier fall, then the collapse
  EXPECT_EQ(boss_state.flash_level, 196);
}

}  // namespace
}  // namespace tav
