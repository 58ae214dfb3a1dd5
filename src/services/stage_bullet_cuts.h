// The pictures of the stage bullet kinds (25..37), which mean something different on each stage:
// every stage that fires them cuts its own looks from its own band of the bullet sheet into
// bullet slots 25..37 when it is set up. The asset baker paints each band from the same table, so
// every stage kind a stage can fire has its frames.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "services/graphics_cuts.h"

namespace tav {

// How a stage bullet looks; the baker paints each style.
enum class BulletLook : std::uint8_t {
  orb,          // a round bullet: frame 0 the muzzle flash, then pulsing flight frames
  dart,         // an arrowhead pointing along its heading (drawn as if heading down when so marked)
  shell,        // a capsule that glows hotter as it slows
  blob,         // a swelling plasma blob, drawn scaled by its size
  blast,        // a swelling ring of fire
  beam,         // a fat beam segment: frames 0, 1 the muzzle glow, 2, 3 running
  sight_line,   // a thin warning line before a beam
  bar,          // a flat bar lying across its heading
  column,       // a column segment pointing along its heading
  puff,         // a trail puff fading out
  link,         // a chain link
  emitter,      // an orb ringed by the bullets it will throw
};

enum class BulletHue : std::uint8_t { red, magenta, blue, violet, orange, gold, cyan, green, crimson, white };

struct StageBulletLook {
  std::int8_t stage, kind, first_frame, frames;
  std::int16_t w, h;
  BulletLook look;
  BulletHue hue;
  std::int8_t same_as = -1;  // another stage's look (its index here) whose frames this one shows
};

// stage, kind, first frame, frames, w, h, look, hue
inline constexpr std::array stage_bullet_looks{
    // the fortress plateau: splitting shells, swelling blobs, mine blasts, the wall cannon's beam
    StageBulletLook{2, 26, 0, 5, 30, 30, BulletLook::shell, BulletHue::gold},
    StageBulletLook{2, 27, 1, 3, 100, 100, BulletLook::blob, BulletHue::magenta},
    StageBulletLook{2, 28, 1, 3, 100, 100, BulletLook::blast, BulletHue::orange},
    StageBulletLook{2, 33, 0, 4, 84, 80, BulletLook::beam, BulletHue::red},
    StageBulletLook{2, 34, 0, 4, 84, 8, BulletLook::sight_line, BulletHue::red},
    // the fleet: growing bars, columns and their sighting, stop-and-aim shells and their trails
    StageBulletLook{4, 25, 0, 2, 12, 88, BulletLook::bar, BulletHue::cyan},
    StageBulletLook{4, 26, 0, 8, 72, 12, BulletLook::column, BulletHue::blue},
    StageBulletLook{4, 27, 0, 8, 72, 4, BulletLook::sight_line, BulletHue::blue},
    StageBulletLook{4, 28, 0, 6, 30, 30, BulletLook::shell, BulletHue::cyan},
    StageBulletLook{4, 29, 1, 6, 30, 30, BulletLook::puff, BulletHue::cyan},
    // the foundry: ring emitters, side guns, splitting shells, blobs and the chains
    StageBulletLook{5, 25, 0, 5, 24, 24, BulletLook::emitter, BulletHue::orange},
    StageBulletLook{5, 26, 0, 5, 24, 24, BulletLook::emitter, BulletHue::gold},
    StageBulletLook{5, 27, 0, 5, 16, 16, BulletLook::orb, BulletHue::red},
    StageBulletLook{5, 28, 0, 5, 30, 30, BulletLook::shell, BulletHue::gold, 0},
    StageBulletLook{5, 29, 1, 3, 100, 100, BulletLook::blob, BulletHue::magenta, 1},
    StageBulletLook{5, 30, 0, 3, 20, 20, BulletLook::link, BulletHue::white},
    StageBulletLook{5, 31, 0, 5, 20, 20, BulletLook::link, BulletHue::orange},
    StageBulletLook{5, 32, 0, 5, 20, 20, BulletLook::orb, BulletHue::magenta},
    // the citadel: crimson darts drawn pointing down, fat drops, beams, ring and spiral emitters
    StageBulletLook{6, 25, 0, 5, 16, 16, BulletLook::dart, BulletHue::crimson},
    StageBulletLook{6, 26, 0, 5, 16, 16, BulletLook::orb, BulletHue::blue},
    StageBulletLook{6, 27, 0, 5, 16, 16, BulletLook::orb, BulletHue::magenta},
    StageBulletLook{6, 28, 0, 5, 16, 16, BulletLook::dart, BulletHue::green},
    StageBulletLook{6, 29, 0, 5, 16, 16, BulletLook::dart, BulletHue::violet},
    StageBulletLook{6, 30, 0, 5, 29, 17, BulletLook::dart, BulletHue::orange},
    StageBulletLook{6, 31, 0, 5, 31, 31, BulletLook::orb, BulletHue::violet},
    StageBulletLook{6, 32, 0, 5, 31, 31, BulletLook::orb, BulletHue::crimson},
    StageBulletLook{6, 33, 0, 4, 84, 24, BulletLook::beam, BulletHue::green},
    StageBulletLook{6, 34, 0, 4, 84, 6, BulletLook::sight_line, BulletHue::green},
    StageBulletLook{6, 35, 0, 5, 31, 31, BulletLook::emitter, BulletHue::crimson},
    StageBulletLook{6, 36, 0, 5, 31, 31, BulletLook::emitter, BulletHue::green},
    StageBulletLook{6, 37, 0, 5, 16, 16, BulletLook::orb, BulletHue::green},
};

namespace stage_bullet_layout {

// Below the shared rows of the bullet sheet the looks are packed in shelves, tallest first.
inline constexpr int top = 460;
inline constexpr int width = 500;
inline constexpr int gap = 1;

struct Frame {
  int look;  // index in stage_bullet_looks
  int frame;
  int x, y;
};

inline constexpr int frame_count = [] {
  int n = 0;
  for (const StageBulletLook& l : stage_bullet_looks) n += l.frames;
  return n;
}();

consteval std::array<Frame, frame_count> place_frames() {
  std::array<Frame, frame_count> out{};
  int n = 0;
  for (int i = 0; i < static_cast<int>(stage_bullet_looks.size()); ++i)
    for (int f = 0; f < stage_bullet_looks[static_cast<std::size_t>(i)].frames; ++f)
      out[static_cast<std::size_t>(n++)] = Frame{i, stage_bullet_looks[static_cast<std::size_t>(i)].first_frame + f, -1, -1};
  auto look_of = [](const Frame& f) -> const StageBulletLook& { return stage_bullet_looks[static_cast<std::size_t>(f.look)]; };
  // Tallest first (insertion sort keeps each look's frames in order).
  for (int i = 1; i < n; ++i)
    for (int j = i; j > 0 && look_of(out[static_cast<std::size_t>(j)]).h > look_of(out[static_cast<std::size_t>(j - 1)]).h; --j) {
      const Frame t = out[static_cast<std::size_t>(j)];
      out[static_cast<std::size_t>(j)] = out[static_cast<std::size_t>(j - 1)];
      out[static_cast<std::size_t>(j - 1)] = t;
    }
  int x = 0, y = top, shelf_h = 0;
  for (Frame& f : out) {
    const StageBulletLook& l = look_of(f);
    if (l.same_as >= 0) continue;
    if (x + l.w + gap > width) {
      y += shelf_h + gap;
      x = 0;
      shelf_h = 0;
    }
    f.x = x + gap;
    f.y = y;
    x += l.w + gap;
    if (l.h > shelf_h) shelf_h = l.h;
  }
  // A shared look shows the frames of the look it names.
  for (Frame& f : out) {
    const int source = look_of(f).same_as;
    if (source < 0) continue;
    for (const Frame& g : out)
      if (g.look == source && g.frame == f.frame) {
        f.x = g.x;
        f.y = g.y;
      }
  }
  return out;
}

inline constexpr std::array<Frame, frame_count> frames = place_frames();

consteval bool every_frame_placed() {
  for (const Frame& f : frames)
    if (f.x < 0 || f.y < 0) return false;
  return true;
}
static_assert(every_frame_placed(), "a shared look must name a look with the same frames");

consteval int count_for(int stage) {
  int n = 0;
  for (const Frame& f : frames) n += stage_bullet_looks[static_cast<std::size_t>(f.look)].stage == stage;
  return n;
}

template <int Stage>
consteval std::array<ImageCut, count_for(Stage)> cuts_for() {
  std::array<ImageCut, count_for(Stage)> out{};
  std::size_t n = 0;
  for (const Frame& f : frames) {
    const StageBulletLook& l = stage_bullet_looks[static_cast<std::size_t>(f.look)];
    if (l.stage != Stage) continue;
    out[n++] = ImageCut{sheet::bullets,
                        ImageTable::bullet,
                        l.kind,
                        static_cast<std::int16_t>(f.frame),
                        static_cast<std::int16_t>(f.x),
                        static_cast<std::int16_t>(f.y),
                        l.w,
                        l.h};
  }
  return out;
}

}  // namespace stage_bullet_layout

// The stage bullet cuts of one stage (none for stages without stage kinds).
template <int Stage>
inline constexpr auto stage_bullet_cuts = stage_bullet_layout::cuts_for<Stage>();

// A stage's own cuts followed by the looks of the stage bullet kinds it fires.
template <const auto& Own, int Stage>
consteval auto with_bullet_looks() {
  const auto& bullets = stage_bullet_cuts<Stage>;
  std::array<ImageCut, std::size(Own) + std::size(bullets)> out{};
  std::size_t n = 0;
  for (const ImageCut& c : Own) out[n++] = c;
  for (const ImageCut& c : bullets) out[n++] = c;
  return out;
}

// The look and frame a rectangle of the bullet sheet shows; nullptr when it is no stage look.
constexpr const StageBulletLook* stage_bullet_look_at(int x, int y, int& frame) {
  for (const stage_bullet_layout::Frame& f : stage_bullet_layout::frames)
    if (f.x == x && f.y == y && stage_bullet_looks[static_cast<std::size_t>(f.look)].same_as < 0) {
      frame = f.frame;
      return &stage_bullet_looks[static_cast<std::size_t>(f.look)];
    }
  return nullptr;
}

}  // namespace tav
