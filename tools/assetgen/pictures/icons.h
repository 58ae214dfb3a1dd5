// Weapon emblems shared by the pods and the items that give them, so a pickup shows what it does.
#pragma once

#include <cairo.h>

#include "assetgen/pictures/draw.h"

namespace tav::assetgen {

// The colour of weapon 1..19 (17..19 are the ship's guns).
Rgb weapon_colour(int weapon);
// The weapon's emblem drawn in white-ish strokes inside a square of side s centred at (cx, cy).
void weapon_icon(cairo_t* cr, int weapon, double cx, double cy, double s, Rgb ink);

}  // namespace tav::assetgen
