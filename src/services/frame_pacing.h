// Presenting on a fixed deadline: each frame is shown 17 ms after the previous one was, measured
// on a sub-millisecond clock. The wait comes before the present, so how long a frame took to
// build never shows in when it appears. A late frame is shown at once and the next deadline counts
// from it: a slow frame is not caught up.
//
// The input is taken in as late as the frame's work allows: after a present the frame end sleeps
// until the next deadline less the time recent frames took to build (their 90th percentile, or the
// last few frames' longest when that is more, plus a safety margin), and only then takes in the
// window system's input. So a key pressed during that sleep still reaches the next frame shown.
#pragma once

#include <array>
#include <string>

namespace tav {

constexpr long long frame_us = 17000;
constexpr long long input_lead_safety_us = 1000;
constexpr long long input_lead_min_us = 2000;

// How long frames took from taking in their input to asking to be presented, the latest ones.
struct WorkHistory {
  static constexpr int size = 60;
  static constexpr int recent = 3;  // a frame that got slower counts at once
  std::array<long long, size> us{};
  int count = 0;
  int next = 0;
};
void remember_work(WorkHistory& history, long long us);
// How long before its deadline a frame takes in its input: a whole frame while there is no history.
long long input_lead_us(const WorkHistory& history);

// Waits for the deadline (sleeping most of it, polling the last stretch), then flips.
void present_on_deadline();
// After a present: sleeps until the next frame's moment to take in its input.
void wait_for_input_moment();

// The frame end calls this right after each message pump: the window system's keys, buttons and
// pads as of now are what the next read of the input word sees.
void note_input_taken_in();
// Every read of the input word calls this; the first one since the last present is the frame's.
void note_input_read();

// What the frame log says about one present.
struct FrameRecord {
  long long interval_us = 0;  // since the previous present
  long long input_us = -1;    // when the input this frame used was taken in; -1 when it read none
  long long present_us = 0;
};
FrameRecord last_frame_record();

// One line of the frame log: interval, input and present time, microseconds of the pacing clock.
std::string frame_log_line(const FrameRecord& frame);

// With TAVIRNA_FRAME_LOG naming a file, every present after the first appends its frame_log_line
// to it. Read once, at the first present.
void log_frame(const FrameRecord& frame);

}  // namespace tav
