// Small building blocks shared by the effect synthesizer and the music renderer.
// Everything here is deterministic: the noise generator is seeded explicitly and no state
// is shared between files, so two bakes (and two threads) give identical samples.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tav::assetgen::audio {

inline constexpr int sample_rate = 44100;
inline constexpr float pi = 3.14159265358979f;
inline constexpr float two_pi = 6.28318530717959f;

inline float db_to_gain(float db) { return std::pow(10.0f, db / 20.0f); }
inline float gain_to_db(float g) { return g > 1e-9f ? 20.0f * std::log10(g) : -180.0f; }
inline float midi_to_hz(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }

// xorshift32: tiny, fast, and the same on every machine.
struct Rng {
    uint32_t state;
    explicit Rng(uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}
    uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    float uniform() { return float(next() >> 8) * (1.0f / 16777216.0f); }  // [0, 1)
    float bipolar() { return uniform() * 2.0f - 1.0f; }                      // [-1, 1)
    int below(int n) { return n > 0 ? int(next() % uint32_t(n)) : 0; }
};

// Mixes two numbers into one seed so every note or hit gets its own noise stream.
inline uint32_t mix_seed(uint32_t a, uint32_t b) {
    uint32_t h = a * 0x85ebca6bu ^ (b + 0x9e3779b9u + (a << 6) + (a >> 2));
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    return h ? h : 1u;
}

// PolyBLEP correction: removes most of the aliasing of a hard edge in saw and pulse waves.
inline float poly_blep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

inline float saw_blep(float phase, float dt) { return 2.0f * phase - 1.0f - poly_blep(phase, dt); }

inline float pulse_blep(float phase, float dt, float duty) {
    float v = phase < duty ? 1.0f : -1.0f;
    v += poly_blep(phase, dt);
    float shifted = phase - duty;
    if (shifted < 0.0f) shifted += 1.0f;
    v -= poly_blep(shifted, dt);
    return v;
}

inline float triangle(float phase) { return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase; }

// Topology-preserving state-variable filter: stable for any cutoff below Nyquist,
// so cutoff sweeps never blow up.
struct Svf {
    float ic1 = 0.0f, ic2 = 0.0f;
    float g = 0.0f, k = 1.0f, a1 = 0.0f, a2 = 0.0f, a3 = 0.0f;
    void set(float cutoff_hz, float resonance) {  // resonance 0..~0.97
        cutoff_hz = std::clamp(cutoff_hz, 10.0f, sample_rate * 0.45f);
        g = std::tan(pi * cutoff_hz / float(sample_rate));
        k = 2.0f - 2.0f * std::clamp(resonance, 0.0f, 0.97f);
        a1 = 1.0f / (1.0f + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    // Returns low-pass; band-pass and high-pass through the out-parameters when asked.
    float process(float v0, float* band = nullptr, float* high = nullptr) {
        float v3 = v0 - ic2;
        float v1 = a1 * ic1 + a2 * v3;
        float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0f * v1 - ic1;
        ic2 = 2.0f * v2 - ic2;
        if (band) *band = v1;
        if (high) *high = v0 - k * v1 - v2;
        return v2;
    }
};

struct OnePole {
    float z = 0.0f, a = 0.0f;
    void set_lowpass(float cutoff_hz) { a = std::exp(-two_pi * std::clamp(cutoff_hz, 1.0f, 20000.0f) / float(sample_rate)); }
    float lowpass(float x) { return z = x + a * (z - x); }
    float highpass(float x) { return x - lowpass(x); }
};

// Gentle saturation: unity slope near zero, smooth towards +-1.
inline float soft_clip(float x) { return std::tanh(x); }

}  // namespace tav::assetgen::audio
