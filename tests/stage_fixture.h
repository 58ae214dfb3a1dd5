// A stage ready to run on the headless platform: a fresh run and stage, the clock at rest,
// no boss fight, and the rank at 0 so attack intervals are the plain ones.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "bosses/boss_kit.h"
#include "objects/object.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "shell/shell.h"
#include "stage/stage.h"

namespace tav {

// A fresh run and stage on the headless platform: the clock at rest and no boss fight.
inline void start_stage_at_rest(int number, int game_difficulty) {
  headless::reset();
  stage = number;
  difficulty = game_difficulty;
  play_mode = Normal;
  reset_run();
  reset_stage();
  start_stage_frames();
  enemy_field.boss_phase = 10;
  enemy_field.boss_time = enemy_field.boss_time_total = 100000;
}

class StageFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    start_stage_at_rest(1, 1);
    player_state.rank_level = 0;
  }

  static GameObject* spawn_enemy(int kind, int x_px, int y_px, int param = 256) {
    return spawn_scored(param, enemies, kind, x_px * px, y_px * px);
  }

  static std::vector<GameObject*> records(const ObjectList& list) {
    std::vector<GameObject*> out;
    for (GameObject* o = list.first; o != nullptr; o = o->next) out.push_back(o);
    return out;
  }

  static int count_kind(const ObjectList& list, int kind) {
    int n = 0;
    for (const GameObject* o = list.first; o != nullptr; o = o->next) n += o->kind == kind;
    return n;
  }

  static bool in_list(const ObjectList& list, const GameObject* record) {
    for (const GameObject* o = list.first; o != nullptr; o = o->next)
      if (o == record) return true;
    return false;
  }
};

}  // namespace tav
