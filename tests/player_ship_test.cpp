// The ship's frame: the held stage start, auto-fire, speed and the field's edge, the warp,
// shields and lost ships, score, extra lives and rank, and the input of controlled frames.
#include "player_fixture.h"
#include "present/present.h"
#include "stage/stage.h"

namespace tav {
namespace {

using ShipFrame = PlayerTest;

// Every frame before controlled_from_frame is played with movement and fire held, and nothing may
// react. No replay byte is stored, the ship keeps its start place, fire_hold stays 0, lane 0's
// timer does not tick and no shot is created.
TEST_F(ShipFrame, NoControlAndNoInputDuringTheFirst150Frames) {
  const int start_pos = replay_pos;
  play_mode = Normal;
  // Every lane starts at 5, so one tick of the stage clock would show as a 4 on lane 0.
  lane_timer = {5, 5, 5, 5, 5};
  play(controlled_from_frame - 1, input_right | input_up | input_button1);
  EXPECT_EQ(replay_pos, start_pos);
  EXPECT_EQ(ship().x, 0);
  EXPECT_EQ(ship().y, ship_start_y);
  EXPECT_EQ(player_state.fire_hold, 0);
  EXPECT_EQ(lane_timer[0], 5) << "the stage clock waits too";
  EXPECT_EQ(shots_in_state(shot_created), 0);

  // On the first controlled frame everything starts at once. One byte is recorded, the ship moves
  // one 3600 step right, lane 0 ticks from 5 to 4, and the fresh press sets fire_hold to 9.
  play(1, input_right | input_button1);  // frame 150: the first controlled frame
  EXPECT_EQ(replay_pos, start_pos + 1);
  // The stored byte is the live input of this frame, at the new replay_pos.
  EXPECT_EQ(replay_buffer[start_pos + 1], input_right | input_button1);
  EXPECT_EQ(ship().x, 3600);
  EXPECT_EQ(lane_timer[0], 4);
  EXPECT_EQ(player_state.fire_hold, 9);
}

// A single pressed frame sets fire_hold to 9. The first released frame drops it to 7 and each
// later one by 1, so it reaches 0 after eight released frames.
TEST_F(ShipFrame, OneFramePressFiresThenSevenMore) {
  skip_to_control();
  play(1, input_button1);
  std::vector<int> seen{player_state.fire_hold};
  for (int i = 0; i < 8; ++i) {
    play(1, 0);
    seen.push_back(player_state.fire_hold);
  }
  EXPECT_EQ(seen, (std::vector<int>{9, 7, 6, 5, 4, 3, 2, 1, 0}));
  // Control is skipped to again so the held run below starts from a fresh count.
  skip_to_control();
  // Twenty held frames push the count past the 9 of a fresh press, but it stops at 16.
  play(20, input_button1);
  EXPECT_EQ(player_state.fire_hold, 16) << "a held button tops out at 16";
}

// Straight moves go 3600 per frame on one axis, and a diagonal gives 2553 on each axis, roughly
// 3600 divided by the square root of 2. Warping gives 6400 straight and 4539 on the diagonal. With
// opposite keys held together, right beats left and up beats down.
TEST_F(ShipFrame, SpeedByDirectionAndWarp) {
  struct Case {
    const char* name;
    int keys;
    int warp;
    int vx, vy;
  };
  const Case cases[] = {
      {"right", input_right, 0, 3600, 0},
      {"up", input_up, 0, 0, -3600},
      {"diagonal is slower per axis", input_left | input_down, 0, -2553, 2553},
      {"right wins over left", input_left | input_right, 0, 3600, 0},
      {"up wins over down", input_up | input_down, 0, 0, -3600},
      {"the ghost is faster", input_right, 200, 6400, 0},
      {"ghost diagonal", input_right | input_up, 200, 4539, -4539},
  };
  for (const Case& c : cases) {
    // SetUp is run again so each case starts from the fixture's fresh state.
    SetUp();
    // Starting at stage frame 200 puts every case past the frame-174 threshold, so the warp cases
    // can actually start one.
    skip_to_control(200);
    player_state.warp_timer = c.warp;
    player_state.warp_gauge = c.warp;
    // Button 2 is held only in the warp cases, with the timer and gauge already at 200, so their
    // speed is the ghost's.
    play(1, c.keys | (c.warp ? input_button2 : 0));
    EXPECT_EQ(ship().vx, c.vx) << c.name;
    EXPECT_EQ(ship().vy, c.vy) << c.name;
  }
}

TEST_F(ShipFrame, MovesOntoTheEdgeMarginAreRefusedPerAxis) {
  // The margin lies 224 pixels from the centre on either side, at 1024 sub-units per pixel, which
  // is 229376.
  const int edge = (240 - 16) * 1024;
  struct Case {
    const char* name;
    int x, y, keys;
    int want_x, want_y;
  };
  // A move is refused if it would land on or past the margin. From edge - 3600 a right step lands
  // exactly on it and is refused. From edge - 3601 it lands at edge - 1 and is kept. Each axis is
  // judged alone, so a refused down step still lets x move 2553.
  const Case cases[] = {
      {"landing exactly on the margin is refused", edge - 3600, 0, input_right, edge - 3600, 0},
      {"one sub-pixel short is accepted", edge - 3601, 0, input_right, edge - 1, 0},
      {"left edge", -(edge - 3600), 0, input_left, -(edge - 3600), 0},
      {"bottom refused, x still moves", 0, edge - 2000, input_down | input_right, 2553, edge - 2000},
      {"top refused", 0, -(edge - 100), input_up, 0, -(edge - 100)},
  };
  for (const Case& c : cases) {
    SetUp();
    skip_to_control();
    ship().x = c.x;
    ship().y = c.y;
    play(1, c.keys);
    EXPECT_EQ(ship().x, c.want_x) << c.name;
    EXPECT_EQ(ship().y, c.want_y) << c.name;
  }
}

// After 25 frames of holding right, bank stops at 18. Three released frames bring it back one per
// frame to 15, and facing stays 768, the upward heading the ship's shots use.
TEST_F(ShipFrame, BankFollowsTheStickWithinLimits) {
  skip_to_control();
  play(25, input_right);
  EXPECT_EQ(bank, 18);
  play(3, 0);
  EXPECT_EQ(bank, 15);
  EXPECT_EQ(facing, 768);
}

TEST_F(ShipFrame, WarpFreezesMovesTheGhostAndJumps) {
  // The warp begins here. The press sets warp_timer to 400 and raises warp_latch.
  skip_to_control(200);
  play(1, input_button2);
  EXPECT_EQ(player_state.warp_timer, 400);
  EXPECT_EQ(player_state.warp_latch, 1);
  const int frame_at_start = player_state.stage_frame;

  // Over the next 100 held frames, timer and gauge both fall by one a frame, from 400 to 300. Only
  // the ghost moves: 20 frames right at 6400 each. The ship stays put and stage_frame does not
  // advance.
  play(20, input_button2 | input_right);
  play(80, input_button2);
  EXPECT_EQ(player_state.warp_timer, 300);
  EXPECT_EQ(player_state.warp_gauge, 300);
  EXPECT_EQ(player_state.stage_frame, frame_at_start) << "frozen frames do not count";
  EXPECT_EQ(ship().x, 0) << "the ship waits while the ghost flies";
  EXPECT_EQ(ghost_x, 20 * 6400);

  // Releasing button 2 ends the warp. The ship takes the ghost's x, the gauge keeps its 300, the
  // start point is stored in warp_from_x and warp_from_y, warp_trigger is set to 15 and the latch
  // drops.
  play(1, 0);  // released: the warp ends at once
  EXPECT_EQ(player_state.warp_timer, 0);
  EXPECT_EQ(player_state.warp_gauge, 300);
  EXPECT_EQ(ship().x, 20 * 6400);
  EXPECT_EQ(player_state.warp_from_x, 0);
  EXPECT_EQ(player_state.warp_from_y, ship_start_y);
  EXPECT_EQ(player_state.warp_trigger, 15);
  EXPECT_EQ(player_state.warp_latch, 0);
}

TEST_F(ShipFrame, AWarpHeldToItsEndEmptiesTheGaugeAndNeedsARelease) {
  skip_to_control(200);
  // With only 10 in the gauge, ten held frames after the start drain it. The warp ends with the
  // same trigger value of 15 as a release.
  player_state.warp_gauge = 10;
  play(1, input_button2);
  play(10, input_button2);
  EXPECT_EQ(player_state.warp_timer, 0);
  EXPECT_EQ(player_state.warp_gauge, 0);
  EXPECT_EQ(player_state.warp_trigger, 15);
  // Refilling the gauge is not enough: while the button stays held the latch stays set, and no new
  // warp starts until a released frame clears it.
  player_state.warp_gauge = 400;
  play(5, input_button2);
  EXPECT_EQ(player_state.warp_timer, 0) << "still latched";
  play(1, 0);
  play(1, input_button2);
  EXPECT_EQ(player_state.warp_timer, 400);
}

TEST_F(ShipFrame, WarpIsRefusedBeforeFrame174AndDuringDialogue) {
  // The next frame is stage frame 173, which is still below 174, so the warp is refused.
  skip_to_control(172);
  play(1, input_button2);  // stage_frame 173
  EXPECT_EQ(player_state.warp_timer, 0);
  // The released frame clears the press, so frame 175 counts as a fresh press and starts a full
  // 400 warp.
  play(1, 0);
  play(1, input_button2);  // 175
  EXPECT_EQ(player_state.warp_timer, 400);

  // Raising dialogue_flag_b mid-warp ends the warp on the next frame. A fresh press during the
  // dialogue is refused too, and the flag is cleared again afterwards.
  dialogue_flag_b = 1;  // a dialogue starting during a warp ends it
  play(1, input_button2);
  EXPECT_EQ(player_state.warp_timer, 0);
  play(1, 0);
  play(1, input_button2);
  EXPECT_EQ(player_state.warp_timer, 0);
  dialogue_flag_b = 0;
}

TEST_F(ShipFrame, WarpGaugeRefillsFasterWhenNotFiring) {
  // The gauge gains one every 4 frames when not firing and one every 20 when firing. Over stage
  // frames 200 to 219 that is 200, 204, 208, 212 and 216, giving +5, against only 200 for +1.
  skip_to_control(199);  // next frame is 200: a multiple of both 4 and 20
  player_state.warp_gauge = 100;
  play(20, 0);
  EXPECT_EQ(player_state.warp_gauge, 105);
  player_state.warp_gauge = 100;
  play(20, input_button1);
  EXPECT_EQ(player_state.warp_gauge, 101);
}

// Shield levels 3 and 2 both fall to 1, and 1 falls to 0. Each of these keeps all three lives and
// gives 100 frames of invulnerability. At shield 0 a life is lost and the timer is 250. Every hit
// adds to hit_count, pushes popup kind 55 and adds effects.
TEST_F(ShipFrame, ShieldAbsorbsHitsDownToTheRedLevel) {
  struct Case {
    int shield;
    int want_shield, want_lives, want_invulnerable;
  };
  const Case cases[] = {{3, 1, 3, 100}, {2, 1, 3, 100}, {1, 0, 3, 100}, {0, 0, 2, 250}};
  for (const Case& c : cases) {
    SetUp();
    player_state.shield_level = c.shield;
    // hit_count is zeroed so the expected 1 counts this hit alone.
    run_state.hit_count = 0;
    hit_player(effects, popups);
    EXPECT_EQ(player_state.shield_level, c.want_shield) << "shield " << c.shield;
    EXPECT_EQ(lives, c.want_lives) << "shield " << c.shield;
    EXPECT_EQ(player_state.invulnerable_timer, c.want_invulnerable) << "shield " << c.shield;
    EXPECT_EQ(run_state.hit_count, 1);
    ASSERT_NE(popups.first, nullptr);
    EXPECT_EQ(popups.first->kind, 55) << "the hit mark";
    EXPECT_GT(list_length(effects), 0);
  }
}

// Losing the last ship leaves 0 lives. Rank falls by (10 - 0) * 12 = 120, from 200 to 80.
// death_timer starts at 1 and the ship is moved to y 532480, which is 520 pixels at 1024 per
// pixel.
TEST_F(ShipFrame, LosingTheLastShipCostsRankAndEndsTheGame) {
  lives = 1;
  player_state.rank_level = 200;
  skip_to_control(300);
  kill_player(0);
  EXPECT_EQ(lives, 0);
  EXPECT_EQ(player_state.rank_level, 80);
  EXPECT_EQ(player_state.death_timer, 1);
  EXPECT_EQ(ship().y, 532480);
  // Forty-nine more frames pass without ending the stage. The 50th frame after the kill sets
  // stage_over, sets game_result to 1 and resets stage to 0.
  play(49);
  EXPECT_EQ(run_state.stage_over, 0);
  play(1);
  EXPECT_EQ(run_state.stage_over, 1);
  EXPECT_EQ(run_state.game_result, 1);
  EXPECT_EQ(stage, 0);
  kill_player(0);
  EXPECT_EQ(lives, 0) << "an empty stock stays empty";
}

TEST_F(ShipFrame, RankLossGrowsAsTheStockEmpties) {
  struct Case {
    int lives, instant, rank;
    int want_lives, want_rank;
  };
  // The rank lost is (10 - lives left) * 12, clamped at 0. Case one leaves 2 lives, losing 96.
  // Case two, with an instant kill of 10, empties the stock and loses 120. Case three would lose
  // (10 - 1) * 12 = 108 from 50, so it stops at 0.
  const Case cases[] = {
      {3, 0, 200, 2, 104},  // (10 - 2) * 12 = 96
      {3, 10, 200, 0, 80},  // the shock ring takes every ship at once
      {2, 0, 50, 1, 0},     // never below 0
  };
  for (const Case& c : cases) {
    SetUp();
    lives = c.lives;
    player_state.rank_level = c.rank;
    kill_player(c.instant);
    EXPECT_EQ(lives, c.want_lives);
    EXPECT_EQ(player_state.rank_level, c.want_rank);
  }
}

TEST_F(ShipFrame, RespawnFliesInThenGivesControlBack) {
  skip_to_control(300);
  kill_player(0);
  const int start_pos = replay_pos;
  // During the 50 destroyed frames, death_timer runs back to 0 and no input is recorded.
  play(50, input_right);
  EXPECT_EQ(player_state.death_timer, 0);
  EXPECT_EQ(replay_pos, start_pos) << "no input while destroyed";
  // The fly-in takes 69 frames and ends 124 pixels below the centre. Control has still not
  // returned.
  play(69, input_right);
  EXPECT_EQ(player_state.reentry_timer, 131);
  EXPECT_EQ(ship().y, 31 * 4096) << "124 px below the centre on the last frame of the fly-in";
  EXPECT_EQ(ship().x, 0) << "still no control while flying in";
  // Control returns on frame 120 after the kill. The frame moves the ship, records one byte and
  // leaves invulnerable_timer at 250 - 120 = 130, having counted down once per frame since the
  // kill.
  play(1, input_right);
  EXPECT_EQ(ship().x, 3600);
  EXPECT_EQ(replay_pos, start_pos + 1);
  EXPECT_EQ(player_state.invulnerable_timer, 250 - 120);
}

TEST_F(ShipFrame, AWarpHeldThroughARespawnLeavesFromTheShip) {
  skip_to_control(300);
  // The ghost is left away from the ship, so copying its position onto the ship would show.
  ghost_x = 100 * 1024;  // where the last warp left the ghost
  kill_player(0);
  // The 50 destroyed frames and 69 fly-in frames pass with button 2 held throughout.
  play(50 + 69, input_button2);  // destroyed, then flying in, the button held all along
  play(1, input_button2);        // control returns: the warp starts at once
  ASSERT_GT(player_state.warp_timer, 0);
  // A warp starting on the returned frame puts the ghost at the ship rather than where it was
  // left.
  EXPECT_EQ(ghost_x, ship().x);
  EXPECT_EQ(ghost_y, ship().y);
  // Releasing at once jumps the ship to the ghost, which never moved from the ship's fly-in place.
  play(1, 0);
  EXPECT_EQ(ship().y, 31 * 4096) << "the ship stays where it flew in";
}

TEST_F(ShipFrame, DeathStepsEachPodBackThroughItsHistory) {
  // left: (1, ..., 1, 5, 9) -> (1, ..., 1, 1, 5); right: all 1 stays all 1
  player_state.weapon_history[0] = {1, 1, 1, 1, 1, 1, 1, 1, 5, 9};
  player_state.weapon[1] = 9;
  set_pod_layout(0);
  // On death each pod's history shifts one place toward the end, with a 1 entering at the front.
  // The pod's weapon becomes the new last entry, so the left pod drops from 9 to 5 and takes
  // weapon 5's layout.
  kill_player(0);
  EXPECT_EQ(player_state.weapon[1], 5);
  EXPECT_EQ(player_state.weapon_history[0], (std::array<int, 10>{1, 1, 1, 1, 1, 1, 1, 1, 1, 5}));
  EXPECT_EQ(player_state.pod_fire_dir[0], 512) << "layout of weapon 5";
  EXPECT_EQ(player_state.weapon[2], 1);
}

TEST_F(ShipFrame, ScoreAwardsExtraLivesAndStopsAtTheCap) {
  // At difficulty 1 each extra life needs 2000000 of progress. The call that reaches exactly
  // 2000000 gives a life, lowers extends_left to 2, resets progress to 0 and places the banner at
  // 482.
  difficulty = 1;  // a life every 2000000
  add_score(1999999);
  EXPECT_EQ(lives, 3);
  add_score(1);
  EXPECT_EQ(lives, 4);
  EXPECT_EQ(player_state.extends_left, 2);
  EXPECT_EQ(player_state.extend_progress, 0);
  EXPECT_EQ(extend_banner_pos, 482);
  // A large award still gives one life. The remaining 4500000 - 2000000 = 2500000 stays as
  // progress.
  add_score(4500000);
  EXPECT_EQ(lives, 5) << "one life per call";
  EXPECT_EQ(player_state.extend_progress, 2500000);

  // The score clamps at 99999999, and points above the cap add no progress.
  add_score(99999999);
  EXPECT_EQ(player_state.player_score, 99999999);
  EXPECT_EQ(player_state.extend_progress, 2500000) << "a capped score counts for nothing";

  SetUp();
  // With an empty stock, reaching the threshold gives no life.
  lives = 0;
  add_score(2000000);
  EXPECT_EQ(lives, 0);
}

TEST_F(ShipFrame, RankRisesFasterWithMoreShield) {
  for (int level = 0; level <= 3; ++level) {
    SetUp();
    player_state.shield_level = level;
    player_state.rank_level = 0;
    skip_to_control();
    play(720);
    // Rank gains one point per (72 - 12 * shield) frames. Over 720 frames that is 10, 12, 15 and
    // 20 for shields 0 to 3.
    EXPECT_EQ(player_state.rank_level, 720 / (72 - 12 * level)) << "shield " << level;
  }
}

TEST_F(ShipFrame, ReplayPlaysTheRecordedBytes) {
  // In Replay mode movement comes from the bytes after replay_header_end, one per controlled
  // frame.
  play_mode = Replay;
  replay_buffer[replay_header_end + 1] = input_left;
  replay_buffer[replay_header_end + 2] = input_left | input_up;
  skip_to_control();
  play(2, input_right);  // live input is ignored
  // The first byte moves left by 3600 and the second moves diagonally by 2553 on each axis, so x
  // is -6153 and y rises 2553.
  EXPECT_EQ(ship().x, -3600 - 2553);
  EXPECT_EQ(ship().y, ship_start_y - 2553);
}

}  // namespace
}  // namespace tav
