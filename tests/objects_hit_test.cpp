// Hit tests: strict contact distances, side codes and the visibility margin.
#include <gtest/gtest.h>

#include "objects/hit_test.h"

namespace tav {
namespace {

// Positions are given in whole pixels and stored as 1024 sub-pixel units per pixel; only box slot
// 0 is set, 4 by 4.
GameObject ship_at(int x_px, int y_px) {
  GameObject ship;
  ship.x = x_px * 1024;
  ship.y = y_px * 1024;
  ship.box_w[0] = 4;
  ship.box_h[0] = 4;
  return ship;
}

// Sets box slot 0 and the rect flag only, leaving the position to the caller.
GameObject with_box(int w, int h, bool rect = false) {
  GameObject o;
  o.box_w[0] = w;
  o.box_h[0] = h;
  o.box_rect = rect ? 1 : 0;
  return o;
}

// Contact is strict: a circle of 10 against the ship's 4 hits at 13 but not at 14, and the
// diagonal 9,9 (162 < 196) hits while 10,10 (200) misses. The flagged square hits at 11,11 even
// though that diagonal, about 15.6, is past a circle's reach.
TEST(ObjectsHit, ShipContactIsStrict) {
  struct Case { const char* name; int w, h; bool rect; int dx, dy; int expected; };
  const Case cases[] = {
      {"circle 10, distance 13", 10, 10, false, 13, 0, 1},
      {"circle 10, distance 14", 10, 10, false, 14, 0, 0},
      {"circle 10, diagonal 9,9", 10, 10, false, 9, 9, 1},
      {"circle 10, diagonal 10,10", 10, 10, false, 10, 10, 0},
      {"rect 30x90, 31 across", 30, 90, false, 31, 0, 1},
      {"rect 30x90, 32 across", 30, 90, false, -32, 0, 0},
      {"rect 30x90, 91 down", 30, 90, false, 0, 91, 1},
      {"rect 30x90, 92 down", 30, 90, false, 0, 92, 0},
      {"flagged square is a square", 10, 10, true, 11, 11, 1},
      {"flagged square edge", 10, 10, true, 12, 0, 0},
      {"no width, no box", 0, 50, false, 0, 0, 0},
      {"no height, no box", 50, 0, false, 0, 0, 0},
  };
  // The ship sits at pixel 20,30 and each object is placed dx,dy whole pixels away.
  const GameObject ship = ship_at(20, 30);
  for (const Case& c : cases) {
    GameObject o = with_box(c.w, c.h, c.rect);
    o.x = (20 + c.dx) * 1024;
    o.y = (30 + c.dy) * 1024;
    EXPECT_EQ(hits_ship(o, ship), c.expected) << c.name;
  }
}

// Box 0 is empty here, so any hit must come from box 2, whose own offset moves it onto the ship.
TEST(ObjectsHit, ShipTestUsesEveryBoxAndTruncatedPixels) {
  const GameObject ship = ship_at(0, 0);
  GameObject o = with_box(0, 0);
  o.box_w[2] = 3;
  o.box_h[2] = 3;
  o.box_x[2] = 100;
  o.x = -100 * 1024;
  EXPECT_EQ(hits_ship(o, ship), 1) << "box 2 sits on the ship";
  o.box_x[2] = 0;
  o.x = -6 * 1024 - 512;  // -6.5 px is pixel -6: dx = 6 < 7
  EXPECT_EQ(hits_ship(o, ship), 1);
  // At exactly 7 pixels, 3 + 4 is no longer strictly greater, so it misses.
  o.x = -7 * 1024;
  EXPECT_EQ(hits_ship(o, ship), 0);
  o.x = 2000000000;  // far away: no overflow in the squares
  EXPECT_EQ(hits_ship(o, ship), 0);
}

// Zero means no hit; otherwise the side code is 1 below, 2 left, 3 above, 4 right, and diagonals
// fall to the vertical side. At 6,8 the distance equals the radius 10 and misses. A target 245
// pixels out on both axes still counts, while 246 or 250 does not.
TEST(ObjectsHit, CircleSidesAndMargins) {
  struct Case { const char* name; int size, cx, cy, px, py, radius, expected; };
  const Case cases[] = {
      {"no size", 0, 0, 0, 0, 0, 10, 0},
      {"below", 5, 0, 0, 1, 5, 10, 1},
      {"left", 5, 0, 0, -5, 1, 10, 2},
      {"above", 5, 0, 0, 0, -5, 10, 3},
      {"right", 5, 0, 0, 5, 0, 10, 4},
      {"diagonal below right", 5, 0, 0, 3, 3, 10, 1},
      {"diagonal above left", 5, 0, 0, -3, -3, 10, 3},
      {"at the radius", 5, 0, 0, 6, 8, 10, 0},
      {"target beyond the margin", 5, 250, 0, 250, 0, 10, 0},
      {"target at the margin", 5, 245, -245, 245, -245, 10, 1},
      {"target below the margin", 5, 0, 246, 0, 246, 10, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(hit_circle(c.size, c.cx, c.cy, c.px, c.py, c.radius), c.expected) << c.name;
}

// A zero width, height or half-size never hits, and lying exactly on a half-size edge misses. The
// side is the axis with the larger share of its half-size: 5 of 10 beats 19 of 40, so it reports
// right. When the shares are equal, the vertical side is reported.
TEST(ObjectsHit, RectangleSidesAndEdges) {
  struct Case { const char* name; int w, h, cx, cy, px, py, hw, hh, expected; };
  const Case cases[] = {
      {"no width margin", 0, 5, 0, 0, 0, 0, 10, 10, 0},
      {"no height margin", 5, 0, 0, 0, 0, 0, 10, 10, 0},
      {"on the right edge", 5, 5, 0, 0, 10, 0, 10, 10, 0},
      {"on the bottom edge", 5, 5, 0, 0, 0, 10, 10, 10, 0},
      {"zero half-size", 5, 5, 0, 0, 0, 0, 0, 10, 0},
      {"right", 5, 5, 0, 0, 9, 1, 10, 10, 4},
      {"left", 5, 5, 0, 0, -9, 1, 10, 10, 2},
      {"right: 19 of 40 is less than 5 of 10", 5, 5, 0, 0, 5, -19, 10, 40, 4},
      {"above", 5, 5, 0, 0, 1, -30, 10, 40, 3},
      {"equal shares report below", 5, 5, 0, 0, 5, 20, 10, 40, 1},
      {"equal shares above", 5, 5, 0, 0, -5, -20, 10, 40, 3},
      {"beyond the margin", 5, 5, 246, 0, 246, 0, 10, 10, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(hit_rect(c.w, c.h, c.cx, c.cy, c.px, c.py, c.hw, c.hh), c.expected) << c.name;
}

}  // namespace
}  // namespace tav
