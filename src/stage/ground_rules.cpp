/*
 * Helpers that ground kinds call from their setup, act and death. set_ground fills a record's
 * numbers and boxes and moves it straight to state 2. The burst helpers place effects at pixel
 * offsets. place puts new records into `ground_objects` in sub-pixels, facing down.
 */
#include "stage/ground_rules.h"

#include "objects/effects.h"
#include "stage/stage.h"

namespace tav::ground_rules {

void set_ground(GameObject& g, int hp, int layer, std::initializer_list<GroundBox> boxes) {
  g.hp = hp;
  g.hp_max = hp;
  g.vx = 0;
  g.vy = 0;
  g.layer = layer;
  g.box_rect = 1;
  // Every box is cleared first, so slots past the given list are zero; boxes beyond the array's
  // size are dropped.
  g.box_x = {};
  g.box_y = {};
  g.box_w = {};
  g.box_h = {};
  std::size_t i = 0;
  for (const GroundBox& b : boxes) {
    if (i >= g.box_w.size()) break;
    g.box_x[i] = b.x;
    g.box_y[i] = b.y;
    g.box_w[i] = b.half_w;
    g.box_h[i] = b.half_h;
    ++i;
  }
  g.score = 0;
  g.drop = 0;
  g.reg0 = g.reg1 = g.reg2 = g.reg3 = g.reg4 = 0;
  // Already state 2, so lead_life's "still 1, so go to 2" step leaves it alone.
  g.state_time = 1;
  g.state = 2;
}

void set_up_block(GameObject& g) {
  // A 76×96 core with 96×24 caps centred 32 px above and below it; solid, so ramming it never
  // drains its 130 hp.
  set_ground(g, 130, ground_solid, {{0, 0, 38, 48}, {0, 32, 48, 12}, {0, -32, 48, 12}});
}

void set_square_box(GameObject& g, int half_px) {
  g.box_x[0] = 0;
  g.box_y[0] = 0;
  g.box_w[0] = half_px;
  g.box_h[0] = half_px;
}

void ride_floor(GameObject& g) { g.y += stage_clock.scroll_speed; }

void advance_ground_age(GameObject& g) { g.age = (g.age + 1) % 65535; }

void burst_at(const GameObject& g, int dx_px, int dy_px, int debris_speed, int main_speed, int debris_kind,
              int main_kind, int count) {
  spawn_burst(effects, g.x + dx_px * px, g.y + dy_px * px, debris_speed, main_speed, debris_kind, main_kind, count);
}

void standing_explosion(const GameObject& g, int dx_px, int dy_px) {
  burst_at(g, dx_px, dy_px, 0, 0, 0, effect_medium_explosion, 0);
}

void corner_bursts(const GameObject& g) {
  for (int dy : {-48, 48})
    for (int dx : {-48, 48}) burst_at(g, dx, dy, 20, 10, effect_emitter_small, effect_medium_explosion, 2);
}

// From state_time 0, the first call bursts and returns; the second bursts again, adds the four
// corners and ends the record.
void bunker_death(GameObject& g) {
  burst_at(g, 0, 0, 20, 0, effect_spark, effect_large_explosion, 8);
  g.state_time += 1;
  if (g.state_time < 2) return;
  corner_bursts(g);
  g.state = 0;
}

void place(int kind, int x_px, int y_px) { spawn_object(down, ground_objects, kind, x_px * px, y_px * px); }

void place_square(int kind, int x_px, int y_px) {
  // Four records, 48 px apart, centred on (x, y).
  for (int dy : {-24, 24})
    for (int dx : {-24, 24}) place(kind, x_px + dx, y_px + dy);
}

}  // namespace tav::ground_rules
