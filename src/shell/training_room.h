// The training room's part in the stage loop: the chosen section set up after the stage's start,
// retry (back to that start at once, from a snapshot of it), the aids' keys and half speed.
#pragma once

namespace tav {

inline constexpr int key_1 = 2;   // the hit box on / off
inline constexpr int key_2 = 3;   // the held inputs on / off
inline constexpr int key_3 = 4;   // half speed on / off
inline constexpr int key_r = 19;  // retry the section

void begin_training();  // after start_stage_frames, in Practice play only
void end_training();
bool training_open();
bool training_before_frame();  // false: a held picture was shown (half speed) and no frame runs
void training_frame_drawn();

}  // namespace tav
