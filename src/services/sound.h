// Sound effects (a numbered table loaded once, each with a volume and a restart cooldown) and music
// (a set of up to five tracks in slots, one playing at a time, each slot with a play mode).
#pragma once

#include <array>

namespace tav {

constexpr int sound_count = 38;
extern std::array<int, sound_count> sound_handle;
extern std::array<int, sound_count> sound_cooldown;
extern std::array<int, sound_count> sound_cooldown_len;

enum MusicMode : int { music_once = 0, music_loop = 1, music_intro = 2, music_intro_done = 3 };
extern std::array<int, 5> music_slot;
extern std::array<int, 5> music_mode;
extern int music_playing;  // slot index, or -1
extern int music_set;      // number of the loaded set, or -1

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
