// The theatre's engine: checkpoints, the scan ahead, seeking. The keys, the held picture and the
// timeline strip are in theatre_view.cpp.
#include "shell/theatre.h"

#include <algorithm>
#include <iterator>

#include "bosses/bosses.h"
#include "platform/platform.h"
#include "services/input.h"
#include "services/sound.h"
#include "shell/shell.h"
#include "shell/snapshot.h"
#include "shell/theatre_view.h"

namespace tav {

bool theatre_enabled = false;

namespace {

struct Checkpoint {
  long position;
  WorldSnapshot world;
};

struct Theatre {
  bool open = false;
  bool started = false;  // the first frame has taken checkpoint 0
  long position = 0;     // of the shown game
  std::vector<Checkpoint> checkpoints;  // in position order
  std::vector<TheatreMark> marks;
  // The scan ahead: its own world, where it stopped, and whether the game has ended there.
  WorldSnapshot scan_world;
  long scan_position = 0;
  bool scan_done = false;
  int scan_boss_count = 0;
  WorldSnapshot held;  // the shown world while the scan runs
};
Theatre theatre;

// Frames nobody sees: nothing drawn, nothing heard, the rest exactly as the shown frames run.
class Unseen {
 public:
  Unseen() {
    SetDrawingEnabled(0);
    sound_quiet = true;
  }
  ~Unseen() {
    SetDrawingEnabled(1);
    sound_quiet = false;
  }
  Unseen(const Unseen&) = delete;
  Unseen& operator=(const Unseen&) = delete;
};

// One stage frame of a played-back game, as the stage loop runs it, unseen: the frame, its clear
// rules, and when a stage was cleared the next one's start (a played-back game shows no
// introduction and no prize between stages). False once the game has ended.
bool step_unseen() {
  simulate_stage_frame();
  apply_clear_rules();
  if (run_state.stage_over == 0) return true;
  if (stage <= 0) return false;
  clear_stage_lists();
  enter_stage();
  reset_stage();
  start_stage_simulation();
  return true;
}

bool game_running() { return stage > 0 && run_state.stage_over == 0; }

void take_checkpoint(long position) {
  if (!theatre.checkpoints.empty() && theatre.checkpoints.back().position >= position) return;
  theatre.checkpoints.push_back({position, save_world()});
}

void scan_frames(long count) {
  if (theatre.scan_done) return;
  Unseen unseen;
  save_world(theatre.held);
  restore_world(theatre.scan_world);
  for (long i = 0; i < count && !theatre.scan_done; ++i) {
    const int stage_before = stage;
    if (!step_unseen()) {
      theatre.scan_done = true;
      theatre.scan_position += 1;
      break;
    }
    theatre.scan_position += 1;
    if (stage != stage_before) {
      theatre.marks.push_back({theatre.scan_position, MarkKind::stage_start, stage});
      take_checkpoint(theatre.scan_position);
    } else if (theatre.scan_position % checkpoint_interval == 0) {
      take_checkpoint(theatre.scan_position);
    }
    if (boss_state.boss_count > 0 && theatre.scan_boss_count == 0)
      theatre.marks.push_back({theatre.scan_position, MarkKind::boss, stage});
    theatre.scan_boss_count = boss_state.boss_count;
  }
  save_world(theatre.scan_world);
  restore_world(theatre.held);
}

void start_theatre() {
  theatre.started = true;
  theatre.position = 0;
  take_checkpoint(0);
  theatre.marks.push_back({0, MarkKind::stage_start, stage});
  theatre.scan_world = theatre.checkpoints.front().world;
  theatre.scan_position = 0;
  theatre.scan_boss_count = boss_state.boss_count;
}

}  // namespace

bool theatre_open() { return theatre.open; }

void open_theatre() {
  close_theatre();
  theatre.open = theatre_enabled && (play_mode == Replay || play_mode == Demo);
}

void close_theatre() {
  theatre = Theatre{};
  close_theatre_view();
}

long theatre_position() { return theatre.position; }
bool theatre_scan_done() { return theatre.scan_done; }
long theatre_length() { return theatre.scan_done ? theatre.scan_position - 1 : theatre.scan_position; }
const std::vector<TheatreMark>& theatre_marks() { return theatre.marks; }
std::size_t theatre_checkpoint_count() { return theatre.checkpoints.size(); }

std::size_t theatre_checkpoint_bytes() {
  std::size_t total = 0;
  for (const Checkpoint& c : theatre.checkpoints) total += c.world.bytes();
  return total;
}

void theatre_scan_all() {
  while (theatre.open && !theatre.scan_done) scan_frames(1 << 20);
}

void theatre_seek(long target) {
  if (!theatre.open || !theatre.started) return;
  if (target > theatre_length() && !theatre.scan_done) {
    // Scan far enough to know the place (and the game's end).
    while (!theatre.scan_done && theatre.scan_position < target) scan_frames(scan_slice_frames * 8);
  }
  target = std::clamp(target, 0L, std::max(0L, theatre_length()));
  auto after = std::upper_bound(theatre.checkpoints.begin(), theatre.checkpoints.end(), target,
                                [](long p, const Checkpoint& c) { return p < c.position; });
  const Checkpoint& from = *std::prev(after);
  // Going forward a little from where the shown game already is needs no checkpoint.
  if (!(game_running() && target >= theatre.position && from.position <= theatre.position)) {
    restore_world(from.world);
    theatre.position = from.position;
  }
  Unseen unseen;
  while (theatre.position < target && game_running()) {
    if (!step_unseen()) break;
    theatre.position += 1;
  }
}

bool theatre_before_frame() {
  if (!theatre.started) start_theatre();
  if (!theatre.scan_done) scan_frames(scan_slice_frames);
  return theatre_view_before_frame();
}

void theatre_frame_drawn() { theatre_view_frame_drawn(); }

void theatre_frame_done() {
  theatre.position += 1;  // after a clear the stage loop starts the next stage: that is this position
}

}  // namespace tav
