// Every kind of pickup, who gets a weapon item, and when items are not taken.
#include "player_fixture.h"
#include "stage/stage.h"

namespace tav {
namespace {

using Items = PlayerTest;

// The offsets are added straight to the ship's fixed-point position, 1024 units to a pixel.
// spawn_item's pointer is dereferenced without a check.
GameObject& drop_item(int n, int dx = 0, int dy = 0) {
  return *spawn_item(n, items, ship().x + dx, ship().y + dy);
}

// Each case calls SetUp again so the score, the popups and the items start empty. Levels 0 and 1
// just rise. Going from 2 to 3 shows popup kind 2. At 3 the level stays, and the item pays 10000
// with popup kind 46.
TEST_F(Items, ShieldItemsRaiseTheShieldThenPayABonus) {
  struct Case {
    int shield;
    int want_shield;
    int want_score;
    int want_label;  // -1: none
  };
  const Case cases[] = {{0, 1, 0, -1}, {1, 2, 0, -1}, {2, 3, 0, 2}, {3, 3, 10000, 46}};
  for (const Case& c : cases) {
    SetUp();
    player_state.shield_level = c.shield;
    drop_item(0);
    update_items();
    EXPECT_EQ(player_state.shield_level, c.want_shield) << "from " << c.shield;
    EXPECT_EQ(player_state.player_score, c.want_score) << "from " << c.shield;
    EXPECT_EQ(popups.first ? popups.first->kind : -1, c.want_label) << "from " << c.shield;
    EXPECT_EQ(items.first, nullptr) << "taken items are gone";
  }
}

// The item's side of the ship picks the pod: dx > 0 gives side 1, dx < 0 gives side 0, and dx == 0
// is settled by the first random draw after seed_random(1). The other pod keeps weapon 1. History
// slot 9 holds the newest weapon and slot 8 the one it replaced. pod_extension is set first to
// check that a pickup resets it to 0.
TEST_F(Items, WeaponItemsGoToThePodOnTheirSide) {
  struct Case {
    const char* name;
    int item, dx;
    int want_side;
  };
  const Case cases[] = {
      {"right of the ship", 5, 1, 1},
      {"left of the ship", 12, -1, 0},
      {"straight above: the first draw after seeding is odd, so right", 7, 0, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    pod_extension(c.want_side) = 60;  // a spinning saw snaps back at once
    drop_item(c.item, c.dx);
    update_items();
    EXPECT_EQ(player_state.weapon[1 + c.want_side], c.item) << c.name;
    EXPECT_EQ(player_state.weapon[2 - c.want_side], 1) << c.name;
    EXPECT_EQ(player_state.weapon_history[c.want_side][9], c.item) << c.name;
    EXPECT_EQ(player_state.weapon_history[c.want_side][8], 1) << c.name;
    EXPECT_EQ(pod_extension(c.want_side), 0) << c.name;
  }
}

// Twelve pickups, each one unit left of the ship, shift the left pod's history. Weapons 1 and 2
// fall off the front, leaving 3 to 12. The fire direction is set from the new weapon.
TEST_F(Items, WeaponHistoryKeepsTheLastTen) {
  for (int n = 1; n <= 12; ++n) apply_pickup(n, ship().x - 1, 0);
  EXPECT_EQ(player_state.weapon_history[0], (std::array<int, 10>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(player_state.weapon[1], 12);
  EXPECT_EQ(player_state.pod_fire_dir[0], 512) << "layout follows the weapon";
}

// Items 17 to 19 reach the ship's gun from 200 pixels away. Item 18 also sets scroll_distance to
// 120000. Item 20 is moved onto the ship; it leaves the gun at 1 and raises bomb_request.
TEST_F(Items, ShipGunsAndTheBomb) {
  struct Case {
    int item;
    int want_gun, want_scroll, want_bomb;
  };
  const Case cases[] = {{17, 17, 500, 0}, {18, 18, 120000, 0}, {19, 19, 500, 0}, {20, 1, 500, 1}};
  for (const Case& c : cases) {
    SetUp();
    stage_clock.scroll_distance = 500;
    drop_item(c.item, 200 * 1024, -200 * 1024);  // guns are put on the ship wherever they appear
    if (c.item == 20) {
      items.first->x = ship().x;
      items.first->y = ship().y;
    }
    update_items();
    EXPECT_EQ(player_state.weapon[0], c.want_gun) << "item " << c.item;
    EXPECT_EQ(stage_clock.scroll_distance, c.want_scroll) << "item " << c.item;
    EXPECT_EQ(bomb_request, c.want_bomb) << "item " << c.item;
    EXPECT_EQ(items.first, nullptr) << "item " << c.item;
  }
}

// Invulnerability alone does not refuse an item, but a running death timer does, and item 21 is
// never taken at all.
TEST_F(Items, ItemsThatAreNotTaken) {
  struct Case {
    const char* name;
    int item;
    int death, invulnerable;
    bool taken;
  };
  const Case cases[] = {
      {"taken while invulnerable", 0, 0, 200, true},
      {"falls through a destroyed ship", 0, 10, 250, false},
      {"an item number past 20 is never taken", 21, 0, 0, false},
  };
  for (const Case& c : cases) {
    SetUp();
    player_state.death_timer = c.death;
    player_state.invulnerable_timer = c.invulnerable;
    drop_item(c.item);
    update_items();
    EXPECT_EQ(items.first == nullptr, c.taken) << c.name;
  }
}

// The gun item stays in the list for the 60 frames the ship is down. Once death_timer is cleared,
// the next update gives the gun and its scroll jump.
TEST_F(Items, AShipGunWaitsForALostShip) {
  stage_clock.scroll_distance = 4000;
  kill_player(0);  // the ship is out of sight below the field
  drop_item(18, 0, -600 * 1024);
  for (int f = 0; f < 60; ++f) {
    update_player();
    update_items();
  }
  ASSERT_NE(items.first, nullptr) << "kept on the ship while it is destroyed";
  player_state.death_timer = 0;
  update_items();
  EXPECT_EQ(items.first, nullptr);
  EXPECT_EQ(player_state.weapon[0], 18);
  EXPECT_EQ(stage_clock.scroll_distance, 120000);
}

// With scroll_speed 1024 the item falls one pixel a frame and reaches 30 pixels past field_half_h
// (240). It is still in the list there, and the following update removes it. Item 21 is used
// because it is never taken.
TEST_F(Items, ItemsRideTheScrollAndLeaveBelowTheField) {
  stage_clock.scroll_speed = 1024;
  GameObject& p = drop_item(21, 0, 0);
  p.y = (240 + 30) * 1024 - 1024;
  update_items();
  EXPECT_EQ(p.y, (240 + 30) * 1024);
  EXPECT_EQ(p.vy, 1024);
  EXPECT_EQ(p.age, 2) << "a waiting item counts twice";
  update_items();
  EXPECT_EQ(items.first, nullptr);
}

}  // namespace
}  // namespace tav
