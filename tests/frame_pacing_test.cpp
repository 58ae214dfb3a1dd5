// The frame pacing: how early a frame takes in its input, and what the frame log says about it.
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless.h"
#include "services/frame_pacing.h"
#include "services/input.h"

namespace tav {
namespace {

WorkHistory history_of(const std::vector<long long>& work) {
  WorkHistory h;
  for (long long us : work) remember_work(h, us);
  return h;
}

std::vector<long long> repeated(int n, long long us) { return std::vector<long long>(n, us); }

std::vector<long long> joined(std::vector<long long> a, const std::vector<long long>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(InputLead, FollowsTheSlowestOfMostRecentFramesWithinAFrame) {
  struct Case {
    const char* what;
    std::vector<long long> work;
    long long lead;
  };
  const std::vector<Case> cases{
      {"no history: the input is taken in right after the present", {}, frame_us},
      {"steady 3 ms frames", repeated(60, 3000), 3000 + input_lead_safety_us},
      {"five slow frames in sixty lie above the 90th percentile", joined(repeated(5, 15000), repeated(55, 2000)), 2000 + input_lead_safety_us},
      {"seven slow frames in sixty do not", joined(repeated(7, 15000), repeated(53, 2000)), 15000 + input_lead_safety_us},
      {"a slow frame among the last three counts at once", joined(repeated(58, 2000), {9000, 2000}),
       9000 + input_lead_safety_us},
      {"older than the window is forgotten", joined(repeated(10, 15000), repeated(60, 2000)), 2000 + input_lead_safety_us},
      {"never less than the floor", repeated(60, 100), input_lead_min_us},
      {"never more than a frame", repeated(60, 50000), frame_us},
  };
  for (const Case& c : cases) EXPECT_EQ(input_lead_us(history_of(c.work)), c.lead) << c.what;
}

TEST(FrameLog, OneLineOfIntervalInputAndPresentTimes) {
  EXPECT_EQ(frame_log_line(FrameRecord{17003, 1000120, 1017123}), "17003 1000120 1017123\n");
  EXPECT_EQ(frame_log_line(FrameRecord{16998, -1, 2000000}), "16998 -1 2000000\n");
  EXPECT_EQ(frame_log_line(FrameRecord{17000, -42, 5}), "17000 -1 5\n");
}

// The input a frame uses is taken in after the previous frame was shown, not before it.
TEST(FrameLog, InputIsTakenInAfterThePreviousPresent) {
  headless::reset();
  ASSERT_EQ(end_frame(), 0);
  ASSERT_EQ(end_frame(), 0);
  FrameRecord previous = last_frame_record();
  for (int i = 0; i < 3; ++i) {
    read_screen_input();
    read_screen_input();  // a second read in the same frame changes nothing
    ASSERT_EQ(end_frame(), 0);
    FrameRecord shown = last_frame_record();
    EXPECT_GT(shown.input_us, previous.present_us);
    EXPECT_LT(shown.input_us, shown.present_us);
    EXPECT_GE(shown.interval_us, frame_us);  // the headless clock moves 17 ms a present
    previous = shown;
  }
  ASSERT_EQ(end_frame(), 0);
  EXPECT_EQ(last_frame_record().input_us, -1) << "a frame that read nothing";
}

}  // namespace
}  // namespace tav
