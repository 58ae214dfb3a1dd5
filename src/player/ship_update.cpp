// update_player: the ship's frame, in a fixed order. The pods drift toward their goals, the
// stage start and the death sequence hold the ship, the lane timers and the stage clock run
// unless the world is frozen, then the frame's input moves the ship (or the warp ghost),
// starts and ends warps and fires the units.
#include <algorithm>

#include "objects/fixed_math.h"
#include "player/player.h"
#include "player/weapons.h"
#include "services/input.h"
#include "services/run_state.h"
#include "stage/stage.h"

namespace tav {

namespace {

constexpr int ship_speed = 3600;   // sub-pixels per frame, about 3.5 px
constexpr int ghost_speed = 6400;  // 6.25 px
constexpr int edge_margin_px = 16;
constexpr int max_bank = 18;
constexpr int death_frames = 50;
constexpr int fly_in_until = 130;  // reentry_timer above this: the ship is still flying in
constexpr int warp_end_flash_frames = 15;
constexpr int max_fire_hold = 16;
constexpr int fire_tail = 8;       // held: at least 9; released: 7 more firing frames
constexpr int docking_weapon = 9;

void count_down(int& value) {
  if (value > 0) value -= 1;
}

// A docking pod creeps toward its target; the others settle quickly.
void move_pods(int hold_at_start) {
  for (int i = 0; i < 2; ++i) {
    const int d = (player_state.weapon[1 + i] == docking_weapon && hold_at_start > 0) ? 16 : 4;
    player_state.pod_x[i] += (player_state.pod_goal_x[i] - player_state.pod_x[i]) / d;
    player_state.pod_y[i] += (player_state.pod_goal_y[i] - player_state.pod_y[i]) / d;
  }
}

void count_down_timers() {
  count_down(player_state.warp_trigger);
  for (int& c : player_state.fire_cooldown) count_down(c);
  count_down(player_state.invulnerable_timer);
  count_down(player_state.reentry_timer);
  count_down(enemy_field.field_clear_timer);
  count_down(enemy_field.bullet_clear_timer);
}

// Returns true while the death sequence holds the ship.
bool run_death_sequence() {
  if (player_state.death_timer == 0) return false;
  player_state.death_timer += 1;
  if (player_state.death_timer > death_frames) {
    if (lives > 0) {
      player_state.death_timer = 0;
    } else {
      run_state.stage_over = 1;
      run_state.game_result = 1;
      stage = 0;
    }
  }
  return true;
}

// Returns true while the ship flies back in after a loss.
bool run_fly_in() {
  if (player_state.reentry_timer <= fly_in_until || run_state.stage_over != 0) return false;
  ship().y = (player_state.reentry_timer - 100) * 4096;
  return true;
}

void run_stage_clock() {
  count_lane_timers_down();
  advance_stage();
}

// Live play reads (and in normal play records) the pad; playback reads the recorded byte.
int take_frame_input() {
  replay_pos += 1;
  if (play_mode == Normal || play_mode == Practice) return read_input();
  return recorded_input(replay_pos);
}

void set_velocity(int input) {
  move_dx = (input & input_right) ? 1 : (input & input_left) ? -1 : 0;
  move_dy = (input & input_up) ? -1 : (input & input_down) ? 1 : 0;
  const int s = player_state.warp_timer > 0 ? ghost_speed : ship_speed;
  const int q = (move_dx != 0 && move_dy != 0) ? 141 : 100;
  ship().vx = move_dx * s * 100 / q;
  ship().vy = move_dy * s * 100 / q;
}

void update_fire_hold(int input) {
  if ((input & input_button1) && !dialogue_running()) {
    player_state.fire_hold = std::min(std::max(player_state.fire_hold, fire_tail) + 1, max_fire_hold);
  } else {
    player_state.fire_hold = std::min(player_state.fire_hold, fire_tail) - 1;
    if (player_state.fire_hold < 1) player_state.fire_hold = 0;
  }
}

// A move is refused per axis when it would not lie strictly inside the field less the margin.
void move_within_field(std::int32_t& x, std::int32_t& y, int vx, int vy) {
  const long long limit_x = static_cast<long long>(field_half_w - edge_margin_px) * subpixels_per_px;
  const long long limit_y = static_cast<long long>(field_half_h - edge_margin_px) * subpixels_per_px;
  const long long nx = static_cast<long long>(x) + vx;
  const long long ny = static_cast<long long>(y) + vy;
  if (-limit_x < nx && nx < limit_x) x = static_cast<std::int32_t>(nx);
  if (-limit_y < ny && ny < limit_y) y = static_cast<std::int32_t>(ny);
}

void refill_warp_gauge() {
  if (dialogue_running()) return;
  const int period = player_state.fire_hold > 0 ? 20 : 4;
  if (mod(player_state.stage_frame, period) == 0) player_state.warp_gauge += 1;
  player_state.warp_gauge = std::min(player_state.warp_gauge, full_warp_gauge);
}

void follow_bank() {
  if (move_dx > 0)
    bank += 1;
  else if (move_dx < 0)
    bank -= 1;
  else if (bank > 0)
    bank -= 1;
  else if (bank < 0)
    bank += 1;
  bank = std::clamp(bank, -max_bank, max_bank);
}

void move_ship_or_ghost() {
  GameObject& s = ship();
  if (player_state.warp_timer > 0) {
    player_state.stage_frame -= 1;  // frozen frames do not count
    move_within_field(ghost_x, ghost_y, s.vx, s.vy);
    return;
  }
  refill_warp_gauge();
  follow_bank();
  facing = facing_up;
  move_within_field(s.x, s.y, s.vx, s.vy);
}

// The ship jumps to the ghost; the drawing flashes where it left.
void end_warp() {
  player_state.warp_from_x = ship().x;
  player_state.warp_from_y = ship().y;
  player_state.warp_trigger = warp_end_flash_frames;
  ship().x = ghost_x;
  ship().y = ghost_y;
}

void run_warp_control() {
  if (!special_held() || dialogue_running()) {
    player_state.warp_latch = 0;
    if (player_state.warp_timer > 0) end_warp();
    ghost_x = ship().x;
    ghost_y = ship().y;
    player_state.warp_timer = 0;
    return;
  }
  if (player_state.warp_timer > 0) {
    player_state.warp_gauge -= 1;
    player_state.warp_timer -= 1;
    if (player_state.warp_timer == 0) end_warp();
  } else if (player_state.warp_latch == 0 && player_state.stage_frame >= warp_allowed_from_frame) {
    player_state.warp_latch = 1;
    player_state.warp_timer = player_state.warp_gauge;
  }
}

void run_units() {
  const bool firing = player_state.fire_hold > 0 && !special_held();
  for (int unit = unit_ship; unit <= unit_right_pod; ++unit) {
    if (firing) fire_unit(unit);
    advance_laser(unit);
  }
}

}  // namespace

void place_formation() {
  for (int i = 0; i < 2; ++i) {
    const int r = pod_base_distance + pod_extension(i);
    const int a = wrap_angle(player_state.pod_orbit_angle[i]);
    player_state.formation_x[i] = ship().x + r * cosine[a] * 8;
    player_state.formation_y[i] = ship().y + r * sine[a] * 8;
  }
}

void update_player() {
  player_state.stage_frame += 1;
  player_state.player_frame += 1;
  const int hold_at_start = player_state.fire_hold;

  place_formation();
  if (player_state.warp_timer == 0) move_pods(hold_at_start);
  if (hold_at_start <= 0)
    for (int i = 0; i < 2; ++i) pod_extension(i) = std::max(pod_extension(i) - 4, 0);

  if (dialogue_running()) player_state.warp_timer = 0;
  if (player_state.stage_frame < controlled_from_frame || run_state.stage_over != 0) {
    player_state.fire_hold = 0;
    return;
  }

  if (bomb_request > 0) {
    launch_bomb();
    bomb_request = 0;
  }
  count_down_timers();
  const bool dying = run_death_sequence();
  const bool flying_in = run_fly_in();
  if (player_state.warp_timer == 0) run_stage_clock();
  if (dying || flying_in) {
    player_state.fire_hold = 0;
    // Keep the ghost on the ship while it is out of control, so a warp started the moment
    // control returns leaves from where the ship is, not from where it was lost.
    ghost_x = ship().x;
    ghost_y = ship().y;
    return;
  }

  input_flags = take_frame_input();
  set_velocity(input_flags);
  update_fire_hold(input_flags);
  move_ship_or_ghost();
  run_warp_control();
  run_units();
  if (!dialogue_running()) raise_rank();
}

}  // namespace tav
