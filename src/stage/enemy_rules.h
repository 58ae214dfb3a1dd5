// The conventions every enemy behaviour follows: setting up its numbers, the activation wait,
// the age and animation beat, moving along its heading, lane marking, the standard and big
// deaths, carriers holding station and the turrets that ride on them.
// Must stay true: behaviours read a carrier only through carrier_of() (a freed carrier reads as
// gone), and deaths end in state 0 so the walk frees the record.
#pragma once

#include "objects/object.h"

namespace tav::enemy_rules {

inline constexpr int px = 1024;               // sub-pixels per pixel
inline constexpr int age_wrap = 65535;
inline constexpr int intangible_layer = 98;   // not hit by shots, no ramming
inline constexpr int air_layer = 100;

// Carrier phases (reg0) of stop-and-go motion; turrets fire only while their carrier holds.
enum CarrierPhase : int { carrier_arriving = 0, carrier_holding = 1, carrier_leaving = 2 };

GameObject& the_ship();
int aim_at_ship(const GameObject& e);

// State 1's common part: hp, hp_max and score, the layer, and every work register cleared.
void set_numbers(GameObject& e, int hp, int score, int layer);
// Hit boxes: a circle of radius r, or a rectangle given by its full width and height.
void set_circle(GameObject& e, int box, int radius_px, int dx_px = 0, int dy_px = 0);
void set_rect(GameObject& e, int box, int width_px, int height_px, int dx_px = 0, int dy_px = 0);

// The activation wait: true once the enemy is awake (timer counted below 0).
bool awake(GameObject& e);
// age + 1 (wrapping at 65535), and the two-frame animation flips on even ages.
void advance_age(GameObject& e);
void count_age(GameObject& e);  // age only
bool on_even_age(const GameObject& e);
// True on the frames where counter is a multiple of interval (interval below 1 counts as 1).
bool on_beat(int counter, int interval);

// Speed one step toward a limit, never past it.
void slow_to(GameObject& e, int floor);
void speed_to(GameObject& e, int top);

// vx, vy := speed along the heading (angle2); then x, y move by them.
void move_on_heading(GameObject& e);
// The point distance_px ahead of the enemy along a heading, in sub-pixels.
int ahead_x(const GameObject& e, int heading, int distance_px);
int ahead_y(const GameObject& e, int heading, int distance_px);

// Ground riders stay fixed to the scrolling floor.
void ride_floor(GameObject& e);

// A dart's brake burst: five shots, 4 frames apart, from reg5 frames into the brake (reg3 counts).
bool dart_brake_shot_due(const GameObject& e);

// A carried turret's sway while its carrier holds: the aim swings +-128 around the ship, 8 a
// frame. reg1 is the offset, reg2 the direction it swings.
void sway_aim(GameObject& t);
inline int sway_offset(const GameObject& t) { return t.reg1; }

// Lane marking by x: <= -80 px lane 0, < 80 px lane 2, else lane 4.
void mark_lane(const GameObject& e, int frames);
void mark_lane_number(int lane, int frames);

// Bullets into `bullets`; nullptr when refused (off the field, ship dying).
GameObject* fire_bullet(int heading, int speed, int x, int y, int kind);

// burst(debris speed, speed, debris kind, kind, count) at the enemy plus an offset in pixels.
void burst_at(const GameObject& e, int dx_px, int dy_px, int debris_speed, int main_speed,
              int debris_kind, int main_kind, int count);
// Deaths: state_time counts up, the bursts go off at 2, the record ends at 3.
void standard_death(GameObject& e);
void big_death(GameObject& e, int corner_px);

// Stop-and-go(a, b, h): slow to a; after 20 frames of age hold, slowing every second frame to
// b, for h frames (reg3 counts); then back away, slowing every second frame to -30.
void stop_and_go(GameObject& e, int floor_a, int floor_b, int hold_frames);

// A turret's carrier if it still exists (nullptr once freed).
GameObject* carrier_of(const GameObject& part);
bool carrier_holds(const GameObject& part);
// Rides on the carrier at its offset (rel_x, rel_y).
void follow_carrier(GameObject& part);
// State 1 of a turret carried by another enemy: untouchable, a 25 px circle. It rides its
// carrier and dies with it (carried_turret in stage/life_cycle.h).
void set_up_carried_turret(GameObject& t);

// True when a hittable ground object (layer above 98, standing) touches a circle of the given
// radius around the enemy.
bool touches_ground_object(const GameObject& e, int radius_px);

}  // namespace tav::enemy_rules
