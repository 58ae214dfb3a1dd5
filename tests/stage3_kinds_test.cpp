// Stage 3's own enemy kinds: the formation spawners' diamonds, the ring carrier's pods by
// difficulty and its early leave, the key pod that breaks the ring, the looping mines' loops and
// the decoy bomber that drops nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "bullets/bullets.h"
#include "objects/fixed_math.h"
#include "stage_fixture.h"
#include "stages/stage3/kinds.h"

namespace tav {
namespace {

class StageThreeKinds : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    stage = 3;
    player_list.master.x = 0;
    player_list.master.y = 200 * px;
  }

  struct Spawn {
    int frame, kind, x_px, y_px;
  };

  // Runs the enemy walk and notes every record that appears (set up, not yet awake), with where
  // it appeared.
  std::vector<Spawn> watch_spawns(int frames, int spawner) {
    std::vector<Spawn> seen;
    for (int f = 1; f <= frames; ++f) {
      update_enemies();
      for (const GameObject* o : records(enemies))
        if (o->kind != spawner && o->state == 2 && o->state_time == 0) seen.push_back({f, o->kind, o->x / px, o->y / px});
    }
    return seen;
  }

  static std::vector<GameObject*> of_kind(int kind) {
    std::vector<GameObject*> out;
    for (GameObject* o = enemies.first; o; o = o->next)
      if (o->kind == kind && o->state != 0) out.push_back(o);
    return out;
  }
};

TEST_F(StageThreeKinds, FormationSpawnersLayADiamondFortyFramesApart) {
  struct Case {
    int spawner, param, x_px;
    std::vector<Spawn> expected;  // frame, kind, x, y
  };
  // From the left the diamond starts toward the centre line; from the right it mirrors.
  const Case cases[] = {
      {15, 0, -120, {{2, 16, -80, -300}, {42, 16, -120, -340}, {82, 16, -160, -300}, {122, 16, -120, -260}, {162, 16, -120, -300}}},
      {15, 2, 120, {{2, 16, 80, -300}, {42, 16, 120, -340}, {82, 16, 160, -300}, {122, 16, 120, -260}, {162, 16, 120, -300}}},
      // An odd formation: a bomber leads, two followers at the diamond's corners, one at the centre.
      {15, 1, -120, {{2, 17, -80, -300}, {42, 16, -120, -340}, {82, 16, -160, -300}, {122, 16, -120, -300}}},
      {18, 0, -120, {{2, 19, -80, -300}, {42, 19, -120, -340}, {82, 19, -160, -300}, {122, 19, -120, -260}, {162, 19, -120, -300}}},
      {18, 3, 120, {{2, 20, 80, -300}, {42, 19, 120, -340}, {82, 19, 160, -300}, {122, 19, 120, -300}}},
  };
  for (const Case& c : cases) {
    SetUp();
    spawn_enemy(c.spawner, c.x_px, -300, c.param);
    const std::vector<Spawn> seen = watch_spawns(240, c.spawner);
    ASSERT_EQ(seen.size(), c.expected.size()) << "spawner " << c.spawner << " param " << c.param;
    for (std::size_t i = 0; i < seen.size(); ++i) {
      SCOPED_TRACE("spawner " + std::to_string(c.spawner) + " param " + std::to_string(c.param) + " member " +
                   std::to_string(i));
      EXPECT_EQ(seen[i].frame, c.expected[i].frame);
      EXPECT_EQ(seen[i].kind, c.expected[i].kind);
      EXPECT_EQ(seen[i].x_px, c.expected[i].x_px);
      EXPECT_EQ(seen[i].y_px, c.expected[i].y_px);
    }
    EXPECT_EQ(count_kind(enemies, c.spawner), 0) << "the spawner ends after its last member";
    clear_list(enemies);
  }
}

TEST_F(StageThreeKinds, AFormationSpawnerGivesUpInACrowd) {
  spawn_enemy(15, -120, -300, 0);
  for (int f = 0; f < 80; ++f) {
    enemy_field.counted_enemies = 49;  // as the walk found it last frame
    update_enemies();
  }
  EXPECT_EQ(count_kind(enemies, 16), 0);
  EXPECT_EQ(count_kind(enemies, 15), 0);
}

TEST_F(StageThreeKinds, TheRingCarrierCarriesMorePodsTheHarderTheGame) {
  for (int d = 0; d <= 3; ++d) {
    SetUp();
    difficulty = d;
    spawn_enemy(21, 0, -300, 256);
    update_enemies();
    const std::vector<GameObject*> pods = of_kind(22);
    ASSERT_EQ(static_cast<int>(pods.size()), ring_pod_counts[static_cast<std::size_t>(d)]) << "difficulty " << d;
    const GameObject* carrier = of_kind(21).front();
    for (const GameObject* pod : pods) {
      EXPECT_EQ(carrier->marks[static_cast<std::size_t>(pod->variant)], 1);
      const int expected = wrap_angle(carrier->angle + pod->variant * ring_pod_steps[static_cast<std::size_t>(d)]);
      EXPECT_EQ(pod->angle, expected) << "pod " << pod->variant;
    }
    clear_list(enemies);
  }
}

// Brings a carrier to its hold, then clears `cleared` pod flags (never the key pod's).
GameObject* holding_carrier_with_cleared(int cleared) {
  GameObject* carrier = spawn_scored(256, enemies, 21, 0, -200 * px);
  for (int f = 0; f < 400 && carrier->reg0 != 1; ++f) update_enemies();
  for (GameObject* o = enemies.first; o && cleared > 0; o = o->next)
    if (o->kind == 22 && o->variant != 0) {
      o->state = 3;
      o->state_time = 0;
      --cleared;
    }
  for (int f = 0; f < 4; ++f) update_enemies();
  return carrier;
}

TEST_F(StageThreeKinds, TheRingCarrierLeavesEarlyOnceMoreThanFourteenPodsAreGone) {
  struct Case {
    int cleared;
    bool leaves;
  };
  for (const Case c : {Case{14, false}, Case{15, true}}) {
    SetUp();
    difficulty = 3;
    GameObject* carrier = holding_carrier_with_cleared(c.cleared);
    EXPECT_EQ(carrier->reg0, c.leaves ? 2 : 1) << c.cleared << " pods cleared";
    clear_list(enemies);
  }
}

TEST_F(StageThreeKinds, LosingTheKeyPodBreaksTheWholeRing) {
  GameObject* carrier = holding_carrier_with_cleared(0);
  GameObject* key = nullptr;
  for (GameObject* pod : of_kind(22))
    if (pod->variant == 0) key = pod;
  ASSERT_NE(key, nullptr);
  destroy_enemy(*key);
  for (int f = 0; f < 6; ++f) update_enemies();
  EXPECT_EQ(count_kind(enemies, 22), 0) << "every pod followed the key pod";
  EXPECT_EQ(carrier->state, 2) << "the carrier itself lives on";
  for (int i = 0; i < ring_pod_count(difficulty); ++i) EXPECT_EQ(carrier->marks[static_cast<std::size_t>(i)], 0);
}

TEST_F(StageThreeKinds, ALoopingMineLoopsByItsLaunchHeadingThenBreaksAway) {
  struct Case {
    int heading, loop_frames;
  };
  const Case cases[] = {{0, 40}, {512, 40}, {64, 55}, {448, 55}, {128, 70}, {384, 70},
                        {576, 25}, {-64, 25}, {640, 10}, {-128, 10}};
  for (const Case& c : cases) {
    SetUp();
    GameObject* mine = spawn_enemy(23, 0, -100, c.heading);
    int frames = 0;
    for (; frames < 200 && mine->reg0 == 0; ++frames) update_enemies();
    EXPECT_EQ(frames, c.loop_frames + 1) << "heading " << c.heading;  // +1: the frame it is set up
    bool sideways = false;
    for (int f = 0; f < 240 && mine->state == 2; ++f) {  // until it leaves: a culled record is freed next walk
      update_enemies();
      sideways = sideways || mine->angle2 == 0 || mine->angle2 == 512;
    }
    EXPECT_TRUE(sideways) << "heading " << c.heading << " breaks away sideways";
    clear_list(enemies);
  }
}

TEST_F(StageThreeKinds, OnlyTheRealBomberDropsBombs) {
  struct Case {
    int kind, difficulty;
    bool bombs;
  };
  for (const Case c : {Case{17, 3, true}, Case{20, 3, false}, Case{20, 0, false}}) {
    SetUp();
    difficulty = c.difficulty;
    player_list.master.x = -200 * px;
    spawn_enemy(c.kind, 100, -200, 256);
    int most_bullets = 0;
    for (int f = 0; f < 400; ++f) {
      update_enemies();
      update_bullets(0);
      most_bullets = std::max(most_bullets, static_cast<int>(records(bullets).size()));
    }
    EXPECT_EQ(most_bullets > 0, c.bombs) << "kind " << c.kind << " difficulty " << c.difficulty;
    clear_list(enemies);
    clear_list(bullets);
  }
}

}  // namespace
}  // namespace tav
