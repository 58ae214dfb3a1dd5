#include "scenes/scenes.h"

namespace tav {

void setup_stage_images(int) {}

}  // namespace tav
