// Scales, chords and the little chord language the track table is written in.
// A progression is one token per bar, e.g. "1 5 6 4" (degrees of the track's scale);
// "4/5" splits a bar in two; a suffix 7 adds the seventh, M or m forces a major or minor
// triad, s makes a sus4, 2 a sus2; a leading b or # moves the root (borrowed chords,
// major unless told otherwise).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tav::assetgen::audio {

enum class Mode : uint8_t { Major, Minor, Dorian, Mixolydian, Phrygian, Lydian, HarmonicMinor };

struct Scale {
    int tonic;                   // MIDI note of the tonic (any octave)
    std::array<int, 7> steps;    // semitones above the tonic of degrees 1..7
};

Scale make_scale(int tonic, Mode mode);

struct Chord {
    int root = 0;                  // semitones above the tonic, 0..11
    std::array<int, 4> tones{};    // intervals above the root
    int tone_count = 3;
};

struct TimedChord {
    int tick;                      // start, in sixteenth notes from the start of the section
    int length;                    // in sixteenth notes
    Chord chord;
};

// Parses a progression for bars of `ticks_per_bar` sixteenths. Unknown tokens become the tonic chord.
std::vector<TimedChord> parse_progression(std::string_view text, const Scale& scale, int ticks_per_bar);

// Chord tones of `chord` in the MIDI range [low, high], ascending.
std::vector<int> chord_tones_in_range(const Scale& scale, const Chord& chord, int low, int high);

// Pitch class helpers.
bool in_scale(const Scale& scale, int midi);
bool is_chord_tone(const Scale& scale, const Chord& chord, int midi);

// Moves `midi` (assumed in the scale, or snapped to it first) by `steps` scale degrees.
int step_in_scale(const Scale& scale, int midi, int steps);
int snap_to_scale(const Scale& scale, int midi);
// Nearest chord tone to `midi`; on a tie prefers the direction `prefer_up`.
int nearest_chord_tone(const Scale& scale, const Chord& chord, int midi, bool prefer_up);

}  // namespace tav::assetgen::audio
