// Kind 0, the event: an invisible script marker that clears the field and, by its number, starts
// a dialogue, drops the stage's key item, or darkens the sky for the boss approach and keeps
// scenery pieces falling behind the boss.
#include <algorithm>
#include <array>

#include "bosses/bosses.h"
#include "objects/fixed_math.h"
#include "player/player.h"
#include "services/run_state.h"
#include "stage/common_behaviours.h"
#include "stage/enemy_rules.h"
#include "stage/life_cycle.h"
#include "stage/stage.h"
#include "stage/stage_profile.h"

namespace tav {

using namespace enemy_rules;

namespace {

enum EventNumber : int {
  field_clear_event = 0,
  boss_dialogue_event = 1,
  mid_dialogue_event = 2,
  approach_event = 17,
  key_item_event = 18,
  final_approach_event = 19,
};

constexpr int clear_frames = 3;
constexpr int dialogue_clear_frames = 10;
constexpr int heavy_gun = 18;          // stage 6 clears the field only once the ship carries it
constexpr int full_flash = 255;
constexpr int backdrop_step = 5;
constexpr int backdrop_top = 515;
constexpr int backdrop_item_level = 250;  // the approach item drops as the picture turns opaque
constexpr int backdrop_shown = 254;       // above this the boss backdrop is up

// Falling scenery behind the boss: one piece every 150 frames of a 1200-frame cycle.
constexpr int scenery_cycle = 1200;
constexpr int scenery_gap = 150;
constexpr std::array<int, 8> scenery_kind{101, 105, 102, 106, 103, 107, 104, 108};
constexpr std::array<int, 8> scenery_x_px{-240, -80, -160, 0, -200, -40, -160, 0};

int event_number(const GameObject& e) { return e.angle; }

bool stays_for_approach(int number) {
  return number == approach_event || number == final_approach_event;
}

void start_event(GameObject& e) {
  if (!stage_profile(stage).clears_field_only_for_heavy_guns || player_state.weapon[0] >= heavy_gun) enemy_field.field_clear_timer = clear_frames;
  enemy_field.bullet_clear_timer = clear_frames;
  backdrop_level = 0;
  switch (event_number(e)) {
    case boss_dialogue_event:
      enemy_field.bullet_clear_timer = dialogue_clear_frames;
      dialogue_flag_b = 1;
      break;
    case mid_dialogue_event:
      enemy_field.bullet_clear_timer = dialogue_clear_frames;
      dialogue_flag_a = 1;
      break;
    case key_item_event:
      spawn_item(key_item_event, items, e.x, e.y);
      boss_state.flash_level = full_flash;
      break;
    default:
      break;
  }
  if (!stays_for_approach(event_number(e))) e.state = 0;
}

void run_approach(GameObject& e) {
  const int before = backdrop_level;
  backdrop_level = std::min(before + backdrop_step, backdrop_top);
  if (before == backdrop_item_level) spawn_item(event_number(e), items, e.x, e.y);
  if (backdrop_level > backdrop_shown) {
    const int t = mod(e.age, scenery_cycle);
    if (t % scenery_gap == 0) {
      const int piece = t / scenery_gap;
      place_scenery(scenery, scenery_x_px[piece] * px, scenery_kind[piece]);
    }
  }
  count_age(e);
}

void set_up_event(GameObject& e) { set_numbers(e, 0, 0, intangible_layer); }

// The event starts on its first awake frame; only the approach events stay on after it.
void run_event(GameObject& e) {
  if (e.reg0 == 0) {
    e.reg0 = 1;
    start_event(e);
    if (e.state == 0) return;
  }
  run_approach(e);
}

}  // namespace

void update_event(GameObject& e) { enemy_life<set_up_event, run_event, end_life>(e); }

}  // namespace tav
