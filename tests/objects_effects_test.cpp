// Explosion bursts, sparks and the effect walk: counts, random draws, lifetimes, slowing,
// the ground ride and the emitters.
#include <gtest/gtest.h>

#include <vector>

#include "objects/effects.h"
#include "objects/fixed_math.h"
#include "services/sound.h"
#include "stage/stage.h"

namespace tav {
namespace {

// Effects fixture. Ground speed is 0, so effects move only under their own velocity unless a test
// sets it, and random is seeded with 1 so draws repeat. TearDown clears the effects and checks
// that no live objects remain anywhere.
class ObjectsEffects : public ::testing::Test {
 protected:
  void SetUp() override {
    stage_clock.ground_speed = 0;
    seed_random(1);
  }
  void TearDown() override {
    clear_list(effects);
    EXPECT_EQ(live_object_count(), 0);
  }

  // Records the first n draws after seeding with 1, then reseeds, so the code under test draws the
  // same sequence and each field can be matched to its draw.
  static std::vector<int> draws(int n) {
    seed_random(1);
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(random());
    seed_random(1);
    return out;
  }

  static int count_kind(int kind) {
    int n = 0;
    for (const GameObject* e = effects.first; e != nullptr; e = e->next) n += e->kind == kind;
    return n;
  }

  // Updates until no effect of the kind is left; returns how many updates that took (capped).
  static int updates_until_gone(int kind) {
    int frames = 0;
    while (count_kind(kind) > 0 && frames < 1000) {
      update_effects();
      ++frames;
    }
    return frames;
  }
};

// spawn_burst makes the main explosion first, then debris. Counts of 8 and 7 both give four
// pieces, 1 gives one, and 0 gives none. 10008 gives the same four as 8. Every effect carries the
// full count as its variant, and all start in state 1 at the burst point.
TEST_F(ObjectsEffects, BurstMakesAMainExplosionAndHalfTheCountInDebris) {
  struct Case { int count, debris, look; };
  const Case cases[] = {{8, 4, 8}, {10008, 4, 10008}, {7, 4, 7}, {1, 1, 1}, {0, 0, 0}};
  for (const Case& c : cases) {
    const GameObject* main = spawn_burst(effects, 1024, 2048, 10, 12, 3, 1, c.count);
    ASSERT_EQ(list_length(effects), 1 + c.debris) << c.count;
    EXPECT_EQ(main, effects.first);
    EXPECT_EQ(main->kind, 1);
    EXPECT_EQ(main->speed, 12);
    EXPECT_EQ(main->angle, 256);
    EXPECT_EQ(main->vx, 12 * cosine[256]);
    EXPECT_EQ(main->vy, 12 * 127);
    for (const GameObject* e = effects.first; e != nullptr; e = e->next) {
      EXPECT_EQ(e->variant, c.look) << c.count;
      EXPECT_EQ(e->state, 1);
      EXPECT_EQ(e->x, 1024);
      EXPECT_EQ(e->y, 2048);
    }
    clear_list(effects);
  }
}

// A count of 4 gives two pieces, and each piece takes three draws in order: timer r % 4, angle r %
// 1024, and speed 20 + r % 6. Its velocity is speed times the table entries. The main explosion
// draws nothing, so the next draw after the burst is r[6].
TEST_F(ObjectsEffects, DebrisDrawsTimerAngleAndSpeedInThatOrder) {
  const std::vector<int> r = draws(7);
  spawn_burst(effects, 0, 0, 20, 0, 3, 0, 4);
  const GameObject* piece = effects.first->next;
  for (int i = 0; i < 2; ++i, piece = piece->next) {
    EXPECT_EQ(piece->kind, 3);
    EXPECT_EQ(piece->timer, r[3 * i] % 4);
    EXPECT_EQ(piece->angle, r[3 * i + 1] % 1024);
    EXPECT_EQ(piece->speed, 20 + r[3 * i + 2] % 6);
    EXPECT_EQ(piece->vx, piece->speed * cosine[piece->angle]);
    EXPECT_EQ(piece->vy, piece->speed * sine[piece->angle]);
  }
  EXPECT_EQ(random(), r[6]) << "exactly six draws were taken";
}

// set_sound_cooldowns sets the starting cooldowns. A debris speed of 20 sets cooldown 31 to 2 and
// a speed of 19 leaves it at 0. After one tick it is 1, and a second loud burst leaves it at 1.
TEST_F(ObjectsEffects, HeavyBurstSoundWaitsForItsCooldown) {
  set_sound_cooldowns();
  spawn_burst(effects, 0, 0, 19, 0, 3, 0, 2);
  EXPECT_EQ(sound_state.sound_cooldown[31], 0) << "only debris speed 20 is loud";
  spawn_burst(effects, 0, 0, 20, 0, 3, 0, 2);
  EXPECT_EQ(sound_state.sound_cooldown[31], 2);
  tick_sound_cooldowns();
  spawn_burst(effects, 0, 0, 20, 0, 3, 0, 2);
  EXPECT_EQ(sound_state.sound_cooldown[31], 1) << "a second burst one frame later does not restart it";
}

// Every type but 17 makes four sparks; 17 makes one. Each spark draws an angle r % 512 and then a
// speed of 4 + r % 32 (4 to 35). Types 1000 and 1009 double that speed. Only types 9, 16 and 19
// add a flash (kinds 5, 6 and 7) after the sparks, keeping the given angle at speed 0.
TEST_F(ObjectsEffects, SparksByType) {
  struct Case { int type, sparks, flash_kind; int speed_factor; };
  const Case cases[] = {
      {1, 4, -1, 1}, {17, 1, -1, 1}, {9, 4, 5, 1}, {16, 4, 6, 1}, {19, 4, 7, 1}, {1000, 4, -1, 2},
      {1009, 4, -1, 2},  // the hit flashes belong to 9, 16 and 19 only
  };
  for (const Case& c : cases) {
    const std::vector<int> r = draws(8);
    spawn_sparks(effects, 100, 200, c.type, 333);
    ASSERT_EQ(list_length(effects), c.sparks + (c.flash_kind >= 0 ? 1 : 0)) << c.type;
    const GameObject* e = effects.first;
    for (int i = 0; i < c.sparks; ++i, e = e->next) {
      EXPECT_EQ(e->kind, 3);
      EXPECT_EQ(e->angle, r[2 * i] % 512) << c.type;
      EXPECT_EQ(e->speed, (4 + r[2 * i + 1] % 32) * c.speed_factor) << c.type;
      EXPECT_GE(e->speed, 4 * c.speed_factor);
      EXPECT_LE(e->speed, 35 * c.speed_factor);
    }
    if (c.flash_kind >= 0) {
      EXPECT_EQ(e->kind, c.flash_kind);
      EXPECT_EQ(e->angle, 333);
      EXPECT_EQ(e->speed, 0);
    }
    clear_list(effects);
  }
  // Type 500 makes only a kind 8 flash at angle 256. Since the next draw is still the first after
  // seed 1, it took no draws.
  seed_random(1);
  spawn_sparks(effects, 5, 6, 500, 0);
  ASSERT_EQ(list_length(effects), 1);
  EXPECT_EQ(effects.first->kind, 8);
  EXPECT_EQ(effects.first->angle, 256);
  EXPECT_EQ(random(), 41) << "the warp flash draws nothing";
}

// With a count of 0, only the main effect of the given kind exists. Kinds 9 and -1 are gone after
// a single update. Emitters (100 to 102) last 16 updates.
TEST_F(ObjectsEffects, EachKindLivesForItsAnimation) {
  struct Case { int kind, frames; };
  const Case cases[] = {{0, 48}, {1, 48}, {2, 36}, {3, 25}, {4, 48}, {5, 25}, {6, 25}, {7, 25},
                        {8, 30}, {100, 16}, {101, 16}, {102, 16}, {9, 1}, {-1, 1}};
  for (const Case& c : cases) {
    spawn_burst(effects, 0, 0, 0, 0, 0, c.kind, 0);
    const int frames = updates_until_gone(c.kind);
    EXPECT_EQ(frames, c.frames) << "kind " << c.kind;
    clear_list(effects);
  }
}

// While its timer runs, a piece stays in state 1 and does not move. On update wait + 1 it turns to
// state 2, and its y becomes 8 * 127 from its own speed plus the 682 ground ride.
TEST_F(ObjectsEffects, WaitingPiecesStandStillUntilTheirTimerRunsOut) {
  stage_clock.ground_speed = 682;
  for (int wait : {0, 3}) {
    GameObject* e = spawn_burst(effects, 0, 0, 0, 8, 0, 0, 0);
    e->timer = wait;
    for (int i = 0; i < wait; ++i) {
      update_effects();
      EXPECT_EQ(e->state, 1);
      EXPECT_EQ(e->y, 0) << "still waiting after update " << i + 1;
    }
    update_effects();
    EXPECT_EQ(e->state, 2);
    EXPECT_EQ(e->y, 8 * 127 + 682) << "moves and rides the ground on update " << wait + 1;
    EXPECT_EQ(e->anim_tick, 1);
    clear_list(effects);
  }
}

// Sampling every fourth update shows speed 12 dropping by one per image and stopping at 2. After
// 44 updates the explosion is on image 11.
TEST_F(ObjectsEffects, ExplosionsSlowOneStepPerImageDownToTwo) {
  GameObject* e = spawn_burst(effects, 0, 0, 0, 12, 0, 0, 0);
  std::vector<int> speeds;
  for (int frame = 1; frame <= 44; ++frame) {
    update_effects();
    if (frame % 4 == 0) speeds.push_back(e->speed);
  }
  EXPECT_EQ(speeds, (std::vector<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 2}));
  EXPECT_EQ(e->anim_frame, 11);
  EXPECT_EQ(e->anim_steps, 11);
}

// An emitter (kind 101) at speed 16 flying right drops a standing kind 1 explosion on frames 8 and
// 16. Each drop is at the emitter's x on that frame and carries the emitter's look. The emitter is
// gone after frame 16, matching its 16-update life.
TEST_F(ObjectsEffects, EmitterLeavesTwoExplosionsAlongItsPath) {
  for (int look : {0, 10000}) {
    GameObject* emitter = spawn_burst(effects, 0, 0, 0, 16, 0, 101, look);
    emitter->angle = 0;  // flies right
    std::vector<int> drop_frames;
    std::vector<int> drop_x;
    for (int frame = 1; frame <= 16; ++frame) {
      const int dropped = count_kind(1);
      update_effects();
      if (count_kind(1) > dropped) {
        drop_frames.push_back(frame);
        drop_x.push_back(effects.last->x);
        EXPECT_EQ(effects.last->variant, look);
        EXPECT_EQ(effects.last->speed, 0) << "a standing explosion";
      }
    }
    const int step = 16 * cosine[0];
    EXPECT_EQ(drop_frames, (std::vector<int>{8, 16}));
    EXPECT_EQ(drop_x, (std::vector<int>{8 * step, 16 * step}));
    EXPECT_EQ(count_kind(101), 0) << "the emitter is gone after its 16th frame";
    EXPECT_EQ(count_kind(1), 2);
    clear_list(effects);
  }
}

}  // namespace
}  // namespace tav
