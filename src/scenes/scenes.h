// The blocking screens outside the stage frames; each runs its own frames through end_frame and
// returns to the shell. A closed window ends every one of them at once.
#pragma once

namespace tav {

void show_boot_logo();          // 30 frames at start-up
void run_logo_screen();         // 80 frames at the top of each cycle; stops the music
int run_cut_scene(int scene);   // 0: opening demo; 1..6: the stage's introduction; 7: the epilogue.
                                // 1 = watched to its end (after an introduction the transformation follows)
void run_transformation();
void run_title();               // sets difficulty, stage, play_mode; loads a replay for Replay and Demo
void setup_stage_images(int stage);
void run_roulette();
void run_results_screen(int completed);
void run_ending();
void reset_title_for_start_up();  // the practice cursor and the menu latches

}  // namespace tav
