// Every test of the binary starts from the world a freshly started process has: every list and
// the shot table empty, every module's globals at their start-up values, the random generator at
// its seed, the picture and sound tables empty and the headless platform reset. So the tests pass
// the same whether CTest runs each in its own process or the whole binary runs as one.
//
// reset_world() runs before every test (a listener installed by clean_world.cpp); fixtures then
// set up only what their tests need. A module that adds globals adds their start-up values here.
#pragma once

namespace tav::testing {

void reset_world();

}  // namespace tav::testing
