// What a music track is made of: a key, a tempo, instruments and a form of sections,
// each with its chord progression, the parts that play, the melody style and the drum level.
// The composer turns a TrackDef into a Score; the mixer turns the Score into sound.
#pragma once

#include "drums.h"
#include "instruments.h"
#include "music_theory.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tav::assetgen::audio {

// Parts of the arrangement; a section plays the ones in its mask.
enum Part : uint16_t {
    PartLead = 1 << 0,
    PartHarmony = 1 << 1,  // the lead doubled a third (or an octave) below
    PartBass = 1 << 2,
    PartArp = 1 << 3,
    PartPad = 1 << 4,
    PartChip = 1 << 5,     // chip-chord stabs
    PartDrums = 1 << 6,
};
inline constexpr int part_count = 7;
inline constexpr uint16_t PartsAll = 0x7f;

enum class Groove : uint8_t { Rock, FourFloor, Breakbeat, HalfTime, March, Gallop, DoubleTime, Pop, Waltz, Ballad };
enum class BassStyle : uint8_t { Drive8, Octave8, Gallop, Syncopated, Long, Walk, Pulse16, Waltz };
enum class ArpStyle : uint8_t { Up16, UpDown16, Broken8, Alberti, Waltz, Sparkle };
enum class MelodyStyle : uint8_t { None, Long, Verse, Hook, Tune };

struct SectionDef {
    const char* chords = "1";        // one token per bar
    uint16_t parts = PartsAll;
    MelodyStyle melody = MelodyStyle::Verse;
    int theme = 0;                    // sections with the same theme share their motifs
    int drums = 2;                    // 0 none, 1 light, 2 full, 3 driving
    const char* tune = nullptr;       // MelodyStyle::Tune: "degree:ticks ..." (see composer)
};

struct TrackDef {
    const char* file;
    bool loop;                        // mode 1 tracks loop; the rest play once and end in silence
    int bpm;
    int tonic;                        // MIDI note of the key's tonic
    Mode mode;
    int beats_per_bar;                // 4 or 3
    uint32_t seed;
    Patch lead, harmony, bass, arp, pad, chip;
    DrumKit kit;
    Groove groove;
    BassStyle bass_style;
    ArpStyle arp_style;
    int lead_center;                  // MIDI note the melody moves around
    int harmony_steps;                // scale steps from the lead to the harmony (-2 a third below, -7 an octave)
    float reverb;                     // send level scale 0..1
    float delay;                      // echo send level scale 0..1
    float duck;                       // how far the kick pushes pad, arp and bass down 0..1
    float loudness_db;                // RMS the finished mix is brought to
    std::array<SectionDef, 12> sections;
    int section_count;
    int ending_bars;                  // once-only tracks: bars of the final chord ringing out
};

struct ScoreNote {
    Part part;
    int tick;                         // sixteenth notes from the start
    int length;                       // sixteenth notes
    float pitch;
    float velocity;
    float glide_from = 0.0f;
    std::array<int8_t, 4> chord{};
    int chord_size = 1;
};

struct ScoreHit {
    int tick;
    Drum drum;
    float velocity;
};

struct Score {
    int ticks_per_bar = 16;
    int total_ticks = 0;              // the loop length, or the length before the final ring-out
    std::vector<ScoreNote> notes;
    std::vector<ScoreHit> hits;
};

}  // namespace tav::assetgen::audio
