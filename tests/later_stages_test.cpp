// The later stages where a number or a rule is easy to get subtly wrong: which enemies take the big
// death and where its corner bursts land, hit boxes read as full sizes, culling margins, what rides
// the ground while dying, the enemy bomb on easy, the platform turret's muzzle, the orrery's satellites and lean, the giant's
// two-frame start and its parts' deaths, the demon's wait, the crab's gun volleys, the drifting
// core's death bursts, the battleship's doors and the warship's part headings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "bosses/boss_kit.h"
#include "bosses/bosses.h"
#include "bullets/bullets.h"
#include "objects/effects.h"
#include "objects/fixed_math.h"
#include "objects/object.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "shell/shell.h"
#include "stage/enemy_kinds.h"
#include "stage/ground_objects.h"
#include "stage/stage.h"
#include "stage/stage_profile.h"
#include "stage_fixture.h"
#include "stages/stage5/barge.h"

namespace tav {
namespace {

// Stage fixture whose start can be called inside a loop. It re-runs StageFixture::SetUp so each
// case begins from fresh state.
class LaterStages : public StageFixture {
 protected:
  // Sets the stage and difficulty after the reset. A 1 << 20 invulnerability timer keeps the ship
  // at (0, 200) from being hurt during a case.
  void start(int stage_number, int difficulty_level = 1) {
    StageFixture::SetUp();
    stage = stage_number;
    difficulty = difficulty_level;
    player_state.invulnerable_timer = 1 << 20;
    player_list.master.x = 0;
    player_list.master.y = 200 * px;
  }

  // Counts only objects whose state is nonzero, so state-0 objects left in the list are not
  // counted. The bool comparison adds 0 or 1.
  static int count(const ObjectList& list, int kind) {
    int n = 0;
    for (const GameObject* o = list.first; o; o = o->next) n += o->kind == kind && o->state != 0;
    return n;
  }
  // Returns the first object of the kind with a nonzero state, or nullptr if there is none.
  static GameObject* first_of(const ObjectList& list, int kind) {
    for (GameObject* o = list.first; o; o = o->next)
      if (o->kind == kind && o->state != 0) return o;
    return nullptr;
  }

  // Counts every effect, whatever its kind or state.
  static int effect_count() {
    int n = 0;
    for (const GameObject* o = effects.first; o; o = o->next) ++n;
    return n;
  }

  // Effects placed exactly at (±d, ±d) pixels from (x, y): each corner burst is an explosion and
  // its piece of debris.
  static int corner_effects(int x, int y, int d_px) {
    // Both offsets are compared as absolute sub-pixel distances to d_px * px, so all four corners
    // count. Four corners with two effects each give 8.
    int n = 0;
    for (const GameObject* o = effects.first; o; o = o->next)
      n += std::abs(o->x - x) == d_px * px && std::abs(o->y - y) == d_px * px;
    return n;
  }

  // Looks up the part's behaviour through stage_profile(stage), so the global stage must already
  // be set (start does this). One call runs one frame of that part alone, without update_bosses.
  static void run_boss_kind(int kind, GameObject& o) {
    const BossKind k = stage_profile(stage).boss_kind(kind);
    ASSERT_NE(k.behaviour, nullptr);
    k.behaviour(o);
  }
};

// ---- enemies ------------------------------------------------------------------------------------

TEST_F(LaterStages, OnlyTheKindsWhoseRowsSaySoTakeTheBigDeath) {
  // corner_px is the distance checked. An expected count of 0 means no effects land on those
  // corners, and 8 means four corner bursts.
  struct Case {
    int stage, kind, corner_px, corner_effects;
  };
  const Case cases[] = {
      {3, 17, 32, 0}, {3, 20, 32, 0},  // bombers: the standard death
      {5, 20, 60, 0}, {5, 22, 60, 0}, {5, 27, 32, 0}, {5, 29, 60, 0},
      {6, 20, 56, 0}, {6, 24, 56, 0},
      {5, 24, 48, 8},  // carrier C: the big death at the usual corners
      {5, 16, 24, 8},  // carrier: its own corners
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage) + " kind " + std::to_string(c.kind));
    // start runs per case, so each enemy begins on a fresh stage.
    start(c.stage);
    GameObject* e = spawn_scored(256, enemies, c.kind, 0, -100 * px);
    ASSERT_NE(e, nullptr);
    update_enemies();
    ASSERT_EQ(e->state, 2);
    // Effects are cleared so that only those made by the forced death are counted.
    clear_list(effects);
    e->state = 3;
    e->state_time = 0;
    // The position is kept because the object is freed before the effects are checked.
    const int x = e->x, y = e->y;
    for (int i = 0; i < 4; ++i) update_enemies();  // both deaths end within three frames; `e` is freed then
    EXPECT_EQ(corner_effects(x, y, c.corner_px), c.corner_effects);
  }
}

// box_w[0] and box_h[0] must equal the row values unchanged after the first update; for example,
// stage 5 kind 20 gets 41 by 14.
TEST_F(LaterStages, EnemyBoxesAreFullSizesAndMarginsAsTheirRowsGive) {
  struct Case {
    int stage, kind, half_w, half_h;
  };
  for (const Case c : {Case{5, 16, 13, 19}, {5, 18, 13, 19}, {5, 20, 41, 14}, {5, 22, 41, 14}}) {
    start(c.stage);
    GameObject* e = spawn_scored(256, enemies, c.kind, 0, -100 * px);
    update_enemies();
    EXPECT_EQ(e->box_w[0], c.half_w) << c.kind;
    EXPECT_EQ(e->box_h[0], c.half_h) << c.kind;
  }
  // The margin is read straight from the stage 6 profile row, without spawning anything.
  EXPECT_EQ(stage_profile(6).enemy_kind(23).margin_px, 120) << "the ring turret";
}

// Each stage 3 rider in state 3 still moves down by exactly the scroll speed, 1024 sub-pixels, in
// one update.
TEST_F(LaterStages, CloudRidersKeepRidingWhileTheyDie) {
  for (int kind : {16, 17, 19, 21}) {
    start(3);
    GameObject* e = spawn_scored(256, enemies, kind, 0, -100 * px);
    update_enemies();
    e->state = 3;
    e->state_time = 0;
    stage_clock.scroll_speed = 1024;
    const int y = e->y;
    update_enemies();
    EXPECT_EQ(e->y - y, 1024) << "kind " << kind;
  }
}

// The stage frame is set to 7 so that the single kind 23 child bullet can only come from the
// cannon's own age.
TEST_F(LaterStages, LeftWallCannonCountsItsOwnAge) {
  start(2);
  player_state.stage_frame = 7;  // not a beat of the stage's clock
  GameObject* cannon = spawn_scored(256, enemies, 16, -200 * px, -100 * px);
  update_enemies();  // set up
  update_enemies();  // awake: age 0 is a beat of its own clock
  EXPECT_EQ(cannon->state, 2);
  EXPECT_EQ(count(child_bullets, 23), 1);
}

// A stage 5 ground kind 4 stays itself on every difficulty. Three updates after its death leave 16
// kind 5 enemies on difficulty 0 and 32 on difficulties 1 and 3.
TEST_F(LaterStages, EnemyBombStaysABombOnEasyAndReleasesItsRing) {
  struct Case {
    int difficulty, fighters;
  };
  for (Case c : {Case{0, 16}, {1, 32}, {3, 32}}) {
    start(5, c.difficulty);
    GameObject* bomb = spawn_object(256, ground_objects, 4, 0, -100 * px);
    update_ground_objects();
    ASSERT_EQ(bomb->state, 2) << "difficulty " << c.difficulty;
    EXPECT_EQ(count(ground_objects, 5), 0) << "no crates stand in for it";
    bomb->state = 3;
    bomb->state_time = 0;
    for (int i = 0; i < 3; ++i) update_ground_objects();
    EXPECT_EQ(count(enemies, 5), c.fighters) << "difficulty " << c.difficulty;
  }
}

// ---- stage 5's orrery -----------------------------------------------------------------------------

TEST(OrreryCore, LeansAtItsVelocityInSubPixels) {
  // Velocities of -25 or less give lean frame 0, -24 to 24 give frame 2, and 25 or more give frame
  // 7. The rows test both sides of each edge.
  struct Case {
    int vx, frame;
  };
  for (Case c : {Case{-3000, 0}, {-25, 0}, {-24, 2}, {0, 2}, {24, 2}, {25, 7}, {3000, 7}})
    EXPECT_EQ(stage5_core_lean_frame(c.vx), c.frame) << c.vx;
}

// The boss is updated until its ambush clock starts, then until it returns to zero, with caps of
// 2000 and 400 updates. The cases then write the clock straight into reg6. A satellite (kind 2) is
// on layer 100 only while the clock is 0, and on 98 for every nonzero value tested.
TEST_F(LaterStages, SatellitesHideForTheWholeAmbushClockAndFireAsSoonAsItRests) {
  start(5);
  GameObject* c = spawn_scored(256, bosses, 1, 0, -300 * px);
  for (int i = 0; i < 2000 && stage5_ambush_clock(*c) == 0; ++i) update_bosses();
  ASSERT_NE(stage5_ambush_clock(*c), 0);
  for (int i = 0; i < 400 && stage5_ambush_clock(*c) != 0; ++i) update_bosses();
  ASSERT_EQ(stage5_ambush_clock(*c), 0);
  struct Case {
    int clock, layer;
  };
  for (Case k : {Case{0, 100}, {100, 98}, {1000, 98}, {1200, 98}}) {
    c->reg6 = k.clock;
    update_bosses();
    GameObject* s = first_of(bosses, 2);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->layer, k.layer) << "clock " << k.clock;
  }
  // A satellite reborn while the clock rests opens fire at once, still forming.
  c->reg6 = 0;
  // The killed satellite's variant is its slot. A reborn one is matched by parent, slot, state 2
  // and an age under 3, within four updates.
  GameObject* s = first_of(bosses, 2);
  const int slot = s->variant;
  s->state = 3;
  s->state_time = 0;
  GameObject* reborn = nullptr;
  for (int i = 0; i < 4 && !reborn; ++i) {
    update_bosses();
    for (GameObject* o = bosses.first; o; o = o->next)
      if (parent_of(*o) == c && o->variant == slot && o->state == 2 && o->age < 3) reborn = o;
  }
  ASSERT_NE(reborn, nullptr);
  // The clock is zeroed again, so it is at rest on the frame that checks reg0.
  c->reg6 = 0;
  update_bosses();
  EXPECT_NE(reborn->reg0, 0) << "its first volley has begun";
}

// ---- stage 6's giant and demon ---------------------------------------------------------------------

TEST_F(LaterStages, TheGiantTakesTwoFramesToSetUpAndStartsActiveAtAgeZero) {
  // The boss is still in state 1 after the first update, with its kind 9 part present but no kind
  // 6 core. The second update brings state 2, the core, and age 0. Age counts from the next
  // update.
  start(6);
  GameObject* c = spawn_scored(256, bosses, 1, 0, -490 * px);
  update_bosses();
  EXPECT_EQ(c->state, 1);
  EXPECT_EQ(count(bosses, 6), 0) << "the core comes a frame after the other parts";
  EXPECT_EQ(count(bosses, 9), 1);
  update_bosses();
  EXPECT_EQ(c->state, 2);
  EXPECT_EQ(count(bosses, 6), 1);
  EXPECT_EQ(c->age, 0);
  update_bosses();
  EXPECT_EQ(c->age, 1);
}

// Each part is forced into state 3 and run alone for up to three frames until its state is 0.
// Kinds 2, 4 and 5 leave effects; kind 3 leaves none.
TEST_F(LaterStages, OnlyTheShoulderTurretsVanishWithoutExploding) {
  struct Case {
    int kind;
    bool explodes;
  };
  for (Case k : {Case{2, true}, {3, false}, {4, true}, {5, true}}) {
    start(6);
    GameObject* part = spawn_object(256, bosses, k.kind, 0, 0);
    part->state = 3;
    part->state_time = 0;
    for (int i = 0; i < 3 && part->state != 0; ++i) run_boss_kind(k.kind, *part);
    EXPECT_EQ(part->state, 0);
    EXPECT_EQ(effect_count() > 0, k.explodes) << "kind " << k.kind;
  }
}

// The test sets boss phase 8 and a field_clear_timer of 3. Ten updates leave the boss and its kind
// 22 core at age 0, with the core on layer 98. Once the timer is 0, a single update ages both to 1
// and moves the core to layer 100.
TEST_F(LaterStages, TheDemonWaitsUnagedUntilTheWreckHasSettled) {
  start(6);
  enemy_field.boss_phase = 8;
  enemy_field.field_clear_timer = 3;
  GameObject* c = spawn_scored(768, bosses, 21, 0, 0);
  for (int i = 0; i < 10; ++i) update_bosses();  // nothing counts the clearing down here
  GameObject* core = first_of(bosses, 22);
  ASSERT_NE(core, nullptr);
  EXPECT_EQ(c->age, 0);
  EXPECT_EQ(core->age, 0);
  EXPECT_EQ(core->layer, 98);
  enemy_field.field_clear_timer = 0;
  update_bosses();
  EXPECT_EQ(c->age, 1);
  EXPECT_EQ(core->age, 1);
  EXPECT_EQ(core->layer, 100);
}

// A dying core at state time 198 with no hit points finishes in one call. It leaves 8 effects at
// ±24 pixels, which is four corners with two effects each.
TEST_F(LaterStages, TheDemonsCoreEndsWithFourCornerBursts) {
  start(6);
  GameObject* core = spawn_object(256, bosses, 22, 0, 0);
  core->state = 3;
  core->state_time = 198;
  core->hp = 0;
  run_boss_kind(22, *core);
  EXPECT_EQ(core->state, 0);
  EXPECT_EQ(corner_effects(0, 0, 24), 8);
}

// ---- stage 2's platform -----------------------------------------------------------------------------

TEST_F(LaterStages, PlatformTurretShellStartsSeventyThreePixelsOutInSubPixels) {
  // The first call sets the turret up. Each heading then forces the shot frame, and the kind 26
  // shell must start 73 * 8 times the sine and cosine table entries away from the turret.
  start(2);
  GameObject* turret = spawn_object(256, bosses, 2, 0, -100 * px);
  run_boss_kind(2, *turret);  // set up
  for (int heading : {300, 256, 400}) {
    clear_list(bullets);
    turret->angle = heading;
    turret->reg0 = 7;  // the volley's shot frame
    run_boss_kind(2, *turret);
    const GameObject* shell = first_of(bullets, 26);
    ASSERT_NE(shell, nullptr) << heading;
    EXPECT_EQ(shell->x, turret->x + 73 * 8 * cosine[heading]) << heading;
    EXPECT_EQ(shell->y, turret->y + 73 * 8 * sine[heading]) << heading;
  }
}

// ---- stage 3's bosses --------------------------------------------------------------------------------

TEST_F(LaterStages, CrabGunVolleyIsThreeStepsAndAnEmptyFourth) {
  // The crab gun is a kind 9 part. The loop records the first frame its part_frame[0] becomes 1
  // and the first frame after that it is back to 0. The cap of 2000 frames ends the loop if no
  // volley comes.
  start(3);
  GameObject* c = spawn_scored(256, bosses, 1, 0, -300 * px);
  update_bosses();
  GameObject* gun = first_of(bosses, 9);
  ASSERT_NE(gun, nullptr);
  int opened = -1, closed = -1;
  for (int f = 0; f < 2000 && closed < 0; ++f) {
    update_bosses();
    if (opened < 0 && gun->part_frame[0] == 1) opened = f;
    if (opened >= 0 && gun->part_frame[0] == 0) closed = f;
  }
  ASSERT_GE(opened, 0);
  ASSERT_GE(closed, 0);
  // The span must equal three times R(16).
  EXPECT_EQ(closed - opened, 3 * R(16)) << "open from the first step until the fourth ends it";
  (void)c;
}

TEST_F(LaterStages, DriftingCoreBurstsWithFourDebrisAsItDies) {
  // A stage 3 kind 22 in state 3 makes exactly five effects in one call.
  start(3);
  GameObject* core = spawn_object(256, bosses, 22, 0, 0);
  core->state = 3;
  core->state_time = 0;
  run_boss_kind(22, *core);
  EXPECT_EQ(effect_count(), 5) << "one explosion and four pieces";
}

// ---- stage 4's battleship and stage 1's warship ------------------------------------------------------

TEST_F(LaterStages, DeckDoorsOpenOnlyWhileTheBattleshipClosesOnItsCore) {
  // The boss (kind 21) is updated 32 times. reg6 is rewritten before each update, so the boss
  // stays in the chosen sub-phase. Sub-phase 4 opens the kind 25 deck door (part_frame[0] above
  // 0); sub-phase 5 leaves it shut.
  struct Case {
    int sub_phase;
    bool opens;
  };
  for (Case k : {Case{4, true}, {5, false}}) {
    start(4);
    GameObject* c = spawn_scored(256, bosses, 21, 0, -300 * px);
    update_bosses();
    GameObject* deck = first_of(bosses, 25);
    ASSERT_NE(deck, nullptr);
    c->marks[11] = 0;  // inner gun A gone
    for (int i = 0; i < 32; ++i) {
      c->reg6 = k.sub_phase;
      update_bosses();
    }
    EXPECT_EQ(deck->part_frame[0] > 0, k.opens) << "sub-phase " << k.sub_phase;
  }
}

TEST_F(LaterStages, WarshipCannonsAndHatchesFaceItsHeading) {
  // After one update, every entry of the kind 2 core's part_angle is 256.
  start(1);
  spawn_scored(256, bosses, 1, 0, -300 * px);
  update_bosses();
  GameObject* core = first_of(bosses, 2);
  ASSERT_NE(core, nullptr);
  for (int a : core->part_angle) EXPECT_EQ(a, 256);
}

}  // namespace
}  // namespace tav
