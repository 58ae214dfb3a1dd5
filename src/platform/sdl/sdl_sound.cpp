// SDL backend: sound through SDL2_mixer. Effects are chunks with up to three voices each (a fourth
// start cuts the oldest); music (loaded in streaming mode) plays through the mixer's one music stream.
#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/data_folder.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_state.h"

namespace tav {
namespace {

// A sound handle is this base plus its index in Audio::sounds, and sound_at subtracts it back.
// Freed slots stay in the vector as dead entries, so an index is never reused.
constexpr int sound_handle_base = 1 << 24;
constexpr int mixer_channels = 64;

// A live Sound holds either a chunk (an effect) or a music stream, whichever LoadSound's data mode
// loaded.
struct Sound {
  bool alive = false;
  Mix_Chunk* chunk = nullptr;
  Mix_Music* music = nullptr;
  int voices = 3;
  int volume = MIX_MAX_VOLUME;
  std::vector<int> channels;  // channels this effect started, oldest first
};

struct Audio {
  bool open = false;
  int data_mode = 0;
  std::vector<Sound> sounds;
  // Only one Sound can own the single music stream at a time; -1 means none does.
  int music_owner = -1;  // sound index whose music is on the stream
};

Audio& audio() {
  static Audio a;
  return a;
}

Sound* sound_at(int handle) {
  int i = handle - sound_handle_base;
  auto& sounds = audio().sounds;
  if (i < 0 || i >= static_cast<int>(sounds.size()) || !sounds[i].alive) return nullptr;
  return &sounds[i];
}

// Level 10000 is full volume; each 100 below it is 1 dB quieter.
int mixer_volume(int level) {
  // Example: level 9000 is 10 dB down, so 128 * 10^(-0.5) = 40.48, which rounds to 40
  // (MIX_MAX_VOLUME is 128).
  if (level >= 10000) return MIX_MAX_VOLUME;
  if (level <= 0) return 0;
  double db = (10000 - level) / 100.0;
  return static_cast<int>(std::lround(MIX_MAX_VOLUME * std::pow(10.0, -db / 20.0)));
}

// The mixer may reuse a finished channel for another chunk, so a recorded channel counts as this
// sound's only while it still plays this chunk.
bool channel_plays_chunk(int channel, const Mix_Chunk* chunk) {
  return Mix_Playing(channel) && Mix_GetChunk(channel) == chunk;
}

void forget_finished_channels(Sound& s) {
  std::erase_if(s.channels, [&](int ch) { return !channel_plays_chunk(ch, s.chunk); });
}

// Any channel still playing the chunk is halted before the chunk is freed. The slot is then reset
// to a dead Sound, which keeps its index.
void free_sound(Sound& s, int index) {
  if (s.chunk) {
    for (int ch : s.channels)
      if (channel_plays_chunk(ch, s.chunk)) Mix_HaltChannel(ch);
    Mix_FreeChunk(s.chunk);
  }
  if (s.music) {
    if (audio().music_owner == index) {
      Mix_HaltMusic();
      audio().music_owner = -1;
    }
    Mix_FreeMusic(s.music);
  }
  s = Sound{};
}

}  // namespace

namespace sdl {

void open_audio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  Mix_Init(MIX_INIT_OGG);
  // If the device does not open, audio stays closed and every LoadSound returns -1.
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) return;
  Mix_AllocateChannels(mixer_channels);
  audio().open = true;
}

void close_audio() {
  if (!audio().open) return;
  DeleteAllSounds();
  Mix_CloseAudio();
  Mix_Quit();
  audio().open = false;
}

bool delete_sound(int handle) {
  Sound* s = sound_at(handle);
  if (!s) return false;
  free_sound(*s, handle - sound_handle_base);
  return true;
}

}  // namespace sdl

void DeleteHandle(int handle) {
  if (!sdl::delete_sound(handle)) sdl::delete_image(handle);
}

void DeleteAllSounds() {
  auto& sounds = audio().sounds;
  for (int i = 0; i < static_cast<int>(sounds.size()); ++i)
    if (sounds[i].alive) free_sound(sounds[i], i);
}

void SetSoundDataMode(int mode) { audio().data_mode = mode; }

// Data mode 2 loads the file as streamed music; any other mode loads an effect chunk. The third
// argument is ignored.
int LoadSound(const char* path, int voices, int) {
  if (!audio().open || !path) return -1;
  Sound s;
  s.voices = voices > 0 ? voices : 1;
  const std::string file = data_file(path);
  if (audio().data_mode == 2)
    s.music = Mix_LoadMUS(file.c_str());
  else
    s.chunk = Mix_LoadWAV(file.c_str());
  if (!s.music && !s.chunk) return -1;
  s.alive = true;
  audio().sounds.push_back(std::move(s));
  return sound_handle_base + static_cast<int>(audio().sounds.size()) - 1;
}

void SetSoundVolume(int level, int handle) {
  Sound* s = sound_at(handle);
  if (!s) return;
  s->volume = mixer_volume(level);
  if (s->chunk) Mix_VolumeChunk(s->chunk, s->volume);
  // A music sound that does not own the stream only stores the volume, and PlaySound applies it
  // when the music starts.
  if (s->music && audio().music_owner == handle - sound_handle_base) Mix_VolumeMusic(s->volume);
}

void PlaySound(int handle, int mode, int) {
  Sound* s = sound_at(handle);
  if (!s) return;
  int loops = mode == play_loop ? -1 : 0;
  if (s->music) {
    Mix_VolumeMusic(s->volume);
    // The stream changes owner only when playback starts, replacing whatever music played before.
    if (Mix_PlayMusic(s->music, loops) == 0) audio().music_owner = handle - sound_handle_base;
    return;
  }
  forget_finished_channels(*s);
  // With 3 voices, the fourth start halts the oldest channel and drops it from the list, which
  // leaves room for the new one.
  if (static_cast<int>(s->channels.size()) >= s->voices) {
    Mix_HaltChannel(s->channels.front());
    s->channels.erase(s->channels.begin());
  }
  // Channel -1 asks for any free channel. When all 64 are busy the start fails, and nothing is
  // recorded.
  int ch = Mix_PlayChannel(-1, s->chunk, loops);
  if (ch >= 0) s->channels.push_back(ch);
}

void StopSound(int handle) {
  Sound* s = sound_at(handle);
  if (!s) return;
  if (s->music) {
    if (audio().music_owner == handle - sound_handle_base) {
      Mix_HaltMusic();
      audio().music_owner = -1;
    }
    return;
  }
  for (int ch : s->channels)
    if (channel_plays_chunk(ch, s->chunk)) Mix_HaltChannel(ch);
  s->channels.clear();
}

void PauseSound(int paused) {
  if (!audio().open) return;
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

int IsSoundPlaying(int handle) {
  Sound* s = sound_at(handle);
  if (!s) return 0;
  // Music counts as playing only while this sound owns the stream and the mixer reports music
  // playing.
  if (s->music) return audio().music_owner == handle - sound_handle_base && Mix_PlayingMusic() ? 1 : 0;
  forget_finished_channels(*s);
  return s->channels.empty() ? 0 : 1;
}

}  // namespace tav
