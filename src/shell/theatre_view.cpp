// The theatre's keys, its held picture and its timeline strip. Every shown picture is a frame the
// game ran and drew; a paused or slowed replay shows the last one again, grabbed from the screen.
#include "shell/theatre_view.h"

#include <algorithm>
#include <cstdio>

#include "platform/platform.h"
#include "player/player.h"
#include "present/text.h"
#include "scenes/scenes.h"
#include "scenes/stage_setup.h"
#include "services/graphics.h"
#include "services/comforts.h"
#include "services/input.h"
#include "services/run_state.h"
#include "services/sound.h"
#include "shell/held_picture.h"
#include "shell/key_edge.h"
#include "shell/theatre.h"

namespace tav {
namespace {

constexpr int strip_frames_after_seek = 120;
constexpr long stage_start_grace = 120;  // within two seconds of a stage start, "previous" means the one before
constexpr long rewind_per_frame = 2;

struct View {
  bool paused = false;
  bool half_speed = false;
  bool half_phase = false;
  bool grab_next = false;
  int strip_timer = 0;
  HeldPicture held;
  KeyEdge back, on, prev_stage, next_stage, next_boss, half, step_back, step_on;
};
View view;

// After a seek into another stage its pictures and music are the shown ones.
void follow_stage() {
  if (loaded_stage == stage || stage <= 0) return;
  setup_stage_images(stage);
  select_music_set(stage);
  play_music_slot(0);
}

// The next frame to run shows position p + 1; so to show frame p, stop one before it.
void show_from(long p) {
  theatre_seek(std::max(0L, p - 1));
  follow_stage();
  view.strip_timer = strip_frames_after_seek;
  if (view.paused) view.grab_next = true;
}

long mark_before(long p, MarkKind kind) {
  long found = 0;
  for (const TheatreMark& m : theatre_marks())
    if (m.kind == kind && m.position < p) found = m.position;
  return found;
}

long mark_after(long p, MarkKind kind) {
  theatre_scan_all();  // the marks ahead may not be scanned yet
  for (const TheatreMark& m : theatre_marks())
    if (m.kind == kind && m.position > p) return m.position;
  return -1;
}

// Seek keys: true when one moved the game.
bool handle_seek_keys(long p) {
  if (view.back.pressed(IsKeyDown(key_j))) return show_from(p - seek_step_frames), true;
  if (view.on.pressed(IsKeyDown(key_l))) return show_from(p + seek_step_frames), true;
  if (view.prev_stage.pressed(IsKeyDown(key_page_up))) {
    show_from(mark_before(p - stage_start_grace, MarkKind::stage_start) + 1);
    return true;
  }
  if (view.next_stage.pressed(IsKeyDown(key_page_down))) {
    if (long m = mark_after(p, MarkKind::stage_start); m >= 0) show_from(m + 1);
    return true;
  }
  if (view.next_boss.pressed(IsKeyDown(key_b))) {
    if (long m = mark_after(p, MarkKind::boss); m >= 0) show_from(m);
    return true;
  }
  return false;
}

void draw_timeline(long p) {
  constexpr int left = 20, right = 620, top = 360;
  // Opaque, so the demo's captions and the field's labels never show through the strip's words.
  DrawRectangle(0, top, 640, 480, MakeColour(8, 12, 28), 1);
  const long length = std::max(1L, theatre_length());
  auto x_of = [&](long at) { return left + static_cast<int>((right - left) * std::min(at, length) / length); };
  const int bar_y = top + 10;
  DrawRectangle(left, bar_y, right, bar_y + 8, MakeColour(60, 60, 80), 1);
  DrawRectangle(left, bar_y, x_of(p), bar_y + 8, MakeColour(120, 150, 210), 1);
  for (const TheatreMark& m : theatre_marks()) {
    const int x = x_of(m.position);
    if (m.kind == MarkKind::stage_start)
      DrawRectangle(x, bar_y - 6, x + 2, bar_y + 14, MakeColour(230, 190, 80), 1);
    else
      DrawRectangle(x - 1, bar_y - 3, x + 2, bar_y + 11, MakeColour(230, 60, 60), 1);
  }
  const int here = x_of(p);
  DrawRectangle(here - 2, bar_y - 8, here + 3, bar_y + 16, MakeColour(255, 255, 255), 1);
  const long seconds = p / 60;
  char info[64];
  std::snprintf(info, sizeof info, "ST%d %02ld:%02ld SCORE %d LIFE %d%s", stage, seconds / 60, seconds % 60,
                player_state.player_score, lives, view.paused ? " II" : (view.half_speed ? " 1/2" : ""));
  draw_text(10, top + 28, info);
  draw_text(10, top + 60, "J/L 10S PGUP/PGDN STAGE B BOSS");
  draw_text(0, top + 88, "BKSP REW P PAUSE ,/. STEP H SLOW");
}

void show_held_picture() {
  view.held.draw();
  if (view.paused || view.strip_timer > 0) draw_timeline(theatre_position());
  if (end_frame() < 0) return;
  if (IsKeyDown(key_escape) || IsKeyDown(key_space) || window_closed) {
    run_state.stage_over = 1;
    stage = 0;
  }
}

}  // namespace

bool theatre_view_before_frame() {
  const long p = theatre_position();
  if (pause_requested()) {  // P toggles the theatre's own pause, which steps and seeks
    end_pause_request();
    view.paused = !view.paused;
    if (view.paused) {
      show_from(p);  // the frame on screen again, this time kept
      return true;
    }
  }
  if (handle_seek_keys(p)) return true;
  if (view.half.pressed(IsKeyDown(key_h))) view.half_speed = !view.half_speed;
  const bool step_back = view.step_back.pressed(IsKeyDown(key_comma));
  const bool step_on = view.step_on.pressed(IsKeyDown(key_period));
  if (IsKeyDown(key_backspace)) {  // rewinding: each shown frame lies further back
    show_from(p - rewind_per_frame);
    return true;
  }
  if (view.paused) {
    if (step_back) show_from(p - 1);
    if (step_on) view.grab_next = true;
    if (step_back || step_on) return true;
    show_held_picture();
    return false;
  }
  if (view.half_speed) {
    view.half_phase = !view.half_phase;
    if (view.half_phase) {
      show_held_picture();
      return false;
    }
    view.grab_next = true;
  }
  return true;
}

void theatre_view_frame_drawn() {
  if (view.grab_next) {
    view.held.grab();
    view.grab_next = false;
  }
  if (view.paused || view.strip_timer > 0) draw_timeline(theatre_position() + 1);
  if (view.strip_timer > 0) view.strip_timer -= 1;
}

void close_theatre_view() {
  view.held.release();
  view = View{};
}

}  // namespace tav
