#include "replay/autopilot.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <vector>

#include "objects/object.h"
#include "player/player.h"
#include "shell/shell.h"
#include "services/input.h"
#include "shell/shell.h"
#include "stage/stage.h"

namespace tav::companion {
namespace {

constexpr double px = 1024.0;
constexpr double ship_speed_px = 3600 / px;
constexpr int lookahead_frames = 14;
constexpr int beam_lookahead_frames = 45;
constexpr double ground_reach_px = 40;

struct Style {
  double home_y = 150;        // where it likes to sit, pixels below the centre
  double aim_weight = 1.0;    // how hard it lines up under targets
  double item_weight = 1.5;
  double caution = 1.0;       // scales the danger radius
  double jitter = 0.3;        // random preference noise per frame
};

struct Pilot {
  std::mt19937 rng{1};
  Style style;
  int last_move = 0;
  // Heading of each beam's segments last frame, by the part that casts it (one per arm when a part
  // casts several): beams sweep, so their segments are predicted by turning them about their
  // source at the sweep's rate.
  std::map<const GameObject*, std::vector<double>> beam_heading;
  bool ground_goal = false;  // this frame's goal is the way through a row of ground works
  bool inside_row = false;   // and the ship is passing through that row's gap now
  bool inside_loop = false;  // twin craft circle the field: stay inside their loop
};
Pilot pilot;

struct Move {
  int dx, dy, bits;
};
constexpr std::array<Move, 9> moves{{
    {0, 0, 0},
    {-1, 0, input_left},
    {1, 0, input_right},
    {0, -1, input_up},
    {0, 1, input_down},
    {-1, -1, input_left | input_up},
    {1, -1, input_right | input_up},
    {-1, 1, input_left | input_down},
    {1, 1, input_right | input_down},
}};

struct Threat {
  double x, y, vx, vy;
  double hw, hh;   // half-sizes of the area that hurts (equal for round things)
  bool rect = false;
  double ox = 0, oy = 0, turn = 0;  // a beam segment turns about (ox, oy) by `turn` radians a frame
  bool solid = false;  // ground works: they never dodge, so only touching them counts
};

bool visible(const GameObject& o) { return std::abs(o.x) < 250 * 1024 && std::abs(o.y) < 250 * 1024; }

// Bodies move by setting their position, so their speed is read from where they were last frame.
std::map<const GameObject*, std::pair<int, int>> last_position;
std::map<const GameObject*, std::pair<int, int>> this_position;

void observed_speed(const GameObject& o, double& vx, double& vy) {
  this_position[&o] = {o.x, o.y};
  auto last = last_position.find(&o);
  if (last == last_position.end()) return;
  vx = (o.x - last->second.first) / px;
  vy = (o.y - last->second.second) / px;
}

// A stage-5 floor hatch is harmless until a crate grows out of it: once it starts blinking, keep off.
bool about_to_regrow(const GameObject& o) { return stage == 5 && o.kind == 7 && o.age > 300 - 80 * difficulty; }

// Bodies that hurt on contact: layer 100 and up, and for ground works also the rammable layer 99.
void collect_bodies(const ObjectList& list, std::vector<Threat>& out, int touching_layer = 100) {
  for (const GameObject* o = list.first; o; o = o->next) {
    const bool hatch = &list == &ground_objects && about_to_regrow(*o);
    if ((o->state != 1 && o->state != 2) || (o->layer < touching_layer && !hatch) || !visible(*o)) continue;
    double vx = o->vx / px, vy = o->vy / px;
    observed_speed(*o, vx, vy);
    for (int i = 0; i < 4; ++i) {
      if (o->box_w[i] <= 0 || o->box_h[i] <= 0) continue;
      Threat t{.x = o->x / px + o->box_x[i], .y = o->y / px + o->box_y[i], .vx = vx, .vy = vy,
               .hw = o->box_w[i] + 4.0, .hh = o->box_h[i] + 4.0,
               .rect = o->box_rect != 0 || o->box_w[i] != o->box_h[i]};
      if (&list == &ground_objects && o->layer >= 100) {
        // Solid works come down slowly but surely: keep out of the column below them.
        t.y += ground_reach_px;
        t.hh += ground_reach_px;
        t.rect = true;
      }
      out.push_back(t);
    }
  }
}

// Segments within this angle of each other belong to the same arm of a beam.
constexpr double arm_width_rad = 0.35;

struct Arm {
  double sum = 0;
  int count = 0;
  double mean() const { return sum / count; }
};

void add_to_arm(std::vector<Arm>& arms, double heading) {
  for (Arm& a : arms)
    if (std::abs(std::remainder(heading - a.mean(), 2 * M_PI)) < arm_width_rad) {
      a.sum += a.mean() + std::remainder(heading - a.mean(), 2 * M_PI);
      a.count += 1;
      return;
    }
  arms.push_back(Arm{heading, 1});
}

// How far the arm nearest to `heading` turned since last frame; 0 when none was near.
double arm_turn(const std::vector<double>& last_arms, double heading) {
  double best = arm_width_rad;
  double turn = 0;
  for (double last : last_arms) {
    double d = std::remainder(heading - last, 2 * M_PI);
    if (std::abs(d) < best) {
      best = std::abs(d);
      turn = d;
    }
  }
  return turn;
}

// Walls, blocks, bunkers and guns on the ground hurt the ship that flies into them; they scroll
// with the ground, which their observed motion tells. A small object is one rectangle round all
// its boxes (the notches between a block's boxes are traps); a huge one, such as a side wall whose
// centre lies far outside the field while its boxes reach in, is judged box by box.
void collect_ground(std::vector<Threat>& out) {
  constexpr double huge_px = 300;
  for (const GameObject* o = ground_objects.first; o; o = o->next) {
    if ((o->state != 1 && o->state != 2) || o->layer <= 98) continue;
    double vx = 0, vy = o->vy / px;
    observed_speed(*o, vx, vy);
    double lo_x = 1e9, hi_x = -1e9, lo_y = 1e9, hi_y = -1e9;
    for (int i = 0; i < 4; ++i) {
      if (o->box_w[i] <= 0 || o->box_h[i] <= 0) continue;
      lo_x = std::min(lo_x, double(o->box_x[i] - o->box_w[i]));
      hi_x = std::max(hi_x, double(o->box_x[i] + o->box_w[i]));
      lo_y = std::min(lo_y, double(o->box_y[i] - o->box_h[i]));
      hi_y = std::max(hi_y, double(o->box_y[i] + o->box_h[i]));
    }
    if (lo_x > hi_x) continue;
    if (hi_x - lo_x > huge_px || hi_y - lo_y > huge_px) {
      for (int i = 0; i < 4; ++i) {
        if (o->box_w[i] <= 0 || o->box_h[i] <= 0) continue;
        const double x = o->x / px + o->box_x[i], y = o->y / px + o->box_y[i];
        if (std::abs(x) - o->box_w[i] > 250 || std::abs(y) - o->box_h[i] > 250) continue;
        out.push_back(Threat{.x = x, .y = y, .vx = vx, .vy = vy, .hw = o->box_w[i] + 4.0, .hh = o->box_h[i] + 4.0,
                             .rect = true, .solid = true});
      }
      continue;
    }
    if (!visible(*o)) continue;
    // A falling mine brakes low on the field and bursts there into a wide blast.
    if (stage == 2 && o->kind == 7 && o->y / px > 60)
      out.push_back(Threat{.x = o->x / px, .y = 225, .vx = 0, .vy = 0, .hw = 100, .hh = 100});
    out.push_back(Threat{.x = o->x / px + (lo_x + hi_x) / 2, .y = o->y / px + (lo_y + hi_y) / 2, .vx = vx, .vy = vy,
                         .hw = (hi_x - lo_x) / 2 + 2.0, .hh = (hi_y - lo_y) / 2 + 2.0, .rect = true, .solid = true});
  }
}

// Rows of ground works (walls of blocks with a bunker or a gun for a door) scroll down at the ship.
// It slips through the nearest row's gap into the corridor behind it, and from there shoots the
// next row's door open; when a row is closed it lines up under the door (a bunker first: a gun
// leaves a wreck behind). Lone blocks at the edges leave the field open and are only avoided.
struct GroundRow {
  double y = 0;
  std::vector<std::pair<double, double>> blocked;  // x spans the ship cannot pass
  const GameObject* door = nullptr;
};

bool standing(const GameObject& o) { return (o.state == 1 || o.state == 2) && o.layer > 98; }

GroundRow ground_row_at(double row_y, double sx) {
  constexpr double ship_half_px = 14;
  GroundRow row;
  row.y = row_y;
  for (const GameObject* o = ground_objects.first; o; o = o->next) {
    if (!standing(*o) || std::abs(o->y / px - row_y) > 60) continue;
    for (int i = 0; i < 4; ++i)
      if (o->box_w[i] > 0)
        row.blocked.push_back({o->x / px + o->box_x[i] - o->box_w[i] - ship_half_px,
                               o->x / px + o->box_x[i] + o->box_w[i] + ship_half_px});
    const GameObject* d = row.door;
    if (o->layer == 99 && (d == nullptr || (o->kind == 3 && d->kind != 3) ||
                           (o->kind == d->kind && std::abs(o->x / px - sx) < std::abs(d->x / px - sx))))
      row.door = o;
  }
  return row;
}

bool free_at(const GroundRow& row, double x) {
  return std::none_of(row.blocked.begin(), row.blocked.end(), [x](const auto& b) { return x > b.first && x < b.second; });
}

// The nearest row that closes most of the field: ahead (one whose top edge the ship has not yet
// left behind, so the row it is passing through counts), or behind it (below when `above` is
// false).
bool nearest_row(double sy, bool above, double sx, GroundRow& out) {
  constexpr double reach_px = 300, half_row_px = 48;
  std::vector<double> ys;
  for (const GameObject* o = ground_objects.first; o; o = o->next)
    if (standing(*o)) ys.push_back(o->y / px);
  std::sort(ys.begin(), ys.end(), [above](double a, double b) { return above ? a > b : a < b; });
  for (double y : ys) {
    const bool ahead = y - half_row_px < sy + 6;
    if (above ? (!ahead || y < sy - reach_px) : ahead) continue;
    GroundRow row = ground_row_at(y, sx);
    int open = 0;
    for (double x = -226; x <= 226; x += 2) open += free_at(row, x);
    if (open * 2 < 200) {
      out = row;
      return true;
    }
  }
  return false;
}

bool way_through_ground(double sx, double sy, double& gx, double& gy) {
  GroundRow row;
  if (!nearest_row(sy, true, sx, row)) return false;
  // The corridor's floor: the row the ship has slipped through, if any.
  GroundRow below;
  const double floor_y = nearest_row(sy, false, sx, below) ? std::min(below.y - 64, 228.0) : 228;
  // The middle of the nearest gap.
  double best = 1e9;
  for (double x = -226; x <= 226;) {
    if (!free_at(row, x)) {
      x += 2;
      continue;
    }
    double lo = x;
    while (x <= 226 && free_at(row, x)) x += 2;
    double mid = (lo + x - 2) / 2;
    if (std::abs(mid - sx) < std::abs(best - sx)) best = mid;
  }
  if (best < 1e8) {
    gx = best;
    // Lined up and the row close: through the gap into the corridor behind it; otherwise wait
    // low, lined up below it.
    const bool through = std::abs(best - sx) < 6 && row.y > sy - 230;
    pilot.inside_row = std::abs(row.y - sy) < 60;
    gy = through ? row.y - 96 : floor_y;
    return true;
  }
  if (row.door == nullptr) return false;
  gx = row.door->x / px;
  gy = std::min(floor_y, 228.0);
  return true;
}

// Some bullets grow: a harmless sighting line turns into a beam, blobs and blasts swell. They are
// read at the size they will reach.
int future_radius(const GameObject& o) {
  if (stage == 2) {
    switch (o.kind) {
      case 34: return 40;   // the wall cannon's beam
      case 27: return 84;   // a swelling blob at its fullest
      case 28: return 105;  // a mine's blast
      default: return 0;
    }
  }
  if (stage == 5 && o.kind == 29) return 84;
  if (stage == 6 && o.kind == 34) return 9;
  return 0;
}

void collect_bullets(const ObjectList& list, double radius, std::vector<Threat>& out) {
  std::map<const GameObject*, std::vector<Arm>> arms;
  for (const GameObject* o = list.first; o; o = o->next) {
    if (o->state == 0 || o->state == 3 || !visible(*o)) continue;
    double r = radius + std::max({2, o->box_w[0], o->box_h[0], future_radius(*o)});
    Threat t{.x = o->x / px, .y = o->y / px, .vx = o->vx / px, .vy = o->vy / px, .hw = r, .hh = r};
    if (const GameObject* source = parent_of(*o)) {
      t.ox = source->x / px;
      t.oy = source->y / px;
      double heading = std::atan2(t.y - t.oy, t.x - t.ox);
      add_to_arm(arms[source], heading);
      auto last = pilot.beam_heading.find(source);
      if (last != pilot.beam_heading.end()) t.turn = arm_turn(last->second, heading);
      t.vx = t.vy = 0;
    }
    out.push_back(t);
  }
  for (auto& [source, source_arms] : arms) {
    std::vector<double>& headings = pilot.beam_heading[source];
    headings.clear();
    for (const Arm& a : source_arms) headings.push_back(a.mean());
  }
}

// Where a threat will be `frames` from now.
void predict(const Threat& b, int frames, double& x, double& y) {
  if (b.turn == 0) {
    x = b.x + b.vx * frames;
    y = b.y + b.vy * frames;
    return;
  }
  double a = b.turn * frames, c = std::cos(a), s = std::sin(a);
  double dx = b.x - b.ox, dy = b.y - b.oy;
  x = b.ox + dx * c - dy * s;
  y = b.oy + dx * s + dy * c;
}

// How deep (dx, dy) lies inside the threat's area grown by `margin`: 0 outside, toward 1 at its centre.
double closeness(const Threat& b, double dx, double dy, double margin) {
  const double caution = b.solid ? 1.0 : pilot.style.caution;
  double hw = b.hw * caution + margin, hh = b.hh * caution + margin;
  if (b.rect) {
    double ax = std::abs(dx) / hw, ay = std::abs(dy) / hh;
    return ax < 1 && ay < 1 ? 1 - std::max(ax, ay) : 0;
  }
  double d2 = (dx * dx + dy * dy) / (hw * hw);
  return d2 < 1 ? 1 - d2 : 0;
}

// Danger of following a move for the lookahead: near misses count more the sooner they come.
double danger_of(const Move& m, double sx, double sy, const std::vector<Threat>& threats) {
  double danger = 0;
  // Sweeping beams are seen coming from further off: they cross the field in about 40 frames.
  for (int t = lookahead_frames + 3; t <= beam_lookahead_frames; t += 3) {
    double diag = (m.dx != 0 && m.dy != 0) ? 0.707 : 1.0;
    double x = std::clamp(sx + m.dx * ship_speed_px * diag * t, -232.0, 232.0);
    double y = std::clamp(sy + m.dy * ship_speed_px * diag * t, -232.0, 232.0);
    for (const Threat& b : threats) {
      if (b.turn == 0) continue;
      double bx, by;
      predict(b, t, bx, by);
      if (closeness(b, bx - x, by - y, 10) > 0) danger += 30.0 / t;
    }
  }
  for (int t = 1; t <= lookahead_frames; ++t) {
    double diag = (m.dx != 0 && m.dy != 0) ? 0.707 : 1.0;
    double x = std::clamp(sx + m.dx * ship_speed_px * diag * t, -232.0, 232.0);
    double y = std::clamp(sy + m.dy * ship_speed_px * diag * t, -232.0, 232.0);
    double weight = 1.0 / t;
    for (const Threat& b : threats) {
      double bx, by;
      predict(b, t, bx, by);
      double dx = bx - x, dy = by - y;
      if (closeness(b, dx, dy, b.solid ? 3 : 6) > 0) danger += 100 * weight;
      else if (!b.solid) danger += 5 * weight * closeness(b, dx, dy, 6 + std::max(b.hw, 8.0));
    }
  }
  return danger;
}

// Where it wants to be: lined up with the way through the ground ahead, under the nearest target,
// or on the nearest item.
void choose_goal(double sx, double sy, double& gx, double& gy) {
  gx = 0;
  gy = pilot.style.home_y;
  pilot.inside_row = false;
  pilot.ground_goal = way_through_ground(sx, sy, gx, gy);
  if (pilot.ground_goal) return;
  // The gun platform's pods drop mines that burst low on either side: work on its middle.
  if (stage == 2)
    for (const GameObject* o = bosses.first; o; o = o->next)
      if (o->kind == 6 && o->state == 2 && visible(*o)) {
        gx = o->x / px;
        return;
      }
  // Twin craft circling the edges of the field: the middle of their loop is the quiet place.
  if (pilot.inside_loop) {
    gx = 0;
    gy = 40;
    return;
  }
  double best = std::numeric_limits<double>::max();
  for (const GameObject* o = items.first; o; o = o->next) {
    if (!visible(*o)) continue;
    double d = std::abs(o->x / px - sx) + std::abs(o->y / px - sy);
    if (d < best && o->y / px > -100) {
      best = d;
      gx = o->x / px;
      gy = std::max(o->y / px, -60.0);
    }
  }
  if (best < std::numeric_limits<double>::max()) return;
  for (const ObjectList* list : {&bosses, &enemies, &ground_objects}) {
    for (const GameObject* o = list->first; o; o = o->next) {
      if (o->state != 2 || !visible(*o) || o->y / px > sy - 40) continue;
      if (list == &ground_objects && o->layer != 99) continue;  // only what shots can clear
      double d = std::abs(o->x / px - sx);
      if (d < best) {
        best = d;
        gx = o->x / px;
      }
    }
  }
}

}  // namespace

void seed_autopilot(std::uint32_t seed) {
  pilot = Pilot{};
  last_position.clear();
  pilot.rng.seed(seed);
  std::uniform_real_distribution<double> u(0, 1);
  pilot.style.home_y = 110 + 80 * u(pilot.rng);
  pilot.style.aim_weight = 0.6 + 0.8 * u(pilot.rng);
  pilot.style.item_weight = 1.0 + u(pilot.rng);
  pilot.style.caution = 0.9 + 0.4 * u(pilot.rng);
  pilot.style.jitter = 0.1 + 0.4 * u(pilot.rng);
}

// While a warp runs the world stands still and only the ghost moves: steer it to a spot that will
// be safe once time runs again, and let go of the warp there.
int steer_warp_ghost(const std::vector<Threat>& threats) {
  constexpr double ghost_speed_px = 6400 / px;
  constexpr int reach_frames = 6;
  double gx = ghost_x / px, gy = ghost_y / px;
  if (danger_of(moves[0], gx, gy, threats) < 5 || player_state.warp_timer <= 1) return input_button1;
  int best = 0;
  double least = std::numeric_limits<double>::max();
  for (int i = 0; i < static_cast<int>(moves.size()); ++i) {
    double x = std::clamp(gx + moves[i].dx * ghost_speed_px * reach_frames, -220.0, 220.0);
    double y = std::clamp(gy + moves[i].dy * ghost_speed_px * reach_frames, -220.0, 220.0);
    double danger = danger_of(moves[0], x, y, threats);
    if (danger < least) {
      least = danger;
      best = i;
    }
  }
  return input_button1 | input_button2 | moves[best].bits;
}

int autopilot_input() {
  const GameObject& ship = player_list.master;
  double sx = ship.x / px, sy = ship.y / px;
  std::vector<Threat> threats;
  if (child_bullets.first == nullptr) pilot.beam_heading.clear();
  collect_bullets(bullets, 2, threats);
  collect_bullets(child_bullets, 2, threats);
  collect_bullets(bombs, 4, threats);
  this_position.clear();
  collect_bodies(enemies, threats);
  collect_bodies(bosses, threats);
  collect_ground(threats);
  last_position.swap(this_position);
  if (player_state.warp_timer > 0) return steer_warp_ghost(threats);

  pilot.inside_loop = false;
  if (stage == 2)
    for (const GameObject* o = bosses.first; o; o = o->next)
      if ((o->kind == 21 || o->kind == 22) && o->state == 2) pilot.inside_loop = true;
  double gx, gy;
  choose_goal(sx, sy, gx, gy);
  if (stage == 2) gx = std::clamp(gx, -196.0, 196.0);  // the plateau's side walls stand beyond
  // A wall ahead leaves little time: the way through outweighs everything but real danger.
  const double ground_pull = pilot.ground_goal ? (pilot.inside_row ? 10.0 : 4.0) : 1.0;
  std::uniform_real_distribution<double> noise(0, pilot.style.jitter);

  int best_move = 0;
  double best_cost = std::numeric_limits<double>::max(), least_danger = std::numeric_limits<double>::max();
  for (int i = 0; i < static_cast<int>(moves.size()); ++i) {
    const Move& m = moves[i];
    double danger = danger_of(m, sx, sy, threats);
    least_danger = std::min(least_danger, danger);
    double nx = sx + m.dx * ship_speed_px * 4, ny = sy + m.dy * ship_speed_px * 4;
    double cost = danger * 10 + ground_pull * (pilot.style.aim_weight * std::abs(nx - gx) * 0.05 + std::abs(ny - gy) * 0.03);
    // Corners and edges leave no way out when the ground closes in.
    if (stage == 2) cost += std::max(0.0, std::abs(nx) - 170) * (pilot.ground_goal ? 0.15 : 0.05);
    if (pilot.inside_loop) cost += (std::max(0.0, std::abs(nx) - 50) + std::max(0.0, std::abs(ny - 20) - 80)) * 0.08;
    if (i != pilot.last_move) cost += 0.05;  // a little steadiness
    cost += noise(pilot.rng);
    if (cost < best_cost) {
      best_cost = cost;
      best_move = i;
    }
  }
  pilot.last_move = best_move;
  int input = input_button1 | moves[best_move].bits;
  // Cornered: every way out is hit soon. The warp freezes the world while the ship slips away.
  if (least_danger >= 100 && player_state.warp_gauge >= 60) input |= input_button2;
  return input;
}

}  // namespace tav::companion
