/*
 * Synthesizes single drum hits into a pair of left and right float buffers. render_drum picks a
 * voice by drum type, and each voice mixes a fixed number of samples starting at the hit's start,
 * scaled by velocity and kit gain. drum_seconds returns the same lengths in seconds. Each voice
 * follows the same steps: an oscillator or NoiseSource seeded from the hit, filters from dsp.h, an
 * exponential decay and a short linear fade-in. The kick, snare and toms then go through the kit's
 * tanh drive. Every voice is panned through add_sample.
 */
#include "drums.h"

#include "dsp.h"

#include <algorithm>
#include <cmath>

namespace tav::assetgen::audio {

namespace {

// Noise source: white, or the short-loop LFSR hiss of old sound chips.
struct NoiseSource {
    Rng rng;
    bool chip;
    uint32_t lfsr = 0x4a5bu;
    int hold = 0;
    float value = 0.0f;
    NoiseSource(uint32_t seed, bool chip_noise) : rng(seed), chip(chip_noise) {}
    float next() {
        // In chip mode the noise is a 15-bit shift register with bits 0 and 1 XORed back into bit
        // 14. It steps on every third call and outputs ±0.8. The seed only affects the white-noise
        // mode.
        if (!chip) return rng.bipolar();
        if (hold-- <= 0) {
            hold = 2;
            const uint32_t bit = (lfsr ^ (lfsr >> 1)) & 1u;
            lfsr = (lfsr >> 1) | (bit << 14);
            value = (lfsr & 1u) ? 0.8f : -0.8f;
        }
        return value;
    }
};

// Samples outside the buffers are dropped, so a hit can start before the buffer or run past its
// end. A positive pan softens only the left side and a negative pan only the right: pan 0.5 gives
// left 0.5 and right 1.0.
void add_sample(std::vector<float>& left, std::vector<float>& right, int64_t i, float v, float pan) {
    if (i < 0 || i >= int64_t(left.size())) return;
    left[size_t(i)] += v * (1.0f - std::max(0.0f, pan));
    right[size_t(i)] += v * (1.0f + std::min(0.0f, pan));
}

// Dividing by tanh(g) keeps full scale at 1. With drive 0.5, g is 2.5 and an input of 0.5 becomes
// about 0.86.
float shaped(const DrumKit& kit, float v) {
    if (kit.drive <= 0.0f) return v;
    const float g = 1.0f + kit.drive * 3.0f;
    return std::tanh(v * g) / std::tanh(g);
}

void kick(const DrumKit& kit, const DrumHit& h, std::vector<float>& l, std::vector<float>& r) {
    const int n = int(kit.kick_decay * 1.5f * sample_rate);
    NoiseSource noise(h.seed, false);
    OnePole click_filter;
    click_filter.set_lowpass(4000.0f);
    float phase = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float t = float(i) / sample_rate;
        // Pitch falls from the start frequency toward the end frequency with a 35 ms time
        // constant. The phase is accumulated so the sweep stays continuous.
        const float f = kit.kick_end_hz + (kit.kick_start_hz - kit.kick_end_hz) * std::exp(-t / 0.035f);
        phase += f / sample_rate;
        const float body = std::sin(two_pi * phase) * std::exp(-t / (kit.kick_decay * 0.45f));
        const float click = click_filter.lowpass(noise.next()) * kit.kick_click * std::exp(-t / 0.004f);
        const float attack = std::min(1.0f, float(i) / 24.0f);
        add_sample(l, r, h.start + i, shaped(kit, (body + click) * attack) * h.velocity * kit.gain, h.pan);
    }
}

void snare(const DrumKit& kit, const DrumHit& h, std::vector<float>& l, std::vector<float>& r, bool clap) {
    const int n = int((kit.snare_decay * 2.0f + 0.03f) * sample_rate);
    NoiseSource noise(h.seed, kit.chip_noise);
    Svf band;
    band.set(clap ? 1300.0f : 3500.0f, clap ? 0.5f : 0.2f);
    OnePole high;
    high.set_lowpass(clap ? 600.0f : 900.0f);
    float phase = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float t = float(i) / sample_rate;
        float v = 0.0f;
        float bp = 0.0f;
        const float raw = noise.next();
        band.process(raw, &bp);
        if (clap) {
            // Three quick claps and a tail, like hands slightly out of time.
            const float burst = t < 0.03f ? std::exp(-std::fmod(t, 0.01f) / 0.003f) : std::exp(-(t - 0.03f) / (kit.snare_decay * 0.6f));
            v = high.highpass(bp * 2.0f) * burst;
        } else {
            // The snare tone starts 1.5 times higher and settles within about 10 ms. snare_snap
            // shifts the balance from tone to filtered noise.
            const float f = kit.snare_tone_hz * (1.0f + 0.5f * std::exp(-t / 0.01f));
            phase += f / sample_rate;
            const float tone = std::sin(two_pi * phase) * std::exp(-t / 0.05f);
            const float hiss = high.highpass(raw * 0.6f + bp * 0.8f) * std::exp(-t / (kit.snare_decay * 0.45f));
            v = tone * (1.0f - kit.snare_snap * 0.5f) + hiss * kit.snare_snap * 1.4f;
        }
        const float attack = std::min(1.0f, float(i) / 16.0f);
        add_sample(l, r, h.start + i, shaped(kit, v * attack) * h.velocity * kit.gain, h.pan);
    }
}

// Hats and crash: noise plus six detuned square partials, high-passed.
void metal(const DrumKit& kit, const DrumHit& h, std::vector<float>& l, std::vector<float>& r, float decay, float level) {
    static constexpr float ratios[6] = {1.0f, 1.342f, 1.2312f, 1.6532f, 1.9523f, 2.1523f};
    const int n = int(decay * 3.0f * sample_rate);
    NoiseSource noise(h.seed, kit.chip_noise);
    Svf filter;
    filter.set(kit.hat_cutoff, 0.3f);
    OnePole air;
    air.set_lowpass(kit.hat_cutoff * 0.8f);
    float phases[6] = {};
    for (int i = 0; i < n; ++i) {
        const float t = float(i) / sample_rate;
        float sq = 0.0f;
        for (int k = 0; k < 6; ++k) {
            // Each partial's phase wraps at 1, and its square wave is +1 for the first half and -1
            // for the second. The six values are summed.
            phases[k] += 317.0f * ratios[k] / sample_rate;
            if (phases[k] >= 1.0f) phases[k] -= 1.0f;
            sq += phases[k] < 0.5f ? 1.0f : -1.0f;
        }
        const float src = noise.next() * 0.7f + sq * 0.08f;
        float high = 0.0f;
        filter.process(src, nullptr, &high);
        const float v = air.highpass(high) * std::exp(-t / (decay * 0.5f));
        const float attack = std::min(1.0f, float(i) / 8.0f);
        add_sample(l, r, h.start + i, v * attack * level * h.velocity * kit.gain, h.pan);
    }
}

void tom(const DrumKit& kit, const DrumHit& h, std::vector<float>& l, std::vector<float>& r, float hz) {
    const int n = int(0.45f * sample_rate);
    float phase = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float t = float(i) / sample_rate;
        // Each tom starts 1.6 times its base pitch and falls to it with a 30 ms time constant.
        phase += hz * (1.0f + 0.6f * std::exp(-t / 0.03f)) / sample_rate;
        const float v = std::sin(two_pi * phase) * std::exp(-t / 0.12f);
        const float attack = std::min(1.0f, float(i) / 24.0f);
        add_sample(l, r, h.start + i, shaped(kit, v * attack) * 0.8f * h.velocity * kit.gain, h.pan);
    }
}

}  // namespace

// Each length matches the sample count its voice renders, including the fixed decays passed for
// open hat (0.3 × 3) and crash (1.5 × 3).
float drum_seconds(const DrumKit& kit, Drum drum) {
    switch (drum) {
    case Drum::Kick: return kit.kick_decay * 1.5f;
    case Drum::Snare:
    case Drum::Clap: return kit.snare_decay * 2.0f + 0.03f;
    case Drum::HatClosed: return kit.hat_decay * 3.0f;
    case Drum::HatOpen: return 0.9f;
    case Drum::Crash: return 4.5f;
    case Drum::TomHigh:
    case Drum::TomLow: return 0.45f;
    default: return 0.0f;
    }
}

void render_drum(const DrumKit& kit, const DrumHit& hit, std::vector<float>& left, std::vector<float>& right) {
    switch (hit.drum) {
    case Drum::Kick: kick(kit, hit, left, right); break;
    case Drum::Snare: snare(kit, hit, left, right, false); break;
    case Drum::Clap: snare(kit, hit, left, right, true); break;
    case Drum::HatClosed: metal(kit, hit, left, right, kit.hat_decay, 0.55f); break;
    case Drum::HatOpen: metal(kit, hit, left, right, 0.3f, 0.45f); break;
    case Drum::Crash: metal(kit, hit, left, right, 1.5f, 0.5f); break;
    case Drum::TomHigh: tom(kit, hit, left, right, 196.0f); break;
    case Drum::TomLow: tom(kit, hit, left, right, 131.0f); break;
    default: break;
    }
}

}  // namespace tav::assetgen::audio
