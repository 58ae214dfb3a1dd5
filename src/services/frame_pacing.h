// Presenting on a fixed deadline: each frame is shown 17 ms after the previous one was, measured
// on a sub-millisecond clock. The wait comes before the present, so how long a frame took to
// build never shows in when it appears. A late frame is shown at once and the next deadline counts
// from it: a slow frame is not caught up.
#pragma once

#include <string>

namespace tav {

constexpr long long frame_us = 17000;

// Waits for the deadline (sleeping most of it, polling the last stretch), then flips.
void present_on_deadline();

// The frame end calls this right after each message pump: the window system's keys, buttons and
// pads as of now are what the next read of the input word sees.
void note_input_taken_in();
// Every read of the input word calls this; the first one since the last present is the frame's.
void note_input_read();

// One line of the frame log: the interval since the previous present, when the input this frame
// used was taken in from the window system (-1 when the frame read none) and when the frame was
// presented, all in microseconds of the pacing clock.
std::string frame_log_line(long long interval_us, long long input_us, long long present_us);

// With TAVIRNA_FRAME_LOG naming a file, every present after the first appends its frame_log_line
// to it. Read once, at the first present.
void log_frame(long long interval_us, long long input_us, long long present_us);

}  // namespace tav
