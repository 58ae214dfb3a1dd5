// Whole stages flown headless through the companion's game runner. The autopilot steers (or a
// recording plays back), one frame hook notes the frame at which each stage first shows each of
// its milestones, and every frame's state hash is kept so a playback can be held against its
// recording frame for frame.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "replay/runner.h"
#include "stages/registry.h"

namespace tav::testing {

// What a stage shows on its way, for the hook to look out for.
struct StageSights {
  std::array<int, 2> mid_boss_kinds{};  // up together, then gone; 0: no mid-boss
  int second_half = 0;                   // the scroll distance the timeline jumps to
  int late_boss_kind = 0;                // a boss that may rise after the stage boss; 0: none
};

// By stage number.
inline constexpr std::array<StageSights, 7> every_stage_sights{{
    {},
    {{21, 0}, stage_profiles[1].second_half_distance, 0},
    {{21, 22}, stage_profiles[2].second_half_distance, 0},  // the twin craft
    {{21, 0}, stage_profiles[3].second_half_distance, 0},
    {{21, 0}, stage_profiles[4].second_half_distance, 0},
    {{21, 0}, stage_profiles[5].second_half_distance, 0},
    {{0, 0}, stage_profiles[6].second_half_distance, 21},  // no mid-boss; the demon may rise from the giant
}};

// The frame of a flight at which each thing first happened in one stage (-1: never).
struct StageMilestones {
  long first_frame = -1;
  long mid_boss_seen = -1, mid_boss_gone = -1;
  long jump = -1;
  int distance_at_jump = 0;
  long dialogue_started = -1, dialogue_ended = -1;
  long boss_seen = -1, boss_gone = -1;  // the stage boss, kind 1
  long late_boss_seen = -1, late_boss_gone = -1;
  long stage_won = -1;  // boss_phase reached 0
  long clear_started = -1, tally = -1;  // clear_count above 0, then above 250 (the tally shows)
  long ring = -1;                      // the last boss's shock ring
  int boss_time_left = -1;             // on the stage's last frame
  // What single stages do on the way.
  long scroll_stopped = -1;  // after the mid-boss came
  int distance_when_stopped = -1;
  long laser_carrier = -1;  // an item carrier holding lasers (item 8)
  int distance_at_laser_carrier = -1;
  int widest_hull = 0;
  long heavy_gun = -1;  // the ship's weapon turned 18 or 19
  int lowest_weapon_after_jump = 99;
};

// How the ship is kept in play while a flight must see a stage through.
enum class Keep {
  nothing,
  lives,   // topped up to two
  shield,  // no hit lands, so hit_count stays where it was
};

// One flight: a stage alone (as practice plays it) or a game from stage 1 to last_stage.
struct Flight {
  int only_stage = 0;  // 1..6; 0: a game from stage 1
  int last_stage = 1;
  int difficulty = 0;
  std::uint32_t seed = 0;  // the autopilot's
  Keep keep = Keep::nothing;
  int start_hit_count = -1;  // written on the first frame when >= 0 (a stage alone starts with practice's)
};

struct FlightWatch {
  Keep keep = Keep::nothing;
  bool steer = false;
  bool hash_frames = true;
  int start_hit_count = -1;
  long frame_limit = 0;  // the run ends at this frame; 0: no limit
  std::span<const StageSights> sights = every_stage_sights;  // by stage number; empty: none watched
  std::vector<std::uint64_t> hashes{};
  std::array<StageMilestones, 8> stages{};  // by stage number
  int highest_stage = 0;
  int costumes_at_start = -1;
  long first_paid = -1;  // the first frame that ended with a score
};

extern FlightWatch watch;

// The hook: notes milestones, keeps the ship in play, steers; installed by fly() and play_back().
void watch_frame(long frame);

// A fresh headless platform, the game prepared, an empty watch.
void start_flights();

// The autopilot records the flight in normal play.
companion::GameSummary fly(const Flight& f);
// The recording in replay_buffer played back with the flight's settings; the ship is not helped.
companion::GameSummary play_back(const Flight& f);

// Playback hashes against the recording's, frame for frame; the last frame is left out when
// the recording's clear drew a costume prize there (a playback draws none).
void expect_same_frames(const std::vector<std::uint64_t>& recorded, const std::vector<std::uint64_t>& played,
                        bool last_frame_drew_a_prize = false);

// replay_buffer filled with held inputs of 1 to 40 frames each, any of the six game buttons.
void fill_with_held_input(std::uint32_t seed);

int owned_costumes();
bool boss_alive(int kind);

}  // namespace tav::testing
