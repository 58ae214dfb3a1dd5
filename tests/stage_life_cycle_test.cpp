// The life cycle every enemy and ground kind is built on: which step runs in which state, in
// which order, and what the activation wait and the hooks may cut short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objects/object.h"
#include "stage/life_cycle.h"

namespace tav {
namespace {

// Each step function appends its name here, and one_frame clears the list before every call, so
// each case sees only its own frame.
std::vector<std::string> steps;

void setup(GameObject&) { steps.push_back("setup"); }
// This setup sets state 0 to show that a setup may end the record before it comes alive.
void declining_setup(GameObject& o) {
  steps.push_back("setup");
  o.state = 0;
}
void act(GameObject&) { steps.push_back("act"); }
void death(GameObject&) { steps.push_back("death"); }
void every(GameObject&) { steps.push_back("every"); }
void ride(GameObject&) { steps.push_back("ride"); }
void look(GameObject&) { steps.push_back("look"); }
// This hook sets state 3 to show that a BeforeWait hook ending the record also skips the act.
void crash(GameObject& o) {
  steps.push_back("crash");
  o.state = 3;
}

using Life = void (*)(GameObject&);

// The defaults (timer -1, state_time 1) make an awake record. state_time 0 with a positive timer
// makes it wait.
GameObject record(int state, int timer = -1, int state_time = 1) {
  GameObject o;
  o.state = state;
  o.timer = timer;
  o.state_time = state_time;
  return o;
}

std::vector<std::string> one_frame(Life life, GameObject& o) {
  steps.clear();
  life(o);
  return steps;
}

using Steps = std::vector<std::string>;

struct Case {
  const char* what;
  Life life;
  GameObject before;
  Steps expected;
  int state_after;
};

// EveryFrame runs first in every state, and Rides runs in states 2 and 3. BeforeWait runs only in
// state 2, ahead of the wait. ground_life has no wait, so it acts even with timer 5 and state_time
// 0.
TEST(LifeCycle, EachStateRunsItsStepsInOrder) {
  constexpr Life plain = enemy_life<setup, act, death>;
  constexpr Life hooked = enemy_life<setup, act, death, EveryFrame<every>, Rides<ride>, BeforeWait<look>>;
  constexpr Life crashing = enemy_life<setup, act, death, BeforeWait<crash>>;
  constexpr Life ground = ground_life<setup, act, death, EveryFrame<every>, Rides<ride>>;
  const std::vector<Case> cases{
      {"setup, then alive", plain, record(1), {"setup"}, 2},
      {"a setup may end the record", enemy_life<declining_setup, act, death>, record(1), {"setup"}, 0},
      {"awake: acts", plain, record(2), {"act"}, 2},
      {"asleep: waits", plain, record(2, 5, 0), {}, 2},
      {"the wait's last frame acts", plain, record(2, 0, 0), {"act"}, 2},
      {"dying", plain, record(3), {"death"}, 3},
      {"culled: nothing more", plain, record(0), {}, 0},
      {"hooks in state 1", hooked, record(1), {"every", "setup"}, 2},
      {"hooks in state 2", hooked, record(2), {"every", "ride", "look", "act"}, 2},
      {"hooks while asleep", hooked, record(2, 5, 0), {"every", "ride", "look"}, 2},
      {"hooks in state 3", hooked, record(3), {"every", "ride", "death"}, 3},
      {"hooks in state 0", hooked, record(0), {"every"}, 0},
      {"ending before the wait skips the act", crashing, record(2), {"crash"}, 3},
      {"ground: setup", ground, record(1), {"every", "setup"}, 2},
      {"ground: no wait", ground, record(2, 5, 0), {"every", "ride", "act"}, 2},
      {"ground: dying", ground, record(3), {"every", "ride", "death"}, 3},
  };
  for (const Case& c : cases) {
    GameObject o = c.before;
    EXPECT_EQ(one_frame(c.life, o), c.expected) << c.what;
    EXPECT_EQ(o.state, c.state_after) << c.what;
  }
}

// With timer 2 the first two calls only wait. The third call, at frame 2, acts, and state_time
// becomes 1.
TEST(LifeCycle, TheWaitCountsDownOncePerFrame) {
  GameObject o = record(2, 2, 0);
  int first_act = -1;
  for (int frame = 0; frame < 6 && first_act < 0; ++frame)
    if (!one_frame(enemy_life<setup, act, death>, o).empty()) first_act = frame;
  EXPECT_EQ(first_act, 2);
  EXPECT_EQ(o.state_time, 1);
}

// Starting from state_time 0, quiet_death keeps state 3 for two calls and sets state 0 on the
// third.
TEST(LifeCycle, QuietDeathEndsOnItsThirdFrame) {
  GameObject o = record(3, -1, 0);
  for (int frame = 1; frame <= 3; ++frame) {
    quiet_death(o);
    EXPECT_EQ(o.state, frame < 3 ? 3 : 0) << "frame " << frame;
  }
}

}  // namespace
}  // namespace tav
