// Whole-file reads and crash-safe writes for everything the game keeps on disk.
// A write goes to a temporary file in the same folder and is renamed over the old file only once
// it is complete, so a crash or a full disk leaves the previous file as it was.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace tav {

// Replaces the file at path with bytes; false (and the old file untouched) when anything fails.
// The temporary file is always made new, never written through a link or over a file already
// there. Once renamed, the folder is flushed too, so the new name survives a power cut.
bool write_file_safely(const std::string& path, std::span<const std::byte> bytes);

// The temporary file a write of `path` goes through: "path.tmp".
std::string temporary_path(const std::string& path);
// Removes the temporary file a write of `path` interrupted by a crash left behind, if any: a plain
// file last written more than leftover_age ago. A younger one may belong to another copy of the
// game saving at this moment, and is kept.
inline constexpr std::chrono::minutes leftover_age{1};
void remove_leftover_of(const std::string& path);

// Reads the start of a plain file into `into`; the count of bytes read, or nothing when the path
// is missing, unreadable or not a plain file (a pipe, a device or a folder reads as missing, and
// never blocks).
std::optional<std::size_t> read_regular_file(const std::string& path, std::span<std::byte> into);

// The first decimal integer of a text file after leading white space; nothing when the file cannot
// be opened, holds no number, or the number does not fit an int.
std::optional<int> read_int_file(const std::string& path);

// The folder that holds the option files and the sample replay. The game spells it "Option" and
// "option"; whichever of the two exists is used, "Option" first.
std::string option_folder();

}  // namespace tav
