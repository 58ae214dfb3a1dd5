// Placeholders for boss-module names other modules already call; the boss owner replaces them.
#include "bosses/bosses.h"
#include "objects/object.h"

namespace tav {

int boss_signal = 0;

void destroy_boss_part(GameObject& part) {
  part.state = 3;
  part.state_time = 0;
}

}  // namespace tav
