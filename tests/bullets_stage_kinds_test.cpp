// Bullets held by parts (beams, columns, chains) and the stages' own kinds: splitting shells,
// swelling blobs and blasts, stop-and-aim shells, growing bars and the emitters.
#include <algorithm>
#include <vector>

#include "bullets_fixture.h"

namespace tav::bullet_test {
namespace {

TEST_F(BulletsTest, SplittingShellLeavesASwellingBlobOnItsFortiethFrame) {
  struct Case { int stage_number, kind; };
  // Kind 26 on stage 2 and kind 28 on stage 5 split alike; the blob is the next kind number and is
  // made in child_bullets.
  for (const Case& c : {Case{2, 26}, Case{5, 28}}) {
    SetUp();
    stage = c.stage_number;
    GameObject* shell = &place(bullets, c.kind, 0, -150, 256, 3000);
    run_frames(1);
    // With 3000 given as speed, reg1 is expected at 76, which is 3000 / 40 + 1.
    EXPECT_EQ(shell->reg1, 76) << "stage " << c.stage_number;
    run_frames(38);
    ASSERT_TRUE(contains(bullets, shell)) << "stage " << c.stage_number;
    EXPECT_EQ(count_kind(child_bullets, c.kind + 1), 0);
    // The 40th frame removes the shell from `bullets` and adds exactly one blob to the child list.
    run_frames(1);
    EXPECT_FALSE(contains(bullets, shell)) << "stage " << c.stage_number;
    ASSERT_EQ(count_kind(child_bullets, c.kind + 1), 1) << "stage " << c.stage_number;
    const GameObject& blob = *child_bullets.first;
    EXPECT_EQ(blob.angle, 256);
    EXPECT_EQ(blob.reg3, 1800);
    EXPECT_EQ(blob.drop, 0) << "no start mark";
    // run_frames walks `bullets` first and `child_bullets` second, so the blob is updated in the
    // same frame it was made.
    EXPECT_EQ(blob.state, 2) << "the child walk of the same frame brought it out";
    TearDown();
  }
}

TEST_F(BulletsTest, SwellingBlobSwellsOnceThenPulsesAndIgnoresWalls) {
  struct Case { int stage_number, kind, speed_step; };
  for (const Case& c : {Case{2, 27, 46}, Case{5, 29, 24}}) {
    SetUp();
    stage = c.stage_number;
    GameObject& blob = place(bullets, c.kind, -150, -100, 0, 1800);
    // The 30 px wall sits on the blob and would stop a plain bullet; the blob's odd flash lets it
    // pass.
    place_wall(-150, -100, 30);
    run_frames(1);
    EXPECT_EQ(blob.layer, 15) << "stage " << c.stage_number;
    EXPECT_EQ(blob.reg1, c.speed_step) << "stage " << c.stage_number;
    EXPECT_EQ(blob.flash & 1, 1);
    EXPECT_EQ(blob.hidden, 10000);
    EXPECT_FALSE(vanishing(blob)) << "walls do not stop it";
    // After 34 frames the layer has swollen from 15 to 175; from then on it pulses between 150 and
    // 175, with box_w at layer * 48 / 100, e.g. 175 * 48 / 100 = 84.
    run_frames(33);
    EXPECT_EQ(blob.layer, 175) << "stage " << c.stage_number;
    int low = 1000, high = 0;
    for (int i = 0; i < 60; ++i) {
      run_frames(1);
      low = std::min(low, blob.layer);
      high = std::max(high, blob.layer);
      EXPECT_EQ(blob.box_w[0], blob.layer * 48 / 100);
    }
    EXPECT_EQ(low, 150) << "stage " << c.stage_number;
    EXPECT_EQ(high, 175) << "stage " << c.stage_number;
    TearDown();
  }
}

TEST_F(BulletsTest, SwellingBlastGrowsByDifficultyThenShrinksAwayInPlace) {
  struct Case { int difficulty_level, frames_to_go; };
  // The blast lasts 93, 75, 65 or 58 frames by difficulty, and one frame before it goes it is at
  // layer 10 with reg6 1.
  const Case cases[] = {{0, 93}, {1, 75}, {2, 65}, {3, 58}};
  for (const Case& c : cases) {
    SetUp();
    stage = 2;
    difficulty = c.difficulty_level;
    // It is given speed 500 and heading 256, yet x and y are expected to stay unchanged.
    GameObject* blast = &place(bullets, 28, 0, -100, 256, 500);
    run_frames(c.frames_to_go - 1);
    ASSERT_TRUE(contains(bullets, blast)) << "difficulty " << c.difficulty_level;
    EXPECT_EQ(blast->x, 0);
    EXPECT_EQ(blast->y, -100 * px) << "it does not move";
    EXPECT_EQ(blast->layer, 10);
    EXPECT_EQ(blast->reg6, 1);
    run_frames(1);
    EXPECT_FALSE(contains(bullets, blast)) << "difficulty " << c.difficulty_level;
    TearDown();
  }
}

TEST_F(BulletsTest, StopAndAimShellFliesStandsThenFliesAtWhereTheShipWas) {
  stage = 4;
  GameObject& shell = place(bullets, 28, -100, -150, 0, 800);
  // Flying: 31 frames at 800 * 127 / 100 = 1016 sub-pixels each, to the right.
  run_frames(31);
  EXPECT_EQ(shell.x, -100 * px + 31 * 1016) << "31 frames of flight";
  EXPECT_GT(count_kind(child_bullets, 29), 0) << "trailing smoke";
  // Standing: 39 frames with no move and no smoke, then aimed at the ship's SetUp place of (0,
  // 200) px.
  run_frames(39);
  EXPECT_EQ(shell.x, -100 * px + 31 * 1016) << "39 frames standing";
  EXPECT_EQ(count_kind(child_bullets, 29), 0) << "no smoke while standing";
  EXPECT_EQ(shell.angle, aim_angle(0, 200 * px, shell.x, shell.y));
  const int x0 = shell.x, y0 = shell.y;
  run_frames(1);
  // It then flies on at half the given speed, 400, each step 400 * cosine / 100 along the new
  // heading.
  EXPECT_EQ(shell.reg0, 400) << "half speed";
  EXPECT_EQ(shell.x - x0, 400 * cosine[shell.angle] / 100);
  EXPECT_EQ(shell.y - y0, 400 * sine[shell.angle] / 100);
  EXPECT_EQ(count_kind(child_bullets, 29), 1) << "smoke again";
}

TEST_F(BulletsTest, RingEmitterFiresItsRingsOfEightThenGoes) {
  struct Case { int difficulty_level, rings; };
  // Ring counts by difficulty are 3, 5, 9 and 9; the emitter goes after rings * R(10) frames and
  // leaves 8 kind-27 bullets per ring.
  const Case cases[] = {{0, 3}, {1, 5}, {2, 9}, {3, 9}};
  for (const Case& c : cases) {
    SetUp();
    stage = 5;
    difficulty = c.difficulty_level;
    GameObject* emitter = &place(bullets, 25, 0, -100, 256, 0);
    int frames = 0;
    while (contains(bullets, emitter) && frames < 400) {
      run_frames(1);
      frames += 1;
    }
    EXPECT_EQ(frames, c.rings * R(10)) << "difficulty " << c.difficulty_level;
    EXPECT_EQ(count_kind(bullets, 27), 8 * c.rings) << "difficulty " << c.difficulty_level;
    std::vector<int> first_ring;
    // The emitter is gone by now, so the first eight records are the first ring: 320 plus steps of
    // 128, wrapping at 1024 so that 1088 becomes 64.
    for (const GameObject* b = bullets.first; b != nullptr && first_ring.size() < 8; b = b->next)
      first_ring.push_back(b->angle);
    EXPECT_EQ(first_ring, (std::vector<int>{320, 448, 576, 704, 832, 960, 64, 192}));
    TearDown();
  }
}

TEST_F(BulletsTest, BigRingEmitterShedsSixtyFourAtOnce) {
  stage = 6;
  place(bullets, 35, 0, -100, 256, 0);
  run_frames(R(80) - 1);
  EXPECT_EQ(count_kind(bullets, 37), 0);
  run_frames(1);
  ASSERT_EQ(count_kind(bullets, 37), 64);
  int k = 0;
  // The emitter is still first in the list, so the count starts after it: bullet k heads 16 * k,
  // and 64 of them span the 1024 circle.
  for (const GameObject* b = bullets.first->next; b != nullptr; b = b->next, ++k) {
    EXPECT_EQ(b->angle, 16 * k);
    EXPECT_EQ(b->vx, cosine[16 * k] * 10) << "1.25 px a frame";
  }
}

TEST_F(BulletsTest, TwinSpiralFiresPairsMirroredByTheBossSignal) {
  stage = 6;
  boss_state.boss_signal = 40;
  place(bullets, 36, 0, -100, 256, 0);
  run_frames(R(10));
  ASSERT_EQ(count_kind(bullets, 37), 2);
  // The pair sits 40 either side of 256: 256 + 40 = 296 comes first and 256 - 40 = 216 comes last.
  EXPECT_EQ(bullets.first->next->angle, 296);
  EXPECT_EQ(bullets.last->angle, 216);
}

TEST_F(BulletsTest, SideGunFiresPairsAcrossItsPathEveryFourthFrame) {
  stage = 5;
  GameObject& gun = place(bullets, 26, -100, -100, 0, 400);
  run_frames(3);
  EXPECT_EQ(count_kind(bullets, 0), 0);
  run_frames(1);
  ASSERT_EQ(count_kind(bullets, 0), 2);
  // The pair is fired across the gun's heading of 0, at 768 and 256, every fourth frame, while the
  // gun keeps its own speed of 400 * 127 / 100 = 508.
  EXPECT_EQ(gun.next->angle, 768);
  EXPECT_EQ(bullets.last->angle, 256);
  run_frames(4);
  EXPECT_EQ(count_kind(bullets, 0), 4);
  EXPECT_EQ(gun.vx, 400 * 127 / 100);
}

TEST_F(BulletsTest, BeamSegmentsRunOutFromThePartAlongItsHeading) {
  struct Case { int kind, stage_number, part_kind; bool from_reg4; int distance_px; bool hurts; };
  // Each case gives the heading source (the part's reg4 of 256, otherwise its angle of 0), how far
  // out along it the segment starts in 8 * cosine units, and whether hp is 1. The same kind varies
  // with stage and part kind: kind 9 on stage 4 starts 17 px behind a kind-6 part but 180 px ahead
  // of a kind-1 part.
  const Case cases[] = {
      {9, 1, 1, true, 56, true},    {9, 2, 1, true, 74, true},     {9, 3, 3, false, 56, true},
      {9, 3, 5, false, 74, true},   {9, 4, 6, false, -17, true},   {9, 4, 1, false, 180, true},
      {9, 5, 1, false, 74, true},   {9, 6, 1, true, 72, true},     {24, 1, 1, false, 34, false},
      {24, 2, 1, true, 34, false},  {24, 3, 3, false, 56, false},  {24, 4, 6, false, -17, false},
      {24, 6, 1, false, 72, false}, {33, 2, 1, true, 60, true},    {34, 2, 1, true, 60, false},
      {33, 6, 1, true, 39, true},   {34, 6, 1, true, 39, false},
  };
  for (const Case& c : cases) {
    SetUp();
    stage = c.stage_number;
    GameObject& part = place_part(0, -100);
    part.kind = c.part_kind;
    part.reg4 = 256;  // aim register: straight down
    part.angle = 0;   // own heading: right
    GameObject* segment = spawn_bullet_at(0, 10, bullets, 0, 0, c.kind, part);
    ASSERT_NE(segment, nullptr);
    const int h = c.from_reg4 ? 256 : 0;
    run_frames(1);
    EXPECT_EQ(segment->angle, h) << "kind " << c.kind << " stage " << c.stage_number;
    EXPECT_EQ(segment->x, c.distance_px * 8 * cosine[h]) << "kind " << c.kind << " stage " << c.stage_number;
    EXPECT_EQ(segment->y, -100 * px + c.distance_px * 8 * sine[h]) << "kind " << c.kind;
    EXPECT_EQ(segment->hp, c.hurts ? 1 : 0) << "kind " << c.kind << " stage " << c.stage_number;
    EXPECT_LT(segment->anim_frame, 2);
    run_frames(1);
    EXPECT_GE(segment->anim_frame, 2) << "running out";
    // On the second frame it moves a further 1000 * cosine[h] / 100 outward along its heading.
    EXPECT_EQ(segment->x, c.distance_px * 8 * cosine[h] + 1000 * cosine[h] / 100) << "kind " << c.kind;
    TearDown();
  }
}

TEST_F(BulletsTest, BeamSegmentsGoAtOnceWhenThePartCutsOrDies) {
  struct Case { const char* name; int reg6, state; bool kept; };
  const Case cases[] = {
      {"cut with 1", 1, 2, false}, {"cut with 2", 2, 2, false}, {"part destroyed", 0, 3, false},
      {"other values leave it", 3, 2, true}};
  for (const Case& c : cases) {
    SetUp();
    GameObject& part = place_part(0, -100);
    part.reg4 = 256;
    for (int i = 0; i < 3; ++i) {
      spawn_bullet_at(0, 10, bullets, 0, 0, 9, part);
      run_frames(1);
    }
    ASSERT_EQ(count_kind(bullets, 9), 3);
    // reg6 1 or 2 cuts the beam and state 3 destroys the part; either one removes all three
    // segments at once, without the kind-0 burst that a cancel leaves.
    part.reg6 = c.reg6;
    part.state = c.state;
    run_frames(1);
    EXPECT_EQ(count_kind(bullets, 9), c.kept ? 3 : 0) << c.name;
    EXPECT_EQ(count_kind(bullets, 0), 0) << c.name << ": no vanishing animation";
    TearDown();
  }
}

TEST_F(BulletsTest, ColumnSegmentPoursStraightDownBelowItsPart) {
  struct Case { int variant, side_px; };
  for (const Case& c : {Case{3, 4}, Case{1, -4}}) {
    SetUp();
    stage = 4;
    GameObject& part = place_part(20, -200);
    // Variant 3 puts the column 4 px right of the part and variant 1 puts it 4 px left; in both it
    // starts 120 px below the part.
    part.variant = static_cast<std::int16_t>(c.variant);
    GameObject* column = spawn_bullet_at(100, 10, bullets, 0, 0, 26, part);
    run_frames(1);
    EXPECT_EQ(column->angle, 256);
    EXPECT_EQ(column->x, (20 + c.side_px) * px);
    EXPECT_EQ(column->y, -200 * px + 120 * px);
    EXPECT_EQ(column->box_w[0], 5);
    EXPECT_EQ(column->box_h[0], 35);
    run_frames(2);
    EXPECT_EQ(column->y, -200 * px + 120 * px + 2 * 1270) << "runs down at the spawn speed";
    // Destroying the part (state 3) removes the column within one frame.
    part.state = 3;
    run_frames(1);
    EXPECT_FALSE(contains(bullets, column));
    TearDown();
  }
}

// Harmless segments never meet the screen's edge rule, so each goes once it has run further out than
// its part could turn it back into view; a part that warns for a whole fight must not pile them up.
TEST_F(BulletsTest, HarmlessSegmentsGoOnceTheyHaveRunFarOut) {
  struct Case { int kind, stage_number; };
  for (const Case& c : {Case{24, 1}, Case{27, 4}}) {
    SetUp();
    stage = c.stage_number;
    GameObject& part = place_part(0, -200);
    part.kind = 1;
    GameObject* segment = spawn_bullet_at(0, 10, bullets, 0, 0, c.kind, part);
    ASSERT_NE(segment, nullptr);
    run_frames(700);
    EXPECT_TRUE(contains(bullets, segment)) << "kind " << c.kind << ": still within reach";
    run_frames(200);
    EXPECT_FALSE(contains(bullets, segment)) << "kind " << c.kind;
    TearDown();
  }
}

TEST_F(BulletsTest, ChainLinksShowSevenFramesAndTheHurtingOnesArmWhenLit) {
  struct Case { int kind; bool arms; };
  for (const Case& c : {Case{30, false}, Case{31, true}}) {
    SetUp();
    stage = 5;
    GameObject& part = place_part(0, -100);
    part.angle = 256;
    GameObject* link = spawn_bullet_at(0, 60, bullets, 0, 0, c.kind, part);  // 60 px out
    std::vector<int> hp;
    for (int i = 0; i < 7; ++i) {
      run_frames(1);
      ASSERT_TRUE(contains(bullets, link)) << "kind " << c.kind << " frame " << i + 1;
      hp.push_back(link->hp);
      // With the part heading 256, the link holds 60 * 8 * 127 = 60 * 1016 sub-pixels below it on
      // every frame.
      EXPECT_EQ(link->y, -100 * px + 60 * 8 * 127);
    }
    // hp is 0 on frames 1 and 2 and from frame 3 is 1 for kind 31 only; both kinds are gone on
    // frame 8.
    const int lit = c.arms ? 1 : 0;
    EXPECT_EQ(hp, (std::vector<int>{0, 0, lit, lit, lit, lit, lit})) << "kind " << c.kind;
    run_frames(1);
    EXPECT_FALSE(contains(bullets, link)) << "kind " << c.kind;
    TearDown();
  }
}

TEST_F(BulletsTest, GrowingBarGrowsFasterOnHardAndInsane) {
  const int steps[] = {1, 1, 2, 2};
  for (int d = 0; d < 4; ++d) {
    SetUp();
    stage = 4;
    difficulty = d;
    GameObject& bar = place(bullets, 25, 0, -100, 256, 100);
    run_frames(10);
    // After 10 frames the layer is 10 + 10 * step, so 20 on the easier two difficulties or 30 on
    // difficulty 2 and 3, with boxes of 30 * 44 / 100 = 13 by 30 * 6 / 100 = 1 on the faster pair.
    const int layer = 10 + 10 * steps[d];
    EXPECT_EQ(bar.layer, layer) << "difficulty " << d;
    EXPECT_EQ(bar.box_w[0], layer * 44 / 100);
    EXPECT_EQ(bar.box_h[0], layer * 6 / 100);
    TearDown();
  }
}

}  // namespace
}  // namespace tav::bullet_test
