// What the companion and its render sibling refuse before they play: numbers that do not fit,
// frame ranges that make no sense, replay files that hold no recorded game, and output folders
// that cannot take a picture. Both tools use these, so they refuse the same mistakes alike.
#pragma once

#include <optional>
#include <string>

namespace tav::companion {

// A whole decimal number that fits a long; nothing for "", "2x" or a number that overflows.
std::optional<long> parse_number(const char* text);

struct FrameRange {
  long first = 0, last = 0, step = 0;
};
// "A:B:STEP" with 1 <= A <= B and STEP >= 1, each part a whole number that fits.
std::optional<FrameRange> parse_frame_range(const std::string& text);
std::string frame_range_text(const FrameRange& r);

// Why the replay FILE cannot be played (missing, a folder, not a plain file, unreadable), or
// nothing when it can. The game would quietly play '0' bytes instead, which is no recorded game.
std::optional<std::string> replay_file_problem(const std::string& path);
// A warning for a file of the wrong size (it plays padded or cut, as the game loads it), or nothing.
std::optional<std::string> replay_size_warning(const std::string& path);

// Makes the output folder if need be; why no picture can be written there, or nothing.
std::optional<std::string> output_folder_problem(const std::string& folder);

}  // namespace tav::companion
