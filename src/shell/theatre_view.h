// The theatre as the watcher meets it: its keys, the held picture of a paused or slowed replay and
// the timeline strip. Called by the theatre's engine (theatre.cpp) only.
#pragma once

namespace tav {

// Theatre keys (the platform's key numbering). Tab keeps fast-forwarding.
inline constexpr int key_backspace = 14;  // held: rewind
inline constexpr int key_h = 35;          // half speed on / off
inline constexpr int key_j = 36;          // ten seconds back
inline constexpr int key_l = 38;          // ten seconds on
inline constexpr int key_b = 48;          // the next boss
inline constexpr int key_comma = 51;      // paused: one frame back
inline constexpr int key_period = 52;     // paused: one frame on
inline constexpr int key_page_up = 201;   // the previous stage start
inline constexpr int key_page_down = 209; // the next stage start

bool theatre_view_before_frame();
void theatre_view_frame_drawn();
void close_theatre_view();

}  // namespace tav
