/*
 * Runs each mix-bus effect as a whole-buffer pass: run feeds every input pair to a step lambda
 * whose delay lines and filters live in captured locals, collects the results in a new buffer and
 * swaps it in. Reverb is eight damped combs per channel in parallel feeding four allpasses in
 * series, echo is two cross-fed delay lines, and the limiter scales to a target RMS before
 * applying a smoothed look-ahead gain.
 */
#include "effects_chain.h"

#include "dsp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

namespace tav::assetgen::audio {

namespace {

// Each call returns the sample written line.size() calls earlier; the feedback path is a one-pole
// low-pass kept in store, which with damp 0.35 moves 65% of the way toward each new output.
struct Comb {
    std::vector<float> line;
    size_t pos = 0;
    float store = 0.0f;
    explicit Comb(size_t n) : line(n, 0.0f) {}
    float process(float x, float feedback, float damp) {
        const float y = line[pos];
        store = y * (1.0f - damp) + store * damp;
        line[pos] = x + store * feedback;
        if (++pos == line.size()) pos = 0;
        return y;
    }
};

struct Allpass {
    std::vector<float> line;
    size_t pos = 0;
    explicit Allpass(size_t n) : line(n, 0.0f) {}
    float process(float x) {
        const float b = line[pos];
        line[pos] = x + b * 0.5f;
        if (++pos == line.size()) pos = 0;
        return b - x;
    }
};

// Runs `step(in_l, in_r, out_l, out_r)` over the buffer: once, or twice round the loop
// keeping the second pass.
template <typename Step>
void run(StereoBuffer& b, bool circular, Step step) {
    const size_t n = b.size();
    if (n == 0) return;
    // Steps read the untouched input on every pass; the first circular pass only leaves delay
    // state behind, since all its outputs are overwritten by the second.
    StereoBuffer out(n);
    const size_t passes = circular ? 2 : 1;
    for (size_t pass = 0; pass < passes; ++pass)
        for (size_t i = 0; i < n; ++i) step(b.left[i], b.right[i], out.left[i], out.right[i]);
    b = std::move(out);
}

}  // namespace

void apply_reverb(StereoBuffer& buffer, float room, bool circular) {
    static constexpr std::array<size_t, 8> comb_lengths{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static constexpr std::array<size_t, 4> allpass_lengths{556, 441, 341, 225};
    constexpr size_t spread = 23;
    std::vector<Comb> comb_l, comb_r;
    std::vector<Allpass> ap_l, ap_r;
    for (size_t n : comb_lengths) {
        comb_l.emplace_back(n);
        comb_r.emplace_back(n + spread);
    }
    for (size_t n : allpass_lengths) {
        ap_l.emplace_back(n);
        ap_r.emplace_back(n + spread);
    }
    // room 0 gives feedback 0.7 and room 1 gives 0.98.
    const float feedback = 0.7f + 0.28f * std::clamp(room, 0.0f, 1.0f);
    constexpr float damp = 0.35f;
    run(buffer, circular, [&](float in_l, float in_r, float& out_l, float& out_r) {
        const float x = (in_l + in_r) * 0.015f;
        float l = 0.0f, r = 0.0f;
        for (size_t c = 0; c < comb_l.size(); ++c) {
            l += comb_l[c].process(x, feedback, damp);
            r += comb_r[c].process(x, feedback, damp);
        }
        for (size_t a = 0; a < ap_l.size(); ++a) {
            l = ap_l[a].process(l);
            r = ap_r[a].process(r);
        }
        out_l = l;
        out_r = r;
    });
}

void apply_echo(StereoBuffer& buffer, int delay_samples, float feedback, bool circular) {
    // A delay below 1 becomes 1 sample, so the lines are never empty.
    const size_t n = size_t(std::max(1, delay_samples));
    std::vector<float> line_l(n, 0.0f), line_r(n, 0.0f);
    size_t pos = 0;
    OnePole damp_l, damp_r;
    damp_l.set_lowpass(3500.0f);
    damp_r.set_lowpass(3500.0f);
    run(buffer, circular, [&](float in_l, float in_r, float& out_l, float& out_r) {
        const float dl = line_l[pos], dr = line_r[pos];
        // Ping-pong: the left input starts on the left, each repeat crosses over.
        line_l[pos] = damp_l.lowpass(in_l + in_r * 0.3f + dr * feedback);
        // A left impulse comes out on the left after one delay, on the right after two scaled by
        // feedback, then on the left after three scaled by feedback squared, each pass dulled by
        // the 3.5 kHz low-pass.
        line_r[pos] = damp_r.lowpass(dl * feedback);
        if (++pos == n) pos = 0;
        out_l = dl;
        out_r = dr;
    });
}

void normalize_and_limit(StereoBuffer& buffer, float rms_db, float ceiling_db, bool circular) {
    const size_t n = buffer.size();
    if (n == 0) return;
    double sum = 0.0;
    for (size_t i = 0; i < n; ++i) sum += double(buffer.left[i]) * buffer.left[i] + double(buffer.right[i]) * buffer.right[i];
    const float rms = float(std::sqrt(sum / double(2 * n)));
    if (rms <= 0.0f) return;
    // Example: rms_db -20 targets 0.1, so a buffer at RMS 0.05 gets scale 2.
    const float scale = db_to_gain(rms_db) / rms;
    const float ceiling = db_to_gain(ceiling_db);

    // Needed gain per sample, then the minimum over the look-ahead window, then a moving
    // average over the same window: each average only covers minima whose windows include
    // the sample, so the gain is always low enough, and it changes smoothly.
    constexpr size_t lookahead = 96;
    const size_t total = circular ? 2 * n : n;
    auto needed = [&](size_t i) {
        if (!circular && i >= n) return 1.0f;
        const size_t k = i % n;
        const float peak = std::max(std::fabs(buffer.left[k]), std::fabs(buffer.right[k])) * scale;
        return peak > ceiling ? ceiling / peak : 1.0f;
    };
    std::vector<float> window_min(total, 1.0f);
    // Sliding minimum: newer entries evict older ones that are no smaller, so after trimming,
    // front holds the minimum of needed over j..j+lookahead.
    std::deque<std::pair<size_t, float>> mins;  // increasing gains within the window
    for (size_t i = 0; i < total + lookahead; ++i) {
        const float v = needed(i);
        while (!mins.empty() && mins.back().second >= v) mins.pop_back();
        mins.push_back({i, v});
        if (i < lookahead) continue;
        const size_t j = i - lookahead;
        while (mins.front().first < j) mins.pop_front();
        window_min[j] = mins.front().second;
    }
    std::vector<float> history(lookahead + 1, 1.0f);
    float history_sum = float(lookahead + 1);
    float held = 1.0f;
    // Recovery factor for a 0.08 s time constant; held drops at once to a lower average but rises
    // back only at this rate.
    const float release = std::exp(-1.0f / (0.08f * sample_rate));
    StereoBuffer out(n);
    for (size_t i = 0; i < total; ++i) {
        float& slot = history[i % (lookahead + 1)];
        history_sum += window_min[i] - slot;
        slot = window_min[i];
        const float average = std::min(history_sum / float(lookahead + 1), window_min[i]);
        held = average < held ? average : average + (held - average) * release;
        // Circular mode writes only on the second pass, when history and held already carry the
        // loop's end state.
        if (!circular || i >= n) {
            const size_t k = i % n;
            out.left[k] = buffer.left[k] * scale * held;
            out.right[k] = buffer.right[k] * scale * held;
        }
    }
    buffer = std::move(out);
}

}  // namespace tav::assetgen::audio
