// The big common kinds that hold station: the mother ship (a turret on its nose, a hatch that
// launches homing mines) and the flower fortress (petals that open into bullet rings).
#include <array>

#include "objects/fixed_math.h"
#include "services/run_state.h"
#include "stage/common_behaviours.h"
#include "stage/enemy_rules.h"
#include "stage/life_cycle.h"
#include "stage/stage_profile.h"

namespace tav {

using namespace enemy_rules;

namespace {

constexpr int homing_mine_kind = 5;
constexpr int mark_frames = 8;

// ---- kind 3: the mother ship ------------------------------------------------------------------

constexpr int hatch_open_after = 40;  // frames of holding before the hatch opens
constexpr int hatch_open = 3;
constexpr int hatch_step_frames = 3;
constexpr int mine_pairs = 4;
constexpr int mine_side_px = 40;

int mother_ship_turret_kind() { return stage_profile(stage).mother_ship_turret_kind; }

void mark_mother_ship_lane(GameObject& e) {
  if (stage_profile(stage).mother_ship_marks_centre)
    mark_lane_number(1, mark_frames);
  else
    mark_lane(e, mark_frames);
}

void attach_nose_turret(GameObject& e, int kind) {
  const int h = wrap_angle(e.angle2);
  // The turret is placed from the wrapped heading and divided by px into whole pixels, so it sits
  // on the nose whichever way the ship faces.
  attach_part(h, e, kind, enemies, offset_x(h, 0, 21, 0) / px, offset_y(h, 0, 21, 0) / px, 0);
}

void set_up_mother_ship(GameObject& e) {
  set_numbers(e, 900, 900, air_layer);
  set_circle(e, 0, 51);
  e.speed = 24;
  e.angle = e.angle2;
  e.part_image[0] = 3;
  // Part 0's frame serves as the hatch: run_hatch steps it between 0 (closed) and hatch_open.
  e.part_frame[0] = 0;
  attach_nose_turret(e, mother_ship_turret_kind());
}

// Two homing mines, one out of each flank, heading away sideways.
void launch_mine_pair(const GameObject& e) {
  const int h = wrap_angle(e.angle2);
  // h-256 and h+256 are quarter turns, since a full turn is 1024 here, so the two mines leave at
  // right angles out of opposite flanks.
  spawn_scored(wrap_angle(h - 256), enemies, homing_mine_kind, offset_x(h, mine_side_px, 0, e.x),
               offset_y(h, mine_side_px, 0, e.y));
  spawn_scored(wrap_angle(h + 256), enemies, homing_mine_kind, offset_x(h, -mine_side_px, 0, e.x),
               offset_y(h, -mine_side_px, 0, e.y));
}

void run_hatch(GameObject& e) {
  int& hatch = e.part_frame[0];
  // The hatch wants to open only while holding and once reg3 reaches hatch_open_after; otherwise
  // it steps shut.
  const bool open_wanted = e.reg0 == carrier_holding && e.reg3 >= hatch_open_after;
  if (open_wanted) {
    // It opens one step per 3-frame beat, so 0 to 3 takes three beats, and launches wait until it
    // is fully open.
    if (on_beat(e.age, hatch_step_frames) && hatch < hatch_open) hatch += 1;
    // reg4 counts the pairs launched and is capped at mine_pairs, which makes 8 mines.
    if (hatch == hatch_open && on_beat(e.age, R(40)) && e.reg4 < mine_pairs) {
      launch_mine_pair(e);
      e.reg4 += 1;
    }
  } else if (on_beat(e.age, hatch_step_frames) && hatch > 0) {
    hatch -= 1;
  }
}

void run_mother_ship(GameObject& e) {
  stop_and_go(e, 12, 2, 300);
  // run_hatch comes after stop_and_go, so it sees this frame's phase in reg0.
  run_hatch(e);
  move_on_heading(e);
  advance_age(e);
}

// ---- kind 7: the flower fortress ----------------------------------------------------------------

constexpr int petal_closed_px = 50;
constexpr int petal_open_px = 60;
constexpr int ring_bullets = 32;
constexpr int ring_gap_frames = 25;
constexpr int rings = 4;
constexpr int fortress_hold_frames = 600;
constexpr std::array<int, 4> petal_dx{-1, 1, -1, 1};
constexpr std::array<int, 4> petal_dy{-1, -1, 1, 1};

// Upper and lower quadrants, or the field split into lanes 1, 2 and 3.
void mark_fortress_lane(GameObject& e) {
  // In quadrants, side is 0 on the left (x <= 0) and 1 on the right; the upper half gets lanes 0
  // and 1 and the lower half 2 and 3, so x = 10 px, y = 30 px gives lane 3.
  if (stage_profile(stage).fortress_lanes == FortressLanes::quadrants) {
    const int side = e.x <= 0 ? 0 : 1;
    mark_lane_number(e.y < 0 ? side : 2 + side, mark_frames);
  } else {
    const int split = 80 * px;
    // Otherwise the field splits into three columns at ±80 px: x <= -80 px is lane 1, x >= 80 px
    // is lane 3 and anything between is lane 2.
    mark_lane_number(e.x <= -split ? 1 : (e.x < split ? 2 : 3), mark_frames);
  }
}

void place_petals(GameObject& e) {
  for (int i = 0; i < 4; ++i) {
    e.part_image[i] = 7;
    e.part_frame[i] = i;
    // reg4 is each petal's distance in px along its diagonal; at 50, petal 0 sits at (-50, -50)
    // and petal 3 at (50, 50).
    e.part_x[i] = petal_dx[i] * e.reg4 * px;
    e.part_y[i] = petal_dy[i] * e.reg4 * px;
  }
}

void set_up_fortress(GameObject& e) {
  set_numbers(e, 1600, 1600, air_layer);
  set_circle(e, 0, 60);
  e.speed = 48;
  e.angle = e.angle2;
  e.reg4 = petal_closed_px;
  place_petals(e);
}

void fire_fortress(GameObject& e) {
  if (e.reg5 < rings) {
    // reg6 counts only while rings remain and the petals are open, so the 25-frame gaps between
    // rings run from the opening and not from age.
    if (on_beat(e.reg6, ring_gap_frames)) {
      // 32 bullets at steps of 32 cover the full 1024 circle.
      for (int i = 0; i < ring_bullets; ++i) fire_bullet(i * 32, 24, e.x, e.y, 4);
      e.reg5 += 1;
    }
    e.reg6 += 1;
  } else if (on_beat(e.age, R(50))) {
    for (int heading : {0, 256, 512, 768})
      spawn_scored(heading, enemies, homing_mine_kind, ahead_x(e, heading, 50),
                   ahead_y(e, heading, 50));
  }
}

void run_fortress(GameObject& e) {
  stop_and_go(e, 12, 0, fortress_hold_frames);
  if (on_even_age(e)) {
    // Petals move 1 px every other frame, so opening from 50 to 60 px takes 10 steps, about 20
    // frames.
    if (e.reg0 == carrier_holding && e.reg4 < petal_open_px) e.reg4 += 1;
    if (e.reg0 == carrier_leaving && e.reg4 > petal_closed_px) e.reg4 -= 1;
  }
  if (e.reg0 == carrier_holding && e.reg4 >= petal_open_px) fire_fortress(e);
  place_petals(e);
  move_on_heading(e);
  advance_age(e);
}

}  // namespace

void update_mother_ship(GameObject& e) {
  enemy_life<set_up_mother_ship, run_mother_ship, big_death_at<48>, EveryFrame<mark_mother_ship_lane>>(e);
}
void update_flower_fortress(GameObject& e) {
  enemy_life<set_up_fortress, run_fortress, big_death_at<48>, EveryFrame<mark_fortress_lane>>(e);
}

}  // namespace tav
