// One frame of a running stage, painted back to front. The order below is the game's layer order;
// later steps paint over earlier ones. A few steps also move the stage along (scroll speeds,
// music, the warp flash, clear_count) and run whether or not anything is visible.
#include "bosses/bosses.h"
#include "objects/object.h"
#include "platform/platform.h"
#include "player/player.h"
#include "present/dialogue.h"
#include "present/draw_steps.h"
#include "present/present.h"
#include "present/text.h"
#include "services/run_state.h"
#include "stage/stage.h"
#include "stage/stage_profile.h"

namespace tav {


void reset_presentation_for_run() {
  reset_dialogue_state();
  extend_banner_pos = 483;
  backdrop_level = 0;
}

void reset_presentation_for_stage() { backdrop_level = 0; }

namespace {

bool ground_objects_under_bosses() {
  switch (stage_profile(stage).ground_order) {
    case GroundDrawOrder::under_bosses: return true;
    case GroundDrawOrder::under_bosses_once_signalled: return boss_state.boss_signal > 0;
    default: return false;
  }
}
bool cutin_on_screen() { return boss_state.cutin_pos >= -300 && boss_state.cutin_pos <= 480; }

}  // namespace

void draw_stage() {
  using namespace draw;
  if (run_state.clear_count > 250) {
    draw_stage_end_tally();
    return;
  }
  force_scroll_speeds();
  draw_background();
  draw_frozen_shade();
  if (ground_objects_under_bosses()) draw_ground_objects();
  draw_bosses();
  if (!ground_objects_under_bosses()) draw_ground_objects();
  draw_items();
  draw_enemies();
  draw_effects();
  if (!cutin_on_screen()) draw_labels();
  draw_companion();
  const bool blink = ship_blink_flag();
  draw_shots(blink);
  fire_warp_trigger();
  draw_ship(blink);
  draw_drills(blink);
  draw_shield();
  draw_enemy_bullets();
  draw_bombs();
  draw_warp_ghost();
  draw_curtain();
  if (dialogue_running_now()) draw_dialogue();
  draw_cutin();
  if (cutin_on_screen()) draw_labels();
  draw_shock_ring();
  draw_flash();
  draw_approach_picture();
  draw_boss_timer();
  draw_boss_gauge();
  draw_panel();
  draw_avatar();
  draw_extend_banner();
  draw_demo_marks();
  stage_end_flow();
  if (enemy_field.boss_time == 0) draw_text(138, 130, "TIME OVER");
}

}  // namespace tav
