/*
 * Defines the stage loop's integer-selected bullet update and the bomb update.
 */
#include "bullets/bullets.h"

namespace tav {

void update_bullets(int) {}
void update_bombs() {}

}  // namespace tav
