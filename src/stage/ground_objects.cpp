#include "stage/ground_objects.h"

namespace tav {

// Stage 1 has no ground objects; the later stages bring their walk.
void update_ground_objects() {}

}  // namespace tav
