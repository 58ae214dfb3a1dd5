// Direction tables, angle operations, attack intervals and the random sequence.
#include <gtest/gtest.h>

#include "objects/fixed_math.h"
#include "player/player.h"
#include "services/run_state.h"

namespace tav {
namespace {

TEST(ObjectsMath, TableEntriesAreTakenOneStepAheadAndTruncated) {
  struct Case { const char* name; int value; int expected; };
  const Case cases[] = {
      {"cosine[0]", cosine[0], 127},     {"cosine[255]", cosine[255], 0},
      {"cosine[256]", cosine[256], 0},   {"cosine[511]", cosine[511], -128},
      {"cosine[1023]", cosine[1023], 128}, {"sine[255]", sine[255], 128},
      {"sine[256]", sine[256], 127},     {"sine[767]", sine[767], -128},
      {"sine[0]", sine[0], 0},           {"sine read as entry i + 1024", cosine[1024 + 300], sine[300]},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
}

TEST(ObjectsMath, BuildTablesRebuildsTheSameValues) {
  const auto before = cosine;
  cosine.fill(0);
  build_tables();
  EXPECT_EQ(cosine, before);
}

TEST(ObjectsMath, WrapAngleAlwaysLandsInOneTurn) {
  const int cases[][2] = {{-1, 1023}, {1024, 0}, {-1025, 1023}, {2048, 0}, {0, 0}, {1023, 1023}, {-2049, 1023}};
  for (const auto& c : cases) EXPECT_EQ(wrap_angle(c[0]), c[1]) << c[0];
}

TEST(ObjectsMath, AimAngleCoversEveryQuadrantAndTheAxes) {
  struct Case { int tx, ty, fx, fy, expected; };
  const Case cases[] = {
      {0, 1024, 0, 0, 255},           // straight below, one pixel
      {0, -1024, 0, 0, 769},          // straight above
      {0, 1, 0, 0, 128},              // one sub-pixel below: dx taken as 1
      {5000, 7000, 5000, 7000, 0},    // same point
      {102400, 102400, 0, 0, 128},    // right and down
      {-102400, -102400, 0, 0, 640},  // left and up
      {102400, -102400, 0, 0, 896},   // right and up
      {-102400, 102400, 0, 0, 384},   // left and down
      {-1024, 0, 0, 0, 512},          // straight left
      {1024, 0, 0, 0, 0},             // straight right
      {10240, 20480, 10240, 0, 255},  // from an offset origin
  };
  for (const Case& c : cases)
    EXPECT_EQ(aim_angle(c.tx, c.ty, c.fx, c.fy), c.expected) << c.tx << "," << c.ty << " from " << c.fx << "," << c.fy;
}

TEST(ObjectsMath, TurnTowardTakesTheShortWayAndLimitsTheStep) {
  struct Case { int step, target, current, expected; };
  const Case cases[] = {
      {8, 1000, 10, 2},    // backwards through 0
      {600, 600, 88, 600}, // exactly opposite: the sign of target - current, forwards
      {8, 88, 600, 592},   // exactly opposite the other way
      {8, 12, 10, 12},     // within one step
      {8, 5, 1020, 4},     // forwards through 0
      {0, 300, 100, 100},  // no turning at all
  };
  for (const Case& c : cases)
    EXPECT_EQ(turn_toward(c.step, c.target, c.current), c.expected) << c.step << " " << c.target << " " << c.current;
}

TEST(ObjectsMath, OffsetsAlongAndAcrossAHeading) {
  struct Case { int heading, side, fwd, base, x, y; };
  const Case cases[] = {
      {256, 0, 10, 0, 0, 10160},                               // straight down: cosine[256] is 0
      {0, 0, 10, 500, 10 * 127 * 8 + 500, 10 * 0 * 8 + 500},  // ahead, with a base
      {768, 10, 0, 0, 10 * cosine[512] * 8, 10 * sine[512] * 8},    // positive side: the unit's left
      {768, -10, 0, 0, 10 * cosine[0] * 8, 10 * sine[0] * 8},       // negative side: its right
      {-256, 0, 1, 0, cosine[768] * 8, sine[768] * 8},              // heading wrapped first
  };
  for (const Case& c : cases) {
    EXPECT_EQ(offset_x(c.heading, c.side, c.fwd, c.base), c.x) << c.heading << " side " << c.side;
    EXPECT_EQ(offset_y(c.heading, c.side, c.fwd, c.base), c.y) << c.heading << " side " << c.side;
  }
  EXPECT_LT(offset_x(768, 10, 0, 0), 0) << "facing up, the left side is screen left";
}

TEST(ObjectsMath, AttackIntervalsScaleWithRankAndDifficulty) {
  struct Case { char which; int n, rank, diff, expected; };
  const Case cases[] = {
      {'R', 100, 200, 0, 174},  // 3600 / 41 = 87, x 12 / 6
      {'D', 100, 0, 3, 74},     // 3600 / 32 = 112, x 12 / 18
      {'R', 40, 0, 1, 54},      // 45 x 12 / 10
      {'R', 100, 19, 2, 96},    // rank 19 still in the first band
      {'R', 100, 20, 2, 93},    // 3600 / 33 = 109, x 12 / 14
      {'D', 100, 200, 1, 87},
      {'R', 1, 0, 0, 3},        // never below 3
      {'D', 0, 0, 0, 3},
  };
  for (const Case& c : cases) {
    player_state.rank_level = c.rank;
    difficulty = c.diff;
    EXPECT_EQ(c.which == 'R' ? R(c.n) : D(c.n), c.expected) << c.which << "(" << c.n << ") rank " << c.rank << " difficulty " << c.diff;
  }
}

TEST(ObjectsMath, RandomSequenceRestartsWithTheSeed) {
  seed_random(1);
  EXPECT_EQ(random(), 41);
  EXPECT_EQ(random(), 18467);
  EXPECT_EQ(random(), 6334);
  for (int i = 0; i < 10000; ++i) {
    const int r = random();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, 32767);
  }
  seed_random(1);
  EXPECT_EQ(random(), 41);
}

TEST(ObjectsMath, ModIsNeverNegative) {
  const int cases[][3] = {{-1, 4, 3}, {-8, 4, 0}, {7, 4, 3}, {-1025, 1024, 1023}};
  for (const auto& c : cases) EXPECT_EQ(mod(c[0], c[1]), c[2]) << c[0] << " mod " << c[1];
}

}  // namespace
}  // namespace tav
