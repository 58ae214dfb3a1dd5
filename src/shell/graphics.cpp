/*
 * Start-up image loading does nothing yet; releasing deletes every loaded image.
 */
#include "shell/graphics.h"

#include "platform/platform.h"

namespace tav {

void load_start_up_images() {}
void release_images() { DeleteAllImages(); }

}  // namespace tav
