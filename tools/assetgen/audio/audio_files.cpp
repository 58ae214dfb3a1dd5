/*
 * Turns float sample buffers into the bytes of a 16-bit PCM WAV file or an Ogg Vorbis stream, and
 * writes finished byte buffers to disk. The WAV path converts each value with to_pcm16 and packs
 * little-endian fields through small byte-append helpers. The Ogg path feeds planar stereo through
 * libvorbis in fixed chunks and appends every Ogg page it produces to one vector.
 * write_file_safely takes the bytes from either encoder and puts them in place through a temporary
 * file that is then renamed.
 */
#include "audio_files.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace tav::assetgen::audio {

int16_t to_pcm16(float v) {
    // Clamping before scaling keeps the product within ±32767, so the cast cannot overflow. For
    // example, 0.5 gives 16383.5, which rounds to 16384, and 1.3 clamps to 32767. -1.0 maps to
    // -32767, so -32768 is never produced.
    float s = std::round(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
    return int16_t(s);
}

namespace {

// Lowest byte first, as RIFF requires: 0x01020304 is written as 04 03 02 01.
void put_u32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
void put_u16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
// Copies exactly four characters and no terminator, so callers pass four-letter literals.
void put_tag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}

// libogg keeps a page's header and body in two separate buffers; both are copied, header first.
void append_pages(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<uint8_t> encode_wav(std::span<const float> interleaved, int channels, int rate) {
    // Two bytes per sample value rather than per frame: 1000 stereo frames (2000 values) give 4000
    // data bytes.
    const uint32_t data_bytes = uint32_t(interleaved.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + data_bytes);
    put_tag(out, "RIFF");
    // The RIFF size counts everything after this field: 4 ("WAVE") + 24 (fmt chunk) + 8 (data
    // chunk header) + the data bytes.
    put_u32(out, 36 + data_bytes);
    put_tag(out, "WAVE");
    put_tag(out, "fmt ");
    put_u32(out, 16);
    put_u16(out, 1);  // PCM
    put_u16(out, uint16_t(channels));
    put_u32(out, uint32_t(rate));
    // Byte rate and block align. At 44100 Hz stereo these come to 176400 bytes per second and 4
    // bytes per frame.
    put_u32(out, uint32_t(rate * channels * 2));
    put_u16(out, uint16_t(channels * 2));
    put_u16(out, 16);
    put_tag(out, "data");
    put_u32(out, data_bytes);
    // The signed sample is reinterpreted as unsigned, so put_u16 writes its two's-complement
    // bytes.
    for (float v : interleaved) put_u16(out, uint16_t(to_pcm16(v)));
    return out;
}

std::vector<uint8_t> encode_ogg(std::span<const float> left, std::span<const float> right, const OggOptions& options) {
    std::vector<uint8_t> out;
    vorbis_info info;
    vorbis_info_init(&info);
    // Stereo at 44100 Hz is fixed whatever the input. If setup fails, an empty vector is returned.
    if (vorbis_encode_init_vbr(&info, 2, 44100, options.quality) != 0) {
        vorbis_info_clear(&info);
        return out;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    if (!options.title.empty()) vorbis_comment_add_tag(&comment, "TITLE", options.title.c_str());
    vorbis_comment_add_tag(&comment, "ARTIST", "Tavirna");
    // Loop tags are only written for a positive length, and the loop always starts at sample 0.
    if (options.loop_length > 0) {
        vorbis_comment_add_tag(&comment, "LOOPSTART", "0");
        vorbis_comment_add_tag(&comment, "LOOPLENGTH", std::to_string(options.loop_length).c_str());
    }

    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, int(options.serial));

    ogg_packet header, header_comment, header_code;
    // The three Vorbis header packets must lead the stream. They are flushed onto their own pages
    // before any audio page is made.
    vorbis_analysis_headerout(&dsp, &comment, &header, &header_comment, &header_code);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &header_comment);
    ogg_stream_packetin(&stream, &header_code);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) append_pages(out, page);

    // Only as many frames as the shorter channel holds are encoded; extra samples on the longer
    // side are dropped.
    const size_t frames = std::min(left.size(), right.size());
    constexpr size_t chunk = 4096;
    size_t pos = 0;
    bool done = false;
    while (!done) {
        // Once all frames have been fed, n is 0, and writing 0 samples tells the encoder the input
        // has ended. It then drains its remaining blocks and marks the last page as end of stream.
        const size_t n = std::min(chunk, frames - pos);
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, int(n));
            std::copy_n(left.data() + pos, n, buffer[0]);
            std::copy_n(right.data() + pos, n, buffer[1]);
            vorbis_analysis_wrote(&dsp, int(n));
            pos += n;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    append_pages(out, page);
                    if (ogg_page_eos(&page)) done = true;
                }
            }
        }
        // Stops after the end-of-input pass even if no end-of-stream page has appeared yet. The
        // flush after the loop writes whatever pages remain.
        if (n == 0) done = true;
    }
    while (ogg_stream_flush(&stream, &page) != 0) append_pages(out, page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

// Writes to the path with ".tmp" appended and renames it over the target only after writing and
// closing both succeed. On any failure the temporary file is removed and false is returned. The
// error_code overloads report filesystem errors through the return value instead of throwing.
bool write_file_safely(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    std::FILE* f = std::fopen(temp.string().c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose is checked too, because buffered data can still fail to reach the file when it is
    // closed.
    const bool closed = std::fclose(f) == 0;
    std::error_code ec;
    if (!written || !closed) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) std::filesystem::remove(temp, ec);
    return !ec;
}

}  // namespace tav::assetgen::audio
