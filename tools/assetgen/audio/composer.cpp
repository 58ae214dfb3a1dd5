// Arrangement: walks the track's sections, writes bass, arpeggio, pad, chip stabs and
// drums from the chords and the chosen styles, asks melody.cpp for the lead, and closes
// once-only tracks with a ringing final chord.
#include "composer.h"

#include "dsp.h"
#include "patterns.h"

#include <algorithm>
#include <cstdlib>

namespace tav::assetgen::audio {

namespace {

// Counts the whole bars the chords cover, rounding up from where the last chord ends. For example,
// a last chord at tick 40 with length 16 and 16 ticks per bar ends at 56, giving (56+15)/16 = 4
// bars. This relies on the last chord being the one that ends latest.
int section_bars(const std::vector<TimedChord>& chords, int ticks_per_bar) {
    if (chords.empty()) return 0;
    const TimedChord& last = chords.back();
    return (last.tick + last.length + ticks_per_bar - 1) / ticks_per_bar;
}

// Moves the chord root by octaves into pitches 33..44. For example, tonic 57 plus root 7 gives 64,
// which drops to 52 and then to 40.
int bass_root(const Scale& scale, const Chord& chord) {
    int p = scale.tonic + chord.root;
    while (p < 33) p += 12;
    while (p > 44) p -= 12;
    return p;
}

void add(Score& s, Part part, int tick, int length, int pitch, float velocity) {
    s.notes.push_back({part, tick, length, float(pitch), velocity});
}

// Bass line over one chord span, with an approach note into the next chord.
void write_bass_span(const TrackDef& track, const Scale& scale, const TimedChord& span, const Chord* next, Score& s) {
    const int root = bass_root(scale, span.chord);
    const int fifth = root + 7;
    const int next_root = next ? bass_root(scale, *next) : root;
    // The approach note is a semitone below the next root if that root is higher, and a whole tone
    // above it if lower. If the root is repeated, the approach is the fifth above. For example,
    // root 36 gives 40 before 41, 36 before 34, and 43 before 36.
    const int approach = next_root > root ? next_root - 1 : next_root + (next_root == root ? 7 : 2);
    const int end = span.tick + span.length;
    // Trims notes at the span's end and drops any that start past it, so a pattern never sounds
    // into the next chord.
    auto note = [&](int t, int len, int pitch, float vel) {
        if (t < end) add(s, PartBass, t, std::min(len, end - t), pitch, vel);
    };
    switch (track.bass_style) {
    case BassStyle::Drive8:
        // Ticks are sixteenths (ticks_per_bar is beats × 4), so this plays eighths. The octave
        // falls on tick 6 of each 8, the downbeats are accented, and the last eighth becomes the
        // approach note when another chord follows.
        for (int t = span.tick; t < end; t += 2) {
            const bool last = t + 2 >= end && next;
            note(t, 2, last ? approach : (t - span.tick) % 8 == 6 ? root + 12 : root, (t - span.tick) % 4 == 0 ? 1.0f : 0.8f);
        }
        break;
    case BassStyle::Octave8:
        for (int t = span.tick; t < end; t += 2) note(t, 2, ((t - span.tick) / 2) % 2 ? root + 12 : root, (t - span.tick) % 4 == 0 ? 1.0f : 0.85f);
        break;
    case BassStyle::Gallop:
        // One beat at a time: an eighth and two sixteenths. Every other beat uses the fifth, and
        // the last sixteenth of the span leads to the next chord.
        for (int t = span.tick; t < end; t += 4) {
            const int p = (t - span.tick) % 8 == 4 ? fifth : root;
            note(t, 2, p, 1.0f);
            note(t + 2, 1, p, 0.75f);
            note(t + 3, 1, t + 4 >= end && next ? approach : p, 0.8f);
        }
        break;
    case BassStyle::Syncopated: {
        // Offsets in ticks paired with intervals above the root, repeated every 16 ticks. A hit
        // that would end at or past the span's end is replaced by the approach note when another
        // chord follows.
        static constexpr std::array<std::pair<int, int>, 6> hits{{{0, 0}, {3, 12}, {6, 0}, {8, 7}, {10, 12}, {14, 0}}};
        for (int bar = span.tick; bar < end; bar += 16)
            for (auto [off, interval] : hits) {
                const bool last = bar + off + 2 >= end && next;
                note(bar + off, off == 14 ? 2 : 3, last ? approach : root + interval, off % 4 == 0 ? 1.0f : 0.85f);
            }
        break;
    }
    case BassStyle::Long:
        note(span.tick, span.length, root, 0.9f);
        // For spans of 16 ticks or more, a fifth sounds one beat after the midpoint. It is taken
        // an octave down unless that falls below 31; for root 40 the fifth 47 becomes 35.
        if (span.length >= 16) note(span.tick + span.length / 2 + 4, 4, fifth - 12 >= 31 ? fifth - 12 : fifth, 0.7f);
        break;
    case BassStyle::Walk: {
        // A quarter-note line of root, the chord's second tone, the fifth, then the approach note
        // (or the octave when no chord follows).
        const int third = root + span.chord.tones[1];
        const std::array<int, 4> line{root, third, fifth, next ? approach : root + 12};
        for (int t = span.tick, i = 0; t < end; t += 4, ++i) note(t, 4, line[size_t(i % 4)], i % 2 ? 0.8f : 1.0f);
        break;
    }
    case BassStyle::Pulse16:
        for (int t = span.tick; t < end; ++t) {
            const int pos = (t - span.tick) % 16;
            // Sixteenths, with the last two of every 16 ticks leading to the next chord. Beats are
            // accented.
            note(t, 1, pos == 14 || pos == 15 ? (next ? approach : root + 12) : root, pos % 4 == 0 ? 1.0f : 0.6f);
        }
        break;
    case BassStyle::Waltz:
        // Twelve-tick bars, three beats: root, fifth, then the octave or the approach note.
        for (int t = span.tick; t < end; t += 12) {
            note(t, 4, root, 1.0f);
            note(t + 4, 4, fifth, 0.7f);
            note(t + 8, 4, t + 12 >= end && next ? approach : root + 12, 0.7f);
        }
        break;
    default: break;
    }
}

void write_bass(const SectionContext& ctx, const std::vector<TimedChord>& next_chords, Score& s) {
    for (size_t i = 0; i < ctx.chords.size(); ++i) {
        // Inside a section the next chord is simply the following one. At the section's end it is
        // the first chord passed in for the next section, or null, which turns off the approach
        // notes.
        const Chord* next = i + 1 < ctx.chords.size() ? &ctx.chords[i + 1].chord : next_chords.empty() ? nullptr : &next_chords[0].chord;
        write_bass_span(ctx.track, ctx.scale, ctx.chords[i], next, s);
    }
}

void write_arp(const SectionContext& ctx, Score& s) {
    // Chord tones are gathered from 10 below lead_center up to 16 above it, and spans with fewer
    // than four tones get no arpeggio. tone() clamps its index, so a pattern that reaches past the
    // available tones repeats the top one.
    const int low = ctx.track.lead_center - 10;
    for (const TimedChord& span : ctx.chords) {
        const std::vector<int> tones = chord_tones_in_range(ctx.scale, span.chord, low, low + 26);
        if (tones.size() < 4) continue;
        const int end = span.tick + span.length;
        auto tone = [&](int i) { return tones[size_t(std::clamp(i, 0, int(tones.size()) - 1))]; };
        switch (ctx.track.arp_style) {
        case ArpStyle::Up16:
            for (int t = span.tick, i = 0; t < end; ++t, ++i) add(s, PartArp, t, 1, tone(i % 4), i % 4 == 0 ? 1.0f : 0.75f);
            break;
        case ArpStyle::UpDown16: {
            static constexpr std::array<int, 6> order{0, 1, 2, 3, 2, 1};
            // Plays 0 1 2 3 2 1, and every 12 steps the whole figure moves up one chord tone and
            // then back.
            for (int t = span.tick, i = 0; t < end; ++t, ++i) add(s, PartArp, t, 1, tone(order[size_t(i % 6)] + (i / 12) % 2), i % 4 == 0 ? 1.0f : 0.75f);
            break;
        }
        case ArpStyle::Broken8: {
            static constexpr std::array<int, 4> order{0, 2, 1, 3};
            for (int t = span.tick, i = 0; t < end; t += 2, ++i) add(s, PartArp, t, 2, tone(order[size_t(i % 4)]), i % 2 ? 0.8f : 1.0f);
            break;
        }
        case ArpStyle::Alberti: {
            static constexpr std::array<int, 4> order{0, 2, 1, 2};
            for (int t = span.tick, i = 0; t < end; ++t, ++i) add(s, PartArp, t, 1, tone(order[size_t(i % 4)]), i % 4 == 0 ? 1.0f : 0.7f);
            break;
        }
        case ArpStyle::Waltz: {
            static constexpr std::array<int, 6> order{0, 1, 2, 3, 2, 1};
            for (int t = span.tick, i = 0; t < end; t += 2, ++i) add(s, PartArp, t, 2, tone(order[size_t(i % 6)]), i % 3 == 0 ? 1.0f : 0.75f);
            break;
        }
        case ArpStyle::Sparkle: {
            static constexpr std::array<int, 8> order{3, 1, 4, 2, 5, 3, 4, 1};
            for (int t = span.tick, i = 0; t < end; t += 2, ++i) add(s, PartArp, t, 3, tone(order[size_t(i % 8)]), i % 2 ? 0.7f : 0.9f);
            break;
        }
        default: break;
        }
    }
}

// Pad chords with smooth voice leading: each voicing is the inversion nearest the last one.
void write_pad(const SectionContext& ctx, std::vector<int>& voicing, Score& s) {
    // Each candidate voicing is a run of consecutive chord tones between 52 and 74. Its cost is
    // the total movement from the previous voicing, or, with no previous voicing of the same size,
    // how far its lowest note is from 60. A strict < means ties go to the lowest run. For example,
    // moving from {55,60,64} to {57,60,64} costs 2. If no run fits, the voicing is cleared and the
    // span gets no pad.
    for (const TimedChord& span : ctx.chords) {
        const std::vector<int> tones = chord_tones_in_range(ctx.scale, span.chord, 52, 74);
        const int voices = std::min<int>(span.chord.tone_count, 4);
        std::vector<int> best;
        int best_cost = 1 << 30;
        for (size_t start = 0; start + size_t(voices) <= tones.size(); ++start) {
            std::vector<int> candidate(tones.begin() + long(start), tones.begin() + long(start) + voices);
            int cost = 0;
            if (voicing.size() == candidate.size()) {
                for (size_t v = 0; v < candidate.size(); ++v) cost += std::abs(candidate[v] - voicing[v]);
            } else {
                cost = std::abs(candidate[0] - 60);
            }
            if (cost < best_cost) {
                best_cost = cost;
                best = candidate;
            }
        }
        voicing = best;
        for (int p : best) add(s, PartPad, span.tick, span.length, p, 0.8f);
    }
}

// Chip-chord stabs on the off-beats: one pulse voice spinning through the chord.
void write_chip(const SectionContext& ctx, Score& s) {
    for (const TimedChord& span : ctx.chords) {
        // The root is placed by octaves between 14 and 3 below lead_center.
        int root = ctx.scale.tonic + span.chord.root;
        while (root < ctx.track.lead_center - 14) root += 12;
        while (root > ctx.track.lead_center - 3) root -= 12;
        const int step = ctx.ticks_per_bar == 12 ? 4 : 4;
        // Stabs start one eighth after each beat (tick 2 of every 4), and each lasts two ticks.
        for (int t = span.tick + 2; t < span.tick + span.length; t += step) {
            ScoreNote n{PartChip, t, 2, float(root), 0.9f};
            // The stab sounds the root, the chord's second and third tones as offsets from it, and
            // the octave.
            n.chord = {0, int8_t(span.chord.tones[1]), int8_t(span.chord.tones[2]), 12};
            n.chord_size = 4;
            s.notes.push_back(n);
        }
    }
}

void write_drums(const SectionContext& ctx, bool fill, Score& s) {
    // Section drum level: 0 means no drums. At 1, only groove kicks on a bar's first tick play.
    // From 2, the full groove, snares, fills and a crash are added. At 3, extra kicks on beats and
    // soft off-beat hats are added.
    const int level = ctx.section.drums;
    if (level <= 0) return;
    const GrooveLines& g = groove_lines[size_t(ctx.track.groove)];
    const int tpb = ctx.ticks_per_bar;
    for (int bar = 0; bar < ctx.bars; ++bar) {
        const int base = ctx.start_tick + bar * tpb;
        const bool fill_bar = fill && bar == ctx.bars - 1 && level >= 2;
        for (int i = 0; i < tpb; ++i) {
            const int t = base + i;
            // The groove lines hold one character per tick, and ticks past a line's end count as
            // silent.
            const auto at = [&](std::string_view line) { return i < int(line.size()) ? line[size_t(i)] : '.'; };
            const bool in_fill = fill_bar && i >= tpb / 2;
            // In a fill half the groove kick is kept only on its first tick.
            if (at(g.kick) == 'x' && (level >= 2 || i == 0) && !(in_fill && i > tpb / 2)) s.hits.push_back({t, Drum::Kick, 1.0f});
            // Extra kicks go on each beat that the groove leaves empty, except in half-time
            // grooves.
            if (level >= 3 && i % 4 == 0 && at(g.kick) != 'x' && !in_fill && ctx.track.groove != Groove::HalfTime) s.hits.push_back({t, Drum::Kick, 0.7f});
            if (in_fill) continue;
            if (at(g.snare) == 'x' && level >= 2) {
                const Drum d = ctx.track.groove == Groove::FourFloor ? Drum::Clap : Drum::Snare;
                s.hits.push_back({t, d, i % 4 == 0 ? 1.0f : 0.5f});
            }
            const char h = at(g.hat);
            if (h == 'x') s.hits.push_back({t, Drum::HatClosed, i % 4 == 0 ? 0.9f : 0.65f});
            if (h == 'o') s.hits.push_back({t, Drum::HatOpen, 0.7f});
            if (level >= 3 && h == '.' && i % 2 == 1) s.hits.push_back({t, Drum::HatClosed, 0.45f});
        }
        if (fill_bar) {
            // Second half of the last bar: a roll or a tom run that leads into the next section.
            const int half = base + tpb / 2;
            const int n = tpb / 2;
            // Whether the fill is a tom run or a snare roll depends on the section's theme and the
            // bar where it starts, so the two alternate between sections.
            const bool toms = (ctx.section.theme + ctx.start_tick / tpb) % 2 == 0;
            for (int i = 0; i < n; ++i) {
                // Velocity rises from 0.55 to 1.0 across the fill: with n = 8, tick 0 gets 0.55
                // and tick 7 gets 1.0.
                const float rise = 0.55f + 0.45f * float(i) / float(n - 1);
                // A tom run plays every other tick, high toms in the first half and low toms
                // after, with snares on the last two ticks. A snare roll plays every other tick
                // and then every tick for the final four.
                if (toms && i < n - 2) {
                    if (i % 2 == 0) s.hits.push_back({half + i, i < n / 2 ? Drum::TomHigh : Drum::TomLow, rise});
                } else if (toms || i % 2 == 0 || i >= n - 4) {
                    s.hits.push_back({half + i, Drum::Snare, rise});
                }
            }
        }
    }
    if (level >= 2) s.hits.push_back({ctx.start_tick, Drum::Crash, 0.8f});
}

}  // namespace

// Scans the whole list and keeps the last chord that starts at or before the tick. A tick before
// the first chord gets the first chord. The list must not be empty.
const Chord& chord_at(const std::vector<TimedChord>& chords, int tick) {
    const TimedChord* found = &chords.front();
    for (const TimedChord& c : chords)
        if (c.tick <= tick) found = &c;
    return found->chord;
}

Scale local_scale(const Scale& scale, const Chord& chord) {
    // A chord tone outside the scale (the raised leading note of a major V in minor, the
    // lowered notes of a borrowed chord) replaces the scale note it alters.
    Scale out = scale;
    auto pc = [](int v) { return ((v % 12) + 12) % 12; };
    auto chord_has = [&](int step) {
        for (int j = 0; j < chord.tone_count; ++j)
            if (pc(chord.root + chord.tones[size_t(j)]) == step) return true;
        return false;
    };
    for (int i = 0; i < chord.tone_count; ++i) {
        const int tone = pc(chord.root + chord.tones[size_t(i)]);
        // For each chord tone missing from the scale, the scale step a semitone below it is
        // replaced, or failing that the one above. A step that is itself a chord tone is never
        // replaced. For example, with steps {0,2,3,5,7,8,10}, a chord on root 7 with tones {0,4,7}
        // brings in 11, which replaces 10.
        if (std::find(out.steps.begin(), out.steps.end(), tone) != out.steps.end()) continue;
        int* below = nullptr;
        int* above = nullptr;
        for (int& step : out.steps) {
            if (pc(tone - step) == 1 && !chord_has(step)) below = &step;
            if (pc(step - tone) == 1 && !chord_has(step)) above = &step;
        }
        if (below) *below = tone;
        else if (above) *above = tone;
    }
    // Replacing steps can break their order, so they are sorted again.
    std::sort(out.steps.begin(), out.steps.end());
    return out;
}

Score compose(const TrackDef& track) {
    Score score;
    // Four ticks per beat, so ticks are sixteenth notes.
    const int tpb = track.beats_per_bar * 4;
    score.ticks_per_bar = tpb;
    const Scale scale = make_scale(track.tonic, track.mode);
    std::vector<int> voicing;

    std::vector<std::vector<TimedChord>> section_chords;
    for (int i = 0; i < track.section_count; ++i)
        section_chords.push_back(parse_progression(track.sections[size_t(i)].chords, scale, tpb));

    if (track.loop) {
        // Voice the pad chords round the loop first, so the first chord is led from the last
        // one and the loop point moves no voice further than any other chord change.
        Score scratch;
        // The second pass starts from the voicing the first pass ended on. The voicing carried
        // into the real pass therefore comes from a chain already led once round the loop. The
        // notes go to a scratch score that is thrown away.
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < track.section_count; ++i) {
                const SectionDef& sec = track.sections[size_t(i)];
                if (!(sec.parts & PartPad)) continue;
                const SectionContext ctx{track, sec, scale, section_chords[size_t(i)], 0, 0, tpb, false};
                write_pad(ctx, voicing, scratch);
            }
    }

    int tick = 0;
    for (int i = 0; i < track.section_count; ++i) {
        const SectionDef& sec = track.sections[size_t(i)];
        // Copied so the ticks can be shifted to absolute positions without changing
        // section_chords.
        std::vector<TimedChord> chords = section_chords[size_t(i)];
        const int bars = section_bars(chords, tpb);
        for (TimedChord& c : chords) c.tick += tick;
        const bool last = i + 1 == track.section_count;
        SectionContext ctx{track, sec, scale, chords, tick, bars, tpb, last};
        // The bass looks ahead to the next section's chords, or to the first section's chords when
        // the track loops. An empty list leaves the final span without an approach note.
        const std::vector<TimedChord>& next = last ? (track.loop ? section_chords[0] : std::vector<TimedChord>{}) : section_chords[size_t(i + 1)];

        write_melody(ctx, score);
        if (sec.parts & PartBass) write_bass(ctx, next, score);
        if (sec.parts & PartArp) write_arp(ctx, score);
        if (sec.parts & PartPad) write_pad(ctx, voicing, score);
        if (sec.parts & PartChip) write_chip(ctx, score);
        // A fill is only asked for in sections of four bars or more, and never at the end of a
        // track that neither loops nor has an ending.
        if (sec.parts & PartDrums) write_drums(ctx, bars >= 4 && (!last || track.loop || track.ending_bars > 0), score);
        tick += bars * tpb;
    }
    score.total_ticks = tick;

    if (!track.loop && track.ending_bars > 0) {
        // The final tonic chord rings out: pad, bass, the lead on the tonic, a crash.
        const int length = track.ending_bars * tpb;
        const std::vector<TimedChord> tonic = parse_progression("1", scale, length);
        const SectionContext ctx{track, track.sections[0], scale, {{tick, length, tonic[0].chord}}, tick, track.ending_bars, tpb, true};
        write_pad(ctx, voicing, score);
        add(score, PartBass, tick, length, bass_root(scale, tonic[0].chord), 1.0f);
        // The lead settles on the tonic nearest its last note (a fanfare ends high, a lament low).
        int last_lead = track.lead_center;
        int last_tick = -1;
        // Finds the latest lead note; >= means that among notes on the same tick, the one added
        // last wins.
        for (const ScoreNote& n : score.notes)
            if (n.part == PartLead && n.tick >= last_tick) {
                last_tick = n.tick;
                last_lead = int(n.pitch);
            }
        int top = track.tonic;
        while (top < last_lead - 6) top += 12;
        while (top > last_lead + 5) top -= 12;
        add(score, PartLead, tick, length, top, 0.9f);
        // The closing crash and kick only sound if the final section had drums.
        if (track.sections[size_t(track.section_count - 1)].drums > 0) {
            score.hits.push_back({tick, Drum::Crash, 0.9f});
            score.hits.push_back({tick, Drum::Kick, 1.0f});
        }
    }
    return score;
}

}  // namespace tav::assetgen::audio
