// Synthesized drum kit: kick, snare, clap, hats, crash and toms, each drawn fresh per hit
// from a kit's parameters with its own noise seed. A kit ranges from chip-style
// (buzzy short-loop noise) to full synth drums.
#pragma once

#include <cstdint>
#include <vector>

namespace tav::assetgen::audio {

enum class Drum : uint8_t { Kick, Snare, Clap, HatClosed, HatOpen, Crash, TomHigh, TomLow };

struct DrumKit {
    float kick_start_hz = 160.0f;  // pitch at the hit
    float kick_end_hz = 48.0f;     // pitch it falls to
    float kick_decay = 0.35f;      // seconds
    float kick_click = 0.5f;       // level of the beater click
    float snare_tone_hz = 190.0f;
    float snare_decay = 0.18f;     // seconds of the noise
    float snare_snap = 0.6f;       // noise level against the tone
    float hat_cutoff = 7000.0f;    // high-pass of the hats
    float hat_decay = 0.045f;      // closed hat, seconds
    bool chip_noise = false;       // short-loop noise: the 8-bit hiss
    float drive = 0.0f;            // saturation on kick and snare
    float gain = 1.0f;
};

struct DrumHit {
    int64_t start;                 // sample
    Drum drum;
    float velocity;
    float pan;
    uint32_t seed;
};

void render_drum(const DrumKit& kit, const DrumHit& hit, std::vector<float>& left, std::vector<float>& right);

// Seconds a hit of this drum can ring.
float drum_seconds(const DrumKit& kit, Drum drum);

}  // namespace tav::assetgen::audio
