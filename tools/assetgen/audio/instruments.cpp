/*
 * Renders one synth note additively into a stereo buffer. Pitch, filter cutoff, pulse width and FM
 * index are recomputed once per control block; each sample then runs the oscillator or unison
 * stack, the optional low-pass, optional tanh drive and the envelope, in that order. The note runs
 * for its held length plus release_samples.
 */
#include "instruments.h"

#include "dsp.h"

#include <algorithm>
#include <cmath>

namespace tav::assetgen::audio {

namespace {

constexpr int control_block = 32;  // samples between updates of pitch, filter and pulse width
constexpr int end_fade = 64;       // samples of linear fade where a released note is cut

struct PanGains {
    float left, right;
};

PanGains pan_gains(float pan) {
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * pi * 0.25f;
    return {std::cos(angle) * 1.41421356f, std::sin(angle) * 1.41421356f};
}

// Attack, exponential decay to the sustain level, exponential release after the note ends.
struct Envelope {
    float level = 0.0f;
    float attack_step, decay_coef, release_coef, sustain;
    // Attack rises linearly to 1 over attack seconds; decay closes all but e^-4, about 1.8%, of
    // the gap to sustain within decay seconds; release falls to about 0.7% (e^-5) of its start
    // within release seconds.
    explicit Envelope(const Patch& p)
        : attack_step(1.0f / std::max(1.0f, p.attack * sample_rate)),
          decay_coef(std::exp(-4.0f / std::max(1.0f, p.decay * sample_rate))),
          release_coef(std::exp(-5.0f / std::max(1.0f, p.release * sample_rate))),
          sustain(p.sustain) {}
    bool attacking = true;
    float next(bool held) {
        // Release starts from whatever level was reached, even mid-attack, and clears attacking so
        // the attack cannot resume.
        if (!held) {
            attacking = false;
            level *= release_coef;
        } else if (attacking) {
            level += attack_step;
            if (level >= 1.0f) {
                level = 1.0f;
                attacking = false;
            }
        } else {
            level = sustain + (level - sustain) * decay_coef;
        }
        return level;
    }
};

}  // namespace

int64_t release_samples(const Patch& patch) { return int64_t(patch.release * sample_rate) + end_fade; }

void render_note(const Patch& p, const NoteEvent& note, std::vector<float>& left, std::vector<float>& right) {
    const int64_t total = note.length + release_samples(p);
    const int64_t available = int64_t(left.size()) - note.start;
    // Clipped to the buffer end; a start at or past the end renders nothing. The end fade is
    // placed from total, so a clipped note stops without it.
    const int64_t count = std::min(total, available);
    if (count <= 0) return;

    const int voices = p.osc == Osc::SuperSaw ? std::clamp(p.unison, 1, 7) : 1;
    std::array<float, 7> phase{}, detune{}, gain_l{}, gain_r{};
    for (int v = 0; v < voices; ++v) {
        // spread runs -1..1 across voices, e.g. -1, 0, 1 for three, setting each voice's detune
        // (10 cents at the edge gives a ratio of about 1.0058) and pan offset; gains are divided
        // by sqrt(voices) to hold the summed level.
        const float spread = voices > 1 ? float(v) / float(voices - 1) * 2.0f - 1.0f : 0.0f;
        phase[size_t(v)] = std::fmod(0.37f * float(v) + 0.11f * float(v * v), 1.0f);
        detune[size_t(v)] = std::exp2(p.detune_cents * spread / 1200.0f);
        const PanGains g = pan_gains(note.pan + p.spread * spread);
        gain_l[size_t(v)] = g.left / float(voices > 1 ? std::sqrt(float(voices)) : 1.0f);
        gain_r[size_t(v)] = g.right / float(voices > 1 ? std::sqrt(float(voices)) : 1.0f);
    }
    float sub_phase = 0.0f, mod_phase = 0.0f;
    Svf filter_l, filter_r;
    Envelope env(p);
    // The filter is skipped only when the cutoff is at least 19000 Hz and there is no envelope
    // amount; key tracking alone does not enable it.
    const bool filtered = p.cutoff < 19000.0f || p.env_amount != 0.0f;
    const float drive_gain = 1.0f + p.drive * 4.0f;
    // Normalises the drive curve so an input of 1 still comes out as 1.
    const float drive_norm = p.drive > 0.0f ? 1.0f / std::tanh(drive_gain) : 1.0f;
    const float amp = note.velocity * p.gain;

    float freq = 0.0f, duty = p.duty, fm_index = 0.0f;
    float* out_l = left.data() + note.start;
    float* out_r = right.data() + note.start;
    for (int64_t i = 0; i < count; ++i) {
        if (i % control_block == 0) {
            const float t = float(i) / sample_rate;
            float pitch = note.pitch;
            if (note.glide_from > 0.0f && p.glide > 0.0f && t < p.glide)
                pitch = note.glide_from + (note.pitch - note.glide_from) * (t / p.glide);
            if (p.chip_arp_hz > 0.0f && note.chord_size > 1)
                pitch += float(note.chord[size_t(int(t * p.chip_arp_hz) % note.chord_size)]);
            if (p.vib_depth > 0.0f) {
                const float fade = std::clamp((t - p.vib_delay) / 0.3f, 0.0f, 1.0f);
                pitch += p.vib_depth * fade * std::sin(two_pi * p.vib_rate * t);
            }
            freq = midi_to_hz(pitch);
            if (filtered) {
                // Octaves added to the cutoff: e.g. cutoff 1000, env_amount 2, velocity 1 at t = 0
                // gives 4000 Hz, falling back with time constant env_decay; key_track adds octaves
                // per octave above MIDI 60.
                const float octaves = p.env_amount * std::exp(-t / std::max(0.001f, p.env_decay)) * (0.6f + 0.4f * note.velocity) +
                                      p.key_track * (pitch - 60.0f) / 12.0f;
                const float cutoff = p.cutoff * std::exp2(octaves);
                filter_l.set(cutoff, p.resonance);
                filter_r.set(cutoff, p.resonance);
            }
            if (p.pwm_depth > 0.0f) duty = std::clamp(p.duty + p.pwm_depth * std::sin(two_pi * p.pwm_rate * t), 0.05f, 0.95f);
            if (p.osc == Osc::Fm) fm_index = p.fm_sustain + (p.fm_index - p.fm_sustain) * std::exp(-t / std::max(0.001f, p.fm_decay));
        }
        const float dt = freq / sample_rate;
        float vl = 0.0f, vr = 0.0f;
        if (p.osc == Osc::SuperSaw) {
            for (int v = 0; v < voices; ++v) {
                const float d = dt * detune[size_t(v)];
                const float s = saw_blep(phase[size_t(v)], d);
                phase[size_t(v)] += d;
                if (phase[size_t(v)] >= 1.0f) phase[size_t(v)] -= 1.0f;
                vl += s * gain_l[size_t(v)];
                vr += s * gain_r[size_t(v)];
            }
        } else {
            float s = 0.0f;
            float& ph = phase[0];
            switch (p.osc) {
            case Osc::Pulse: s = pulse_blep(ph, dt, duty); break;
            case Osc::Saw: s = saw_blep(ph, dt); break;
            case Osc::Triangle: s = triangle(ph); break;
            case Osc::Sine: s = std::sin(two_pi * ph); break;
            case Osc::Fm: {
                const float m = std::sin(two_pi * mod_phase);
                mod_phase += dt * p.fm_ratio;
                mod_phase -= std::floor(mod_phase);
                s = std::sin(two_pi * ph + fm_index * m);
                break;
            }
            default: break;
            }
            ph += dt;
            if (ph >= 1.0f) ph -= 1.0f;
            if (p.sub > 0.0f) {
                s += p.sub * pulse_blep(sub_phase, dt * 0.5f, 0.5f);
                sub_phase += dt * 0.5f;
                if (sub_phase >= 1.0f) sub_phase -= 1.0f;
            }
            vl = s * gain_l[0];
            vr = s * gain_r[0];
        }
        if (filtered) {
            vl = filter_l.process(vl);
            vr = filter_r.process(vr);
        }
        if (p.drive > 0.0f) {
            vl = std::tanh(vl * drive_gain) * drive_norm;
            vr = std::tanh(vr * drive_gain) * drive_norm;
        }
        float e = env.next(i < note.length) * amp;
        // Linear fade over the last end_fade samples: 1 at total - 64, down to 1/64 at the last
        // sample.
        if (i >= total - end_fade) e *= float(total - i) / float(end_fade);
        out_l[i] += vl * e;
        out_r[i] += vr * e;
    }
}

}  // namespace tav::assetgen::audio
