// The baked sound files, as the game will load them: every effect of the sound table is a
// 16-bit PCM WAV with headroom that starts and ends at silence; every music file is stereo
// Ogg Vorbis, and exactly the looping tracks carry a loop length equal to their sample count.
// Skipped when the build did not bake (TAVIRNA_BAKE=OFF).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "services/sound.h"

namespace tav {
namespace {

const std::filesystem::path data_dir = std::filesystem::path(TAVIRNA_BINARY_DIR) / "data";

std::vector<uint8_t> read_all(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t u32(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t u16(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }
int16_t sample_at(const std::vector<uint8_t>& b, size_t index) { return int16_t(u16(b, 44 + 2 * index)); }
bool tag_at(const std::vector<uint8_t>& b, size_t at, const char* tag) { return std::string(b.begin() + long(at), b.begin() + long(at) + 4) == tag; }

class BakedAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(data_dir / ".baked")) GTEST_SKIP() << "assets were not baked in this build";
  }
};

TEST_F(BakedAudio, EveryEffectIsMono16BitPcmWithHeadroomStartingAndEndingSilent) {
  constexpr int minus_one_dbfs = 29204;  // 0.891 of full scale
  int checked = 0;
  for (const SoundEffect& e : sound_table) {
    if (!e.file) continue;
    SCOPED_TRACE(e.file);
    const std::vector<uint8_t> b = read_all(std::filesystem::path(TAVIRNA_BINARY_DIR) / e.file);
    ASSERT_GE(b.size(), 46u);
    EXPECT_TRUE(tag_at(b, 0, "RIFF") && tag_at(b, 8, "WAVE") && tag_at(b, 12, "fmt ") && tag_at(b, 36, "data"));
    EXPECT_EQ(u32(b, 4), b.size() - 8);
    EXPECT_EQ(u16(b, 20), 1);   // PCM
    EXPECT_EQ(u16(b, 22), 1);   // mono
    EXPECT_EQ(u32(b, 24), 44100u);
    EXPECT_EQ(u32(b, 28), 44100u * 2);
    EXPECT_EQ(u16(b, 34), 16);
    ASSERT_EQ(u32(b, 40), b.size() - 44);
    const size_t samples = (b.size() - 44) / 2;
    int peak = 0;
    for (size_t i = 0; i < samples; ++i) peak = std::max(peak, std::abs(int(sample_at(b, i))));
    EXPECT_GT(peak, 3000) << "effect is nearly silent";
    EXPECT_LE(peak, minus_one_dbfs);
    EXPECT_EQ(sample_at(b, 0), 0);
    EXPECT_EQ(sample_at(b, samples - 1), 0);
    ++checked;
  }
  EXPECT_EQ(checked, 36);
}

// Last granule position of an Ogg stream: the number of samples a decoder returns.
int64_t final_granule(const std::vector<uint8_t>& b) {
  for (size_t at = b.size() - 27; at > 0; --at)
    if (tag_at(b, at, "OggS")) return int64_t(u32(b, at + 6)) | int64_t(u32(b, at + 10)) << 32;
  return -1;
}

// Value of a comment such as "LOOPLENGTH=" in the header pages, or -1.
int64_t comment_value(const std::vector<uint8_t>& b, const std::string& key) {
  const std::string head(b.begin(), b.begin() + long(std::min<size_t>(b.size(), 16384)));
  const size_t at = head.find(key);
  return at == std::string::npos ? -1 : std::atoll(head.c_str() + at + key.size());
}

TEST_F(BakedAudio, MusicIsStereoVorbisAndOnlyLoopingTracksCarryTheirExactLength) {
  struct Track {
    const char* file;
    bool loops;  // played in mode 1 by its music set
  };
  constexpr Track tracks[] = {
      {"stage1.ogg", true},     {"stage2.ogg", true},      {"stage3.ogg", true},     {"stage4.ogg", true},
      {"stage5.ogg", true},     {"stage6_1.ogg", true},    {"stage6_2.ogg", true},   {"boss.ogg", true},
      {"boss4.ogg", true},      {"boss6.ogg", true},       {"demo24.ogg", true},     {"gogohdemo.ogg", false},
      {"gogohdemo4.ogg", false}, {"op01.ogg", false},      {"op02.ogg", false},      {"op03.ogg", false},
      {"opcm.ogg", false},      {"clear.ogg", false},      {"gameover.ogg", false},  {"tkend.ogg", false},
  };
  for (const Track& t : tracks) {
    SCOPED_TRACE(t.file);
    const std::vector<uint8_t> b = read_all(data_dir / t.file);
    ASSERT_GT(b.size(), 4096u);
    ASSERT_TRUE(tag_at(b, 0, "OggS"));
    const size_t packet = 27 + b[26];  // first packet: the identification header
    ASSERT_EQ(b[packet], 1);
    EXPECT_EQ(std::string(b.begin() + long(packet) + 1, b.begin() + long(packet) + 7), "vorbis");
    EXPECT_EQ(b[packet + 11], 2);  // channels
    EXPECT_EQ(u32(b, packet + 12), 44100u);
    const int64_t samples = final_granule(b);
    const int64_t loop_length = comment_value(b, "LOOPLENGTH=");
    if (t.loops) {
      EXPECT_EQ(comment_value(b, "LOOPSTART="), 0);
      EXPECT_EQ(loop_length, samples);
    } else {
      EXPECT_EQ(loop_length, -1);
    }
    EXPECT_GT(samples, 44100 * 5);
  }
}

}  // namespace
}  // namespace tav
