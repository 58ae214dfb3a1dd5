// Volleys (slots, kinds, headings, cooldowns), slot limits, pod layouts, the laser sequence,
// docking and the bomb.
#include <vector>

#include "player_fixture.h"

namespace tav {
namespace {

using Weapons = PlayerTest;

// Counts the live shots of the given kind over every slot.
int shots_of_kind(int kind) {
  int n = 0;
  for (const Shot& s : shots) n += s.state != shot_free && s.kind == kind;
  return n;
}

// Unit 0 is the ship, and units 1 and 2 are the left and right pods. The listed slots and angles
// are expected in slot order after one volley, along with the kind every shot has and the unit's
// cooldown.
struct VolleyCase {
  const char* name;
  int unit, weapon;
  std::vector<int> slots;
  std::vector<int> angles;
  int kind;
  int cooldown;
};

TEST_F(Weapons, EachWeaponFiresItsVolley) {
  const VolleyCase cases[] = {
      {"ship gun", 0, 1, {0}, {768}, 0, 4},
      {"ship three-way", 0, 17, {0, 60, 80}, {768, 704, 832}, 0, 4},
      {"ship heavy", 0, 18, {0}, {768}, 18, 4},
      {"ship heavy three-way", 0, 19, {0, 60, 80}, {768, 704, 832}, 18, 4},
      {"pod single", 1, 1, {20}, {640}, 1, 4},
      {"twin pair from fire direction 704", 1, 2, {20, 30}, {640, 768}, 1, 4},
      {"forward and sideways, right pod", 2, 3, {40, 46, 52}, {0, 768, 256}, 1, 4},
      {"charge", 1, 4, {20}, {640}, 6, 2},
      {"rocket", 2, 5, {40}, {0}, 4, 8},
      {"blade", 1, 6, {20}, {640}, 9, 0},
      {"nine-way fan", 1, 7, {20, 22, 24, 26, 28, 30, 32, 34, 36},
       {512, 256, 320, 384, 448, 576, 640, 704, 768}, 1, 4},
      {"docking shot", 1, 9, {20}, {640}, 10, 4},
      {"rebound, left pod", 1, 10, {20}, {640}, 11, 4},
      {"rebound, right pod", 2, 10, {40}, {896}, 11, 4},
      {"drill", 2, 11, {40}, {896}, 19, 0},
      {"missile pair", 1, 12, {20, 28}, {384, 640}, 12, 10},
      {"short charges", 2, 13, {40, 48}, {768, 0}, 13, 2},
      {"orbiting blades", 1, 14, {20, 24, 28, 32}, {512, 768, 0, 256}, 15, 0},
      {"saw", 1, 15, {20}, {640}, 16, 0},
      {"boomerangs", 1, 16, {20, 26, 32}, {640, 512, 768}, 17, 4},
  };
  for (const VolleyCase& c : cases) {
    SetUp();
    player_state.weapon[c.unit] = c.weapon;
    // A pod takes its fire direction from its layout, so the layout is set before it fires.
    if (c.unit > 0) set_pod_layout(c.unit - 1);
    fire_unit(c.unit);
    std::vector<int> slots, angles;
    // The scan runs in slot order, so angles line up with the slots they came from.
    for (int i = 0; i < shot_slot_count; ++i) {
      if (shots[i].state == shot_free) continue;
      slots.push_back(i);
      angles.push_back(shots[i].angle);
      EXPECT_EQ(shots[i].kind, c.kind) << c.name;
      EXPECT_EQ(shots[i].owner, c.unit) << c.name;
    }
    EXPECT_EQ(slots, c.slots) << c.name;
    EXPECT_EQ(angles, c.angles) << c.name;
    EXPECT_EQ(player_state.fire_cooldown[c.unit], c.cooldown) << c.name;
  }
}

TEST_F(Weapons, ShotsStartAheadOfTheirUnit) {
  fire_unit(0);
  EXPECT_EQ(shots[0].x, 0);
  // A ship shot starts 39 × 8 table steps ahead along heading 768, with x unchanged.
  EXPECT_EQ(shots[0].y, ship_start_y + 39 * sine[768] * 8);
  player_state.weapon[1] = 10;  // from 10 px to the pod's left, heading up-left
  set_pod_layout(0);
  fire_unit(1);
  // The rebound pod shot starts 10 × 8 table steps from the pod along heading 512.
  EXPECT_EQ(shots[20].x, player_state.pod_x[0] + 10 * cosine[512] * 8);
}

TEST_F(Weapons, PodLayoutsFollowTheWeapon) {
  struct Case {
    int weapon;
    int left_dir, left_orbit, right_dir, right_orbit;
  };
  const Case cases[] = {
      {1, 640, 576, 896, 960},  {4, 640, 576, 896, 960},  {13, 640, 576, 896, 960}, {16, 640, 576, 896, 960},
      {2, 704, 576, 832, 960},  {8, 704, 576, 832, 960},  {3, 512, 512, 0, 0},      {5, 512, 512, 0, 0},
      {7, 512, 512, 0, 0},      {12, 512, 512, 0, 0},     {14, 512, 512, 0, 0},     {6, 640, 640, 896, 896},
      {11, 640, 640, 896, 896}, {15, 640, 640, 896, 896}, {9, 640, 512, 896, 0},    {10, 768, 576, 768, 960},
  };
  for (const Case& c : cases) {
    player_state.weapon[1] = player_state.weapon[2] = c.weapon;
    set_pod_layout(0);
    set_pod_layout(1);
    EXPECT_EQ(player_state.pod_fire_dir, (std::array<int, 2>{c.left_dir, c.right_dir})) << "weapon " << c.weapon;
    EXPECT_EQ(player_state.pod_orbit_angle, (std::array<int, 2>{c.left_orbit, c.right_orbit})) << "weapon " << c.weapon;
  }
  // Weapon 17 leaves the layout alone, so the 768 set by the table's last row, weapon 10, remains.
  player_state.weapon[1] = 17;  // not a pod weapon: the pod keeps its place
  set_pod_layout(0);
  EXPECT_EQ(player_state.pod_fire_dir[0], 768);
}

// Only the right pod's group, slots 40 to 59, is counted. Rebound fires every 4 frames, so 9
// frames give frames 0, 4 and 8, which is 3 shots, and 60 frames reach the cap of ten. The fan
// fits two volleys of nine, the orbiting blades one set of four, and single shots sixteen.
TEST_F(Weapons, SlotGroupsLimitShotsInFlight) {
  struct Case {
    const char* name;
    int weapon;
    int frames;
    int expected_shots;
  };
  const Case cases[] = {
      {"rebound: one every 4 frames, ten at most", 10, 60, 10},
      {"rebound after 9 frames", 10, 9, 3},
      {"fan: two fans of nine", 7, 60, 18},
      {"orbiting blades: one set of four", 14, 30, 4},
      {"single shots: sixteen", 1, 100, 16},
  };
  for (const Case& c : cases) {
    SetUp();
    player_state.weapon[2] = c.weapon;
    set_pod_layout(1);
    skip_to_control();
    play(c.frames, input_button1);  // shots are not updated here, so none leaves its slot
    int n = 0;
    for (int i = 40; i < 60; ++i) n += shots[i].state != shot_free;
    EXPECT_EQ(n, c.expected_shots) << c.name;
  }
}

// With fire held, a pair is added every 3 frames from frame 0 to frame 18, seven pairs in all.
// laser_step returns to 0 by frame 39.
TEST_F(Weapons, LaserRunsSevenPairsInA42FrameCycle) {
  player_state.weapon[1] = 8;
  set_pod_layout(0);
  skip_to_control();
  std::vector<int> pair_frames;
  for (int f = 0; f < 46; ++f) {
    const int before = shots_of_kind(8);
    play(1, input_button1);
    if (shots_of_kind(8) > before) pair_frames.push_back(f);
    if (f == 39) {
      EXPECT_EQ(player_state.laser_step[1], 0) << "back to idle after 14 steps";
    }
  }
  EXPECT_EQ(pair_frames, (std::vector<int>{0, 3, 6, 9, 12, 15, 18}));
  for (int k = 0; k < 7; ++k) {
    // The left pod's weapon-8 layout points at 704. The pair goes 64 either side of that, into
    // slots 20 to 26 and 28 to 34.
    EXPECT_EQ(shots[20 + k].angle, 704 + 64) << "beam " << k;
    EXPECT_EQ(shots[28 + k].angle, 704 - 64) << "beam " << k;
  }
}

// One press is enough. fire_hold's tail covers the pairs at frames 0, 3 and 6, for six beams. The
// steps then run on without firing, reaching 14 at frame 38 and idle after.
TEST_F(Weapons, LaserCycleCompletesAfterRelease) {
  player_state.weapon[1] = 8;
  set_pod_layout(0);
  skip_to_control();
  play(1, input_button1);
  for (int f = 1; f < 40; ++f) {
    play(1, 0);  // fire_hold runs out after 7 frames; the steps go on silently
    if (f == 38) {
      EXPECT_EQ(player_state.laser_step[1], 14);
    }
  }
  EXPECT_EQ(player_state.laser_step[1], 0);
  EXPECT_EQ(shots_of_kind(8), 6) << "pairs at 0, 3 and 6 while the tail of fire_hold lasts";
}

// Docking takes the target nearest each pod. A target straight ahead is equally near both pods,
// and only the left docks. A target 60 pixels right is nearer the right pod, and then both dock
// under it. The left pod's goal is the target's x at y -20 pixels, facing 768.
TEST_F(Weapons, DockingPodsGoUnderTheNearestTarget) {
  struct Case {
    const char* name;
    int enemy_x_px;
    bool right_docks;
  };
  const Case cases[] = {
      {"target straight ahead: equally near, only the left pod docks", 0, false},
      {"target nearer the right pod: both dock under it", 60, true},
  };
  for (const Case& c : cases) {
    SetUp();
    player_state.weapon[1] = player_state.weapon[2] = 9;
    set_pod_layout(0);
    set_pod_layout(1);
    place_formation();
    // Both pods are set on their formation spots so the distances are measured from there.
    player_state.pod_x = player_state.formation_x;
    player_state.pod_y = player_state.formation_y;
    add_target(enemies, c.enemy_x_px, -100, 500);
    player_state.fire_hold = 9;
    update_pod_goals();
    EXPECT_EQ(player_state.pod_goal_x[0], c.enemy_x_px * 1024) << c.name;
    EXPECT_EQ(player_state.pod_goal_y[0], -20 * 1024) << c.name;
    EXPECT_EQ(player_state.pod_fire_dir[0], 768) << c.name;
    EXPECT_EQ(player_state.pod_goal_x[1] == c.enemy_x_px * 1024, c.right_docks) << c.name;
    if (!c.right_docks) {
      EXPECT_EQ(player_state.pod_goal_x[1], player_state.formation_x[1]) << c.name;
    }
  }
}

TEST_F(Weapons, DockingPodsCreepTowardTheirGoal) {
  struct Case {
    int pod_weapon, hold;
    int step;
  };
  // Per update_player call, a pod 1600 from its goal moves 100 with weapon 9 and fire held. It
  // moves 400 when not firing, and 400 with any other weapon.
  const Case cases[] = {{9, 9, 100}, {9, 0, 400}, {1, 9, 400}};
  for (const Case& c : cases) {
    SetUp();
    player_state.weapon[1] = c.pod_weapon;
    player_state.fire_hold = c.hold;
    const int from = player_state.pod_x[0];
    player_state.pod_goal_x[0] = from + 1600;
    update_player();  // the pods move even before the ship has control
    EXPECT_EQ(player_state.pod_x[0] - from, c.step) << "weapon " << c.pod_weapon << " hold " << c.hold;
  }
}

TEST_F(Weapons, DockingIgnoresGroundAndInactiveTargets) {
  player_state.weapon[1] = 9;
  set_pod_layout(0);
  // The target on layer 98 is skipped. The other has a state_time of 0 and is skipped too, so both
  // goals stay at the formation spots.
  add_target(enemies, 0, -100, 500, 10, 98);  // on the ground layer: not a docking target
  GameObject& idle = add_target(enemies, 50, -100, 500);
  idle.state_time = 0;  // not active yet
  player_state.fire_hold = 9;
  place_formation();
  update_pod_goals();
  EXPECT_EQ(player_state.pod_goal_x[0], player_state.formation_x[0]);
  EXPECT_EQ(player_state.pod_goal_y[0], player_state.formation_y[0]);
}

TEST_F(Weapons, BombTakesTheFirstFreeBombSlotOrIsLost) {
  skip_to_control();
  bomb_request = 1;
  // A request puts a kind-20 shot in slot 100 and clears the request.
  play(1);
  EXPECT_EQ(shots[100].kind, 20);
  EXPECT_EQ(shots[100].state, shot_created);
  EXPECT_EQ(bomb_request, 0);
  // With slots 100 to 102 all busy, the next request is cleared without a bomb.
  shots[101].state = shots[102].state = shot_area;
  bomb_request = 1;
  play(1);
  EXPECT_EQ(bomb_request, 0) << "a fourth bomb is dropped";
  EXPECT_EQ(shots_in_state(shot_created), 1);
}

}  // namespace
}  // namespace tav
