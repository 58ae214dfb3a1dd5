// Whole-file reads and crash-safe writes for everything the game keeps on disk.
// A write goes to a temporary file in the same folder and is renamed over the old file only once
// it is complete, so a crash or a full disk leaves the previous file as it was.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace tav {

// Replaces the file at path with bytes; false (and the old file untouched) when anything fails.
// Once renamed, the folder is flushed too, so the new name survives a power cut.
bool write_file_safely(const std::string& path, std::span<const std::byte> bytes);

// The temporary file a write of `path` goes through: "path.tmp".
std::string temporary_path(const std::string& path);
// Removes the temporary file a write of `path` interrupted by a crash left behind, if any.
void remove_leftover_of(const std::string& path);

// The first decimal integer of a text file after leading white space; nothing when the file cannot
// be opened, holds no number, or the number does not fit an int.
std::optional<int> read_int_file(const std::string& path);

// The folder that holds the option files and the sample replay. The game spells it "Option" and
// "option"; whichever of the two exists is used, "Option" first.
std::string option_folder();

}  // namespace tav
