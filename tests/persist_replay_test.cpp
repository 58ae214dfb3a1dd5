// Replay files: saving under the score's name, loading short or missing files, and the listing rules.
#include <algorithm>
#include <filesystem>
#include <set>

#include "persist/replay_files.h"
#include "persist_fixture.h"
#include "player/player.h"
#include "services/input.h"
#include "services/run_state.h"

namespace tav {
namespace {

// Every test starts with the install folders made and difficulty 1, so saves and listings go to
// the normal folder, as the names built by replay_file_name(1, ...) show.
class ReplayFiles : public testing::FileTest {
 protected:
  void SetUp() override {
    FileTest::SetUp();
    make_install_folders();
    difficulty = 1;
  }
  // Each byte is seed + 7i cut to eight bits. Seeds 1 and 2 differ by one at every index, so a
  // second save is told apart from the first everywhere. For example, at i = 37 seed 1 gives 260,
  // kept as 4.
  static void fill_buffer(std::uint8_t seed) {
    for (int i = 0; i < replay_buffer_size; ++i) replay_buffer[i] = static_cast<std::uint8_t>(seed + i * 7);
  }
};

// The score is padded to nine digits, so 4500 becomes 000004500. Two saves at the same score share
// one name: the second buffer replaces the first, and the listing still counts a single file.
TEST_F(ReplayFiles, SaveNamesTheFileByDifficultyAndScoreAndReplacesTheOlder) {
  EXPECT_EQ(replay_file_name(1, 4500), "replay/normal/normal_000004500.rpy");
  EXPECT_EQ(replay_file_name(3, 123450), "replay/insane/insane_000123450.rpy");

  player_state.player_score = 4500;
  fill_buffer(1);
  ASSERT_TRUE(save_replay());
  fill_buffer(2);
  ASSERT_TRUE(save_replay());
  std::string text = read_text("replay/normal/normal_000004500.rpy");
  ASSERT_EQ(text.size(), static_cast<std::size_t>(replay_buffer_size));
  EXPECT_TRUE(std::equal(text.begin(), text.end(), replay_buffer.begin(),
                         [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }));
  EXPECT_EQ(list_replays(), 1);
}

// With the whole replay tree removed, the save must make the folder again. A folder at the
// temporary name then stops the temporary file being written: save_replay returns false and the
// earlier bytes stay at the final name.
TEST_F(ReplayFiles, SaveRecreatesAMissingFolderAndAFailedSaveKeepsTheOldFile) {
  std::filesystem::remove_all("replay");
  player_state.player_score = 10;
  fill_buffer(3);
  ASSERT_TRUE(save_replay());
  const std::string path = replay_file_name(1, 10);
  std::string first = read_text(path);

  std::filesystem::create_directory(path + ".tmp");  // the temporary cannot be written
  fill_buffer(4);
  EXPECT_FALSE(save_replay());
  EXPECT_EQ(read_text(path), first);
}

// Missing bytes are filled with the character '0' (0x30), not a zero byte. A missing file fills
// the whole buffer that way, and a file longer than the buffer fills it and the rest is not read.
TEST_F(ReplayFiles, LoadFillsWhatTheFileLacksWithZeroCharacters) {
  write_text("short.rpy", std::string(100, '\x11'));
  fill_buffer(5);
  load_replay("short.rpy");
  EXPECT_TRUE(std::all_of(replay_buffer.begin(), replay_buffer.begin() + 100, [](auto b) { return b == 0x11; }));
  EXPECT_TRUE(std::all_of(replay_buffer.begin() + 100, replay_buffer.end(), [](auto b) { return b == '0'; }));

  load_replay("missing.rpy");
  EXPECT_TRUE(std::all_of(replay_buffer.begin(), replay_buffer.end(), [](auto b) { return b == '0'; }));

  write_text("long.rpy", std::string(replay_buffer_size + 50, '\x22'));
  load_replay("long.rpy");
  EXPECT_TRUE(std::all_of(replay_buffer.begin(), replay_buffer.end(), [](auto b) { return b == 0x22; }));
}

// After "option" is removed, sample_replay_path still reaches the file written under "Option".
TEST_F(ReplayFiles, SampleReplayIsFoundThroughEitherSpellingOfTheFolder) {
  write_text("Option/mihon.rpy", "\x05\x06");
  load_replay(sample_replay_path());
  EXPECT_EQ(replay_buffer[1], 6);
  std::filesystem::remove("option");
  load_replay(sample_replay_path());  // no link: the upper-case folder is still found
  EXPECT_EQ(replay_buffer[1], 6);
}

// The name length limit falls between 28 characters (listed) and 29 (not). The extension test
// ignores case, since upper.RPY is listed. Folders are skipped even with a .rpy name, and only the
// current difficulty's folder is read.
TEST_F(ReplayFiles, ListingTakesOnlyRegularFilesOfTheRightNameLength) {
  struct Case { std::string name; bool folder; bool listed; };
  const Case cases[] = {
      {".rpy", false, true},                                // 4 characters
      {"abc.rpy", false, true},
      {std::string(24, 'n') + ".rpy", false, true},         // 28 characters
      {std::string(25, 'n') + ".rpy", false, false},        // 29
      {std::string(200, 'l') + ".rpy", false, false},       // far past any name buffer
      {"folder.rpy", true, false},
      {"note.txt", false, false},
      {"upper.RPY", false, true},
  };
  std::set<std::string> expected;
  for (const Case& c : cases) {
    std::string path = "replay/normal/" + c.name;
    if (c.folder) std::filesystem::create_directory(path);
    else write_text(path, "x");
    if (c.listed) expected.insert(c.name);
  }
  write_text("replay/hard/other.rpy", "x");  // another difficulty's folder is not looked at
  ASSERT_EQ(list_replays(), static_cast<int>(expected.size()));
  std::set<std::string> listed;
  // Each entry's index equals its place in replay_list.
  for (int i = 0; i < static_cast<int>(replay_list.size()); ++i) {
    EXPECT_EQ(replay_list[i].index, i);
    listed.insert(replay_list[i].name);
  }
  EXPECT_EQ(listed, expected);

  // Once emptied, listing a missing folder gives 0 rather than failing.
  empty_replay_list();
  EXPECT_TRUE(replay_list.empty());
  std::filesystem::remove_all("replay/normal");
  EXPECT_EQ(list_replays(), 0);  // no folder: an empty list
}

// Of 1200 names only 1000 are kept. The front and back show that the kept ones run from the lowest
// name upward in order, and that indexes end at 999.
TEST_F(ReplayFiles, ListingStopsAtAThousand) {
  for (int i = 0; i < 1200; ++i) write_text(replay_file_name(1, i), "");
  ASSERT_EQ(list_replays(), 1000);
  EXPECT_EQ(replay_list.front().name, "normal_000000000.rpy");
  EXPECT_EQ(replay_list.back().name, "normal_000000999.rpy");
  EXPECT_EQ(replay_list.back().index, 999);
}

}  // namespace
}  // namespace tav
