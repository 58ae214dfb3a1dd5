// Ground objects: targets fixed to the scrolling floor (later stages).
#pragma once

namespace tav {

void update_ground_objects();

}  // namespace tav
