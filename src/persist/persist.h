// Option files: best scores, practice limits, costume ownership and choice, stage progress and the
// control setting, one decimal number per file in the option folder. Reading never fails: a
// missing or unreadable file leaves its default. Writing is crash-safe (persist/safe_file.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "persist/option_names.h"
#include "persist/replay_files.h"

namespace tav {

// Reads every option file into the progress globals (shell/shell.h), defaults first.
void read_options();

// Removes what saves cut short by a crash left behind: "NAME.tmp" beside each file of the option
// folder (option_folder_files) and each saved replay, and nothing else (start-up). Only leftovers
// older than leftover_age: a younger one may be a save of another copy of the game, running now.
void remove_save_leftovers();

// Creates or replaces the file with the value and a line end; false when the write failed.
bool write_int_file(const std::string& path, int value);

// Each writes the file that holds the named global(s).
void write_high_score(int difficulty);
void write_practice_limit(int difficulty);
void write_costume_files();   // the four ownership files
void write_costume_choice();  // the closet's choice
void write_furthest_stage();
void write_keyboard_only();

// Four small values as the thousands, hundreds, tens and ones digits of one number.
int pack_digits(const std::array<std::int16_t, 4>& values);
std::array<std::int16_t, 4> unpack_digits(int packed);
// Ownership of items 4k .. 4k + 3 (k = 1..4) as four 0/1 digits; any digit but 1 means not owned.
int pack_ownership(int k);
void unpack_ownership(int k, int packed);

}  // namespace tav
