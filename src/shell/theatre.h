// The replay theatre: while a replay or the demo plays, the watcher may seek (ten seconds back or
// on, the previous or next stage start, the next boss), hold a key to rewind, pause and step frame
// by frame, or watch at half speed. Every picture still comes from running a frame of the game:
// a seek restores the nearest checkpoint (a snapshot of the whole world) and runs the frames up to
// the target unseen, so it lands on exactly the state straight playback reaches there.
//
// Checkpoints are taken by a scan that plays the recording ahead in slices between shown frames
// (the world swapped out and back in around each slice), every `checkpoint_interval` frames and at
// every stage start; the scan also finds the marks of the timeline strip.
//
// Positions count stage frames from the game's first: position p is the world before frame p + 1
// runs (after a clear, the next stage's start).
#pragma once

#include <cstddef>
#include <vector>

namespace tav {

inline constexpr long checkpoint_interval = 300;   // frames between checkpoints: a seek runs fewer unseen
inline constexpr long scan_slice_frames = 600;     // frames scanned ahead per shown frame
inline constexpr long seek_step_frames = 600;      // the ten-second jump

// Off unless the game (or a test, or the companion) turns it on: then every Replay and Demo game
// is watched in the theatre.
extern bool theatre_enabled;

enum class MarkKind { stage_start, boss };
struct TheatreMark {
  long position;
  MarkKind kind;
  int stage;
};

// The shell's hooks, called only while theatre_open().
bool theatre_open();
bool theatre_before_frame();  // false: the frame was shown held (paused, half speed) and must not run
void theatre_frame_drawn();   // after the drawing, before the frame end
void theatre_frame_done();    // after the frame's end rules
void open_theatre();          // at the start of a game's stage loop (does nothing unless enabled and played back)
void close_theatre();         // when the game's stage loop ends; frees the checkpoints

// The engine, for the keys above and for tests and the companion's bench.
long theatre_position();
void theatre_scan_all();      // scan to the end of the recording now
bool theatre_scan_done();
long theatre_length();        // positions in the game (its last frame's number) once scanned, else scanned so far
const std::vector<TheatreMark>& theatre_marks();
void theatre_seek(long position);  // the world at `position` (clamped to the game), unseen
std::size_t theatre_checkpoint_bytes();
std::size_t theatre_checkpoint_count();

}  // namespace tav
