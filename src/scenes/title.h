// The title scene and its menu pages (main, level, practice, replay list, closet, config). It decides
// how the next game runs: play_mode, difficulty, the first stage and, for Replay and Demo, the
// input record in replay_buffer. Pages, cursors and the idle count start fresh on every entry.
#pragma once

#include <cstdint>

namespace tav {

enum MenuPage : int { page_main = 0, page_level = 1, page_practice = 2, page_replay = 3, page_closet = 4, page_config = 5 };

extern int last_difficulty;         // where the level cursor starts; follows every level-cursor move
extern std::int16_t practice_stage;  // zero-based stage on the practice page

inline constexpr int idle_demo_frames = 640;  // main-page frames without a press before the demo
inline constexpr int intro_last_frame = 78;
inline constexpr int replay_rows_visible = 29;

}  // namespace tav
