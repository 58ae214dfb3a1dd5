// The comforts around the game: pause, replay fast-forward, the settings files, the option folder
// made again. None of them may change what a game does, so the game tests compare state hashes
// with a game recorded before they existed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "objects/state_hash.h"
#include "persist/persist.h"
#include "persist/settings_files.h"
#include "persist_fixture.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "platform/window_scale.h"
#include "replay/runner.h"
#include "services/comforts.h"
#include "services/input.h"
#include "services/key_binding.h"
#include "services/run_state.h"
#include "services/sound.h"

namespace tav {
namespace {

using companion::GameSummary;
using companion::play_game;

// ---- games -----------------------------------------------------------------------------------------

// Fire held, sweeping left and right, a warp now and then: the same word for the same frame of a game.
int scripted_input(long frame) {
  int w = input_button1 | ((frame % 240) < 120 ? input_left : input_right);
  if (frame % 500 == 250) w |= input_button2;
  return w;
}

long sim_frames = 0;
std::vector<int> replay_pos_at_flip;

// A normal game opens with the stage's introduction; flips are counted from the stage's first frame.
long flips_before_stage = 0;

void note_stage_start(long frame) {
  if (frame == 1) flips_before_stage = headless::flip_count() - 1;
}

long stage_flips() { return headless::flip_count() - flips_before_stage; }

void steer(long frame) {
  note_stage_start(frame);
  sim_frames = frame;
  headless::set_keyboard(scripted_input(frame));
}

// The scripted game on normal, recorded before pause and fast-forward existed: its summary and state
// hash at the end. These change only when the simulation itself is meant to change.
constexpr int golden_frames = 2218;
constexpr int golden_score = 39579;
constexpr std::uint64_t golden_hash = 0x495865ccc23af51dULL;

// Key changes at given flips (frame ends), for scripting pauses and the fast-forward key.
struct KeyAt {
  long flip;
  int code;
  bool down;
};

class ComfortGame : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::reset();
    companion::prepare_game();
    sim_frames = 0;
    replay_pos_at_flip.clear();
    flips_before_stage = 0;
  }
  // Keys change at flips counted from the stage's first frame (a replay has no introduction).
  void script_keys(std::vector<KeyAt> script) {
    headless::set_frame_hook([script](long flips) {
      const long stage_flip = flips - flips_before_stage;
      if (sim_frames == 0 && play_mode == Normal) return;  // still in the introduction
      replay_pos_at_flip.push_back(replay_pos);
      for (const KeyAt& k : script)
        if (k.flip == stage_flip) k.code < 0 ? headless::lose_focus() : headless::set_key(k.code, k.down);
    });
  }
  GameSummary record() {
    flips_before_stage = 0;
    return play_game(Normal, 1, 1, steer);
  }
  testing::TempDir dir;
};

TEST_F(ComfortGame, RecordedGameKeepsTheHashItHadBeforePauseExisted) {
  GameSummary s = record();
  EXPECT_EQ(s.frames, golden_frames);
  EXPECT_EQ(s.score, golden_score);
  EXPECT_EQ(companion::hex_hash(s.hash), companion::hex_hash(golden_hash));
}

TEST_F(ComfortGame, PausedFramesTakeNoInputAndChangeNothing) {
  struct Case {
    const char* name;
    std::vector<KeyAt> keys;
  };
  // Pause at flip 400, resume with a press-and-release; with Start held through the resume the
  // pause lasts until it is let go. A lost focus pauses as P does.
  const Case cases[] = {
      {"P", {{400, key_p, true}, {402, key_p, false}, {430, key_p, true}, {432, key_p, false}}},
      {"P held long", {{400, key_p, true}, {402, key_p, false}, {430, key_p, true}, {470, key_p, false}}},
      {"focus", {{400, -1, true}, {430, key_p, true}, {432, key_p, false}}},
  };
  for (const Case& c : cases) {
    SetUp();
    script_keys(c.keys);
    GameSummary s = record();
    EXPECT_EQ(s.frames, golden_frames) << c.name;
    EXPECT_EQ(companion::hex_hash(s.hash), companion::hex_hash(golden_hash)) << c.name;
    // The pause showed frames: more flips than game frames, and none of them moved replay_pos.
    long paused_flips = stage_flips() - sim_frames;
    EXPECT_GE(paused_flips, 25) << c.name;
    auto still = std::adjacent_find(replay_pos_at_flip.begin() + 402, replay_pos_at_flip.begin() + 428,
                                    [](int a, int b) { return a != b; });
    EXPECT_EQ(still, replay_pos_at_flip.begin() + 428) << c.name << ": input taken while paused";
    EXPECT_FALSE(headless::sound_paused()) << c.name;
  }
}

TEST_F(ComfortGame, SpaceDuringThePauseLeavesTheStageAsInPlay) {
  script_keys({{400, key_p, true}, {402, key_p, false}, {420, key_space, true}});
  record();
  EXPECT_EQ(stage, 0);
  EXPECT_EQ(run_state.stage_over, 1);
  EXPECT_LT(sim_frames, 420);
  EXPECT_FALSE(headless::sound_paused());
}

TEST_F(ComfortGame, FastForwardedPlaybackReachesTheSameHash) {
  GameSummary recorded = record();
  const long recorded_flips = stage_flips();
  struct Case {
    const char* name;
    int mode;
    std::vector<KeyAt> keys;
    long max_flips;
  };
  const Case cases[] = {
      {"Tab held throughout", Replay, {{0, key_tab, true}}, recorded_flips / fast_forward_frames + 40},
      {"Tab from flip 300 to 500", Replay, {{300, key_tab, true}, {500, key_tab, false}}, recorded_flips - 500},
      {"demo", Demo, {{0, key_tab, true}}, recorded_flips / fast_forward_frames + 40},
  };
  for (const Case& c : cases) {
    headless::reset();
    flips_before_stage = 0;
    sim_frames = 0;
    headless::set_key(key_tab, false);
    script_keys(c.keys);
    if (c.keys.front().flip == 0) headless::set_key(key_tab, true);
    GameSummary played = play_game(c.mode, 1, 1, note_stage_start);
    EXPECT_EQ(played.frames, recorded.frames) << c.name;
    EXPECT_EQ(companion::hex_hash(played.hash), companion::hex_hash(recorded.hash)) << c.name;
    EXPECT_LE(stage_flips(), c.max_flips) << c.name;
  }
}

TEST_F(ComfortGame, NormalPlayIsNeverFastForwarded) {
  headless::set_key(key_tab, true);
  GameSummary s = record();
  EXPECT_EQ(stage_flips(), sim_frames);
  EXPECT_EQ(companion::hex_hash(s.hash), companion::hex_hash(golden_hash));
}

// ---- settings files --------------------------------------------------------------------------------

class SettingsFiles : public testing::FileTest {
 protected:
  void SetUp() override {
    FileTest::SetUp();
    make_install_folders();
    music_volume = effect_volume = full_volume_setting;
    key_binding = default_key_binding;
  }
};

TEST_F(SettingsFiles, WindowScaleRoundTripsAndGarbageGivesAuto) {
  for (int choice = window_scale_auto; choice <= window_scale_max; ++choice) {
    window_scale_choice = choice;
    write_window_scale();
    window_scale_choice = -7;
    read_settings();
    EXPECT_EQ(window_scale_choice, choice);
  }
  EXPECT_EQ(read_text("Option/window.dat"), "4\n");

  const char* garbage[] = {"", "5", "-1", "99999999999", "big", "\n\n"};
  for (const char* text : garbage) {
    write_text("Option/window.dat", text);
    window_scale_choice = 3;
    read_settings();
    EXPECT_EQ(window_scale_choice, window_scale_auto) << text;
  }
  std::filesystem::remove("Option/window.dat");
  window_scale_choice = 3;
  read_settings();
  EXPECT_EQ(window_scale_choice, window_scale_auto);
}

TEST_F(SettingsFiles, VolumesReadBackOrFallBackToFull) {
  struct Case {
    const char* text;  // nullptr: no file
    int volume;
  };
  const Case cases[] = {
      {nullptr, 10}, {"7\n", 7}, {"0", 0}, {"10", 10}, {"11", 10}, {"-1", 10}, {"loud", 10}, {"", 10},
  };
  for (const Case& c : cases) {
    std::filesystem::remove("Option/music.dat");
    std::filesystem::remove("Option/effects.dat");
    if (c.text) {
      write_text("Option/music.dat", c.text);
      write_text("Option/effects.dat", c.text);
    }
    read_settings();
    EXPECT_EQ(music_volume, c.volume) << (c.text ? c.text : "(none)");
    EXPECT_EQ(effect_volume, c.volume) << (c.text ? c.text : "(none)");
  }
  music_volume = 3;
  effect_volume = 0;
  write_volumes();
  music_volume = effect_volume = 5;
  read_settings();
  EXPECT_EQ(music_volume, 3);
  EXPECT_EQ(effect_volume, 0);
}

TEST_F(SettingsFiles, VolumeChangesReachLoadedSoundsAtOnce) {
  headless::reset();
  write_text("data/hit.wav", "");           // effect 1, mixed at 8900
  write_text("data/gogohdemo.ogg", "");     // music set 0, slot 0
  load_sound_effects();
  select_music_set(0);
  struct Case {
    int music, effects;
    int music_level, hit_level;
  };
  const Case cases[] = {{10, 10, 10000, 8900}, {9, 5, 9700, 7400}, {1, 1, 7300, 6200}, {0, 0, 0, 0}};
  for (const Case& c : cases) {
    music_volume = c.music;
    effect_volume = c.effects;
    apply_volumes();
    EXPECT_EQ(headless::sound_volume(sound_state.music_slot[0]), c.music_level) << c.music;
    EXPECT_EQ(headless::sound_volume(sound_state.sound_handle[1]), c.hit_level) << c.effects;
  }
}

TEST_F(SettingsFiles, KeyBindingRoundTripsAndGarbageGivesTheDefaults) {
  bind_key(key_binding, 4, 57 - 8);  // fire on N
  bind_key(key_binding, 0, 31);      // down on S, which button 5 had: button 5 takes the cursor key
  write_key_binding();
  KeyBinding written = key_binding;
  key_binding = default_key_binding;
  read_settings();
  EXPECT_EQ(key_binding, written);
  EXPECT_EQ(key_binding[0], 31);
  EXPECT_EQ(key_binding[8], 208);

  const char* garbage[] = {
      "",
      "208 203 205",                                    // too few
      "208 203 205 200 44 45 46 30 31 32 16 17 18",     // too many
      "208 203 205 200 44 44 46 30 31 32 16 17",        // a key twice
      "208 203 205 200 44 57 46 30 31 32 16 17",        // Space is not bindable
      "208 203 205 200 44 25 46 30 31 32 16 17",        // nor P
      "208 203 205 200 44 999 46 30 31 32 16 17",       // no such key
      "208 203 205 200 44 x 46 30 31 32 16 17",
  };
  for (const char* text : garbage) {
    write_text("Option/keys.dat", text);
    key_binding = written;
    read_settings();
    EXPECT_EQ(key_binding, default_key_binding) << text;
  }
}

TEST_F(SettingsFiles, BindingAKeyInUseSwapsTheTwoInputs) {
  KeyBinding b = default_key_binding;
  bind_key(b, 4, 45);  // fire on X: warp gets Z
  EXPECT_EQ(b[4], 45);
  EXPECT_EQ(b[5], 44);
  bind_key(b, 4, key_escape);  // fixed keys are refused
  bind_key(b, 13, 20);         // no such input
  EXPECT_EQ(b[4], 45);
  EXPECT_TRUE(binding_is_valid(b));
}

TEST_F(SettingsFiles, DeletedOptionFolderIsMadeAgainWithItsLink) {
  std::filesystem::remove_all("Option");
  ensure_option_folder();
  EXPECT_TRUE(std::filesystem::is_directory("Option"));
  EXPECT_TRUE(std::filesystem::is_directory("option"));  // the old link works again
  progress.high_score[1] = 1234;
  write_high_score(1);
  EXPECT_EQ(read_text("option/score_normal.dat"), "1234\n");

  std::filesystem::remove_all("Option");
  std::filesystem::remove("option");
  ensure_option_folder();
  EXPECT_TRUE(std::filesystem::is_symlink("option"));
  EXPECT_TRUE(std::filesystem::is_directory("option"));
}

}  // namespace
}  // namespace tav
