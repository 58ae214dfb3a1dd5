#include "services/run_state.h"

namespace tav {

int stage = 0;
int play_mode = Normal;
int difficulty = 1;
int stage_over = 0;
int game_result = 0;
int clear_count = 0;
int quit_requested = 0;
int window_closed = 0;
std::uint8_t escape_request = 0;
std::uint8_t skip_request = 0;
int fire_latch = 0;
int playback_latch = 0;
int companion_x = 0, companion_y = 0;
int shock_ring_x = 10000, shock_ring_y = 10000, shock_ring_radius = 0;
int nearest_bullet_px = 640;
int hit_count = 0;

std::array<int, 4> high_score{};
std::array<int, 4> practice_limit{6, 6, 6, 6};
std::array<std::uint8_t, 20> costume_owned{1, 1, 1, 1};
std::array<std::int16_t, 2> costume_new{-1, -1};
std::array<std::int16_t, 4> costume_choice{};
std::array<std::int16_t, 4> furthest_stage{};
std::int16_t keyboard_only = 0;

}  // namespace tav
