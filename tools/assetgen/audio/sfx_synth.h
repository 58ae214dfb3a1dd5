// The effect synthesizer: one parameter set per effect, made of up to three layers
// (say a pitched body and a noise crack). Each layer is an oscillator with a punchy
// envelope, pitch slide, vibrato, arpeggio jump, duty sweep, repeat and filters.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace tav::assetgen::audio {

enum class SfxWave : uint8_t { Square, Saw, Triangle, Sine, Noise, Metal };

struct SfxLayer {
    SfxWave wave = SfxWave::Square;
    float freq_hz = 440.0f;      // start pitch (noise: the rate it changes value, divided by 16)
    float freq_min_hz = 20.0f;   // a falling slide stops here
    float slide = 0.0f;          // octaves per second at the start
    float slide_accel = 0.0f;    // change of the slide, octaves per second per second
    float vib_depth = 0.0f;      // semitones
    float vib_rate = 0.0f;       // Hz
    float arp_ratio = 1.0f;      // pitch multiplier applied once arp_time has passed
    float arp_time = 0.0f;       // seconds; 0 = no jump
    float duty = 0.5f;           // square duty 0..1
    float duty_sweep = 0.0f;     // duty change per second
    float repeat = 0.0f;         // seconds: pitch, arpeggio and duty restart each period; 0 = never
    float attack = 0.0f;         // seconds
    float sustain = 0.05f;       // seconds
    float punch = 0.0f;          // extra level at the start of the sustain, fading over it
    float decay = 0.1f;          // seconds
    float decay_curve = 2.0f;    // 1 linear, higher falls faster at first
    float lpf_hz = 20000.0f;     // resonant low-pass cutoff
    float lpf_sweep = 0.0f;      // octaves per second
    float resonance = 0.0f;      // 0..0.9
    float hpf_hz = 0.0f;         // high-pass cutoff, 0 = off
    float hpf_sweep = 0.0f;      // octaves per second
    float gain = 1.0f;
    float delay = 0.0f;          // seconds before the layer starts
    uint32_t seed = 1;           // noise stream
};

struct SfxDef {
    const char* file;            // name under data/
    std::array<SfxLayer, 3> layers;
    int layer_count;
    float peak_db;               // the rendered effect is scaled so its peak sits here
    int volume;                  // the game's level for it (10000 = full), used for the balance report
};

// Renders a mono effect at 44.1 kHz, normalised to the definition's peak.
std::vector<float> synth_effect(const SfxDef& def);

}  // namespace tav::assetgen::audio
