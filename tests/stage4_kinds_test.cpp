// Stage 4's own enemy kinds: shells that brake in the lower field and burst, and bomblets that hang
// back only while the battleship's hull stands wide open.
#include <gtest/gtest.h>

#include "bosses/bosses.h"
#include "stage_fixture.h"

namespace tav {
namespace {

// Every test runs on stage 4 at difficulty 0 with the hull closed to 0. The ship sits at (200,
// 200) px.
class Stage4Kinds : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    stage = 4;
    difficulty = 0;
    boss_state.hull_spread = 0;
    player_list.master.x = 200 * px;  // clear of the falling shells
    player_list.master.y = 200 * px;
  }
  // `stage_frame` advances along with each enemy walk. Bullets are not updated, so any a shell or
  // bomblet fires stay in the list to be counted.
  static void frames(int n) {
    for (int i = 0; i < n; ++i) {
      player_state.stage_frame += 1;
      update_enemies();
    }
  }
};

TEST_F(Stage4Kinds, ShellsBrakeBelowTheMiddleAndBurstIntoTheirLoad) {
  struct Case {
    int kind;
    int mines, ring_bullets;
  };
  // Kind 15 must leave 8 mines (kind 5), and kind 16 must leave 16 bullets.
  for (Case k : {Case{15, 8, 0}, Case{16, 0, 16}}) {
    SCOPED_TRACE(k.kind);
    SetUp();
    GameObject* shell = spawn_enemy(k.kind, 0, -100);
    frames(1);
    ASSERT_EQ(shell->speed, 56);
    int frames_above_middle = 0;
    while (shell->y < 0 && frames_above_middle < 500) {
      frames(1);
      ++frames_above_middle;
    }
    EXPECT_EQ(shell->speed, 56) << "it falls at full speed until the middle";
    int n = 0;
    while (shell->state == 2 && n < 200) {
      frames(1);
      ++n;
    }
    EXPECT_EQ(n, 57) << "56 frames of braking, bursting on the 57th";
    EXPECT_EQ(shell->hp, shell->hp_max) << "it was not shot";
    EXPECT_EQ(count_kind(enemies, 5), k.mines);
    EXPECT_EQ(list_length(bullets), k.ring_bullets);
  }
}

TEST_F(Stage4Kinds, BombletsHangBackOnlyWhileTheHullIsWideOpen) {
  struct Case {
    int spread_px;
    int settled_speed;
  };
  // 201 px is the narrowest spread that slows a bomblet to 12. At 200 px or 140 px it keeps 48.
  for (Case k : {Case{201, 12}, Case{200, 48}, Case{140, 48}}) {
    SCOPED_TRACE(k.spread_px);
    SetUp();
    boss_state.hull_spread = k.spread_px * px;
    GameObject* b = spawn_enemy(17, 0, -230);
    frames(30);
    EXPECT_EQ(b->speed, k.settled_speed);
  }
}

TEST_F(Stage4Kinds, SlowBombletsFireOnlyHighUpOnEasy) {
  struct Case {
    int difficulty;
    bool fires;
  };
  for (Case k : {Case{0, false}, Case{2, true}, Case{3, true}}) {
    SCOPED_TRACE(k.difficulty);
    SetUp();
    difficulty = k.difficulty;
    // The hull is fully open, so the bomblet hangs back at y -239 px while the firing check runs.
    boss_state.hull_spread = 256 * px;
    spawn_enemy(17, 0, -239);
    frames(120);
    EXPECT_EQ(list_length(bullets) > 0, k.fires);
  }
}

TEST_F(Stage4Kinds, KindsEighteenToTwentyTwoStandStill) {
  // There is no SetUp between kinds, so all five records share the list. Each one must keep state
  // 1 and its y position.
  for (int kind = 18; kind <= 22; ++kind) {
    GameObject* e = spawn_enemy(kind, 10, -20);
    frames(5);
    EXPECT_EQ(e->state, 1) << kind;
    EXPECT_EQ(e->y, -20 * px) << kind;
  }
}

}  // namespace
}  // namespace tav
