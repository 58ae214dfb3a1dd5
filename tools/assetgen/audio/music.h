// The music side of the baker: renders each track of the game's music sets to stereo PCM.
// Looping tracks come back exactly one loop long, already wrapped so the end runs
// seamlessly into the start; once-only tracks end in silence.
#pragma once

#include <cstdint>
#include <vector>

namespace tav::assetgen::audio {

struct MusicRender {
    std::vector<float> left, right;
    int64_t loop_length = 0;  // samples; 0 for tracks played once
};

int music_track_count();
const char* music_track_file(int index);
double music_track_seconds(int index);  // planned length, for sharing the work out
MusicRender render_music_track(int index);

}  // namespace tav::assetgen::audio
