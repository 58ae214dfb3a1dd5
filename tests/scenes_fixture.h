// Front-end scenes on the headless platform: every picture the scenes load exists (as a header-only
// fake of its size), the font and costume tables hold images, the menu sounds exist, and each frame's
// draw calls are kept so a test can read the text and pictures a frame showed.
#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "persist_fixture.h"
#include "platform/headless/headless.h"
#include "scenes/closet_cuts.h"
#include "scenes/ending_cuts.h"
#include "scenes/results_cuts.h"
#include "scenes/roulette_cuts.h"
#include "scenes/title_cuts.h"
#include "services/glyph_text.h"
#include "services/graphics.h"
#include "services/sound.h"

namespace tav::testing {

class SceneTest : public FileTest {
 protected:
  void SetUp() override {
    FileTest::SetUp();
    make_install_folders();
    headless::reset();
    for (auto table : {std::span<const ScenePicture>(title_cuts::pictures), std::span<const ScenePicture>(closet_cuts::pictures),
                       std::span<const ScenePicture>(results_cuts::pictures), std::span<const ScenePicture>(roulette_cuts::pictures),
                       std::span<const ScenePicture>(ending_cuts::pictures)})
      for (const ScenePicture& p : table) write_fake_picture(p.file, p.width, p.height);
    for (int& glyph : font_glyphs) glyph = headless::make_image(24, 24);
    for (int& item : costume_images) item = headless::make_image(66, 94);
    for (const char* s : {"data/cursol.wav", "data/decide.wav", "data/ruret.wav"}) write_text(s, "");
    set_sound_cooldowns();
    load_sound_effects();
    headless::set_logging(true);
    headless::set_frame_hook([this](long) {
      frames.push_back(headless::log());
      headless::clear_log();
      // Frames count from the last time `frames` was cleared, so a test may run a scene again.
      const long n = static_cast<long>(frames.size());
      headless::set_keyboard(n < static_cast<long>(keys.size()) ? keys[n] : 0);
      headless::set_key(57, n == space_at);
      headless::set_key(1, escape_at >= 0 && n >= escape_at);
      if (n > frame_limit) headless::request_close();  // a scene that never ends fails, not hangs
    });
  }

  // A picture the headless platform loads by its header alone.
  static void write_fake_picture(const std::string& path, int w, int h) {
    std::string bytes;
    auto le32 = [&](std::size_t at, int v) {
      for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 255);
    };
    if (path.ends_with(".dds")) {
      bytes.assign(128, '\0');
      bytes.replace(0, 4, "DDS ");
      le32(12, h);
      le32(16, w);
      le32(80, 0x40);
      le32(88, 32);
    } else {
      bytes.assign(54, '\0');
      bytes[0] = 'B';
      bytes[1] = 'M';
      le32(18, w);
      le32(22, h);
    }
    write_text(path, bytes);
  }

  // ---- scripted input: keys[n] is the keyboard word read after the n-th frame end ----
  void wait(int frames_) { keys.insert(keys.end(), frames_, 0); }
  void hold(int bit, int frames_) { keys.insert(keys.end(), frames_, bit); }
  void tap(int bit, int times = 1) {
    for (int i = 0; i < times; ++i) {
      keys.push_back(bit);
      keys.push_back(0);
    }
  }
  // Escape is held from the frame after the script runs out: the title quits there.
  void then_escape() { escape_at = static_cast<long>(keys.size()); }

  // ---- what a frame showed ----
  int glyph_char(int handle) const {
    for (int c = 0; c < 128; ++c)
      if (font_glyphs[c] == handle) return c;
    return -1;
  }
  // The glyph the font draws for a character: upper case for lower case, its own for the rest.
  static int glyph_for(char ch) {
    if (ch >= 'a' && ch <= 'z') return ch - 'a' + 'A';
    return ch;
  }
  // Whether the frame drew the text with its top-left at (x, y).
  bool shows_text(std::size_t frame, int x, int y, const std::string& text) const {
    for (std::size_t i = 0; i < text.size(); ++i) {
      bool found = false;
      for (const headless::Call& c : frames.at(frame))
        found = found || (c.op == "DrawImageRotated" && glyph_char(c.handle) == glyph_for(text[i]) &&
                          c.x == x + 20 * static_cast<int>(i) + 10 && c.y == y + 12);
      if (!found) return false;
    }
    return true;
  }
  // Top-left of the first glyph of that character the frame drew.
  std::optional<std::pair<int, int>> glyph_at(std::size_t frame, char ch) const {
    for (const headless::Call& c : frames.at(frame))
      if (c.op == "DrawImageRotated" && glyph_char(c.handle) == ch) return std::pair{c.x - 10, c.y - 12};
    return std::nullopt;
  }
  // The lines of font text whose glyph centres fall inside the box, top to bottom, at any size;
  // a gap of one advance or more reads as spaces.
  std::vector<std::string> text_lines_in(std::size_t frame, TextBox box) const {
    std::map<int, std::vector<std::pair<int, const headless::Call*>>> rows;
    for (const headless::Call& c : frames.at(frame))
      if (c.op == "DrawImageRotated" && glyph_char(c.handle) >= 0 && c.x >= box.x && c.x < box.x + box.w &&
          c.y >= box.y && c.y < box.y + box.h)
        rows[c.y].emplace_back(c.x, &c);
    std::vector<std::string> lines;
    for (auto& [y, glyphs] : rows) {
      std::ranges::sort(glyphs);
      std::string line;
      for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (i > 0) {
          const double advance = 20 * glyphs[i].second->scale;
          const int gaps = static_cast<int>(std::lround((glyphs[i].first - glyphs[i - 1].first) / advance)) - 1;
          line.append(static_cast<std::size_t>(std::max(0, gaps)), ' ');
        }
        line += static_cast<char>(glyph_char(glyphs[i].second->handle));
      }
      lines.push_back(line);
    }
    return lines;
  }
  // Every DrawImage of a picture from that file (or of a costume item when file is empty).
  std::vector<std::pair<int, int>> drawn(std::size_t frame, const std::string& file) const {
    std::vector<std::pair<int, int>> at;
    for (const headless::Call& c : frames.at(frame))
      if (c.op == "DrawImage" && c.path == file) at.emplace_back(c.x, c.y);
    return at;
  }
  int costume_drawn_item(const headless::Call& c) const {
    for (int i = 0; i < 20; ++i)
      if (costume_images[i] == c.handle) return i;
    return -1;
  }
  int sounds_played(std::size_t frame, const std::string& file) const {
    int n = 0;
    for (const headless::Call& c : frames.at(frame)) n += c.op == "PlaySound" && c.path == file;
    return n;
  }

  std::vector<std::vector<headless::Call>> frames;
  std::vector<int> keys;
  long escape_at = -1;
  long space_at = -1;  // Space is held on the frame after this frame end
  static constexpr long frame_limit = 20000;
};

}  // namespace tav::testing
