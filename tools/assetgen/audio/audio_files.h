// Writers for the two sound formats the game reads: 16-bit PCM WAV (effects) and
// Ogg Vorbis (music). Files are written to a temporary name in the same folder and then
// renamed, so a failed bake never leaves half a file behind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace tav::assetgen::audio {

// Float samples in -1..1 to 16-bit with rounding and clamping.
int16_t to_pcm16(float v);

// Canonical 44-byte RIFF/WAVE header followed by interleaved 16-bit samples.
std::vector<uint8_t> encode_wav(std::span<const float> interleaved, int channels, int rate);

struct OggOptions {
    float quality = 0.3f;
    uint32_t serial = 0x54415631u;  // fixed so two bakes are byte-identical
    int64_t loop_length = 0;        // > 0: tag LOOPSTART=0 / LOOPLENGTH so players can loop sample-exactly
    std::string title;
};

// Stereo planar float in, Ogg Vorbis bytes out (libvorbisenc, 44.1 kHz).
std::vector<uint8_t> encode_ogg(std::span<const float> left, std::span<const float> right, const OggOptions& options);

// Writes through a temporary file in the same folder; returns false on any failure.
bool write_file_safely(const std::filesystem::path& path, std::span<const uint8_t> bytes);

}  // namespace tav::assetgen::audio
