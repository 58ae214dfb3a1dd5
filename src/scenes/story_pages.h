// The page scripts of the story scenes: per page the picture panel, the text panel, the speaker's
// name plate, the page frame, the wipe, the length and the cues. Checked at compile time against
// the sheets of story_cuts.h and the words of story_text.h.
#pragma once

#include <array>
#include <span>

#include "scenes/story_cuts.h"
#include "scenes/story_text.h"

namespace tav::story {

inline constexpr int no_panel = 100;  // picture numbers from 100 up show no panel
inline constexpr int no_text = -1;
inline constexpr int no_cue = -1;
inline constexpr int music_stop = -2;

enum class Wipe : int {
  none,
  in_and_out,  // bars close over the first 16 frames and open over the last 16
  out_only,    // the flag switches on at half the page: only the closing bars
};

struct StoryPage {
  int panel = no_panel;
  int text = no_text;
  int plate = nobody;
  int frame = story_cuts::frame_place;
  Wipe wipe = Wipe::none;
  int length = 200;       // frames: 100, 200, 300 or 360
  int music = no_cue;     // a slot of the loaded music set, or music_stop
  bool shock = false;     // the red flash and its sound on the page's 4th frame
  bool flashing = false;  // no steady panel: the scene's flash panels blink
};

struct StoryScene {
  std::span<const StoryPage> pages;  // the opening's first row is its title card (page -1)
  std::span<const int> flash_panels;  // pairs shown on a flashing page, one pair per 100 frames
  int first_page;                     // -1 for the opening, 0 otherwise
};

using story_cuts::frame_day, story_cuts::frame_night, story_cuts::frame_light, story_cuts::frame_place,
    story_cuts::frame_dark;
using W = Wipe;

// panel, text, plate, frame, wipe, length, music, shock, flashing
inline constexpr std::array<StoryPage, 20> opening_pages{{
    {no_panel, no_text, nobody, frame_place, W::none, 200, 1},  // the title card
    {0, 0, nobody, frame_place, W::in_and_out, 200, 1},
    {1, 1, mel, frame_place},
    {1, 2, tavirna, frame_place},
    {2, no_text, nobody, frame_day, W::in_and_out},
    {3, 3, tavirna, frame_day, W::none, 200, 0},
    {4, 4, oda, frame_day},
    {5, 5, children, frame_day, W::none, 200, 4},
    {5, no_text, nobody, frame_day},
    {6, 6, wren, frame_day, W::in_and_out, 200, 0},
    {6, 7, tavirna, frame_day},
    {7, no_text, nobody, frame_night, W::in_and_out},
    {7, 8, nobody, frame_night},
    {8, 9, herald, frame_night},
    {7, 10, oda, frame_night},
    {9, 11, tavirna, frame_night, W::out_only, 200, music_stop, true},
    {10, 12, wren, frame_light, W::in_and_out},
    {no_panel, 13, morvane, frame_dark, W::in_and_out, 300, 2, false, true},
    {10, no_text, nobody, frame_light, W::none, 100},
    {11, 14, tavirna, frame_place, W::in_and_out, 200, 3},
}};
inline constexpr std::array<int, 6> opening_flash_panels{12, 13, 14, 15, 16, 17};  // the six commanders

inline constexpr std::array<StoryPage, 9> stage1_pages{{
    {0, 0, nobody, frame_place, W::in_and_out},
    {1, 1, mel, frame_place},
    {2, 2, tavirna, frame_place},
    {3, 3, brassmoor, frame_night, W::in_and_out},
    {3, 4, brassmoor, frame_night},
    {4, 5, oda, frame_day, W::in_and_out},
    {5, 6, tavirna, frame_light},
    {6, 7, mel, frame_light},
    {6, no_text, nobody, frame_light, W::out_only, 100},
}};

inline constexpr std::array<StoryPage, 18> stage2_pages{{
    {0, 0, nobody, frame_place, W::in_and_out},
    {0, 1, tavirna, frame_place},
    {1, 2, mel, frame_place},
    {2, 3, pip, frame_day, W::in_and_out},
    {2, 4, pip, frame_day},
    {2, 5, tavirna, frame_day},
    {3, 6, ferrox, frame_night, W::in_and_out},
    {3, 7, ferrox, frame_night},
    {4, no_text, nobody, frame_night},
    {5, 8, tavirna, frame_place, W::in_and_out},
    {5, 9, mel, frame_place},
    {6, 10, ferrox, frame_night},
    {7, 11, pip, frame_day},
    {8, 12, ferrox, frame_night, W::in_and_out, 200, no_cue, true},
    {8, 13, tavirna, frame_night},
    {9, 14, mel, frame_light, W::in_and_out},
    {9, 15, tavirna, frame_light},
    {9, no_text, nobody, frame_light, W::out_only, 100},
}};

inline constexpr std::array<StoryPage, 15> stage3_pages{{
    {0, 0, nobody, frame_place, W::in_and_out},
    {1, 1, lina, frame_day},
    {1, 2, tavirna, frame_day},
    {2, 3, nimbra, frame_night, W::in_and_out},
    {2, 4, nimbra, frame_night},
    {3, 5, mel, frame_place},
    {3, 6, tavirna, frame_place},
    {4, no_text, nobody, frame_place},
    {5, 7, lina, frame_day, W::in_and_out},
    {5, 8, tavirna, frame_day},
    {6, 9, nimbra, frame_night},
    {7, 10, nimbra, frame_night, W::none, 200, no_cue, true},
    {8, 11, mel, frame_light, W::in_and_out},
    {8, 12, tavirna, frame_light},
    {8, 13, tavirna, frame_light, W::out_only},
}};

inline constexpr std::array<StoryPage, 13> stage4_pages{{
    {0, 0, nobody, frame_place, W::in_and_out},
    {1, 1, kell, frame_day},
    {1, 2, kell, frame_day},
    {2, 3, tavirna, frame_day},
    {3, 4, tidewrack, frame_night, W::in_and_out},
    {3, 5, tidewrack, frame_night},
    {4, no_text, nobody, frame_place, W::none, 200, 0},
    {5, 6, mel, frame_place},
    {5, 7, tavirna, frame_place},
    {6, 8, kell, frame_day, W::in_and_out},
    {7, 9, tidewrack, frame_night, W::none, 200, no_cue, true},
    {8, 10, tavirna, frame_light, W::in_and_out, 200, 2},
    {8, 11, mel, frame_light, W::out_only},
}};

inline constexpr std::array<StoryPage, 17> stage5_pages{{
    {0, 0, nobody, frame_place, W::in_and_out},
    {0, 1, tavirna, frame_place},
    {1, 2, mel, frame_place},
    {2, 3, tock, frame_day, W::in_and_out},
    {2, 4, tavirna, frame_day},
    {2, 5, tock, frame_day},
    {3, 6, cogsworth, frame_night, W::in_and_out},
    {3, 7, cogsworth, frame_night},
    {4, no_text, nobody, frame_night},
    {5, 8, tock, frame_day, W::in_and_out},
    {5, 9, tavirna, frame_day},
    {6, 10, cogsworth, frame_night},
    {7, 11, tock, frame_day, W::none, 100},
    {8, 12, cogsworth, frame_night, W::in_and_out, 200, no_cue, true},
    {9, 13, mel, frame_place},
    {10, 14, tavirna, frame_light, W::in_and_out},
    {10, 15, tavirna, frame_light, W::out_only},
}};

inline constexpr std::array<StoryPage, 21> stage6_pages{{
    {0, 0, nobody, frame_place, W::in_and_out},
    {0, 1, tavirna, frame_place},
    {1, 2, mel, frame_dark, W::none, 200, 1},
    {2, 3, morvane, frame_dark, W::in_and_out},
    {2, 4, morvane, frame_dark},
    {3, 5, morvane, frame_dark},
    {4, 6, tavirna, frame_place},
    {5, no_text, nobody, frame_dark, W::in_and_out},
    {6, 7, radio, frame_day, W::in_and_out},
    {6, 8, oda, frame_day},
    {7, 9, wren, frame_day},
    {4, 10, tavirna, frame_place, W::in_and_out},
    {8, 11, morvane, frame_dark, W::in_and_out, 200, no_cue, true},
    {8, 12, mel, frame_dark},
    {9, 13, nobody, frame_dark, W::in_and_out, 360},
    {9, 14, morvane, frame_dark},
    {10, 15, wren, frame_light, W::in_and_out},
    {10, 16, tavirna, frame_light},
    {11, 17, mel, frame_light},
    {11, 18, tavirna, frame_light, W::none, 200, 0},
    {11, 19, tavirna, frame_light, W::out_only},
}};

inline constexpr std::array<StoryPage, 13> epilogue_pages{{
    {0, 0, nobody, frame_light, W::in_and_out},
    {0, 1, nobody, frame_light},
    {1, 2, mel, frame_place, W::in_and_out},
    {1, 3, tavirna, frame_place},
    {2, 4, oda, frame_day, W::in_and_out, 200, 0},
    {3, 5, wren, frame_day},
    {4, 6, pip, frame_day},
    {4, 7, lina, frame_day},
    {5, 8, tock, frame_day},
    {6, 9, nobody, frame_place, W::in_and_out},
    {6, 10, brassmoor, frame_place},
    {7, 11, tavirna, frame_place, W::in_and_out},
    {7, 12, mel, frame_place, W::out_only, 360},
}};

inline constexpr std::array<StoryScene, story_cuts::scene_count> scenes{{
    {opening_pages, opening_flash_panels, -1},
    {stage1_pages, {}, 0},
    {stage2_pages, {}, 0},
    {stage3_pages, {}, 0},
    {stage4_pages, {}, 0},
    {stage5_pages, {}, 0},
    {stage6_pages, {}, 0},
    {epilogue_pages, {}, 0},
}};

// Pages per scene, not counting the opening's title card.
inline constexpr std::array<int, story_cuts::scene_count> page_counts{19, 9, 18, 15, 13, 17, 21, 13};

// Every page names panels, texts and plates that exist, a known length, and the flashing page
// has its panels; each scene uses every text panel once.
consteval bool pages_are_sound() {
  for (std::size_t s = 0; s < scenes.size(); ++s) {
    const StoryScene& scene = scenes[s];
    if (static_cast<int>(scene.pages.size()) + scene.first_page != page_counts[s]) return false;
    std::array<int, 32> text_used{};
    for (const StoryPage& p : scene.pages) {
      if (p.panel != no_panel && (p.panel < 0 || p.panel >= story_cuts::panel_counts[s])) return false;
      if (p.text != no_text) {
        if (p.text < 0 || p.text >= story_cuts::text_counts[s]) return false;
        text_used[static_cast<std::size_t>(p.text)] += 1;
      }
      if (p.plate < nobody || p.plate >= speaker_count) return false;
      if (p.length != 100 && p.length != 200 && p.length != 300 && p.length != 360) return false;
      if (p.frame < 0 || p.frame >= story_cuts::frame_count) return false;
      if (p.music != no_cue && p.music != music_stop && (p.music < 0 || p.music > 4)) return false;
      if (p.flashing && scene.flash_panels.size() < static_cast<std::size_t>(2 * ((p.length + 99) / 100))) return false;
    }
    // Each text panel is shown once; only the sheet's last panels may stay spare (the epilogue's
    // closing card).
    bool spare_seen = false;
    for (int t = 0; t < story_cuts::text_counts[s]; ++t) {
      const int used = text_used[static_cast<std::size_t>(t)];
      if (used > 1 || (used == 1 && spare_seen)) return false;
      spare_seen = spare_seen || used == 0;
    }
    if (static_cast<int>(scene_text[s].size()) != story_cuts::text_counts[s]) return false;
  }
  for (int f : opening_flash_panels)
    if (f < 0 || f >= story_cuts::panel_counts[0]) return false;
  return true;
}
static_assert(pages_are_sound());

}  // namespace tav::story
