#include "replay/autopilot.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <random>

#include "objects/object.h"
#include "player/player.h"
#include "shell/input.h"

namespace tav::companion {
namespace {

constexpr double px = 1024.0;
constexpr double ship_speed_px = 3600 / px;
constexpr int lookahead_frames = 14;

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
  double x, y, vx, vy, radius;
};

bool visible(const GameObject& o) { return std::abs(o.x) < 250 * 1024 && std::abs(o.y) < 250 * 1024; }

void collect_threats(const ObjectList& list, double base_radius, bool body, std::vector<Threat>& out) {
  for (const GameObject* o = list.first; o; o = o->next) {
    if (o->state == 0 || o->state == 3 || !visible(*o)) continue;
    if (body && o->layer != 100) continue;
    double r = base_radius;
    if (body) r += std::max(o->box_w[0], o->box_h[0]);
    else r += std::max(2, std::max(o->box_w[0], o->box_h[0]));
    out.push_back(Threat{o->x / px, o->y / px, o->vx / px, o->vy / px, r});
  }
}

// Danger of following a move for the lookahead: near misses count more the sooner they come.
double danger_of(const Move& m, double sx, double sy, const std::vector<Threat>& threats) {
  double danger = 0;
  for (int t = 1; t <= lookahead_frames; ++t) {
    double diag = (m.dx != 0 && m.dy != 0) ? 0.707 : 1.0;
    double x = std::clamp(sx + m.dx * ship_speed_px * diag * t, -232.0, 232.0);
    double y = std::clamp(sy + m.dy * ship_speed_px * diag * t, -232.0, 232.0);
    double weight = 1.0 / t;
    for (const Threat& b : threats) {
      double bx = b.x + b.vx * t, by = b.y + b.vy * t;
      double dx = bx - x, dy = by - y;
      double d2 = dx * dx + dy * dy;
      double r = b.radius * pilot.style.caution + 6;
      if (d2 < r * r) danger += 100 * weight;
      else if (d2 < 4 * r * r) danger += 5 * weight * (4 * r * r - d2) / (3 * r * r);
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
  pilot.rng.seed(seed);
  std::uniform_real_distribution<double> u(0, 1);
  pilot.style.home_y = 110 + 80 * u(pilot.rng);
  pilot.style.aim_weight = 0.6 + 0.8 * u(pilot.rng);
  pilot.style.item_weight = 1.0 + u(pilot.rng);
  pilot.style.caution = 0.9 + 0.4 * u(pilot.rng);
  pilot.style.jitter = 0.1 + 0.4 * u(pilot.rng);
}

int autopilot_input() {
  const GameObject& ship = player_list.master;
  double sx = ship.x / px, sy = ship.y / px;
  std::vector<Threat> threats;
  collect_threats(bullets, 2, false, threats);
  collect_threats(child_bullets, 2, false, threats);
  collect_threats(bombs, 4, false, threats);
  collect_threats(enemies, 4, true, threats);
  collect_threats(bosses, 4, true, threats);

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
  if (least_danger >= 100 && warp_gauge >= 100) input |= input_button2;
  return input;
}

}  // namespace tav::companion
