// Shots in flight: hits and their order, piercing, armour, area damage and its cadence, the
// rebound, homing, charges turning into clouds, the bomb, leaving the screen and the ending.
#include <algorithm>
#include <vector>

#include "bosses/bosses.h"
#include "player_fixture.h"

namespace tav {
namespace {

using Shots = PlayerTest;

// Positions in these cases are given in pixels and scaled by 1024 sub-units per pixel.
constexpr int px = 1024;

// A shot created in `slot`, updated once by the table so it has its numbers and has moved.
Shot& launch(int slot, int kind, int angle, int x_px, int y_px, int owner = 0) {
  // The returned reference is the slot in shots itself, so later updates show through it.
  spawn_shot(slot, angle, kind, x_px * px, y_px * px, owner);
  return shots[slot];
}

// A kind-0 shot does 60 damage. An enemy with 50 hp drops to -10 and is destroyed (state 3). One
// with 60 hp drops to exactly 0 and is only put in state 2, so destruction needs hp below zero.
// Either way the shot starts ending at frame 5 and leaves four sparks.
TEST_F(Shots, AFlyingShotDestroysOnlyBelowZero) {
  struct Case {
    int hp;
    int want_hp, want_state;
  };
  const Case cases[] = {{50, -10, 3}, {60, 0, 2}};
  for (const Case& c : cases) {
    SetUp();
    GameObject& e = add_target(enemies, 0, -50, c.hp);
    Shot& s = launch(0, 0, 768, 0, -38);  // one 12-pixel step below the enemy's centre
    update_shots();
    EXPECT_EQ(e.hp, c.want_hp);
    EXPECT_EQ(e.state, c.want_state);
    EXPECT_EQ(s.state, shot_ending);
    EXPECT_EQ(s.frame, 5);
    EXPECT_EQ(list_length(effects), 4) << "four sparks where it struck";
  }
}

// The pod laser does 110. The 50-hp target drops to -60, is destroyed and is passed through. The
// 200-hp target drops to 90 and ends the beam.
TEST_F(Shots, ALaserPiercesWhatItDestroysAndStopsOnTheRest) {
  ship().x = 0;
  ship().y = 0;
  GameObject& weak = add_target(enemies, 0, 0, 50);
  GameObject& strong = add_target(enemies, 0, 0, 200);
  Shot& beam = launch(20, 8, 768, 0, 16, 1);
  update_shots();
  EXPECT_EQ(weak.hp, -60);
  EXPECT_EQ(weak.state, 3);
  EXPECT_EQ(strong.hp, 90);
  EXPECT_EQ(beam.state, shot_ending);
}

// Boss parts are checked before enemies. A part on layer 100 takes the 60 damage. One on layer 101
// ends the shot with no damage and no sparks. One on layer 98 is skipped, so the enemy behind it
// is struck.
TEST_F(Shots, ScanOrderAndArmour) {
  struct Case {
    const char* name;
    int boss_layer;
    int want_boss_hp, want_enemy_hp, want_effects;
  };
  const Case cases[] = {
      {"boss parts are struck before enemies", 100, 40, 100, 4},
      {"an armoured part stops the shot unharmed, no sparks", 101, 100, 100, 0},
      {"a part on the ground layer is flown over", 98, 100, 40, 4},
  };
  for (const Case& c : cases) {
    SetUp();
    GameObject& enemy = add_target(enemies, 0, -50, 100);
    // The last argument is the part's layer.
    GameObject& part = add_target(bosses, 0, -50, 100, 10, c.boss_layer);
    Shot& s = launch(0, 0, 768, 0, -38);
    update_shots();
    EXPECT_EQ(part.hp, c.want_boss_hp) << c.name;
    EXPECT_EQ(enemy.hp, c.want_enemy_hp) << c.name;
    EXPECT_EQ(s.state, shot_ending) << c.name;
    EXPECT_EQ(list_length(effects), c.want_effects) << c.name;
  }
}

TEST_F(Shots, GroundTargets) {
  struct Case {
    const char* name;
    int layer, tag;
    int want_hp, want_flash;
    bool shot_ends;
  };
  // A ground object on layer 99 takes 60 and its flash is set to 255. One on layer 100 ends the
  // shot without harm. A nonzero tag removes it from the targets, and the shot flies on.
  const Case cases[] = {
      {"touchable ground is hurt and flashes", 99, 0, 40, 255, true},
      {"a high ground object ends the shot unharmed", 100, 0, 100, 0, true},
      {"a tagged ground object is not a target", 99, 1, 100, 0, false},
  };
  for (const Case& c : cases) {
    SetUp();
    GameObject& g = add_target(ground_objects, 0, -50, 100, 10, c.layer);
    g.tag = c.tag;
    Shot& s = launch(0, 0, 768, 0, -38);
    update_shots();
    EXPECT_EQ(g.hp, c.want_hp) << c.name;
    EXPECT_EQ(g.flash, c.want_flash) << c.name;
    EXPECT_EQ(s.state == shot_ending, c.shot_ends) << c.name;
  }
}

TEST_F(Shots, RectangleBoxesAndTheShotSize) {
  // A 30 x 10 box: the kind-0 shot (box 4) reaches 30 + 2 px sideways, strictly.
  struct Case {
    int shot_x_px;
    bool hit;
  };
  // A hit needs the sideways distance to stay under 32 pixels. 31 hits, 32 misses, and the left
  // side is checked the same way at -31.
  const Case cases[] = {{31, true}, {32, false}, {-31, true}};
  for (const Case& c : cases) {
    SetUp();
    GameObject& e = add_target(enemies, 0, -50, 100);
    e.box_w[0] = 30;
    e.box_h[0] = 10;
    launch(0, 0, 768, c.shot_x_px, -38);
    update_shots();
    EXPECT_EQ(e.hp < 100, c.hit) << "shot at x " << c.shot_x_px;
  }
}

// A cloud hurts on even frames only, 70 per overlapped box. Four frames give two even frames × two
// boxes × 70 = 280. The blade hurts every frame, 52 per box, so three frames give 3 × 2 × 52 =
// 312.
TEST_F(Shots, AreaDamageCadence) {
  struct Case {
    const char* name;
    int kind;
    int frames;
    int want_damage;
  };
  const Case cases[] = {
      {"cloud: two boxes hurt twice on even frames", 7, 4, 2 * 2 * 70},
      {"blade: every frame, once per box", 9, 3, 3 * 2 * 52},
  };
  for (const Case& c : cases) {
    SetUp();
    // Pod 0 is given the blade's weapon and layout with fire held, so its position and fire
    // direction are those of a blade being fired.
    player_state.fire_hold = 9;
    player_state.weapon[1] = 6;
    set_pod_layout(0);
    int x = 0, y = -50 * px;
    if (c.kind == 9) {  // the blade rides 75 px ahead of its pod
      x = player_state.pod_x[0] + 600 * cosine[player_state.pod_fire_dir[0]];
      y = player_state.pod_y[0] + 600 * sine[player_state.pod_fire_dir[0]];
    }
    GameObject& e = add_target(enemies, 0, 0, 5000);
    e.x = x;
    e.y = y;
    // A second 10 × 10 box, shifted by 4, also overlaps the shot, so each frame can strike two
    // boxes.
    e.box_w[1] = e.box_h[1] = 10;
    e.box_x[1] = 4;
    Shot& s = shots[20];
    spawn_shot(20, 768, c.kind, x, y, 1);
    // The cloud is put straight into the area state, at the size and cap a burst charge would give
    // it.
    if (c.kind == 7) {  // a cloud, as a charge leaves it
      s.state = shot_area;
      s.size = 20;
      s.size_cap = 38;
    }
    for (int f = 0; f < c.frames; ++f) update_shots();
    EXPECT_EQ(5000 - e.hp, c.want_damage) << c.name;
  }
}

// With 10 hp, the first box's 52 damage destroys the target at -42. The second box is then
// skipped, so the damage is not dealt twice.
TEST_F(Shots, ADestroyedTargetIsPaidOnce) {
  player_state.weapon[1] = 6;
  player_state.fire_hold = 9;
  set_pod_layout(0);
  const int x = player_state.pod_x[0] + 600 * cosine[player_state.pod_fire_dir[0]];
  const int y = player_state.pod_y[0] + 600 * sine[player_state.pod_fire_dir[0]];
  GameObject& e = add_target(enemies, 0, 0, 10);
  e.x = x;
  e.y = y;
  e.score = 90;
  e.box_w[1] = e.box_h[1] = 10;  // a second box the blade also covers
  spawn_shot(20, 768, 9, x, y, 1);
  update_shots();
  EXPECT_EQ(e.state, 3);
  EXPECT_EQ(e.hp, 10 - 52) << "the second box is not struck once the target is destroyed";
}

// Against an armoured wall (layer 101), the rebound shot heading 896 is reset to the created
// state. Its angle is mirrored to 1024 - 896 = 128 and bounce_timer is set to 12.
TEST_F(Shots, ReboundShotLeavesOnTheOtherDiagonal) {
  player_state.weapon[1] = 10;
  GameObject& wall = add_target(enemies, 0, -50, 100000, 10, 101);
  wall.box_w[0] = 100;
  Shot& s = launch(20, 11, 896, 0, -32, 1);
  update_shots();  // flies into the wall's underside
  EXPECT_EQ(s.state, shot_created) << "it starts over";
  EXPECT_EQ(s.angle, 128);
  EXPECT_EQ(s.bounce_timer, 12);
  // On the next update it flies off down and to the right at damage -1, so it cannot hurt the wall
  // it is leaving.
  update_shots();
  EXPECT_EQ(s.state, shot_flying);
  EXPECT_GT(s.vx, 0);
  EXPECT_GT(s.vy, 0);
  EXPECT_EQ(s.damage, -1) << "harmless while it leaves the wall";
}

TEST_F(Shots, ReboundShotStopsWhenStruckAgainTooSoon) {
  player_state.weapon[1] = 10;
  GameObject& wall = add_target(enemies, 0, -50, 100000, 10, 101);
  wall.box_w[0] = 100;
  Shot& s = launch(20, 11, 896, 0, -32, 1);
  update_shots();
  s.state = shot_flying;  // pretend it came back at once
  s.bounce_timer = 11;    // 10 after this frame's count: damage 0, still collides
  s.angle = 896;
  // The velocity is rebuilt as 104 times the table values for heading 896, so the shot meets the
  // wall again from below.
  s.vx = 104 * cosine[896];
  s.vy = 104 * sine[896];
  s.x = 0;
  s.y = -32 * px;
  update_shots();
  // Meeting the wall while bounce_timer is still running sets bounce_stop and ends the shot
  // instead of bouncing it.
  EXPECT_EQ(s.bounce_stop, 1);
  EXPECT_EQ(s.state, shot_ending);
}

// A homing rocket with a target to its right keeps its heading on its first update. On the second,
// an even age, it turns 36 toward the target. Changing the pod's weapon away from 5 ends it on the
// next update.
TEST_F(Shots, HomingTurnsOnEvenFramesAndEndsOnWeaponChange) {
  player_state.weapon[1] = 5;
  add_target(enemies, 200, 0, 1000);
  Shot& s = launch(20, 4, 768, 0, 0, 1);
  update_shots();
  EXPECT_EQ(s.angle, 768) << "age 1: no turn";
  update_shots();
  EXPECT_EQ(s.angle, 768 + 36);
  player_state.weapon[1] = 1;
  update_shots();
  EXPECT_EQ(s.state, shot_ending);
}

TEST_F(Shots, ChargeBurstsIntoACloudAfterAbout46Pixels) {
  player_state.weapon[1] = 4;
  Shot& s = launch(20, 6, 768, 0, 0, 1);
  // A charge stays kind 6 for 18 updates and bursts on the 19th into a kind-7 area cloud.
  for (int f = 0; f < 18; ++f) update_shots();
  EXPECT_EQ(s.kind, 6);
  update_shots();
  EXPECT_EQ(s.kind, 7);
  EXPECT_EQ(s.state, shot_area);
  // At the burst, y is 368 times the table's upward value and vy drops to 8 times that value.
  EXPECT_EQ(s.y, 368 * sine[768]);
  EXPECT_EQ(s.vy, sine[768] * 8);
  // The cloud grows for 32 more updates. box_w ends at 37 × 45 / 10 = 166, and the shot is freed
  // on the update after.
  for (int f = 0; f < 32; ++f) update_shots();
  EXPECT_EQ(s.state, shot_area);
  EXPECT_EQ(s.box_w[0], 37 * 45 / 10) << "one pixel-step short of its cap";
  update_shots();
  EXPECT_EQ(s.state, shot_free);
}

TEST_F(Shots, BombBlastFillsTheFieldAndFlashesOnce) {
  launch(100, 20, 256, 0, 0);
  std::vector<int> flashes;
  for (int f = 0; f < 40; ++f) {
    // Clearing the level before each update means only a flash set by that update is counted.
    boss_state.flash_level = 0;
    update_shots();
    // The blast fills its box to 450 on update 31, flashes at 196 only then, and is freed before
    // update 40.
    if (boss_state.flash_level == 196) flashes.push_back(f);
    if (f == 31) {
      EXPECT_EQ(shots[100].box_w[0], 450);
    }
  }
  EXPECT_EQ(flashes, (std::vector<int>{31}));
  EXPECT_EQ(shots[100].state, shot_free);
}

TEST_F(Shots, BoomerangComesBackToItsPod) {
  player_state.weapon[1] = 16;
  Shot& s = launch(20, 17, 768, player_state.pod_x[0] / px, player_state.pod_y[0] / px, 1);
  int frames = 0;
  int furthest = 0;
  // The 400-frame guard stops the loop if the boomerang never comes back.
  while (s.state != shot_free && frames < 400) {
    // Moving the pod right each frame means the shot must follow the pod as it moves.
    player_state.pod_x[0] += 512;  // the pod drifts right meanwhile
    update_shots();
    furthest = std::max(furthest, (player_state.pod_y[0] - s.y) / px);
    ++frames;
  }
  EXPECT_EQ(s.state, shot_free);
  // The shot climbs more than 100 pixels above the pod, then returns and is freed within 200
  // frames.
  EXPECT_GT(furthest, 100);
  EXPECT_LT(frames, 200);
}

TEST_F(Shots, LeavingTheScreen) {
  struct Case {
    const char* name;
    int kind;
    bool culled;
  };
  const Case cases[] = {{"a flying shot is freed", 0, true}, {"a cloud stays", 7, false}};
  for (const Case& c : cases) {
    SetUp();
    // The shot starts 280 pixels left of the centre. A flying shot there is freed on its next
    // update, while an area shot with no_cull set is kept.
    spawn_shot(0, 256, c.kind, -280 * px, 0, 0);
    if (c.kind == 7) {
      shots[0].state = shot_area;
      shots[0].no_cull = 1;
    }
    update_shots();
    EXPECT_EQ(shots[0].state == shot_free, c.culled) << c.name;
  }
}

TEST_F(Shots, EndingShowsThreeFramesOfFive) {
  add_target(enemies, 0, -50, 1000);
  Shot& s = launch(0, 0, 768, 0, -38);
  std::vector<int> frames;
  int n = 0;
  // The 30-update guard stops the loop if the shot is never freed.
  while (s.state != shot_free && n < 30) {
    update_shots();
    frames.push_back(s.frame);
    ++n;
  }
  // The shot hits on its first update and is freed after 15. Along the way it shows ending frame 5
  // four times and frame 6 five times.
  EXPECT_EQ(n, 15);
  EXPECT_EQ(std::count(frames.begin(), frames.end(), 5), 4);
  EXPECT_EQ(std::count(frames.begin(), frames.end(), 6), 5);
}

TEST_F(Shots, SpawnRefusesBusySlots) {
  // A successful spawn returns 1. Angle -1 wraps to 1023, and the new shot's size is 10.
  EXPECT_EQ(spawn_shot(5, -1, 0, 0, 0, 0), 1);
  EXPECT_EQ(shots[5].angle, 1023);
  EXPECT_EQ(shots[5].size, 10);
  // A busy slot is refused with 0 and keeps its kind. Slots 103 and -1 are refused as well.
  EXPECT_EQ(spawn_shot(5, 0, 1, 0, 0, 0), 0);
  EXPECT_EQ(shots[5].kind, 0);
  EXPECT_EQ(spawn_shot(103, 0, 1, 0, 0, 0), 0);
  EXPECT_EQ(spawn_shot(-1, 0, 1, 0, 0, 0), 0);
  // clear_all_shots frees every slot.
  clear_all_shots();
  EXPECT_EQ(shots_in_state(shot_free), shot_slot_count);
}

}  // namespace
}  // namespace tav
