// Replay files: the 360000-byte input record of one game, saved per difficulty under
// replay/<difficulty>/, listed for the title's replay page, and loaded back into replay_buffer.
// The list holds only names that fit its 4..28-character rule, so a name can never overflow a row.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace tav {

struct ReplayEntry {
  std::string name;  // file name without folder, 4..28 characters
  int index;         // 0-based position in the listing
};

constexpr int replay_list_limit = 1000;
constexpr std::size_t replay_name_min = 4, replay_name_max = 28;
inline constexpr std::array<const char*, 4> difficulty_names{"easy", "normal", "hard", "insane"};

extern std::vector<ReplayEntry> replay_list;

// Rebuilds replay_list from the current difficulty's folder; returns the count.
int list_replays();
void empty_replay_list();

// "replay/<difficulty>/<difficulty>_<score as nine digits>.rpy"
std::string replay_file_name(int difficulty, int score);
// "replay/<difficulty>/<name>", the path of a listed entry.
std::string listed_replay_path(int difficulty, const std::string& name);
// The sample replay the attract demo plays.
std::string sample_replay_path();
// Whether the option folder holds the sample replay as a file the demo can play.
bool sample_replay_present();

// Writes replay_buffer under the current difficulty and player_score, replacing a file of the same
// name; creates the difficulty's folder if it is missing. False when nothing could be written.
bool save_replay();
// Removes the temporary files of interrupted saves in the four replay folders: exactly the names
// save_replay writes through ("<difficulty>_<nine digits>.rpy.tmp"), never another file.
void remove_replay_leftovers();
// Whether `name` is one save_replay writes in that difficulty's folder.
bool saved_replay_name(int difficulty, const std::string& name);
// Fills replay_buffer from the file; bytes past its end (or all, if it cannot be read) become '0'.
void load_replay(const std::string& path);

}  // namespace tav
