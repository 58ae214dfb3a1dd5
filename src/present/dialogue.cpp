// The dialogue controller (once per stage frame) and its drawing (inside draw_stage).
// A line advances on a fresh press of fire, or by itself after 200 frames, but only once both
// portraits have settled; a press while they move is used up.
#include "present/dialogue.h"

#include <algorithm>
#include <cstdlib>

#include "bosses/bosses.h"
#include "platform/platform.h"
#include "present/present.h"
#include "services/graphics.h"
#include "services/input.h"
#include "services/run_state.h"
#include "services/sound.h"

#include "stage/stage.h"
#include "stage/stage_profile.h"
namespace tav {

// The one record shared by update_dialogue, once per stage frame, and draw_dialogue, which also
// moves its portrait fields.
DialogueState dialogue_state;

namespace {

// The portraits wait at this offset while no dialogue runs; draw_dialogue takes 40 off each drawn
// frame, so 400 reaches 0 after ten frames.
constexpr int idle_slide = 400;
// The limit of dialogue_focus either way; at 5 a frame, a change of speaker from -20 to 20 takes
// eight drawn frames.
constexpr int focus_end = 20;
constexpr int auto_advance_frames = 200;
constexpr int hyper_sound = 34;
constexpr int turn_music_slot = 3;

const DialogueScript& stage_dialogue() { return stage_profile(stage).dialogue; }

bool in_a_stage() { return stage >= 1 && stage <= stage_count; }

// Runs on every frame without a dialogue: a line count of 0 makes the next dialogue set itself up
// afresh, and the portraits are parked at the idle slide.
void reset_idle_dialogue() {
  dialogue_state.dialogue_line_count = 0;
  dialogue_state.dialogue_slide = idle_slide;
  dialogue_state.dialogue_line = 0;
  dialogue_state.dialogue_wait = 0;
  fire_latch = 1;  // a button held into the dialogue must be released first
  dialogue_state.stage_portrait_shift = 0;
  dialogue_state.player_portrait_shift = 0;
  dialogue_state.dialogue_focus = 0;
}

// Focus starts at 20, as if the heroine already had the floor.
void set_up_dialogue() {
  const DialogueScript& script = stage_dialogue();
  dialogue_state.dialogue_focus = focus_end;
  dialogue_state.dialogue_speaker = script.speakers;
  dialogue_state.dialogue_line_count = script.line_count;
  if (script.mid_line_count > 0) {
    dialogue_state.dialogue_line_count = dialogue_flag_a == 1 ? script.mid_line_count : script.line_count;
    dialogue_state.dialogue_line = dialogue_flag_a == 1 ? 0 : script.boss_first_line;
  }
}

// The script's pose for the line, with the index clamped to 0..15, so a line past the table reads
// entry 15.
int pose_for_line() {
  if (!in_a_stage()) return dialogue_state.dialogue_pose;
  const auto& poses = stage_dialogue().poses;
  return poses[static_cast<std::size_t>(std::clamp(dialogue_state.dialogue_line, 0, 15))];
}

void update_pose() {
  int pose = pose_for_line();
  // The turn: the heroine faces the other way, the music changes and the screen flashes.
  const int turn = stage_dialogue().turn_pose;
  // Fires only on the frame the pose first becomes the turn pose; a negative turn_pose never
  // matches.
  if (turn >= 0 && pose == turn && dialogue_state.dialogue_pose != turn) {
    play_music_slot(turn_music_slot);
    boss_state.flash_level = 255;
    play_effect(hyper_sound);
  }
  dialogue_state.dialogue_pose = pose;
}

// Slide 0 and focus at either end are reached only by draw_dialogue, so lines advance only after
// drawn frames have moved the portraits into place.
bool portraits_settled() { return dialogue_state.dialogue_slide == 0 && std::abs(dialogue_state.dialogue_focus) == focus_end; }

// fire_latch clears only on a frame with fire up and is set after every trigger, settled or not,
// so a held or early press must be released first.
void advance_on_fire_or_wait() {
  const bool fire = (input_flags & input_button1) != 0;
  if (!fire) fire_latch = 0;
  const bool fresh_press = fire && fire_latch == 0;
  if (fresh_press || dialogue_state.dialogue_wait > auto_advance_frames) {
    if (portraits_settled()) {
      dialogue_state.dialogue_line += 1;
      dialogue_state.dialogue_wait = 0;
      // Passing the last line clears both running flags; the next update finds no dialogue and
      // returns to idle.
      if (dialogue_state.dialogue_line >= dialogue_state.dialogue_line_count) reset_dialogue_flags();
    }
    fire_latch = 1;
  }
  // Counted on the advancing frame too, so a new line's wait starts at 1.
  dialogue_state.dialogue_wait += 1;
}

int speaker_of_line() { return dialogue_state.dialogue_speaker[static_cast<std::size_t>(std::clamp(dialogue_state.dialogue_line, 0, 15))]; }

// Poses 0..6 use the portrait and 7..8 the mirrored one; poses 3..6 and 8 add a face whose entry
// is the pose number.
void draw_player_portrait(int pl) {
  DrawImage(pl - 90, 83, image_at(ImageTable::face, dialogue_state.dialogue_pose < 7 ? face_player_portrait : face_player_mirrored),
            1);
  const bool has_face = (dialogue_state.dialogue_pose >= 3 && dialogue_state.dialogue_pose <= 6) || dialogue_state.dialogue_pose == 8;
  if (has_face) DrawImage(pl + 103, 193, image_at(ImageTable::face, dialogue_state.dialogue_pose), 1);
}

// A tag of -1 leaves the speaker tag off; the line's picture is the dialogue_face entry of the
// line number.
void draw_window(int tag) {
  DrawImage(1, 0, image_at(ImageTable::bubble, bubble_window), 1);
  if (tag >= 0) DrawImage(192, 121, image_at(ImageTable::bubble, tag), 1);
  DrawImage(12, 10, image_at(ImageTable::dialogue_face, dialogue_state.dialogue_line), 1);
}

}  // namespace

bool dialogue_running_now() { return dialogue_flag_a == 1 || dialogue_flag_b == 1; }

void reset_dialogue_flags() {
  dialogue_flag_a = 0;
  dialogue_flag_b = 0;
}

void reset_dialogue_state() {
  reset_dialogue_flags();
  dialogue_state = {};
}

// Set-up comes before the pose, so the first frame's pose already reads the starting line.
void update_dialogue() {
  if (!dialogue_running_now()) {
    reset_idle_dialogue();
    return;
  }
  if (dialogue_state.dialogue_line_count == 0 && in_a_stage()) set_up_dialogue();
  update_pose();
  advance_on_fire_or_wait();
}

void draw_dialogue() {
  const int speaker = speaker_of_line();
  // Portraits move here, only on frames the stage is drawn.
  dialogue_state.dialogue_slide = std::max(dialogue_state.dialogue_slide - 40, 0);
  const bool left_speaks = speaker == 0;
  // Portraits move first; every position below uses this frame's values.
  if (left_speaks) {
    // The commander's portrait leaves at 40 a frame on lines the script marks; the heroine's comes
    // back 10 a frame to 0.
    dialogue_state.dialogue_focus = std::min(dialogue_state.dialogue_focus + 5, focus_end);
    if (stage_dialogue().portrait_slides_away.holds(dialogue_state.dialogue_line))
      dialogue_state.stage_portrait_shift = std::min(dialogue_state.stage_portrait_shift + 40, 600);
    dialogue_state.player_portrait_shift = std::min(dialogue_state.player_portrait_shift + 10, 0);
  } else {
    dialogue_state.dialogue_focus = std::max(dialogue_state.dialogue_focus - 5, -focus_end);
    // Picture lines push the heroine's portrait left 10 a frame to -60.
    if (speaker >= 9) dialogue_state.player_portrait_shift = std::max(dialogue_state.player_portrait_shift - 10, -60);
  }
  // With focus 20, slide 0 and no shifts, pl is 20 and sx 194; a positive slide pushes them apart,
  // the heroine's left and the commander's right.
  const int pl = dialogue_state.player_portrait_shift - dialogue_state.dialogue_slide + dialogue_state.dialogue_focus;
  const int sx = dialogue_state.stage_portrait_shift + dialogue_state.dialogue_focus + dialogue_state.dialogue_slide + 174;
  const int stage_portrait = image_at(ImageTable::face, face_stage_portrait);

  if (left_speaks) {
    if (dialogue_state.dialogue_focus == focus_end) draw_window(bubble_tag_left);
    // The listener is dimmed and painted first, so the speaker draws over it.
    SetDrawBrightness(125, 125, 125);
    DrawImage(sx, 83, stage_portrait, 1);
    SetDrawBrightness(255, 255, 255);
    draw_player_portrait(pl);
  } else {
    if (dialogue_state.dialogue_focus == -focus_end) draw_window(speaker >= 9 ? -1 : bubble_tag_right);
    SetDrawBrightness(125, 125, 125);
    draw_player_portrait(pl);
    SetDrawBrightness(255, 255, 255);
    DrawImage(sx, 83, stage_portrait, 1);
    if (speaker >= 9) DrawImage(135, 123, image_at(ImageTable::face, speaker), 1);
  }
}

}  // namespace tav
