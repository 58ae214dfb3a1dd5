// Player shots and item pickups (placeholder until the player module lands).
#pragma once

namespace tav {

void update_shots();
void clear_all_shots();
void update_items();

}  // namespace tav
