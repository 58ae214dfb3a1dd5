// Collision tests. Squares are taken in 64 bits: a target far off the field must not overflow.
#include "objects/hit_test.h"

#include <cstdlib>

#include "objects/fixed_math.h"

namespace tav {

namespace {

bool in_visible_reach(int cx, int cy, int margin_x, int margin_y) {
  const long long reach_x = static_cast<long long>(field_half_w) + margin_x;
  const long long reach_y = static_cast<long long>(field_half_h) + margin_y;
  return cx >= -reach_x && cx <= reach_x && cy >= -reach_y && cy <= reach_y;
}

long long square(long long v) { return v * v; }

}  // namespace

int hits_ship(const GameObject& object, const GameObject& ship) {
  const int r = ship.box_w[0];
  const int q = r * 100 / 141;  // half-side of a square about as large as the ship's circle
  const long long ox = object.x / subpixels_per_px, oy = object.y / subpixels_per_px;
  const long long sx = ship.x / subpixels_per_px, sy = ship.y / subpixels_per_px;
  for (int i = 0; i < 4; ++i) {
    const int w = object.box_w[i], h = object.box_h[i];
    if (w == 0 || h == 0) continue;
    const long long bx = ox + object.box_x[i], by = oy + object.box_y[i];
    if (w == h && object.box_rect == 0) {
      if (square(bx - sx) + square(by - sy) < square(static_cast<long long>(w) + r)) return 1;
    } else if (std::llabs(bx - sx) < static_cast<long long>(w) + q &&
               std::llabs(by - sy) < static_cast<long long>(h) + q) {
      return 1;
    }
  }
  return 0;
}

int hit_circle(int size, int cx, int cy, int px, int py, int radius) {
  if (size == 0 || !in_visible_reach(cx, cy, size, size)) return hit_none;
  const long long dx = static_cast<long long>(px) - cx, dy = static_cast<long long>(py) - cy;
  if (square(dx) + square(dy) >= square(radius)) return hit_none;
  if (std::llabs(dy) < std::llabs(dx)) return px < cx ? hit_left : hit_right;
  return py < cy ? hit_above : hit_below;
}

int hit_rect(int w, int h, int cx, int cy, int px, int py, int hw, int hh) {
  if (w == 0 || h == 0 || !in_visible_reach(cx, cy, w, h)) return hit_none;
  const long long dx = static_cast<long long>(px) - cx, dy = static_cast<long long>(py) - cy;
  if (!(-hw < dx && dx < hw && -hh < dy && dy < hh)) return hit_none;  // hw, hh > 0 from here
  // Compare the distances as shares of the half-sizes: the nearer edge names the side.
  const long long a = std::llabs(dx) * 10000 / hw;
  const long long b = std::llabs(dy) * 10000 / hh;
  if (b < a) return px < cx ? hit_left : hit_right;
  return py < cy ? hit_above : hit_below;
}

}  // namespace tav
