// Stage 2's own enemy kinds and bosses, through the game's walks on the headless platform: what
// counts in counted_enemies, walkers and their gates, the wall cannons' beam and bars, the hatch's
// mines, the swoopers' turn, the spinner's last cross; the twin craft's end and the jump of the
// timeline; the gun platform's core that only fires what its lost neighbours unlock.
#include <gtest/gtest.h>

#include <array>

#include "bosses/bosses.h"
#include "objects/fixed_math.h"
#include "objects/object.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "shell/shell.h"
#include "stage/stage.h"
#include "stage_fixture.h"

namespace tav {
namespace {

// Takes pixel coordinates and scales them by px into the position units the game objects use.
void the_ship_at(int x_px, int y_px) {
  player_list.master.x = x_px * px;
  player_list.master.y = y_px * px;
}

// Adds stage 2 on top of the shared stage fixture. run moves stage_frame forward before each enemy
// update, because timed behaviours read it.
class Stage2Kinds : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    stage = 2;
  }
  static int count_bullets(const ObjectList& list, int kind) { return count_kind(list, kind); }
  static void run(int frames) {
    for (int i = 0; i < frames; ++i) {
      player_state.stage_frame += 1;
      update_enemies();
    }
  }
};

// Two of each kind are spawned after the list is cleared, so kinds 15 to 20 must count 2 each and
// kind 21 must count 0.
TEST_F(Stage2Kinds, KindsFifteenToTwentyEachCountOnce) {
  struct Case {
    int kind, counted;
  };
  for (const Case c : {Case{15, 1}, {16, 1}, {17, 1}, {18, 1}, {19, 1}, {20, 1}, {21, 0}}) {
    clear_list(enemies);
    spawn_enemy(c.kind, 0, -100);
    spawn_enemy(c.kind, 40, -100);
    update_enemies();  // set up, alive: counted from this frame
    EXPECT_EQ(enemy_field.counted_enemies, 2 * c.counted) << "kind " << c.kind;
  }
}

// Difficulties 0 to 3 give speeds of 12, 28, 44 and 55. A walker at x 100 heads 512, and walkers
// at x -100 or 0 head 0. With scroll speed 1024, the two updates leave y at 1024.
TEST_F(Stage2Kinds, WalkersMarchAwayFromTheirSideAtTheDifficultysPace) {
  struct Case {
    int difficulty, x_px, heading, speed;
  };
  for (const Case c : {Case{0, 100, 512, 12}, {1, -100, 0, 28}, {2, 100, 512, 44}, {3, 0, 0, 55}}) {
    clear_list(enemies);
    difficulty = c.difficulty;
    stage_clock.scroll_speed = 1024;
    GameObject* w = spawn_enemy(15, c.x_px, 0);
    update_enemies();
    update_enemies();
    EXPECT_EQ(w->angle2, c.heading) << "difficulty " << c.difficulty;
    EXPECT_EQ(w->speed, c.speed);
    EXPECT_EQ(w->y, 1024) << "it rides the scrolling ground";
  }
}

// With the ground still, gate kind 18 sends a walker every gap frames: 50, 30, 20 and 15 by
// difficulty. After 2 + 4 * gap frames that makes five walkers. Fast scrolling afterwards removes
// the gate.
TEST_F(Stage2Kinds, WalkerGateKeepsSendingWalkersUntilItScrollsAway) {
  struct Case {
    int difficulty, gap;
  };
  for (const Case c : {Case{0, 50}, {1, 30}, {2, 20}, {3, 15}}) {
    clear_list(enemies);
    difficulty = c.difficulty;
    stage_clock.scroll_speed = 0;
    spawn_enemy(18, -250, 0);
    run(2 + 4 * c.gap);  // set-up frame, then walkers at ages 0, gap, 2 gap, 3 gap, 4 gap
    EXPECT_EQ(count_kind(enemies, 15), 5) << "difficulty " << c.difficulty;
  }
  stage_clock.scroll_speed = 1024 * 64;  // fast enough to carry it past the culling line
  run(20);
  EXPECT_EQ(count_kind(enemies, 18), 0) << "culled below the field, its only end";
}

// Between D(150) and D(230) the cannon at x 226 casts one kind-34 sighting bullet per frame, and
// up to D(320) one kind-33 beam piece per frame. Clearing child_bullets every frame makes the sums
// count emissions per frame.
TEST_F(Stage2Kinds, RightWallCannonSightsThenFiresItsBeamLeftAcrossTheField) {
  difficulty = 1;
  GameObject* cannon = spawn_enemy(16, 226, 0);
  update_enemies();
  // Reset after the set-up update so the silent window is measured from frame 0.
  player_state.stage_frame = 0;
  int sighting = 0, beam = 0;
  for (int f = 0; f < D(320); ++f) {
    player_state.stage_frame = f;
    clear_list(child_bullets);
    update_enemies();
    sighting += count_kind(child_bullets, 34);
    beam += count_kind(child_bullets, 33);
    if (f < D(150)) {
      EXPECT_EQ(list_length(child_bullets), 0) << "silent at " << f;
    }
  }
  EXPECT_EQ(sighting, D(230) - D(150));
  EXPECT_EQ(beam, D(320) - D(230));
  EXPECT_EQ(cannon->reg4, 512) << "the beam's heading: leftward";
}

// On easy the left cannon at x -226, at frame R(80), emits one kind-23 bar heading 0 at x -211,
// which is 15 pixels toward the field.
TEST_F(Stage2Kinds, LeftWallCannonSendsGrowingBarsRight) {
  difficulty = 0;
  spawn_enemy(16, -226, 0);
  update_enemies();
  player_state.stage_frame = R(80);
  update_enemies();
  ASSERT_EQ(count_kind(child_bullets, 23), 1);
  const GameObject* bar = child_bullets.first;
  EXPECT_EQ(bar->angle, 0);
  EXPECT_EQ(bar->x, -211 * px);
}

// With scrolling stopped, stage_frame is set to R(48) * 3 to reach the hatch's opening. Within 40
// frames anim_frame peaks at 4 and falls back to 0, and exactly one kind-5 mine leaves heading
// 768.
TEST_F(Stage2Kinds, HatchOpensLetsOneMineOutNorthAndCloses) {
  stage_clock.scroll_speed = 0;
  GameObject* hatch = spawn_enemy(17, 0, 0);
  update_enemies();
  player_state.stage_frame = R(48) * 3;
  int most_open = 0, launch_heading = -1;
  for (int f = 0; f < 40; ++f) {
    update_enemies();
    player_state.stage_frame += 1;
    most_open = std::max(most_open, hatch->anim_frame);
    // The newest spawn sits at the list's tail. The first kind-5 tail seen gives the launch
    // heading.
    if (launch_heading < 0 && enemies.last->kind == 5) launch_heading = enemies.last->angle;
  }
  EXPECT_EQ(most_open, 4);
  EXPECT_EQ(hatch->anim_frame, 0) << "closed again";
  EXPECT_EQ(count_kind(enemies, 5), 1);
  EXPECT_EQ(launch_heading, 768) << "out northward";
}

// reg0 goes from 0 to 1 while braking, then to 2 once turned. Kind 19 must brake past 80 pixels on
// either side and kind 20 below y 80. Both must end aimed at the ship at (0, 200) and must have
// fired kind-3 shots.
TEST_F(Stage2Kinds, SwoopersBrakeOnceAcrossThenTurnOnTheShip) {
  struct Case {
    int kind, x_px, y_px, heading;
  };
  the_ship_at(0, 200);
  for (const Case c : {Case{19, 200, -100, 512}, {19, -200, -100, 0}, {20, 230, -200, 256}}) {
    clear_list(enemies);
    clear_list(bullets);
    GameObject* s = spawn_enemy(c.kind, c.x_px, c.y_px, c.heading);
    int braked_at_x = 0, braked_at_y = 0;
    // Stops once the swooper has turned, or after 300 frames.
    for (int f = 0; f < 300 && s->reg0 != 2; ++f) {
      player_state.stage_frame += 1;
      update_enemies();
      // A braked_at_x of 0 means nothing has been recorded yet, so the position is taken on the
      // first frame with reg0 at 1.
      if (s->reg0 == 1 && braked_at_x == 0) {
        braked_at_x = s->x / px;
        braked_at_y = s->y / px;
      }
    }
    if (c.kind == 19) {
      EXPECT_GT(std::abs(braked_at_x), 80) << "past the far side before braking";
    } else {
      EXPECT_GT(braked_at_y, 80) << "swooper B brakes low on the field";
    }
    EXPECT_EQ(s->reg0, 2);
    EXPECT_EQ(s->angle2, aim_angle(0, 200 * px, s->x, s->y)) << "heading at the ship";
    EXPECT_GT(count_kind(bullets, 3), 0) << "aimed shots while braking";
  }
}

// Spinner kind 21, destroyed with hp -1, adds no score. The next update shows four kind-4 shots.
TEST_F(Stage2Kinds, SpinnerShotDownLeavesACrossOfTurningShots) {
  GameObject* s = spawn_enemy(21, 0, 0, 256);
  update_enemies();
  s->hp = -1;
  destroy_enemy(*s);
  EXPECT_EQ(player_state.player_score, 0) << "spinners are worth nothing";
  update_enemies();
  EXPECT_EQ(count_kind(bullets, 4), 4);
}

// ---- bosses ----------------------------------------------------------------------------------------

class Stage2Bosses : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    stage = 2;
    // Position (0, 0) also holds for the platform tests.
    the_ship_at(0, 0);  // inside the twin craft's loop, below the platform
  }
  // Returns the first live part of the kind, or nullptr. Tests dereference the result directly, so
  // the part must exist.
  static GameObject* boss_of_kind(int kind) {
    for (GameObject* o = bosses.first; o; o = o->next)
      if (o->kind == kind && o->state != 0) return o;
    return nullptr;
  }
  // The lane timers are counted down here too, because these loops do not run a whole stage frame.
  static void run_bosses(int frames) {
    for (int i = 0; i < frames; ++i) {
      player_state.stage_frame += 1;
      update_bosses();
      count_lane_timers_down();
    }
  }
  // hp is set below zero before destroy_boss_part, as a shot-down part would have it.
  static void shoot_down(GameObject& part) {
    part.hp = -1;
    destroy_boss_part(part);
  }
};

// Both destruction orders are run. The first update sets phase 8, stops the scroll and sets the
// clock to 3000. One loss gives phase 9 and speed 48 for the survivor. Both losses give phase 10,
// the jump's scroll distance, the three restored speeds, a clock of 100000 and an empty boss list.
TEST_F(Stage2Bosses, TwinCraftStopTheStageAndResumeItAtTheJumpOnceBothAreGone) {
  struct Case {
    int first_kind, second_kind;
  };
  for (const Case c : {Case{21, 22}, {22, 21}}) {
    clear_list(bosses);
    enemy_field.boss_phase = 10;
    stage_clock.scroll_speed = 1024;
    spawn_scored(256, bosses, 21, -144 * px, -300 * px);
    spawn_scored(256, bosses, 22, 144 * px, 300 * px);
    update_bosses();
    EXPECT_EQ(enemy_field.boss_phase, 8);
    EXPECT_EQ(stage_clock.scroll_speed, 0) << "the plateau stops";
    EXPECT_EQ(enemy_field.boss_time, 3000);
    run_bosses(30);
    shoot_down(*boss_of_kind(c.first_kind));
    run_bosses(200);
    EXPECT_EQ(enemy_field.boss_phase, 9) << "one half gone";
    EXPECT_EQ(stage_clock.scroll_speed, 0) << "the stage waits for the other";
    if (c.first_kind == 21) {
      EXPECT_EQ(boss_of_kind(21)->state, 4) << "A's wreck waits";
    }
    EXPECT_EQ(boss_of_kind(c.second_kind)->speed, 48) << "alone, it speeds up";
    shoot_down(*boss_of_kind(c.second_kind));
    run_bosses(200);
    EXPECT_EQ(enemy_field.boss_phase, 10);
    EXPECT_EQ(stage_clock.scroll_distance, 239880);
    EXPECT_EQ(stage_clock.scroll_speed, 1024);
    EXPECT_EQ(stage_clock.layer_speed, 341);
    EXPECT_EQ(stage_clock.ground_speed, 512);
    EXPECT_EQ(enemy_field.boss_time, 100000);
    EXPECT_EQ(bosses.first, nullptr);
  }
}

// Controller kind 1 builds core 6, parts 7, 8 and 9, and part 2. Over two R(250) cycles both core
// part_frames stay 0. After part 7 falls only part_frame[0] rises, reaching 3. After gun 9 falls,
// four spinners appear, then ten after R(16) frames, and still ten after another R(16).
TEST_F(Stage2Bosses, PlatformCoreFiresOnlyWhatItsLostNeighboursUnlock) {
  difficulty = 1;
  spawn_scored(256, bosses, 1, 0, -360 * px);
  update_bosses();
  GameObject* core = boss_of_kind(6);
  ASSERT_NE(core, nullptr);
  ASSERT_NE(boss_of_kind(7), nullptr);
  ASSERT_NE(boss_of_kind(8), nullptr);
  ASSERT_NE(boss_of_kind(9), nullptr);
  ASSERT_NE(boss_of_kind(2), nullptr);
  const int cycle = R(250);
  run_bosses(cycle * 2);
  EXPECT_EQ(core->part_frame[0] + core->part_frame[1], 0) << "both cannons shut while the pods live";
  EXPECT_EQ(count_kind(enemies, 21), 0) << "no spinners while the gun lives";

  shoot_down(*boss_of_kind(7));  // the left pod
  int left_open = 0, right_open = 0;
  for (int f = 0; f < cycle * 2; ++f) {
    run_bosses(1);
    left_open = std::max(left_open, core->part_frame[0]);
    right_open = std::max(right_open, core->part_frame[1]);
  }
  EXPECT_EQ(left_open, 3) << "the left cannon opens";
  EXPECT_EQ(right_open, 0) << "the right one stays shut";

  shoot_down(*boss_of_kind(9));  // the gun
  // Steps until the first spinners appear, capped at R(200) + 2 frames.
  for (int f = 0; f < R(200) + 2 && count_kind(enemies, 21) == 0; ++f) run_bosses(1);
  EXPECT_EQ(count_kind(enemies, 21), 4) << "four spinners first";
  run_bosses(R(16));
  EXPECT_EQ(count_kind(enemies, 21), 10) << "then six";
  run_bosses(R(16));
  EXPECT_EQ(count_kind(enemies, 21), 10) << "and the launch ends";
}

TEST_F(Stage2Bosses, PlatformClimbsHigherWhileItsGunLives) {
  struct Case {
    bool gun_alive;
    int highest_px;
  };
  // With the gun alive the highest point is about -300 pixels; without it, about -230. Each allows
  // 20 pixels either way.
  for (const Case c : {Case{true, -300}, {false, -230}}) {
    clear_list(bosses);
    // The ship in the middle: the platform wants to sit 320 pixels above it, higher than it may.
    spawn_scored(256, bosses, 1, 0, -360 * px);
    update_bosses();
    GameObject* controller = boss_of_kind(1);
    if (!c.gun_alive) shoot_down(*boss_of_kind(9));
    int highest = 0;
    for (int f = 0; f < 2000; ++f) {
      run_bosses(1);
      // Only frames with reg0 at 1 are measured. highest starts at 0 and keeps the smallest y
      // seen.
      if (controller->reg0 == 1) highest = std::min(highest, controller->y / px);
    }
    EXPECT_GE(highest, c.highest_px - 20) << (c.gun_alive ? "gun alive" : "gun gone");
    EXPECT_LE(highest, c.highest_px + 20);
  }
}

}  // namespace
}  // namespace tav
