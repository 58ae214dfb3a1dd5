#include "scenes/scenes.h"

#include "scenes/closet_cuts.h"
#include "scenes/ending_cuts.h"
#include "scenes/results_cuts.h"
#include "scenes/roulette_cuts.h"
#include "scenes/title_cuts.h"

#include "shell/input.h"
#include "shell/shell.h"

namespace tav {

namespace {
void run_blank_frames(int frames) {
  for (int i = 0; i < frames; ++i)
    if (end_frame() < 0) return;
}
}  // namespace

void show_boot_logo() { run_blank_frames(30); }
void run_logo_screen() { run_blank_frames(80); }
int run_cut_scene(int) { return 0; }
void run_transformation() {}
void run_title() {
  stage = 1;
  play_mode = Normal;
}
void run_roulette() {}
void run_results_screen(int) {}
void run_ending() {}
void reset_title_for_start_up() {}

}  // namespace tav
