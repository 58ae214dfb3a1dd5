// Stage setup: the stage's sheets are loaded and cut into their table slots, the previous stage's
// pictures are released first, the same stage twice loads nothing, and missing files leave empty
// slots without stopping the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "platform/headless/headless.h"
#include "scenes/scenes.h"
#include "stage/stage_profile.h"
#include "scenes/stage_setup.h"
#include "services/graphics.h"
#include "test_dirs.h"

namespace tav {
namespace {

// Writes v little-endian, lowest byte first: 0x41 becomes the bytes 0x41, 0, 0, 0. The caller
// keeps at + 4 within the string.
void put32(std::string& bytes, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
}

// A picture file header the headless loader reads the size from.
std::string picture_header(const std::string& file, int w, int h) {
  // Every header is 128 zero bytes, which covers the furthest DDS field (offset 88 plus 4) and the
  // BMP size fields at 18 and 22.
  std::string bytes(128, '\0');
  // The DDS header stores height at offset 12 before width at 16, while the BMP branch stores
  // width at 18 and height at 22.
  if (file.ends_with(".dds")) {
    std::memcpy(bytes.data(), "DDS ", 4);
    put32(bytes, 12, static_cast<std::uint32_t>(h));
    put32(bytes, 16, static_cast<std::uint32_t>(w));
    put32(bytes, 80, 0x41);
    put32(bytes, 88, 32);
  } else {
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(bytes, 18, static_cast<std::uint32_t>(w));
    put32(bytes, 22, static_cast<std::uint32_t>(h));
  }
  return bytes;
}

class StageSetupTest : public ::testing::Test {
 protected:
  // Setting loaded_stage to 0 makes each test start with no stage loaded, so its first
  // setup_stage_images(1) is never treated as a repeat of an earlier test's stage.
  void SetUp() override {
    headless::reset();
    loaded_stage = 0;
  }
  // Writes every sheet the stages' cut lists name, just large enough for their cuts.
  void write_sheets() {
    // Keeps, per file, the furthest right and bottom edge any cut of stages 0 to 6 reaches. For
    // cuts (x 0, w 64) and (x 64, w 32) in one file, the width becomes 96.
    std::map<std::string, std::pair<int, int>> sizes;
    for (int s = 0; s <= 6; ++s)
      for (const ImageCut& cut : stage_cuts(s)) {
        // operator[] inserts {0, 0} the first time a file is seen, so the max calls start from
        // zero.
        auto& [w, h] = sizes[cut.file];
        w = std::max(w, cut.x + cut.w);
        h = std::max(h, cut.y + cut.h);
      }
    for (const auto& [file, size] : sizes) dir_.write(file, picture_header(file, size.first, size.second));
  }
  // The handle currently stored in the table slot that the cut fills.
  static int slot(const ImageCut& cut) { return image_at(cut.table, cut.index, cut.frame); }

  testing::TempDir dir_;
};

TEST_F(StageSetupTest, Stage1FillsEverySlotItsSheetsCut) {
  write_sheets();
  setup_stage_images(1);
  EXPECT_EQ(loaded_stage, 1);
  for (const ImageCut& cut : stage_cuts(1)) {
    EXPECT_TRUE(headless::image_alive(slot(cut))) << cut.file << " " << static_cast<int>(cut.table) << " "
                                                  << cut.index << "/" << cut.frame;
    EXPECT_EQ(headless::handle_path(slot(cut)), cut.file);
  }
  // Two slots outside stage 1's cut list must be filled as well: its last dialogue face and the
  // stage portrait face.
  EXPECT_TRUE(headless::image_alive(image_at(ImageTable::dialogue_face, dialogue_face_last(1))));
  EXPECT_TRUE(headless::image_alive(image_at(ImageTable::face, face_stage_portrait)));
}

TEST_F(StageSetupTest, SameStageTwiceLoadsNothing) {
  write_sheets();
  setup_stage_images(1);
  std::vector<int> before;
  for (const ImageCut& cut : stage_cuts(1)) before.push_back(slot(cut));
  setup_stage_images(1);
  std::vector<int> after;
  for (const ImageCut& cut : stage_cuts(1)) after.push_back(slot(cut));
  // Identical handles that are still alive show the second call neither freed nor reloaded
  // anything.
  EXPECT_EQ(before, after);
  for (int handle : after) EXPECT_TRUE(headless::image_alive(handle));
}

TEST_F(StageSetupTest, StageZeroAfterAStageKeepsOnlyTheScenery) {
  write_sheets();
  enemy_images[1][0] = headless::make_image(77, 77);  // a start-up picture stage setup must not touch
  setup_stage_images(1);
  std::vector<int> stage1_handles;
  for (const ImageCut& cut : stage_cuts(1)) stage1_handles.push_back(slot(cut));
  setup_stage_images(0);
  EXPECT_EQ(loaded_stage, 0);
  for (const ImageCut& cut : stage_cuts(1))
    if (!(cut.table == ImageTable::label && cut.index >= 101)) {
      // Labels 101 and up are scenery that stage 0 keeps, so they are left out of the
      // must-be-empty check.
      EXPECT_EQ(slot(cut), no_image) << static_cast<int>(cut.table) << " " << cut.index << "/" << cut.frame;
    }
  // Handles taken before the switch must be dead, not merely unhooked from their slots.
  for (int handle : stage1_handles) EXPECT_FALSE(headless::image_alive(handle)) << "stage 1's pictures are freed";
  for (int kind = 101; kind <= 108; ++kind)
    EXPECT_TRUE(headless::image_alive(image_at(ImageTable::label, kind))) << "scenery " << kind;
  EXPECT_TRUE(headless::image_alive(enemy_images[1][0]));
}

TEST_F(StageSetupTest, TheNextStageReleasesThePreviousOnesPictures) {
  write_sheets();
  setup_stage_images(1);
  const int face = image_at(ImageTable::dialogue_face, 0);
  setup_stage_images(2);
  EXPECT_EQ(loaded_stage, 2);
  EXPECT_FALSE(headless::image_alive(face));
  // Slot 0 now comes from stage 2's own sheet.
  EXPECT_EQ(headless::handle_path(image_at(ImageTable::dialogue_face, 0)), "data/kaiwa2.bmp");
  EXPECT_EQ(image_at(ImageTable::dialogue_face, 7), no_image) << "stage 2 has six lines, stage 1 eight";
}

TEST_F(StageSetupTest, MissingSheetsLeaveEmptySlotsAndTheStageRuns) {
  // No sheet is written, so every load fails, yet the stage still counts as loaded.
  setup_stage_images(1);  // no data folder at all
  EXPECT_EQ(loaded_stage, 1);
  for (const ImageCut& cut : stage_cuts(1)) EXPECT_EQ(slot(cut), no_image);
  // Twelve bytes end before the BMP width field at offset 18. Going through stage 0 keeps the next
  // call from being skipped as the same stage.
  dir_.write("data/kaiwa1.bmp", "BM truncated");
  setup_stage_images(0);
  setup_stage_images(1);
  EXPECT_EQ(image_at(ImageTable::dialogue_face, 0), no_image);
}

}  // namespace
}  // namespace tav
