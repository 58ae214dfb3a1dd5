// Numbers of stage 3's enemy kinds that the tests and the pictures share with the behaviours.
#pragma once

#include <array>

namespace tav {

// A formation spawner lays four members around a diamond (three after an odd formation's leader),
// then one last member at its own position.
inline constexpr int formation_even_offsets = 4;
inline constexpr int formation_odd_offsets = 3;

// The ring carrier's pods by difficulty, spread evenly around the ring.
inline constexpr std::array<int, 4> ring_pod_counts{8, 12, 16, 20};
inline constexpr std::array<int, 4> ring_pod_steps{128, 85, 64, 51};
constexpr int ring_pod_count(int difficulty) {
  return ring_pod_counts[static_cast<unsigned>(difficulty < 0 ? 0 : (difficulty > 3 ? 3 : difficulty))];
}
constexpr int ring_pod_step(int difficulty) {
  return ring_pod_steps[static_cast<unsigned>(difficulty < 0 ? 0 : (difficulty > 3 ? 3 : difficulty))];
}

// How long a looping mine curls before it breaks away, by its launch heading: the hatches'
// steeper launches loop longer, so one volley fans out across the field.
constexpr int looping_mine_loop_frames(int heading) {
  switch (((heading % 1024) + 1024) % 1024) {
    case 0:
    case 512: return 40;
    case 64:
    case 448: return 55;
    case 128:
    case 384: return 70;
    case 576:
    case 960: return 25;  // -64
    case 640:
    case 896: return 10;  // -128
    default: return 40;
  }
}

}  // namespace tav
