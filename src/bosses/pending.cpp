// Placeholders for boss-module names other modules already use; the boss owner replaces them.
#include "bosses/bosses.h"

namespace tav {

int boss_signal = 0;

}  // namespace tav
