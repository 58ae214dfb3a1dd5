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
void force_scroll_speeds();   // the stage scrolls at its normal pace (stages 2 and 5 only at the start)
void stage_end_flow();        // once the boss is down: clear jingle or silence, clear_count
void draw_stage_end_tally();  // everything drawn once clear_count > 250, with the bonus at 251

// ---- the field (draw_world.cpp) -----------------------------------------------------------------
void draw_background();       // with the switch to the boss music under the boss backdrop
void draw_ground_objects();   // under or over the bosses, by stage
void draw_bosses();
void draw_items();
void draw_enemies();
void draw_effects();
void draw_labels();           // under the victory cut-in, or over it while it shows
void draw_companion();
void draw_shots(bool blink);  // flying shots start animating once drawn
void draw_drills(bool blink);  // the pods' drills, over the ship
void draw_enemy_bullets();
void draw_bombs();

// ---- the ship and its gear (draw_ship.cpp) ------------------------------------------------------
bool ship_blink_flag();
void fire_warp_trigger();      // the warp's departure flash and sound
void draw_ship(bool blink);    // ship, pods, graze ring, respawn marker
void draw_shield();
void draw_warp_ghost();

// ---- overlays and the panel (hud.cpp) -----------------------------------------------------------
void draw_frozen_shade();      // the field darkens while the world is frozen
void draw_curtain();           // black until frame 150, then opening from both sides
void draw_cutin();
void draw_shock_ring();
void draw_flash();             // also lets the flash fade
void draw_approach_picture();
void draw_boss_timer();
void draw_boss_gauge();
void draw_panel();
void draw_avatar();
void draw_extend_banner();     // also moves the banner
void draw_demo_marks();       // the demo's marker and caption, or the replay's mark

}  // namespace tav::draw
