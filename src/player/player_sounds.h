// Indices of the sound effects the player module plays (the shell's sound table).
#pragma once

namespace tav {

enum PlayerSound : int {
  sound_hit = 1,
  sound_bak1 = 2,
  sound_jikitama = 4,
  sound_bak2 = 5,
  sound_shot = 8,
  sound_gure = 9,
  sound_power = 10,
  sound_maxim = 11,
  sound_bonus = 12,
  sound_ext = 14,
  sound_rocket = 16,
  sound_bomber = 17,
  sound_jikitama2 = 21,
  sound_jikilaser = 22,
  sound_boomerang = 23,
  sound_blade = 24,
  sound_drill = 25,
  sound_saw = 26,
  sound_shield = 35,
};

}  // namespace tav
