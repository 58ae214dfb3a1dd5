// Option files: defaults, packing and unpacking, bad files, and the crash-safe write; what lies at
// the names we read and write (links, pipes, leftovers) never turns a save against the player.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>

#include "persist/persist.h"
#include "persist/safe_file.h"
#include "persist/settings_files.h"
#include "persist_fixture.h"
#include "player/player.h"
#include "services/input.h"
#include "services/key_binding.h"
#include "services/run_state.h"
#include "services/sound.h"

namespace tav {
namespace {

using testing::FileTest;
using Row = std::array<std::int16_t, 4>;

class OptionFiles : public FileTest {
 protected:
  void SetUp() override {
    FileTest::SetUp();
    make_install_folders();
  }
  // A file written long enough ago to be a crash's leftover rather than another copy's save.
  static void write_old_text(const std::string& path, const std::string& text) {
    write_text(path, text);
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - 2 * leftover_age);
  }
};

TEST_F(OptionFiles, MissingFilesGiveDefaults) {
  progress.high_score = {1, 2, 3, 4};  // read_options starts from the defaults, not from what was in memory
  progress.costume_owned.fill(1);
  read_options();
  EXPECT_EQ(progress.high_score, (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(progress.practice_limit, (std::array<int, 4>{6, 6, 6, 6}));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(progress.costume_owned[i], i < 4 ? 1 : 0) << i;
  EXPECT_EQ(progress.costume_choice, (Row{0, 0, 0, 0}));
  EXPECT_EQ(progress.furthest_stage, (Row{0, 0, 0, 0}));
  EXPECT_EQ(progress.keyboard_only, 0);
}

TEST_F(OptionFiles, OwnershipDigitsOwnOnlyWhereTheyAreOne) {
  struct Case { const char* text; std::array<int, 4> owned; };
  const Case cases[] = {
      {"11\n", {0, 0, 1, 1}},      // leading zeros are never written
      {"1021\n", {1, 0, 0, 1}},    // by the digits: 4k and 4k + 3; the 2 owns nothing
      {"1111", {1, 1, 1, 1}},
      {"91111\n", {1, 1, 1, 1}},   // digits above the thousands are ignored
      {"0\n", {0, 0, 0, 0}},
      {"-1\n", {0, 0, 0, 0}},
      {"junk", {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    write_text("Option/avable2.dat", c.text);
    read_options();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(progress.costume_owned[8 + i], c.owned[i]) << c.text << " item " << 8 + i;
    EXPECT_EQ(progress.costume_owned[4], 0);
    EXPECT_EQ(progress.costume_owned[12], 0);
  }
}

TEST_F(OptionFiles, PackedDigitFilesUnpackByPlace) {
  struct Case { const char* text; Row furthest; };
  const Case cases[] = {
      {"3200\n", {3, 2, 0, 0}},
      {"7\n", {0, 0, 0, 7}},
      {"12345\n", {2, 3, 4, 5}},
      {"  \n\t 4321 trailing", {4, 3, 2, 1}},  // white space first, anything after the number ignored
  };
  for (const Case& c : cases) {
    write_text("Option/avaget.dat", c.text);
    read_options();
    EXPECT_EQ(progress.furthest_stage, c.furthest) << c.text;
  }
}

TEST_F(OptionFiles, WrittenValuesReadBackTheSame) {
  progress.high_score = {100, 4500, 0, 999999999};
  progress.practice_limit = {1, 3, 6, 2};
  progress.costume_owned.fill(0);
  for (int i : {0, 1, 2, 3, 4, 7, 9, 14, 15, 16, 19}) progress.costume_owned[i] = 1;
  progress.costume_choice = {1, 0, 4, 2};
  progress.furthest_stage = {7, 2, 0, 3};
  progress.keyboard_only = 1;
  auto saved_owned = progress.costume_owned;
  for (int d = 0; d < 4; ++d) {
    write_high_score(d);
    write_practice_limit(d);
  }
  write_costume_files();
  write_costume_choice();
  write_furthest_stage();
  write_keyboard_only();

  EXPECT_EQ(read_text("Option/avable1.dat"), "1001\n");  // items 4 and 7
  EXPECT_EQ(read_text("Option/avable2.dat"), "100\n");   // item 9; no leading zeros
  EXPECT_EQ(read_text("Option/avable3.dat"), "11\n");    // items 14 and 15
  EXPECT_EQ(read_text("Option/avaset.dat"), "1042\n");
  EXPECT_EQ(read_text("Option/avaget.dat"), "7203\n");
  EXPECT_EQ(read_text("Option/score_normal.dat"), "4500\n");
  EXPECT_EQ(read_text("Option/usepad.dat"), "1\n");

  progress.high_score.fill(-1);
  progress.costume_owned.fill(0);
  read_options();
  EXPECT_EQ(progress.high_score, (std::array<int, 4>{100, 4500, 0, 999999999}));
  EXPECT_EQ(progress.practice_limit, (std::array<int, 4>{1, 3, 6, 2}));
  EXPECT_EQ(progress.costume_owned, saved_owned);
  EXPECT_EQ(progress.costume_choice, (Row{1, 0, 4, 2}));
  EXPECT_EQ(progress.furthest_stage, (Row{7, 2, 0, 3}));
  EXPECT_EQ(progress.keyboard_only, 1);
}

TEST_F(OptionFiles, BadFilesLeaveDefaultsAndOutOfRangeValuesStayUsable) {
  write_text("Option/score_easy.dat", "");                       // empty
  write_text("Option/score_normal.dat", "99999999999999999999");  // does not fit
  write_text("Option/score_hard.dat", "-");                      // a sign and no number
  write_text("Option/score_insane.dat", "+250\n");
  write_text("Option/start0.dat", "0\n");   // practice must offer at least stage 1
  write_text("Option/start1.dat", "40\n");  // and no stage past 6
  write_text("Option/start2.dat", "x3\n");
  write_text("Option/avaset.dat", "9876\n");  // rows past 4 do not exist
  write_text("Option/usepad.dat", "65536\n");
  std::filesystem::create_directory("Option/start3.dat");  // a folder where a file should be
  read_options();
  EXPECT_EQ(progress.high_score, (std::array<int, 4>{0, 0, 0, 250}));
  EXPECT_EQ(progress.practice_limit, (std::array<int, 4>{1, 6, 6, 6}));
  EXPECT_EQ(progress.costume_choice, (Row{0, 0, 0, 0}));
  EXPECT_EQ(progress.keyboard_only, 1);
}

TEST_F(OptionFiles, LowerCaseFolderIsUsedWhenItIsTheOnlyOne) {
  std::filesystem::remove("option");
  std::filesystem::rename("Option", "option");
  write_text("option/score_hard.dat", "777\n");
  read_options();
  EXPECT_EQ(progress.high_score[2], 777);
  progress.high_score[2] = 778;
  write_high_score(2);
  EXPECT_EQ(read_text("option/score_hard.dat"), "778\n");
  EXPECT_FALSE(std::filesystem::exists("Option"));  // the game creates no option folder
}

TEST_F(OptionFiles, FailedWriteKeepsTheOldFile) {
  write_text("Option/score_normal.dat", "5000\n");
  std::filesystem::create_directory("Option/score_normal.dat.tmp");  // the temporary cannot be created
  progress.high_score[1] = 9000;
  write_high_score(1);
  EXPECT_EQ(read_text("Option/score_normal.dat"), "5000\n");
  EXPECT_EQ(progress.high_score[1], 9000);  // memory keeps the new value

  std::filesystem::remove("Option/score_normal.dat.tmp");
  write_high_score(1);
  EXPECT_EQ(read_text("Option/score_normal.dat"), "9000\n");
  EXPECT_FALSE(std::filesystem::exists("Option/score_normal.dat.tmp"));
}

// A crash between writing the temporary file and the rename leaves "NAME.tmp" behind. Start-up
// removes those of our own saves and nothing else a player may keep in the same folders.
TEST_F(OptionFiles, StartUpRemovesOnlyTheLeftoversOfOurOwnSaves) {
  struct Case { const char* path; bool removed; };
  const Case cases[] = {
      {"Option/score_insane.dat.tmp", true},
      {"Option/start2.dat.tmp", true},
      {"Option/avable4.dat.tmp", true},
      {"Option/avaset.dat.tmp", true},
      {"Option/avaget.dat.tmp", true},
      {"Option/usepad.dat.tmp", true},
      {"Option/music.dat.tmp", true},
      {"Option/effects.dat.tmp", true},
      {"Option/keys.dat.tmp", true},
      {"Option/mihon.rpy.tmp", true},
      {"replay/normal/normal_000123450.rpy.tmp", true},
      {"replay/insane/insane_099999999.rpy.tmp", true},
      {"Option/notes.txt.tmp", false},                   // not a file we write
      {"Option/score_easy.dat", false},                  // the save itself
      {"Option/score_easy.dat.tmp.tmp", false},
      {"Option/start7.dat.tmp", false},
      {"replay/normal/normal_000123450.rpy", false},
      {"replay/normal/easy_000123450.rpy.tmp", false},    // another difficulty's name
      {"replay/normal/normal_12345.rpy.tmp", false},      // not nine digits
      {"replay/normal/normal_0001234x0.rpy.tmp", false},
      {"replay/normal/my_best.rpy.tmp", false},
      {"replay/hard/hard_000000100.rpy.TMP", false},
      {"replay/normal_000123450.rpy.tmp", false},         // outside the difficulty folders
      {"score_easy.dat.tmp", false},
  };
  for (const Case& c : cases) write_old_text(c.path, "x");
  std::filesystem::create_directory("Option/score_hard.dat.tmp");  // a folder of that name is not ours
  write_text("keep.txt", "mine");
  std::filesystem::create_symlink("../keep.txt", "Option/start0.dat.tmp");  // nor a link
  remove_save_leftovers();
  for (const Case& c : cases) EXPECT_EQ(std::filesystem::exists(c.path), !c.removed) << c.path;
  EXPECT_TRUE(std::filesystem::is_directory("Option/score_hard.dat.tmp"));
  EXPECT_TRUE(std::filesystem::is_symlink("Option/start0.dat.tmp"));
  EXPECT_EQ(read_text("keep.txt"), "mine");
}

// The sweep and the writers share one list of names, so no file of the option folder is missed.
TEST_F(OptionFiles, EveryFileOfTheOptionFolderHasItsLeftoverSwept) {
  for (std::string_view name : option_folder_files) write_old_text("Option/" + std::string(name) + ".tmp", "x");
  remove_save_leftovers();
  EXPECT_TRUE(std::filesystem::is_empty("Option"));
}

// Another copy of the game may be saving right now: its temporary file is young and stays.
TEST_F(OptionFiles, StartUpKeepsYoungTemporaryFiles) {
  const char* young[] = {"Option/music.dat.tmp", "Option/score_easy.dat.tmp", "replay/easy/easy_000000010.rpy.tmp"};
  for (const char* path : young) write_text(path, "half a save");
  remove_save_leftovers();
  for (const char* path : young) EXPECT_EQ(read_text(path), "half a save") << path;
}

TEST_F(OptionFiles, LeftoverSweepWithoutFoldersDoesNothing) {
  std::filesystem::remove("option");
  std::filesystem::remove("Option");
  std::filesystem::remove_all("replay");
  remove_save_leftovers();
  EXPECT_TRUE(std::filesystem::is_empty("."));
}

TEST_F(OptionFiles, WriteIntoAMissingFolderFailsQuietly) {
  EXPECT_FALSE(write_int_file("nowhere/x.dat", 5));
  EXPECT_FALSE(std::filesystem::exists("nowhere"));
}

// A link planted under a save's temporary name is removed, never written through: the file it
// points at stays as it was (or, dangling, is never made), and the save still lands.
TEST_F(OptionFiles, SaveNeverWritesThroughALinkAtItsTemporaryName) {
  write_text("victim.txt", "precious");
  struct Case { const char* temporary; const char* target; };
  const Case cases[] = {
      {"Option/music.dat.tmp", "../victim.txt"},
      {"Option/score_normal.dat.tmp", "../victim.txt"},
      {"replay/normal/normal_000000010.rpy.tmp", "../../victim.txt"},
      {"Option/keys.dat.tmp", "../planted.txt"},  // dangling: following it would make that file
  };
  for (const Case& c : cases) std::filesystem::create_symlink(c.target, c.temporary);
  music_volume = 4;
  write_volumes();
  progress.high_score[1] = 123;
  write_high_score(1);
  difficulty = 1;
  player_state.player_score = 10;
  EXPECT_TRUE(save_replay());
  key_binding = default_key_binding;
  write_key_binding();

  EXPECT_EQ(read_text("victim.txt"), "precious");
  EXPECT_FALSE(std::filesystem::exists("planted.txt"));
  EXPECT_EQ(read_text("Option/music.dat"), "4\n");
  EXPECT_EQ(read_text("Option/score_normal.dat"), "123\n");
  EXPECT_EQ(std::filesystem::file_size("replay/normal/normal_000000010.rpy"), std::uintmax_t{replay_buffer_size});
  EXPECT_TRUE(std::filesystem::exists("Option/keys.dat"));
  for (const Case& c : cases)
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(c.temporary))) << c.temporary;
}

// A pipe in place of a file we read reads as missing, with its default, and never holds the game
// up; the files after it are read as usual.
TEST_F(OptionFiles, PipesReadAsMissingWithoutWaiting) {
  const char* pipes[] = {"Option/score_normal.dat", "Option/music.dat", "Option/keys.dat", "replay/normal/piped.rpy"};
  for (const char* p : pipes) ASSERT_EQ(mkfifo(p, 0600), 0) << p;
  write_text("Option/score_hard.dat", "300\n");
  progress.high_score.fill(-1);
  music_volume = 3;
  key_binding[0] = 99;
  replay_buffer.fill(7);
  auto reading = std::async(std::launch::async, [] {
    read_options();
    read_settings();
    load_replay("replay/normal/piped.rpy");
  });
  const bool in_time = reading.wait_for(std::chrono::seconds(1)) == std::future_status::ready;
  // A read stuck on a pipe is let go (a writer comes and leaves), so the test ends either way.
  while (reading.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
    for (const char* p : pipes)
      if (int fd = open(p, O_WRONLY | O_NONBLOCK); fd >= 0) close(fd);
  EXPECT_TRUE(in_time) << "a read waited on a pipe";
  EXPECT_EQ(progress.high_score, (std::array<int, 4>{0, 0, 300, 0}));
  EXPECT_EQ(music_volume, full_volume_setting);
  EXPECT_EQ(key_binding, default_key_binding);
  EXPECT_TRUE(std::all_of(replay_buffer.begin(), replay_buffer.end(), [](auto b) { return b == '0'; }));
}

}  // namespace
}  // namespace tav
