// The player: the ship (the master record of player_list), its two pods, lives, shield, warp,
// score and rank, and update_player, the first step of every stage frame (it also drives the
// lane timers and the stage clock). Must stay true: every hurt to the ship goes through
// hit_player, every point through add_score, and only update_player consumes an input byte.
#pragma once

#include <array>
#include <cstdint>
#include <tuple>

#include "objects/object.h"

namespace tav {

// ---- the ship record ----------------------------------------------------------------------------
// The ship lives in player_list.master for the whole run; several of its fields carry player
// meanings, named here.

inline GameObject& ship() { return player_list.master; }

inline constinit std::int32_t& lives = player_list.master.hp;                // ships left, the one in play included
inline constinit std::int32_t& pod_base_distance = player_list.master.drop;  // pods' orbit radius, pixels
inline constinit std::int32_t& bank = player_list.master.kind;               // tilt -18..18
inline constinit std::int32_t& facing = player_list.master.angle;
inline constinit std::int32_t& move_dx = player_list.master.box_x[0];        // -1, 0, +1 this frame
inline constinit std::int32_t& move_dy = player_list.master.box_y[0];
inline constinit std::int16_t& bomb_request = player_list.master.hidden;     // set by the bomb item
inline constinit std::int32_t& ghost_x = player_list.master.part_x[0];       // the warp ghost
inline constinit std::int32_t& ghost_y = player_list.master.part_y[0];

// Extra orbit radius of a pod (0 left, 1 right), pixels 0..60; the saw pushes it out.
inline std::int32_t& pod_extension(int side) { return player_list.master.part_x[1 + side]; }

inline constexpr int ship_start_y = 122880;      // 120 px below the field centre
inline constexpr int ship_half_size_px = 4;
inline constexpr int full_warp_gauge = 400;
inline constexpr int max_rank = 200;
inline constexpr int score_cap = 99999999;
inline constexpr int controlled_from_frame = 150;  // the ship is held still before this stage frame
inline constexpr int warp_allowed_from_frame = 174;

// ---- the player's state -----------------------------------------------------------------------
// Every game starts from these values (reset_player_for_run); reset_player_for_stage restarts the
// stage's counters, the warp and the pods' places.

constexpr std::array<std::array<int, 10>, 2> first_weapon_history = [] {
  std::array<std::array<int, 10>, 2> h{};
  for (auto& side : h) side.fill(1);
  return h;
}();

struct PlayerState {
  int stage_frame = 0;            // frames of the stage that were not frozen
  int player_frame = 0;           // every frame of the stage
  int fire_hold = 0;              // auto-fire: 9..16 held, 7..0 after release; units fire while > 0
  int warp_timer = 0;             // frames left of the running warp; the world is frozen while > 0
  int warp_gauge = full_warp_gauge;  // 0..400
  int warp_latch = 0;             // 1 from a warp's start until the special button is released
  int warp_trigger = 0;           // 15 when a warp ends; the drawing turns it into the flash
  int warp_from_x = 0, warp_from_y = 0;
  int shield_level = 0;           // 0..3; 0 means the next hit kills
  int invulnerable_timer = 0;
  int reentry_timer = 0;          // respawn fly-in, 250 down
  int death_timer = 0;            // 0 alive; 1..50 frames since the ship was destroyed
  int rank_level = max_rank;      // 0..200
  int player_score = 0;
  int extend_progress = 0;        // score gathered towards the next extra life
  int extends_left = 3;           // extra lives still to be won by score

  // Per unit: 0 ship, 1 left pod, 2 right pod.
  std::array<int, 3> fire_cooldown{};
  std::array<int, 3> laser_step{};
  std::array<int, 3> weapon{1, 1, 1};  // ship 1, 17, 18, 19; pods 1..16

  // Per pod: 0 left, 1 right.
  std::array<int, 2> pod_fire_dir{640, 896};
  std::array<int, 2> pod_orbit_angle{576, 960};
  std::array<std::array<int, 10>, 2> weapon_history = first_weapon_history;  // [pod][0 oldest .. 9 current]
  std::array<int, 2> pod_x{}, pod_y{};
  std::array<int, 2> formation_x{}, formation_y{};
  std::array<int, 2> pod_goal_x{}, pod_goal_y{};

  // The fields in the state hash's order.
  auto hashed() const {
    return std::tie(stage_frame, player_frame, fire_hold, warp_timer, warp_gauge, warp_latch, warp_trigger,
                    warp_from_x, warp_from_y, shield_level, invulnerable_timer, reentry_timer, death_timer,
                    rank_level, player_score, extend_progress, extends_left, fire_cooldown, laser_step, weapon,
                    pod_fire_dir, pod_orbit_angle, pod_x, pod_y, formation_x, formation_y, pod_goal_x,
                    pod_goal_y, weapon_history);
  }
};
extern PlayerState player_state;

extern int extend_banner_pos;  // y of the extra-life banner; 483 parked, add_score starts it at 482

// ---- operations -------------------------------------------------------------------------------------

void reset_player_for_run();    // the ship's part of the per-run reset (after clear_list(player_list))
void reset_player_for_stage();  // per-stage counters, the ship at its start, pods in formation, gauge full
void update_player();           // first step of every stage frame; the only one while frozen
void place_formation();         // formation_x/y: where each pod belongs beside the ship now

// A hostile body touched the ship (callers first check death_timer and invulnerable_timer are 0
// and do the overlap test): the shield absorbs the hit or the ship is lost.
void hit_player(ObjectList& effect_list, ObjectList& label_list);
// Loses a life (all of them for instant > 0); nothing when none are left.
void kill_player(int instant, ObjectList& effect_list = effects);
// Pays score and awards at most one extra life per call.
void add_score(int amount);
void raise_rank();

bool dialogue_running();

}  // namespace tav
