#include "sfx_synth.h"

#include "dsp.h"

#include <cmath>

namespace tav::assetgen::audio {

namespace {

float layer_seconds(const SfxLayer& l) { return l.delay + l.attack + l.sustain + l.decay; }

float envelope(const SfxLayer& l, float t) {
    if (t < l.attack) return t / l.attack;
    t -= l.attack;
    if (t < l.sustain) return 1.0f + l.punch * (1.0f - t / l.sustain);
    t -= l.sustain;
    if (t < l.decay) return std::pow(1.0f - t / l.decay, l.decay_curve);
    return 0.0f;
}

// Adds one layer into `out`, starting at its delay.
void render_layer(const SfxLayer& l, std::vector<float>& out) {
    Rng rng(l.seed);
    Svf lowpass;
    OnePole highpass;
    const int start = int(l.delay * sample_rate);
    const int length = int((l.attack + l.sustain + l.decay) * sample_rate);
    float phase = 0.0f;
    float noise_value = rng.bipolar();
    int noise_slot = 0;
    float metal_lfsr_phase = 0.0f;
    uint32_t lfsr = 0x7fffu;
    float period_start = 0.0f;
    for (int i = 0; i < length && start + i < int(out.size()); ++i) {
        const float t = float(i) / sample_rate;
        float tr = t;  // time since the last repeat
        if (l.repeat > 0.0f) {
            while (tr - period_start >= l.repeat) period_start += l.repeat;
            tr -= period_start;
        }
        // Pitch: exponential slide with acceleration, then the arpeggio jump and vibrato.
        const float octaves = l.slide * tr + 0.5f * l.slide_accel * tr * tr;
        float freq = l.freq_hz * std::exp2(octaves);
        if (freq < l.freq_min_hz) freq = l.freq_min_hz;
        if (l.arp_time > 0.0f && tr >= l.arp_time) freq *= l.arp_ratio;
        if (l.vib_depth > 0.0f) freq *= std::exp2(l.vib_depth / 12.0f * std::sin(two_pi * l.vib_rate * t));
        freq = std::min(freq, sample_rate * 0.45f);
        const float dt = freq / sample_rate;

        float v = 0.0f;
        switch (l.wave) {
        case SfxWave::Square: {
            const float duty = std::clamp(l.duty + l.duty_sweep * tr, 0.05f, 0.95f);
            v = pulse_blep(phase, dt, duty);
            break;
        }
        case SfxWave::Saw: v = saw_blep(phase, dt); break;
        case SfxWave::Triangle: v = triangle(phase); break;
        case SfxWave::Sine: v = std::sin(two_pi * phase); break;
        case SfxWave::Noise: {
            // Sample-and-hold noise: a new value 16 times per period, so pitch still matters.
            const int slot = int(phase * 16.0f);
            if (slot != noise_slot || dt >= 1.0f / 16.0f) noise_value = rng.bipolar();
            noise_slot = slot;
            v = noise_value;
            break;
        }
        case SfxWave::Metal: {
            // Short-loop LFSR noise: the buzzing, metallic noise of old sound chips.
            metal_lfsr_phase += dt * 16.0f;
            while (metal_lfsr_phase >= 1.0f) {
                metal_lfsr_phase -= 1.0f;
                const uint32_t bit = (lfsr ^ (lfsr >> 6)) & 1u;
                lfsr = (lfsr >> 1) | (bit << 14);
                lfsr = (lfsr & ~0x40u) | (bit << 6);
            }
            v = (lfsr & 1u) ? 1.0f : -1.0f;
            break;
        }
        }
        phase += dt;
        if (phase >= 1.0f) phase -= std::floor(phase);

        if (l.lpf_hz < 19999.0f || l.lpf_sweep != 0.0f) {
            lowpass.set(l.lpf_hz * std::exp2(l.lpf_sweep * t), l.resonance);
            v = lowpass.process(v);
        }
        if (l.hpf_hz > 0.0f) {
            highpass.set_lowpass(l.hpf_hz * std::exp2(l.hpf_sweep * t));
            v = highpass.highpass(v);
        }
        out[size_t(start + i)] += v * envelope(l, t) * l.gain;
    }
}

}  // namespace

std::vector<float> synth_effect(const SfxDef& def) {
    float seconds = 0.0f;
    for (int i = 0; i < def.layer_count; ++i) seconds = std::max(seconds, layer_seconds(def.layers[size_t(i)]));
    std::vector<float> out(size_t(seconds * sample_rate) + 1, 0.0f);
    for (int i = 0; i < def.layer_count; ++i) render_layer(def.layers[size_t(i)], out);

    // Remove any DC the slides left, then normalise the peak.
    OnePole dc;
    dc.set_lowpass(12.0f);
    float peak = 0.0f;
    for (float& v : out) {
        v = dc.highpass(v);
        peak = std::max(peak, std::fabs(v));
    }
    const float scale = peak > 0.0f ? db_to_gain(def.peak_db) / peak : 0.0f;
    for (float& v : out) v *= scale;
    // A 1 ms fade-in and a 2 ms fade-out: the file starts and stops at silence, so playing
    // it (or cutting it off by restarting it) never clicks.
    const size_t fade_in = std::min<size_t>(44, out.size());
    for (size_t i = 0; i < fade_in; ++i) out[i] *= float(i) / float(fade_in);
    const size_t fade = std::min<size_t>(88, out.size());
    for (size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= float(i) / float(fade);
    return out;
}

}  // namespace tav::assetgen::audio
