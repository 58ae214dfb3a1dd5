/*
 * Defines the run's shared globals with their start values; costume_new starts at -1, meaning
 * nothing won yet.
 */
#include "services/run_state.h"

namespace tav {

int stage = 0;
int play_mode = Normal;
int difficulty = 1;
RunState run_state;
int quit_requested = 0;
int window_closed = 0;
std::uint8_t escape_request = 0;
std::uint8_t skip_request = 0;
int fire_latch = 0;
int playback_latch = 0;

Progress progress;
std::array<std::int16_t, 2> costume_new{-1, -1};

}  // namespace tav
