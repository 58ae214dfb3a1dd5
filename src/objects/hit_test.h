// Collision tests in whole pixels between an object's hit boxes and a point-like body.
// Every test is strict: touching exactly at the contact distance or on an edge is no hit.
#pragma once

#include "objects/object.h"

namespace tav {

// Which side of a target a point struck.
enum HitSide : int { hit_none = 0, hit_below = 1, hit_left = 2, hit_above = 3, hit_right = 4 };

// 1 if any hit box of `object` touches the ship (a circle of the ship's box_w[0]), else 0.
int hits_ship(const GameObject& object, const GameObject& ship);

// Circle of `radius` around the target centre (cx, cy); size is the target's visibility margin
// (0 = never hit, and a target further than it outside the field cannot be hit).
int hit_circle(int size, int cx, int cy, int px, int py, int radius);

// Rectangle of half-sizes hw x hh around (cx, cy); w and h are the visibility margins.
int hit_rect(int w, int h, int cx, int cy, int px, int py, int hw, int hh);

}  // namespace tav
