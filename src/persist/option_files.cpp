// The option files. Every value is one decimal number; several small values share a number as its
// last four digits. Values from a file are kept within what the game can use, so an edited file
// can change the progress but never send a menu or a table index out of range.
#include <algorithm>
#include <cstdio>

#include "objects/fixed_math.h"
#include "persist/persist.h"
#include "persist/safe_file.h"
#include "services/run_state.h"

namespace tav {

namespace {

constexpr std::array<OptionName, 4> score_files{"score_easy.dat", "score_normal.dat", "score_hard.dat",
                                                "score_insane.dat"};
constexpr std::array<OptionName, 4> practice_files{"start0.dat", "start1.dat", "start2.dat", "start3.dat"};
constexpr std::array<OptionName, 4> ownership_files{"avable1.dat", "avable2.dat", "avable3.dat", "avable4.dat"};
constexpr OptionName choice_file = "avaset.dat";
constexpr OptionName furthest_file = "avaget.dat";
constexpr OptionName keyboard_file = "usepad.dat";

constexpr int stage_count = 6;
constexpr int costume_rows = 5;

bool valid_difficulty(int d) { return d >= 0 && d < 4; }

void set_defaults() { progress = {}; }

template <typename Apply>
void read_into(OptionName name, Apply apply) {
  if (auto v = read_int_file(option_file(name))) apply(*v);
}

}  // namespace

std::string option_file(OptionName name) { return option_folder() + "/" + name.text; }

bool write_int_file(const std::string& path, int value) {
  char text[16];
  int n = std::snprintf(text, sizeof text, "%d\n", value);
  return write_file_safely(path, std::as_bytes(std::span<const char>(text, static_cast<std::size_t>(n))));
}

int pack_digits(const std::array<std::int16_t, 4>& values) {
  return ((values[0] * 10 + values[1]) * 10 + values[2]) * 10 + values[3];
}

std::array<std::int16_t, 4> unpack_digits(int packed) {
  std::array<std::int16_t, 4> out{};
  for (int i = 3; i >= 0; --i) {
    out[i] = static_cast<std::int16_t>(mod(packed, 10));
    packed /= 10;
  }
  return out;
}

int pack_ownership(int k) {
  int packed = 0;
  for (int i = 0; i < 4; ++i) packed = packed * 10 + (progress.costume_owned[4 * k + i] ? 1 : 0);
  return packed;
}

void unpack_ownership(int k, int packed) {
  std::array<std::int16_t, 4> digits = unpack_digits(packed);
  for (int i = 0; i < 4; ++i) progress.costume_owned[4 * k + i] = digits[i] == 1 ? 1 : 0;
}

void read_options() {
  set_defaults();
  for (int d = 0; d < 4; ++d) read_into(score_files[d], [d](int v) { progress.high_score[d] = v; });
  // Practice offers at least the first stage and never a stage past the last.
  for (int d = 0; d < 4; ++d)
    read_into(practice_files[d], [d](int v) { progress.practice_limit[d] = std::clamp(v, 1, stage_count); });
  for (int k = 1; k <= 4; ++k) read_into(ownership_files[k - 1], [k](int v) { unpack_ownership(k, v); });
  // A chosen row past the last one would index beyond the costume grid: it falls back to row 0.
  read_into(choice_file, [](int v) {
    progress.costume_choice = unpack_digits(v);
    for (std::int16_t& row : progress.costume_choice)
      if (row >= costume_rows) row = 0;
  });
  read_into(furthest_file, [](int v) { progress.furthest_stage = unpack_digits(v); });
  read_into(keyboard_file, [](int v) { progress.keyboard_only = v != 0 ? 1 : 0; });
}

void remove_save_leftovers() {
  const std::string folder = option_folder() + "/";
  for (std::string_view name : option_folder_files) remove_leftover_of(folder + std::string(name));
  remove_replay_leftovers();
}

void write_high_score(int difficulty) {
  if (valid_difficulty(difficulty)) write_int_file(option_file(score_files[difficulty]), progress.high_score[difficulty]);
}

void write_practice_limit(int difficulty) {
  if (valid_difficulty(difficulty))
    write_int_file(option_file(practice_files[difficulty]), progress.practice_limit[difficulty]);
}

void write_costume_files() {
  for (int k = 1; k <= 4; ++k) write_int_file(option_file(ownership_files[k - 1]), pack_ownership(k));
}

void write_costume_choice() { write_int_file(option_file(choice_file), pack_digits(progress.costume_choice)); }
void write_furthest_stage() { write_int_file(option_file(furthest_file), pack_digits(progress.furthest_stage)); }
void write_keyboard_only() { write_int_file(option_file(keyboard_file), progress.keyboard_only); }

}  // namespace tav
