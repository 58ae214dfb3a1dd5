// The ship and what travels with it: the banking sprite, the pods, the graze ring that swells as
// bullets come close, the shield, the warp's departure flash and its ghost. The graze ring's state
// lives in the ship's record (part_frame 0 the step, part_frame 1 the direction, part_angle 0 the
// angle), so it carries from frame to frame.
#include <algorithm>

#include "objects/effects.h"
#include "platform/platform.h"
#include "player/player.h"
#include "present/draw_steps.h"
#include "services/graphics.h"
#include "services/run_state.h"
#include "services/sound.h"
#include "stage/stage_profile.h"

namespace tav::draw {

namespace {

constexpr int warp_sound = 36;
constexpr int frozen_pair = 28;
constexpr int ring_steps = 5;

int& ring_step() { return ship().part_frame[0]; }
int& ring_direction() { return ship().part_frame[1]; }
int& ring_angle() { return ship().part_angle[0]; }

// Seven tilts from full left to full right.
int bank_column() {
  const int b = std::clamp(bank, -18, 18);
  if (b == -18) return 0;
  if (b <= -12) return 1;
  if (b <= -6) return 2;
  if (b <= 5) return 3;
  if (b <= 11) return 4;
  if (b <= 17) return 5;
  return 6;
}

int ship_image() {
  const bool gold = player_state.weapon[0] == 18 || player_state.weapon[0] == 19;
  const int frame = mod(player_state.stage_frame / 2, 2);
  const int entry = player_state.warp_timer > 0 ? frozen_pair + frame : 4 * bank_column() + (player_state.fire_hold > 0 ? 2 : 0) + frame;
  return image_at(gold ? ImageTable::ship_gold : ImageTable::ship, entry);
}

void draw_pods() {
  const int frame = mod(player_state.stage_frame / 3, 4);
  for (int side = 0; side < 2; ++side) {
    const int handle = image_at(ImageTable::pod, player_state.weapon[static_cast<std::size_t>(1 + side)], frame);
    rotated(px(player_state.pod_x[static_cast<std::size_t>(side)]), px(player_state.pod_y[static_cast<std::size_t>(side)]), handle, 0, 1.0,
            side == 0 ? 1 : 0);
  }
}

// The ring pulses faster the closer the nearest bullet is; a new pilot's first moments show it
// with the hint beside the ship.
void draw_graze_ring(int ship_x, int ship_y) {
  int g = std::clamp(120 - run_state.nearest_bullet_px, 0, 80);
  if (stage_profile(stage).shows_first_flight_hint && player_state.stage_frame < 350 && lives == 3) {
    DrawImage(ship_x + 16, ship_y - 24, image_at(ImageTable::label, label_hint), 1);
    g = 60;
  }
  if (g <= 0) return;
  if (player_state.stage_frame % (g == 80 ? 1 : 2) == 0) {
    ring_step() += ring_direction();
    if (ring_step() >= ring_steps - 1) ring_direction() = -1;
    if (ring_step() <= 0) ring_direction() = 1;
  }
  ring_angle() = wrap_angle(ring_angle() + 16);
  const int step = ring_step();
  rotated(ship_x, ship_y, image_at(ImageTable::spark, step), ring_angle(), (step + 10) / 10.0);
}

}  // namespace

bool ship_blink_flag() { return player_state.death_timer >= 2 || mod(player_state.stage_frame, 3) == 2 || player_state.invulnerable_timer <= 0; }

void fire_warp_trigger() {
  if (player_state.warp_trigger <= 0) return;
  spawn_sparks(effects, player_state.warp_from_x, player_state.warp_from_y, warp_flash_sparks, 0);
  play_effect(warp_sound);
  player_state.warp_trigger = 0;
}

void draw_ship(bool blink) {
  const int ship_x = px(ship().x);
  const int ship_y = px(ship().y);
  if (player_state.death_timer >= 2) return;
  if (blink) {
    DrawImage(ship_x - 26, ship_y - 33, ship_image(), 1);
    draw_pods();
    draw_graze_ring(ship_x, ship_y);
  }
  if (player_state.reentry_timer > 20 && run_state.stage_over == 0)
    DrawImage(ship_x + 24, ship_y - 24, image_at(ImageTable::label, label_respawn), 1);
}

void draw_shield() {
  if (player_state.shield_level <= 0) return;
  const int r = mod(player_state.player_frame * 16, 1024);
  if (player_state.shield_level == 1)
    SetDrawBrightness(255, 0, 0);
  else
    SetDrawBrightness(0, 255, 255);
  SetBlendMode(blend_add, 125);
  const int handle = image_at(ImageTable::hud, hud_shield);
  const int x = px(ship().x), y = px(ship().y);
  for (int angle : {r, r + 256, 1023 - r, 1279 - r}) rotated(x, y, handle, angle);
  SetBlendMode(blend_none, 0);
  SetDrawBrightness(255, 255, 255);
}

void draw_warp_ghost() {
  if (player_state.warp_timer <= 0) return;
  const int x = px(ghost_x), y = px(ghost_y);
  const double scale = player_state.warp_gauge / 320.0;
  SetBlendMode(blend_add, 128);
  rotated(x, y, image_at(ImageTable::hud, hud_ghost_circle_a), mod(player_state.player_frame * 8, 1024), scale);
  rotated(x, y, image_at(ImageTable::hud, hud_ghost_circle_b), 0, scale);
  SetBlendMode(blend_none, 0);
  rotated(x, y, image_at(ImageTable::ghost, mod(player_state.player_frame / 2, 4)), 0, 1.5);
}

}  // namespace tav::draw
