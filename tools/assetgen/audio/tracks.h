// The game's music, one TrackDef per file of its music sets. Looping tracks (stage and boss
// themes, the cut-scene loop) are written to wrap; the rest end on a ringing chord.
// Every track has its own tempo, key and instruments.
#pragma once

#include "song.h"

#include <span>

namespace tav::assetgen::audio {

std::span<const TrackDef> music_tracks();

}  // namespace tav::assetgen::audio
