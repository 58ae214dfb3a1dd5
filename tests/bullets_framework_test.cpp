// The walk every bullet shares: what cancels a bullet, how it vanishes, the screen edge, the
// graze distance, hitting the ship, the clearing countdown and the order of the two walks.
#include <functional>
#include <string>
#include <vector>

#include "bullets_fixture.h"

namespace tav::bullet_test {
namespace {

// A still, round kind-2 bullet at the field centre, ready to be tested.
GameObject& still_bullet(ObjectList& list = bullets) {
  // Heading 256 with speed 0 gives vx = vy = 0, so the bullet stays on the origin for the whole
  // walk.
  return BulletsTest::place(list, 2, 0, 0, 256, 0);
}

// Fills a shot slot as an active drill (state 4, kind 19) pointing at 768, with four boxes at
// rising forward distances and shrinking half-sizes; the width array is copied to the height.
void put_drill(int slot) {
  Shot& drill = shots[slot];
  drill.state = 4;
  drill.kind = 19;
  drill.x = 0;
  drill.y = 40 * px;  // the bullet sits 39 px ahead of it, over the second box
  drill.angle = 768;
  drill.box_fwd = {14, 39, 55, 69};
  drill.box_w = {20, 16, 12, 8};
  drill.box_h = drill.box_w;
}

// A bomb blast of radius 60 px in the given slot, x_px right of the field centre.
void put_bomb_blast(int slot, int x_px) {
  Shot& bomb = shots[slot];
  bomb.state = 4;
  bomb.kind = 20;
  bomb.x = x_px * px;
  bomb.y = 0;
  // With a 60 px half-size, a blast 50 px right covers the bullet at the origin and one 200 px
  // right does not.
  bomb.box_w[0] = bomb.box_h[0] = 60;
}

TEST_F(BulletsTest, EachCancellerMakesABulletVanish) {
  struct Case {
    std::string name;
    std::function<void()> arrange;  // runs after the bullet is placed
    bool cancelled;
  };
  // Each arrange runs after the bullet is placed, so the owner cases can reach it as
  // bullets.first; the ship case sets shield 2 so the hit takes a shield level rather than a life.
  const Case cases[] = {
      {"nothing near it", [] {}, false},
      {"the left pod's drill", [] { put_drill(20); }, true},
      {"the right pod's drill", [] { put_drill(40); }, true},
      {"a drill whose slot is free", [] { put_drill(20); shots[20].state = 0; }, false},
      {"the bomb blast", [] { put_bomb_blast(100, 50); }, true},
      {"the bomb blast out of reach", [] { put_bomb_blast(100, 200); }, false},
      {"the ship", [] { park_ship(3, 3); player_state.shield_level = 2; }, true},
      {"the ship while invulnerable", [] { park_ship(3, 3); player_state.invulnerable_timer = 5; }, false},
      {"the ship while dying", [] { park_ship(3, 3); player_state.death_timer = 4; }, false},
      {"solid ground", [] { place_wall(10, 0, 12); }, true},
      {"ground the ship flies over", [] { place_wall(10, 0, 12, 98); }, false},
      {"solid ground that has not stood a frame", [] { place_wall(10, 0, 12).state_time = 0; }, false},
      {"its owner destroyed", [] { bullets.first->parent = &place_part(0, -50); bosses.first->state = 3; }, true},
      {"its owner alive", [] { bullets.first->parent = &place_part(0, -50); }, false},
      {"the stage boss destroyed", [] { enemy_field.boss_phase = 0; }, true},
      {"the boss time run out", [] { enemy_field.boss_time = 0; }, true},
      {"the clearing countdown", [] { enemy_field.bullet_clear_timer = 1; }, true},
  };
  for (const Case& c : cases) {
    SetUp();
    GameObject& b = still_bullet();
    c.arrange();
    update_bullets(0);
    // A cancelled bullet stays in the list to play its vanishing frames, so membership is asserted
    // first and vanishing (image 8 or later with hp 0) tells the cases apart.
    ASSERT_TRUE(contains(bullets, &b)) << c.name;
    EXPECT_EQ(vanishing(b), c.cancelled) << c.name;
    TearDown();
  }
}

TEST_F(BulletsTest, AFreedOwnerCancelsItsBullets) {
  GameObject* owner = &place_part(0, -50);
  GameObject& b = still_bullet();
  b.parent = owner;
  // Taken out of `bosses` without reaching state 3, the owner still cancels the bullet: an owner
  // no longer in the list is treated as gone.
  unlink_object(bosses, *owner);
  update_bullets(0);
  EXPECT_TRUE(vanishing(b));
}

TEST_F(BulletsTest, WallsStopOnlyCollidingBulletsWithAnEvenFlash) {
  stage = 2;
  struct Case { const char* name; int kind; int flash; bool stopped; };
  const Case cases[] = {
      {"plain bullet", 2, 0, true},
      {"plain bullet with an odd flash", 2, 1, false},
      {"swelling blob (odd flash, set by its appearance)", 27, 0, false},
  };
  for (const Case& c : cases) {
    SetUp();
    // SetUp puts stage back to 1, so each case sets stage 2 again.
    stage = 2;
    place_wall(0, 0, 40);
    GameObject& b = place(bullets, c.kind, 0, 0, 256, 0);
    // Only the flash's low bit is varied: even is stopped by the 40 px wall and odd passes; kind
    // 27 starts at 0 yet passes, because its appearance makes the flash odd.
    b.flash = static_cast<std::int16_t>(c.flash);
    run_frames(1);
    EXPECT_EQ(vanishing(b), c.stopped) << c.name;
    TearDown();
  }
}

TEST_F(BulletsTest, DrillsPassBulletsThatNeverCollide) {
  GameObject& part = place_part(0, -100);
  part.reg4 = 256;
  GameObject* segment = spawn_bullet_at(0, 10, bullets, 0, 0, 24, part);  // harmless beam
  put_drill(20);
  shots[20].x = 34 * px;  // over the segment's first place, 34 px ahead of the part
  shots[20].y = -60 * px;
  run_frames(1);
  ASSERT_TRUE(contains(bullets, segment));
  EXPECT_EQ(segment->hp, 0);
  EXPECT_LT(segment->anim_frame, 8);
}

TEST_F(BulletsTest, ABurstVanishesInSixteenStepsAndAShrinkByLayers) {
  struct Case { const char* name; int flash; int steps; };
  const Case cases[] = {{"burst (even flash)", 0, 16}, {"shrink (odd flash)", 1, 10}};
  for (const Case& c : cases) {
    SetUp();
    GameObject& b = place(bullets, 2, 0, 0, 0, 800);
    b.flash = static_cast<std::int16_t>(c.flash);
    b.layer = 100;
    cancel_bullet(b);
    // vx here is 127 * 800 / 100 = 1016 sub-pixels, so each surviving walk should move x by 508;
    // steps also counts the walk that removes the record.
    const int vx = b.vx;
    int steps = 0;
    GameObject* record = &b;
    while (contains(bullets, record) && steps < 100) {
      const int x_before = record->x;
      update_bullets(0);
      steps += 1;
      // The last walk takes the record out of the list, so membership is checked again before its
      // fields are read.
      if (!contains(bullets, record)) break;
      EXPECT_EQ(record->x - x_before, vx / 2) << c.name << " drifts at half speed";
      EXPECT_GE(record->anim_frame, 8) << c.name;
      EXPECT_EQ(record->hp, 0) << c.name;
      if (c.flash == 0) {
        EXPECT_EQ(record->kind, 0) << c.name << " shows the burst frames";
      }
    }
    EXPECT_EQ(steps, c.steps) << c.name;
    TearDown();
  }
}

TEST_F(BulletsTest, ShrinkingFramesLoopNineToEleven) {
  GameObject& b = place(bullets, 2, 0, 0, 0, 0);
  b.flash = 1;
  b.layer = 100;
  cancel_bullet(b);
  std::vector<int> frames;
  for (int i = 0; i < 9; ++i) {
    update_bullets(0);
    frames.push_back(b.anim_frame);
  }
  // Image 8 holds for two walks, 9 and 10 for three walks each, then 11 follows.
  EXPECT_EQ(frames, (std::vector<int>{8, 8, 9, 9, 9, 10, 10, 10, 11}));
}

TEST_F(BulletsTest, BulletsLeaveTheScreenOnlyBeyond128Pixels) {
  struct Case { const char* name; int x_px, y_px; int kind; bool kept; };
  // SetUp makes field_half_w 240, so the left edge is -240 px: -368 is exactly 128 beyond and
  // stays, -369 is one past and goes. The waiting kind-10 bullet is kept even 360 px beyond the
  // edge.
  const Case cases[] = {
      {"129 px beyond the left edge", -369, 0, 2, false},
      {"127 px beyond the left edge", -367, 0, 2, true},
      {"128 px beyond the left edge", -368, 0, 2, true},
      {"129 px beyond the right edge", 369, 0, 2, false},
      {"129 px below the bottom edge", 0, 369, 2, false},
      {"127 px above the top edge", 0, -367, 2, true},
      {"a waiting kind-10 bullet far off", -600, 0, 10, true},
  };
  for (const Case& c : cases) {
    SetUp();
    GameObject* b = &place(bullets, c.kind, c.x_px, c.y_px, 0, 0);
    update_bullets(0);
    EXPECT_EQ(contains(bullets, b), c.kept) << c.name;
    TearDown();
  }
}

TEST_F(BulletsTest, NearestBulletDistanceIsTakenInWholePixels) {
  struct Case { const char* name; int dx, dy; int extra; int expected; };
  // With the ship at the origin a bullet at (30, 40) px is 50 px away; adding 1000 sub-pixels
  // still leaves 30 and 40 after division by px, so the result stays 50 rather than about 51. When
  // not measured the value keeps SetUp's 640.
  const Case cases[] = {
      {"30 right, 40 down", 30 * px, 40 * px, 0, 50},
      {"fractions are dropped before squaring", 30 * px + 1000, 40 * px + 1000, 0, 50},
      {"only lowered by nearer bullets", 30 * px, 40 * px, 1, 50},
      {"not measured while invulnerable", 30 * px, 40 * px, 2, 640},
      {"not measured while dying", 30 * px, 40 * px, 3, 640},
  };
  for (const Case& c : cases) {
    SetUp();
    park_ship(0, 0);
    GameObject& b = still_bullet();
    b.x = c.dx;
    b.y = c.dy;
    // The extra bullet is 200 px off, so it must not replace the nearer 50.
    if (c.extra == 1) place(bullets, 2, 200, 0, 0, 0);
    if (c.extra == 2) player_state.invulnerable_timer = 10;
    if (c.extra == 3) player_state.death_timer = 10;
    update_bullets(0);
    EXPECT_EQ(run_state.nearest_bullet_px, c.expected) << c.name;
    TearDown();
  }
}

TEST_F(BulletsTest, ABulletOnAShieldedShipTakesTheShieldAndVanishes) {
  park_ship(0, 0);
  player_state.shield_level = 2;
  const int hits_before = run_state.hit_count;
  GameObject& first = still_bullet();
  update_bullets(0);
  EXPECT_EQ(player_state.shield_level, 1);
  // A shielded hit drops one shield level, sets 100 frames of invulnerability and counts one hit.
  EXPECT_EQ(player_state.invulnerable_timer, 100);
  EXPECT_EQ(run_state.hit_count, hits_before + 1);
  EXPECT_TRUE(vanishing(first));
  EXPECT_EQ(first.flash & 1, 0) << "vanishes with a burst";

  // Placed on the same spot during those 100 frames, the second bullet is neither cancelled nor
  // takes a shield level.
  GameObject& second = still_bullet();
  update_bullets(0);
  EXPECT_FALSE(vanishing(second)) << "flies through while the ship is invulnerable";
  EXPECT_EQ(player_state.shield_level, 1);
}

TEST_F(BulletsTest, ABulletOnAnUnshieldedShipCostsALife) {
  park_ship(0, 0);
  still_bullet();
  update_bullets(0);
  EXPECT_EQ(lives, 2);
  EXPECT_NE(player_state.death_timer, 0);
}

TEST_F(BulletsTest, ClearingCancelsEveryBulletAlsoThoseMadeLater) {
  struct Case { const char* name; std::function<void()> start, stop; };
  const Case cases[] = {
      {"clearing countdown", [] { enemy_field.bullet_clear_timer = 3; }, [] { enemy_field.bullet_clear_timer = 0; }},
      {"stage boss destroyed", [] { enemy_field.boss_phase = 0; }, [] { enemy_field.boss_phase = 10; }},
      {"boss time out", [] { enemy_field.boss_time = 0; }, [] { enemy_field.boss_time = 100000; }},
  };
  for (const Case& c : cases) {
    SetUp();
    GameObject& early = place(bullets, 0, 0, 0, 256, 500);
    GameObject& child = place(child_bullets, 2, 20, 0, 256, 500);
    // Two plain frames first show that the kind-0 bullets survive, so the later vanishing comes
    // from the clearing cause alone.
    run_frames(2);
    ASSERT_FALSE(vanishing(early)) << c.name;
    c.start();
    // One frame of clearing cancels bullets in both lists, since run_frames walks both.
    run_frames(1);
    EXPECT_TRUE(vanishing(early)) << c.name;
    EXPECT_TRUE(vanishing(child)) << c.name;
    GameObject& late = place(bullets, 0, -20, 0, 256, 500);
    run_frames(1);
    EXPECT_TRUE(vanishing(late)) << c.name << ": made while clearing";
    c.stop();
    // Once the cause is switched off, a new bullet flies on; the countdown case sets its timer to
    // 0 directly instead of waiting it out.
    GameObject& after = place(bullets, 0, -40, 0, 256, 500);
    run_frames(1);
    EXPECT_FALSE(vanishing(after)) << c.name << ": made once clearing ended";
    TearDown();
  }
}

TEST_F(BulletsTest, ChildrenAreUpdatedInTheWalkThatMadeThem) {
  // A homing missile's smoke goes to the list being walked: it is updated in the same walk.
  GameObject& missile = place(bullets, 12, 0, 0, 0, 300);
  update_bullets(0);
  ASSERT_EQ(count_kind(bullets, 13), 1);
  // The puff is appended right after the missile, so the same walk reaches it: it is already in
  // state 2 with age 1.
  const GameObject* puff = missile.next;
  EXPECT_EQ(puff->state, 2);
  EXPECT_EQ(puff->age, 1);
}

TEST_F(BulletsTest, TheContextsWalkTheirOwnList) {
  GameObject& first = place(bullets, 1, 0, 0, 0, 800);
  GameObject& second = place(child_bullets, 1, 0, 0, 0, 800);
  update_bullets(1);
  EXPECT_EQ(first.state, 1) << "the second context leaves `bullets` alone";
  EXPECT_EQ(second.state, 2);
  update_bullets(0);
  EXPECT_EQ(first.state, 2);
  // second started at x 0 and moved by vx exactly once, so walk 0 did not move it again.
  EXPECT_EQ(second.x, second.vx) << "moved once";
}

TEST_F(BulletsTest, TheStartMarkCountsDownToZero) {
  GameObject& b = place(bullets, 2, 0, 0, 256, 100);
  // drop is the start mark: it drops by one each walk and then holds at 0.
  b.drop = 3;
  std::vector<int> marks;
  for (int i = 0; i < 5; ++i) {
    update_bullets(0);
    marks.push_back(b.drop);
  }
  EXPECT_EQ(marks, (std::vector<int>{2, 1, 0, 0, 0}));
}

TEST_F(BulletsTest, AnyBulletMakesTheFrameUnquiet) {
  enemy_field.quiet_frame = 1;
  update_bullets(0);
  // With both lists empty, nothing clears quiet_frame.
  EXPECT_EQ(enemy_field.quiet_frame, 1) << "empty lists";
  // Even a waiting kind-10 bullet in the child list clears it.
  place(child_bullets, 10, 0, 0, 0, 0);
  update_bullets(1);
  EXPECT_EQ(enemy_field.quiet_frame, 0);
}

}  // namespace
}  // namespace tav::bullet_test
