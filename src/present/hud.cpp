// Everything painted over the field and the information panel: the freeze shade, the stage-start
// curtain, the victory cut-in, the shock ring, flashes, the boss-approach picture, the boss timer
// and gauge, the panel with scores, stock, warp gauge and shield cells, the heroine's avatar in her
// chosen costume, the extra-life banner and the demo marks.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "bosses/bosses.h"
#include "platform/platform.h"
#include "player/player.h"
#include "present/dialogue.h"
#include "present/draw_steps.h"
#include "present/present.h"
#include "present/text.h"
#include "stage/stage_profile.h"
#include "services/glyph_text.h"
#include "services/graphics.h"
#include "services/key_binding.h"
#include "services/run_state.h"
#include "stage/stage.h"

namespace tav::draw {

// Angle units become radians at 1024 a turn, so 256 is a quarter turn (pi/2); the image is centred
// at (x, y).
void rotated(int x, int y, int handle, int angle, double scale, int mirror) {
  DrawImageRotated(x, y, scale, radians(angle), handle, 1, mirror);
}

void box(int x1, int y1, int x2, int y2, int r, int g, int b, bool filled) {
  DrawRectangle(x1, y1, x2, y2, MakeColour(r, g, b), filled ? 1 : 0);
}

// Blending always ends at none, whatever the caller had set before.
void blended_box(int x1, int y1, int x2, int y2, int r, int g, int b, int mode, int amount) {
  SetBlendMode(mode, amount);
  box(x1, y1, x2, y2, r, g, b);
  SetBlendMode(blend_none, 0);
}

namespace {

constexpr int cutin_settled = 90;  // where the cut-in rests while its frame and face show
// Above 482, so draw_extend_banner neither draws nor moves a parked banner.
constexpr int banner_parked = 483;
// Full lengths in pixels of the boss gauge and of the warp bar.
constexpr int gauge_px = 400;
constexpr int warp_bar_px = 130;

// Grows from 0 at -290 to 1.0 at 90, then shrinks to 0 at 490; p 280 gives 210 / 400 = 0.525.
double cutin_scale(int p) {
  if (p >= cutin_settled) return (490 - p) / 400.0;
  if (p >= -290) return (p + 290) / 380.0;
  return 0.0;
}

void draw_rotated_digit(int x, int y, int digit) {
  rotated(x, y, image_at(ImageTable::label, label_digit_first + digit), 0);
}

void draw_number_tinted(int value, int x, int y, int digits) {
  SetDrawBrightness(score_tint[0], score_tint[1], score_tint[2]);
  draw_number(value, x, y, digits);
  SetDrawBrightness(255, 255, 255);
}

void draw_shield_cells() {
  if (player_state.shield_level >= 1) box(496, 219, 557, 227, 0, 255, 255);
  if (player_state.shield_level >= 2) box(565, 219, 626, 227, 0, 255, 255);
  if (player_state.shield_level < 3) return;
  // The full-shield mark's glow frame advances every 4 steps of glow_phase, clamped to 0..15,
  // giving one of four frames.
  DrawImage(487, 216, image_at(ImageTable::label, label_times), 1);
  // The mark glows while the full shield pays its trickle (outside boss fights and dialogues).
  if (enemy_field.boss_phase >= 10 && !dialogue_running_now())
    rotated(497, 229, image_at(ImageTable::hud, hud_full_shield_glow + std::clamp(stage_clock.glow_phase, 0, 15) / 4), 0);
}

}  // namespace

void draw_frozen_shade() {
  // While warp_timer runs the field darkens, the same time draw_shots hides the shots.
  if (player_state.warp_timer > 0) blended_box(0, 0, field_px, field_px, 0, 0, 0, blend_alpha, 96);
}

void draw_curtain() {
  if (player_state.stage_frame <= 149) {
    box(0, 0, field_px, field_px, 1, 1, 1);
    draw_text(200, 240, "START");
    return;
  }
  // Two black bands close toward the edges: at frame 150 h is 240 and they cover the field, at 160
  // h is 140, and from 174 h is 0 and nothing is drawn.
  const int h = (870 - 5 * player_state.stage_frame) * 2;
  if (h <= 0) return;
  box(0, 0, h, field_px, 0, 0, 0);
  box(field_px - h, 0, field_px, field_px, 0, 0, 0);
}

void draw_cutin() {
  const int p = boss_state.cutin_pos;
  // Visible for positions -300..480; the frame and face appear only while it rests exactly at 90.
  if (p < -300 || p > 480) return;
  rotated(240, 240, image_at(ImageTable::stage_picture, stage_win), 0, cutin_scale(p));
  if (p == cutin_settled) {
    DrawImage(1, 1, image_at(ImageTable::bubble, bubble_cutin_frame), 1);
    DrawImage(12, 22, image_at(ImageTable::dialogue_face, dialogue_face_last(loaded_stage)), 1);
  }
}

void draw_shock_ring() {
  // An x of 10000 or more means no ring.
  if (run_state.shock_ring_x >= 10000) return;
  SetBlendMode(blend_add, 128);
  DrawDisc(run_state.shock_ring_x, run_state.shock_ring_y, run_state.shock_ring_radius, MakeColour(255, 0, 0), 1);
  SetBlendMode(blend_none, 0);
}

void draw_flash() {
  if (boss_state.flash_level <= 0) return;
  blended_box(0, 0, field_px, field_px, 255, 255, 255, blend_add, boss_state.flash_level);
  // The fade lives in the drawing pass: a flash of 100 drops by 8 per drawn frame and is gone
  // after 13.
  boss_state.flash_level = std::max(boss_state.flash_level - 8, 0);
}

void draw_approach_picture() {
  const int level = backdrop_level;
  // Levels 1..254 fade in with alpha = level, 255 is opaque, and 256..510 fade out with alpha 511
  // - level, so 256 gives 255 and 510 gives 1.
  if (level < 1 || level > 510) return;
  const int picture = image_at(ImageTable::picture, picture_boss_approach);
  if (level == 255) {
    DrawImage(0, 0, picture, 1);
    return;
  }
  SetBlendMode(blend_alpha, level < 255 ? level : 511 - level);
  DrawImage(0, 0, picture, 1);
  SetBlendMode(blend_none, 0);
}

void draw_boss_timer() {
  if (enemy_field.boss_time >= enemy_field.boss_time_total) return;
  rotated(429, 7, image_at(ImageTable::label, label_timer), 0);
  // Divided by 100 and rounded up, 0 staying 0: 1234 shows 13; only the last two digits are drawn,
  // so 12345 (124) shows 24.
  const int t = enemy_field.boss_time == 0 ? 0 : enemy_field.boss_time / 100 + 1;
  draw_rotated_digit(460, 7, t / 10 % 10);
  draw_rotated_digit(472, 7, t % 10);
}

void draw_boss_gauge() {
  // Both halves are summed in long long so hp × 400 cannot overflow int; 300 of 1200 gives 100
  // pixels, and the outline is drawn last.
  const long long max_hp = static_cast<long long>(boss_state.gauge_hp_max[0]) + boss_state.gauge_hp_max[1];
  if (enemy_field.boss_phase >= 10 || max_hp <= 0) return;
  const long long hp = static_cast<long long>(boss_state.gauge_hp[0]) + boss_state.gauge_hp[1];
  const int length = static_cast<int>(hp * gauge_px / max_hp);
  if (length > 0)
    box(5, 4, length + 5, 11, 64, 196, 255);
  else if (hp > 0)
    box(5, 4, 6, 11, 64, 196, 255);  // a sliver while any hit points remain
  box(3, 2, 407, 13, 255, 255, 16, false);
}

void draw_panel() {
  DrawImage(480, 0, image_at(ImageTable::picture, picture_panel), 1);
  draw_number(progress.high_score[static_cast<std::size_t>(std::clamp(difficulty, 0, 3))], 480, 76, 10);
  draw_number_tinted(player_state.player_score, 480, 121, 10);
  draw_number(lives > 0 ? lives - 1 : 0, 480, 388, 10);
  // A warp_gauge of 400 fills the 130-pixel bar; 200 gives 65.
  box(496, 267, 496 + player_state.warp_gauge * warp_bar_px / 400, 275, 0, 255, 255);
  draw_shield_cells();
}

// Costume layers from the back: item 18 when slot 2 chose set 4, then slots 3, 2, 1 and 0.
void draw_avatar() {
  // Only items 0..19 count as owned. Slot n with choice k shows item 4k + n, so slot 1 on set 2 is
  // item 9; slot 2 on set 4 is item 18, already drawn behind and skipped in the loop.
  const auto owned = [](int item) {
    return item >= 0 && item < 20 && progress.costume_owned[static_cast<std::size_t>(item)] == 1;
  };
  const auto layer = [](int item) { DrawImage(528, 356, image_at(ImageTable::costume, item), 1); };
  if (progress.costume_choice[2] == 4 && owned(18)) layer(18);
  for (int n = 3; n >= 0; --n) {
    const int k = progress.costume_choice[static_cast<std::size_t>(n)];
    if (k == 4 && n == 2) continue;
    if (owned(4 * k + n)) layer(4 * k + n);
  }
}

// The banner rises from the bottom of the panel, rests a moment at 383 and vanishes.
void draw_extend_banner() {
  // Drawn while pos is below 480, and held at y 383 once pos passes it.
  if (extend_banner_pos < 480)
    DrawImage(564, std::max(extend_banner_pos, 383), image_at(ImageTable::label, label_extend_banner), 1);
  if (extend_banner_pos <= 482) {
    extend_banner_pos -= 4;
    // Reaching 340 parks it at 483, out of sight and still until it is set lower again.
    if (extend_banner_pos <= 340) extend_banner_pos = banner_parked;
  }
}

// A replay says so on the panel, in the free band between the warp gauge and the avatar.
void draw_replay_mark() {
  constexpr TextBox plate{492, 292, 136, 30};
  // A translucent dark fill, then an opaque outline, then the text inset 6 by 4 pixels on each
  // side at scale 0.8.
  SetBlendMode(blend_alpha, 170);
  DrawRectangle(plate.x, plate.y, plate.x + plate.w, plate.y + plate.h, MakeColour(8, 12, 28), 1);
  SetBlendMode(blend_none, 0);
  DrawRectangle(plate.x, plate.y, plate.x + plate.w, plate.y + plate.h, MakeColour(184, 145, 58), 0);
  const std::array<std::string_view, 1> line{"REPLAY"};
  draw_lines_in_box(line, {plate.x + 6, plate.y + 4, plate.w - 12, plate.h - 8}, 0.8);
}

void draw_demo_marks() {
  // The demo marker shows for 20 of every 40 player frames.
  if (play_mode == Demo) draw_demo_captions(mod(player_state.player_frame, 40) < 20);
  if (play_mode == Replay) draw_replay_mark();
}

}  // namespace tav::draw

namespace tav {

void draw_demo_captions(bool marker_shown) {
  if (marker_shown) DrawImage(demo_marker_x, demo_marker_y, image_at(ImageTable::picture, picture_demo_marker), 1);
  DrawImage(demo_caption_x, demo_caption_y, image_at(ImageTable::picture, picture_demo_caption), 1);
  // Built from the current binding, so the caption follows a rebound fire key.
  const std::string key = "PRESS " + input_label(bound_fire);
  const std::array<std::string_view, 2> lines{key, "TO PLAY"};
  draw_lines_in_box(lines, demo_caption_text_box, 0.7);
}

}  // namespace tav
