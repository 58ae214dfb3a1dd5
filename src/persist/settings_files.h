// The player's settings beyond the game's own option files, each in its own file beside them:
// "music.dat" and "effects.dat" (a volume 0..10) and "keys.dat" (the twelve bound key numbers in
// input order). Reading never fails: a missing file, or one whose content is not a valid setting,
// leaves the default. Writing is crash-safe.
#pragma once

namespace tav {

void read_settings();  // into music_volume, effect_volume and key_binding (not applied)
void write_volumes();
void write_key_binding();

// Makes the option folder (and its other spelling as a link) when neither exists, so best scores
// and settings are kept again after the folder was deleted.
void ensure_option_folder();

}  // namespace tav
