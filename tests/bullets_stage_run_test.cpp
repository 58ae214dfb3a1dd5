// Stage 1 played headless with nobody at the controls: the enemies' bullets fly at the ship, hit
// it, and vanish whenever a clearing event runs.
#include <gtest/gtest.h>

#include <algorithm>

#include "objects/object.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "shell/shell.h"
#include "stage/stage.h"

namespace tav {
namespace {

bool every_bullet_vanishing() {
  for (const ObjectList* list : {&bullets, &child_bullets})
    for (const GameObject* b = list->first; b != nullptr; b = b->next)
      if (b->anim_frame < 8) return false;
  return true;
}

TEST(BulletsStageRun, EnemyBulletsFlyHitTheShipAndVanishAtClearingEvents) {
  headless::reset();
  stage = 1;
  play_mode = Normal;
  difficulty = 1;
  reset_run();
  reset_stage();
  start_stage_frames();
  const int hits_before = run_state.hit_count;
  int most_bullets = 0, nearest_px = 640, clearing_frames = 0, frames = 0;
  for (; frames < 4000 && run_state.stage_over == 0; ++frames) {
    if (lives < 2) lives = 3;  // keep the unpiloted ship in play
    run_stage_frame();
    most_bullets = std::max(most_bullets, list_length(bullets) + list_length(child_bullets));
    nearest_px = std::min(nearest_px, run_state.nearest_bullet_px);
    if (enemy_field.bullet_clear_timer > 0) {
      clearing_frames += 1;
      EXPECT_TRUE(every_bullet_vanishing()) << "frame " << frames;
    }
  }
  EXPECT_GT(most_bullets, 5);
  EXPECT_LT(nearest_px, 20) << "bullets reach the ship";
  EXPECT_GT(run_state.hit_count, hits_before);
  EXPECT_GT(clearing_frames, 0);
}

}  // namespace
}  // namespace tav
