// Sequencer and mixer: plays a score's notes through the track's instruments, part by
// part, into a dry bus and the reverb and echo sends; folds looping tracks round so their
// tails sound over their start; pumps pad, arpeggio and bass with the kick; then brings
// the mix to its loudness under a -2 dBFS ceiling. Once-only tracks fade to silence.
#include "mixer.h"

#include "dsp.h"
#include "effects_chain.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tav::assetgen::audio {

namespace {

constexpr float ceiling_db = -2.0f;  // leaves room for the encoder's overshoot: decoded peaks stay under -1 dBFS
constexpr float tail_seconds = 4.0f;  // longest release, echo and crash ring after the last note

struct PartMix {
    Part part;
    float gain;
    float gate;     // share of the written length the note is held
    float pan;
    float reverb;
    float echo;
    bool ducked;
};

// clang-format off
constexpr std::array<PartMix, 6> part_mix{{
    // part          gain   gate   pan    reverb echo  ducked
    {PartLead,       0.45f, 0.92f, 0.0f,  0.22f, 0.20f, false},
    {PartHarmony,    0.28f, 0.92f, -0.3f, 0.30f, 0.10f, false},
    {PartBass,       0.34f, 0.85f, 0.0f,  0.00f, 0.00f, true},
    {PartArp,        0.20f, 0.60f, 0.35f, 0.25f, 0.30f, true},
    {PartPad,        0.14f, 1.00f, 0.0f,  0.45f, 0.00f, true},
    {PartChip,       0.18f, 0.80f, -0.35f, 0.20f, 0.15f, true},
}};
constexpr float drum_bus_gain = 0.5f;
// clang-format on

const Patch& patch_for(const TrackDef& t, Part part) {
    switch (part) {
    case PartLead: return t.lead;
    case PartHarmony: return t.harmony;
    case PartBass: return t.bass;
    case PartArp: return t.arp;
    case PartPad: return t.pad;
    default: return t.chip;
    }
}

struct Timing {
    double samples_per_tick;
    int64_t at(int tick) const { return int64_t(std::llround(double(tick) * samples_per_tick)); }
};

// Sidechain pump: the kick dips the gain, which recovers over ~150 ms. Loops see the kicks
// of the neighbouring passes too, so the curve itself is periodic.
std::vector<float> duck_curve(const Score& score, const Timing& timing, size_t length, size_t loop_length, float depth) {
    std::vector<float> curve(length, 1.0f);
    if (depth <= 0.0f) return curve;
    const int64_t attack = int64_t(0.004f * sample_rate);
    const int64_t span = int64_t(0.3f * sample_rate);
    for (const ScoreHit& h : score.hits) {
        if (h.drum != Drum::Kick) continue;
        for (int pass = -1; pass <= 1; ++pass) {
            if (pass != 0 && loop_length == 0) continue;
            const int64_t start = timing.at(h.tick) + pass * int64_t(loop_length);
            for (int64_t d = 0; d < span; ++d) {
                const int64_t i = start + d;
                if (i < 0 || i >= int64_t(length)) continue;
                const float shape = d < attack ? float(d) / float(attack) : std::exp(-float(d - attack) / (0.07f * sample_rate));
                curve[size_t(i)] = std::min(curve[size_t(i)], 1.0f - depth * shape * h.velocity);
            }
        }
    }
    return curve;
}

void accumulate(StereoBuffer& to, const StereoBuffer& from, float gain) {
    for (size_t i = 0; i < to.size() && i < from.size(); ++i) {
        to.left[i] += from.left[i] * gain;
        to.right[i] += from.right[i] * gain;
    }
}

struct Buses {
    StereoBuffer dry, reverb, echo;
    size_t loop_length;                 // > 0: positions wrap (the tail of the loop sounds over its start)
    const std::vector<float>* duck;     // gain curve over the bus, or null
    explicit Buses(size_t n, size_t loop) : dry(n), reverb(n), echo(n), loop_length(loop), duck(nullptr) {}
};

struct Sends {
    float dry, reverb, echo;
    bool ducked;
};

// Adds one rendered note (or drum hit) that starts at `start` into the buses.
void add_sound(const StereoBuffer& sound, int64_t start, const Sends& sends, Buses& buses) {
    const size_t n = buses.dry.size();
    for (size_t i = 0; i < sound.size(); ++i) {
        size_t pos = size_t(start) + i;
        if (buses.loop_length > 0) {
            while (pos >= buses.loop_length) pos -= buses.loop_length;
        } else if (pos >= n) {
            break;
        }
        const float d = sends.ducked && buses.duck ? (*buses.duck)[pos] : 1.0f;
        const float l = sound.left[i] * d, r = sound.right[i] * d;
        buses.dry.left[pos] += l * sends.dry;
        buses.dry.right[pos] += r * sends.dry;
        if (sends.reverb > 0.0f) {
            buses.reverb.left[pos] += l * sends.reverb;
            buses.reverb.right[pos] += r * sends.reverb;
        }
        if (sends.echo > 0.0f) {
            buses.echo.left[pos] += l * sends.echo;
            buses.echo.right[pos] += r * sends.echo;
        }
    }
}

void mix_part(const TrackDef& track, const Score& score, const Timing& timing, const PartMix& mix, Buses& buses) {
    const Patch& patch = patch_for(track, mix.part);
    const Sends sends{mix.gain, mix.gain * mix.reverb * track.reverb, mix.gain * mix.echo * track.delay, mix.ducked};
    StereoBuffer sound;
    for (const ScoreNote& n : score.notes) {
        if (n.part != mix.part) continue;
        NoteEvent e;
        const int64_t start = timing.at(n.tick);
        e.start = 0;
        e.length = std::max<int64_t>(1, int64_t(double(timing.at(n.tick + n.length) - start) * mix.gate));
        e.pitch = n.pitch;
        e.glide_from = n.glide_from;
        e.velocity = n.velocity;
        // Arpeggio notes alternate sides by their place in the bar, so the pattern also holds across the loop point.
        e.pan = mix.part == PartArp ? ((n.tick / std::max(1, n.length)) % 2 ? mix.pan : -mix.pan) : mix.pan;
        e.chord = n.chord;
        e.chord_size = n.chord_size;
        sound.left.assign(size_t(e.length + release_samples(patch)), 0.0f);
        sound.right.assign(sound.left.size(), 0.0f);
        render_note(patch, e, sound.left, sound.right);
        add_sound(sound, start, sends, buses);
    }
}

void mix_drums(const TrackDef& track, const Score& score, const Timing& timing, Buses& buses) {
    uint32_t n = 0;
    StereoBuffer sound;
    for (const ScoreHit& h : score.hits) {
        float gain = 1.0f, pan = 0.0f;
        bool room = false;
        switch (h.drum) {
        case Drum::Kick: gain = 0.7f; break;
        case Drum::Snare: gain = 0.55f; room = true; break;
        case Drum::Clap: gain = 0.5f; room = true; break;
        case Drum::HatClosed: gain = 0.32f; pan = 0.25f; break;
        case Drum::HatOpen: gain = 0.26f; pan = 0.25f; break;
        case Drum::Crash: gain = 0.3f; pan = -0.2f; room = true; break;
        case Drum::TomHigh: gain = 0.55f; pan = 0.3f; room = true; break;
        case Drum::TomLow: gain = 0.6f; pan = -0.3f; room = true; break;
        default: break;
        }
        const DrumHit hit{0, h.drum, h.velocity * gain, pan, mix_seed(track.seed, ++n)};
        sound.left.assign(size_t(drum_seconds(track.kit, h.drum) * sample_rate) + 1, 0.0f);
        sound.right.assign(sound.left.size(), 0.0f);
        render_drum(track.kit, hit, sound.left, sound.right);
        const Sends sends{drum_bus_gain, room ? drum_bus_gain * 0.15f * track.reverb : 0.0f, 0.0f, false};
        add_sound(sound, timing.at(h.tick), sends, buses);
    }
}

}  // namespace

MusicRender render_score(const TrackDef& track, const Score& score) {
    const Timing timing{60.0 * sample_rate / (double(track.bpm) * 4.0)};
    const size_t loop_length = track.loop ? size_t(timing.at(score.total_ticks)) : 0;
    int last_tick = score.total_ticks;
    for (const ScoreNote& n : score.notes) last_tick = std::max(last_tick, n.tick + n.length);
    const size_t content = size_t(timing.at(last_tick));
    const size_t length = content + size_t(tail_seconds * sample_rate);
    const size_t bus_length = track.loop ? loop_length : length;

    Buses buses(bus_length, loop_length);
    const std::vector<float> duck = duck_curve(score, timing, bus_length, loop_length, track.duck);
    buses.duck = &duck;
    for (const PartMix& mix : part_mix) mix_part(track, score, timing, mix, buses);
    mix_drums(track, score, timing, buses);

    const bool circular = track.loop;
    apply_reverb(buses.reverb, 0.75f, circular);
    apply_echo(buses.echo, int(timing.at(3)), 0.38f, circular);
    accumulate(buses.dry, buses.reverb, 1.0f);
    accumulate(buses.dry, buses.echo, 0.8f);
    StereoBuffer master = std::move(buses.dry);

    normalize_and_limit(master, track.loudness_db, ceiling_db, circular);

    if (!track.loop) {
        // Let the last chord ring, then fade the tail to exact silence.
        const size_t fade = size_t(2.0f * sample_rate);
        const size_t begin = master.size() > fade ? master.size() - fade : 0;
        for (size_t i = begin; i < master.size(); ++i) {
            const float x = float(i - begin) / float(master.size() - begin);
            const float g = 0.5f + 0.5f * std::cos(pi * x);
            master.left[i] *= g;
            master.right[i] *= g;
        }
    }
    MusicRender out;
    out.left = std::move(master.left);
    out.right = std::move(master.right);
    out.loop_length = int64_t(loop_length);
    return out;
}

}  // namespace tav::assetgen::audio
