// Stage 5's background: the foundry floor seen from above — dark iron deck plates, a molten channel
// down the left, a conveyor down the right, floor gears, casting moulds, pipes and grates. It stays
// darker and calmer than anything that can touch the ship; the embers glow low.
// World height s runs up the stage from the bottom of strip 0 (strip k covers s 120k..120k + 120).
// The map shows strips 0..15 once and then repeats 12..15, so everything that runs the whole way
// (deck, channel, conveyor) repeats every 480 pixels of s, and every placed piece lies wholly within
// s 0..1440 or within the repeating stretch 1440..1920.
#include <array>
#include <cmath>

#include "assetgen/pictures/stage5/foundry_kit.h"

namespace tav::assetgen::foundry {

namespace {

constexpr double period = 480;
constexpr Rgb deck = hex(0x2b2628), deck_line = hex(0x151113), channel_rim = hex(0x3a2c26);

double channel_x(double s) { return 64 + 14 * std::sin(2 * pi * s / period) + 6 * std::sin(4 * pi * s / period + 1.0); }

struct Piece {
  enum Kind { gear_pit, mould, pipe, grate, vat } kind;
  double x, s, size;
};

// Each piece stays inside its stretch: s - size .. s + size within 0..1440 or 1440..1920.
constexpr std::array<Piece, 22> pieces{{
    {Piece::grate, 240, 60, 40},     {Piece::gear_pit, 200, 190, 46}, {Piece::mould, 300, 300, 36},
    {Piece::pipe, 0, 420, 14},       {Piece::gear_pit, 290, 540, 54}, {Piece::vat, 180, 660, 44},
    {Piece::grate, 300, 760, 40},    {Piece::mould, 170, 850, 36},    {Piece::pipe, 0, 960, 14},
    {Piece::gear_pit, 230, 1070, 60}, {Piece::mould, 310, 1180, 34},  {Piece::vat, 190, 1280, 46},
    {Piece::grate, 250, 1385, 36},   {Piece::gear_pit, 220, 1520, 56}, {Piece::mould, 310, 1630, 34},
    {Piece::pipe, 0, 1700, 14},      {Piece::vat, 180, 1800, 44},     {Piece::grate, 300, 1870, 30},
    {Piece::mould, 150, 1590, 30},   {Piece::grate, 160, 1710, 28},   {Piece::gear_pit, 330, 1780, 36},
    {Piece::grate, 120, 480, 30},
}};

void deck_plates(cairo_t* cr, double s0) {
  set(cr, deck);
  cairo_paint(cr);
  // plates 60 px square; a bevel line and rivets at the corners
  for (double x = 0; x <= 480; x += 60) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, 120);
  }
  for (double s = std::floor(s0 / 60) * 60; s <= s0 + 120; s += 60) {
    const double y = s0 + 120 - s;
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, 480, y);
  }
  set(cr, deck_line);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (double x = 0; x <= 480; x += 60)
    for (double s = std::floor(s0 / 60) * 60; s <= s0 + 120; s += 60) {
      const double y = s0 + 120 - s;
      for (auto [dx, dy] : {std::pair{5.0, 5.0}, {-5.0, 5.0}, {5.0, -5.0}, {-5.0, -5.0}}) {
        ellipse(cr, x + dx, y + dy, 1.3, 1.3);
        set(cr, hex(0x463c38));
        cairo_fill(cr);
      }
    }
}

void molten_channel(cairo_t* cr, double s0) {
  cairo_new_path(cr);
  for (int y = 0; y <= 120; y += 4) cairo_line_to(cr, channel_x(s0 + 120 - y) - 20, y);
  for (int y = 120; y >= 0; y -= 4) cairo_line_to(cr, channel_x(s0 + 120 - y) + 20, y);
  cairo_close_path(cr);
  set(cr, channel_rim);
  cairo_fill(cr);
  cairo_new_path(cr);
  for (int y = 0; y <= 120; y += 4) cairo_line_to(cr, channel_x(s0 + 120 - y) - 12, y);
  for (int y = 120; y >= 0; y -= 4) cairo_line_to(cr, channel_x(s0 + 120 - y) + 12, y);
  cairo_close_path(cr);
  linear_fill(cr, 40, 0, 100, 0, {{0, hex(0x5a1a0a)}, {0.5, hex(0x9a3a14)}, {1, hex(0x5a1a0a)}});
  // slow crust floes on the melt, placed by s so they repeat every 480
  for (int i = 0; i < 8; ++i) {
    const double s = i * 60 + 17;
    for (double base = std::floor(s0 / period) * period; base <= s0 + 120 + period; base += period) {
      const double y = s0 + 120 - (base + s);
      if (y < -10 || y > 130) continue;
      ellipse(cr, channel_x(base + s) + (i % 3 - 1) * 4, y, 5, 3);
      set(cr, hex(0x3a1a14), 0.8);
      cairo_fill(cr);
    }
  }
}

void conveyor(cairo_t* cr, double s0) {
  const double x0 = 392, w = 60;
  cairo_rectangle(cr, x0 - 6, 0, w + 12, 120);
  set(cr, hex(0x1c1819));
  cairo_fill(cr);
  cairo_rectangle(cr, x0, 0, w, 120);
  set(cr, hex(0x35302c));
  cairo_fill(cr);
  for (double s = std::floor(s0 / 20) * 20; s <= s0 + 140; s += 20) {
    const double y = s0 + 120 - s;
    cairo_rectangle(cr, x0 + 2, y - 2, w - 4, 4);
  }
  set(cr, hex(0x24201e));
  cairo_fill(cr);
  for (double s = std::floor(s0 / 120) * 120 + 60; s <= s0 + 180; s += 120) {
    const double y = s0 + 120 - s;
    for (double x : {x0 - 3, x0 + w + 3}) {
      ellipse(cr, x, y, 5, 5);
      set(cr, brass_dark);
      cairo_fill(cr);
    }
  }
}

void piece(cairo_t* cr, const Piece& p, double y) {
  const double r = p.size;
  switch (p.kind) {
    case Piece::gear_pit:
      ellipse(cr, p.x, y, r + 6, r + 6);
      set(cr, hex(0x141012));
      cairo_fill(cr);
      gear(cr, p.x, y, r, 16, darker(brass_dark, 0.35), p.s * 0.01, 0.3);
      break;
    case Piece::mould:
      rounded_rect(cr, p.x - r * 1.4, y - r, r * 2.8, r * 2, 4);
      set(cr, hex(0x1e1a1a));
      cairo_fill(cr);
      for (int i = 0; i < 3; ++i) {
        rounded_rect(cr, p.x - r * 1.2 + i * r * 0.85, y - r * 0.7, r * 0.7, r * 1.4, 3);
        set(cr, i == 1 ? hex(0x7a2a10) : hex(0x3a2220));
        cairo_fill(cr);
      }
      glow(cr, p.x, y, r * 0.7, hex(0xff5020), 0.18);
      break;
    case Piece::pipe:
      for (double off : {-8.0, 8.0}) {
        cairo_rectangle(cr, 0, y + off - 5, 480, 10);
        linear_fill(cr, 0, y + off - 5, 0, y + off + 5,
                    {{0, darker(copper, 0.35)}, {0.4, darker(copper, 0.55)}, {1, hex(0x1a1010)}});
      }
      for (double x = 30; x < 480; x += 90) {
        cairo_rectangle(cr, x - 4, y - 15, 8, 30);
        set(cr, darker(brass_dark, 0.3));
        cairo_fill(cr);
      }
      break;
    case Piece::grate:
      rounded_rect(cr, p.x - r, y - r * 0.6, r * 2, r * 1.2, 3);
      set(cr, hex(0x161214));
      cairo_fill(cr);
      glow(cr, p.x, y, r * 0.8, hex(0xff4010), 0.2);
      for (double x = p.x - r + 6; x < p.x + r - 3; x += 7) {
        cairo_move_to(cr, x, y - r * 0.55);
        cairo_line_to(cr, x, y + r * 0.55);
      }
      set(cr, hex(0x2e2828));
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      break;
    case Piece::vat:
      ellipse(cr, p.x, y, r, r);
      set(cr, hex(0x24201f));
      cairo_fill(cr);
      ellipse(cr, p.x, y, r * 0.78, r * 0.78);
      set(cr, hex(0x5a2210));
      cairo_fill(cr);
      glow(cr, p.x, y, r * 0.7, hex(0xff6a20), 0.25);
      cairo_new_path(cr);
      cairo_arc(cr, p.x, y, r * 0.9, 0, 2 * pi);
      set(cr, darker(brass_dark, 0.3));
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      break;
  }
}

}  // namespace

void paint_foundry_strip(cairo_t* cr, const PaintCut& c) {
  const int k = c.index;
  const double s0 = 120.0 * k;
  deck_plates(cr, s0);
  molten_channel(cr, s0);
  conveyor(cr, s0);
  for (const Piece& p : pieces) {
    const double y = s0 + 120 - p.s;
    if (y + p.size + 16 < 0 || y - p.size - 16 > 120) continue;
    piece(cr, p, y);
  }
  // A faint haze keeps the floor well below the sprites in contrast.
  set(cr, hex(0x0c0a0c), 0.22);
  cairo_paint(cr);
}

}  // namespace tav::assetgen::foundry
