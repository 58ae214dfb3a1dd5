// Direction tables, angle operations, attack intervals and the random generator.
#include "objects/fixed_math.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "player/player.h"
#include "services/run_state.h"

namespace tav {

namespace {

constexpr double table_step = 0.006135923151542559;  // one angle unit in radians (2 pi / 1024)

// Each entry is taken one step further round than its index, the argument growing by one step
// per entry; the truncation toward zero is what gives cosine[255] = 0 and cosine[1023] = 128.
std::array<std::int32_t, 2048> make_tables() {
  std::array<std::int32_t, 2048> table{};
  double argument = table_step;
  for (int i = 0; i < 1024; ++i) {
    table[i] = static_cast<std::int32_t>(128.0 * std::cos(argument));
    table[i + 1024] = static_cast<std::int32_t>(128.0 * std::sin(argument));
    argument += table_step;
  }
  return table;
}

// Divisors of the attack intervals by difficulty (easy, normal, hard, insane).
constexpr std::array<int, 4> rhythm_divisor{6, 10, 14, 18};
constexpr std::array<int, 4> gentle_divisor{9, 12, 15, 18};

// The rank's share of an interval: n x 36 / 32 at rank 0..19 down to n x 36 / 41 at the top.
int rank_scaled(int n) {
  const int b = std::min(player_state.rank_level / 20 + 1, 10);
  return n * 36 / (31 + b);
}


std::uint32_t random_seed_state = 1;

}  // namespace

std::array<std::int32_t, 2048> cosine = make_tables();

void build_tables() { cosine = make_tables(); }

int aim_angle(int tx, int ty, int fx, int fy) {
  const long long dx = static_cast<long long>(tx) - fx;
  const long long dy = static_cast<long long>(ty) - fy;
  const double q = dx == 0 ? 1.0 : static_cast<double>(dx);
  // Truncation toward zero of the double is part of the result (one sub-pixel below gives 128).
  long long a = static_cast<long long>(std::atan(static_cast<double>(dy) / q) * 162.974661726101);
  if (q < 0)
    a += 512;
  else if (dy < 0)
    a += 1024;
  return mod(static_cast<int>(a), angle_units);
}

int turn_toward(int max_step, int target, int current) {
  int d = target - current;
  if (std::abs(d) > 512) d += d < 0 ? 1024 : -1024;
  if (std::abs(d) > max_step) d = d < 0 ? -max_step : max_step;
  return wrap_angle(current + d);
}

namespace {

// Shared by offset_x and offset_y: `table` is the cosine block or the sine block.
int offset_along(const std::int32_t* table, int heading, int side_px, int fwd_px, int base) {
  const int h = wrap_angle(heading);
  const int forward = fwd_px == 0 ? 0 : fwd_px * table[h] * 8;
  if (side_px == 0) return forward + base;
  if (side_px > 0) return forward + side_px * table[wrap_angle(h - 256)] * 8 + base;
  return forward - side_px * table[wrap_angle(h + 256)] * 8 + base;
}

}  // namespace

int offset_x(int heading, int side_px, int fwd_px, int base) {
  return offset_along(cosine.data(), heading, side_px, fwd_px, base);
}

int offset_y(int heading, int side_px, int fwd_px, int base) {
  return offset_along(sine.data(), heading, side_px, fwd_px, base);
}

int R(int n) { return std::max(rank_scaled(n) * 12 / rhythm_divisor[difficulty_index()], 3); }

int D(int n) { return std::max(rank_scaled(n) * 12 / gentle_divisor[difficulty_index()], 3); }

int random() {
  random_seed_state = random_seed_state * 214013u + 2531011u;
  return static_cast<int>((random_seed_state / 65536u) % 32768u);
}

void seed_random(std::uint32_t seed) { random_seed_state = seed; }

std::uint32_t random_state() { return random_seed_state; }

int isqrt(long long v) {
  if (v <= 0) return 0;
  long long r = 0;
  long long bit = 1LL << 62;
  while (bit > v) bit >>= 2;
  while (bit != 0) {
    if (v >= r + bit) {
      v -= r + bit;
      r = (r >> 1) + bit;
    } else {
      r >>= 1;
    }
    bit >>= 2;
  }
  return static_cast<int>(r);
}

}  // namespace tav
