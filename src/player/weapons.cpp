// What each weapon fires. A volley is a group of slots that must all be free: the unit scans
// its slot range for the first group start whose whole group is free, fires that group and
// takes the weapon's cooldown. Shot origins are given forward and sideways of the unit's
// firing direction (positive side = the unit's left), or along the shot's own heading.
#include "player/weapons.h"

#include <algorithm>
#include <array>

#include "objects/fixed_math.h"
#include "objects/object.h"
#include "player/player.h"
#include "player/shots.h"
#include "services/input.h"

namespace tav {

namespace {

struct ShotSpec {
  int slot;       // offset from the group's first slot
  int turn;       // heading relative to the unit's firing direction
  int kind;
  int fwd_px;
  int side_px;
  bool own_axis;  // origin measured along the shot's heading instead of the unit's
};

struct Volley {
  int scan;        // group starts b .. b + scan are tried in order
  int count;       // shots in the group
  std::array<ShotSpec, 9> shots;
  int cooldown;
};

constexpr int laser_weapon = 8;
constexpr int docking_weapon = 9;
constexpr int rebound_weapon = 10;

// weapon 1: the ship's gun and the pods' single shot differ
constexpr Volley ship_single{15, 1, {{{0, 0, 0, 39, 0, false}}}, 4};
// weapon 10: the rebounding shot leaves diagonally outward, from beside the pod
constexpr Volley left_rebound{9, 1, {{{0, -128, 11, 0, 10, false}}}, 4};
constexpr Volley right_rebound{9, 1, {{{0, 128, 11, 0, -10, false}}}, 4};

// Indexed by weapon number; 8 (laser) and 0 fire nothing here.
//                     scan count  shots {slot, turn, kind, fwd, side, own axis}            cooldown
constexpr std::array<Volley, 20> volleys{{
    {0, 0, {}, 0},
    {15, 1, {{{0, 0, 1, 22, 0, false}}}, 4},                                                // 1 single
    {9, 2, {{{0, -64, 1, 21, 21, false}, {10, 64, 1, 21, -21, false}}}, 4},                // 2 twin
    {5, 3, {{{0, 0, 1, 22, 0, false}, {6, -256, 1, -2, 28, false}, {12, 256, 1, -2, -28, false}}}, 4},
    {0, 1, {{{0, 0, 6, 16, 0, false}}}, 2},                                                 // 4 charge
    {5, 1, {{{0, 0, 4, 16, 0, false}}}, 8},                                                 // 5 rocket
    {0, 1, {{{0, 0, 9, 115, 0, false}}}, 0},                                                // 6 blade
    {1, 9, {{{0, 0, 1, 22, 0, true}, {2, -256, 1, 22, 0, true}, {4, -192, 1, 22, 0, true},  // 7 fan
             {6, -128, 1, 22, 0, true}, {8, -64, 1, 22, 0, true}, {10, 64, 1, 22, 0, true},
             {12, 128, 1, 22, 0, true}, {14, 192, 1, 22, 0, true}, {16, 256, 1, 22, 0, true}}}, 4},
    {0, 0, {}, 0},                                                                          // 8 laser
    {15, 1, {{{0, 0, 10, 22, 0, false}}}, 4},                                               // 9 docking
    left_rebound,                                                                           // 10
    {0, 1, {{{0, 0, 19, 0, 0, false}}}, 0},                                                 // 11 drill
    {4, 2, {{{0, -128, 12, 12, 17, false}, {8, 128, 12, 12, -17, false}}}, 10},             // 12 missiles
    {0, 2, {{{0, -128, 13, 9, 15, false}, {8, 128, 13, 9, -15, false}}}, 2},                // 13 charges
    {0, 4, {{{0, 0, 15, 19, 11, false}, {4, 256, 15, 19, -11, false},                       // 14 orbiters
             {8, 512, 15, 19, 11, false}, {12, 768, 15, 19, -11, false}}}, 0},
    {0, 1, {{{0, 0, 16, 0, 0, false}}}, 0},                                                 // 15 saw
    {2, 3, {{{0, 0, 17, 17, 0, false}, {6, -128, 17, 6, 14, false}, {12, 128, 17, 6, -14, false}}}, 4},
    {15, 3, {{{0, 0, 0, 39, 0, false}, {60, -64, 0, 39, 12, false}, {80, 64, 0, 39, -12, false}}}, 4},
    {15, 1, {{{0, 0, 18, 39, 0, false}}}, 4},                                               // 18 heavy
    {15, 3, {{{0, 0, 18, 39, 0, false}, {60, -64, 18, 39, 12, false}, {80, 64, 18, 39, -12, false}}}, 4},
}};

//  weapon → {left fire direction, left orbit angle, right fire direction, right orbit angle}
struct PodLayout {
  int left_dir, left_orbit, right_dir, right_orbit;
};
constexpr PodLayout layout_forward{640, 576, 896, 960};
constexpr PodLayout layout_narrow{704, 576, 832, 960};
constexpr PodLayout layout_sideways{512, 512, 0, 0};
constexpr PodLayout layout_high{640, 640, 896, 896};
constexpr std::array<PodLayout, 17> pod_layouts{{
    layout_forward,                                                   // 0: unused
    layout_forward, layout_narrow, layout_sideways, layout_forward,   // 1..4
    layout_sideways, layout_high, layout_sideways, layout_narrow,     // 5..8
    {640, 512, 896, 0},                                               // 9
    {768, 576, 768, 960},                                             // 10
    layout_high, layout_sideways, layout_forward, layout_sideways,    // 11..14
    layout_high, layout_forward,                                      // 15, 16
}};

constexpr int far_distance = 10000000;  // larger than any squared distance on the field, in pixels
constexpr int dock_below = 81920;       // a docking pod sits 80 px under its target
constexpr int dock_limit = 245760;

bool slot_free(int slot) {
  return slot >= 0 && slot < shot_slot_count && shots[slot].state == shot_free;
}

struct UnitAim {
  int first_slot;
  int heading;
  int x, y;
};

UnitAim aim_of(int unit) {
  if (unit == unit_ship) return {0, facing_up, ship().x, ship().y};
  const int pod = unit - 1;
  return {slots_per_unit * unit, player_state.pod_fire_dir[pod], player_state.pod_x[pod], player_state.pod_y[pod]};
}

const Volley* volley_for(int unit, int w) {
  if (w < 1 || w >= static_cast<int>(volleys.size()) || w == laser_weapon) return nullptr;
  if (w == 1 && unit == unit_ship) return &ship_single;
  if (w == rebound_weapon && unit == unit_right_pod) return &right_rebound;
  return &volleys[w];
}

void fire_spec(const UnitAim& aim, int group, const ShotSpec& spec, int unit) {
  const int heading = aim.heading + spec.turn;
  const int axis = spec.own_axis ? heading : aim.heading;
  const int x = offset_x(axis, spec.side_px, spec.fwd_px, aim.x);
  const int y = offset_y(axis, spec.side_px, spec.fwd_px, aim.y);
  spawn_shot(group + spec.slot, heading, spec.kind, x, y, unit);
}

bool group_free(int group, const Volley& v) {
  for (int i = 0; i < v.count; ++i)
    if (!slot_free(group + v.shots[i].slot)) return false;
  return true;
}

}  // namespace

bool special_held() { return (input_flags & input_button2) != 0; }

void fire_unit(int unit) {
  if (unit < unit_ship || unit > unit_right_pod || player_state.fire_cooldown[unit] > 0) return;
  const int w = player_state.weapon[unit];
  if (w == laser_weapon) {
    if (player_state.laser_step[unit] == 0) player_state.laser_step[unit] = 1;
    return;
  }
  const Volley* v = volley_for(unit, w);
  if (v == nullptr) return;
  const UnitAim aim = aim_of(unit);
  for (int group = aim.first_slot; group <= aim.first_slot + v->scan; ++group) {
    if (!group_free(group, *v)) continue;
    for (int i = 0; i < v->count; ++i) fire_spec(aim, group, v->shots[i], unit);
    player_state.fire_cooldown[unit] = v->cooldown;
    return;
  }
}

void advance_laser(int unit) {
  if (unit < unit_ship || unit > unit_right_pod) return;
  int& step = player_state.laser_step[unit];
  if (step < 1 || player_state.fire_cooldown[unit] > 0) return;
  if (step <= 7 && player_state.fire_hold > 0 && !special_held() && player_state.weapon[unit] == laser_weapon) {
    const UnitAim aim = aim_of(unit);
    const int b = aim.first_slot;
    fire_spec(aim, b + step - 1, {0, 64, 8, 12, -19, false}, unit);
    fire_spec(aim, b + step + 7, {0, -64, 8, 12, 19, false}, unit);
  }
  step += 1;
  player_state.fire_cooldown[unit] = 3;
  if (step > 14) step = 0;
}

void set_pod_layout(int side) {
  if (side < 0 || side > 1) return;
  const int w = player_state.weapon[1 + side];
  if (w < 1 || w > 16) return;
  const PodLayout& l = pod_layouts[w];
  player_state.pod_fire_dir[side] = side == 0 ? l.left_dir : l.right_dir;
  player_state.pod_orbit_angle[side] = side == 0 ? l.left_orbit : l.right_orbit;
}

void gain_pod_weapon(int side, int w) {
  if (side < 0 || side > 1) return;
  auto& history = player_state.weapon_history[side];
  for (int i = 0; i < 9; ++i) history[i] = history[i + 1];
  history[9] = w;
  player_state.weapon[1 + side] = w;
  set_pod_layout(side);
}

void fall_back_pod_weapons() {
  for (int side = 0; side < 2; ++side) {
    auto& history = player_state.weapon_history[side];
    for (int i = 9; i >= 1; --i) history[i] = history[i - 1];
    player_state.weapon[1 + side] = history[9];
    set_pod_layout(side);
  }
}

namespace {

// Whole-pixel squared distance from a pod to an object, in 64 bits.
long long pixel_distance_sq(int from_x, int from_y, const GameObject& o) {
  const long long dx = (static_cast<long long>(o.x) - from_x) / subpixels_per_px;
  const long long dy = (static_cast<long long>(o.y) - from_y) / subpixels_per_px;
  return dx * dx + dy * dy;
}

bool dockable(const GameObject& o, int lowest_layer, int highest_layer) {
  return o.state == 2 && o.layer >= lowest_layer && o.layer <= highest_layer && o.state_time != 0;
}

}  // namespace

void update_pod_goals() {
  long long best = far_distance;  // shared by both pods: the right pod docks only on a nearer target
  for (int i = 0; i < 2; ++i) {
    long long gx = player_state.formation_x[i], gy = player_state.formation_y[i];
    if (player_state.weapon[1 + i] == docking_weapon && player_state.fire_hold > 0) {
      player_state.pod_fire_dir[i] = facing_up;
      auto consider = [&](const GameObject& o) {
        const long long d = pixel_distance_sq(player_state.pod_x[i], player_state.pod_y[i], o);
        if (d < best) {
          best = d;
          gx = o.x;
          gy = static_cast<long long>(o.y) + dock_below;
        }
      };
      for (const GameObject* o = bosses.first; o != nullptr; o = o->next)
        if (dockable(*o, 99, 100)) consider(*o);
      for (const GameObject* o = enemies.first; o != nullptr; o = o->next)
        if (dockable(*o, 99, 101)) consider(*o);
      gx = std::clamp<long long>(gx, -dock_limit, dock_limit);
      gy = std::clamp<long long>(gy, -dock_limit, dock_limit);
    }
    player_state.pod_goal_x[i] = static_cast<int>(gx);
    player_state.pod_goal_y[i] = static_cast<int>(gy);
  }
}

void launch_bomb() {
  for (int slot = first_bomb_slot; slot < shot_slot_count; ++slot)
    if (spawn_shot(slot, 256, 20, ship().x, ship().y, unit_ship) == 1) return;
}

}  // namespace tav
