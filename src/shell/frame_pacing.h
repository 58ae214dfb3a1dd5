// Presenting on a fixed deadline: each frame is shown 17 ms after the previous one was, measured
// on a sub-millisecond clock. The wait comes before the present, so how long a frame took to
// build never shows in when it appears. A late frame is shown at once and the next deadline counts
// from it: a slow frame is not caught up.
#pragma once

namespace tav {

constexpr long long frame_us = 17000;

// Waits for the deadline (sleeping most of it, polling the last stretch), then flips.
void present_on_deadline();

// With TAVIRNA_FRAME_LOG naming a file, every interval between two presents is appended to it in
// microseconds, one per line. Read once, at the first present.
void log_frame_interval(long long interval_us);

}  // namespace tav
