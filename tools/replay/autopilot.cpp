#include "replay/autopilot.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <map>
#include <random>

#include "objects/object.h"
#include "player/player.h"
#include "services/input.h"

namespace tav::companion {
namespace {

constexpr double px = 1024.0;
constexpr double ship_speed_px = 3600 / px;
constexpr int lookahead_frames = 14;
constexpr int beam_lookahead_frames = 45;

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
  // Heading of each beam's segments last frame, by the part that casts it: beams sweep, so their
  // segments are predicted by turning them about their source at the sweep's rate.
  std::map<const GameObject*, double> beam_heading;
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

void collect_bodies(const ObjectList& list, std::vector<Threat>& out) {
  for (const GameObject* o = list.first; o; o = o->next) {
    if ((o->state != 1 && o->state != 2) || o->layer < 100 || !visible(*o)) continue;
    double vx = o->vx / px, vy = o->vy / px;
    observed_speed(*o, vx, vy);
    for (int i = 0; i < 4; ++i) {
      if (o->box_w[i] <= 0 || o->box_h[i] <= 0) continue;
      out.push_back(Threat{.x = o->x / px + o->box_x[i], .y = o->y / px + o->box_y[i], .vx = vx, .vy = vy,
                           .hw = o->box_w[i] + 4.0, .hh = o->box_h[i] + 4.0,
                           .rect = o->box_rect != 0 || o->box_w[i] != o->box_h[i]});
    }
  }
}

void collect_bullets(const ObjectList& list, double radius, std::vector<Threat>& out) {
  std::map<const GameObject*, std::pair<double, int>> headings;  // summed segment heading, count
  for (const GameObject* o = list.first; o; o = o->next) {
    if (o->state == 0 || o->state == 3 || !visible(*o)) continue;
    double r = radius + std::max(2, std::max(o->box_w[0], o->box_h[0]));
    Threat t{.x = o->x / px, .y = o->y / px, .vx = o->vx / px, .vy = o->vy / px, .hw = r, .hh = r};
    if (const GameObject* source = parent_of(*o)) {
      t.ox = source->x / px;
      t.oy = source->y / px;
      double heading = std::atan2(t.y - t.oy, t.x - t.ox);
      auto& h = headings[source];
      h.first += heading;
      h.second += 1;
      auto last = pilot.beam_heading.find(source);
      if (last != pilot.beam_heading.end()) t.turn = std::remainder(heading - last->second, 2 * M_PI);
      t.vx = t.vy = 0;
    }
    out.push_back(t);
  }
  for (auto& [source, h] : headings) pilot.beam_heading[source] = h.first / h.second;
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
  double hw = b.hw * pilot.style.caution + margin, hh = b.hh * pilot.style.caution + margin;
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
      if (closeness(b, dx, dy, 6) > 0) danger += 100 * weight;
      else danger += 5 * weight * closeness(b, dx, dy, 6 + std::max(b.hw, 8.0));
    }
  }
  return danger;
}

// Where it wants to be: under the nearest target, or on the nearest item.
void choose_goal(double sx, double sy, double& gx, double& gy) {
  gx = 0;
  gy = pilot.style.home_y;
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
  for (const ObjectList* list : {&bosses, &enemies}) {
    for (const GameObject* o = list->first; o; o = o->next) {
      if (o->state != 2 || !visible(*o) || o->y / px > sy - 40) continue;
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
  if (danger_of(moves[0], gx, gy, threats) < 5 || warp_timer <= 1) return input_button1;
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
  last_position.swap(this_position);
  if (warp_timer > 0) return steer_warp_ghost(threats);

  double gx, gy;
  choose_goal(sx, sy, gx, gy);
  std::uniform_real_distribution<double> noise(0, pilot.style.jitter);

  int best_move = 0;
  double best_cost = std::numeric_limits<double>::max(), least_danger = std::numeric_limits<double>::max();
  for (int i = 0; i < static_cast<int>(moves.size()); ++i) {
    const Move& m = moves[i];
    double danger = danger_of(m, sx, sy, threats);
    least_danger = std::min(least_danger, danger);
    double nx = sx + m.dx * ship_speed_px * 4, ny = sy + m.dy * ship_speed_px * 4;
    double cost = danger * 10 + pilot.style.aim_weight * std::abs(nx - gx) * 0.05 + std::abs(ny - gy) * 0.03;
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
  if (least_danger >= 100 && warp_gauge >= 60) input |= input_button2;
  return input;
}

}  // namespace tav::companion
