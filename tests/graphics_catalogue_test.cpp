// The graphics catalogue: the cut tables are sound (every cut names a real slot, no slot is cut
// twice, whole pictures hold their cuts) and the loader fills exactly the slots the tables name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "stage/stage_profile.h"
#include "stages/stage1/cuts.h"
#include "services/graphics.h"

namespace tav {
namespace {

namespace fs = std::filesystem;

// Width and height a fake sheet must have; both start at zero and only grow as cuts widen them.
struct Size {
  int w = 0, h = 0;
};

// The size a sheet must have: the extent of its cuts, or the size of its whole picture.
std::map<std::string, Size> sheet_sizes(std::span<const ImageCut> cuts) {
  std::map<std::string, Size> sizes;
  for (const ImageCut& c : cuts) {
    // operator[] makes a zero Size the first time a file is seen, so that file's first cut sets
    // its extent. Each later cut can only push the right or bottom edge further out: cuts at x=0
    // w=32 and x=32 w=16 on one file give w=48.
    Size& s = sizes[c.file];
    s.w = std::max(s.w, c.x + c.w);
    s.h = std::max(s.h, c.y + c.h);
  }
  return sizes;
}

// Copies both spans into one vector so a nested scan can compare cuts across the start-up table
// and a stage table; b defaults to empty.
std::vector<ImageCut> all_cuts_of(std::span<const ImageCut> a, std::span<const ImageCut> b = {}) {
  std::vector<ImageCut> all(a.begin(), a.end());
  all.insert(all.end(), b.begin(), b.end());
  return all;
}

// Stores v little-endian in bytes at..at+3; the caller keeps at+3 inside the vector.
void put_le32(std::vector<unsigned char>& bytes, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

// A file whose header gives the size; the headless platform reads nothing else.
void write_fake_sheet(const fs::path& path, Size size) {
  // 128 zero bytes cover every header field written below; all other fields stay zero.
  std::vector<unsigned char> bytes(128, 0);
  // The DDS branch stores height at offset 12 before width at 16. Any other extension gets a
  // BMP-style header with width at 18 and height at 22.
  if (path.extension() == ".dds") {
    std::memcpy(bytes.data(), "DDS ", 4);
    put_le32(bytes, 4, 124);
    put_le32(bytes, 12, static_cast<std::uint32_t>(size.h));
    put_le32(bytes, 16, static_cast<std::uint32_t>(size.w));
    put_le32(bytes, 80, 0x41);
    put_le32(bytes, 88, 32);
  } else {
    bytes[0] = 'B';
    bytes[1] = 'M';
    put_le32(bytes, 18, static_cast<std::uint32_t>(size.w));
    put_le32(bytes, 22, static_cast<std::uint32_t>(size.h));
  }
  // Cut file names can include folders, so the parent folders are made before writing.
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<std::streamsize>(bytes.size()));
}

// Runs each test in a fresh folder holding fake sheets, as the game runs beside its data/.
class GraphicsCatalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::reset();
    // The process id keeps parallel test processes out of each other's folder; a leftover folder
    // with the same id is removed first.
    root_ = fs::temp_directory_path() / ("tavirna_graphics_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    // The old directory is saved before switching, so TearDown can move back before it deletes the
    // folder. Until then the loader's relative sheet paths resolve inside root_.
    old_cwd_ = fs::current_path();
    fs::current_path(root_);
  }
  void TearDown() override {
    // Loaded pictures are released while their files still exist, and every table is empty again
    // for the next test.
    release_images();
    fs::current_path(old_cwd_);
    fs::remove_all(root_);
  }
  void write_sheets(std::span<const ImageCut> cuts) {
    // One fake sheet is written per distinct file, sized to the largest extent its cuts reach.
    for (const auto& [file, size] : sheet_sizes(cuts)) write_fake_sheet(root_ / file, size);
  }
  fs::path root_, old_cwd_;
};

TEST(GraphicsCutTables, EveryCutNamesASlotOfItsTableAndNoSlotIsCutTwice) {
  // -1 selects the start-up table; 0 and 1 go through stage_cuts.
  for (int stage : {-1, 0, 1}) {
    std::span<const ImageCut> cuts = stage < 0 ? std::span<const ImageCut>(start_up_cuts) : stage_cuts(stage);
    // Keyed by (table, index, frame); a failed insert means two cuts fill the same slot.
    std::set<std::tuple<int, int, int>> seen;
    for (const ImageCut& c : cuts) {
      SCOPED_TRACE(std::string(c.file) + " table " + std::to_string(static_cast<int>(c.table)) + " index " +
                   std::to_string(c.index) + " frame " + std::to_string(c.frame));
      // A null slot means the table, index or frame lies outside that table's range, as
      // OutOfRangeLookupsGiveNoImage exercises.
      EXPECT_NE(image_slot(c.table, c.index, c.frame), nullptr);
      EXPECT_TRUE(seen.insert({static_cast<int>(c.table), c.index, c.frame}).second);
      EXPECT_GE(c.x, 0);
      EXPECT_GE(c.y, 0);
      EXPECT_GT(c.w, 0);
      EXPECT_GT(c.h, 0);
    }
  }
}

TEST(GraphicsCutTables, AWholePictureIsNeverAlsoCut) {
  std::vector<ImageCut> all = all_cuts_of(start_up_cuts, stage_cuts(1));
  for (const ImageCut& whole : all) {
    // Every other cut on a whole picture's file must also be whole and the same size, so no sheet
    // is both a full picture and a source of smaller cuts.
    if (!whole.whole) continue;
    for (const ImageCut& c : all) {
      if (&c != &whole && std::strcmp(c.file, whole.file) == 0) {
        EXPECT_TRUE(c.whole && c.w == whole.w && c.h == whole.h) << whole.file;
      }
    }
  }
}

TEST(GraphicsCutTables, StageSheetsAreLaidOutWithoutOverlaps) {
  // Our own layouts; only the shared start-up rows carry the old overlaps.
  for (int stage : {0, 1}) {
    std::span<const ImageCut> cuts = stage_cuts(stage);
    for (std::size_t i = 0; i < cuts.size(); ++i)
      for (std::size_t j = i + 1; j < cuts.size(); ++j) {
        const ImageCut& a = cuts[i];
        const ImageCut& b = cuts[j];
        // Only pairs on the same file are compared, and a pair is skipped when its first cut is
        // whole.
        if (std::strcmp(a.file, b.file) != 0 || a.whole) continue;
        // Two rectangles are apart when one ends at or before the other begins on either axis.
        // Touching edges count as apart: x=0 w=16 and x=16 w=8 pass.
        bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
        EXPECT_TRUE(apart) << a.file << " cuts " << i << " and " << j;
      }
  }
}

TEST(GraphicsCutTables, StageOneGivesEveryStageKindAndBossPartItsImages) {
  struct Need {
    ImageTable table;
    int index;
    std::vector<int> frames;
  };
  // Each entry lists every frame its slot needs; gunship index 16 also needs the two arm frames
  // that start at stage1_gunship_arm_frame.
  const std::vector<Need> needs = {
      {ImageTable::enemy, 15, {0, 1}},   {ImageTable::enemy, 16, {0, 1, stage1_gunship_arm_frame, stage1_gunship_arm_frame + 1}},
      {ImageTable::enemy, 17, {0, 1}},   {ImageTable::enemy, 18, {0, 1}},
      {ImageTable::boss, 2, {0}},        {ImageTable::boss, 3, {0}},
      {ImageTable::boss, 4, {0, 1}},     {ImageTable::boss, 5, {0}},
      {ImageTable::boss, 6, {0}},        {ImageTable::boss, 7, {0}},
      {ImageTable::boss, 22, {0}},       {ImageTable::boss, 23, {0}},
      {ImageTable::boss, 24, {0}},       {ImageTable::boss, 25, {0}},
      {ImageTable::boss, 26, {0}},       {ImageTable::boss, 27, {0}},
      {ImageTable::boss, 28, {0}},       {ImageTable::bullet, 9, {0, 1, 2, 3}},
      {ImageTable::boss_part, stage1_cannon_part_image, {0, 1, 2, 3, 4, 5, 6, 7}},
      {ImageTable::boss_part, stage1_hatch_part_image, {0, 1, 2, 3, 4, 5, 6, 7}},
  };
  for (const Need& need : needs)
    for (int frame : need.frames) {
      // Only stage 1's table is searched, so a start-up cut cannot satisfy a need.
      bool found = std::ranges::any_of(stage_cuts(1), [&](const ImageCut& c) {
        return c.table == need.table && c.index == need.index && c.frame == frame;
      });
      EXPECT_TRUE(found) << "table " << static_cast<int>(need.table) << " index " << need.index << " frame " << frame;
    }
}

TEST_F(GraphicsCatalogue, LoadingFillsExactlyTheSlotsTheTablesName) {
  write_sheets(start_up_cuts);
  load_start_up_images();
  // A handle of zero or more means the slot was filled; no_image marks an empty slot.
  for (const ImageCut& c : start_up_cuts) EXPECT_GE(image_at(c.table, c.index, c.frame), 0) << c.file;

  // Counts of filled entries per row, as the game's drawing relies on them.
  auto filled = [](const auto& row) { return std::ranges::count_if(row, [](int h) { return h >= 0; }); };
  const std::array<int, 12> effect_frames{12, 12, 12, 5, 8, 5, 5, 5, 6, 12, 12, 12};
  for (int kind = 0; kind < 12; ++kind) EXPECT_EQ(filled(effect_images[kind]), effect_frames[kind]) << kind;
  EXPECT_EQ(effect_images[8][6], no_image);  // a warp flash has six frames only
  for (int kind : {9, 16, 17, 18, 24}) EXPECT_EQ(filled(bullet_images[kind]), 0) << kind;
  EXPECT_EQ(filled(bullet_images[0]), 16);
  EXPECT_EQ(filled(bullet_images[12]), 5);  // the seeker's frames 2 to 4 are ours
  // These label slots are named by no start-up cut, so after loading they must still be empty.
  for (int kind : {36, 37, 38, 49, 50, 51, 52, 53, 54, 56, 57, 58, 59}) EXPECT_EQ(label_images[kind], no_image) << kind;
  for (int kind = 101; kind <= 108; ++kind) EXPECT_EQ(label_images[kind], no_image) << kind;
  EXPECT_EQ(filled(item_images), 21);
  EXPECT_EQ(filled(font_glyphs), 128);
  EXPECT_EQ(filled(costume_images), 20);
  EXPECT_EQ(filled(ship_images), 30);
  EXPECT_EQ(filled(ship_gold_images), 30);
  EXPECT_EQ(filled(pod_images[0]), 0);
  for (int weapon = 1; weapon <= 16; ++weapon) EXPECT_EQ(filled(pod_images[weapon]), 4) << weapon;
  EXPECT_EQ(hud_images[1], no_image);
  for (int face : {1, 2, 9}) EXPECT_EQ(face_images[face], no_image) << face;

  // Whole pictures are the sheets themselves, at their full size.
  int w = 0, h = 0;
  // A return of 0 is success. Each whole picture is compared with its fake sheet's size, which
  // write_sheets took from that picture's own cut.
  ASSERT_EQ(GetImageSize(face_images[face_player_portrait], &w, &h), 0);
  EXPECT_EQ(w, portrait_w);
  EXPECT_EQ(h, portrait_h);
  ASSERT_EQ(GetImageSize(picture_images[picture_panel], &w, &h), 0);
  EXPECT_EQ(w, 160);
  EXPECT_EQ(h, 480);
  ASSERT_EQ(GetImageSize(label_images[label_hit_mark], &w, &h), 0);
  EXPECT_EQ(w, 198);
  EXPECT_EQ(h, 98);
}

TEST_F(GraphicsCatalogue, MissingSheetsLeaveTheirSlotsEmptyAndOthersLoad) {
  std::vector<ImageCut> present;
  // Every start-up sheet except the font is written, so loading meets exactly one missing file.
  for (const ImageCut& c : start_up_cuts)
    if (std::strcmp(c.file, sheet::font) != 0) present.push_back(c);
  write_sheets(present);
  load_start_up_images();
  // The font's slots all stay empty while the ship's still load, so one absent sheet does not stop
  // the others.
  EXPECT_TRUE(std::ranges::all_of(font_glyphs, [](int h) { return h == no_image; }));
  EXPECT_GE(ship_images[0], 0);
}

TEST_F(GraphicsCatalogue, ReleaseEmptiesEveryTableAndFreesThePictures) {
  write_sheets(start_up_cuts);
  load_start_up_images();
  // The handle is kept so its picture can still be checked after the tables are cleared.
  int ship = ship_images[0];
  ASSERT_TRUE(headless::image_alive(ship));
  release_images();
  EXPECT_FALSE(headless::image_alive(ship));
  for (const ImageCut& c : start_up_cuts) EXPECT_EQ(image_at(c.table, c.index, c.frame), no_image);
}

TEST_F(GraphicsCatalogue, StageCutsLoadIntoTheStageTablesAndClearAgain) {
  write_sheets(stage_cuts(1));
  std::vector<int> sheets;
  // sheets receives what load_cut_list loaded, and its size is checked against the ten files stage
  // 1's cuts use.
  load_cut_list(stage_cuts(1), sheets);
  EXPECT_EQ(sheets.size(), 10u);  // the ten files stage 1 loads
  for (const ImageCut& c : stage_cuts(1)) EXPECT_GE(image_at(c.table, c.index, c.frame), 0) << c.file;
  // These two slots are checked by name on top of the loop over every cut.
  EXPECT_GE(image_at(ImageTable::background_strip, 15), 0);
  EXPECT_GE(label_images[108], 0);
  // Only the slots stage 1's cuts name go back to no_image.
  clear_cut_slots(stage_cuts(1));
  for (const ImageCut& c : stage_cuts(1)) EXPECT_EQ(image_at(c.table, c.index, c.frame), no_image);
}

TEST(GraphicsCutTables, OutOfRangeLookupsGiveNoImage) {
  struct Case {
    ImageTable table;
    int index, frame;
  };
  // Each case sits one step past a bound: index -1 and 12 for the twelve effect kinds, frame 16
  // past a bullet row's sixteen frames, label 109 past 108, a font frame other than 0, and the
  // count enumerator used as a table.
  for (Case c : {Case{ImageTable::effect, -1, 0}, Case{ImageTable::effect, 12, 0}, Case{ImageTable::bullet, 0, 16},
                 Case{ImageTable::label, 109, 0}, Case{ImageTable::font, 5, 1}, Case{ImageTable::count, 0, 0}}) {
    EXPECT_EQ(image_slot(c.table, c.index, c.frame), nullptr);
    EXPECT_EQ(image_at(c.table, c.index, c.frame), no_image);
  }
}

}  // namespace
}  // namespace tav
