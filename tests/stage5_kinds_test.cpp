// Stage 5's own enemy kinds: carriers and the way they take their heading and leave late in the
// stage, the lanes they mark, turrets that fire only while their carrier holds, the heavy carrier's
// arrival, bouncers' rebounds and the wave director's rhythm.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "objects/fixed_math.h"
#include "player/player.h"
#include "stage_fixture.h"

namespace tav {
namespace {

// Each test spawns a stage 5 enemy with spawn_enemy and steps the enemy list with update_enemies,
// then reads headings, speeds, layers, lane timers and the bullets made. SetUp builds on
// StageFixture: it sets stage 5, makes the ship invulnerable at x 0 and 200 pixels down, and puts
// the scroll at 1000, well before the 4400 that the late-stage test uses. turret_of returns the
// first enemy whose parent is the given carrier, or nullptr.
class FoundryKinds : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    stage = 5;
    player_state.invulnerable_timer = 1 << 30;  // nothing here is about ramming
    ship().x = 0;
    ship().y = 200 * px;
    stage_clock.scroll_distance = 1000;
  }
  static GameObject& ship() { return player_list.master; }

  static GameObject* turret_of(const GameObject* carrier) {
    for (GameObject* o = enemies.first; o; o = o->next)
      if (parent_of(*o) == carrier) return o;
    return nullptr;
  }
};

TEST_F(FoundryKinds, ACarrierHeadsAwayFromTheEdgeItEntersByAndCarriesItsTurret) {
  struct Case {
    int kind, y_px, heading, turret_kind;
  };
  // Negative y enters from the top and gets heading 256, while positive y enters from the bottom
  // and gets 768; kind 16 carries a kind 15 turret and kind 18 carries kind 17.
  const Case cases[] = {{16, -300, 256, 15}, {16, 300, 768, 15}, {18, -300, 256, 17}, {18, 260, 768, 17}};
  for (const Case& c : cases) {
    clear_list(enemies);
    GameObject* carrier = spawn_enemy(c.kind, 0, c.y_px, 0);
    update_enemies();
    EXPECT_EQ(carrier->angle2, c.heading) << "kind " << c.kind << " at y " << c.y_px;
    const GameObject* turret = turret_of(carrier);
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->kind, c.turret_kind);
    EXPECT_EQ(turret->layer, 98) << "turrets cannot be shot";
  }
}

TEST_F(FoundryKinds, LateInTheFirstHalfACarrierBrakesAndSinksAwayWithItsTurretSilent) {
  // At 4400 instead of the fixture's 1000, the carrier takes its late-stage path.
  stage_clock.scroll_distance = 4400;
  GameObject* carrier = spawn_enemy(16, 0, -200, 0);
  update_enemies();
  int slowest = carrier->speed, fastest = 0, frames = 0;
  // The loop is bounded at 2000 frames and ends when the carrier leaves the list or its state is
  // no longer 2.
  while (in_list(enemies, carrier) && carrier->state == 2 && frames < 2000) {
    update_enemies();
    frames += 1;
    slowest = std::min(slowest, carrier->speed);
    fastest = std::max(fastest, carrier->speed);
    // The heading stays 256 the whole way, so the sinking comes from a change of speed, not a
    // turn.
    EXPECT_EQ(carrier->angle2, 256) << "frame " << frames;
  }
  EXPECT_EQ(slowest, 0) << "it brakes to a stop";
  EXPECT_EQ(fastest, 40) << "then sinks away downward, speeding up to 40";
  EXPECT_GT(carrier->y, 240 * px) << "out through the bottom";
  EXPECT_EQ(list_length(bullets), 0) << "its turret never fired";
}

TEST_F(FoundryKinds, TheTurretOfACarrierFiresOnlyWhileItHolds) {
  for (int d : {0, 1}) {
    clear_list(enemies);
    clear_list(bullets);
    difficulty = d;
    GameObject* carrier = spawn_enemy(16, 0, -150, 0);
    int fired_before_holding = 0, lances = 0, fans = 0;
    for (int i = 0; i < 400; ++i) {
      const int before = list_length(bullets);
      update_enemies();
      // Bullets added on any frame where reg0 is not 1 after the update are counted as fired
      // before the carrier holds.
      if (carrier->reg0 != 1) fired_before_holding += list_length(bullets) - before;
    }
    // Kind 5 bullets count as lances, and every other bullet counts as a fan.
    for (const GameObject* b = bullets.first; b; b = b->next) (b->kind == 5 ? lances : fans) += 1;
    EXPECT_EQ(fired_before_holding, 0) << "difficulty " << d;
    EXPECT_GT(lances, 0) << "difficulty " << d;
    if (d == 0) {
      EXPECT_EQ(fans, 0) << "no sweeping fans on easy";
    } else {
      EXPECT_GT(fans, 0) << "sweeping fans from normal up";
    }
  }
}

TEST_F(FoundryKinds, CarriersMarkTheirLanesForTwentyFrames) {
  struct Case {
    int kind, x_px, y_px, lane;
  };
  // There are five lanes: 0, 2 and 4 are chosen by x, and 1 and 3 by y.
  const Case cases[] = {
      {16, -200, -100, 0}, {16, 0, -100, 2}, {20, 200, -100, 4},  // left, centre, right
      {24, 0, -100, 1},    {24, 0, 100, 3},                       // kind 24 marks upper and lower halves
  };
  for (const Case& c : cases) {
    clear_list(enemies);
    // The timers are zeroed for each case, so only this carrier's mark can read 20 and every other
    // lane must read 0.
    lane_timer = {};
    spawn_enemy(c.kind, c.x_px, c.y_px, 256);
    update_enemies();
    for (int lane = 0; lane < 5; ++lane)
      EXPECT_EQ(lane_timer[static_cast<std::size_t>(lane)], lane == c.lane ? 20 : 0)
          << "kind " << c.kind << " at (" << c.x_px << ", " << c.y_px << ") lane " << lane;
  }
}

TEST_F(FoundryKinds, AHeavyCarrierSlowsToTwelveThenHoldsNineHundredFramesBeforeBackingOff) {
  GameObject* carrier = spawn_enemy(20, 0, -300, 256);
  update_enemies();
  // Its first update sets speed 28, so slowing to 12 takes 16 steps.
  ASSERT_EQ(carrier->speed, 28);
  int frames_to_hold = 0;
  // reg0 leaves 0 when the hold begins; 200 frames bound the wait.
  while (carrier->reg0 == 0 && frames_to_hold < 200) {
    update_enemies();
    frames_to_hold += 1;
  }
  EXPECT_EQ(carrier->speed, 12);
  // 16 steps at one every 4 frames make 64 frames, and three fewer are counted by this loop, which
  // gives 61.
  EXPECT_EQ(frames_to_hold, 16 * 4 - 3) << "one step every 4th frame of its age";
  int held = 0;
  // reg0 at 1 is the hold, and it must last exactly 900 updates.
  while (carrier->reg0 == 1 && held < 2000) {
    update_enemies();
    held += 1;
  }
  EXPECT_EQ(held, 900);
  for (int i = 0; i < 100; ++i) update_enemies();
  // A negative speed along the same heading carries it back the way it came.
  EXPECT_LT(carrier->speed, 0) << "it backs away the way it came";
  EXPECT_EQ(carrier->part_image[0], 20);
  EXPECT_EQ(carrier->part_x[0], -58 * px);
  EXPECT_EQ(carrier->part_y[1], -21 * px);
}

TEST_F(FoundryKinds, BouncersMirrorTheirHeadingAtTheWallsAndLeaveByTheBottom) {
  struct Case {
    int x_px, y_px, heading, expected;
  };
  // In these cases a side wall turns heading h into 512 - h modulo 1024 (896 becomes 640), and the
  // top wall turns it into 1024 - h (896 becomes 128).
  const Case cases[] = {
      {239, 0, 128, 384},    // right wall, going down-right: now down-left
      {-239, 0, 384, 128},   // left wall
      {239, 0, 896, 640},    // right wall, going up-right: now up-left
      {0, -239, 896, 128},   // top wall, going up-right: now down-right
      {0, -239, 640, 384},   // top wall, going up-left
      {0, 239, 128, 128},    // the bottom lets it go
      {100, 0, 128, 128},    // nothing to rebound from
  };
  for (const Case& c : cases) {
    clear_list(enemies);
    GameObject* b = spawn_enemy(25, c.x_px, c.y_px, c.heading);
    update_enemies();
    // Three more updates give the rebound time to show in angle2.
    for (int i = 0; i < 3; ++i) update_enemies();
    EXPECT_EQ(b->angle2, c.expected) << "at (" << c.x_px << ", " << c.y_px << ") heading " << c.heading;
    EXPECT_EQ(b->angle, 256) << "its face stays down";
  }
}

TEST_F(FoundryKinds, TheWaveDirectorSendsBouncersFromTheEdgesBombCarriersAndItemPairs) {
  GameObject* director = spawn_enemy(26, 0, 0, 0);
  // Each key pairs the object with its generation, so a reused slot that holds a new object counts
  // as new.
  std::set<std::pair<const GameObject*, std::uint32_t>> seen{{director, director->generation}};
  int bouncing = 0, bomb_carriers = 0;
  std::vector<int> items;
  // The test drives player_state.stage_frame itself, one step per update, for 2400 frames.
  for (player_state.stage_frame = 1; player_state.stage_frame <= 2400; ++player_state.stage_frame) {
    update_enemies();
    for (const GameObject* o = enemies.first; o; o = o->next) {
      if (!seen.insert({o, o->generation}).second) continue;  // met before
      if (o->kind == 25 || o->kind == 27 || o->kind == 29) {
        bouncing += 1;
        EXPECT_TRUE(std::abs(o->x) >= 240 * px || std::abs(o->y) >= 240 * px) << "kind " << o->kind << " from an edge";
        // The heading minus 128 must be a multiple of 256, for example 128, 384, 640 or 896.
        EXPECT_EQ(mod(o->angle2 - 128, 256), 0) << "on a diagonal";
      }
      if (o->kind == 2) bomb_carriers += 1;
      if (o->kind == 13) items.push_back(o->drop - 1);
    }
  }
  // 2400 frames divided by 600 gives 4 bomb carriers.
  EXPECT_EQ(bomb_carriers, 4) << "every 600 frames";
  EXPECT_EQ(items, (std::vector<int>{2, 2, 3, 3})) << "pairs at 900 and 2100, their items cycling";
  // More than 24 in 2400 frames means waves come more often than once every 100 frames.
  EXPECT_GT(bouncing, 24) << "waves come faster than every 100 frames";
}

}  // namespace
}  // namespace tav
