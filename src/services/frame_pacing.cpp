#include "services/frame_pacing.h"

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
  long long taken_in_us = -1;      // the last message pump
  long long frame_input_us = -1;   // what the current frame read was taken in at; -1: no read yet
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

void note_input_taken_in() { pacing.taken_in_us = NowMicroseconds(); }

void note_input_read() {
  if (pacing.frame_input_us < 0) pacing.frame_input_us = pacing.taken_in_us;
}

std::string frame_log_line(long long interval_us, long long input_us, long long present_us) {
  char line[80];
  std::snprintf(line, sizeof line, "%lld %lld %lld\n", interval_us, input_us < 0 ? -1 : input_us, present_us);
  return line;
}

void log_frame(long long interval_us, long long input_us, long long present_us) {
  if (!pacing.log_checked) {
    pacing.log_checked = true;
    if (const char* path = std::getenv("TAVIRNA_FRAME_LOG"); path && *path) pacing.log = std::fopen(path, "w");
  }
  if (!pacing.log) return;
  std::fputs(frame_log_line(interval_us, input_us, present_us).c_str(), pacing.log);
  if (++pacing.unflushed >= 60) {  // the game may be ended by a signal
    std::fflush(pacing.log);
    pacing.unflushed = 0;
  }
}

void present_on_deadline() {
  long long deadline = pacing.last_present_us + frame_us;
  if (pacing.last_present_us >= 0) wait_until(deadline);
  long long now = NowMicroseconds();
  Flip();
  if (pacing.last_present_us >= 0) log_frame(now - pacing.last_present_us, pacing.frame_input_us, now);
  pacing.frame_input_us = -1;
  // On time: the next deadline follows this one exactly, so wake-up jitter never adds up.
  // Late: it counts from now.
  pacing.last_present_us = (pacing.last_present_us >= 0 && now - deadline < 500) ? deadline : now;
}

}  // namespace tav
