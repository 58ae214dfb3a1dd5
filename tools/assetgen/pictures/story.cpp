// Routing of the story pictures, and everything of them that is not a panel: the text panels and
// name plates rendered from the story's words, the page frames with their window, the title card
// and the transformation's flip-book.
#include "assetgen/pictures/story.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "assetgen/pictures/characters.h"
#include "assetgen/pictures/draw.h"
#include "assetgen/pictures/story_cast.h"
#include "scenes/story_cuts.h"
#include "scenes/story_text.h"

namespace tav::assetgen {

namespace {

using namespace story_cuts;

constexpr Rgb ink = hex(0x0a0e1e), cream = hex(0xfff4dc), gold = hex(0xffc83a), teal = hex(0x2fb0b8);

bool is(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

constexpr std::array<std::span<const ScenePicture>, 11> tables{{
    scene_sheets[0], scene_sheets[1], scene_sheets[2], scene_sheets[3], scene_sheets[4], scene_sheets[5],
    scene_sheets[6], scene_sheets[7], shared_pictures, stage_frames, transformation_pictures,
}};

// ---- words ---------------------------------------------------------------------------------------

void text_plate(cairo_t* cr, double w, double h, Rgb edge) {
  cairo_rectangle(cr, 0, 0, w, h);
  linear_fill(cr, 0, 0, 0, h, {{0, hex(0x1c2444)}, {1, hex(0x0c1024)}});
  cairo_rectangle(cr, 2.5, 2.5, w - 5, h - 5);
  set(cr, edge);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_rectangle(cr, 7.5, 7.5, w - 15, h - 15);
  set(cr, Rgb{1, 1, 1}, 0.18);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// The words of a text panel, all at one size inside a margin clear of the inner border line, so no
// row is squeezed alone: the author's rows when each fits at a comfortable size, else the words
// flowed anew into as many rows as the panel holds, the whole panel shrinking together if need be.
constexpr double words_margin_x = 16, words_margin_y = 11, words_full_px = 15, words_comfortable_px = 13,
                 words_smallest_px = 9;
constexpr double words_pitch = 1.4;  // row pitch per pixel of font size

std::vector<std::string> authored_rows(std::string_view text) {
  std::vector<std::string> rows;
  for (std::size_t start = 0;;) {
    std::size_t end = text.find('\n', start);
    rows.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return rows;
    start = end + 1;
  }
}

// The words in order, breaking before a word that would make the row wider than `width`.
std::vector<std::string> flowed_rows(cairo_t* cr, std::string_view text, double width) {
  std::vector<std::string> rows{""};
  std::string word;
  auto place = [&] {
    if (word.empty()) return;
    std::string longer = rows.back().empty() ? word : rows.back() + " " + word;
    if (!rows.back().empty() && text_width(cr, longer) > width)
      rows.push_back(word);
    else
      rows.back() = longer;
    word.clear();
  };
  for (char ch : text) {
    if (ch == ' ' || ch == '\n')
      place();
    else
      word += ch;
  }
  place();
  return rows;
}

bool rows_fit(cairo_t* cr, const std::vector<std::string>& rows, double size, double width, double height) {
  if (static_cast<double>(rows.size()) * size * words_pitch > height) return false;
  return std::ranges::all_of(rows, [&](const std::string& r) { return text_width(cr, r) <= width; });
}

void story_words(cairo_t* cr, std::string_view text, double w, double h) {
  const double width = w - 2 * words_margin_x, height = h - 2 * words_margin_y;
  std::vector<std::string> rows = authored_rows(text);
  double size = words_full_px;
  for (; size >= words_comfortable_px; size -= 0.5) {
    select_font(cr, Font::sans_bold, size);
    if (rows_fit(cr, rows, size, width, height)) break;
  }
  if (size < words_comfortable_px) {
    for (size = words_full_px;; size -= 0.5) {
      select_font(cr, Font::sans_bold, size);
      rows = flowed_rows(cr, text, width);
      if (rows_fit(cr, rows, size, width, height) || size <= words_smallest_px) break;
    }
  }
  const double pitch = size * words_pitch;
  // Baselines sit about a quarter of the pitch above each row's foot.
  const double top = h / 2 - static_cast<double>(rows.size()) * pitch / 2 + pitch * 0.74;
  for (std::size_t r = 0; r < rows.size(); ++r)
    outlined_text(cr, rows[r], words_margin_x, top + static_cast<double>(r) * pitch, 0, cream, ink, 1.6);
}

void name_plate(cairo_t* cr, const PaintCut& c) {
  if (c.index < 0 || c.index >= story::speaker_count) return;
  const std::string_view name = story::plate_names[static_cast<std::size_t>(c.index)];
  rounded_rect(cr, 1.5, 1.5, c.w - 3, c.h - 3, 12);
  linear_fill(cr, 0, 0, 0, c.h, {{0, hex(0xffe070)}, {1, hex(0xd88a20)}});
  rounded_rect(cr, 1.5, 1.5, c.w - 3, c.h - 3, 12);
  set(cr, hex(0x5a3a10));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  fit_font(cr, Font::sans_bold, name, c.w - 30, 17);
  outlined_text(cr, name, c.w / 2.0, c.h / 2.0 + 6, 0.5, Rgb{1, 1, 1}, hex(0x5a3a10), 1.8);
}

// ---- page frames ---------------------------------------------------------------------------------

struct FrameLook {
  Rgb top, bottom, accent;
  const char* title;     // the place frame's name of the stage, or nullptr
  const char* subtitle;
};

FrameLook frame_look(const char* file) {
  if (is(file, "data/demo_a.bmp")) return {hex(0x3a8ad8), hex(0xffd8a0), hex(0xffc83a), nullptr, nullptr};
  if (is(file, "data/demo_b.bmp")) return {hex(0x1a0c1c), hex(0x6a1a24), hex(0xff5a3a), nullptr, nullptr};
  if (is(file, "data/demo_c.bmp")) return {hex(0x0c1a4a), hex(0x1a8aa8), hex(0x8af0ff), nullptr, nullptr};
  if (is(file, "data/pr2b.bmp")) return {hex(0x040204), hex(0x1a0a10), hex(0x6aff4a), nullptr, nullptr};
  if (is(file, "data/pr1b.bmp")) return {hex(0x3a3a7a), hex(0xff9a5a), teal, "SALTWIND", "HARBOUR"};
  if (is(file, "data/subtitle1.bmp")) return {hex(0x2a3a6a), hex(0xff9a5a), teal, "STAGE 1", "HARBOUR COAST"};
  if (is(file, "data/subtitle2.bmp")) return {hex(0x5a4a2a), hex(0xd8b070), hex(0x8a9a4a), "STAGE 2", "FORTRESS PLATEAU"};
  if (is(file, "data/subtitle3.bmp")) return {hex(0x2a1a5a), hex(0xb8c8ff), hex(0xe8e8ff), "STAGE 3", "CLOUD CANYON"};
  if (is(file, "data/subtitle4.bmp")) return {hex(0x0a1a3a), hex(0x5a6a88), hex(0xf0f4ff), "STAGE 4", "THE IRON FLEET"};
  if (is(file, "data/subtitle5.bmp")) return {hex(0x3a1a0a), hex(0xc06a2a), hex(0xffc050), "STAGE 5", "THE FOUNDRY"};
  return {hex(0x040204), hex(0x3a0a14), hex(0x8aff5a), "STAGE 6", "THE CITADEL"};
}

void page_frame(cairo_t* cr, const PaintCut& c) {
  const FrameLook L = frame_look(c.file);
  cairo_rectangle(cr, 0, 0, c.w, c.h);
  linear_fill(cr, 0, 0, 0, c.h, {{0, L.top}, {1, L.bottom}});
  Rng rng(std::hash<std::string>{}(c.file));
  for (int i = 0; i < 26; ++i) {  // soft motes of the frame's accent
    glow(cr, rng.range(0, c.w), rng.range(0, c.h), rng.range(10, 40), L.accent, 0.12);
    double x = rng.range(0, c.w), y = rng.range(0, c.h);
    star(cr, x, y, 3, 1, 4);
    set(cr, L.accent, 0.5);
    cairo_fill(cr);
  }
  // the gilded border of the window, the plate and the text
  for (auto [x, y, w, h] : {std::array<double, 4>{panel_x, panel_y, panel_w, panel_h}, {text_x, text_y, text_w, text_h}}) {
    rounded_rect(cr, x - frame_border_px, y - frame_border_px, w + 2 * frame_border_px, h + 2 * frame_border_px, 10);
    set(cr, Rgb{0, 0, 0}, 0.45);
    cairo_fill(cr);
    rounded_rect(cr, x - 5, y - 5, w + 10, h + 10, 8);
    shade_fill(cr, darker(gold, 0.1), x - 5, y - 5, w + 10, h + 10, 1.5, ink);
    rounded_rect(cr, x - 5, y - 5, w + 10, h + 10, 8);
    set(cr, L.accent, 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  if (L.title) {
    // Both lines fit the place name's own box right of the window's border.
    const double centre = place_title_x + place_title_w / 2.0, width = place_title_w - 6;
    fit_font(cr, Font::serif_bold, L.title, width, 30);
    fancy_text(cr, L.title, centre, place_title_y + 32, 0.5, cream, L.accent, ink, 2);
    fit_font(cr, Font::sans_bold, L.subtitle, width, 16);
    outlined_text(cr, L.subtitle, centre, place_title_y + 60, 0.5, cream, ink, 1.6);
  }
  // the window itself, left fully transparent for the panel behind
  cairo_save(cr);
  cairo_rectangle(cr, panel_x, panel_y, panel_w, panel_h);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_restore(cr);
}

void title_card(cairo_t* cr, const PaintCut& c) {
  cairo_rectangle(cr, 0, 0, c.w, c.h);
  linear_fill(cr, 0, 0, 0, c.h, {{0, hex(0x060818)}, {1, hex(0x1a2048)}});
  Rng rng(1977);
  for (int i = 0; i < 90; ++i) {
    double r = rng.range(0.5, 1.6);
    ellipse(cr, rng.range(0, c.w), rng.range(0, c.h), r, r);
    set(cr, Rgb{1, 1, 1}, rng.range(0.3, 0.9));
    cairo_fill(cr);
  }
  glow(cr, 500, 110, 40, hex(0xff2a3a), 0.5);
  star(cr, 500, 110, 6, 3, 8);
  set(cr, hex(0xff6a5a));
  cairo_fill(cr);
  select_font(cr, Font::serif_italic, 22);
  outlined_text(cr, "In the year 1977 of the Wind Calendar,", c.w / 2.0, 210, 0.5, hex(0xd8e0ff), ink, 1.5);
  outlined_text(cr, "on a small and happy world of sea and sky...", c.w / 2.0, 242, 0.5, hex(0xd8e0ff), ink, 1.5);
  select_font(cr, Font::serif_bold, 40);
  fancy_text(cr, "Saltwind Harbour", c.w / 2.0, 320, 0.5, cream, gold, ink, 2.5);
}

// ---- the transformation --------------------------------------------------------------------------

// The flip-book frame: 0-4 the brooch wakes, 5-9 light swallows the courier, 10-19 ribbons of light
// wrap and the coat turns into the battle form, 20-28 wings open and Mel joins her, 29-35 the pose.
// Frames behind which a flicker frame is drawn have a transparent sky.
bool see_through(int f) { return (f >= 5 && f <= 7) || (f >= 10 && f <= 12) || (f >= 15 && f <= 18) || (f >= 21 && f <= 26); }

void flip_frame(cairo_t* cr, int f, double w, double h) {
  if (f >= 36) {  // the flicker frames: two cycles of pulsing light, white-blue and gold
    const bool gold_cycle = f >= 39;
    const int k = (f - 36) % 3;
    cairo_rectangle(cr, 0, 0, w, h);
    set(cr, gold_cycle ? hex(0x3a2a08) : hex(0x06203a));
    cairo_fill(cr);
    for (int i = 0; i < 14; ++i) {
      double a = i * pi / 7 + k * 0.22;
      cairo_move_to(cr, w / 2, h / 2);
      cairo_line_to(cr, w / 2 + 400 * std::cos(a), h / 2 + 400 * std::sin(a));
      cairo_line_to(cr, w / 2 + 400 * std::cos(a + 0.12), h / 2 + 400 * std::sin(a + 0.12));
      cairo_close_path(cr);
    }
    set(cr, gold_cycle ? hex(0xffd860) : hex(0x8af0ff), 0.35 + 0.2 * k);
    cairo_fill(cr);
    glow(cr, w / 2, h / 2, 120 + 30 * k, Rgb{1, 1, 1}, 0.5);
    return;
  }
  if (!see_through(f)) {
    cairo_rectangle(cr, 0, 0, w, h);
    linear_fill(cr, 0, 0, 0, h, {{0, hex(0x0c1a4a)}, {1, hex(0x1a6a98)}});
  }
  const double t = f / 35.0;
  const bool battle = f >= 15;
  const double light = f < 5 ? f / 5.0 : f < 15 ? 1.0 : std::max(0.2, 1.0 - (f - 15) / 12.0);
  // wings of light open from frame 20
  if (f >= 20) {
    const double open = std::min(1.0, (f - 20) / 9.0);
    for (int side : {-1, 1})
      for (int k = 0; k < 4; ++k) {
        cairo_save(cr);
        cairo_translate(cr, w / 2 + side * 30, h * 0.55);
        cairo_rotate(cr, side * (0.3 + k * 0.28 * open) - (side < 0 ? pi : 0));
        ellipse(cr, 60 * open + 10, 0, 60 * open + 10, 12);
        shade_fill(cr, mix(Rgb{1, 1, 1}, hex(0x8af0ff), k * 0.2), 0, -12, 140, 24, 1.4, hex(0x2a5a7a));
        cairo_restore(cr);
      }
  }
  glow(cr, w / 2, h * 0.75, 60 + 120 * light, hex(0xfff0a0), 0.4 + 0.5 * light);
  cairo_save(cr);
  const double s = 0.55;
  cairo_translate(cr, w / 2 - 233 * s, 30);
  cairo_scale(cr, s, s);
  draw_tavirna(cr, f < 5 ? Expression::shocked : f < 29 ? Expression::resolute : Expression::determined);
  cairo_restore(cr);
  if (battle) {  // the battle form: a white and teal breastplate, gold trim and a tiara
    const double cx = w / 2, top = 30 + (175 + 80) * s;
    mirrored_polygon(cr, cx, {{0, top - 6}, {40, top}, {60, top + 60}, {0, top + 80}});
    shade_fill(cr, hex(0xf4fbff), cx - 60, top - 6, 120, 86, 1.6, hex(0x2a5a7a));
    mirrored_polygon(cr, cx, {{0, top + 10}, {22, top + 18}, {0, top + 52}});
    set(cr, teal);
    cairo_fill(cr);
    mirrored_polygon(cr, cx, {{0, 30 + 92 * s}, {14, 30 + 104 * s}, {30, 30 + 100 * s}});
    shade_fill(cr, gold, cx - 30, 30 + 92 * s, 60, 14, 1.2, ink);
    glow(cr, cx, 30 + 98 * s, 8, hex(0x8af0ff), 0.9);
  }
  // light over her: full white at the height of the change, fading to sparkle
  if (f >= 3 && f <= 18) {
    cairo_rectangle(cr, 0, 0, w, h);
    set(cr, Rgb{1, 1, 1}, f <= 9 ? 0.15 + 0.1 * (f - 3) : std::max(0.0, 0.75 - 0.09 * (f - 9)));
    cairo_fill(cr);
  }
  for (int i = 0; i < 10; ++i) {  // ribbons spiralling in
    if (f < 8 || f > 22) break;
    double a = i * pi / 5 + f * 0.4, r = 130 - (f - 8) * 7;
    cairo_move_to(cr, w / 2 + r * std::cos(a), h * 0.6 + r * 0.5 * std::sin(a));
    cairo_curve_to(cr, w / 2, h * 0.4, w / 2 + 20, h * 0.6, w / 2 + r * 0.3 * std::cos(a + 1), h * 0.6);
    set(cr, i % 2 ? hex(0x8af0ff) : hex(0xffe08a), 0.8);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  if (f >= 22) {  // Mel flies in and takes her place at Tavirna's shoulder
    const double arrive = std::min(1.0, (f - 22) / 6.0);
    cairo_save(cr);
    cairo_translate(cr, w * 0.82 + (1 - arrive) * 90, h * 0.35 - (1 - arrive) * 60);
    cairo_scale(cr, 0.42, 0.42);
    story_art::draw_mel(cr, (f % 2) ? -0.4 : 0.3);
    cairo_restore(cr);
  }
  if (f >= 29) {
    Rng rng(static_cast<std::uint64_t>(f));
    for (int i = 0; i < 12; ++i) {
      double x = rng.range(10, w - 10), y = rng.range(10, h - 10), r = rng.range(3, 8);
      star(cr, x, y, r, r * 0.3, 4);
      set(cr, Rgb{1, 1, 1}, 0.9);
      cairo_fill(cr);
    }
  }
  (void)t;
}

int flip_index(const PaintCut& c) {
  for (std::size_t sheet = 0; sheet < 4; ++sheet)
    if (is(c.file, transformation_pictures[sheet].file)) return static_cast<int>(sheet) * 12 + c.index;
  return -1;
}

int scene_of(const char* file, std::size_t which) {
  for (std::size_t s = 0; s < scene_sheets.size(); ++s)
    if (is(file, scene_sheets[s][which].file)) return static_cast<int>(s);
  return -1;
}

}  // namespace

std::span<const std::span<const ScenePicture>> story_picture_tables() { return tables; }

bool wants_indexed_colour(const char* file) {
  for (auto table : tables)
    for (const ScenePicture& p : table)
      if (is(file, p.file)) return std::string_view(file).ends_with(".bmp");
  return false;
}

bool paint_story(cairo_t* cr, const PaintCut& c) {
  if (int s = scene_of(c.file, 0); s >= 0) {
    story_art::paint_panel(cr, s, c.index, c.w, c.h);
    return true;
  }
  if (int s = scene_of(c.file, 1); s >= 0) {
    text_plate(cr, c.w, c.h, teal);
    std::span<const std::string_view> words = story::scene_text[static_cast<std::size_t>(s)];
    if (c.index >= 0 && c.index < static_cast<int>(words.size())) story_words(cr, words[static_cast<std::size_t>(c.index)], c.w, c.h);
    return true;
  }
  if (is(c.file, "data/bun_hensin.bmp")) {
    text_plate(cr, c.w, c.h, gold);
    story_words(cr, story::transformation_text, c.w, c.h);
    return true;
  }
  if (is(c.file, "data/name.dds")) {
    name_plate(cr, c);
    return true;
  }
  if (is(c.file, "data/Y1977.bmp")) {
    title_card(cr, c);
    return true;
  }
  if (int f = flip_index(c); f >= 0) {
    flip_frame(cr, f, c.w, c.h);
    return true;
  }
  for (auto table : {std::span<const ScenePicture>(shared_pictures), std::span<const ScenePicture>(stage_frames)})
    for (const ScenePicture& p : table)
      if (is(c.file, p.file) && p.cuts.empty()) {
        page_frame(cr, c);
        return true;
      }
  return false;
}

}  // namespace tav::assetgen
