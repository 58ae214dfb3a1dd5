// Melodic instruments of the music: a patch describes one synth voice (oscillator,
// envelope, filter, vibrato, glide, chip-style chord arpeggio); render_note adds one note
// of it into a stereo buffer. Notes never share state, so the order they are rendered in
// does not change the result.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace tav::assetgen::audio {

enum class Osc : uint8_t { Pulse, Saw, Triangle, Sine, SuperSaw, Fm };

struct Patch {
    Osc osc = Osc::Pulse;
    float duty = 0.5f;            // pulse width 0..1
    float pwm_depth = 0.0f;       // pulse width swing
    float pwm_rate = 0.0f;        // Hz
    int unison = 1;               // SuperSaw voices (1..5)
    float detune_cents = 0.0f;    // spread of the unison voices
    float spread = 0.0f;          // stereo width of the unison voices 0..1
    float fm_ratio = 2.0f;        // Fm: modulator frequency / carrier frequency
    float fm_index = 0.0f;        // Fm: modulation index at the note start
    float fm_sustain = 0.0f;      // Fm: index it settles to
    float fm_decay = 0.3f;        // Fm: seconds for the index to fall
    float sub = 0.0f;             // square one octave below, level
    float attack = 0.005f;        // seconds
    float decay = 0.2f;           // seconds to fall to the sustain level
    float sustain = 0.7f;         // level 0..1
    float release = 0.1f;         // seconds
    float cutoff = 20000.0f;      // low-pass cutoff at rest, Hz
    float env_amount = 0.0f;      // octaves added to the cutoff at the note start
    float env_decay = 0.2f;       // seconds for that to fall away
    float resonance = 0.0f;       // 0..0.9
    float key_track = 0.0f;       // 1: cutoff follows the pitch fully
    float vib_depth = 0.0f;       // semitones
    float vib_rate = 5.5f;        // Hz
    float vib_delay = 0.25f;      // seconds before vibrato fades in
    float glide = 0.0f;           // seconds to slide from the previous note
    float chip_arp_hz = 0.0f;     // > 0: cycle the note's chord tones at this rate
    float drive = 0.0f;           // saturation amount 0..1
    float gain = 1.0f;
};

struct NoteEvent {
    int64_t start = 0;            // sample
    int64_t length = 0;           // samples until release
    float pitch = 60.0f;          // MIDI
    float glide_from = 0.0f;      // MIDI pitch to slide from; 0 = none
    float velocity = 1.0f;
    float pan = 0.0f;             // -1 left .. 1 right
    std::array<int8_t, 4> chord{}; // chip arpeggio offsets above the pitch (first is 0)
    int chord_size = 1;
};

// Samples the note sounds after its release starts.
int64_t release_samples(const Patch& patch);

// Adds the note into left/right (which must be long enough; samples past the end are dropped).
void render_note(const Patch& patch, const NoteEvent& note, std::vector<float>& left, std::vector<float>& right);

}  // namespace tav::assetgen::audio
