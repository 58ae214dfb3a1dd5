/*
 * Gives read_options and four other persist calls bodies that do nothing.
 */
#include "persist/persist.h"

namespace tav {

void read_options() {}
void write_high_score(int) {}
void write_costume_files() {}
void write_furthest_stage() {}
void empty_replay_list() {}

}  // namespace tav
