// Integer arithmetic shared by the whole simulation.
// C++ `/` already truncates toward zero as the game requires; `%` does not give a 0..n-1 result
// for negative values, so every "a mod n" goes through `mod`.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace tav {

constexpr int mod(int a, int n) {
  int r = a % n;
  return r < 0 ? r + n : r;
}

// ---- units ------------------------------------------------------------------------------------
// Positions are in sub-pixels, 1024 to a pixel, with 0 at the field's centre; angles are in
// 1/1024 of a turn, 0 pointing right and 256 down (clockwise on screen).

inline constexpr int subpixels_per_px = 1024;
inline constexpr int half_field_subpixels = 240 * subpixels_per_px;  // 245760: centre to edge
inline constexpr int angle_units = 1024;

// ---- direction tables -------------------------------------------------------------------------
// One block of 2048 entries: 0..1023 cosine, 1024..2047 sine, peak 128, each entry taken at
// angle i + 1 (so cosine[0] is 127 and cosine[1023] is 128). Speed 8 times an entry is one
// pixel per frame. Filled before main runs; build_tables() fills them again identically.
extern std::array<std::int32_t, 2048> cosine;
inline constexpr std::span<std::int32_t, 1024> sine{cosine.data() + 1024, 1024};

void build_tables();

// ---- angles -----------------------------------------------------------------------------------

// Any integer angle into 0..1023.
constexpr int wrap_angle(int a) { return mod(a, angle_units); }

// Heading of the vector from (fx, fy) to (tx, ty); the only simulation step that uses floating
// point, and it rounds the same way on every run.
int aim_angle(int tx, int ty, int fx, int fy);

// Turns `current` toward `target` by at most max_step the short way round (a target exactly
// opposite is approached in the direction of target - current).
int turn_toward(int max_step, int target, int current);

// Sub-pixel position of the point fwd_px ahead along the heading and side_px across it
// (positive side = the unit's left), added to base.
int offset_x(int heading, int side_px, int fwd_px, int base);
int offset_y(int heading, int side_px, int fwd_px, int base);

// Integer square root: the largest r with r * r <= v (0 for v <= 0).
int isqrt(long long v);

// ---- attack intervals ---------------------------------------------------------------------------
// Base interval n in frames, shortened by rank_level and difficulty; never below 3. R is the
// rhythm of most attacks, D a gentler scale for some.
// One step of 1 from value toward target (none once there).
constexpr int step_toward(int value, int target) { return value + (value < target) - (value > target); }
int R(int n);
int D(int n);

// ---- chance -----------------------------------------------------------------------------------
// The game's only source of chance: a 32-bit linear congruential state, reseeded with 1 at the
// title and before every stage so a replay sees the same draws.
int random();  // 0..32767
void seed_random(std::uint32_t seed);
std::uint32_t random_state();  // for the state hash

}  // namespace tav
