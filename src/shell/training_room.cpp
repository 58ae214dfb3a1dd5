/*
 * Runs Practice play's training room around each stage frame. begin_training sets up the chosen
 * section and snapshots the world. training_before_frame reads the retry and aid keys and decides
 * whether a frame runs. training_frame_drawn grabs the picture that half speed reuses, then draws
 * the aids under a hint countdown. All state lives in one Room, which end_training resets whole.
 */
#include "shell/training_room.h"

#include "platform/platform.h"
#include "scenes/training.h"
#include "services/input.h"
#include "services/run_state.h"
#include "services/sound.h"
#include "shell/held_picture.h"
#include "shell/key_edge.h"
#include "shell/snapshot.h"

namespace tav {
namespace {

constexpr int hint_frames = 300;

struct Room {
  bool open = false;
  WorldSnapshot start;  // the section's first frame, for retry
  int hint_timer = 0;
  bool slow_phase = false;
  HeldPicture held;
  KeyEdge retry, box, inputs, slow;
};
Room room;

}  // namespace

void begin_training() {
  // Resetting first drops any held picture and old snapshot, so outside Practice the room stays
  // closed.
  end_training();
  if (play_mode != Practice) return;
  room.open = true;
  apply_training_section(stage, training.section);
  save_world(room.start);
  room.hint_timer = hint_frames;
}

void end_training() {
  room.held.release();
  room = Room{};
}

bool training_open() { return room.open; }

bool training_before_frame() {
  if (room.retry.pressed(IsKeyDown(key_r))) {
    restore_world(room.start);
    play_music_slot(0);
    room.hint_timer = hint_frames;
  }
  if (room.box.pressed(IsKeyDown(key_1))) training.hit_box = !training.hit_box;
  if (room.inputs.pressed(IsKeyDown(key_2))) training.inputs = !training.inputs;
  if (room.slow.pressed(IsKeyDown(key_3))) training.slow = !training.slow;
  if (!training.slow) return true;
  // At half speed the phase flips on each call, so every second call redraws the last grab instead
  // of letting a frame run.
  room.slow_phase = !room.slow_phase;
  if (!room.slow_phase) return true;
  room.held.draw();
  if (end_frame() >= 0 && (IsKeyDown(key_escape) || IsKeyDown(key_space))) {
    run_state.stage_over = 1;
    stage = 0;
  }
  return false;
}

void training_frame_drawn() {
  if (training.slow) room.held.grab();
  draw_training_aids(room.hint_timer);
  if (room.hint_timer > 0) room.hint_timer -= 1;
}

}  // namespace tav
