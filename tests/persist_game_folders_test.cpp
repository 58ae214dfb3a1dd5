// Where the game reads its data and keeps its saves: the portable copy as it always was, an
// installed copy found from its executable under any prefix, saves in the player's data home, and
// the sample replay restored from the data.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "persist/game_folders.h"
#include "persist/replay_files.h"
#include "persist/safe_file.h"
#include "persist/settings_files.h"
#include "persist_fixture.h"
#include "platform/platform.h"

namespace tav {
namespace {

namespace fs = std::filesystem;

// Adds path helpers to the fresh working folder that each file test gets.
class GameFolderTest : public testing::FileTest {
 protected:
  static fs::path here() { return fs::current_path(); }
  static void make_data(const fs::path& folder) { fs::create_directories(folder / "data"); }
  // Every path under the folder, so a test can see nothing was added.
  static std::vector<std::string> listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(folder)) names.push_back(e.path().string());
    // Sorting makes comparisons independent of directory iteration order.
    std::sort(names.begin(), names.end());
    return names;
  }
};

// The data folder beside the executable wins; otherwise games/ looks in ../share/games/tavirna and
// bin/ in ../share/tavirna. Saves then go to an absolute XDG_DATA_HOME/tavirna, else
// HOME/.local/share/tavirna, else nowhere. Without data anywhere, the executable's folder is used
// as a portable copy.
TEST_F(GameFolderTest, FindsTheLayoutFromTheExecutablesFolder) {
  const fs::path root = here();
  make_data(root / "portable");                      // a build tree or an unpacked copy
  make_data(root / "deb/share/games/tavirna");       // games/ + share/games/tavirna
  fs::create_directories(root / "deb/games");
  make_data(root / "plain/share/tavirna");           // bin/ + share/tavirna
  fs::create_directories(root / "plain/bin");
  make_data(root / "both/games");                    // data beside the executable wins
  make_data(root / "both/share/games/tavirna");
  fs::create_directories(root / "nothing/games");    // no data anywhere
  const std::string xdg = (root / "xdg").string(), home = (root / "home").string();
  const fs::path deb_data = root / "deb/share/games/tavirna";
  struct Case {
    const char* name;
    fs::path exe_folder;
    const char* xdg_data_home;
    const char* home;
    fs::path data, saves;
    bool installed;
  };
  const Case cases[] = {
      {"portable", root / "portable", xdg.c_str(), home.c_str(), root / "portable", root / "portable", false},
      {"games layout", root / "deb/games", xdg.c_str(), home.c_str(), deb_data, root / "xdg/tavirna", true},
      {"bin layout", root / "plain/bin", xdg.c_str(), home.c_str(), root / "plain/share/tavirna",
       root / "xdg/tavirna", true},
      {"data beside wins", root / "both/games", xdg.c_str(), home.c_str(), root / "both/games", root / "both/games",
       false},
      {"no XDG_DATA_HOME", root / "deb/games", nullptr, home.c_str(), deb_data, root / "home/.local/share/tavirna",
       true},
      {"empty XDG_DATA_HOME", root / "deb/games", "", home.c_str(), deb_data, root / "home/.local/share/tavirna",
       true},
      {"relative XDG_DATA_HOME is ignored", root / "deb/games", "xdg", home.c_str(), deb_data,
       root / "home/.local/share/tavirna", true},
      {"no home at all", root / "deb/games", nullptr, nullptr, deb_data, fs::path{}, true},
      {"no data anywhere", root / "nothing/games", xdg.c_str(), home.c_str(), root / "nothing/games",
       root / "nothing/games", false},
  };
  for (const Case& c : cases) {
    const GameFolders f = find_game_folders(c.exe_folder, c.xdg_data_home, c.home);
    EXPECT_EQ(f.data, c.data) << c.name;
    EXPECT_EQ(f.saves, c.saves) << c.name;
    EXPECT_EQ(f.installed, c.installed) << c.name;
  }
}

// Entering moves the working folder to the saves folder and creates the replay folders for each
// difficulty, along with screenshots and Option; the sample replay is copied from the share folder
// while the install tree stays unchanged.
TEST_F(GameFolderTest, InstalledGameMakesItsSaveFolderAndReadsDataFromTheShareFolder) {
  const fs::path root = here();
  const fs::path share = root / "prefix/share/games/tavirna";
  write_text((share / "data/shot.wav").string(), "");
  write_text((share / shipped_sample_replay).string(), std::string(360000, '\x07'));
  const std::vector<std::string> prefix_before = listing(root / "prefix");
  const GameFolders f{share, root / "home/.local/share/tavirna", true};

  ASSERT_TRUE(enter_game_folders(f));
  ensure_option_folder();
  EXPECT_TRUE(restore_sample_replay());

  EXPECT_EQ(fs::current_path(), f.saves);
  for (const char* d : difficulty_names) EXPECT_TRUE(fs::is_directory(fs::path("replay") / d)) << d;
  EXPECT_TRUE(fs::is_directory("screenshots"));
  EXPECT_TRUE(fs::is_directory("Option"));
  EXPECT_EQ(read_text(sample_replay_path()), std::string(360000, '\x07'));
  EXPECT_GE(LoadSound("data/shot.wav", 1, 0), 0);  // read from the share folder, not the working one
  EXPECT_FALSE(fs::exists("data"));
  EXPECT_EQ(listing(root / "prefix"), prefix_before);  // nothing written into the install
}

TEST_F(GameFolderTest, WithoutASaveFolderTheGameStaysWhereItWasStartedAndStillFindsItsData) {
  write_text("share/data/shot.wav", "");
  fs::create_directory("elsewhere");
  fs::current_path("elsewhere");
  const fs::path started_in = here();
  // With an empty saves path, entering fails, and the test then checks that nothing moved and
  // nothing was created.
  EXPECT_FALSE(enter_game_folders(GameFolders{started_in.parent_path() / "share", fs::path{}, true}));
  EXPECT_EQ(here(), started_in);
  EXPECT_TRUE(fs::is_empty(started_in));
  EXPECT_GE(LoadSound("data/shot.wav", 1, 0), 0);
}

// A portable copy works in its own folder and adds nothing beside its data.
TEST_F(GameFolderTest, PortableGameReadsDataByTheVeryPathsItNames) {
  write_text("portable/data/shot.wav", "");
  const fs::path folder = here() / "portable";
  ASSERT_TRUE(enter_game_folders(GameFolders{folder, folder, false}));
  EXPECT_EQ(fs::current_path(), folder);
  EXPECT_GE(LoadSound("data/shot.wav", 1, 0), 0);
  const std::vector<std::string> only_the_data{(folder / "data").string(), (folder / "data/shot.wav").string()};
  EXPECT_EQ(listing(folder), only_the_data);
}

// The shipped replay is copied only when Option/mihon.rpy does not exist; an existing file or
// folder of that name blocks the copy.
TEST_F(GameFolderTest, SampleReplayIsRestoredOnlyWhenMissing) {
  struct Case {
    const char* name;
    bool shipped;            // data/mihon.rpy
    const char* existing;    // what Option/mihon.rpy already is: nullptr none, "dir" a folder, else its bytes
    bool present_after;
    std::string content_after;
  };
  const std::string shipped_bytes = "\x01\x02\x03";
  const Case cases[] = {
      {"restored from the data", true, nullptr, true, shipped_bytes},
      {"a player's copy is kept", true, "\x09", true, "\x09"},
      {"nothing to restore from", false, nullptr, false, ""},
      {"a folder of that name is left alone", true, "dir", false, ""},
  };
  for (const Case& c : cases) {
    // Data and Option are rebuilt per case, so earlier cases leave nothing behind.
    fs::remove_all("data");
    fs::remove_all("Option");
    fs::create_directory("Option");
    if (c.shipped) write_text(shipped_sample_replay, shipped_bytes);
    if (c.existing && std::string(c.existing) == "dir") fs::create_directory(sample_replay_path());
    else if (c.existing) write_text(sample_replay_path(), c.existing);

    EXPECT_EQ(restore_sample_replay(), c.present_after) << c.name;
    EXPECT_EQ(sample_replay_present(), c.present_after) << c.name;
    if (c.present_after) {
      EXPECT_EQ(read_text(sample_replay_path()), c.content_after) << c.name;
    }
    // In every case, no temporary copy may be left beside the replay.
    EXPECT_FALSE(fs::exists(temporary_path(sample_replay_path()))) << c.name;
  }
}

}  // namespace
}  // namespace tav
