// The boss framework through stage 1's bosses: gauge, clock multiplier, parts breaking away,
// the end of a fight by core, by time, and the mid-boss's jump to the second half.
#include <gtest/gtest.h>

#include "bosses/boss_kit.h"
#include "bosses/bosses.h"
#include "objects/object.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "shell/shell.h"
#include "stage/stage.h"
#include "stage_fixture.h"

namespace tav {
namespace {

// One pixel in the object coordinates these tests use, so -490 * px places a controller 490 pixels
// along negative y.
constexpr int px = 1024;

class BossTest : public ::testing::Test {
 protected:
  // Each test starts on stage 1 at difficulty 1, with the stage at rest.
  void SetUp() override {
    start_stage_at_rest(1, 1);
  }

  // Parts exist only after the first update, so tests that look up parts must spawn through this
  // and not through spawn_scored alone.
  GameObject* spawn_controller(int kind) {
    GameObject* c = spawn_scored(256, bosses, kind, 0, -490 * px);
    update_bosses();  // initialisation: the parts are appended and initialised in the same walk
    return c;
  }

  // Walks the whole bosses list for the child of parent whose variant is the slot; nullptr when
  // none matches, so callers assert before dereferencing.
  GameObject* part_in_slot(const GameObject* parent, int slot) {
    for (GameObject* o = bosses.first; o; o = o->next)
      if (parent_of(*o) == parent && o->variant == slot) return o;
    return nullptr;
  }

  // Stops early once the list is empty, so a fight that ends before n frames runs no further
  // updates.
  void run_frames(int n) {
    for (int i = 0; i < n && bosses.first; ++i) update_bosses();
  }
};

TEST(BossScoreMultiplier, FollowsTheFightClock) {
  struct Case {
    int time, total, layer, expected;
  };
  // Halving the time left takes the multiplier from 31 to 8, and one frame less gives 7, so these
  // cases pin the rounding at that step.
  const Case cases[] = {
      {2999, 3000, 100, 31},  // just started
      {1500, 3000, 100, 8},   // half time
      {1499, 3000, 100, 7},
      {0, 3000, 100, 1},      // time out: raised to the floor of 1
  };
  for (const Case& c : cases) {
    headless::reset();
    stage = 2;  // no boss behaviours yet: only the shared rules run
    // Phase 9 with a clock is the timed fight; the next test uses phase 10 for the untimed case.
    enemy_field.boss_phase = 9;
    enemy_field.boss_time = c.time;
    enemy_field.boss_time_total = c.total;
    GameObject* o = spawn_scored(256, bosses, 3, 0, 0);
    // State 2 is the live fight; from 3 on, these tests treat an object as dying or retreating.
    o->state = 2;
    o->layer = c.layer;
    update_bosses();
    EXPECT_EQ(o->score_mult, c.expected) << "time " << c.time;
    // Empties the list so the next case updates only its own object.
    clear_list(bosses);
  }
}

TEST(BossScoreMultiplier, DecaysOutsideATimedFightByHitPoints) {
  headless::reset();
  stage = 2;
  enemy_field.boss_phase = 10;
  enemy_field.boss_time = enemy_field.boss_time_total = 100000;
  GameObject* o = spawn_scored(256, bosses, 3, 0, 0);
  o->state = 2;
  o->layer = 100;
  o->hp_max = 20000;  // one step every 20000 * 10 / 1000 + 2 = 202 frames
  // Ages 202 and 404 are multiples of the 202-frame step and must drop the multiplier by one; 201
  // and 203 must leave it.
  for (int age : {201, 202, 203, 404}) {
    o->age = age;
    int before = o->score_mult;
    update_bosses();
    EXPECT_EQ(before - o->score_mult, age % 202 == 0 ? 1 : 0) << "age " << age;
  }
}

TEST_F(BossTest, WarshipSpawnsItsPartsAndFeedsTheGaugeFromItsCore) {
  GameObject* c = spawn_controller(1);
  // The controller plus seven parts in slots 0 to 6, each marked 1 on the controller.
  EXPECT_EQ(list_length(bosses), 8);
  for (int slot = 0; slot <= 6; ++slot) EXPECT_EQ(c->marks[slot], 1) << slot;
  EXPECT_EQ(boss_state.boss_count, 1);
  EXPECT_EQ(enemy_field.boss_phase, 9);
  EXPECT_EQ(enemy_field.boss_time, 3000);
  EXPECT_EQ(boss_state.gauge_hp_max[0], 0) << "the core's first frame clears the gauge";
  update_bosses();
  EXPECT_EQ(boss_state.gauge_hp_max[0], 40000);
  GameObject* core = part_in_slot(c, 0);
  ASSERT_NE(core, nullptr);
  core->hp -= 1000;  // other parts' damage must not move the gauge
  part_in_slot(c, 1)->hp -= 5000;
  update_bosses();
  // 40000 - 1000 = 39000; the arm's 5000 is ignored, and the second gauge stays 0 with one boss.
  EXPECT_EQ(boss_state.gauge_hp[0], 39000);
  EXPECT_EQ(boss_state.gauge_hp[1], 0);
}

TEST_F(BossTest, APartShotDownBreaksAwayWithScoreAndNoItem) {
  GameObject* c = spawn_controller(1);
  GameObject* pod = part_in_slot(c, 3);
  ASSERT_NE(pod, nullptr);
  enemy_field.boss_time = enemy_field.boss_time_total - 1;  // the fight's first frame
  update_bosses();
  EXPECT_EQ(pod->score_mult, 31);
  // Forced to 32 so the award is 4 * 32 * 5000 / 24 = 26666 under integer division.
  pod->score_mult = 32;
  int score_before = player_state.player_score;
  pod->hp = -1;
  destroy_boss_part(*pod);
  EXPECT_EQ(player_state.player_score - score_before, 4 * 32 * 5000 / 24);
  EXPECT_EQ(list_length(popups), 3);  // the sign and two digits
  // Within three frames the controller clears the pod's mark, and no item appears.
  run_frames(3);
  EXPECT_EQ(c->marks[3], 0);
  EXPECT_EQ(list_length(items), 0);
  EXPECT_EQ(c->state, 2) << "losing a pod does not end the fight";
}

TEST_F(BossTest, CoreShotDownEndsTheFightAndTheStage) {
  GameObject* c = spawn_controller(1);
  GameObject* core = part_in_slot(c, 0);
  GameObject* arm = part_in_slot(c, 1);
  core->hp = -1;
  destroy_boss_part(*core);
  int score_after_core = player_state.player_score;
  update_bosses();  // the core's death clears its mark
  update_bosses();
  EXPECT_EQ(c->state, 3);
  EXPECT_EQ(arm->state, 3) << "parts follow the controller into death";
  EXPECT_LT(boss_state.cutin_pos, 481) << "the victory cut-in moves";
  bool finished = false;
  // Bounded at 260 updates; the fight counts as finished when the bosses list empties.
  for (int i = 0; i < 260 && !finished; ++i) {
    update_bosses();
    finished = bosses.first == nullptr;
  }
  EXPECT_TRUE(finished);
  EXPECT_EQ(enemy_field.boss_phase, 0);
  EXPECT_EQ(boss_state.boss_count, 0);
  EXPECT_EQ(player_state.player_score, score_after_core) << "parts dying with their boss award nothing";
}

TEST_F(BossTest, TimeRunningOutRetreatsWithoutTheCutIn) {
  GameObject* c = spawn_controller(1);
  // A clock at 0 times the fight out on the next update.
  enemy_field.boss_time = 0;
  update_bosses();
  for (GameObject* o = bosses.first; o; o = o->next) EXPECT_GE(o->state, 3) << "kind " << o->kind;
  for (int i = 0; i < 150; ++i) update_bosses();
  // 481 is the resting position, since the core test sees the moving cut-in below it.
  EXPECT_EQ(boss_state.cutin_pos, 481);
  EXPECT_EQ(player_state.player_score, 0);
  run_frames(300);
  EXPECT_EQ(enemy_field.boss_phase, 0);
  (void)c;
}

TEST_F(BossTest, MidBossDeathJumpsToTheSecondHalf) {
  // Kind 21 is the mid-boss; its death sets the scroll distance to 120000 and a 100000 clock, as
  // the untimed case uses.
  GameObject* c = spawn_controller(21);
  EXPECT_EQ(list_length(bosses), 8);  // controller, two side pods, core and its four guns
  GameObject* core = part_in_slot(c, 0);
  ASSERT_NE(core, nullptr);
  core->hp = -1;
  destroy_boss_part(*core);
  run_frames(200);
  EXPECT_EQ(bosses.first, nullptr);
  EXPECT_EQ(enemy_field.boss_phase, 10);
  EXPECT_EQ(stage_clock.scroll_distance, 120000);
  EXPECT_EQ(enemy_field.boss_time, 100000);
  EXPECT_EQ(enemy_field.boss_time_total, 100000);
  // 491520 is 480 * px on each side.
  EXPECT_EQ(boss_state.bounce_wall_left, -491520) << "a dead laser pod puts its wall back";
  EXPECT_EQ(boss_state.bounce_wall_right, 491520);
}

TEST_F(BossTest, NoBossOnceTheStageBossIsDestroyed) {
  enemy_field.boss_phase = 0;
  // With the stage boss gone (phase 0), spawning is refused outright.
  EXPECT_EQ(spawn_scored(256, bosses, 1, 0, -490 * px), nullptr);
  enemy_field.boss_phase = 10;
  GameObject* c = spawn_controller(21);
  ASSERT_NE(c, nullptr);
  // A mid-boss already on screen when the phase drops to 0 retreats on the next update.
  enemy_field.boss_phase = 0;
  update_bosses();
  for (GameObject* o = bosses.first; o; o = o->next) EXPECT_GE(o->state, 3) << "kind " << o->kind;
}

TEST_F(BossTest, DashGoesAwayFromALostArm) {
  struct Case {
    bool left_alive, right_alive;
    int x, expected_heading;
  };
  // The dash heads at 512 or 0. With both arms or neither, x decides: below 1 gives 512. Both lost
  // at 5 * px gives 0, like x = 1.
  const Case cases[] = {
      {false, true, 50 * px, 512},
      {true, false, -50 * px, 0},
      {true, true, 0, 512},  // x below 1 counts as the left side
      {true, true, 1, 0},
      {false, false, 5 * px, 0},
  };
  for (const Case& k : cases) {
    // Clears the previous case's controller and parts so only this case's controller runs.
    clear_list(bosses);
    GameObject* c = spawn_controller(1);
    c->marks[1] = k.left_alive;
    c->marks[2] = k.right_alive;
    c->x = k.x;
    c->reg0 = 1;  // fighting
    c->reg6 = 1;  // the dash
    c->reg4 = 0;
    c->speed = 1;
    update_bosses();
    EXPECT_EQ(c->angle2, k.expected_heading) << k.left_alive << k.right_alive << " x " << k.x;
  }
}

// The standing bursts of the death sequences each throw four pieces of debris (effect kind 3);
// the falling corner and wreck bursts throw one piece of another kind.
TEST_F(BossTest, DeathBurstsThrowFourPiecesOfDebris) {
  struct Case {
    const char* name;
    void (*death)(GameObject&);
    int state_time;  // on entry
    int hp;
  };
  const Case cases[] = {
      {"part, first frame", part_death, 0, -1},
      {"part, last frame", part_death, 1, -1},
      {"core", core_death, 0, -1},
      {"core timed out", core_death, 4, 100},
      {"stage controller, last frame", stage_controller_death, 200, 0},
      {"mid-boss controller, last frame", [](GameObject& o) { mid_controller_death(o, 120000); }, 80, 0},
  };
  for (const Case& c : cases) {
    // Emptied per case so the counts cover one death call only.
    clear_list(effects);
    // A bare object in state 3, not spawned, so each death function runs from the given state_time
    // and hp alone.
    GameObject& o = *append_object(bosses);
    o.state = 3;
    o.state_time = c.state_time;
    o.hp = c.hp;
    c.death(o);
    int standing = 0, debris = 0;
    for (const GameObject* e = effects.first; e; e = e->next) {
      // A standing burst is an effect of kind 0 to 2 with zero speed; exactly one must come per
      // call.
      standing += e->kind <= 2 && e->speed == 0;
      debris += e->kind == 3;
    }
    EXPECT_EQ(standing, 1) << c.name;
    EXPECT_EQ(debris, 4) << c.name;
    clear_list(bosses);
  }
}

}  // namespace
}  // namespace tav
