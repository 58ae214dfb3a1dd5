// Sound effects (a numbered table loaded once, each with a volume and a restart cooldown) and music
// (a set of up to five tracks in slots, one playing at a time, each slot with a play mode).
#pragma once

#include <array>

namespace tav {

constexpr int sound_count = 38;

enum MusicMode : int { music_once = 0, music_loop = 1, music_intro = 2, music_intro_done = 3 };

constexpr std::array<int, sound_count> no_sound_handles = [] {
  std::array<int, sound_count> h{};
  h.fill(-1);
  return h;
}();

// What is loaded and playing; a process starts with nothing loaded.
struct SoundState {
  std::array<int, sound_count> sound_handle = no_sound_handles;
  std::array<int, sound_count> sound_cooldown{};
  std::array<int, sound_count> sound_cooldown_len{};
  std::array<int, 5> music_slot{-1, -1, -1, -1, -1};
  std::array<int, 5> music_mode{};
  int music_playing = -1;  // slot index, or -1
  int music_set = -1;      // number of the loaded set, or -1
};
extern SoundState sound_state;

struct SoundEffect {
  const char* file;  // nullptr: the index holds no sound
  int volume;
  int cooldown_frames;
};
extern const std::array<SoundEffect, sound_count> sound_table;

// The player's volumes, 0 (silent) to 10 (as mixed); each step below 10 is 3 dB quieter.
constexpr int full_volume_setting = 10;
constexpr int volume_setting_step = 300;  // in SetSoundVolume's levels: 100 per dB
extern int music_volume;
extern int effect_volume;
int volume_level(int level, int setting);  // a sound's level under a volume setting
void apply_volumes();                      // to every loaded effect and music track, at once

// While set, nothing starts or changes sound: frames run unseen (a seek in a replay) stay silent.
extern bool sound_quiet;

void set_sound_cooldowns();
void load_sound_effects();
void play_effect(int index);
void tick_sound_cooldowns();

// The story scenes' music, and the other form one scene has.
inline constexpr int cut_scene_music_set = 8;
inline constexpr int alternate_cut_scene_music_set = -8;
void select_music_set(int set);
void play_music_slot(int slot);

}  // namespace tav
