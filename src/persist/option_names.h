// Every file the game keeps in the option folder, in one list. A file there can be named only
// through OptionName, which accepts a name of this list and nothing else (checked when compiling),
// and the start-up sweep of unfinished saves walks the same list: a file added here is swept, and
// a file not added cannot be written.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tav {

inline constexpr std::array<std::string_view, 20> option_folder_files{
    "score_easy.dat", "score_normal.dat", "score_hard.dat", "score_insane.dat",  // best scores
    "start0.dat",     "start1.dat",       "start2.dat",     "start3.dat",        // practice limits
    "avable1.dat",    "avable2.dat",      "avable3.dat",    "avable4.dat",       // costume ownership
    "avaset.dat",     "avaget.dat",       "usepad.dat",                          // choice, progress, controls
    "music.dat",      "effects.dat",      "keys.dat",       "window.dat",        // the player's settings
    "mihon.rpy",                                                                 // the sample replay
};

constexpr bool is_option_folder_file(std::string_view name) {
  for (std::string_view listed : option_folder_files)
    if (listed == name) return true;
  return false;
}

// A name of option_folder_files; anything else does not compile.
struct OptionName {
  consteval OptionName(const char* name) : text(name) {
    if (!is_option_folder_file(name)) throw "not a file of option_folder_files";
  }
  const char* text;
};

std::string option_file(OptionName name);  // the option folder's file of that name

}  // namespace tav
