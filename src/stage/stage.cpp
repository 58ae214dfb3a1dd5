/*
 * Namespace-level integers for the boss fight, field clears and ground speed, each with a start
 * value, plus three functions with empty bodies.
 */
#include "stage/stage.h"

namespace tav {

int boss_phase = 10;
int quiet_frame = 1;
int counted_enemies = 0;
int boss_time = 0;
int boss_time_total = 0;
int field_clear_timer = 0;
int bullet_clear_timer = 0;
int ground_speed = 0;

void reset_stage_clock() {}
void reset_score_tint() {}
void update_enemies() {}

}  // namespace tav
