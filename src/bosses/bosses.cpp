#include "bosses/bosses.h"

namespace tav {

int boss_count = 0;
std::array<int, 2> gauge_hp{};
std::array<int, 2> gauge_hp_max{};
int flash_level = 0;
int cutin_pos = 481;
int bounce_wall_left = -491520;
int bounce_wall_right = 491520;

void reset_boss_state() {
  boss_count = 0;
  gauge_hp = {};
  gauge_hp_max = {};
}

void update_bosses() {}

}  // namespace tav
