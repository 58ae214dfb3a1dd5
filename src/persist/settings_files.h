// The player's settings beyond the game's own option files, each in its own file beside them:
// "music.dat" and "effects.dat" (a volume 0..10), "keys.dat" (the twelve bound key numbers in
// input order) and "window.dat" (the window's size: 0 the largest that fits, or 1..4 times 640x480). Reading never fails: a missing file, or one whose content is not a valid setting,
// leaves the default. Writing is crash-safe.
#pragma once

namespace tav {

// Into music_volume, effect_volume, key_binding and window_scale_choice (none of them applied).
void read_settings();
void write_volumes();
void write_key_binding();
void write_window_scale();

// Makes the option folder (and its other spelling as a link) when neither exists, so best scores
// and settings are kept again after the folder was deleted.
void ensure_option_folder();

}  // namespace tav
