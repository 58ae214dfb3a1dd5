/*
 * Builds seven-note scales from fixed interval tables, reads the chord language of the track table
 * into timed chords, and answers pitch questions against a scale and a chord. parse_progression
 * cuts the text into bar tokens and hands each chord token to parse_chord, which starts from
 * diatonic_chord and then applies accidentals and quality letters. Every pitch test reduces MIDI
 * numbers to pitch classes measured from the tonic (and the chord root), so the octave chosen for
 * the tonic never matters. snap_to_scale, step_in_scale and nearest_chord_tone search outward a
 * semitone at a time through in_scale and is_chord_tone.
 */
#include "music_theory.h"

#include <algorithm>
#include <cstdlib>

namespace tav::assetgen::audio {

namespace {

// The second modulo keeps negatives in 0..11: for -1, -1 % 12 is -1 in C++, plus 12 is 11, and 11
// % 12 stays 11.
int pitch_class(int midi) { return ((midi % 12) + 12) % 12; }

// Triad (and seventh) built on a scale degree from the scale's own notes.
Chord diatonic_chord(const Scale& scale, int degree, bool seventh) {
    Chord c;
    c.root = scale.steps[size_t(degree)];
    auto above = [&](int k) {
        const int d = degree + k;
        // Degrees past the seventh wrap and add an octave. On degree 5 of major, above(2) gives d
        // = 7, so steps[0] + 12 - steps[5] = 12 - 9 = 3, a minor third. Requires degree in 0..6.
        return scale.steps[size_t(d % 7)] + 12 * (d / 7) - c.root;
    };
    // The seventh is always filled in; tone_count alone decides whether it is used.
    c.tones = {0, above(2), above(4), above(6)};
    c.tone_count = seventh ? 4 : 3;
    return c;
}

Chord parse_chord(std::string_view tok, const Scale& scale) {
    int shift = 0;
    size_t i = 0;
    while (i < tok.size() && (tok[i] == 'b' || tok[i] == '#')) shift += tok[i++] == 'b' ? -1 : 1;
    // An empty token, or one without a degree digit after its accidentals, yields the tonic triad.
    if (i >= tok.size() || tok[i] < '1' || tok[i] > '7') return diatonic_chord(scale, 0, false);
    const int degree = tok[i++] - '1';
    const std::string_view suffix = tok.substr(i);
    const bool seventh = suffix.find('7') != std::string_view::npos;
    Chord c = diatonic_chord(scale, degree, seventh);
    if (shift != 0) {
        // The shifted root wraps into 0..11, and the diatonic quality is discarded in favour of
        // major with a minor seventh; suffix letters below still override the third and fifth.
        c.root = pitch_class(c.root + shift);
        c.tones = {0, 4, 7, 10};  // borrowed chords: major (dominant seventh when asked)
    }
    // Letters apply left to right, so a later one wins; they change only the third and fifth,
    // never the seventh. 'd' gives a minor third over a diminished fifth.
    for (char q : suffix) {
        switch (q) {
        case 'M': c.tones[1] = 4; c.tones[2] = 7; break;
        case 'm': c.tones[1] = 3; c.tones[2] = 7; break;
        case 's': c.tones[1] = 5; c.tones[2] = 7; break;
        case '2': c.tones[1] = 2; c.tones[2] = 7; break;
        case 'd': c.tones[1] = 3; c.tones[2] = 6; break;
        default: break;
        }
    }
    return c;
}

}  // namespace

// A mode outside the listed cases falls back to the major intervals.
Scale make_scale(int tonic, Mode mode) {
    switch (mode) {
    case Mode::Major: return {tonic, {0, 2, 4, 5, 7, 9, 11}};
    case Mode::Minor: return {tonic, {0, 2, 3, 5, 7, 8, 10}};
    case Mode::Dorian: return {tonic, {0, 2, 3, 5, 7, 9, 10}};
    case Mode::Mixolydian: return {tonic, {0, 2, 4, 5, 7, 9, 10}};
    case Mode::Phrygian: return {tonic, {0, 1, 3, 5, 7, 8, 10}};
    case Mode::Lydian: return {tonic, {0, 2, 4, 6, 7, 9, 11}};
    case Mode::HarmonicMinor: return {tonic, {0, 2, 3, 5, 7, 8, 11}};
    default: return {tonic, {0, 2, 4, 5, 7, 9, 11}};
    }
}

std::vector<TimedChord> parse_progression(std::string_view text, const Scale& scale, int ticks_per_bar) {
    std::vector<TimedChord> out;
    int bar = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && text[pos] == ' ') ++pos;
        if (pos >= text.size()) break;
        size_t end = text.find(' ', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view token = text.substr(pos, end - pos);
        pos = end;
        // A bar holds one chord, or two split at the half bar.
        const size_t slash = token.find('/');
        const std::string_view first = token.substr(0, slash);
        const int start = bar * ticks_per_bar;
        // "-" lengthens the previous chord by a bar; as the first token it has nothing to extend
        // and parses as the tonic chord.
        if (first == "-" && !out.empty()) {
            out.back().length += ticks_per_bar;
        } else if (slash == std::string_view::npos) {
            out.push_back({start, ticks_per_bar, parse_chord(first, scale)});
        } else {
            // The second half takes any remainder: a 7-tick bar splits 3 and 4.
            const int half = ticks_per_bar / 2;
            out.push_back({start, half, parse_chord(first, scale)});
            out.push_back({start + half, ticks_per_bar - half, parse_chord(token.substr(slash + 1), scale)});
        }
        // Every token, "-" included, advances the bar, keeping starts on the bar grid.
        ++bar;
    }
    return out;
}

std::vector<int> chord_tones_in_range(const Scale& scale, const Chord& chord, int low, int high) {
    std::vector<int> out;
    // Inclusive of both ends; empty when low > high.
    for (int midi = low; midi <= high; ++midi)
        if (is_chord_tone(scale, chord, midi)) out.push_back(midi);
    return out;
}

bool in_scale(const Scale& scale, int midi) {
    const int pc = pitch_class(midi - scale.tonic);
    return std::find(scale.steps.begin(), scale.steps.end(), pc) != scale.steps.end();
}

bool is_chord_tone(const Scale& scale, const Chord& chord, int midi) {
    const int pc = pitch_class(midi - scale.tonic - chord.root);
    for (int i = 0; i < chord.tone_count; ++i)
        if (pitch_class(chord.tones[size_t(i)]) == pc) return true;
    return false;
}

int snap_to_scale(const Scale& scale, int midi) {
    // At equal distance the lower note wins; if nothing within five semitones is in the scale,
    // midi comes back unchanged.
    for (int d = 0; d < 6; ++d) {
        if (in_scale(scale, midi - d)) return midi - d;
        if (in_scale(scale, midi + d)) return midi + d;
    }
    return midi;
}

int step_in_scale(const Scale& scale, int midi, int steps) {
    int m = snap_to_scale(scale, midi);
    const int dir = steps > 0 ? 1 : -1;
    for (int n = std::abs(steps); n > 0; --n) {
        // The do-while moves at least a semitone per step: in C major, 64 up one step passes to
        // 65. With steps 0 the loop never runs and the snapped note returns.
        do {
            m += dir;
        } while (!in_scale(scale, m));
    }
    return m;
}

int nearest_chord_tone(const Scale& scale, const Chord& chord, int midi, bool prefer_up) {
    // d = 0 tests midi itself; ties go to the preferred side because it is tested first. Past
    // eleven semitones midi is returned unchanged.
    for (int d = 0; d < 12; ++d) {
        const int first = prefer_up ? midi + d : midi - d;
        const int second = prefer_up ? midi - d : midi + d;
        if (is_chord_tone(scale, chord, first)) return first;
        if (is_chord_tone(scale, chord, second)) return second;
    }
    return midi;
}

}  // namespace tav::assetgen::audio
