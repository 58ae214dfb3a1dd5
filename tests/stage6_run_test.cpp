// Stage 6 headless from its first frame: the gate, the Duke's dialogue and the heavy gun's jump,
// the giant, and on normal within the hit allowance the demon, to a completed game; the giant
// outlasting its time and its shock ring; the autopilot's recordings playing back bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bosses/bosses.h"
#include "objects/object.h"
#include "objects/state_hash.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "present/present.h"
#include "replay/autopilot.h"
#include "replay/runner.h"
#include "services/input.h"
#include "shell/shell.h"
#include "stage/stage.h"

namespace tav {
namespace {

using companion::GameSummary;
using companion::play_game;

// A single global Watch holds both the switches a test sets and what watch_frame, the per-frame
// hook passed to play_game, records: one state hash per frame, the first frame of each milestone,
// the lowest weapon after the jump and the costume count at the start. The hook also writes game
// state: it sets a chosen hit_count on the first frame, keeps invulnerable_timer at 2 or more
// while shielding, and feeds autopilot input while steering. SetUp resets the whole Watch, fly
// plays stage 6 steered by a seeded autopilot, and report prints the markers without checking
// them.
struct Watch {
  bool steer = false;
  bool shield_ship = false;   // no hit lands, so hit_count stays where the test put it
  bool hold_fire_at_boss = false;
  int start_hit_count = -1;   // written on the first frame when >= 0
  std::vector<std::uint64_t> hashes;
  long mid_dialogue = -1, jump = -1, heavy_gun = -1, giant = -1, giant_gone = -1, demon = -1, demon_gone = -1;
  long ring = -1, cleared = -1;
  // It starts at 99, above the heavy gun's 18 and 19, so the first frame after the jump replaces
  // it.
  int lowest_weapon_after_jump = 99;
  int costumes_at_start = -1;
} watch;

int owned_costumes() {
  int n = 0;
  for (auto owned : costume_owned) n += owned != 0;
  return n;
}

bool boss_alive(int kind) {
  for (const GameObject* o = bosses.first; o; o = o->next)
    if (o->kind == kind && o->state != 0) return true;
  return false;
}

void note(long& when, bool happened, long frame) {
  if (when < 0 && happened) when = frame;
}

void watch_frame(long frame) {
  watch.hashes.push_back(hash_game_state());
  // Setting it on frame 1 starts the run from a known hit count, which is 0 in the tests that use
  // it.
  if (frame == 1 && watch.start_hit_count >= 0) hit_count = watch.start_hit_count;
  if (frame == 1) watch.costumes_at_start = owned_costumes();
  // Only dialogue before distance 120000 counts, which is the turn before the jump.
  note(watch.mid_dialogue, dialogue_running() && scroll_distance < 120000, frame);
  note(watch.jump, scroll_distance >= 120000, frame);
  note(watch.heavy_gun, weapon[0] == 18 || weapon[0] == 19, frame);
  // The lowest weapon is tracked from the jump's frame on, so a weapon lost before the jump is not
  // counted.
  if (watch.jump >= 0) watch.lowest_weapon_after_jump = std::min(watch.lowest_weapon_after_jump, weapon[0]);
  note(watch.giant, boss_alive(1), frame);
  note(watch.giant_gone, watch.giant >= 0 && !boss_alive(1), frame);
  note(watch.demon, boss_alive(21), frame);
  note(watch.demon_gone, watch.demon >= 0 && !boss_alive(21), frame);
  // The ring counts as sent once shock_ring_x drops below 10000.
  note(watch.ring, shock_ring_x < 10000, frame);
  note(watch.cleared, clear_count > 0, frame);
  // The timer is topped up every frame rather than set once.
  if (watch.shield_ship) invulnerable_timer = std::max(invulnerable_timer, 2);
  if (watch.steer) {
    int input = companion::autopilot_input();
    // Fire is dropped only while the giant, kind 1, is alive, so the giant must time out.
    if (watch.hold_fire_at_boss && boss_alive(1)) input &= ~input_button1;
    headless::set_keyboard(input);
  }
}

class Stage6RunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::reset();
    companion::prepare_game();
    watch = Watch{};
  }
  GameSummary fly(int game_difficulty, std::uint32_t seed) {
    companion::seed_autopilot(seed);
    watch.steer = true;
    GameSummary s = play_game(Normal, game_difficulty, 6, watch_frame, nullptr, 6);
    watch.steer = false;
    headless::set_keyboard(0);
    return s;
  }
  void report(const char* what, const GameSummary& s) const {
    std::printf("%s: frames %d result %d hits %d | dialogue %ld jump %ld gun %ld giant %ld..%ld demon %ld..%ld ring %ld clear %ld\n",
                what, s.frames, s.result, s.hits, watch.mid_dialogue, watch.jump, watch.heavy_gun, watch.giant,
                watch.giant_gone, watch.demon, watch.demon_gone, watch.ring, watch.cleared);
  }
};

TEST_F(Stage6RunTest, EasyRunEndsWithTheGiantAndNoDemon) {
  watch.shield_ship = true;
  GameSummary s = fly(0, 5);
  report("easy", s);
  EXPECT_GE(watch.mid_dialogue, 0) << "the Duke speaks at the turn";
  EXPECT_GT(watch.jump, watch.mid_dialogue) << "his gift jumps the timeline";
  EXPECT_LE(watch.heavy_gun, watch.jump) << "and it is the heavy gun";
  EXPECT_GE(watch.lowest_weapon_after_jump, 18) << "the heavy gun is never lost in the second half";
  EXPECT_GT(watch.giant, watch.jump);
  EXPECT_GT(watch.giant_gone, watch.giant);
  EXPECT_EQ(watch.demon, -1) << "never on easy";
  EXPECT_EQ(watch.ring, -1);
  EXPECT_GE(watch.cleared, watch.giant_gone);
  // Result 2 is a completed game, while the time-out run expects 1.
  EXPECT_EQ(s.result, 2) << "clearing stage 6 completes the game";
  EXPECT_EQ(s.stage, 7);
}

TEST_F(Stage6RunTest, NormalRunWithinTheAllowanceMeetsTheDemonAndCompletesTheGame) {
  watch.shield_ship = true;
  watch.start_hit_count = 0;
  GameSummary s = fly(1, 5);
  report("normal", s);
  EXPECT_GT(watch.giant_gone, watch.giant);
  EXPECT_GE(watch.demon, watch.giant) << "the demon rises from the giant's wreck";
  EXPECT_GT(watch.demon_gone, watch.demon);
  EXPECT_GE(watch.cleared, watch.demon_gone) << "the stage ends only after the demon";
  EXPECT_EQ(watch.ring, -1);
  EXPECT_EQ(s.result, 2);
  // With the shield on no hit lands, so the count stays at the 0 set on frame 1.
  EXPECT_LE(hit_count, 3) << "the allowance on normal";
  EXPECT_EQ(furthest_stage[1], 7) << "the game's end is the furthest a run can reach";
  EXPECT_EQ(owned_costumes(), watch.costumes_at_start + 2) << "a first clear of stage 6 wins two costume items";
}

TEST_F(Stage6RunTest, GiantOutlastingItsTimeSendsTheShockRing) {
  watch.shield_ship = true;
  watch.start_hit_count = 0;
  watch.hold_fire_at_boss = true;
  GameSummary s = fly(1, 5);
  report("time out", s);
  EXPECT_GE(watch.giant, 0);
  EXPECT_GE(watch.ring, watch.giant + 8000) << "only the clock ended the fight";
  EXPECT_EQ(watch.demon, -1) << "a timed-out giant releases no demon";
  // A time-out sets hit_count to 5000, as in the kinds tests.
  EXPECT_GE(hit_count, 5000);
  EXPECT_EQ(s.result, 1) << "the ring takes every life, shield or not";
}

TEST_F(Stage6RunTest, AutopilotStageSixPlaysBackFrameForFrame) {
  GameSummary recorded = fly(0, 3);
  std::vector<std::uint64_t> recorded_hashes = watch.hashes;
  watch.hashes.clear();
  // Replay repeats the run just recorded on the same difficulty and stage; the hook still hashes
  // every frame, but steer is off, so it sends no input.
  GameSummary played = play_game(Replay, 0, 6, watch_frame, nullptr, 6);
  EXPECT_EQ(played.score, recorded.score);
  EXPECT_EQ(played.frames, recorded.frames);
  ASSERT_EQ(watch.hashes.size(), recorded_hashes.size());
  auto diverged = std::mismatch(watch.hashes.begin(), watch.hashes.end(), recorded_hashes.begin());
  // The assert above makes the sizes equal, so mismatch stays in range; the frame in the message
  // counts from 1.
  EXPECT_EQ(diverged.first, watch.hashes.end())
      << "playback diverged at frame " << (diverged.first - watch.hashes.begin() + 1);
}

}  // namespace
}  // namespace tav
