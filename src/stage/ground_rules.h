// The conventions every ground kind follows: its numbers on the first update, riding the
// scrolling floor, the bunker's destruction, and the rows that spawners place.
// Must stay true: a destruction sequence ends in state 0, so the walk frees the record.
#pragma once

#include <array>
#include <initializer_list>

#include "objects/object.h"

namespace tav::ground_rules {

inline constexpr int px = 1024;
inline constexpr int down = 256;  // what placed objects face, so they draw as painted
inline constexpr int spawner_row_px = -300;

enum GroundLayer : int { ground_untouchable = 98, ground_rammable = 99, ground_solid = 100 };

// A rectangle: centre offset and half-sizes, in whole pixels.
struct GroundBox {
  int x = 0, y = 0, half_w = 0, half_h = 0;
};

// State 1's common part: hit points, layer, rectangles, cleared motion and registers; state 2.
void set_ground(GameObject& g, int hp, int layer, std::initializer_list<GroundBox> boxes);
// A square box 0 of the given half-size, centred (for the rolling ball's growing box).
void set_square_box(GameObject& g, int half_px);

// The fortress block of stages 2 and 5: solid, an I-beam of three rectangles.
void set_up_block(GameObject& g);

// Standing objects ride the floor.
void ride_floor(GameObject& g);
void advance_ground_age(GameObject& g);

// burst(debris speed, main speed, debris kind, main kind, count) at an offset in pixels.
void burst_at(const GameObject& g, int dx_px, int dy_px, int debris_speed, int main_speed, int debris_kind,
              int main_kind, int count);
void standing_explosion(const GameObject& g, int dx_px, int dy_px);  // a medium explosion, no debris

// The bunker's end: a burst each frame, at state_time 2 four bursts at the corners and state 0.
void bunker_death(GameObject& g);
// The corner bursts alone (the time bombs add their ring first).
void corner_bursts(const GameObject& g);

// What a spawner places at (x, y) in pixels: one object, or 2x2 of a kind at +-24 pixels.
void place(int kind, int x_px, int y_px = spawner_row_px);
void place_square(int kind, int x_px, int y_px = spawner_row_px);

}  // namespace tav::ground_rules
