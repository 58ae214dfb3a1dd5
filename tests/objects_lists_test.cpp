// Records, lists, the parent links, the common walk end and the spawn operations.
#include <gtest/gtest.h>

#include <vector>

#include "objects/fixed_math.h"
#include "objects/object.h"
#include "objects/state_hash.h"
#include "player/player.h"
#include "services/run_state.h"
#include "stage/stage.h"

namespace tav {
namespace {

// Spawning reads these globals, so each test starts with a nonzero boss phase (gated spawns run),
// rank 0, easy difficulty, a living ship and a field 240 pixels each way from the centre.
class ObjectsLists : public ::testing::Test {
 protected:
  void SetUp() override {
    enemy_field.boss_phase = 10;
    player_state.rank_level = 0;
    difficulty = 0;
    player_state.death_timer = 0;
    field_half_w = 240;
    field_half_h = 240;
  }
  // Clears every list the tests use and then requires no live records, so a test that leaves a
  // record outside any list fails here.
  void TearDown() override {
    for (ObjectList* list : {&bosses, &enemies, &bullets, &child_bullets, &popups, &items, &scenery, &effects})
      clear_list(*list);
    EXPECT_EQ(live_object_count(), 0) << "a record outlived its list";
  }

  // Collects kinds by following next from first, giving the list's order.
  static std::vector<int> kinds(const ObjectList& list) {
    std::vector<int> out;
    for (const GameObject* o = list.first; o != nullptr; o = o->next) out.push_back(o->kind);
    return out;
  }
};

// Compares hash values instead of fields, so every hashed field of the reset record must match a
// default record whose score_mult is 1; the parent link is cleared and marks keeps its 20 entries.
TEST_F(ObjectsLists, InitObjectZeroesEverythingButTheMultiplier) {
  GameObject o;
  o.x = 5;
  o.marks[19] = 3;
  o.part_y[3] = 9;
  o.parent = &o;
  init_object(o);
  GameObject expected;
  expected.score_mult = 1;
  StateHash got, want;
  got.add(o);
  want.add(expected);
  EXPECT_EQ(got.value(), want.value());
  EXPECT_FALSE(has_parent(o));
  EXPECT_EQ(o.marks.size(), 20u);
}

// Appending keeps spawn order and null ends; unlinking the last record returns nullptr.
TEST_F(ObjectsLists, AppendUnlinkAndClearKeepTheLinksWhole) {
  for (int k = 1; k <= 4; ++k) spawn_object(0, enemies, k, 0, 0);
  EXPECT_EQ(kinds(enemies), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(enemies.first->prev, nullptr);
  EXPECT_EQ(enemies.last->next, nullptr);

  GameObject* second = enemies.first->next;
  EXPECT_EQ(unlink_object(enemies, *second)->kind, 3) << "unlinking returns the record that followed";
  unlink_object(enemies, *enemies.first);
  EXPECT_EQ(unlink_object(enemies, *enemies.last), nullptr);
  EXPECT_EQ(kinds(enemies), (std::vector<int>{3}));
  EXPECT_EQ(enemies.first, enemies.last);

  // Clearing resets the master record as well: hp back to 0 and the multiplier back to 1.
  enemies.master.hp = 77;
  clear_list(enemies);
  EXPECT_EQ(enemies.first, nullptr);
  EXPECT_EQ(enemies.last, nullptr);
  EXPECT_EQ(enemies.master.hp, 0);
  EXPECT_EQ(enemies.master.score_mult, 1);
  EXPECT_EQ(live_object_count(), 0);
}

// A walk reads the next record after the behaviour ran, so records it appends are reached.
TEST_F(ObjectsLists, WalkReachesRecordsAppendedDuringItAndFreesTheDead) {
  spawn_object(0, enemies, 1, 0, 0);
  // Kind 2 is dead before the walk, yet it is still visited and then freed, which leaves 1 and 9.
  spawn_object(0, enemies, 2, 0, 0)->state = 0;
  std::vector<int> visited;
  for (GameObject* o = enemies.first; o != nullptr;) {
    visited.push_back(o->kind);
    if (o->kind == 1) spawn_object(0, enemies, 9, 0, 0);
    // Returns the record that follows, read after this step ran, with a cull margin of 120 pixels.
    o = finish_walk_step(enemies, *o, 120);
  }
  EXPECT_EQ(visited, (std::vector<int>{1, 2, 9}));
  EXPECT_EQ(kinds(enemies), (std::vector<int>{1, 9}));
}

// With the 240 pixel field and margin 120, the limit is 360 pixels: 360 stays and 361 is culled on
// either axis, margin 10 gives a limit of 250, and never_culled keeps even 5000. Culling only sets
// state 0.
TEST_F(ObjectsLists, WalkEndCullsBeyondTheMarginAndFreesOnTheNextWalk) {
  struct Case { int x_px, y_px, margin; bool culled; };
  const Case cases[] = {
      {360, 0, 120, false}, {361, 0, 120, true}, {0, -361, 120, true},
      {-360, 360, 120, false}, {5000, 0, never_culled, false}, {251, 0, 10, true},
  };
  for (const Case& c : cases) {
    GameObject* o = spawn_object(0, enemies, 1, c.x_px * 1024, c.y_px * 1024);
    o->state = 2;
    if (c.culled) o->x += c.x_px > 0 ? 1 : 0;  // one sub-pixel beyond the pixel limit still counts
    finish_walk_step(enemies, *o, c.margin);
    EXPECT_EQ(o->state, c.culled ? 0 : 2) << c.x_px << "," << c.y_px << " margin " << c.margin;
    EXPECT_EQ(enemies.last, o) << "culling frees on the next walk, not this one";
    clear_list(enemies);
  }
}

// A child moves to state 3 when its parent is dead (0), destroyed (3) or freed; a parent in state
// 2 or 4 leaves it alone, and a child already at 3 or in phase 5 keeps its state.
TEST_F(ObjectsLists, ChildrenFollowADeadDestroyedOrFreedParent) {
  struct Case { const char* parent; int parent_state; bool free_parent; int child_state; int expected; };
  const Case cases[] = {
      {"alive", 2, false, 2, 2},    {"dead", 0, false, 2, 3},       {"destroyed", 3, false, 1, 3},
      {"own phase 4", 4, false, 2, 2}, {"freed", 2, true, 2, 3},    {"child already dying", 0, false, 3, 3},
      {"child in a late phase", 0, false, 5, 5},
  };
  for (const Case& c : cases) {
    GameObject* carrier = spawn_object(0, bosses, 1, 0, 0);
    carrier->state = c.parent_state;
    GameObject* child = attach_part(0, *carrier, 2, enemies, 0, 0, 1);
    child->state = c.child_state;
    if (c.free_parent) {
      unlink_object(bosses, *carrier);
      // The freed memory is handed out again at once; the link must not mistake it for the parent.
      GameObject* reused = spawn_object(0, bosses, 1, 0, 0);
      reused->state = 2;
      // The link still says a parent was set, but parent_of reports none once that record is gone.
      EXPECT_EQ(parent_of(*child), nullptr) << c.parent;
      EXPECT_TRUE(has_parent(*child));
    } else {
      EXPECT_EQ(parent_of(*child), carrier) << c.parent;
    }
    finish_walk_step(enemies, *child, 120);
    EXPECT_EQ(child->state, c.expected) << c.parent;
    clear_list(enemies);
    // Both lists are emptied, so every case starts with a fresh carrier.
    clear_list(bosses);
  }
}

// Without a parent, the rule leaves even a living state untouched.
TEST_F(ObjectsLists, ParentlessRecordsIgnoreTheParentRule) {
  GameObject* o = spawn_object(0, enemies, 1, 0, 0);
  o->state = 2;
  EXPECT_FALSE(has_parent(*o));
  EXPECT_EQ(parent_of(*o), nullptr);
  apply_parent_rule(*o);
  EXPECT_EQ(o->state, 2);
}

// spawn_object takes both headings from its first argument; spawn_scored differs in setting the
// multiplier to 32.
TEST_F(ObjectsLists, SpawnsFillTheirFields) {
  GameObject* o = spawn_object(300, enemies, 7, 1000, -2000);
  EXPECT_EQ(o->state, 1);
  EXPECT_EQ(o->kind, 7);
  EXPECT_EQ(o->x, 1000);
  EXPECT_EQ(o->y, -2000);
  EXPECT_EQ(o->angle, 300);
  EXPECT_EQ(o->angle2, 300);
  EXPECT_EQ(o->score_mult, 1);
  EXPECT_EQ(spawn_scored(300, enemies, 7, 0, 0)->score_mult, 32);

  // Part offsets are given in pixels: -3 becomes -3072 sub-pixels, added to the carrier's
  // position.
  GameObject* carrier = spawn_object(0, bosses, 1, 10240, 20480);
  GameObject* part = attach_part(600, *carrier, 4, bosses, -3, 5, 11);
  EXPECT_EQ(part->rel_x, -3072);
  EXPECT_EQ(part->rel_y, 5120);
  EXPECT_EQ(part->x, 10240 - 3072);
  EXPECT_EQ(part->y, 20480 + 5120);
  EXPECT_EQ(part->angle2, 600);
  EXPECT_EQ(part->score_mult, 32);
  EXPECT_EQ(part->variant, 11);
  EXPECT_EQ(parent_of(*part), carrier);

  // A follower starts on the carrier facing 256 with multiplier 1; a null carrier yields no
  // record.
  GameObject* follower = spawn_follower(enemies, carrier, 5);
  EXPECT_EQ(follower->x, 10240);
  EXPECT_EQ(follower->y, 20480);
  EXPECT_EQ(follower->angle, 256);
  EXPECT_EQ(follower->angle2, 256);
  EXPECT_EQ(follower->score_mult, 1);
  EXPECT_EQ(parent_of(*follower), carrier);
  EXPECT_EQ(spawn_follower(enemies, static_cast<GameObject*>(nullptr), 5), nullptr);

  GameObject* scenery_piece = place_scenery(scenery, 4096, 3);
  EXPECT_EQ(scenery_piece->y, -491520);
  EXPECT_EQ(scenery_piece->state, 0);
}

// With boss phase 0, scored spawns, followers and parts are refused, while plain objects, bullets
// and items are still made; any nonzero phase lets them through again.
TEST_F(ObjectsLists, BossDefeatStopsOnlyTheGatedSpawns) {
  enemy_field.boss_phase = 0;
  GameObject carrier;
  EXPECT_EQ(spawn_scored(0, enemies, 1, 0, 0), nullptr);
  EXPECT_EQ(spawn_follower(enemies, carrier, 1), nullptr);
  EXPECT_EQ(attach_part(0, carrier, 1, bosses, 0, 0, 1), nullptr);
  EXPECT_NE(spawn_object(0, enemies, 1, 0, 0), nullptr);
  EXPECT_NE(spawn_bullet(0, 8, bullets, 0, 0, 3, 0), nullptr);
  EXPECT_NE(spawn_item(3, items, 0, 0), nullptr);
  enemy_field.boss_phase = 1;
  EXPECT_NE(spawn_scored(0, enemies, 1, 0, 0), nullptr);
}

// At heading 0, cosine is 127, so vx is 127 x speed / 100 and vy is 0; reg3 keeps the requested
// speed x 100. For example, rank 0 easy: 8 x 9000 / 82 = 878, left unscaled.
TEST_F(ObjectsLists, BulletSpeedScalesWithRankAndDifficulty) {
  struct Case { bool attached; int kind, rank, diff, speed, expected; };
  const Case cases[] = {
      {false, 3, 200, 2, 8, 1213},  // 8 x 9000 / 73 = 986, x 16 / 13
      {false, 3, 200, 1, 8, 1213},  // normal is as fast as hard
      {false, 3, 0, 0, 8, 878},     // 72000 / 82
      {false, 3, 19, 3, 8, 1404},   // rank 19 still divides by 82; insane x 16 / 10
      {false, 9, 100, 0, 4, 467},   // rank 100: 36000 / 77
      {false, 10, 200, 2, 8, 800},  // kinds from 10 keep speed x 100
      {true, 3, 200, 1, 8, 1126},   // attached: normal x 16 / 14
      {true, 3, 200, 2, 8, 1314},   // attached: hard x 16 / 12
      {true, 3, 200, 3, 8, 1577},
  };
  for (const Case& c : cases) {
    player_state.rank_level = c.rank;
    difficulty = c.diff;
    GameObject parent;
    GameObject* b = c.attached ? spawn_bullet_at(0, c.speed, bullets, 0, 0, c.kind, parent)
                               : spawn_bullet(0, c.speed, bullets, 0, 0, c.kind, 0);
    ASSERT_NE(b, nullptr);
    const int expected = c.expected;
    EXPECT_EQ(b->speed, expected) << "kind " << c.kind << " rank " << c.rank << " difficulty " << c.diff;
    EXPECT_EQ(b->vx, 127 * expected / 100);
    EXPECT_EQ(b->vy, 0);
    EXPECT_EQ(b->reg3, c.speed * 100);
  }
}

// Heading -256 wraps to 768, and each velocity is a table entry x speed / 100.
TEST_F(ObjectsLists, BulletFieldsFollowTheParameter) {
  player_state.rank_level = 200;
  difficulty = 2;
  GameObject* b = spawn_bullet(-256, 8, bullets, 5000, 6000, 3, 0);
  EXPECT_EQ(b->angle, 768);
  EXPECT_EQ(b->vx, cosine[768] * 1213 / 100);
  EXPECT_EQ(b->vy, sine[768] * 1213 / 100);
  EXPECT_EQ(b->vy, -1540) << "-154051 / 100 truncates toward zero";
  EXPECT_EQ(b->state, 1);
  EXPECT_EQ(b->box_w[0], 2);
  EXPECT_EQ(b->box_h[0], 2);
  EXPECT_EQ(b->anim_frame, 1);

  // Parameter 0 keeps the spawn point in rel_x and rel_y and sets drop to 3 for kind 3 and 6 for
  // kinds 6 and 8; parameters 7 and -5 zero those fields.
  struct Case { int kind, parameter, angle2, rel_x, rel_y, drop; };
  const Case cases[] = {
      {3, 0, 0, 5000, 6000, 3},     {6, 0, 0, 5000, 6000, 6},     {8, 0, 0, 5000, 6000, 6},
      {3, 10300, 10300, 5000, 6000, 3},  // a second heading, otherwise as parameter 0
      {3, 7, 0, 0, 0, 0},           {3, -5, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    GameObject* o = spawn_bullet(0, 8, bullets, 5000, 6000, c.kind, c.parameter);
    EXPECT_EQ(o->angle2, c.angle2) << c.kind << " " << c.parameter;
    EXPECT_EQ(o->rel_x, c.rel_x) << c.kind << " " << c.parameter;
    EXPECT_EQ(o->rel_y, c.rel_y) << c.kind << " " << c.parameter;
    EXPECT_EQ(o->drop, c.drop) << c.kind << " " << c.parameter;
  }
}

// The field edge 245760 is 240 x 1024 and is itself allowed, while one sub-pixel past it is
// refused. Kind 9 skips the field test but not the dying test, and kind 10 skips both.
TEST_F(ObjectsLists, BulletRefusals) {
  struct Case { const char* name; int kind, x, y, dying; bool made; };
  const Case cases[] = {
      {"right edge", 3, 245760, 0, 0, true},     {"past the right edge", 3, 245761, 0, 0, false},
      {"left edge", 8, -245760, 0, 0, true},     {"past the left edge", 8, -245761, 0, 0, false},
      {"past the bottom", 3, 0, 245761, 0, false},
      {"kind 9 ignores the field", 9, 400000, 0, 0, true},
      {"ship dying", 3, 0, 0, 5, false},         {"kind 9 while dying", 9, 0, 0, 5, false},
      {"kind 10 while dying and off-field", 10, 400000, 400000, 5, true},
  };
  for (const Case& c : cases) {
    player_state.death_timer = c.dying;
    EXPECT_EQ(spawn_bullet(0, 8, bullets, c.x, c.y, c.kind, 0) != nullptr, c.made) << c.name;
  }
  // Only right edge, left edge, kind 9 and kind 10 were made.
  EXPECT_EQ(list_length(bullets), 4);
}

// The bullet lands on the part plus its offsets, and only the offsets face the field test: 245761
// is refused for kind 3 and allowed for kind 9, though the part itself is far outside.
TEST_F(ObjectsLists, AttachedBulletsTestTheirOffsetsOnly) {
  player_state.death_timer = 9;  // no dying test for attached bullets
  GameObject* part = spawn_object(0, bosses, 1, 400000, -300000);  // well outside the field
  GameObject* b = spawn_bullet_at(300, 8, child_bullets, 2048, -1024, 3, *part);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->x, 402048);
  EXPECT_EQ(b->y, -301024);
  EXPECT_EQ(b->reg4, 2048);
  EXPECT_EQ(b->reg5, -1024);
  EXPECT_EQ(b->angle2, 0);
  EXPECT_EQ(b->drop, 0);
  EXPECT_EQ(b->rel_x, 0);
  EXPECT_EQ(parent_of(*b), part);
  EXPECT_EQ(spawn_bullet_at(0, 8, child_bullets, 245761, 0, 3, *part), nullptr);
  EXPECT_NE(spawn_bullet_at(0, 8, child_bullets, 245761, 0, 9, *part), nullptr);
}

// A blast falls straight down at speed 1; past the top edge it is refused.
TEST_F(ObjectsLists, BlastsAndItems) {
  GameObject* blast = spawn_blast(bombs, 1000, 2000);
  ASSERT_NE(blast, nullptr);
  EXPECT_EQ(blast->kind, 2);
  EXPECT_EQ(blast->speed, 1);
  EXPECT_EQ(blast->angle, 256);
  EXPECT_EQ(blast->vx, 0);
  EXPECT_EQ(blast->vy, 127);
  EXPECT_EQ(blast->box_w[0], 2);
  EXPECT_EQ(spawn_blast(bombs, 0, -245761), nullptr);
  clear_list(bombs);

  // Items 5 and 99 show their own number as the frame and move at -20; item 103 shows frame 3 and
  // moves at -60.
  struct Case { int item, frame, speed; };
  for (const Case& c : {Case{5, 5, -20}, Case{99, 99, -20}, Case{103, 3, -60}}) {
    GameObject* o = spawn_item(c.item, items, 0, 0);
    EXPECT_EQ(o->anim_frame, c.frame) << c.item;
    EXPECT_EQ(o->speed, c.speed) << c.item;
    EXPECT_EQ(o->vx, 64);
    EXPECT_EQ(o->vy, -256);
    EXPECT_EQ(o->box_w[0], 16);
    EXPECT_EQ(o->angle2, 256);
    EXPECT_EQ(o->state, 1);
  }
}

// A label sits dx, dy pixels up and left of the point and is clamped to the field; at the high
// limits dx and dy are subtracted twice as plain sub-pixel numbers.
TEST_F(ObjectsLists, LabelsStayInsideTheField) {
  struct Case { int dx, x, y, dy, expected_x, expected_y; };
  const Case cases[] = {
      {10, 0, 0, 8, -10240, -8192},
      {10, 300 * 1024, 300 * 1024, 8, 245760 - 20, 245760 - 16},  // high limits: dx, dy as plain numbers
      {10, -300 * 1024, -300 * 1024, 8, -245760, -245760},
      {0, 240 * 1024, 0, 0, 245760, 0},
  };
  for (const Case& c : cases) {
    GameObject* label = place_label(c.dx, popups, c.x, c.y, 44, c.dy);
    EXPECT_EQ(label->x, c.expected_x) << c.x;
    EXPECT_EQ(label->y, c.expected_y) << c.y;
    EXPECT_EQ(label->kind, 44);
    EXPECT_EQ(label->state, 0) << "labels are removed by their own update only";
  }
}

// Multipliers of 1 or less add nothing. Otherwise the returned sign, kind 70, comes first,
// followed by one label per digit of kind 60 + digit, all 20 pixels apart and 13 pixels above;
// near the high corner the row is moved back inside.
TEST_F(ObjectsLists, MultiplierLabels) {
  struct Label { int kind, x_px, y_px; };
  struct Case { int m, x_px, y_px; std::vector<Label> labels; };
  const Case cases[] = {
      {1, 0, 0, {}},
      {0, 0, 0, {}},
      {5, 0, 0, {{70, -20, -13}, {65, 0, -13}}},
      {12, 0, 0, {{70, -30, -13}, {61, -10, -13}, {62, 10, -13}}},
      {32, 240, 240, {{70, 180, 214}, {63, 200, 214}, {62, 220, 214}}},  // pushed in from the corner
      {9, -240, -240, {{70, -240, -240}, {69, -220, -240}}},
      {10, 0, 0, {{70, -30, -13}, {61, -10, -13}, {60, 10, -13}}},
  };
  for (const Case& c : cases) {
    GameObject* sign = place_multiplier(c.x_px * 1024, c.y_px * 1024, popups, c.m);
    ASSERT_EQ(list_length(popups), static_cast<int>(c.labels.size())) << "m = " << c.m;
    EXPECT_EQ(sign, popups.first);
    const GameObject* o = popups.first;
    for (const Label& l : c.labels) {
      EXPECT_EQ(o->kind, l.kind) << "m = " << c.m;
      EXPECT_EQ(o->x, l.x_px * 1024) << "m = " << c.m << " kind " << l.kind;
      EXPECT_EQ(o->y, l.y_px * 1024) << "m = " << c.m << " kind " << l.kind;
      o = o->next;
    }
    clear_list(popups);
  }
}

}  // namespace
}  // namespace tav
