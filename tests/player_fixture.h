// A fresh run at the start of stage 1 with live (unrecorded) keyboard input, and small helpers
// to play frames of the ship and place targets.
#pragma once

#include <gtest/gtest.h>

#include "objects/fixed_math.h"
#include "objects/object.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "player/shots_items.h"
#include "player/weapons.h"
#include "services/input.h"
#include "services/run_state.h"

namespace tav {

class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::reset();
    build_tables();
    seed_random(1);
    play_mode = Practice;
    difficulty = 1;
    stage = 1;
    run_state.stage_over = 0;
    run_state.game_result = 0;
    field_half_w = field_half_h = 240;
    for (ObjectList* l : {&bosses, &enemies, &ground_objects, &bullets, &child_bullets, &bombs, &effects,
                          &items, &popups, &scenery, &player_list})
      clear_list(*l);
    clear_all_shots();
    reset_player_for_run();
    reset_player_for_stage();
    replay_pos = replay_header_end;
  }

  // Plays update_player frames with the keys held.
  static void play(int frames, int keys = 0) {
    headless::set_keyboard(keys);
    for (int i = 0; i < frames; ++i) update_player();
  }

  // Skips the held start of the stage: the next update_player is a controlled frame.
  static void skip_to_control(int frame = controlled_from_frame - 1) {
    player_state.stage_frame = frame;
  }

  // An active, hittable target with one circle box of radius r, at (x_px, y_px).
  static GameObject& add_target(ObjectList& list, int x_px, int y_px, int hp, int r = 10, int layer = 100) {
    GameObject* o = append_object(list);
    o->state = 2;
    o->state_time = 1;
    o->layer = layer;
    o->x = x_px * 1024;
    o->y = y_px * 1024;
    o->hp = o->hp_max = hp;
    o->box_w[0] = o->box_h[0] = r;
    return *o;
  }

  static int shots_in_state(int state) {
    int n = 0;
    for (const Shot& s : shots) n += s.state == state;
    return n;
  }
};

}  // namespace tav
