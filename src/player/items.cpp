// Item pickups: items ride down with the scrolling ground and take effect when they touch the
// ship (not while it is destroyed). The ship's guns (17..19) are placed on the ship, so they are
// taken on the frame they appear.
#include <algorithm>
#include <cstdlib>

#include "objects/fixed_math.h"
#include "objects/object.h"
#include "player/player.h"
#include "player/player_sounds.h"
#include "player/shots_items.h"
#include "player/weapons.h"
#include "services/run_state.h"
#include "services/sound.h"
#include "stage/stage.h"

namespace tav {

namespace {

enum ItemNumber : int { item_shield = 0, last_pod_weapon = 16, item_timeline_gun = 18, item_bomb = 20 };

constexpr int waiting = 1;
constexpr int taken = 3;
constexpr int full_shield = 3;
constexpr int full_shield_label = 2;
constexpr int bonus_label_easy = 45;  // + difficulty
constexpr int bonus_column = 1;
constexpr int timeline_jump = 120000;
constexpr int fall_out_margin_px = 30;

bool is_ship_gun(int item) { return item >= 17 && item <= 19; }

bool touches_ship(const GameObject& p) {
  const GameObject& s = ship();
  const long long reach_x = static_cast<long long>(s.box_w[0] + p.box_w[0]) * subpixels_per_px;
  const long long reach_y = static_cast<long long>(s.box_h[0] + p.box_h[0]) * subpixels_per_px;
  return std::llabs(static_cast<long long>(p.x) - s.x) < reach_x &&
         std::llabs(static_cast<long long>(p.y) - s.y) < reach_y;
}

void take_shield(int item_x, int item_y) {
  const int label_y = item_y + 18 * subpixels_per_px;
  if (player_state.shield_level + 1 > full_shield) {
    // Already full: the item pays the difficulty's bonus instead.
    const int row = std::clamp(difficulty, 0, 3);
    place_label(24, popups, item_x, label_y, bonus_label_easy + row, 8);
    add_score(DifficultyTable[row][bonus_column]);
    play_effect(sound_bonus);
    return;
  }
  player_state.shield_level += 1;
  if (player_state.shield_level == full_shield) {
    place_label(0, popups, item_x, label_y, full_shield_label, 0);
    play_effect(sound_maxim);
  } else {
    play_effect(sound_shield);
  }
}

void take_pod_weapon(int n, int item_x) {
  int side = 0;
  if (item_x > ship().x)
    side = 1;
  else if (item_x == ship().x)
    side = random() & 1;  // straight above or below: chance picks the pod
  pod_extension(side) = 0;
  gain_pod_weapon(side, n);
  play_effect(sound_power);
}

}  // namespace

void apply_pickup(int item, int item_x, int item_y) {
  if (item == item_shield) {
    take_shield(item_x, item_y);
  } else if (item >= 1 && item <= last_pod_weapon) {
    take_pod_weapon(item, item_x);
  } else if (is_ship_gun(item)) {
    player_state.weapon[unit_ship] = item;
    if (item == item_timeline_gun) stage_clock.scroll_distance = timeline_jump;
  } else if (item == item_bomb) {
    bomb_request = 1;
  }
}

void update_items() {
  for (GameObject* p = items.first; p != nullptr;) {
    GameObject* next = p->next;
    const int item = p->anim_frame;
    if (is_ship_gun(item)) {
      p->x = ship().x;
      p->y = ship().y;
    } else {
      p->y += stage_clock.scroll_speed;
    }
    p->vx = 0;
    p->vy = stage_clock.scroll_speed;
    p->age = (p->age + 1) % 65535;
    if (p->state == waiting) {
      p->age = (p->age + 1) % 65535;
      if (player_state.death_timer == 0 && touches_ship(*p) && item >= item_shield && item <= item_bomb) {
        apply_pickup(item, p->x, p->y);
        p->state = taken;
      }
    }
    // A ship's gun rides on the ship, so it is never lost below the field while the ship is
    // away: it is taken once the ship is back (item 18 carries stage 6 on to its second half).
    const bool fell_out = !is_ship_gun(item) && p->y > (field_half_h + fall_out_margin_px) * subpixels_per_px;
    if (p->state == taken || fell_out) unlink_object(items, *p);
    p = next;
  }
}

}  // namespace tav
