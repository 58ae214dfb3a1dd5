// The state fingerprint: equal games hash alike whatever their memory history; any simulated
// difference shows.
#include <gtest/gtest.h>

#include <functional>

#include "objects/fixed_math.h"
#include "objects/object.h"
#include "shell/game_hash.h"
#include "stage/stage.h"

namespace tav {
namespace {

// Seeds the random sequence with 1 so every build draws the same numbers, then makes a boss
// carrier, an enemy part attached to it, one bullet and a moved ship; both tests rebuild this
// scene and compare the hashes.
void build_scene() {
  seed_random(1);
  GameObject* carrier = spawn_object(256, bosses, 4, 1000, 2000);
  attach_part(0, *carrier, 5, enemies, 3, 4, 2);
  spawn_bullet(100, 8, bullets, 0, 0, 3, 0);
  player_list.master.x = 5;
}

// Empties every list the scene touches, so each build starts from empty lists.
void clear_scene() {
  for (ObjectList* list : {&bosses, &enemies, &bullets, &effects, &player_list}) clear_list(*list);
}

// Hashing twice must give the same value; the same scene built again on other memory must hash
// alike too.
TEST(ObjectsHash, EqualGamesHashAlikeWhateverTheirMemoryHistory) {
  clear_scene();  // the lists as every stage starts them
  build_scene();
  const std::uint64_t first = hash_game_state();
  EXPECT_EQ(hash_game_state(), first) << "hashing changes nothing";
  clear_scene();
  for (int i = 0; i < 300; ++i) spawn_object(0, effects, 1, 0, 0);  // other records, other addresses
  build_scene();
  // The effects are cleared only after the build, so the scene's records were allocated while the
  // 300 effects still held memory; the lists then match the first build and only the addresses
  // differ.
  clear_list(effects);
  EXPECT_EQ(hash_game_state(), first);
  clear_scene();
}

// Each case applies one change to a freshly built scene and expects the hash to move.
TEST(ObjectsHash, EverySimulatedDifferenceShows) {
  struct Case { const char* name; std::function<void()> change; };
  const Case cases[] = {
      {"last mark", [] { enemies.first->marks[19] = 1; }},
      {"last extra sprite", [] { enemies.first->part_y[3] = 1; }},
      {"box flag", [] { enemies.first->box_rect = 1; }},
      {"flash", [] { bullets.first->flash = 1; }},
      {"the ship", [] { player_list.master.hp = 1; }},
      {"a random draw", [] { random(); }},
      {"boss phase", [] { enemy_field.boss_phase = 3; }},
      {"record order", [] { spawn_object(0, enemies, 0, 0, 0); }},
      {"parent freed, an equal record in its place",
       [] { unlink_object(bosses, *bosses.first); spawn_object(256, bosses, 4, 1000, 2000); }},
      {"list it lives in", [] { unlink_object(bullets, *bullets.first); spawn_bullet(100, 8, effects, 0, 0, 3, 0); }},
  };
  // The scene is rebuilt and cleared around every case, so changes never stack and each hash
  // difference comes from its own change.
  for (const Case& c : cases) {
    build_scene();
    const std::uint64_t before = hash_game_state();
    c.change();
    EXPECT_NE(hash_game_state(), before) << c.name;
    clear_scene();
  }
}

}  // namespace
}  // namespace tav
