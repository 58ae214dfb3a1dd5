// Option files (one decimal number per file) and replay files.
// Placeholder until the persistence module lands.
#pragma once

namespace tav {

void read_options();
void write_high_score(int difficulty);
void write_costume_files();
void write_furthest_stage();
void empty_replay_list();

}  // namespace tav
