// Ground objects: the fixed installations of stages 2, 4, 5 and 6 (walls, blocks, bunkers, guns,
// time bombs, crates, rolling balls, the battleship's side walls). They scroll with the stage,
// stop the ship, never score, and live in `ground_objects`. This module owns the list's walk; each
// stage's kinds live in its room (src/stages/stageN/ground.cpp) and are found through its row.
#pragma once

namespace tav {

struct GameObject;

using GroundBehaviour = void (*)(GameObject&);

inline constexpr int ground_never_culled = -1;

struct GroundKind {
  GroundBehaviour behaviour = nullptr;  // nullptr: the pair does nothing (and is culled at 120 px)
  int margin_px = 120;                  // ground_never_culled: stays however far it goes
};

// The kind's entry in the stage's row ({} on a stage without ground objects).
GroundKind ground_kind(int kind, int stage);

// Once per frame, after the items: behaviour, body contact with the ship, culling, the parent
// rule, removal.
void update_ground_objects();

// A layer-99 object drained by ramming or shots: the "bak2" sound, then its destruction sequence.
void destroy_ground(GameObject& object);

}  // namespace tav
