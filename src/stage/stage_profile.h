// A stage as the engine sees it: one row of plain data that each stage's room exports
// (src/stages/stageN/profile.h) and the registry (src/stages/registry.h) lists. The engine, the
// drawing and the scenes ask the row, never the stage's number, and never include a room.
// Must stay true: a stage outside 1..6 reads as the empty row (no kinds, no script, no cuts), and
// row 0 is the front end, which has only its falling scenery.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "services/dialogue_voice.h"
#include "services/graphics_cuts.h"
#include "services/sound.h"
#include "stage/enemy_kinds.h"
#include "stage/ground_objects.h"
#include "stage/script_entry.h"

namespace tav {

struct BossKind;  // bosses/boss_kit.h

inline constexpr int stage_count = 6;
inline constexpr int demo_last_stage = 2;  // the attract demo ends after this stage

// Where the ground objects are drawn against the bosses.
enum class GroundDrawOrder : int {
  over_bosses,
  under_bosses,
  under_bosses_once_signalled,  // once the boss has raised boss_signal
};

// What the stage's background shows besides its strips.
enum class BackdropExtra : int {
  none,
  animated_floor,  // the base tiles cycle under the strips
};

// What the boss backdrop shows over the backdrop picture.
enum class BossBackdropGlow : int {
  scenery,       // the falling scenery, added
  pulsing_gate,  // one scenery picture in the middle, swelling and ebbing
};

// How the dropper spawner places its droppers: all at once in a ring, or one by one down a column.
enum class DropperSpawn : int { ring, column };

// Which lanes the flower fortress marks.
enum class FortressLanes : int { columns, quadrants };

inline constexpr int no_companion = -1;

struct StageProfile {
  int number = 0;

  // The room's kinds, 15 and up for enemies; nullptr where the stage has none.
  EnemyKind (*enemy_kind)(int kind) = nullptr;
  BossKind (*boss_kind)(int kind) = nullptr;
  GroundKind (*ground_kind)(int kind) = nullptr;

  std::span<const StageScriptEntry> script{};
  int second_half_distance = 0;  // where the timeline goes once the mid-point is passed

  // Its sheets, with the looks of the stage bullet kinds it fires after its own cuts.
  std::span<const ImageCut> cuts{};
  // The background strips by scroll position (1..16 a strip, 0 nothing, 10000 the end).
  std::span<const int> strip_map{};

  std::span<const DialogueText> dialogue_text{};
  std::string_view commander{};
  DialogueScript dialogue{};

  // The few things the engine does differently from stage to stage.
  bool clear_wins_costume = false;        // a first clear of it wins a costume item
  bool scroll_forced_throughout = false;  // else only for the first 150 frames
  bool shows_first_flight_hint = false;   // the hint beside a new pilot's ship
  bool counts_player_stock = false;       // the clear bonus also pays for the lives left
  bool scenery_falls = true;              // the falling scenery is moved (it stays put otherwise)
  bool halves_blob_swell = false;         // swelling blobs and blasts grow at half the pace
  bool clears_field_only_for_heavy_guns = false;  // events clear the field only once gun >= heavy
  bool armoured_from_second_half = false;  // practice from there on starts with the heavy gun
  GroundDrawOrder ground_order = GroundDrawOrder::over_bosses;
  BackdropExtra backdrop_extra = BackdropExtra::none;
  BossBackdropGlow boss_glow = BossBackdropGlow::scenery;
  std::array<int, 2> dimmed_dying_boss_kinds{-1, -1};  // drawn at half brightness while dying
  int companion_look = 0;                      // the companion's picture set, or no_companion
  int story_music_set = cut_scene_music_set;   // the music of the story scene before it
  int mother_ship_turret_kind = 15;            // the nose turret common kind 3 carries
  bool mother_ship_marks_centre = false;       // it marks lane 1 instead of its own lane
  FortressLanes fortress_lanes = FortressLanes::columns;
  DropperSpawn dropper_spawn = DropperSpawn::ring;
};

// The row of stage 0..6; any other number reads as the empty row.
const StageProfile& stage_profile(int stage);

// A stage's cuts (row 0: the front end's falling scenery).
inline std::span<const ImageCut> stage_cuts(int stage) { return stage_profile(stage).cuts; }

// The last line picture of a stage's dialogue sheet: the victory line the cut-in shows.
inline int dialogue_face_last(int stage) {
  const auto lines = stage_profile(stage).dialogue_text;
  return lines.empty() ? 0 : static_cast<int>(lines.size()) - 1;
}

}  // namespace tav
