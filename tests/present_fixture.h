// A running stage-1 frame on the headless platform where every slot of every image table holds
// its own fake picture, so each logged draw call tells which table entry it drew.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "bosses/bosses.h"
#include "objects/fixed_math.h"
#include "objects/object.h"
#include "platform/headless/headless.h"
#include "player/player.h"
#include "player/shots.h"
#include "present/dialogue.h"
#include "present/present.h"
#include "services/graphics.h"
#include "services/run_state.h"
#include "stage/stage.h"
#include "test_dirs.h"

namespace tav {

// Records which table slot a fake image came from. The defaults, table count and -1, mark a handle
// that fill_image_tables did not make.
struct SlotName {
  ImageTable table = ImageTable::count;
  int index = -1;
  int frame = -1;
};

class PresentTest : public ::testing::Test {
 protected:
  // headless::reset runs before any image is made, and the tables are built before image_slot is
  // asked for slots. Logging is switched on last so setup's own calls stay out of the log.
  void SetUp() override {
    headless::reset();
    build_tables();
    fill_image_tables();
    for (ObjectList* l : {&bosses, &enemies, &ground_objects, &bullets, &child_bullets, &bombs, &effects, &items,
                          &popups, &scenery, &player_list})
      clear_list(*l);
    shots = {};
    stage = 1;
    play_mode = Normal;
    difficulty = 1;
    run_state.clear_count = 0;
    run_state.stage_over = 0;
    player_state.stage_frame = 400;  // the curtain is open
    player_state.player_frame = 400;
    lives = 3;
    player_state.shield_level = 0;
    player_state.death_timer = 0;
    player_state.invulnerable_timer = 0;
    player_state.reentry_timer = 0;
    player_state.warp_timer = 0;
    player_state.warp_gauge = 400;
    player_state.warp_trigger = 0;
    player_state.weapon = {1, 1, 1};
    // Phase 10 is the default the gauge tests treat as no fight.
    enemy_field.boss_phase = 10;
    enemy_field.boss_time = enemy_field.boss_time_total = 100000;
    boss_state.gauge_hp = boss_state.gauge_hp_max = {0, 0};
    boss_state.flash_level = 0;
    // Position 481 keeps the cut-in undrawn.
    boss_state.cutin_pos = 481;
    run_state.shock_ring_x = run_state.shock_ring_y = 10000;
    run_state.nearest_bullet_px = 640;
    reset_presentation_for_run();
    update_dialogue();  // the idle state every stage frame starts from
    headless::set_logging(true);
  }

  // Gives each existing slot a distinct 8x8 image and remembers its handle, so any logged handle
  // names its table, row and frame. Slots for which image_slot returns null are skipped.
  void fill_image_tables() {
    for (int t = 0; t < static_cast<int>(ImageTable::count); ++t)
      for (int index = 0; index < 128; ++index)
        for (int frame = 0; frame < frames_per_kind; ++frame)
          if (int* slot = image_slot(static_cast<ImageTable>(t), index, frame)) {
            *slot = headless::make_image(8, 8);
            names_[*slot] = SlotName{static_cast<ImageTable>(t), index, frame};
          }
  }

  // Handles not made for a slot, such as rectangle colours, give the default SlotName.
  SlotName name_of(const headless::Call& call) const {
    auto it = names_.find(call.handle);
    return it == names_.end() ? SlotName{} : it->second;
  }

  // Draw calls of pictures from one table, in order.
  std::vector<headless::Call> drawn(ImageTable table) const {
    std::vector<headless::Call> out;
    for (const auto& c : headless::log())
      if (c.op.starts_with("DrawImage") && name_of(c).table == table) out.push_back(c);
    return out;
  }
  std::vector<headless::Call> drawn(ImageTable table, int index) const {
    std::vector<headless::Call> out;
    for (const auto& c : drawn(table))
      if (name_of(c).index == index) out.push_back(c);
    return out;
  }
  static std::vector<headless::Call> boxes() {
    std::vector<headless::Call> out;
    for (const auto& c : headless::log())
      if (c.op == "DrawRectangle") out.push_back(c);
    return out;
  }
  // Index in the log of the first call drawing from the table, or -1.
  int first_draw_of(ImageTable table) const {
    const auto& log = headless::log();
    for (std::size_t i = 0; i < log.size(); ++i)
      if (log[i].op.starts_with("DrawImage") && name_of(log[i]).table == table) return static_cast<int>(i);
    return -1;
  }
  // Clears the log before drawing, so every query reads this frame only.
  static void frame() {
    headless::clear_log();
    draw_stage();
  }
  // Takes the position in pixels and stores it times 1024. State 2 is the default, which the label
  // tests override with 0.
  static GameObject& add(ObjectList& list, int kind, int x_px = 0, int y_px = 0) {
    GameObject* o = append_object(list);
    o->state = 2;
    o->kind = kind;
    o->x = x_px * 1024;
    o->y = y_px * 1024;
    return *o;
  }

  testing::TempDir dir_;  // practice files are written here

 private:
  // Handle-to-slot map filled by fill_image_tables and read by name_of.
  std::map<int, SlotName> names_;
};

}  // namespace tav
