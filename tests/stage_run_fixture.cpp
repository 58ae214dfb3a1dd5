/*
 * Flies the game headless through companion::play_game with watch_frame as the per-frame hook, and
 * leaves what it saw in the shared watch for the tests to read afterwards. start_flights resets
 * the platform, prepares the game and empties watch. fly seeds the autopilot and steers with it.
 * play_back swaps in a fresh watch and replays replay_buffer without steering. Each frame the hook
 * may keep a state hash, notes stage milestones, tops up lives or shield and can end the run at
 * frame_limit.
 */
#include "stage_run_fixture.h"

#include <algorithm>

#include "bosses/bosses.h"
#include "objects/object.h"
#include "shell/game_hash.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "replay/autopilot.h"
#include "services/input.h"
#include "services/run_state.h"
#include "stage/stage.h"

namespace tav::testing {

// play_back replaces this with a fresh watch that does not carry hashes over, so a recording's
// hashes must be copied out before playing back.
FlightWatch watch;

namespace {

// Only the first frame on which the condition holds is kept, so a milestone stays -1 only if it
// never happened.
void note(long& when, bool happened, long frame) {
  if (when < 0 && happened) when = frame;
}

// A first kind of 0 (no mid-boss) never counts as up, and a second kind of 0 is ignored: {21, 0}
// needs kind 21 alive, while {21, 22} needs both.
bool every_kind_alive(const std::array<int, 2>& kinds) {
  if (kinds[0] == 0) return false;
  return std::all_of(kinds.begin(), kinds.end(), [](int k) { return k == 0 || boss_alive(k); });
}

bool any_kind_alive(const std::array<int, 2>& kinds) {
  return std::any_of(kinds.begin(), kinds.end(), [](int k) { return k != 0 && boss_alive(k); });
}

// The drop field holds item plus one, so asking for item 8 matches a drop of 9.
bool item_carrier_with(int item) {
  for (const GameObject* o = enemies.first; o; o = o->next)
    if (o->kind == 13 && o->drop == item + 1) return true;
  return false;
}

void note_milestones(StageMilestones& m, const StageSights& s, long frame) {
  note(m.first_frame, true, frame);
  note(m.mid_boss_seen, every_kind_alive(s.mid_boss_kinds), frame);
  // Each "gone" milestone is gated on its "seen" one, so it can only land on a later frame.
  note(m.mid_boss_gone, m.mid_boss_seen >= 0 && !any_kind_alive(s.mid_boss_kinds), frame);
  // This runs before m.jump is noted, on the same test, so the distance is taken on exactly the
  // frame the jump is recorded; in the other order it would never be taken.
  if (m.jump < 0 && stage_clock.scroll_distance >= s.second_half) m.distance_at_jump = stage_clock.scroll_distance;
  note(m.jump, stage_clock.scroll_distance >= s.second_half, frame);
  note(m.dialogue_started, dialogue_running(), frame);
  note(m.dialogue_ended, m.dialogue_started >= 0 && !dialogue_running(), frame);
  note(m.boss_seen, boss_alive(1), frame);
  note(m.boss_gone, m.boss_seen >= 0 && !boss_alive(1), frame);
  if (s.late_boss_kind != 0) {
    note(m.late_boss_seen, boss_alive(s.late_boss_kind), frame);
    note(m.late_boss_gone, m.late_boss_seen >= 0 && !boss_alive(s.late_boss_kind), frame);
  }
  note(m.stage_won, enemy_field.boss_phase == 0, frame);
  note(m.clear_started, run_state.clear_count > 0, frame);
  note(m.tally, run_state.clear_count > 250, frame);
  note(m.ring, run_state.shock_ring_x < 10000, frame);
  // Overwritten every frame, so it ends up holding the value from the stage's last watched frame.
  m.boss_time_left = enemy_field.boss_time;

  if (m.scroll_stopped < 0 && m.mid_boss_seen >= 0 && stage_clock.scroll_speed == 0) {
    m.scroll_stopped = frame;
    m.distance_when_stopped = stage_clock.scroll_distance;
  }
  if (m.laser_carrier < 0 && item_carrier_with(8)) {
    m.laser_carrier = frame;
    m.distance_at_laser_carrier = stage_clock.scroll_distance;
  }
  m.widest_hull = std::max(m.widest_hull, boss_state.hull_spread);
  note(m.heavy_gun, player_state.weapon[0] == 18 || player_state.weapon[0] == 19, frame);
  // Starts at 99, so it keeps that value if the jump is never reached.
  if (m.jump >= 0) m.lowest_weapon_after_jump = std::min(m.lowest_weapon_after_jump, player_state.weapon[0]);
}

// The frame that clears a stage already reads the next one; a stage's own frames begin with its
// first (its clock starts counting at 1).
void watch_stage(long frame) {
  // Stage 0 and any stage without an entry in sights are skipped; an empty sights turns all
  // milestone watching off.
  if (stage < 1 || stage >= static_cast<int>(watch.sights.size())) return;
  StageMilestones& m = watch.stages[static_cast<std::size_t>(stage)];
  // A stage not yet noted is picked up only while its stage_frame is below 5; once first_frame is
  // set, it goes on being watched.
  if (m.first_frame < 0 && player_state.stage_frame >= 5) return;
  note_milestones(m, watch.sights[static_cast<std::size_t>(stage)], frame);
}

void keep_ship_in_play(Keep keep) {
  if (keep == Keep::lives) lives = std::max(lives, 2);
  // The lives or shield timer is raised to at least 2 after each watched frame.
  if (keep == Keep::shield) player_state.invulnerable_timer = std::max(player_state.invulnerable_timer, 2);
}

// Only these two fields are taken from the flight; everything else in watch is left as it is.
void settle(const Flight& f) {
  watch.keep = f.keep;
  watch.start_hit_count = f.start_hit_count;
}

}  // namespace

bool boss_alive(int kind) {
  for (const GameObject* o = bosses.first; o; o = o->next)
    if (o->kind == kind && o->state != 0) return true;
  return false;
}

int owned_costumes() {
  return static_cast<int>(std::count_if(progress.costume_owned.begin(), progress.costume_owned.end(), [](auto c) { return c != 0; }));
}

void watch_frame(long frame) {
  // The hash is taken before this hook changes hit_count, lives, the shield timer or the keys.
  if (watch.hash_frames) watch.hashes.push_back(hash_game_state());
  if (frame == 1) {
    if (watch.start_hit_count >= 0) run_state.hit_count = watch.start_hit_count;
    watch.costumes_at_start = owned_costumes();
  }
  watch.highest_stage = std::max(watch.highest_stage, stage);
  watch_stage(frame);
  keep_ship_in_play(watch.keep);
  if (watch.steer) headless::set_keyboard(companion::autopilot_input());
  if (watch.first_paid < 0 && player_state.player_score > 0) watch.first_paid = frame;
  // With frame_limit 500, frame 500 sets stage_over and stage 0, and that ends the run.
  if (watch.frame_limit > 0 && frame >= watch.frame_limit) {
    run_state.stage_over = 1;
    stage = 0;
  }
}

void start_flights() {
  headless::reset();
  companion::prepare_game();
  watch = FlightWatch{};
}

companion::GameSummary fly(const Flight& f) {
  companion::seed_autopilot(f.seed);
  settle(f);
  // Steering is on only for the duration of the normal-play run, and the keys are cleared
  // afterwards, so a later playback is not driven by the autopilot.
  watch.steer = true;
  const companion::GameSummary s =
      companion::play_game(Normal, f.difficulty, f.last_stage, watch_frame, nullptr, f.only_stage);
  watch.steer = false;
  headless::set_keyboard(0);
  return s;
}

companion::GameSummary play_back(const Flight& f) {
  // Only the hash, limit and sights settings survive; the hashes, milestones and steer flag start
  // over.
  FlightWatch fresh{.hash_frames = watch.hash_frames, .frame_limit = watch.frame_limit, .sights = watch.sights};
  watch = std::move(fresh);
  settle(f);
  return companion::play_game(Replay, f.difficulty, f.last_stage, watch_frame, nullptr, f.only_stage);
}

void expect_same_frames(const std::vector<std::uint64_t>& recorded, const std::vector<std::uint64_t>& played,
                        bool last_frame_drew_a_prize) {
  ASSERT_EQ(played.size(), recorded.size());
  ASSERT_FALSE(played.empty());
  // When the flag is set, the last hash is left out of the comparison: for 1200 frames, only the
  // first 1199 are compared.
  const auto compared_end = played.end() - (last_frame_drew_a_prize ? 1 : 0);
  const auto diverged = std::mismatch(played.begin(), compared_end, recorded.begin());
  // The iterator offset is turned into a 1-based frame number, so index 0 is reported as frame 1.
  EXPECT_EQ(diverged.first, compared_end) << "playback diverged at frame " << (diverged.first - played.begin() + 1);
}

void fill_with_held_input(std::uint32_t seed) {
  std::uint32_t state = seed;
  auto next = [&state] {
    state = state * 1103515245u + 12345u;
    // A linear congruential step; shifting by 16 and masking keeps 15 bits, 0 to 32767.
    return (state >> 16) & 0x7fff;
  };
  // The buffer is zeroed first, so the header bytes stay 0 and filling begins just after
  // replay_header_end.
  replay_buffer.fill(0);
  for (int pos = replay_header_end + 1; pos < replay_buffer_size;) {
    // A draw of 45 gives 45 % 40 + 1 = 6 held frames; the byte keeps only the low six bits, 0 to
    // 63.
    const int held = 1 + static_cast<int>(next() % 40);
    const auto byte = static_cast<std::uint8_t>(next() & 63);
    // The last run is cut short where the buffer ends.
    for (int i = 0; i < held && pos < replay_buffer_size; ++i) replay_buffer[pos++] = byte;
  }
}

}  // namespace tav::testing
