// Bakes every effect and music track. Each file is rendered from its own table entry with
// its own seeds, so the files can be shared out over two threads in any order and still
// come out byte-identical.
#include "audio_bake.h"

#include "audio_files.h"
#include "dsp.h"
#include "music.h"
#include "sfx_table.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace tav::assetgen {

namespace {

using namespace audio;

// One file to render: index points into the music tracks when is_music is set, else into
// sfx_table.
struct Job {
    bool is_music;
    int index;
    double weight;  // rough render cost, longest first keeps both threads busy
};

// Written only by the thread that ran its job, into that job's own slot.
struct JobResult {
    std::string file;
    bool ok = false;
    float peak = 0.0f;
    float rms = 0.0f;
    double seconds = 0.0;
    size_t bytes = 0;
    float game_attenuation_db = 0.0f;  // effects: how far the game's volume level turns it down
};

// Pools both channels into one peak and RMS. For example, a = {0.5, -1} with b empty gives peak 1
// and rms sqrt(1.25 / 2) ≈ 0.79; no samples at all gives rms 0.
void measure(std::span<const float> a, std::span<const float> b, JobResult& r) {
    double sum = 0.0;
    float peak = 0.0f;
    for (float v : a) {
        peak = std::max(peak, std::fabs(v));
        sum += double(v) * v;
    }
    for (float v : b) {
        peak = std::max(peak, std::fabs(v));
        sum += double(v) * v;
    }
    const size_t n = a.size() + b.size();
    r.peak = peak;
    r.rms = n ? float(std::sqrt(sum / double(n))) : 0.0f;
}

JobResult bake_effect(const std::filesystem::path& dir, int index) {
    const SfxDef& def = sfx_table[size_t(index)];
    JobResult r;
    r.file = def.file;
    // A volume of 10000 or more means no cut; 7000 gives 30 dB.
    r.game_attenuation_db = float(std::max(0, 10000 - def.volume)) / 100.0f;
    const std::vector<float> samples = synth_effect(def);
    measure(samples, {}, r);
    r.seconds = double(samples.size()) / sample_rate;
    const std::vector<uint8_t> bytes = encode_wav(samples, 1, sample_rate);
    r.bytes = bytes.size();
    r.ok = write_file_safely(dir / def.file, bytes);
    return r;
}

JobResult bake_music(const std::filesystem::path& dir, int index) {
    JobResult r;
    r.file = music_track_file(index);
    const MusicRender music = render_music_track(index);
    measure(music.left, music.right, r);
    r.seconds = double(music.left.size()) / sample_rate;
    OggOptions options;
    options.loop_length = music.loop_length;
    options.title = r.file;
    // Each track gets a distinct stream serial: the base plus its index.
    options.serial = 0x54415600u + uint32_t(index);
    const std::vector<uint8_t> bytes = encode_ogg(music.left, music.right, options);
    r.bytes = bytes.size();
    // Empty encoder output counts as a failure, and nothing is written.
    r.ok = !bytes.empty() && write_file_safely(dir / r.file, bytes);
    return r;
}

}  // namespace

void bake_audio(const std::filesystem::path& data_dir) {
    std::vector<Job> jobs;
    // Effects weigh 0, so the stable sort keeps them in table order after all the music.
    for (int i = 0; i < music_track_count(); ++i) jobs.push_back({true, i, music_track_seconds(i)});
    for (int i = 0; i < int(sfx_table.size()); ++i) jobs.push_back({false, i, 0.0});
    std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.weight > b.weight; });

    std::vector<JobResult> results(jobs.size());
    // Each post-increment hands out a distinct job index, so the two threads never share a results
    // slot and need no lock.
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t j = next++; j < jobs.size(); j = next++) {
            const Job& job = jobs[j];
            results[j] = job.is_music ? bake_music(data_dir, job.index) : bake_effect(data_dir, job.index);
        }
    };
    std::thread helper(worker);
    // The calling thread works alongside the helper; join must come before results are read.
    worker();
    helper.join();

    size_t total_bytes = 0;
    std::string failed;
    for (const JobResult& r : results) {
        total_bytes += r.bytes;
        std::printf("  %-18s %6.2f s  peak %6.2f dBFS  rms %6.2f dBFS  in game %6.2f dB  %7zu bytes\n", r.file.c_str(),
                    r.seconds, gain_to_db(r.peak), gain_to_db(r.rms), gain_to_db(r.rms) - r.game_attenuation_db, r.bytes);
        if (!r.ok) failed += " " + r.file;
    }
    std::printf("audio: %zu files, %zu bytes\n", results.size(), total_bytes);
    // Every file is attempted before throwing, so the message names every file that failed.
    if (!failed.empty()) throw std::runtime_error("audio bake could not write:" + failed);
}

}  // namespace tav::assetgen
