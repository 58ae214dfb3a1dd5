// The player: the ship (the master record of player_list), its two pods, lives, shield, warp,
// score and rank, and update_player, the first step of every stage frame (it also drives the
// lane timers and the stage clock). Must stay true: every hurt to the ship goes through
// hit_player, every point through add_score, and only update_player consumes an input byte.
#pragma once

#include <array>
#include <cstdint>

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

// ---- player globals -------------------------------------------------------------------------------

extern int stage_frame;         // frames of the stage that were not frozen
extern int player_frame;        // every frame of the stage
extern int fire_hold;           // auto-fire: 9..16 held, 7..0 after release; units fire while > 0
extern int warp_timer;          // frames left of the running warp; the world is frozen while > 0
extern int warp_gauge;          // 0..400
extern int warp_latch;          // 1 from a warp's start until the special button is released
extern int warp_trigger;        // 15 when a warp ends; the drawing turns it into the flash
extern int warp_from_x, warp_from_y;
extern int shield_level;        // 0..3; 0 means the next hit kills
extern int invulnerable_timer;
extern int reentry_timer;       // respawn fly-in, 250 down
extern int death_timer;         // 0 alive; 1..50 frames since the ship was destroyed
extern int rank_level;          // 0..200
extern int player_score;
extern int extend_progress;     // score gathered towards the next extra life
extern int extends_left;        // extra lives still to be won by score

// Per unit: 0 ship, 1 left pod, 2 right pod.
extern std::array<int, 3> fire_cooldown;
extern std::array<int, 3> laser_step;
extern std::array<int, 3> weapon;  // ship 1, 17, 18, 19; pods 1..16

// Per pod: 0 left, 1 right.
extern std::array<int, 2> pod_fire_dir;
extern std::array<int, 2> pod_orbit_angle;
extern std::array<std::array<int, 10>, 2> weapon_history;  // [pod][0 oldest .. 9 current]
extern std::array<int, 2> pod_x, pod_y;
extern std::array<int, 2> formation_x, formation_y;
extern std::array<int, 2> pod_goal_x, pod_goal_y;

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
