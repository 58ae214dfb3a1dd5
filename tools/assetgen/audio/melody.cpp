// Melody writing. A theme owns three motifs (opening, answer, cadence); a four-bar phrase
// plays opening, opening again over the next chord, answer, cadence. The second phrase of
// a pair varies the opening's tail and the answer's direction and resolves to a chord root.
#include "composer.h"

#include "dsp.h"
#include "patterns.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace tav::assetgen::audio {

namespace {

// steps has one entry fewer than rhythm: steps[k - 1] moves from note k - 1 to note k.
struct Motif {
    std::vector<std::pair<int, int>> rhythm;  // (tick in bar, length)
    std::vector<int> steps;                   // scale steps between consecutive notes
    int start_tone = 1;                       // chord tone the motif opens on (0 root, 1 third, 2 fifth)
};

struct Theme {
    Motif opening, answer, cadence;
};

// Each character is one tick: 'x' starts a one-tick note, '-' lengthens the last note, anything
// else rests, and a '-' before the first 'x' is dropped; e.g. "x-.x" gives (0,2) and (3,1).
std::vector<std::pair<int, int>> parse_rhythm(std::string_view line) {
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < int(line.size()); ++i) {
        if (line[size_t(i)] == 'x') {
            out.push_back({i, 1});
        } else if (line[size_t(i)] == '-' && !out.empty()) {
            out.back().second += 1;
        }
    }
    return out;
}

// Returns notes - 1 steps, none for zero or one note. Positive bias lowers r, favouring the small
// upward step; negative bias pushes toward the later leaps, e.g. bias -0.08 makes -3 a 13% chance
// instead of 5%.
std::vector<int> make_contour(Rng& rng, size_t notes, float bias, bool wide) {
    std::vector<int> steps;
    int previous = 0;
    for (size_t k = 1; k < notes; ++k) {
        int s;
        if (std::abs(previous) >= 3) {
            s = previous > 0 ? -1 : 1;  // a leap is followed by a step back
        } else {
            const float r = rng.uniform() - bias;
            if (r < 0.30f) s = 1;
            else if (r < 0.60f) s = -1;
            else if (r < 0.71f) s = 2;
            else if (r < 0.82f) s = -2;
            else if (r < 0.89f) s = 0;
            else if (r < 0.95f) s = wide ? 4 : 3;
            else s = -3;
        }
        steps.push_back(s);
        previous = s;
    }
    return steps;
}

template <size_t N>
std::string_view pick(Rng& rng, const std::array<std::string_view, N>& list) {
    return list[size_t(rng.below(int(N)))];
}

// The seed depends only on the track seed, theme id and style, so they rebuild the same motifs;
// the order of the draws below fixes every result.
Theme make_theme(const TrackDef& track, MelodyStyle style, int theme_id, int ticks_per_bar) {
    Rng rng(mix_seed(track.seed, uint32_t(theme_id * 31 + int(style))));
    Theme t;
    const bool waltz = ticks_per_bar == 12;
    auto body = [&]() -> std::string_view {
        if (waltz) return pick(rng, rhythm_waltz);
        switch (style) {
        case MelodyStyle::Long: return pick(rng, rhythm_calm);
        case MelodyStyle::Hook: return pick(rng, rhythm_hook);
        default: return pick(rng, rhythm_verse);
        }
    };
    const bool wide = style == MelodyStyle::Hook;
    t.opening.rhythm = parse_rhythm(body());
    t.answer.rhythm = parse_rhythm(body());
    t.cadence.rhythm = parse_rhythm(waltz ? pick(rng, rhythm_waltz_cadence) : pick(rng, rhythm_cadence));
    t.opening.steps = make_contour(rng, t.opening.rhythm.size(), 0.05f, wide);
    t.answer.steps = make_contour(rng, t.answer.rhythm.size(), -0.05f, wide);
    t.cadence.steps = make_contour(rng, t.cadence.rhythm.size(), -0.08f, false);
    t.opening.start_tone = rng.below(3);
    t.answer.start_tone = rng.below(3);
    return t;
}

enum class Role { Opening, OpeningAgain, Answer, AnswerTurned, Cadence, FinalCadence };

// One bar is a lone Opening, two are Opening then FinalCadence. Longer sections repeat four-bar
// phrases where odd phrases turn the answer and odd or last phrases end on FinalCadence; e.g. 8
// bars give Opening, OpeningAgain, Answer, Cadence, Opening, OpeningAgain, AnswerTurned,
// FinalCadence.
Role role_for(int bar, int bars) {
    if (bars <= 2) return bar == bars - 1 && bars > 1 ? Role::FinalCadence : Role::Opening;
    const int phrase = bar / 4;
    const int in_phrase = bar % 4;
    const bool second = phrase % 2 == 1 || bar / 4 == (bars - 1) / 4;
    switch (in_phrase) {
    case 0: return Role::Opening;
    case 1: return Role::OpeningAgain;
    case 2: return phrase % 2 == 1 ? Role::AnswerTurned : Role::Answer;
    default: return second ? Role::FinalCadence : Role::Cadence;
    }
}

// The tone of the chord nearest to `target` whose place in the chord is `tone`.
int chord_tone_near(const Scale& scale, const Chord& chord, int tone, int target) {
    // The pitch class comes from tonic, chord root and the clamped tone's offset; the octave
    // search keeps the closest candidate, ties going lower, e.g. class 4 near 62 gives 64 over 52.
    const int pc = scale.tonic + chord.root + chord.tones[size_t(std::clamp(tone, 0, chord.tone_count - 1))];
    int best = pc, best_d = 1000;
    for (int octave = -3; octave <= 8; ++octave) {
        const int candidate = pc + 12 * octave;
        const int d = std::abs(candidate - target);
        if (d < best_d) {
            best = candidate;
            best_d = d;
        }
    }
    return best;
}

struct MelodyState {
    int previous = 0;        // last pitch written
    int opening_pitch = 0;   // first pitch of the last opening motif
    int last_end_tick = -1;
};

void write_bar(const SectionContext& ctx, const Theme& theme, Role role, int bar, MelodyState& st, Rng& rng,
               std::vector<ScoreNote>& out) {
    const Motif& motif = role == Role::Answer || role == Role::AnswerTurned ? theme.answer
                         : role == Role::Cadence || role == Role::FinalCadence ? theme.cadence
                                                                                : theme.opening;
    const bool hook = ctx.section.melody == MelodyStyle::Hook;
    // Range example: lead_center 72 without hook gives 64..81; a hook moves the centre to 75 and
    // the range to 67..81.
    const int center = ctx.track.lead_center + (hook ? 3 : 0);
    const int low = center - 8, high = center + (hook ? 6 : 9);
    const int bar_tick = ctx.start_tick + bar * ctx.ticks_per_bar;

    for (size_t k = 0; k < motif.rhythm.size(); ++k) {
        const int tick = bar_tick + motif.rhythm[k].first;
        const int length = motif.rhythm[k].second;
        const Chord& chord = chord_at(ctx.chords, tick);
        const Scale local = local_scale(ctx.scale, chord);
        // Strong notes fall on ticks divisible by 8 within the bar or last at least 6 ticks; they
        // are snapped to chord tones and get full velocity.
        const bool strong = motif.rhythm[k].first % 8 == 0 || length >= 6;
        const bool final_note = k + 1 == motif.rhythm.size();
        int pitch;
        // First notes anchor the motif: an opening starts on its tone near the centre and is
        // remembered, its repeat moves to the nearest tone of the new chord, and an answer aims
        // three semitones above the last pitch, or two below when turned.
        if (k == 0 && role == Role::Opening) {
            pitch = chord_tone_near(ctx.scale, chord, motif.start_tone, center);
            st.opening_pitch = pitch;
        } else if (k == 0 && role == Role::OpeningAgain) {
            pitch = nearest_chord_tone(ctx.scale, chord, st.opening_pitch, true);
        } else if (k == 0 && (role == Role::Answer || role == Role::AnswerTurned)) {
            pitch = chord_tone_near(ctx.scale, chord, motif.start_tone, st.previous + (role == Role::Answer ? 3 : -2));
        } else {
            // Other notes step from the last pitch, a cadence's first note one step down.
            // AnswerTurned mirrors the contour, OpeningAgain negates its last two steps (0 becomes
            // 1), and a note leaving the range takes the opposite step.
            int step = k == 0 ? -1 : motif.steps[k - 1];
            if (role == Role::AnswerTurned) step = -step;
            if (role == Role::OpeningAgain && k + 2 >= motif.rhythm.size()) step = step == 0 ? 1 : -step;
            pitch = step_in_scale(local, st.previous, step);
            if (pitch > high || pitch < low) pitch = step_in_scale(local, st.previous, -step);
            if (strong) pitch = nearest_chord_tone(ctx.scale, chord, pitch, step >= 0);
        }
        // These overrides follow the step logic: a final cadence lands on the root, an ordinary
        // one on the third or fifth, and only the latter takes an rng draw; the loops below fold
        // the pitch into low - 3..high + 3.
        if (final_note && role == Role::FinalCadence) pitch = chord_tone_near(ctx.scale, chord, 0, st.previous);
        if (final_note && role == Role::Cadence) pitch = chord_tone_near(ctx.scale, chord, 1 + rng.below(2), st.previous);
        while (pitch < low - 3) pitch += 12;
        while (pitch > high + 3) pitch -= 12;

        ScoreNote n{PartLead, tick, length, float(pitch), strong ? 1.0f : 0.82f + 0.08f * rng.uniform()};
        // Glide needs a gliding lead patch, a note starting exactly where the last ended and a
        // jump of 3 or more semitones; && stops early, so the 35% draw is taken only then and
        // shifts every later draw.
        if (ctx.track.lead.glide > 0.0f && st.last_end_tick == tick && std::abs(pitch - st.previous) >= 3 && rng.uniform() < 0.35f)
            n.glide_from = float(st.previous);
        out.push_back(n);
        st.previous = pitch;
        st.last_end_tick = tick + length;
    }
}

// "degree:ticks" tokens: degree 1..7 of the scale with optional b/# before it and ' or ,
// after it for an octave up or down; "r" is a rest.
void write_tune(const SectionContext& ctx, std::vector<ScoreNote>& out) {
    const std::string_view text = ctx.section.tune;
    // The tonic is moved by octaves into lead_center - 6..lead_center + 5; e.g. tonic 2 with
    // centre 72 becomes 74.
    int base = ctx.scale.tonic;
    while (base < ctx.track.lead_center - 6) base += 12;
    while (base > ctx.track.lead_center + 5) base -= 12;
    int tick = ctx.start_tick;
    size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && text[pos] == ' ') ++pos;
        if (pos >= text.size()) break;
        size_t end = text.find(' ', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view tok = text.substr(pos, end - pos);
        pos = end;
        const size_t colon = tok.find(':');
        // A token without a colon is skipped and does not advance time; a non-numeric length reads
        // as 0.
        if (colon == std::string_view::npos) continue;
        const int length = std::atoi(std::string(tok.substr(colon + 1)).c_str());
        const std::string_view head = tok.substr(0, colon);
        // "r" or an empty degree rests but still advances by length. Example: "b3':4" gives shift
        // -1 + 12 and degree index 2, so base + steps[2] + 11 lasting 4 ticks.
        if (head != "r" && !head.empty()) {
            int shift = 0;
            size_t i = 0;
            while (i < head.size() && (head[i] == 'b' || head[i] == '#')) shift += head[i++] == 'b' ? -1 : 1;
            const int degree = i < head.size() ? std::clamp(head[i] - '1', 0, 6) : 0;
            for (size_t j = i + 1; j < head.size(); ++j) shift += head[j] == '\'' ? 12 : head[j] == ',' ? -12 : 0;
            const int pitch = base + ctx.scale.steps[size_t(degree)] + shift;
            out.push_back({PartLead, tick, length, float(pitch), (tick - ctx.start_tick) % 8 == 0 ? 1.0f : 0.85f});
        }
        tick += length;
    }
}

}  // namespace

void write_melody(const SectionContext& ctx, Score& score) {
    std::vector<ScoreNote> lead;
    // A Tune section without text falls through to the generated themes.
    if (ctx.section.melody == MelodyStyle::Tune && ctx.section.tune) {
        write_tune(ctx, lead);
    } else if (ctx.section.melody != MelodyStyle::None) {
        const Theme theme = make_theme(ctx.track, ctx.section.melody, ctx.section.theme, ctx.ticks_per_bar);
        Rng rng(mix_seed(ctx.track.seed + 17u, uint32_t(ctx.section.theme)));
        MelodyState st;
        st.previous = ctx.track.lead_center;
        for (int bar = 0; bar < ctx.bars; ++bar) write_bar(ctx, theme, role_for(bar, ctx.bars), bar, st, rng, lead);
    }
    if (ctx.section.parts & PartLead) score.notes.insert(score.notes.end(), lead.begin(), lead.end());
    if (!(ctx.section.parts & PartHarmony)) return;
    for (const ScoreNote& n : lead) {
        ScoreNote h = n;
        h.part = PartHarmony;
        h.glide_from = 0.0f;
        h.velocity *= 0.85f;
        const Chord& chord = chord_at(ctx.chords, n.tick);
        // harmony_steps of -7 or lower gives a plain octave below; otherwise the lead moves that
        // many steps in the chord's local scale, and notes on ticks divisible by 8 from the
        // section start that miss the chord are moved to a chord tone.
        if (ctx.track.harmony_steps <= -7) {
            h.pitch = n.pitch - 12.0f;
        } else {
            int p = step_in_scale(local_scale(ctx.scale, chord), int(n.pitch), ctx.track.harmony_steps);
            if ((n.tick - ctx.start_tick) % 8 == 0 && !is_chord_tone(ctx.scale, chord, p)) p = nearest_chord_tone(ctx.scale, chord, p, false);
            h.pitch = float(p);
        }
        score.notes.push_back(h);
    }
}

}  // namespace tav::assetgen::audio
