// Ground objects: the fixed installations of stages 2, 4, 5 and 6 (walls, blocks, bunkers, guns,
// time bombs, crates, rolling balls, the battleship's side walls). They scroll with the stage,
// stop the ship, never score, and live in `ground_objects`. This module owns the list's walk; each
// stage's kinds live in its room (src/stages/stageN/ground.cpp) and are found by (kind, stage).
#pragma once

namespace tav {

struct GameObject;

using GroundBehaviour = void (*)(GameObject&);

inline constexpr int ground_never_culled = -1;

struct GroundKind {
  GroundBehaviour behaviour = nullptr;  // nullptr: the pair does nothing (and is culled at 120 px)
  int margin_px = 120;                  // ground_never_culled: stays however far it goes
};

GroundKind stage2_ground_kind(int kind);
GroundKind stage4_ground_kind(int kind);
GroundKind stage5_ground_kind(int kind);
GroundKind stage6_ground_kind(int kind);
GroundKind ground_kind(int kind, int stage);

// Once per frame, after the items: behaviour, body contact with the ship, culling, the parent
// rule, removal.
void update_ground_objects();

// A layer-99 object drained by ramming or shots: the "bak2" sound, then its destruction sequence.
void destroy_ground(GameObject& object);

}  // namespace tav
