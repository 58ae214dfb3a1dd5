// Bombs thrown by bosses and the blasts they burst into.
#include <vector>

#include "bullets_fixture.h"

namespace tav::bullet_test {
namespace {

// Appends a bomb to `bombs` as it is left when thrown: state 1, kind 1, the pixel position scaled
// to sub-pixels by px, and the heading used as given without wrap_angle.
GameObject& throw_bomb(int x_px, int y_px, int heading) {
  GameObject& bomb = *append_object(bombs);
  bomb.state = 1;
  bomb.kind = 1;
  bomb.x = x_px * px;
  bomb.y = y_px * px;
  bomb.angle = heading;
  return bomb;
}

// Throw distance is the ship's distance held to 90..360 px; reg2 is that over 3 times 16 and timer
// is reg2 over 32. For 200 px: 200 / 3 = 66, 66 * 16 = 1056, 1056 / 32 = 33 frames, and vy is 33 *
// sine[256].
TEST_F(BulletsTest, ThrownBombAimsNoNearerThan90NorFurtherThan360Pixels) {
  struct Case { int ship_distance_px, throw_px; };
  const Case cases[] = {{600, 360}, {361, 360}, {200, 200}, {89, 90}, {0, 90}};
  for (const Case& c : cases) {
    SetUp();
    park_ship(0, -300 + c.ship_distance_px);
    GameObject& bomb = throw_bomb(0, -300, 256);
    update_bombs();
    EXPECT_EQ(bomb.state, 2) << c.ship_distance_px;
    EXPECT_EQ(bomb.reg0, c.throw_px) << c.ship_distance_px;
    EXPECT_EQ(bomb.reg2, c.throw_px / 3 * 16) << c.ship_distance_px;
    EXPECT_EQ(bomb.timer, c.throw_px / 3 * 16 / 32) << c.ship_distance_px;
    EXPECT_EQ(bomb.vy, bomb.timer * sine[256]) << c.ship_distance_px;
    TearDown();
  }
}

TEST_F(BulletsTest, ThrownBombRisesFallsAndBurstsNearWhereTheShipWas) {
  park_ship(0, 100);
  GameObject& bomb = throw_bomb(0, -200, 256);
  std::vector<int> heights;
  int frames = 0;
  // The 500-frame cap ends the loop if the bomb never bursts; each image is recorded once, and
  // only while the bomb is still kind 1.
  while (bomb.kind == 1 && frames < 500) {
    update_bombs();
    frames += 1;
    if (bomb.kind == 1 && (heights.empty() || heights.back() != bomb.anim_frame))
      heights.push_back(bomb.anim_frame);
  }
  ASSERT_EQ(bomb.kind, 2) << "it bursts";
  EXPECT_EQ(heights, (std::vector<int>{1, 2, 3, 4, 5}));
  // The ship is 300 px below the throw point, inside the 90..360 range, so the burst is expected
  // within 50 px of where the ship was.
  const int flown_px = (bomb.y / px) + 200;
  EXPECT_GT(flown_px, 250);
  EXPECT_LT(flown_px, 350);
  EXPECT_EQ(bomb.reg0, 5) << "the blast starts small";
  EXPECT_EQ(bomb.age, 0);
}

TEST_F(BulletsTest, BlastGrowsShowsItsLastThreeImagesAndGoesAfterFiftyFrames) {
  GameObject* blast = spawn_blast(bombs, 0, 0);
  ASSERT_NE(blast, nullptr);
  struct Step { int frame, image; };
  const Step steps[] = {{1, 0}, {35, 0}, {36, 1}, {40, 1}, {41, 2}, {45, 2}, {46, 3}, {50, 3}};
  int frame = 0;
  for (const Step& s : steps) {
    while (frame < s.frame) {
      update_bombs();
      frame += 1;
    }
    ASSERT_TRUE(contains(bombs, blast)) << "frame " << s.frame;
    EXPECT_EQ(blast->anim_frame, s.image) << "frame " << s.frame;
  }
  EXPECT_EQ(blast->reg0, 40) << "full size";
  EXPECT_EQ(blast->box_w[0], 180);
  // The 51st update removes the blast; contains only compares addresses, so the pointer is not
  // read after the record leaves the list.
  update_bombs();
  EXPECT_FALSE(contains(bombs, blast));
}

TEST_F(BulletsTest, OtherBombKindsDoNothing) {
  GameObject& odd = throw_bomb(10, 10, 0);
  odd.kind = 3;
  update_bombs();
  EXPECT_EQ(odd.state, 1);
  EXPECT_EQ(odd.x, 10 * px);
}

}  // namespace
}  // namespace tav::bullet_test
