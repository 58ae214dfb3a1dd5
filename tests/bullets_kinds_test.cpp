// The bullet kinds every stage shares, each by its defining motion over a few frames.
#include <vector>

#include "bullets_fixture.h"

namespace tav::bullet_test {
namespace {

TEST_F(BulletsTest, AcceleratingKindsRampUpInTwentiethsWithoutClamp) {
  struct Case { int stage_number, kind; };
  // The same motion appears under different kind numbers on different stages, so each case sets
  // its stage; kind 25, for one, accelerates only on stage 6.
  const Case cases[] = {{1, 0}, {1, 7}, {1, 8}, {5, 27}, {6, 25}, {6, 32}};
  for (const Case& c : cases) {
    SetUp();
    stage = c.stage_number;
    GameObject& b = place(bullets, c.kind, 0, -200, 0, 1000);
    run_frames(1);
    EXPECT_EQ(b.state, 2) << "kind " << c.kind;
    // The step is speed / 20 + 1 = 1000 / 20 + 1 = 51, and vx follows as 51 * 127 / 100 = 64.
    EXPECT_EQ(b.reg0, 51) << "kind " << c.kind;
    EXPECT_EQ(b.vx, 51 * 127 / 100) << "kind " << c.kind;
    run_frames(19);
    // Twenty steps of 51 reach 1020, which is 20 past the speed of 1000, and five more frames
    // leave it there rather than clamping it back.
    EXPECT_EQ(b.reg0, 1020) << "kind " << c.kind << " overshoots by less than a step";
    run_frames(5);
    EXPECT_EQ(b.reg0, 1020) << "kind " << c.kind;
    TearDown();
  }
}

TEST_F(BulletsTest, SlowingKindsStopTurnAtTheShipAndStartAgainAsTheirFollowUp) {
  struct Case { int stage_number, kind, follow; bool upright; };
  const Case cases[] = {{1, 4, 7, false}, {1, 6, 8, false}, {6, 29, 32, true}, {6, 31, 32, true}};
  for (const Case& c : cases) {
    SetUp();
    stage = c.stage_number;
    park_ship(100, 100);
    GameObject& b = place(bullets, c.kind, 0, -100, 256, 2000);
    // The slowing runs from the 2000 given to place, not from this overwritten speed: 2000 minus
    // 50 a frame reaches 0 on the 40th active frame.
    b.speed = 1300;  // the scaled speed the follow-up accelerates to
    run_frames(1);
    EXPECT_EQ(b.reg0, 2000 - 50) << "kind " << c.kind << " slows by 50 a frame";
    run_frames(39);
    EXPECT_EQ(b.reg0, 0) << "kind " << c.kind << " stands after 40 active frames";
    EXPECT_EQ(b.kind, c.kind);
    // The 41st frame swaps in the follow-up kind, back in state 1 and aimed at the ship at (100,
    // 100) px.
    run_frames(1);
    EXPECT_EQ(b.kind, c.follow) << "kind " << c.kind;
    EXPECT_EQ(b.state, 1);
    EXPECT_EQ(b.angle, aim_angle(100 * px, 100 * px, b.x, b.y)) << "kind " << c.kind;
    run_frames(1);
    EXPECT_EQ(b.state, 2);
    // The follow-up's first step is 1300 / 20 + 1 = 66; only the stage 6 follow-ups set hidden to
    // 10000.
    EXPECT_EQ(b.reg0, 1300 / 20 + 1) << "kind " << c.kind << " accelerates again";
    EXPECT_EQ(b.hidden == 10000, c.upright) << "kind " << c.kind;
    TearDown();
  }
}

TEST_F(BulletsTest, HomingMissileTurnsByTheDifficultyLimitForItsFirst119Frames) {
  const int limits[] = {3, 4, 5, 6};
  for (int d = 0; d < 4; ++d) {
    SetUp();
    difficulty = d;
    park_ship(0, 200);  // straight below
    // The missile heads 0 with the ship straight below, so the first frame turns it toward 256 by
    // exactly the difficulty's limit, from 3 up to 6.
    GameObject& missile = place(bullets, 12, 0, -200, 0, 100);
    run_frames(1);
    EXPECT_EQ(missile.angle, limits[d]) << "difficulty " << d;
    run_frames(118);
    const int heading_at_119 = missile.angle;
    // Moving the ship after 119 frames must not change the heading any more.
    park_ship(-200, -100);  // somewhere else entirely
    run_frames(30);
    EXPECT_EQ(missile.angle, heading_at_119) << "difficulty " << d << ": flies straight from then on";
    EXPECT_EQ(count_kind(bullets, 13), 11) << "one puff a frame, each living 11 frames";
    TearDown();
  }
}

TEST_F(BulletsTest, TrailPuffShowsFramesOneToSixOverElevenFramesAndHurts) {
  GameObject* puff = &place(bullets, 13, 0, 0, 256, 0);
  std::vector<int> frames;
  for (int i = 0; i < 11; ++i) {
    run_frames(1);
    ASSERT_TRUE(contains(bullets, puff)) << "frame " << i + 1;
    frames.push_back(puff->anim_frame);
    EXPECT_EQ(puff->hp, 1);
  }
  // Image 1 shows for one frame and each image from 2 to 6 for two frames; hp stays 1 throughout,
  // and the puff is gone on the 12th frame.
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6}));
  run_frames(1);
  EXPECT_FALSE(contains(bullets, puff));
}

TEST_F(BulletsTest, BouncerBouncesOnlyOffAPublishedWall) {
  struct Case {
    const char* name;
    int wall_left, wall_right;  // sub-pixels
    int x_px, heading, expected;
  };
  // The bounce mirrors the heading about the vertical, 512 - 416 = 96 and back. A wall at -360 px
  // (-368640) is ignored while one sub-pixel nearer is used, and a bouncer at or past a used wall
  // turns only when heading toward it.
  const Case cases[] = {
      {"left wall at -200 px", -200 * px, 491520, -200, 416, 96},
      {"left wall, heading away from it", -200 * px, 491520, -200, 96, 96},
      {"left wall not yet reached", -200 * px, 491520, -199, 416, 416},
      {"right wall at +200 px", -491520, 200 * px, 200, 96, 416},
      {"walls idle at 480 px", -491520, 491520, -239, 416, 416},
      {"left wall just beyond reach", -368640, 491520, -360, 416, 416},
      {"left wall just within reach", -368639, 491520, -360, 416, 96},
  };
  for (const Case& c : cases) {
    SetUp();
    boss_state.bounce_wall_left = c.wall_left;
    boss_state.bounce_wall_right = c.wall_right;
    GameObject& b = place(bullets, 14, c.x_px, 0, c.heading, 300);
    b.x = c.x_px * px;
    run_frames(1);
    EXPECT_EQ(b.angle, c.expected) << c.name;
    // vx is expected to be 56 * cosine of the new heading, whatever speed place gave.
    EXPECT_EQ(b.vx, 56 * cosine[c.expected]) << c.name << ": always 7 px a frame";
    EXPECT_EQ(count_kind(bullets, 15), 1) << c.name << ": one puff a frame";
    TearDown();
  }
}

TEST_F(BulletsTest, GrenadeBurstsIntoThreeShardsPerDirectionOnAWall) {
  GameObject& grenade = place(bullets, 20, 0, -100, 32, 400);
  run_frames(3);
  EXPECT_EQ(grenade.hp, 2) << "whole while it meets no ground";
  EXPECT_EQ(count_kind(bullets, 21), 0);

  // The wall is put on the grenade's current pixel position so that the next frame finds ground
  // under it.
  place_wall(grenade.x / px, grenade.y / px, 10);
  run_frames(1);
  EXPECT_EQ(grenade.hp, 0);
  EXPECT_EQ(grenade.anim_frame, 5);
  // There are 24 shards: 8 headings 128 apart starting from the grenade's 32, each fired at 1600,
  // 1500 and 1400, in list order right after the grenade.
  ASSERT_EQ(count_kind(bullets, 21), 24);
  const int speeds[] = {1600, 1500, 1400};
  int i = 0;
  for (const GameObject* s = grenade.next; s != nullptr; s = s->next, ++i) {
    const int heading = wrap_angle(32 + 128 * (i / 3));
    EXPECT_EQ(s->angle, heading) << "shard " << i;
    EXPECT_EQ(s->reg3, speeds[i % 3]) << "shard " << i;
    EXPECT_EQ(s->vx, cosine[heading] * speeds[i % 3] / 100) << "shard " << i;
  }
  run_frames(13);
  EXPECT_EQ(count_kind(bullets, 20), 0) << "the grenade itself plays out its burst";
}

TEST_F(BulletsTest, WallBarGrowsInAndRidesTheGround) {
  stage_clock.scroll_speed = 1024;
  GameObject& bar = place(bullets, 23, 0, -100, 256, 200);
  const int y0 = bar.y;
  run_frames(1);
  EXPECT_EQ(bar.layer, 15);
  // With scroll_speed 1024, the bar moves by its own vy plus one pixel of scroll each frame.
  EXPECT_EQ(bar.y - y0, bar.vy + 1024);
  run_frames(20);
  EXPECT_EQ(bar.layer, 100);
  EXPECT_EQ(bar.box_w[0], 11);
  EXPECT_EQ(bar.box_h[0], 48);
}

TEST_F(BulletsTest, KindsWithoutABehaviourWaitAndNeverHurt) {
  struct Case { int stage_number, kind; };
  const Case cases[] = {{1, 10}, {1, 11}, {1, 16}, {1, 17}, {1, 18}, {1, 19},
                        {1, 25}, {3, 33}, {2, 37}, {4, 30}, {5, 35}, {6, 38}};
  for (const Case& c : cases) {
    SetUp();
    stage = c.stage_number;
    // The ship sits on the bullet, so lives staying at 3 shows that these kinds never hit it.
    park_ship(0, 0);
    GameObject& b = place(bullets, c.kind, 0, 0, 0, 800);
    run_frames(5);
    EXPECT_EQ(b.state, 1) << "stage " << c.stage_number << " kind " << c.kind;
    EXPECT_EQ(b.x, 0) << "stage " << c.stage_number << " kind " << c.kind;
    EXPECT_EQ(lives, 3) << "stage " << c.stage_number << " kind " << c.kind;
    TearDown();
  }
}

}  // namespace
}  // namespace tav::bullet_test
