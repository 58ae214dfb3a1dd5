// Mix-bus processing: reverb, echo and the peak limiter. Each works on whole buffers.
// For looping tracks the `circular` forms run over the loop twice and keep the second pass,
// so the state at the loop's end is exactly the state its start expects: no seam.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tav::assetgen::audio {

struct StereoBuffer {
    std::vector<float> left, right;
    explicit StereoBuffer(size_t n = 0) : left(n, 0.0f), right(n, 0.0f) {}
    size_t size() const { return left.size(); }
};

// Replaces the buffer with its reverb (wet only). room 0..1 sets the decay time.
void apply_reverb(StereoBuffer& buffer, float room, bool circular);

// Replaces the buffer with a ping-pong echo of itself (wet only).
void apply_echo(StereoBuffer& buffer, int delay_samples, float feedback, bool circular);

// Scales the buffer so its RMS is `rms_db`, then holds every peak at or below `ceiling_db`
// with a look-ahead limiter whose gain never steps.
void normalize_and_limit(StereoBuffer& buffer, float rms_db, float ceiling_db, bool circular);

}  // namespace tav::assetgen::audio
