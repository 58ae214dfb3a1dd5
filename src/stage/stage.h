// The stage clock and the enemy framework's globals.
// Placeholder until the stage module lands: the shell calls these by their real names.
#pragma once

namespace tav {

extern int boss_phase;          // 10 no fight, 1..9 fight, 0 stage boss destroyed
extern int quiet_frame;
extern int counted_enemies;
extern int boss_time;
extern int boss_time_total;
extern int field_clear_timer;
extern int bullet_clear_timer;
extern int ground_speed;         // ground layer speed, sub-pixels per frame; explosions ride on it

void reset_stage_clock();       // scroll distance -1, first entry, layers and speeds 0
void reset_score_tint();        // the score tint back to white
void update_enemies();

}  // namespace tav
