#include "services/frame_pacing.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/platform.h"

namespace tav {

namespace {

// Woken this long before the deadline, the rest is polled without giving the processor away: on a
// busy machine a yield can cost a whole time slice.
constexpr long long poll_before_us = 500;

struct Pacing {
  long long last_present_us = -1;  // -1 before the first present
  long long input_moment_us = -1;  // when the current frame was meant to take in its input
  long long taken_in_us = -1;      // the last message pump
  long long frame_input_us = -1;   // what the current frame read was taken in at; -1: no read yet
  WorkHistory work;
  FrameRecord last;
  std::FILE* log = nullptr;
  bool log_checked = false;
  int unflushed = 0;
};

Pacing pacing;

void wait_until(long long deadline_us) {
  long long left = deadline_us - NowMicroseconds();
  while (left > poll_before_us + 1000) {
    WaitMs(static_cast<int>((left - poll_before_us) / 1000));
    left = deadline_us - NowMicroseconds();
  }
  while (left > 0) left = deadline_us - NowMicroseconds();
}

}  // namespace

void remember_work(WorkHistory& history, long long us) {
  history.us[history.next] = us;
  history.next = (history.next + 1) % WorkHistory::size;
  history.count = std::min(history.count + 1, WorkHistory::size);
}

long long input_lead_us(const WorkHistory& history) {
  if (history.count == 0) return frame_us;
  std::array<long long, WorkHistory::size> sorted{};
  std::copy_n(history.us.begin(), history.count, sorted.begin());
  std::sort(sorted.begin(), sorted.begin() + history.count);
  long long work = sorted[history.count * 9 / 10];
  for (int i = 1; i <= std::min(WorkHistory::recent, history.count); ++i)
    work = std::max(work, history.us[(history.next - i + WorkHistory::size) % WorkHistory::size]);
  return std::clamp(work + input_lead_safety_us, input_lead_min_us, frame_us);
}

void note_input_taken_in() { pacing.taken_in_us = NowMicroseconds(); }

void note_input_read() {
  if (pacing.frame_input_us < 0) pacing.frame_input_us = pacing.taken_in_us;
}

FrameRecord last_frame_record() { return pacing.last; }

std::string frame_log_line(const FrameRecord& frame) {
  char line[80];
  std::snprintf(line, sizeof line, "%lld %lld %lld\n", frame.interval_us, frame.input_us < 0 ? -1 : frame.input_us,
                frame.present_us);
  return line;
}

void log_frame(const FrameRecord& frame) {
  if (!pacing.log_checked) {
    pacing.log_checked = true;
    if (const char* path = std::getenv("TAVIRNA_FRAME_LOG"); path && *path) pacing.log = std::fopen(path, "w");
  }
  if (!pacing.log) return;
  std::fputs(frame_log_line(frame).c_str(), pacing.log);
  if (++pacing.unflushed >= 60) {  // the game may be ended by a signal
    std::fflush(pacing.log);
    pacing.unflushed = 0;
  }
}

void present_on_deadline() {
  // The work counts from the planned moment, so oversleeping it is part of what the lead covers.
  if (pacing.input_moment_us >= 0) remember_work(pacing.work, NowMicroseconds() - pacing.input_moment_us);
  long long deadline = pacing.last_present_us + frame_us;
  if (pacing.last_present_us >= 0) wait_until(deadline);
  long long now = NowMicroseconds();
  Flip();
  if (pacing.last_present_us >= 0) {
    pacing.last = FrameRecord{now - pacing.last_present_us, pacing.frame_input_us, now};
    log_frame(pacing.last);
  }
  pacing.frame_input_us = -1;
  // On time: the next deadline follows this one exactly, so wake-up jitter never adds up.
  // Late: it counts from now.
  pacing.last_present_us = (pacing.last_present_us >= 0 && now - deadline < 500) ? deadline : now;
}

void wait_for_input_moment() {
  long long moment = pacing.last_present_us + frame_us - input_lead_us(pacing.work);
  long long now = NowMicroseconds();
  // Sleeping only: waking a little early costs a little freshness, polling would cost a core.
  if (moment - now >= 1000) WaitMs(static_cast<int>((moment - now) / 1000));
  pacing.input_moment_us = std::max(moment, now);
}

}  // namespace tav
