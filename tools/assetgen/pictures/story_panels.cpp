// The story's picture panels: each panel is a sky, a place, up to two props and up to two people,
// composed from one table per scene so every panel shows the moment its page tells.
#include <array>
#include <cmath>

#include "assetgen/pictures/characters.h"
#include "assetgen/pictures/story.h"
#include "assetgen/pictures/story_cast.h"

namespace tav::assetgen::story_art {

namespace {

// Sky selects the gradient and extras in sky(); night, storm, citadel and abyss also darken the
// land through dark_sky().
enum class Sky { dawn, day, noon, night, storm, sunset, plateau, canyon, sea, foundry, citadel, abyss, magic };
// Land::festival reuses the harbour and adds bunting; Land::none paints no ground, leaving sky and
// props alone.
enum class Land { none, harbour, roofs, lighthouse, room, plateau, fortress, clouds, fleet, foundry, citadel, festival };
// Each Prop is one overlay from prop(); a panel holds up to two, and paint_panel decides per kind
// whether it goes behind or in front of the land.
enum class Prop { none, red_star, watch, armada, ship, walkers, formation, ring, battleship, crates, brooch, blast, beam,
                  sheep, flares, faces, furnace };

// Who stands in a panel: the heroine and Brassmoor come from the shared portraits, the rest from the cast.
enum class Cast { none, tavirna, brassmoor, other };
// (x, y) is in panel pixels and scale multiplies the drawing; a default Figure has Cast::none and
// figure() skips it.
struct Figure {
  Cast cast = Cast::none;
  Who who = Who::nobody;
  // Read only for Cast::tavirna.
  Expression look = Expression::smile;
  double x = 150, y = 110, scale = 0.6;
};
// Aggregate-initialised in the tables below: a row giving only sky and land leaves both props none
// and both figures empty.
struct Panel {
  Sky sky;
  Land land;
  Prop a = Prop::none, b = Prop::none;
  Figure one{}, two{};
};

// The three builders fill a Figure per cast; brass_captain and bust pass a value-initialised
// Expression, which figure() never reads for those casts.
constexpr Figure her(Expression e, double x, double y, double s) { return {Cast::tavirna, Who::nobody, e, x, y, s}; }
constexpr Figure brass_captain(double x, double y, double s) { return {Cast::brassmoor, Who::nobody, {}, x, y, s}; }
constexpr Figure bust(Who w, double x, double y, double s) { return {Cast::other, w, {}, x, y, s}; }
using E = Expression;
using W = Who;
using P = Prop;

// Each scene's table lists its panels in page order and paint_panel picks one by index, so
// inserting or removing a row shifts every later panel; the declared size is the bound paint_panel
// checks the index against.
constexpr std::array<Panel, 18> opening_panels{{
    {Sky::night, Land::harbour, P::red_star},
    {Sky::night, Land::room, P::red_star, P::none, bust(W::mel, 214, 118, 0.55), her(E::grin, 80, 150, 0.42)},
    {Sky::dawn, Land::harbour},
    {Sky::dawn, Land::harbour, P::ship},
    {Sky::day, Land::harbour, P::none, P::none, bust(W::oda, 150, 100, 0.75)},
    {Sky::day, Land::roofs, P::ship, P::none, bust(W::child, 60, 160, 0.5), bust(W::child, 245, 168, 0.45)},
    {Sky::day, Land::lighthouse, P::brooch, P::none, bust(W::wren, 110, 100, 0.7)},
    {Sky::noon, Land::harbour, P::watch, P::armada},
    {Sky::storm, Land::none, P::armada, P::none, bust(W::herald, 150, 100, 0.8)},
    {Sky::storm, Land::lighthouse, P::blast},
    {Sky::night, Land::none, P::brooch, P::none, her(E::shocked, 110, 110, 0.55), bust(W::mel, 244, 110, 0.5)},
    {Sky::dawn, Land::harbour, P::ship, P::beam, her(E::determined, 90, 100, 0.48)},
    {Sky::dawn, Land::fleet, P::none, P::none, brass_captain(150, 96, 0.62)},
    {Sky::plateau, Land::fortress, P::none, P::none, bust(W::ferrox, 150, 100, 0.72)},
    {Sky::canyon, Land::clouds, P::none, P::none, bust(W::nimbra, 150, 100, 0.72)},
    {Sky::sea, Land::fleet, P::none, P::none, bust(W::tidewrack, 150, 100, 0.7)},
    {Sky::foundry, Land::foundry, P::none, P::none, bust(W::cogsworth, 150, 104, 0.7)},
    {Sky::citadel, Land::citadel, P::none, P::none, bust(W::morvane, 150, 100, 0.72)},
}};

constexpr std::array<Panel, 7> stage1_panels{{
    {Sky::dawn, Land::harbour, P::armada, P::ship},
    {Sky::dawn, Land::none, P::armada, P::none, bust(W::mel, 150, 120, 0.9)},
    {Sky::dawn, Land::harbour, P::none, P::none, her(E::grin, 150, 105, 0.6)},
    {Sky::dawn, Land::fleet, P::armada, P::none, brass_captain(150, 96, 0.62)},
    {Sky::day, Land::harbour, P::none, P::none, bust(W::oda, 100, 110, 0.62), bust(W::child, 232, 150, 0.45)},
    {Sky::magic, Land::none, P::brooch, P::none, her(E::determined, 90, 110, 0.5)},
    {Sky::magic, Land::none, P::brooch, P::none, bust(W::mel, 150, 110, 0.85)},
}};

constexpr std::array<Panel, 10> stage2_panels{{
    {Sky::plateau, Land::fortress, P::ship},
    {Sky::plateau, Land::plateau, P::walkers},
    {Sky::plateau, Land::plateau, P::none, P::none, bust(W::pip, 150, 105, 0.75)},
    {Sky::storm, Land::fortress, P::none, P::none, bust(W::ferrox, 150, 100, 0.72)},
    {Sky::plateau, Land::fortress, P::walkers, P::blast},
    {Sky::plateau, Land::plateau, P::ship, P::none, bust(W::mel, 236, 60, 0.35)},
    {Sky::sunset, Land::fortress, P::flares, P::none, bust(W::ferrox, 200, 100, 0.6)},
    {Sky::plateau, Land::plateau, P::flares, P::none, bust(W::pip, 90, 110, 0.6), bust(W::pip, 232, 140, 0.45)},
    {Sky::storm, Land::plateau, P::walkers, P::blast},
    {Sky::magic, Land::none, P::brooch, P::none, her(E::determined, 90, 110, 0.5), bust(W::mel, 236, 120, 0.5)},
}};

constexpr std::array<Panel, 9> stage3_panels{{
    {Sky::canyon, Land::clouds},
    {Sky::canyon, Land::clouds, P::sheep, P::none, bust(W::lina, 110, 110, 0.7)},
    {Sky::canyon, Land::clouds, P::none, P::none, bust(W::nimbra, 150, 100, 0.72)},
    {Sky::canyon, Land::clouds, P::formation},
    {Sky::canyon, Land::clouds, P::formation, P::sheep},
    {Sky::canyon, Land::clouds, P::ring},
    {Sky::storm, Land::clouds, P::blast, P::none, bust(W::nimbra, 150, 100, 0.72)},
    {Sky::storm, Land::clouds, P::formation, P::blast},
    {Sky::magic, Land::clouds, P::brooch, P::none, her(E::determined, 90, 110, 0.5), bust(W::mel, 236, 120, 0.5)},
}};

constexpr std::array<Panel, 9> stage4_panels{{
    {Sky::sea, Land::fleet, P::battleship},
    {Sky::sea, Land::fleet, P::none, P::none, bust(W::kell, 150, 100, 0.75)},
    {Sky::sea, Land::none, P::ship, P::none, her(E::smile, 150, 105, 0.6)},
    {Sky::storm, Land::fleet, P::none, P::none, bust(W::tidewrack, 150, 100, 0.7)},
    {Sky::storm, Land::fleet, P::battleship},
    {Sky::sea, Land::fleet, P::battleship, P::walkers},
    {Sky::sunset, Land::fleet, P::flares, P::none, bust(W::kell, 80, 120, 0.55)},
    {Sky::storm, Land::fleet, P::battleship, P::blast},
    {Sky::magic, Land::fleet, P::brooch, P::none, her(E::determined, 90, 110, 0.5), bust(W::mel, 236, 120, 0.5)},
}};

constexpr std::array<Panel, 11> stage5_panels{{
    {Sky::foundry, Land::foundry},
    {Sky::foundry, Land::foundry, P::crates},
    {Sky::foundry, Land::foundry, P::none, P::none, bust(W::tock, 150, 110, 0.7)},
    {Sky::foundry, Land::foundry, P::none, P::none, bust(W::cogsworth, 150, 104, 0.7)},
    {Sky::foundry, Land::foundry, P::crates, P::blast},
    {Sky::foundry, Land::foundry, P::ship, P::none, bust(W::tock, 90, 120, 0.55)},
    {Sky::foundry, Land::foundry, P::crates, P::none, bust(W::cogsworth, 200, 104, 0.6)},
    {Sky::foundry, Land::foundry, P::none, P::none, bust(W::tock, 150, 110, 0.7)},
    {Sky::storm, Land::foundry, P::furnace, P::blast},
    {Sky::foundry, Land::foundry, P::furnace, P::none, her(E::wary, 90, 110, 0.5), bust(W::mel, 236, 120, 0.5)},
    {Sky::magic, Land::none, P::brooch, P::none, her(E::determined, 90, 110, 0.5), bust(W::mel, 236, 120, 0.5)},
}};

constexpr std::array<Panel, 12> stage6_panels{{
    {Sky::citadel, Land::citadel, P::red_star},
    {Sky::citadel, Land::citadel, P::none, P::none, bust(W::mel, 150, 115, 0.8)},
    {Sky::citadel, Land::none, P::none, P::none, bust(W::morvane, 150, 105, 0.72)},
    {Sky::abyss, Land::none, P::watch},
    {Sky::citadel, Land::none, P::none, P::none, her(E::resolute, 150, 105, 0.6)},
    {Sky::citadel, Land::citadel, P::faces},
    {Sky::dawn, Land::harbour, P::none, P::none, bust(W::oda, 150, 100, 0.72)},
    {Sky::night, Land::lighthouse, P::beam, P::none, bust(W::wren, 100, 110, 0.6)},
    {Sky::abyss, Land::citadel, P::faces, P::blast},
    {Sky::abyss, Land::none, P::none, P::none, bust(W::morvane, 150, 105, 0.85)},
    {Sky::abyss, Land::none, P::brooch},
    {Sky::abyss, Land::none, P::beam, P::none, her(E::determined, 96, 110, 0.5), bust(W::mel, 236, 118, 0.5)},
}};

constexpr std::array<Panel, 8> epilogue_panels{{
    {Sky::dawn, Land::harbour, P::blast},
    {Sky::dawn, Land::harbour, P::ship},
    {Sky::day, Land::festival, P::none, P::none, bust(W::oda, 80, 120, 0.55), bust(W::child, 222, 150, 0.45)},
    {Sky::sunset, Land::lighthouse, P::none, P::none, bust(W::wren, 86, 108, 0.58), her(E::grin, 214, 112, 0.48)},
    {Sky::day, Land::festival, P::sheep, P::none, bust(W::pip, 70, 126, 0.45), bust(W::lina, 232, 124, 0.45)},
    {Sky::day, Land::harbour, P::none, P::none, bust(W::tock, 150, 110, 0.65)},
    {Sky::sunset, Land::harbour, P::none, P::none, brass_captain(150, 96, 0.6)},
    {Sky::sunset, Land::lighthouse, P::none, P::none, her(E::smile, 100, 110, 0.5), bust(W::mel, 222, 112, 0.5)},
}};

// Indexed by the scene number passed to paint_panel: 0 opening, 1 to 6 the stages, 7 the epilogue;
// scene must lie in 0..7.
constexpr std::array<std::span<const Panel>, 8> panels_by_scene{{
    opening_panels, stage1_panels, stage2_panels, stage3_panels, stage4_panels, stage5_panels, stage6_panels,
    epilogue_panels,
}};

// Outline colour for every landscape and prop shape in this file.
constexpr Rgb ink = hex(0x14101c);

// ---- skies ---------------------------------------------------------------------------------------

void sky(cairo_t* cr, Sky s, double w, double h) {
  // The rectangle covers the whole panel and linear_fill paints it top to bottom; dawn, for
  // example, runs from deep blue through orange at 55% to pale gold at the bottom.
  cairo_rectangle(cr, 0, 0, w, h);
  switch (s) {
    case Sky::dawn: linear_fill(cr, 0, 0, 0, h, {{0, hex(0x3a3a7a)}, {0.55, hex(0xff9a5a)}, {1, hex(0xffd8a0)}}); break;
    case Sky::day: linear_fill(cr, 0, 0, 0, h, {{0, hex(0x3a8ad8)}, {1, hex(0xbfe8ff)}}); break;
    case Sky::noon: linear_fill(cr, 0, 0, 0, h, {{0, hex(0x6a1a2a)}, {0.6, hex(0xd8603a)}, {1, hex(0xffc080)}}); break;
    case Sky::night: linear_fill(cr, 0, 0, 0, h, {{0, hex(0x080c24)}, {1, hex(0x24305a)}}); break;
    case Sky::storm: linear_fill(cr, 0, 0, 0, h, {{0, hex(0x1a1424)}, {0.7, hex(0x5a2a2a)}, {1, hex(0x8a4a2a)}}); break;
    case Sky::sunset: linear_fill(cr, 0, 0, 0, h, {{0, hex(0x2a2a6a)}, {0.6, hex(0xff7a4a)}, {1, hex(0xffc080)}}); break;
    case Sky::plateau: linear_fill(cr, 0, 0, 0, h, {{0, hex(0x4a7aa8)}, {0.6, hex(0xe8c890)}, {1, hex(0xf0dcb0)}}); break;
    case Sky::canyon: linear_fill(cr, 0, 0, 0, h, {{0, hex(0x2a1a5a)}, {0.5, hex(0x8a6ad8)}, {1, hex(0xd8e4ff)}}); break;
    case Sky::sea: linear_fill(cr, 0, 0, 0, h, {{0, hex(0x1a2a5a)}, {0.6, hex(0x5a7aa8)}, {1, hex(0xc8d8e8)}}); break;
    case Sky::foundry: linear_fill(cr, 0, 0, 0, h, {{0, hex(0x2a1410)}, {0.6, hex(0xa84a1a)}, {1, hex(0xffa040)}}); break;
    case Sky::citadel: linear_fill(cr, 0, 0, 0, h, {{0, hex(0x0a0608)}, {0.6, hex(0x3a0a14)}, {1, hex(0x5a1a1a)}}); break;
    case Sky::abyss: linear_fill(cr, 0, 0, 0, h, {{0, hex(0x020204)}, {1, hex(0x0e1a0e)}}); break;
    case Sky::magic: linear_fill(cr, 0, 0, 0, h, {{0, hex(0x1a2a5a)}, {1, hex(0x2a8aa8)}}); break;
  }
  // The seed depends only on the sky kind, so every panel with the same sky gets the same scatter
  // of stars, clouds or sparks.
  Rng rng(static_cast<std::uint64_t>(s) + 11);
  switch (s) {
    case Sky::night:
    case Sky::abyss:
    case Sky::citadel:
    case Sky::magic:
      // Forty stars in the top 70%, radius 0.6 to 1.8; the abyss dims them to 0.25 and magic tints
      // them pale cyan.
      for (int i = 0; i < 40; ++i) {
        double x = rng.range(0, w), y = rng.range(0, h * 0.7), r = rng.range(0.6, 1.8);
        ellipse(cr, x, y, r, r);
        set(cr, s == Sky::magic ? hex(0xd0ffff) : Rgb{1, 1, 1}, s == Sky::abyss ? 0.25 : 0.7);
        cairo_fill(cr);
      }
      if (s == Sky::magic)
        for (int i = 0; i < 12; ++i) glow(cr, rng.range(0, w), rng.range(0, h), rng.range(10, 30), hex(0x8af0ff), 0.35);
      if (s == Sky::abyss) glow(cr, w / 2, h * 0.9, w * 0.6, hex(0x4aff4a), 0.18);
      break;
    case Sky::dawn:
    // One warm glow at 70% across and 62% down for a low sun.
    case Sky::sunset: glow(cr, w * 0.7, h * 0.62, h * 0.5, hex(0xfff0c0), 0.8); break;
    case Sky::day:
    case Sky::plateau:
    case Sky::sea:
      // A sun glow near the top-left corner, then four clouds in the upper 40%, each four puffs 14
      // apart with every second puff raised 6.
      glow(cr, w * 0.15, h * 0.15, 40, hex(0xffffe0), 0.9);
      for (int i = 0; i < 4; ++i) {
        double x = rng.range(20, w - 20), y = rng.range(15, h * 0.4);
        for (int k = 0; k < 4; ++k) {
          ellipse(cr, x + k * 14 - 20, y - (k % 2) * 6, 16, 10);
          set(cr, Rgb{1, 1, 1}, 0.75);
          cairo_fill(cr);
        }
      }
      break;
    case Sky::storm:
    case Sky::noon:
      // Six dark glows in the upper half read as heavy cloud.
      for (int i = 0; i < 6; ++i) glow(cr, rng.range(0, w), rng.range(0, h * 0.5), rng.range(30, 60), hex(0x1a1018), 0.5);
      break;
    case Sky::foundry:
      // Thirty small orange glows scattered over the whole panel as sparks.
      for (int i = 0; i < 30; ++i) glow(cr, rng.range(0, w), rng.range(0, h), rng.range(1.5, 3.5), hex(0xffc060), 0.9);
      break;
    default: break;
  }
}

// ---- places --------------------------------------------------------------------------------------

void sea_band(cairo_t* cr, double w, double h, double top, Rgb a, Rgb b) {
  cairo_rectangle(cr, 0, top, w, h - top);
  linear_fill(cr, 0, top, 0, h, {{0, a}, {1, b}});
  // Fourteen faint streaks placed by modular arithmetic rather than Rng: streak 3 sits at x = 183
  // mod w, y = top + 6 + (39 mod (h − top − 6)), 18 + 21 = 39 long. h − top − 6 must truncate to
  // at least 1 for the modulo.
  for (int i = 0; i < 14; ++i) {
    cairo_rectangle(cr, (i * 61) % static_cast<int>(w), top + 6 + (i * 13) % static_cast<int>(h - top - 6), 18 + (i * 7) % 24, 2);
    set(cr, Rgb{1, 1, 1}, 0.35);
    cairo_fill(cr);
  }
}

// Houses every 26 px from x0 while x is below x1, 24 wide so 2 px gaps, heights 22 to 40 from an
// Rng seeded by x0 and base, so a row comes out the same each time. Above dim 0.4 the windows turn
// yellow, so dark panels (dim 0.5) and a back row at 0.15 + 0.5 show lit windows.
void houses(cairo_t* cr, double x0, double x1, double base, double dim) {
  Rng rng(static_cast<std::uint64_t>(x0 * 7 + base));
  const Rgb walls[] = {hex(0xf4e0c0), hex(0xd8f0f0), hex(0xffd0b0), hex(0xe0e8ff)};
  const Rgb roofs[] = {hex(0xd0503a), hex(0x2a8a9c), hex(0xe8903a), hex(0x5a6ab0)};
  for (double x = x0; x < x1; x += 26) {
    double hh = rng.range(22, 40), ww = 24;
    rounded_rect(cr, x, base - hh, ww, hh, 2);
    shade_fill(cr, darker(walls[static_cast<int>(x) % 4], dim), x, base - hh, ww, hh, 1.2, ink);
    polygon(cr, {{x - 3, base - hh}, {x + ww / 2, base - hh - 14}, {x + ww + 3, base - hh}});
    shade_fill(cr, darker(roofs[static_cast<int>(x / 26) % 4], dim), x - 3, base - hh - 14, ww + 6, 14, 1.2, ink);
    cairo_rectangle(cr, x + 8, base - hh + 8, 7, 8);
    set(cr, dim > 0.4 ? hex(0xffd060) : hex(0x3a5a7a));
    cairo_fill(cr);
  }
}

// Tower 120 tall narrowing from 28 to 18 across, topped by a lamp room from base − 140 to base −
// 120 and a roof peaking at base − 154; the lamp room colour is never darkened, so it stays bright
// on dark panels.
void lighthouse_tower(cairo_t* cr, double x, double base, double dim) {
  polygon(cr, {{x - 14, base}, {x - 9, base - 120}, {x + 9, base - 120}, {x + 14, base}});
  shade_fill(cr, darker(hex(0xf4f4f4), dim), x - 14, base - 120, 28, 120, 1.6, ink);
  // Three red bands 16 tall, each 36 higher than the last and inset 1.5 more per side to follow
  // the taper.
  for (int i = 0; i < 3; ++i) {
    polygon(cr, {{x - 13 + i * 1.5, base - 20 - i * 36}, {x - 12 + i * 1.5, base - 36 - i * 36},
                 {x + 12 - i * 1.5, base - 36 - i * 36}, {x + 13 - i * 1.5, base - 20 - i * 36}});
    set(cr, darker(hex(0xd0403a), dim));
    cairo_fill(cr);
  }
  rounded_rect(cr, x - 12, base - 140, 24, 20, 4);
  shade_fill(cr, hex(0xffe08a), x - 12, base - 140, 24, 20, 1.4, ink);
  polygon(cr, {{x - 14, base - 140}, {x, base - 154}, {x + 14, base - 140}});
  shade_fill(cr, darker(hex(0xd0403a), dim), x - 14, base - 154, 28, 14, 1.4, ink);
}

// Paints the ground layer; dark = true darkens the scenery colours by 0.5 through dim. Some pieces
// use fixed colours and stay undimmed, such as the lighthouse lamp, fortress cannons, foundry
// windows, the room and the citadel.
void land(cairo_t* cr, Land l, double w, double h, bool dark) {
  const double dim = dark ? 0.5 : 0.0;
  switch (l) {
    // Sea from 72% down, houses over the left 45% standing at 74%, and three boats on the right,
    // each 40 further right and 8 lower.
    case Land::harbour:
      sea_band(cr, w, h, h * 0.72, darker(hex(0x2a9aa4), dim), darker(hex(0x0c3a48), dim));
      houses(cr, 0, w * 0.45, h * 0.74, dim);
      for (int i = 0; i < 3; ++i) {  // boats
        double x = w * 0.55 + i * 40, y = h * 0.82 + i * 8;
        polygon(cr, {{x, y}, {x + 26, y}, {x + 20, y + 8}, {x + 6, y + 8}});
        shade_fill(cr, darker(hex(0xf4e8d0), dim), x, y, 26, 8, 1.2, ink);
        polygon(cr, {{x + 12, y - 22}, {x + 12, y}, {x + 24, y - 2}});
        set(cr, darker(hex(0xfff4e0), dim));
        cairo_fill(cr);
      }
      break;
    case Land::roofs:
      // The first row spans past both edges with its base on the bottom edge; the second, dimmed a
      // further 0.15, stands at 86% and is painted over it. A strung line and seven alternating
      // pink and blue banners at 66% follow.
      houses(cr, -10, w + 10, h, dim);
      houses(cr, 5, w, h * 0.86, 0.15 + dim);
      cairo_move_to(cr, 0, h * 0.62);
      cairo_curve_to(cr, w * 0.3, h * 0.7, w * 0.6, h * 0.7, w, h * 0.6);
      set(cr, ink, 0.6);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      for (int i = 0; i < 7; ++i) {
        cairo_rectangle(cr, 20 + i * 40, h * 0.66, 12, 16);
        set(cr, i % 2 ? hex(0xff8a8a) : hex(0x8ad8ff));
        cairo_fill(cr);
      }
      break;
    case Land::lighthouse:
      // Sea from 80%, a green headland rising on the right from 55% across, and the tower at 82%
      // across standing at 72% down.
      sea_band(cr, w, h, h * 0.8, darker(hex(0x2a8a94), dim), darker(hex(0x0c3a48), dim));
      cairo_move_to(cr, w * 0.55, h);
      cairo_curve_to(cr, w * 0.6, h * 0.8, w * 0.75, h * 0.7, w, h * 0.68);
      cairo_line_to(cr, w, h);
      cairo_close_path(cr);
      shade_fill(cr, darker(hex(0x6a7a5a), dim), w * 0.55, h * 0.68, w * 0.45, h * 0.32, 1.6, ink);
      lighthouse_tower(cr, w * 0.82, h * 0.72, dim);
      break;
    case Land::room: {
      // The room replaces the sky: the first fill covers the whole panel, then an even-odd fill of
      // the panel plus the 62-radius circle at (72%, 36%) paints a second wall tone everywhere
      // except inside the window.
      cairo_rectangle(cr, 0, 0, w, h);
      set(cr, hex(0x2a2038));
      cairo_fill(cr);
      cairo_rectangle(cr, 0, 0, w, h);
      cairo_arc_negative(cr, w * 0.72, h * 0.36, 62, 2 * pi, 0);
      set(cr, hex(0x3a2e4a));
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      cairo_fill(cr);
      // The fill rule is context state, so it goes back to winding before the later fills.
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      cairo_new_path(cr);
      // Window frame ring, then a cross of bars through its centre.
      cairo_arc(cr, w * 0.72, h * 0.36, 62, 0, 2 * pi);
      set(cr, hex(0x8a6a3a));
      cairo_set_line_width(cr, 6);
      cairo_stroke(cr);
      cairo_move_to(cr, w * 0.72 - 62, h * 0.36);
      cairo_line_to(cr, w * 0.72 + 62, h * 0.36);
      cairo_move_to(cr, w * 0.72, h * 0.36 - 62);
      cairo_line_to(cr, w * 0.72, h * 0.36 + 62);
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
      // The bed starts 20 past the left edge and its 60 height at 78% down reaches below the
      // bottom edge.
      rounded_rect(cr, -20, h * 0.78, w * 0.6, 60, 10);  // the bed
      shade_fill(cr, hex(0x2fa7b5), -20, h * 0.78, w * 0.6, 60, 1.6, ink);
      break;
    }
    case Land::plateau:
    case Land::fortress: {
      // Plateau and fortress share the rust ridge and sand strip; the fortress adds walls, towers
      // and cannons on top.
      const Rgb sand = darker(hex(0xd8b070), dim), rust = darker(hex(0xa8582a), dim);
      cairo_move_to(cr, 0, h * 0.7);
      // The ridge steps across in sixths with heights from (i × 5) % 3, which gives 0, 2, 1, 0, 2,
      // 1, 0 for i = 0..6, i.e. 62%, 74%, 68% and so on.
      for (int i = 0; i <= 6; ++i) cairo_line_to(cr, i * w / 6, h * (0.62 + 0.06 * ((i * 5) % 3)));
      cairo_line_to(cr, w, h);
      cairo_line_to(cr, 0, h);
      cairo_close_path(cr);
      shade_fill(cr, rust, 0, h * 0.6, w, h * 0.4, 1.6, ink);
      cairo_rectangle(cr, 0, h * 0.86, w, h * 0.14);
      // The sand strip passes 0 where other shapes pass an outline width.
      shade_fill(cr, sand, 0, h * 0.86, w, h * 0.14, 0);
      if (l == Land::fortress) {
        const Rgb stone = darker(hex(0x8a7a5a), dim);
        cairo_rectangle(cr, 0, h * 0.5, w, h * 0.22);
        shade_fill(cr, stone, 0, h * 0.5, w, h * 0.22, 1.6, ink);
        // Crenellations: 14-wide blocks every 24 px along the wall top at 46%.
        for (double x = 0; x < w; x += 24) {
          cairo_rectangle(cr, x, h * 0.46, 14, h * 0.05);
          shade_fill(cr, stone, x, h * 0.46, 14, h * 0.05, 1.2, ink);
        }
        // Towers at 15% and 85% across, each with a pointed olive roof.
        for (double x : {w * 0.15, w * 0.85}) {
          cairo_rectangle(cr, x - 18, h * 0.3, 36, h * 0.42);
          shade_fill(cr, darker(stone, 0.1), x - 18, h * 0.3, 36, h * 0.42, 1.6, ink);
          polygon(cr, {{x - 22, h * 0.3}, {x, h * 0.18}, {x + 22, h * 0.3}});
          shade_fill(cr, darker(hex(0x5a6a3a), dim), x - 22, h * 0.18, 44, h * 0.12, 1.4, ink);
        }
        // Cannons every 44 px from 30% of the width, stopping before 75%.
        for (double x = w * 0.3; x < w * 0.75; x += 44) {  // wall cannons
          rounded_rect(cr, x, h * 0.56, 26, 9, 4);
          shade_fill(cr, hex(0x4a4a50), x, h * 0.56, 26, 9, 1.2, ink);
        }
      }
      break;
    }
    case Land::clouds: {
      // A fixed seed keeps the cloud pillars identical on every cloud panel.
      Rng rng(7);
      // Two layers of four rounded pillars, one per quarter jittered ±20; the second layer starts
      // 20% lower and is mixed halfway toward lavender. Each pillar's path runs 10 past the bottom
      // edge.
      for (int layer = 0; layer < 2; ++layer)
        for (int i = 0; i < 4; ++i) {
          double x = (i + 0.5) * w / 4 + rng.range(-20, 20), top = h * (0.35 + 0.2 * layer) + rng.range(-10, 20);
          rounded_rect(cr, x - 26, top, 52, h - top + 10, 24);
          shade_fill(cr, darker(mix(hex(0xf4f4ff), hex(0xb8a8f0), layer * 0.5), dim), x - 26, top, 52, h - top, 0);
        }
      // A solid violet strip over the bottom 10% covers the pillars' feet.
      cairo_rectangle(cr, 0, h * 0.9, w, h * 0.1);
      set(cr, darker(hex(0x4a2a8a), dim));
      cairo_fill(cr);
      break;
    }
    case Land::fleet:
      // Sea from 68% and three grey hulls 100 apart, the middle one 6 lower, each with a small
      // bridge.
      sea_band(cr, w, h, h * 0.68, darker(hex(0x1a3a6a), dim), darker(hex(0x0a1a34), dim));
      for (int i = 0; i < 3; ++i) {
        double x = 20 + i * 100, y = h * 0.66 + (i % 2) * 6, len = 70;
        polygon(cr, {{x, y}, {x + len, y}, {x + len - 10, y + 12}, {x + 8, y + 12}});
        shade_fill(cr, darker(hex(0x7a8698), dim), x, y, len, 12, 1.2, ink);
        cairo_rectangle(cr, x + 24, y - 12, 18, 12);
        shade_fill(cr, darker(hex(0x8a96a8), dim), x + 24, y - 12, 18, 12, 1.2, ink);
      }
      break;
    case Land::foundry: {
      const Rgb b = darker(hex(0x8a5a2a), dim);
      // Five buildings every 66 px from −10, tops at 30%, 38% or 46% by i % 3, each with a
      // chimney, a smoke glow above it and three lit windows.
      for (int i = 0; i < 5; ++i) {
        double x = i * 66 - 10, top = h * (0.3 + 0.08 * (i % 3));
        cairo_rectangle(cr, x, top, 48, h - top);
        shade_fill(cr, b, x, top, 48, h - top, 1.6, ink);
        cairo_rectangle(cr, x + 16, top - 30, 12, 30);
        shade_fill(cr, darker(b, 0.2), x + 16, top - 30, 12, 30, 1.2, ink);
        glow(cr, x + 22, top - 36, 14, hex(0x5a4a40), 0.6);
        for (int k = 0; k < 3; ++k) {
          cairo_rectangle(cr, x + 8 + k * 12, top + 16, 7, 12);
          set(cr, hex(0xffb040));
          cairo_fill(cr);
        }
      }
      // A thick copper stroke slanting from 80% down on the left to 74% on the right.
      cairo_move_to(cr, 0, h * 0.8);
      cairo_line_to(cr, w, h * 0.74);
      set(cr, darker(hex(0xc07a3a), dim));
      cairo_set_line_width(cr, 10);
      cairo_stroke(cr);
      break;
    }
    case Land::citadel: {
      const Rgb stone = hex(0x140c12);
      // Seven spires 48 apart with tops at 20% + 10% × ((i × 3) % 4), i.e. 20, 50, 40, 30, 20, 50,
      // 40%, each with three red windows down its middle.
      for (int i = 0; i < 7; ++i) {
        double x = i * 48 - 10, top = h * (0.2 + 0.1 * ((i * 3) % 4));
        polygon(cr, {{x, h}, {x + 8, top + 20}, {x + 18, top}, {x + 28, top + 20}, {x + 36, h}});
        shade_fill(cr, stone, x, top, 36, h - top, 1.4, hex(0x3a0a14));
        for (int k = 0; k < 3; ++k) {
          rounded_rect(cr, x + 14, top + 40 + k * 30, 8, 12, 4);
          set(cr, hex(0xff2a3a), 0.9);
          cairo_fill(cr);
        }
      }
      // A green glow rising from the bottom centre.
      glow(cr, w / 2, h, w * 0.5, hex(0x6aff4a), 0.3);
      break;
    }
    case Land::festival:
      // Reuses the harbour with the same darkness, then strings bunting over it.
      land(cr, Land::harbour, w, h, dark);
      // Two strands 30 apart whose control points sag to 50 + 30·row; nine pennants follow a sine
      // sag of up to 26 below the strand's end height. The colour index (i + row) % 4 shifts the
      // second row's colours by one.
      for (int row = 0; row < 2; ++row) {
        cairo_move_to(cr, 0, 20 + row * 30);
        cairo_curve_to(cr, w * 0.3, 50 + row * 30, w * 0.7, 50 + row * 30, w, 20 + row * 30);
        set(cr, ink, 0.6);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        for (int i = 1; i < 10; ++i) {
          double x = i * w / 10, y = 20 + row * 30 + 26 * std::sin(pi * i / 10);
          polygon(cr, {{x - 6, y}, {x + 6, y}, {x, y + 12}});
          const Rgb flags[] = {hex(0xff5a5a), hex(0xffd24a), hex(0x4ad8a8), hex(0x6aa8ff)};
          set(cr, flags[(i + row) % 4]);
          cairo_fill(cr);
        }
      }
      break;
    default: break;
  }
}

// ---- props ---------------------------------------------------------------------------------------

void airship(cairo_t* cr, double x, double y, double s) {
  // Gold airship centred at (x, y); s scales the geometry and the rib width, while the outline
  // widths passed to shade_fill stay fixed.
  ellipse(cr, x, y, 34 * s, 13 * s);
  shade_fill(cr, hex(0xc9a040), x - 34 * s, y - 13 * s, 68 * s, 26 * s, 1.4, ink);
  // Three vertical ribs 14·s apart across the envelope, stroked together.
  for (int i = -1; i <= 1; ++i) {
    cairo_move_to(cr, x + i * 14 * s, y - 12 * s);
    cairo_line_to(cr, x + i * 14 * s, y + 12 * s);
  }
  set(cr, hex(0x7a5a20));
  cairo_set_line_width(cr, 1.2 * s);
  cairo_stroke(cr);
  rounded_rect(cr, x - 12 * s, y + 13 * s, 24 * s, 8 * s, 3 * s);
  shade_fill(cr, hex(0x5a4030), x - 12 * s, y + 13 * s, 24 * s, 8 * s, 1.2, ink);
  // A gold propeller star at the tail, 36·s right of centre.
  star(cr, x + 36 * s, y, 7 * s, 5 * s, 8);
  shade_fill(cr, hex(0xe8c050), x + 29 * s, y - 7 * s, 14 * s, 14 * s, 1, ink);
}

void courier_ship(cairo_t* cr, double x, double y, double s) {
  // Drawn nose up around (x, y): engine glow below, two teal wings, a white hull spanning x ± 7·s
  // and y ± 30·s, a cyan canopy and orange struts from hull to wing tips.
  glow(cr, x, y + 30 * s, 26 * s, hex(0x8ff4ff), 0.7);
  polygon(cr, {{x - 3 * s, y - 6 * s}, {x - 30 * s, y + 16 * s}, {x - 28 * s, y + 24 * s}, {x - 4 * s, y + 20 * s}});
  shade_fill(cr, hex(0x2fa7b5), x - 30 * s, y - 6 * s, 30 * s, 30 * s, 1.4, ink);
  polygon(cr, {{x + 3 * s, y - 6 * s}, {x + 30 * s, y + 16 * s}, {x + 28 * s, y + 24 * s}, {x + 4 * s, y + 20 * s}});
  shade_fill(cr, hex(0x2fa7b5), x, y - 6 * s, 30 * s, 30 * s, 1.4, ink);
  mirrored_polygon(cr, x, {{0, y - 30 * s}, {4 * s, y - 20 * s}, {7 * s, y}, {7 * s, y + 22 * s}, {4 * s, y + 30 * s}});
  shade_fill(cr, hex(0xeef3f8), x - 7 * s, y - 30 * s, 14 * s, 60 * s, 1.5, ink);
  ellipse(cr, x, y - 10 * s, 3.5 * s, 8 * s);
  set(cr, hex(0x6fe0ff));
  cairo_fill(cr);
  cairo_move_to(cr, x - 6 * s, y + 4 * s);
  cairo_line_to(cr, x - 26 * s, y + 18 * s);
  cairo_move_to(cr, x + 6 * s, y + 4 * s);
  cairo_line_to(cr, x + 26 * s, y + 18 * s);
  set(cr, hex(0xff8a3d));
  cairo_set_line_width(cr, 2.5 * s);
  cairo_stroke(cr);
}

void walker(cairo_t* cr, double x, double base, double s) {
  // Stands on `base`: each leg runs hip (±10·s, −40·s), knee (±26·s, −20·s), foot (±20·s, 0); then
  // a body box 28·s tall, a gun to the right and a red eye glow on the left.
  for (int side : {-1, 1}) {
    cairo_move_to(cr, x + side * 10 * s, base - 40 * s);
    cairo_line_to(cr, x + side * 26 * s, base - 20 * s);
    cairo_line_to(cr, x + side * 20 * s, base);
    set(cr, hex(0x4a4238));
    cairo_set_line_width(cr, 6 * s);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
  rounded_rect(cr, x - 24 * s, base - 64 * s, 48 * s, 28 * s, 8 * s);
  shade_fill(cr, hex(0x9a6a3a), x - 24 * s, base - 64 * s, 48 * s, 28 * s, 1.6, ink);
  rounded_rect(cr, x + 14 * s, base - 56 * s, 26 * s, 7 * s, 3 * s);
  shade_fill(cr, hex(0x4a4a50), x + 14 * s, base - 56 * s, 26 * s, 7 * s, 1.2, ink);
  glow(cr, x - 10 * s, base - 54 * s, 6 * s, hex(0xff5a2a), 0.9);
}

// `held`: someone in the panel holds the brooch, so it sits low, in front of them.
void prop(cairo_t* cr, Prop p, double w, double h, bool held = false) {
  // Paints one prop in panel coordinates: positions are fractions of w and h while most sizes are
  // fixed pixels. Prop::none and unlisted kinds paint nothing.
  switch (p) {
    // A glowing red star in the upper right at (72%, 20%) with a pale centre.
    case Prop::red_star:
      glow(cr, w * 0.72, h * 0.2, 46, hex(0xff2a3a), 0.7);
      star(cr, w * 0.72, h * 0.2, 14, 10, 12);
      shade_fill(cr, hex(0xff5a4a), w * 0.72 - 14, h * 0.2 - 14, 28, 28, 1.2, hex(0x5a0a14));
      ellipse(cr, w * 0.72, h * 0.2, 4, 4);
      set(cr, Rgb{1, 1, 0.8});
      cairo_fill(cr);
      break;
    case Prop::watch: {
      // The cracked watch face at (50%, 34%), radius 62.
      const double cx = w * 0.5, cy = h * 0.34, r = 62;
      glow(cr, cx, cy, r * 1.6, hex(0xff3a2a), 0.5);
      ellipse(cr, cx, cy, r, r);
      shade_fill(cr, hex(0xd8b050), cx - r, cy - r, 2 * r, 2 * r, 3, ink);
      ellipse(cr, cx, cy, r - 9, r - 9);
      set(cr, hex(0x120810));
      cairo_fill(cr);
      // Twelve ticks every 30°, each from radius 48 to 40 (r − 14 to r − 22), stroked together in
      // red.
      for (int i = 0; i < 12; ++i) {
        double a = i * pi / 6;
        cairo_move_to(cr, cx + (r - 14) * std::cos(a), cy + (r - 14) * std::sin(a));
        cairo_line_to(cr, cx + (r - 22) * std::cos(a), cy + (r - 22) * std::sin(a));
      }
      set(cr, hex(0xff5a3a));
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      // Two gold hands from the centre, then a green zigzag crack from upper left to lower right.
      cairo_move_to(cr, cx, cy);
      cairo_line_to(cr, cx + 30, cy - 24);
      cairo_move_to(cr, cx, cy);
      cairo_line_to(cr, cx - 6, cy - 40);
      set(cr, hex(0xffd080));
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      cairo_move_to(cr, cx - 30, cy - 50);  // a crack of darkness
      cairo_line_to(cr, cx - 10, cy - 20);
      cairo_line_to(cr, cx - 22, cy + 4);
      cairo_line_to(cr, cx + 4, cy + 40);
      set(cr, hex(0x6aff4a), 0.9);
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
      break;
    }
    case Prop::armada:
      // Six airships: x = 30 + 52i + 10(i % 2) gives 30, 92, 134, 196, 238, 300; heights cycle
      // 52%, 60%, 68% and sizes alternate 0.55 and 0.65.
      for (int i = 0; i < 6; ++i) airship(cr, 30 + i * 52 + (i % 2) * 10, h * (0.52 + 0.08 * (i % 3)), 0.55 + 0.1 * (i % 2));
      break;
    case Prop::ship:
      // The courier at (62%, 38%) scaled 1.3, with Mel at 0.3 scale and flap −0.3 flying beside
      // it; save/restore keeps that transform from reaching later props.
      courier_ship(cr, w * 0.62, h * 0.38, 1.3);
      cairo_save(cr);
      cairo_translate(cr, w * 0.62 + 52, h * 0.3);
      cairo_scale(cr, 0.3, 0.3);
      draw_mel(cr, -0.3);
      cairo_restore(cr);
      break;
    case Prop::walkers:
      // Three walkers 100 apart; the middle one is larger (0.9 + 0.3 = 1.2) and stands 4% lower.
      for (int i = 0; i < 3; ++i) walker(cr, 50 + i * 100, h * (0.86 + 0.04 * (i % 2)), 0.9 + 0.3 * (i == 1));
      break;
    case Prop::formation:
      for (int i = 0; i < 7; ++i) {
        // Seven flyers in a V: i = 3 is the point at 20% down, and each step away moves 30
        // sideways and 16 lower.
        double x = w / 2 + (i - 3) * 30, y = h * 0.2 + std::abs(i - 3) * 16;
        polygon(cr, {{x, y - 8}, {x + 12, y + 6}, {x, y + 2}, {x - 12, y + 6}});
        shade_fill(cr, hex(0xf4f6ff), x - 12, y - 8, 24, 14, 1.2, hex(0x3a2a6a));
        glow(cr, x, y + 6, 5, hex(0x8ac8ff), 0.8);
      }
      break;
    case Prop::ring:
      // Clears any leftover path so only the ring's two arcs are filled.
      cairo_new_path(cr);
      cairo_save(cr);
      cairo_translate(cr, w / 2, h * 0.36);
      // The 0.45 vertical scale turns the circles into ellipses; the inner arc runs the other way,
      // so under the winding rule it cuts a hole.
      cairo_scale(cr, 1, 0.45);
      cairo_arc(cr, 0, 0, 100, 0, 2 * pi);
      cairo_arc_negative(cr, 0, 0, 70, 2 * pi, 0);
      // Paths are kept in device space, so restoring the matrix keeps the squashed shape while
      // shade_fill outlines it with an unsquashed pen.
      cairo_restore(cr);
      shade_fill(cr, hex(0xd8dcf0), w / 2 - 100, h * 0.36 - 45, 200, 90, 2, hex(0x3a2a6a));
      // Eight lights at 45° steps on radii 85 across and 38 up and down, the middle of the band:
      // 85 lies halfway between 70 and 100, and 85 × 0.45 ≈ 38.
      for (int i = 0; i < 8; ++i) glow(cr, w / 2 + 85 * std::cos(i * pi / 4), h * 0.36 + 38 * std::sin(i * pi / 4), 6, hex(0x6ae0ff), 0.9);
      break;
    case Prop::battleship: {
      // The hull spans the width less 10 each side at 60% down; four turrets 60 apart with
      // barrels, a central bridge, then six white glows along the waterline 44 below the deck.
      const double y = h * 0.6;
      polygon(cr, {{10, y}, {w - 10, y}, {w - 40, y + 40}, {40, y + 40}});
      shade_fill(cr, hex(0x7a8698), 10, y, w - 20, 40, 2, ink);
      for (int i = 0; i < 4; ++i) {
        rounded_rect(cr, 40 + i * 60, y - 16, 34, 16, 5);
        shade_fill(cr, hex(0x5a6678), 40 + i * 60, y - 16, 34, 16, 1.4, ink);
        rounded_rect(cr, 60 + i * 60, y - 12, 26, 5, 2);
        set(cr, hex(0x3a4250));
        cairo_fill(cr);
      }
      cairo_rectangle(cr, w * 0.45, y - 56, 30, 40);
      shade_fill(cr, hex(0x8a96a8), w * 0.45, y - 56, 30, 40, 1.6, ink);
      for (int i = 0; i < 6; ++i) glow(cr, 30 + i * 50, y + 44, 14, Rgb{1, 1, 1}, 0.6);
      break;
    }
    case Prop::crates:
      // Four crates 70 apart, every other one 16 lower, each marked with a clock face with two red
      // hands.
      for (int i = 0; i < 4; ++i) {
        double x = 20 + i * 70, y = h * 0.62 + (i % 2) * 16;
        rounded_rect(cr, x, y, 46, 40, 4);
        shade_fill(cr, hex(0xa8703a), x, y, 46, 40, 1.6, ink);
        ellipse(cr, x + 23, y + 20, 12, 12);
        shade_fill(cr, hex(0xf4ecd8), x + 11, y + 8, 24, 24, 1.4, ink);
        cairo_move_to(cr, x + 23, y + 20);
        cairo_line_to(cr, x + 23, y + 11);
        cairo_move_to(cr, x + 23, y + 20);
        cairo_line_to(cr, x + 29, y + 22);
        set(cr, hex(0xd0303a));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
      }
      break;
    case Prop::brooch: {
      // Held, the brooch drops to 80% down, in front of the figures; otherwise it floats at 36%.
      const double cx = w * 0.5, cy = held ? h * 0.8 : h * 0.36;
      glow(cr, cx, cy, 90, hex(0xfff0a0), 0.55);
      // Two pale wings mirrored from the centre share one shade box 156 across, followed by the
      // gold body, a teal star and a glint.
      for (int side : {-1, 1}) {
        cairo_move_to(cr, cx + side * 14, cy);
        cairo_curve_to(cr, cx + side * 40, cy - 30, cx + side * 70, cy - 24, cx + side * 78, cy - 6);
        cairo_curve_to(cr, cx + side * 56, cy - 4, cx + side * 40, cy + 12, cx + side * 14, cy + 10);
        cairo_close_path(cr);
        shade_fill(cr, hex(0xe8f8ff), cx - 78, cy - 30, 156, 42, 1.6, hex(0x2a5a7a));
      }
      ellipse(cr, cx, cy, 20, 20);
      shade_fill(cr, hex(0xe8c050), cx - 20, cy - 20, 40, 40, 2, ink);
      star(cr, cx, cy, 15, 4, 4);
      set(cr, hex(0x2fb0b8));
      cairo_fill(cr);
      highlight(cr, cx - 6, cy - 8, 6, 4, 0.9);
      break;
    }
    case Prop::blast:
      // Two glows at (70%, 40%), broad orange then tight pale yellow, under a translucent star
      // burst.
      glow(cr, w * 0.7, h * 0.4, 110, hex(0xff6a2a), 0.8);
      glow(cr, w * 0.7, h * 0.4, 50, hex(0xfff0a0), 0.95);
      star(cr, w * 0.7, h * 0.4, 60, 24, 9, 0.2);
      set(cr, hex(0xffe08a), 0.7);
      cairo_fill(cr);
      break;
    case Prop::beam:
      // A wedge of light from the lighthouse lamp's column at 82% across, fanning out to two
      // points beyond the top-left corner.
      polygon(cr, {{w * 0.82, h * 0.1}, {-40, -20}, {40, -60}});
      // Both gradient stops are the same colour, so the wedge has one even tint.
      linear_fill(cr, w * 0.82, h * 0.1, 0, 0, {{0, hex(0xfff4c0)}, {1, hex(0xfff4c0)}}, 0.3);
      break;
    case Prop::sheep:
      // Three sheep of five white puffs, each with a dark head on its left, stepping 36 right and
      // alternating 30 up and down.
      for (int i = 0; i < 3; ++i) {
        double x = w * 0.6 + i * 36, y = h * 0.3 + (i % 2) * 30;
        for (int k = 0; k < 5; ++k) {
          ellipse(cr, x + (k - 2) * 8, y + (k % 2) * -6, 11, 10);
          set(cr, Rgb{1, 1, 1});
          cairo_fill(cr);
        }
        ellipse(cr, x - 18, y + 2, 7, 6);
        set(cr, hex(0x3a3050));
        cairo_fill(cr);
      }
      break;
    case Prop::flares:
      // Five flares 60 apart rising from the bottom edge on faint white trails to red glowing
      // heads at 15%, 23% or 31% down.
      for (int i = 0; i < 5; ++i) {
        double x = 30 + i * 60, y = h * (0.15 + 0.08 * (i % 3));
        cairo_move_to(cr, x, h);
        cairo_curve_to(cr, x + 10, h * 0.6, x - 10, y + 30, x, y);
        set(cr, Rgb{1, 1, 1}, 0.3);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        glow(cr, x, y, 16, hex(0xff4a2a), 0.95);
      }
      break;
    case Prop::faces:
      // Three demon faces at 20%, 50% and 80% across; the middle one gets green eyes, the outer
      // two red, and each has horns and a zigzag row of teeth.
      for (int i = 0; i < 3; ++i) {
        double x = w * (0.2 + 0.3 * i), y = h * 0.34;
        ellipse(cr, x, y, 34, 42);
        shade_fill(cr, hex(0x2a1a24), x - 34, y - 42, 68, 84, 2, hex(0x6a0a1a));
        for (int side : {-1, 1}) {
          polygon(cr, {{x + side * 6.0, y - 6}, {x + side * 22.0, y - 12}, {x + side * 18.0, y + 2}});
          set(cr, i == 1 ? hex(0x6aff4a) : hex(0xff2a3a));
          cairo_fill(cr);
          polygon(cr, {{x + side * 20.0, y - 30}, {x + side * 40.0, y - 64}, {x + side * 30.0, y - 22}});
          shade_fill(cr, hex(0x1a1014), x - 40, y - 64, 80, 42, 1.4, hex(0x6a0a1a));
        }
        cairo_move_to(cr, x - 16, y + 20);
        // Eight segments 4 apart, the odd ones dropping 6, make the teeth.
        for (int k = 1; k <= 8; ++k) cairo_line_to(cr, x - 16 + k * 4, y + 20 + (k % 2 ? 6 : 0));
        set(cr, hex(0xf4e8d0));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
      }
      break;
    case Prop::furnace: {
      // A gear-like ring of radius 74 with a glowing core at (50%, 46%).
      const double cx = w / 2, cy = h * 0.46;
      glow(cr, cx, cy, 120, hex(0xff5a1a), 0.7);
      star(cr, cx, cy, 74, 60, 16);
      shade_fill(cr, hex(0xb87a3a), cx - 74, cy - 74, 148, 148, 2, ink);
      ellipse(cr, cx, cy, 40, 40);
      set(cr, hex(0xffd060));
      cairo_fill(cr);
      glow(cr, cx, cy, 40, Rgb{1, 1, 1}, 0.8);
      break;
    }
    default: break;
  }
}

// Places one figure. Portraits are shifted so that their point (233, 175) for Tavirna or (150,
// 130) for Brassmoor lands on (x, y) after scaling; cast busts draw around their own origin, so
// (x, y) is the face centre. For her(E::grin, 80, 150, 0.42) the translation is (80 − 97.86, 150 −
// 73.5) = (−17.86, 76.5).
void figure(cairo_t* cr, const Figure& f) {
  // Returning before the save keeps save and restore paired for empty figures.
  if (f.cast == Cast::none) return;
  cairo_save(cr);
  switch (f.cast) {
    case Cast::tavirna:
      cairo_translate(cr, f.x - 233 * f.scale, f.y - 175 * f.scale);
      cairo_scale(cr, f.scale, f.scale);
      draw_tavirna(cr, f.look);
      break;
    case Cast::brassmoor:
      cairo_translate(cr, f.x - 150 * f.scale, f.y - 130 * f.scale);
      cairo_scale(cr, f.scale, f.scale);
      draw_brassmoor(cr);
      break;
    default:
      cairo_translate(cr, f.x, f.y);
      cairo_scale(cr, f.scale, f.scale);
      draw_bust(cr, f.who);
      break;
  }
  cairo_restore(cr);
}

// Skies whose land is painted darkened.
bool dark_sky(Sky s) { return s == Sky::night || s == Sky::storm || s == Sky::citadel || s == Sky::abyss; }

}  // namespace

// Paints one panel in layers: sky, far props, land, near props, figures with the brooch, and
// finally a vignette. An index outside the scene's table returns without painting anything.
void paint_panel(cairo_t* cr, int scene, int index, double w, double h) {
  const std::span<const Panel> panels = panels_by_scene[static_cast<std::size_t>(scene)];
  if (index < 0 || index >= static_cast<int>(panels.size())) return;
  const Panel& p = panels[static_cast<std::size_t>(index)];
  sky(cr, p.sky, w, h);
  // A beam in slot a goes right after the sky, behind the land and everything else.
  prop(cr, p.a == Prop::beam ? Prop::beam : Prop::none, w, h);
  // These four slot-a props belong to the sky, so they go before the land covers their lower
  // parts.
  if (p.a == Prop::red_star || p.a == Prop::watch || p.a == Prop::formation || p.a == Prop::ring) prop(cr, p.a, w, h);
  land(cr, p.land, w, h, dark_sky(p.sky));
  // Every other slot-a prop except the brooch goes in front of the land; slot b always does,
  // whatever its kind.
  if (!(p.a == Prop::red_star || p.a == Prop::watch || p.a == Prop::formation || p.a == Prop::ring || p.a == Prop::beam ||
        p.a == Prop::brooch))
    prop(cr, p.a, w, h);
  prop(cr, p.b, w, h);
  // With a figure present, the figures come first and the brooch is held low in front of them;
  // otherwise it floats at mid height before any figures.
  if (p.a == Prop::brooch && p.one.cast != Cast::none) {
    figure(cr, p.one);
    figure(cr, p.two);
    prop(cr, Prop::brooch, w, h, true);
  } else {
    if (p.a == Prop::brooch) prop(cr, p.a, w, h);
    figure(cr, p.one);
    figure(cr, p.two);
  }
  // a soft vignette frames every panel
  cairo_rectangle(cr, 0, 0, w, h);
  // A radial gradient from a centred circle of radius 0.45·h to one of 0.65·w fades from clear to
  // 45% black, darkening the edges and corners. The context holds its own reference once the
  // pattern is set, so it can be destroyed after the fill.
  cairo_pattern_t* v = cairo_pattern_create_radial(w / 2, h / 2, h * 0.45, w / 2, h / 2, w * 0.65);
  cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.45);
  cairo_set_source(cr, v);
  cairo_fill(cr);
  cairo_pattern_destroy(v);
}

}  // namespace tav::assetgen::story_art
