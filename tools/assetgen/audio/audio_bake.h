// Entry point of the sound and music baker: writes every effect (WAV) and music
// track (Ogg Vorbis) the game loads into the given data folder. Deterministic: two bakes
// give byte-identical files.
#pragma once

#include <filesystem>

namespace tav::assetgen {
void bake_audio(const std::filesystem::path& data_dir);
}
