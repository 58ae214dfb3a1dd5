// Renders a composed score with the track's instruments and mix into finished stereo PCM.
#pragma once

#include "music.h"
#include "song.h"

namespace tav::assetgen::audio {

MusicRender render_score(const TrackDef& track, const Score& score);

}  // namespace tav::assetgen::audio
