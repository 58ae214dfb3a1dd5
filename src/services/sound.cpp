/*
 * Loads and plays the numbered sound effects and the five-slot music sets through the platform's
 * sound calls, keeping every handle, cooldown and mode in the shared sound_state. Effects need
 * set_sound_cooldowns for their restart lengths and load_sound_effects for their handles.
 * play_effect then starts an effect and blocks it until tick_sound_cooldowns counts it back to
 * zero. Music goes through select_music_set, which swaps in a set's tracks and modes.
 * play_music_slot then switches the single playing slot, letting an intro slot finish first.
 */
#include "services/sound.h"

#include <algorithm>

#include "platform/platform.h"
#include "services/run_state.h"

namespace tav {

SoundState sound_state;
int music_volume = full_volume_setting;
int effect_volume = full_volume_setting;

// index: file, volume, cooldown in frames. Indices 0 and 18 hold no sound.
constexpr std::array<SoundEffect, sound_count> sound_table_data{{
    {nullptr, 0, 0},
    {"data/hit.wav", 8900, 2},
    {"data/bak1.wav", 10200, 2},
    {"data/tekitama.wav", 7700, 2},
    {"data/jikitama.wav", 9800, 2},
    {"data/bak2.wav", 10600, 2},
    {"data/bak3.wav", 10600, 2},
    {"data/cursol.wav", 10000, 2},
    {"data/shot.wav", 8800, 2},
    {"data/gure.wav", 9900, 2},
    {"data/power.wav", 10400, 2},
    {"data/maxim.wav", 10400, 2},
    {"data/bonus.wav", 10400, 2},
    {"data/gun.wav", 9600, 2},
    {"data/ext.wav", 10400, 2},
    {"data/laser.wav", 9900, 10},
    {"data/RocketSht.wav", 8700, 8},
    {"data/bomber.wav", 9900, 2},
    {nullptr, 0, 0},
    {"data/decide.wav", 9900, 2},
    {"data/ruret.wav", 9900, 2},
    {"data/jikitama2.wav", 9800, 2},
    {"data/jikilaser.wav", 8800, 2},
    {"data/boomeran.wav", 8800, 2},
    {"data/blade.wav", 8800, 8},
    {"data/drill.wav", 8000, 8},
    {"data/saw.wav", 8000, 8},
    {"data/boost.wav", 10000, 8},
    {"data/docking.wav", 10500, 2},
    {"data/dengeki.wav", 8700, 10},
    {"data/tekitama2.wav", 9900, 2},
    {"data/bak4.wav", 10600, 2},
    {"data/bakudan.wav", 10600, 2},
    {"data/shock.wav", 10600, 2},
    {"data/hyper.wav", 10600, 2},
    {"data/shield.wav", 10600, 2},
    {"data/warp.wav", 10600, 2},
    {"data/earth_baku.wav", 10600, 2},
}};
const std::array<SoundEffect, sound_count> sound_table = sound_table_data;
static_assert(sound_table_data.size() == 38);

namespace {

// The mixed level of every music track, before the player's music volume lowers it.
constexpr int music_level = 10000;

struct MusicSet {
  int number;
  std::array<const char*, 5> files;  // nullptr: the slot holds no track
  // Per slot, a MusicMode value, copied into sound_state.music_mode when the set is selected.
  std::array<int, 5> modes;
};

constexpr std::array<int, 5> stage_modes{music_loop, music_intro, music_loop, music_once, music_once};
constexpr std::array<int, 5> all_once{};

constexpr std::array<MusicSet, 15> music_sets{{
    {0, {"data/gogohdemo.ogg", "data/op01.ogg", "data/op02.ogg", "data/op03.ogg", "data/opcm.ogg"}, all_once},
    {1, {"data/stage1.ogg", nullptr, "data/boss.ogg", nullptr, "data/clear.ogg"}, stage_modes},
    {2, {"data/stage2.ogg", nullptr, "data/boss.ogg", nullptr, "data/clear.ogg"}, stage_modes},
    {3, {"data/stage3.ogg", nullptr, "data/boss.ogg", nullptr, "data/clear.ogg"}, stage_modes},
    {4, {"data/stage4.ogg", nullptr, "data/boss4.ogg", nullptr, "data/clear.ogg"}, stage_modes},
    {5, {"data/stage5.ogg", nullptr, "data/boss.ogg", nullptr, "data/clear.ogg"}, stage_modes},
    {6, {"data/stage6_2.ogg", nullptr, "data/boss6.ogg", "data/stage6_1.ogg", "data/clear.ogg"},
     {music_loop, music_intro, music_loop, music_loop, music_once}},
    // The story scenes' set; a stage's row may name another for the scene before it.
    {8, {"data/gogohdemo.ogg", "data/demo24.ogg", nullptr, nullptr, nullptr}, {music_once, music_loop, 0, 0, 0}},
    {9, {"data/op03.ogg", nullptr, nullptr, nullptr, nullptr}, all_once},
    {11, {"data/gameover.ogg", nullptr, nullptr, nullptr, nullptr}, all_once},
    {12, {"data/tkend.ogg", nullptr, nullptr, nullptr, nullptr}, all_once},
    {100, {nullptr, nullptr, nullptr, nullptr, nullptr}, all_once},
    // The cut-scene set before stage 4.
    {alternate_cut_scene_music_set, {"data/gogohdemo4.ogg", "data/demo24.ogg", "data/gogohdemo.ogg", nullptr, nullptr},
     {music_once, music_loop, music_once, 0, 0}},
}};

// Linear search by set number; returns nullptr for a number with no row.
const MusicSet* music_set_for(int set) {
  for (const MusicSet& m : music_sets)
    if (m.number == set) return &m;
  return nullptr;
}

bool slot_is_playing(int slot) { return slot >= 0 && IsSoundPlaying(sound_state.music_slot[slot]); }

}  // namespace

// Each setting step below full_volume_setting takes volume_setting_step off the level. For
// example, level 10000 at setting 7 gives 10000 - 3 * 300 = 9100. Settings above 10 count as 10,
// and 0 or below gives 0 outright.
int volume_level(int level, int setting) {
  if (setting <= 0) return 0;
  return level - (full_volume_setting - std::min(setting, full_volume_setting)) * volume_setting_step;
}

// Re-derives every level from the current settings, so a volume change reaches sounds already
// loaded; table entries with no file are skipped.
void apply_volumes() {
  for (int i = 0; i < sound_count; ++i)
    if (sound_table[i].file) SetSoundVolume(volume_level(sound_table[i].volume, effect_volume), sound_state.sound_handle[i]);
  for (int handle : sound_state.music_slot) SetSoundVolume(volume_level(music_level, music_volume), handle);
}

// play_effect reads only these copies, so they must be set before effects play.
void set_sound_cooldowns() {
  for (int i = 0; i < sound_count; ++i) sound_state.sound_cooldown_len[i] = sound_table[i].cooldown_frames;
}

void load_sound_effects() {
  DeleteAllSounds();
  // Sounds went with DeleteAllSounds; forget the music handles too so nothing stale is stopped later.
  sound_state.music_slot.fill(-1);
  sound_state.music_set = -1;
  sound_state.music_playing = -1;
  for (int i = 0; i < sound_count; ++i) {
    sound_state.sound_handle[i] = -1;
    if (!sound_table[i].file) continue;
    sound_state.sound_handle[i] = LoadSound(sound_table[i].file, 3, -1);
    SetSoundVolume(volume_level(sound_table[i].volume, effect_volume), sound_state.sound_handle[i]);
  }
}

bool sound_quiet = false;

void play_effect(int index) {
  if (sound_quiet) return;
  // An index still cooling down is ignored rather than restarted; laser (15), for example, waits
  // 10 ticks between starts.
  if (index < 0 || index >= sound_count || sound_state.sound_cooldown[index] > 0) return;
  PlaySound(sound_state.sound_handle[index], play_once, 1);
  sound_state.sound_cooldown[index] = sound_state.sound_cooldown_len[index];
}

void tick_sound_cooldowns() {
  for (int& c : sound_state.sound_cooldown)
    if (c > 0) c -= 1;
}

void select_music_set(int set) {
  // Reselecting the loaded set does nothing, so its track keeps playing and finished intro slots
  // stay finished.
  if (set == sound_state.music_set) return;
  SetSoundDataMode(2);
  if (slot_is_playing(sound_state.music_playing)) StopSound(sound_state.music_slot[sound_state.music_playing]);
  for (int& handle : sound_state.music_slot) {
    DeleteHandle(handle);
    handle = -1;
  }
  // A number with no row still becomes the loaded set, with every slot empty.
  if (const MusicSet* m = music_set_for(set)) {
    for (int i = 0; i < 5; ++i) {
      if (m->files[i]) {
        sound_state.music_slot[i] = LoadSound(m->files[i], 3, -1);
        SetSoundVolume(volume_level(music_level, music_volume), sound_state.music_slot[i]);
      }
      sound_state.music_mode[i] = m->modes[i];
    }
  }
  sound_state.music_set = set;
  // A new set starts with nothing playing until play_music_slot is called.
  sound_state.music_playing = -1;
}

void play_music_slot(int slot) {
  if (sound_quiet) return;
  // -1 stops the playing track and leaves no slot playing.
  if (slot == -1) {
    if (slot_is_playing(sound_state.music_playing)) StopSound(sound_state.music_slot[sound_state.music_playing]);
    sound_state.music_playing = -1;
    return;
  }
  // A finished intro slot is not restarted until the set is reloaded.
  if (slot < 0 || slot >= 5 || sound_state.music_mode[slot] == music_intro_done) return;
  // While an intro plays, any other request is dropped. Once it has ended it is marked
  // music_intro_done, so repeating a request each frame starts the next slot as the intro ends.
  if (sound_state.music_playing >= 0 && sound_state.music_mode[sound_state.music_playing] == music_intro) {
    if (slot_is_playing(sound_state.music_playing)) return;
    sound_state.music_mode[sound_state.music_playing] = music_intro_done;
  }
  // Asking for the slot already playing does not restart it.
  if (slot == sound_state.music_playing) return;
  if (slot_is_playing(sound_state.music_playing)) StopSound(sound_state.music_slot[sound_state.music_playing]);
  // Only music_loop slots loop; music_once and music_intro slots play through once.
  PlaySound(sound_state.music_slot[slot], sound_state.music_mode[slot] == music_loop ? play_loop : play_once, 1);
  sound_state.music_playing = slot;
}

}  // namespace tav
