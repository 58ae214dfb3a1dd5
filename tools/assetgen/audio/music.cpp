// Looks tracks up in the table, composes them and renders them.
#include "music.h"

#include "composer.h"
#include "mixer.h"
#include "tracks.h"

namespace tav::assetgen::audio {

int music_track_count() { return int(music_tracks().size()); }

const char* music_track_file(int index) { return music_tracks()[size_t(index)].file; }

double music_track_seconds(int index) {
    const TrackDef& t = music_tracks()[size_t(index)];
    const Score score = compose(t);
    return double(score.total_ticks) * 15.0 / double(t.bpm);
}

MusicRender render_music_track(int index) {
    const TrackDef& track = music_tracks()[size_t(index)];
    return render_score(track, compose(track));
}

}  // namespace tav::assetgen::audio
