// The composer: turns a track's description into a score of notes and drum hits.
// Melodies are built from motifs (a one-bar rhythm and a contour of scale steps) that
// repeat and answer each other in four-bar phrases, with chord tones on the strong beats
// and a cadence at each phrase end. Everything is drawn from the track's seed.
#pragma once

#include "song.h"

#include <vector>

namespace tav::assetgen::audio {

struct SectionContext {
    const TrackDef& track;
    const SectionDef& section;
    const Scale& scale;
    std::vector<TimedChord> chords;  // ticks from the start of the track
    int start_tick;
    int bars;
    int ticks_per_bar;
    bool last;                       // the final section of the track
};

Score compose(const TrackDef& track);

// Lead (and its harmony) for one section.
void write_melody(const SectionContext& ctx, Score& score);

// The chord sounding at `tick` (the last one starting at or before it).
const Chord& chord_at(const std::vector<TimedChord>& chords, int tick);

// Scale with the notes that clash with the chord replaced by the chord's own tones,
// so passing notes over borrowed chords stay in tune with them.
Scale local_scale(const Scale& scale, const Chord& chord);

}  // namespace tav::assetgen::audio
