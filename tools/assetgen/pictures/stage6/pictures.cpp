// Stage 6's pictures: Duke Morvane's standing portrait (his bust from the story cast, with a cape
// and a cracked watch-chain), the five visions he shows Tavirna, and the victory picture: the
// citadel broken at dawn, Tavirna grinning with Mel burning gold beside her.
#include <cmath>
#include <cstring>

#include "assetgen/pictures/characters.h"
#include "assetgen/pictures/enemy_kit.h"
#include "assetgen/pictures/stage6/stage6.h"
#include "assetgen/pictures/story_cast.h"

namespace tav::assetgen::citadel_art {

namespace {

using story_art::Who;

void morvane_portrait(cairo_t* cr, const PaintCut& c) {
  const double cx = c.w / 2.0;
  // the cape, sweeping out behind him
  cairo_move_to(cr, cx - 40, 230);
  cairo_curve_to(cr, cx - 150, 260, cx - 150, 340, cx - 140, c.h);
  cairo_line_to(cr, cx + 140, c.h);
  cairo_curve_to(cr, cx + 150, 340, cx + 150, 260, cx + 40, 230);
  cairo_close_path(cr);
  linear_fill(cr, 0, 230, 0, c.h, {{0, hex(0x3a0a16)}, {1, hex(0x12060a)}});
  cairo_move_to(cr, cx - 40, 230);
  cairo_curve_to(cr, cx - 150, 260, cx - 150, 340, cx - 140, c.h);
  cairo_line_to(cr, cx + 140, c.h);
  cairo_curve_to(cr, cx + 150, 340, cx + 150, 260, cx + 40, 230);
  set(cr, crimson, 0.6);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_save(cr);
  // The horns must stay below the speech window, which covers the portrait's top 50 pixels.
  cairo_translate(cr, cx, 200);
  cairo_scale(cr, 1.15, 1.15);
  story_art::draw_bust(cr, Who::morvane);
  cairo_restore(cr);
  // a gloved hand raised, a green flame over the palm
  glow(cr, cx - 96, 330, 30, bile, 0.7);
  ellipse(cr, cx - 96, 352, 18, 14);
  shade_fill(cr, hex(0x1a1018), cx - 114, 338, 36, 28, 1.6, ink);
  star(cr, cx - 96, 322, 12, 5, 5, -pi / 2);
  set(cr, lighter(bile, 0.5));
  cairo_fill(cr);
}

void night(cairo_t* cr, const PaintCut& c, Rgb top, Rgb bottom) {
  linear_fill(cr, 0, 0, 0, c.h, {{0, top}, {1, bottom}});
  cairo_rectangle(cr, 0, 0, c.w, c.h);
  cairo_fill(cr);
}

void citadel_silhouette(cairo_t* cr, const PaintCut& c, double base, Rgb col) {
  cairo_move_to(cr, 0, c.h);
  cairo_line_to(cr, 0, base);
  const double towers[][3] = {{20, 30, 18}, {60, 60, 16}, {95, 95, 22}, {125, 70, 14}, {160, 50, 18}, {200, 28, 14}};
  for (const auto& t : towers) {
    cairo_line_to(cr, t[0] - t[2] / 2, base - t[1] * c.h / 170);
    cairo_line_to(cr, t[0], base - t[1] * c.h / 170 - 14);
    cairo_line_to(cr, t[0] + t[2] / 2, base - t[1] * c.h / 170);
  }
  cairo_line_to(cr, c.w, base);
  cairo_line_to(cr, c.w, c.h);
  cairo_close_path(cr);
  set(cr, col);
  cairo_fill(cr);
}

void frame(cairo_t* cr, const PaintCut& c, Rgb edge) {
  cairo_rectangle(cr, 2, 2, c.w - 4, c.h - 4);
  set(cr, edge);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void vision_red_moon(cairo_t* cr, const PaintCut& c) {
  night(cr, c, hex(0x1a0610), hex(0x06030a));
  glow(cr, 150, 50, 70, crimson, 0.6);
  ellipse(cr, 150, 50, 30, 30);
  set(cr, hex(0xd8283e));
  cairo_fill(cr);
  cairo_move_to(cr, 138, 26);
  cairo_line_to(cr, 150, 52);
  cairo_line_to(cr, 144, 76);
  set(cr, hex(0x3a0610));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  citadel_silhouette(cr, c, 150, hex(0x050307));
}

void vision_puppets(cairo_t* cr, const PaintCut& c) {
  night(cr, c, hex(0x120c18), hex(0x050308));
  // a gloved hand above, strings down to three clockwork figures
  glow(cr, 110, 22, 40, bile, 0.35);
  // the Duke's gloved hand, palm down, fingers spread over the strings
  for (int k = -2; k <= 2; ++k) {
    rounded_rect(cr, 110 + k * 15 - 5, 8, 10, 22 - std::abs(k) * 3, 5);
    shade_fill(cr, hex(0x1a1018), 110 + k * 15 - 5, 8, 10, 22, 1.4, ink);
  }
  rounded_rect(cr, 80, 0, 60, 18, 8);
  shade_fill(cr, hex(0x241620), 80, 0, 60, 18, 1.6, ink);
  const double xs[3] = {45, 110, 175};
  for (double x : xs) {
    cairo_move_to(cr, 110 + (x - 110) * 0.55, 26);
    cairo_line_to(cr, x, 96);
    set(cr, hex(0xc8a84a), 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    ellipse(cr, x, 104, 12, 12);
    shade_fill(cr, hex(0x8a6a30), x - 12, 92, 24, 24, 1.4, ink);
    rounded_rect(cr, x - 14, 116, 28, 34, 6);
    shade_fill(cr, hex(0x6a5028), x - 14, 116, 28, 34, 1.4, ink);
    eye(cr, x, 104, 3, hex(0xff3a3a), true);
  }
}

void vision_spark(cairo_t* cr, const PaintCut& c) {
  night(cr, c, hex(0x0c0814), hex(0x040206));
  citadel_silhouette(cr, c, 160, hex(0x0a070e));
  // a tall tower at the left, and a warm spark falling from it with a trail
  rounded_rect(cr, 30, 10, 26, 160, 4);
  set(cr, hex(0x0a070e));
  cairo_fill(cr);
  for (int i = 0; i < 10; ++i) glow(cr, 60 + i * 12, 26 + i * i * 1.1, 5 + i * 0.4, hex(0xffd070), 0.08 + i * 0.06);
  glow(cr, 172, 130, 20, hex(0xffe0a0), 0.9);
  star(cr, 172, 130, 8, 3, 4, 0);
  set(cr, hex(0xffffff));
  cairo_fill(cr);
}

void vision_satchel(cairo_t* cr, const PaintCut& c) {
  night(cr, c, hex(0x2a1a30), hex(0x120a18));
  // a courier's satchel, flap open, Mel peeking out in a warm glow
  glow(cr, 110, 90, 70, hex(0xffc070), 0.35);
  rounded_rect(cr, 50, 90, 120, 70, 14);
  shade_fill(cr, hex(0x8a5a30), 50, 90, 120, 70, 2, ink);
  cairo_save(cr);
  cairo_translate(cr, 110, 70);
  cairo_scale(cr, 0.55, 0.55);
  story_art::draw_mel(cr, 0.2, false);
  cairo_restore(cr);
  polygon(cr, {{46, 96}, {174, 96}, {160, 124}, {60, 124}});
  shade_fill(cr, hex(0xa06a38), 46, 96, 128, 28, 1.8, ink);
  ellipse(cr, 110, 116, 7, 7);
  set(cr, hex(0xd8b050));
  cairo_fill(cr);
}

void vision_call(cairo_t* cr, const PaintCut& c) {
  night(cr, c, hex(0x06100a), hex(0x020403));
  // Mel drawn toward the citadel's green light, Tavirna small and alone below
  glow(cr, 150, 40, 80, bile, 0.45);
  cairo_save(cr);
  cairo_translate(cr, 140, 60);
  cairo_scale(cr, 0.5, 0.5);
  story_art::draw_mel(cr, -0.4, true);
  cairo_restore(cr);
  glow(cr, 140, 60, 40, bile, 0.35);
  ellipse(cr, 60, 150, 8, 8);
  set(cr, hex(0x1a2a30));
  cairo_fill(cr);
  polygon(cr, {{52, 160}, {68, 160}, {72, 170}, {48, 170}});
  cairo_fill(cr);
  glow(cr, 60, 156, 14, hex(0x6acbe0), 0.25);
}

void victory(cairo_t* cr, const PaintCut& c) {
  // Dawn breaks over the broken citadel; Tavirna grins, Mel burns gold at her shoulder.
  linear_fill(cr, 0, 0, 0, c.h, {{0, hex(0x2a1a40)}, {0.45, hex(0xe86a4a)}, {0.7, hex(0xffc070)}, {1, hex(0x3a2020)}});
  cairo_rectangle(cr, 0, 0, c.w, c.h);
  cairo_fill(cr);
  for (int i = 0; i < 16; ++i) {
    const double a = pi + i * pi / 15;
    cairo_move_to(cr, 110, c.h * 0.7);
    cairo_line_to(cr, 110 + 700 * std::cos(a), c.h * 0.7 + 700 * std::sin(a));
    cairo_line_to(cr, 110 + 700 * std::cos(a + 0.09), c.h * 0.7 + 700 * std::sin(a + 0.09));
    cairo_close_path(cr);
  }
  cairo_set_source_rgba(cr, 1, 0.95, 0.8, 0.16);
  cairo_fill(cr);
  glow(cr, 110, c.h * 0.72, 90, hex(0xfff0c0), 0.9);
  // the citadel, its towers snapped, smoke rising
  cairo_move_to(cr, 0, c.h);
  cairo_line_to(cr, 0, c.h * 0.74);
  const double tops[][2] = {{30, 0.62}, {55, 0.7}, {90, 0.56}, {120, 0.66}, {150, 0.6}, {190, 0.72}, {240, 0.78}};
  for (const auto& t : tops) {
    cairo_line_to(cr, t[0] - 10, c.h * t[1]);
    cairo_line_to(cr, t[0] + 4, c.h * (t[1] - 0.03));
    cairo_line_to(cr, t[0] + 10, c.h * t[1] + 6);
  }
  cairo_line_to(cr, c.w, c.h * 0.82);
  cairo_line_to(cr, c.w, c.h);
  cairo_close_path(cr);
  set(cr, hex(0x1a0e16));
  cairo_fill(cr);
  for (int i = 0; i < 6; ++i) glow(cr, 90 + i * 6, c.h * 0.55 - i * 22, 22 + i * 5, hex(0x3a2a2e), 0.5);
  cairo_save(cr);
  cairo_translate(cr, c.w * 0.64 - 233 * 0.78, 14);
  cairo_scale(cr, 0.78, 0.78);
  draw_tavirna(cr, Expression::grin);
  cairo_restore(cr);
  glow(cr, c.w * 0.88, 70, 40, hex(0xffd24a), 0.8);
  cairo_save(cr);
  cairo_translate(cr, c.w * 0.88, 70);
  cairo_scale(cr, 0.42, 0.42);
  story_art::draw_mel(cr, 0.3, false);
  cairo_restore(cr);
  frame(cr, c, hex(0xffd24a));
}

}  // namespace

void paint_picture(cairo_t* cr, const PaintCut& c) {
  if (c.table == ImageTable::stage_picture) return victory(cr, c);
  switch (c.index) {
    case 1: return morvane_portrait(cr, c);
    case 9: vision_red_moon(cr, c); break;
    case 10: vision_puppets(cr, c); break;
    case 11: vision_spark(cr, c); break;
    case 12: vision_satchel(cr, c); break;
    case 13: vision_call(cr, c); break;
    default: return paint_placeholder(cr, c);
  }
  frame(cr, c, hex(0x5a1020));
}

}  // namespace tav::assetgen::citadel_art
