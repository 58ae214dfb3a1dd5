// Placeholders for stage-module names other modules already call; the stage owner replaces them.
#include "objects/object.h"
#include "stage/stage.h"

namespace tav {

int scroll_distance = -1;
int scroll_speed = 0;
std::array<int, 5> lane_timer{};
void reset_lane_timers() { lane_timer = {}; }
void advance_stage() {}
void destroy_enemy(GameObject& enemy) {
  enemy.state = 3;
  enemy.state_time = 0;
}
const std::array<std::array<int, 7>, 4> DifficultyTable{{
    {60, 7500, 3, 30000, 60000, 1500000, 7500},
    {80, 10000, 4, 40000, 80000, 2000000, 10000},
    {100, 12500, 5, 50000, 100000, 2500000, 12500},
    {120, 15000, 6, 60000, 120000, 3000000, 15000},
}};

}  // namespace tav
