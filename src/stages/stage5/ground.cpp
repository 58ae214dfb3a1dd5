// Stage 5's ground objects. None yet: every kind does nothing and is culled at the default margin.
#include "stage/ground_objects.h"

namespace tav {

GroundKind stage5_ground_kind(int) { return {}; }

}  // namespace tav
