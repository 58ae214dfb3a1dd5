// The graphics catalogue: the start-up sprite sheets cut into the image tables.
// Placeholder until the catalogue lands.
#pragma once

namespace tav {

void load_start_up_images();
void release_images();

}  // namespace tav
