// The clean world every test starts from (clean_world.h).
#include "clean_world.h"

#include <gtest/gtest.h>

#include <memory>

#include "bosses/bosses.h"
#include "objects/fixed_math.h"
#include "objects/object.h"
#include "persist/replay_files.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "platform/window_scale.h"
#include "player/player.h"
#include "player/shots.h"
#include "present/dialogue.h"
#include "present/present.h"
#include "scenes/menu_input.h"
#include "scenes/stage_setup.h"
#include "scenes/title.h"
#include "services/key_binding.h"
#include "services/graphics.h"
#include "services/comforts.h"
#include "services/input.h"
#include "shell/shell.h"
#include "services/sound.h"
#include "stage/stage.h"

namespace tav::testing {

namespace {

void empty_every_list() {
  for (ObjectList* l : {&bosses, &enemies, &ground_objects, &bullets, &child_bullets, &bombs, &effects, &items,
                        &popups, &scenery, &player_list})
    clear_list(*l);
  clear_all_shots();
}

void reset_shell_globals() {
  stage = 0;
  play_mode = Normal;
  difficulty = 1;
  run_state = {};
  quit_requested = 0;
  window_closed = 0;
  escape_request = 0;
  skip_request = 0;
  fire_latch = 0;
  playback_latch = 0;
  progress = {};
  costume_new = {-1, -1};
  key_binding = default_key_binding;
  window_scale_choice = window_scale_auto;
  stage_frame_watch = StageFrameWatch{};
}

void reset_input_and_sound() {
  input_flags = 0;
  replay_buffer.fill(0);
  for (int i = 0; i < 4; ++i) replay_buffer[i] = '0';
  replay_pos = replay_header_end;
  last_frame_ms = 0;
  sound_state = {};
}

void reset_front_end() {
  last_difficulty = 1;
  practice_stage = 0;
  menu_latch = {};
  empty_replay_list();
}

// What a game's run and stage resets leave (player_state, stage_clock, enemy_field and
// boss_state back to their start values), plus the few values only start-up sets.
void reset_simulation() {
  field_half_w = field_half_h = 240;
  seed_random(1);
  build_tables();
  reset_run();
  reset_stage();
  reset_dialogue_flags();
  extend_banner_pos = 483;
}

class CleanWorldListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { reset_world(); }
};

// Installed before main runs, so no test can start before it.
const bool installed = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<CleanWorldListener>().release());
  return true;
}();

}  // namespace

void reset_world() {
  // Through the platform, before it forgets its handles, so no stale handle survives in a table
  // (or in stage setup's list of sheets) to alias a picture of the next test.
  release_stage_images();
  release_images();
  headless::reset();
  SetDataFolder("");
  empty_every_list();
  reset_shell_globals();
  reset_input_and_sound();
  reset_front_end();
  reset_simulation();
}

}  // namespace tav::testing
