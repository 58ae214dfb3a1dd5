// The pieces of the in-stage drawing pass, called in their fixed order by draw_stage, and the few
// helpers they share. Positions of objects are sub-pixels from the field centre; everything drawn
// is in screen pixels (the field is the square 0..479, the panel 480..639).
#pragma once

#include <numbers>

#include "objects/fixed_math.h"

namespace tav::draw {

inline constexpr int field_px = 480;

// Screen pixel of a sub-pixel coordinate (truncating toward zero, as the game always has).
constexpr int px(int sub) { return sub / subpixels_per_px + 240; }
// Angle units (1024 a turn) to the radians the drawing calls take.
constexpr double radians(int angle) { return angle * 2.0 * std::numbers::pi / 1024.0; }

// Rotated and centred at a screen pixel, blending as currently set.
void rotated(int x, int y, int handle, int angle, double scale = 1.0, int mirror = 0);
// One filled or outlined box in a colour, with the given blending (restored to none afterwards).
void box(int x1, int y1, int x2, int y2, int r, int g, int b, bool filled = true);
void blended_box(int x1, int y1, int x2, int y2, int r, int g, int b, int mode, int amount);

// ---- the stage flow steps that live in the drawing pass (stage_flow.cpp) ---------------------
void force_scroll_speeds();   // step 1
void stage_end_flow();        // step 33: clear jingle or silence, clear_count
void draw_stage_end_tally();  // everything drawn once clear_count > 250, with the bonus at 251

// ---- the field (draw_world.cpp) -----------------------------------------------------------------
void draw_background();       // step 2, with the boss-backdrop music switch
void draw_ground_objects();   // step 4 or 6
void draw_bosses();           // step 5
void draw_items();            // step 7
void draw_enemies();          // step 8
void draw_effects();          // step 9
void draw_labels();           // step 10 or 23
void draw_companion();        // step 11
void draw_shots(bool blink);  // step 12
void draw_drills(bool blink);  // step 15: the pods' drills, over the ship
void draw_enemy_bullets();    // step 17
void draw_bombs();            // step 18

// ---- the ship and its gear (draw_ship.cpp) ------------------------------------------------------
bool ship_blink_flag();
void fire_warp_trigger();      // step 13: the departure flash and sound
void draw_ship(bool blink);    // step 14: ship, pods, graze ring, respawn marker
void draw_shield();            // step 16
void draw_warp_ghost();        // step 19

// ---- overlays and the panel (hud.cpp) -----------------------------------------------------------
void draw_frozen_shade();      // step 3
void draw_curtain();           // step 20
void draw_cutin();             // step 22
void draw_shock_ring();        // step 24
void draw_flash();             // step 25 (also lets the flash fade)
void draw_approach_picture();  // step 26
void draw_boss_timer();        // step 27
void draw_boss_gauge();        // step 28
void draw_panel();             // step 29
void draw_avatar();            // step 30
void draw_extend_banner();     // step 31 (also moves the banner)
void draw_demo_marks();        // step 32

}  // namespace tav::draw
