// The transformation: a flip-book of the courier becoming the sky-guard, with flickering light
// behind some of its frames, the page frame of light, and her words until step 70.
#include <array>

#include "platform/platform.h"
#include "scenes/scene_pictures.h"
#include "scenes/scenes.h"
#include "scenes/story_cuts.h"
#include "scenes/story_player.h"
#include "shell/input.h"
#include "shell/shell.h"
#include "shell/sound.h"

namespace tav {

namespace {

using namespace story_cuts;

// The music set chosen before slot 0 of it starts playing.
constexpr int transformation_music_set = 9;
// Each step holds for four frames, so the 98 steps run 392 frames.
constexpr int frames_per_step = 4;
// Steps 0..70 also draw the plate and the text sheet; at four frames a step that is frames 0..283.
constexpr int last_text_step = 70;

// One run: flip-book frame `frame` shown for `count` steps in a row.
struct Run {
  int frame, count;
};
// The sequence as runs of one flip-book frame.
constexpr auto step_runs = std::to_array<Run>({
    {0, 5},  {1, 1},  {2, 1},  {1, 1},  {2, 1},  {1, 1},  {2, 1},  {3, 1},  {4, 1},  {3, 1},  {4, 1},
    {3, 1},  {4, 1},  {5, 5},  {6, 1},  {7, 1},  {8, 1},  {9, 3},  {10, 5}, {11, 1}, {12, 1}, {13, 1},
    {14, 3}, {15, 5}, {16, 1}, {17, 1}, {18, 1}, {19, 1}, {20, 3}, {21, 5}, {22, 1}, {23, 1}, {24, 5},
    {25, 1}, {26, 1}, {27, 1}, {28, 3}, {29, 1}, {30, 1}, {31, 1}, {32, 1}, {33, 1}, {34, 1}, {35, 23},
});

// Unrolls the runs step by step. It is evaluated only at compile time, so running past the end in
// steps.at or the throw on a short fill stops the build. The counts add up to 98, which this
// exact-fill check ties to transformation_steps.
consteval std::array<int, transformation_steps> expand_steps() {
  std::array<int, transformation_steps> steps{};
  std::size_t at = 0;
  for (const Run& r : step_runs)
    for (int i = 0; i < r.count; ++i) steps.at(at++) = r.frame;
  if (at != steps.size()) throw "the runs must fill the sequence exactly";
  return steps;
}

constexpr std::array<int, transformation_steps> sequence = expand_steps();
// Pins the tail: the six single steps of frames 29..34 end at step 74, then frame 35 holds from
// step 75 to the last step, 97.
static_assert(sequence[74] == 34 && sequence[75] == 35 && sequence[97] == 35);

}  // namespace

int transformation_frame(int step) {
  // A step outside 0..97 shows the last frame, 35.
  return step >= 0 && step < transformation_steps ? sequence[static_cast<std::size_t>(step)] : sequence.back();
}

int flicker_frame(int step_frame, int frame) {
  // The cycle runs 0, 1, 2 with each value held two frames, so it repeats every six frames.
  const int cycle = (frame / 2) % 3;
  // Frames 5..7 and 15..18 put one of flip_frames-6 .. flip_frames-4 behind them, and frames
  // 10..12 and 21..26 one of the last three; any other frame returns -1 and draws nothing under.
  if ((step_frame >= 5 && step_frame <= 7) || (step_frame >= 15 && step_frame <= 18)) return flip_frames - 6 + cycle;
  if ((step_frame >= 10 && step_frame <= 12) || (step_frame >= 21 && step_frame <= 26)) return flip_frames - 3 + cycle;
  return -1;
}

void run_transformation() {
  std::array<LoadedPicture, transformation_pictures.size()> sheets;
  for (std::size_t i = 0; i < sheets.size(); ++i) sheets[i] = load_scene_picture(transformation_pictures[i]);
  const ScenePicture& plates = shared_pictures[shared_plates];
  LoadedPicture plate = load_scene_picture({plates.file, plates.width, plates.height, std::span(plate_cuts).first(1), ""});
  LoadedPicture frame_picture = load_scene_picture(shared_pictures[shared_light]);
  // Twelve cuts per sheet: picture 35 is sheet 2, cut 11.
  auto flip = [&](int f) { return cut_of(sheets[static_cast<std::size_t>(f / 12)], static_cast<std::size_t>(f % 12)); };

  select_music_set(transformation_music_set);
  play_music_slot(0);
  fire_latch = 1;
  for (int frame = 0;; ++frame) {
    // The loop ends after the last step, when story input ends, or when end_frame returns a
    // negative value; each exit falls through to the releases below.
    const int step = frame / frames_per_step;
    if (step >= transformation_steps) break;
    if (story_input_ends(true)) break;
    const int shown = transformation_frame(step);
    ClearScreen();
    // The flicker is drawn first, so the flip-book frame is drawn over it.
    if (int under = flicker_frame(shown, frame); under >= 0) DrawImage(panel_x, panel_y, flip(under), 0);
    DrawImage(panel_x, panel_y, flip(shown), 1);
    DrawImage(0, 0, frame_picture.whole, 1);
    if (step <= last_text_step) {
      DrawImage(plate_x, plate_y, cut_of(plate, 0), 1);
      // The last sheet, drawn whole, is the text picture.
      DrawImage(text_x, text_y, sheets.back().whole, 1);
    }
    draw_demo_captions(frame);
    if (end_frame() < 0) break;
  }
  for (LoadedPicture& p : sheets) release_scene_picture(p);
  release_scene_picture(plate);
  release_scene_picture(frame_picture);
}

}  // namespace tav
