// Enemy bullets: the walk shared by the two bullet lists, and the bosses' thrown bombs.
// Placeholder until the bullet module lands: the shell calls these by their real names.
#pragma once

namespace tav {

void update_bullets(int context);  // 0: bullets, 1: child_bullets
void update_bombs();

}  // namespace tav
