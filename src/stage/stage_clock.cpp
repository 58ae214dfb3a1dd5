// The stage clock. A stage's timeline is measured in scrolled pixels, not frames: the script
// fires an entry on the frame the scroll distance reaches its row exactly, so a dialogue (which
// holds the distance) or a stopped map (speed 0) holds the whole timeline, while the background
// layers keep their own pace.
#include <algorithm>

#include "objects/fixed_math.h"
#include "objects/object.h"
#include "player/player.h"
#include "services/run_state.h"
#include "stage/stage.h"
#include "stage/stage_profile.h"
#include "stage/stage_script.h"

namespace tav {

StageClock stage_clock;
std::array<int, 5> lane_timer{};
std::array<std::int16_t, 3> score_tint{255, 255, 255};
int backdrop_level = 0;
std::uint8_t dialogue_flag_a = 0;
std::uint8_t dialogue_flag_b = 0;

namespace {

constexpr int subpixels = 1024;
constexpr int full_shield = 3;
constexpr int glow_phases = 16;
constexpr int no_fight = 10;  // boss_phase at or above this: no boss fight is running

// Score colours over a 16-frame cycle of the full-shield glow: white, cyan, magenta, yellow.
constexpr std::array<std::array<std::int16_t, 3>, 4> tint_colours{{
    {255, 255, 255}, {0, 255, 255}, {255, 0, 255}, {255, 255, 0}}};
constexpr std::array<int, 16> tint_of_frame{0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3};

// Adds a speed to a position in whole pixels with its 1/1024 remainder.
void scroll(int& position, int& fraction, int speed) {
  const int sum = fraction + speed;
  if (sum >= subpixels) {
    position += sum / subpixels;
    fraction = sum % subpixels;
  } else {
    fraction = sum;
  }
}

// A full shield outside boss fights makes the score trickle up and glow.
void run_full_shield_glow() {
  if (enemy_field.boss_phase >= no_fight && !dialogue_running() && player_state.shield_level == full_shield) {
    if (mod(player_state.stage_frame, 4) == 0) {
      stage_clock.glow_phase += 1;
      if (stage_clock.glow_phase >= glow_phases) stage_clock.glow_phase = 0;
    }
    add_score(difficulty_value(trickle_column));
    score_tint = tint_colours[tint_of_frame[mod(player_state.stage_frame, 16)]];
  } else {
    reset_score_tint();
  }
}

void spawn_boss_entry(int kind, const StageScriptEntry& e) {
  spawn_scored(e.param, bosses, kind, e.x * subpixels, e.y * subpixels);
}

void spawn_enemy_entry(int kind, const StageScriptEntry& e) {
  spawn_scored(e.param, enemies, kind, e.x * subpixels, e.y * subpixels);
}

// A lane-conditional entry is a reinforcement, sent only when no enemy was seen there lately.
void fire_entry(const StageScriptEntry& e) {
  using script_code::Spawns;
  const script_code::Decoded d = script_code::decode(e.code);
  const bool lane_empty = lane_timer[static_cast<std::size_t>(std::clamp(d.lane, 0, 4))] == 0;
  switch (d.spawns) {
    case Spawns::boss:
      spawn_boss_entry(d.kind, e);
      break;
    case Spawns::enemy:
      spawn_enemy_entry(d.kind, e);
      break;
    case Spawns::ground:
      spawn_object(e.param, ground_objects, d.kind, e.x * subpixels, e.y * subpixels);
      break;
    case Spawns::enemy_if_lane_empty:
      if (lane_empty) spawn_enemy_entry(d.kind, e);
      break;
    case Spawns::boss_if_lane_empty:
      if (lane_empty) spawn_boss_entry(d.kind, e);
      break;
    case Spawns::nothing:
      break;
  }
}

}  // namespace

std::span<const StageScriptEntry> stage_script(int stage_number) {
  return stage_profile(stage_number).script;
}

const StageScriptEntry& script_entry(int stage_number, int index) {
  static constexpr StageScriptEntry terminator{};
  const auto script = stage_script(stage_number);
  if (index < 0 || index >= static_cast<int>(script.size())) return terminator;
  return script[index];
}

// In table order; an entry whose row a jump has passed waits for ever and holds back the rest
// of the stage.
void fire_due_entries(std::span<const StageScriptEntry> script) {
  while (stage_clock.next_entry >= 0 && stage_clock.next_entry < static_cast<int>(script.size())) {
    const StageScriptEntry& e = script[stage_clock.next_entry];
    if (e.code == 0) return;
    if (e.row * row_px != stage_clock.scroll_distance + first_row_offset_px) return;
    stage_clock.next_entry += 1;
    fire_entry(e);
  }
}

int difficulty_value(int column) {
  return DifficultyTable[std::clamp(difficulty, 0, 3)][std::clamp(column, 0, 6)];
}

// The panel's full-shield glow starts afresh too, so a replay hashes like its game.
void reset_stage_clock() { stage_clock = {}; }

void reset_score_tint() { score_tint = tint_colours[0]; }

void reset_lane_timers() { lane_timer = {}; }

void count_lane_timers_down() {
  for (int& t : lane_timer)
    if (t > 0) t -= 1;
}

void advance_stage() {
  run_full_shield_glow();
  if (stage_clock.scroll_speed == 0) return;
  if (!dialogue_running()) scroll(stage_clock.scroll_distance, stage_clock.scroll_fraction, stage_clock.scroll_speed);
  scroll(stage_clock.far_layer_pos, stage_clock.far_layer_fraction, stage_clock.layer_speed);
  scroll(stage_clock.near_layer_pos, stage_clock.near_layer_fraction, stage_clock.layer_speed * 5 / 4);
  scroll(stage_clock.ground_pos, stage_clock.ground_fraction, stage_clock.ground_speed);
  fire_due_entries(stage_script(stage));
}

}  // namespace tav
