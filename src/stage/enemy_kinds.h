// What each enemy kind is on each stage: its behaviour, how far beyond the field it may fly
// before it is culled, and how much it adds to counted_enemies. Kinds 0..14 are the same on every
// stage; kinds 15 and up belong to one stage each, answered by its row's table (stage_profile.h).
// Must stay true: a kind without a behaviour on a stage returns the default entry, which does
// nothing and is culled at the default margin.
#pragma once

namespace tav {

struct GameObject;

using EnemyBehaviour = void (*)(GameObject&);

inline constexpr int default_margin_px = 120;
inline constexpr int first_stage_kind = 15;

struct EnemyKind {
  EnemyBehaviour behaviour = nullptr;  // nullptr: stays as spawned until culled
  int margin_px = default_margin_px;
  int counted = 0;                     // weight in counted_enemies while alive
};

// The framework's one lookup: common kinds below 15, the stage's own table above.
EnemyKind enemy_kind(int kind, int stage);

EnemyKind common_enemy_kind(int kind);

}  // namespace tav
