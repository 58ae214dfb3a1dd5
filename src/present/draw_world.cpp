// The play field's layers: the scrolling background (or the boss backdrop), the object lists and
// the player's shots. Objects are drawn at their pixel position; rotated sprites are stored facing
// down, so an object heading `angle` turns by angle - 256.
#include <algorithm>
#include <array>

#include "objects/object.h"
#include "platform/platform.h"
#include "player/player.h"
#include "player/shots.h"
#include "present/draw_steps.h"
#include "present/present.h"
#include "services/graphics.h"
#include "services/run_state.h"
#include "services/sound.h"
#include "services/stage_cut_kit.h"
#include "stage/stage.h"
#include "stage/stage_profile.h"

namespace tav::draw {

namespace {

// Looked up again on every call, so it follows the current value of stage.
const StageProfile& row() { return stage_profile(stage); }

// One background strip's height and one floor row's height; floor tiles also step by it across the
// field.
constexpr int strip_h = 120;
constexpr int boss_music_slot = 2;
constexpr int first_scenery_kind = 101;

void draw_boss_backdrop() {
  if (sound_state.music_playing < 4) play_music_slot(boss_music_slot);
  const int backdrop = image_at(ImageTable::picture, picture_boss_backdrop);
  // near_layer_pos 1000 gives copies at y 40 (k = 0) and -440 (k = 1); k = 2 (-920) falls outside
  // -479..479 and is skipped.
  for (int k = 0; k <= 4; ++k) {
    const int y = mod(stage_clock.near_layer_pos, field_px) - field_px * k;
    if (y >= -479 && y <= 479) DrawImage(0, y, backdrop, 1);
  }
  if (row().boss_glow == BossBackdropGlow::pulsing_gate) {
    // The gate pulses: alpha and size swell and ebb on their own rhythms.
    int t = mod(player_state.stage_frame / 2, 160);
    // Alpha runs 0..80..0 over 160 frames and w 0..25..0 over 300, scaling the gate 1.00 to 1.25;
    // at stage_frame 300, alpha is 10 and scale 1.0.
    int alpha = t < 80 ? t : 160 - t;
    int w = mod(player_state.stage_frame / 6, 50);
    if (w > 25) w = 50 - w;
    SetBlendMode(blend_add, alpha);
    rotated(240, 240, image_at(ImageTable::label, first_scenery_kind), 0, (100 + w) / 100.0);
  } else {
    SetBlendMode(blend_add, 192);
    for (GameObject* s = scenery.first; s != nullptr; s = s->next)
      DrawImage(px(s->x), px(s->y), image_at(ImageTable::label, s->kind), 1);
  }
  SetBlendMode(blend_none, 0);
}

void draw_animated_floor() {
  const int tile = image_at(ImageTable::base_tile, mod(player_state.stage_frame / 16, 4));
  for (int k = 0; k <= 4; ++k) {
    // Rows go up from 360 plus the scroll remainder: near_layer_pos 50 gives 410, 290, 170, 50 and
    // -70.
    const int y = mod(stage_clock.near_layer_pos, strip_h) + 360 - strip_h * k;
    if (y < -119 || y > 479) continue;
    for (int x = 0; x < field_px; x += strip_h) DrawImage(x, y, tile, 1);
  }
}

void draw_strip_map() {
  const std::span<const int> own_map = row().strip_map;
  // A stage's own map is used only when it is longer than strip_map_length.
  const std::span<const int> map = own_map.size() > strip_map_length ? own_map : common_strip_map;
  const int first = stage_clock.far_layer_pos / strip_h;
  const int y0 = mod(stage_clock.far_layer_pos, strip_h) + 360;
  for (int k = 0; k <= 4; ++k) {
    // Indices past the end are pulled back by strip_map_loop, so the map's last stretch repeats; a
    // negative index reads entry 0.
    int u = first + k;
    while (u >= strip_map_length) u -= strip_map_loop;
    const int v = map[static_cast<std::size_t>(std::max(u, 0))];
    const int y = y0 - strip_h * k;
    // An end marker in any of the five rows stops all three scroll speeds; 0 draws nothing and
    // other values pick strip v - 1.
    if (v >= strip_map_end) {
      stage_clock.scroll_speed = 0;
      stage_clock.layer_speed = 0;
      stage_clock.ground_speed = 0;
    } else if (v >= 1 && y >= -119 && y <= 479) {
      DrawImage(0, y, image_at(ImageTable::background_strip, v - 1), 1);
    }
  }
}

// Bosses and enemies: the body, then its extra sprites (turrets, hatches, arms).
void draw_composite(const GameObject& o, ImageTable body_table, bool boss_parts) {
  rotated(px(o.x), px(o.y), image_at(body_table, o.kind, o.anim_frame), o.angle - 256);
  for (std::size_t i = 0; i < o.part_image.size(); ++i) {
    // Parts with an image of 0 or less are skipped; the rest sit at the body's position plus their
    // own offset.
    if (o.part_image[i] <= 0) continue;
    const int handle = boss_parts ? boss_part_image(o.part_image[i], o.part_frame[i])
                                  : enemy_part_image(o.part_image[i], o.part_frame[i]);
    rotated(px(o.x + o.part_x[i]), px(o.y + o.part_y[i]), handle, o.part_angle[i] - 256);
  }
}

void draw_shot(const Shot& shot, int blend_mode, int alpha) {
  SetBlendMode(blend_mode, alpha);
  // Shots turn by their angle with no -256; size is in tenths, so 15 draws at scale 1.5.
  rotated(px(shot.x), px(shot.y), image_at(ImageTable::shot, shot.kind, shot.frame), shot.angle, shot.size / 10.0);
  SetBlendMode(blend_none, 0);
}

void draw_bullet_list(const ObjectList& list) {
  for (const GameObject* b = list.first; b != nullptr; b = b->next) {
    if (b->state == 0) continue;
    // A hidden value of 10000 or more fixes the angle at 256; layer is the scale in hundredths.
    const int angle = b->hidden >= 10000 ? 256 : b->angle;
    rotated(px(b->x), px(b->y), image_at(ImageTable::bullet, b->kind, b->anim_frame), angle, b->layer / 100.0);
    if (b->drop > 0) rotated(px(b->rel_x), px(b->rel_y), image_at(ImageTable::bullet, b->kind, 0), b->angle);
  }
}

}  // namespace

void draw_background() {
  // Above 254 only the boss backdrop shows; below 255 the strip map is drawn, over the floor where
  // there is one.
  if (backdrop_level > 254) {
    draw_boss_backdrop();
  } else if (row().backdrop_extra == BackdropExtra::animated_floor) {
    draw_animated_floor();
  }
  if (backdrop_level < 255) draw_strip_map();
}

void draw_ground_objects() {
  for (const GameObject* g = ground_objects.first; g != nullptr; g = g->next) {
    if (g->state == 0) continue;
    const int handle = image_at(ImageTable::ground, g->kind, g->anim_frame);
    rotated(px(g->x), px(g->y), handle, g->angle - 256);
    // The additive second pass on even frames only makes the flash flicker.
    if (g->flash > 0 && player_state.stage_frame % 2 == 0) {
      SetBlendMode(blend_add, g->flash);
      rotated(px(g->x), px(g->y), handle, g->angle - 256);
      SetBlendMode(blend_none, 0);
    }
  }
}

void draw_bosses() {
  for (const GameObject* b = bosses.first; b != nullptr; b = b->next) {
    if (b->state == 0) continue;
    const auto& dim = row().dimmed_dying_boss_kinds;
    // Brightness is restored after every boss, so a dimmed one does not dim the next.
    const bool dimmed = (b->kind == dim[0] || b->kind == dim[1]) && b->state > 2;
    if (dimmed) SetDrawBrightness(128, 128, 128);
    draw_composite(*b, ImageTable::boss, true);
    SetDrawBrightness(255, 255, 255);
  }
}

void draw_items() {
  for (const GameObject* i = items.first; i != nullptr; i = i->next)
    if (i->state != 0) rotated(px(i->x), px(i->y), image_at(ImageTable::item, i->anim_frame), 0);
}

void draw_enemies() {
  for (const GameObject* e = enemies.first; e != nullptr; e = e->next) {
    if (e->state == 0) continue;
    draw_composite(*e, ImageTable::enemy, false);
    SetDrawBrightness(255, 255, 255);
  }
}

void draw_effects() {
  for (const GameObject* e = effects.first; e != nullptr; e = e->next) {
    int kind = e->kind;
    int offset = 0;
    // Kinds 0–4 and 8 go by their top-left corner less a per-kind offset; 5–7 rotate about their
    // position; other kinds are not drawn.
    switch (kind) {
      case 0: offset = 100; break;
      case 1: offset = 48; break;
      case 2: offset = 24; break;
      case 3:
      case 4: offset = 10; break;
      case 8: offset = 47; break;
      case 5:
      case 6:
      case 7:
        rotated(px(e->x), px(e->y), image_at(ImageTable::effect, kind, e->anim_frame), wrap_angle(e->angle));
        continue;
      default: continue;
    }
    // The offset was chosen first, so kind 1 with variant 10000 uses image 10 with offset 48.
    if (kind <= 2 && e->variant >= 10000) kind += 9;  // the second look
    if (kind == 4 && e->anim_frame > 5 && player_state.stage_frame % 2 == 0) continue;
    if (kind == 8) SetBlendMode(blend_add, 128);
    DrawImage(px(e->x) - offset, px(e->y) - offset, image_at(ImageTable::effect, kind, e->anim_frame), 1);
    SetBlendMode(blend_none, 0);
  }
}

void draw_labels() {
  for (const GameObject* l = popups.first; l != nullptr; l = l->next) {
    const int handle = image_at(ImageTable::label, l->kind);
    // Kinds from 45 go by their top-left corner and blink from age 80.
    if (l->kind < 45) {
      rotated(px(l->x), px(l->y), handle, 0);
    } else if (l->age < 80 || l->age % 2 == 0) {  // blinks before it vanishes
      DrawImage(px(l->x), px(l->y), handle, 1);
    }
  }
}

void draw_companion() {
  const int set = row().companion_look;
  if (set == no_companion) return;
  // Four frames, one per 8 stage frames, offset 26 left and 32 up.
  const int handle = image_at(ImageTable::companion, set, mod(player_state.stage_frame / 8, 4));
  DrawImage(px(run_state.companion_x) - 26, px(run_state.companion_y) - 32, handle, 1);
}

void draw_shots(bool blink) {
  if (player_state.warp_timer > 0) return;
  for (Shot& shot : shots) {
    if (shot.state <= 0 || shot.kind == 19) continue;
    if (shot.state == shot_area) {
      // Area shots show on even ages only; kind 17 is opaque, the rest add at 125.
      if ((shot.kind == 9 || shot.kind == 16) && !blink) continue;
      if (shot.age % 2 != 0) continue;
      draw_shot(shot, shot.kind == 17 ? blend_none : blend_add, shot.kind == 17 ? 0 : 125);
    } else {
      draw_shot(shot, blend_none, 0);
      // So a flying shot's first drawn frame shows frame 0 and later ones start from 1.
      if (shot.frame == 0) shot.frame = 1;  // flying shots animate from their second drawn frame
    }
  }
}

void draw_drills(bool blink) {
  if (!blink) return;
  // Only slots 20 and 40 hold drills; draw_shots skips kind 19, so they are not drawn twice.
  for (int slot : {20, 40}) {
    const Shot& drill = shots[static_cast<std::size_t>(slot)];
    if (drill.state > 0 && drill.kind == 19) draw_shot(drill, blend_none, 0);
  }
}

void draw_enemy_bullets() {
  // Child bullets go first, so the main bullets lie on top.
  draw_bullet_list(child_bullets);
  draw_bullet_list(bullets);
}

void draw_bombs() {
  // Kind 2's blast shows on even ages only, scaled by reg0 tenths; other kinds draw nothing.
  SetBlendMode(blend_add, 200);
  for (const GameObject* b = bombs.first; b != nullptr; b = b->next) {
    if (b->kind == 1) {
      rotated(px(b->x), px(b->y), image_at(ImageTable::bomb, b->anim_frame), b->angle);
    } else if (b->kind == 2 && b->age % 2 == 0) {
      rotated(px(b->x), px(b->y), image_at(ImageTable::blast, b->anim_frame), 0, b->reg0 / 10.0);
    }
  }
  SetBlendMode(blend_none, 0);
}

}  // namespace tav::draw
