// Stage 4's ground objects. None yet: every kind does nothing and is culled at the default margin.
#include "stage/ground_objects.h"

namespace tav {

GroundKind stage4_ground_kind(int) { return {}; }

}  // namespace tav
