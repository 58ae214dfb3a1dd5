/*
 * Defines update_shots, clear_all_shots and update_items with empty bodies.
 */
#include "player/shots_items.h"

namespace tav {

void update_shots() {}
void clear_all_shots() {}
void update_items() {}

}  // namespace tav
