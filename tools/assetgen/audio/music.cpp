#include "music.h"
namespace tav::assetgen::audio {
int music_track_count() { return 0; }
const char* music_track_file(int) { return ""; }
double music_track_seconds(int) { return 0; }
MusicRender render_music_track(int) { return {}; }
}
