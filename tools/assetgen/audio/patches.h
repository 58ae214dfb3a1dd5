// The instrument library the tracks pick from. Leads are bright but not shrill, basses sit
// under 150 Hz with a little bite, pads are slow and wide, plucks are short.
#pragma once

#include "drums.h"
#include "instruments.h"

namespace tav::assetgen::audio::patches {

// Leads.
inline constexpr Patch square_lead{.osc = Osc::Pulse, .duty = 0.5f, .attack = 0.004f, .decay = 0.3f, .sustain = 0.65f, .release = 0.08f,
                                   .cutoff = 5200.0f, .vib_depth = 0.15f, .vib_rate = 5.8f, .vib_delay = 0.2f, .glide = 0.04f, .gain = 0.85f};
// Designated initializers must follow Patch's member order; members left out, such as gain here,
// keep Patch's defaults. This lead adds pwm_depth and pwm_rate to its quarter duty.
inline constexpr Patch pulse_lead{.osc = Osc::Pulse, .duty = 0.25f, .pwm_depth = 0.1f, .pwm_rate = 0.8f, .attack = 0.004f, .decay = 0.25f,
                                  .sustain = 0.6f, .release = 0.07f, .cutoff = 6000.0f, .vib_depth = 0.18f, .vib_rate = 6.0f, .glide = 0.03f};
// The narrowest duty of the leads, 0.125, with no glide set.
inline constexpr Patch thin_lead{.osc = Osc::Pulse, .duty = 0.125f, .attack = 0.003f, .decay = 0.2f, .sustain = 0.55f, .release = 0.06f,
                                 .cutoff = 5500.0f, .vib_depth = 0.12f, .vib_rate = 6.5f, .vib_delay = 0.15f, .gain = 0.95f};
// Starts from a low cutoff of 1800 and sets env_amount, env_decay, resonance and key_track; its
// 1.4 gain is the highest among the leads.
inline constexpr Patch saw_lead{.osc = Osc::Saw, .attack = 0.006f, .decay = 0.35f, .sustain = 0.7f, .release = 0.1f, .cutoff = 1800.0f,
                                .env_amount = 1.6f, .env_decay = 0.25f, .resonance = 0.25f, .key_track = 0.5f, .vib_depth = 0.18f, .vib_rate = 5.5f, .glide = 0.05f, .gain = 1.4f};
// Five unison voices detuned 16 cents with spread 0.5, plus the same filter envelope fields as
// saw_lead.
inline constexpr Patch super_lead{.osc = Osc::SuperSaw, .unison = 5, .detune_cents = 16.0f, .spread = 0.5f, .attack = 0.008f, .decay = 0.4f,
                                  .sustain = 0.75f, .release = 0.14f, .cutoff = 2600.0f, .env_amount = 1.2f, .env_decay = 0.3f, .resonance = 0.15f,
                                  .key_track = 0.4f, .vib_depth = 0.14f, .vib_rate = 5.2f, .glide = 0.04f, .gain = 1.35f};
// FM at ratio 1 with index 3.2; its 0.02 attack is slower than every lead but flute_lead.
inline constexpr Patch brass_lead{.osc = Osc::Fm, .fm_ratio = 1.0f, .fm_index = 3.2f, .fm_sustain = 1.6f, .fm_decay = 0.15f, .attack = 0.02f,
                                  .decay = 0.3f, .sustain = 0.8f, .release = 0.12f, .cutoff = 4500.0f, .vib_depth = 0.16f, .vib_rate = 5.0f, .gain = 1.3f};
// Triangle with the slowest attack (0.03) of the leads and vibrato held back by vib_delay 0.3.
inline constexpr Patch flute_lead{.osc = Osc::Triangle, .attack = 0.03f, .decay = 0.4f, .sustain = 0.8f, .release = 0.2f, .cutoff = 6000.0f,
                                  .vib_depth = 0.2f, .vib_rate = 5.0f, .vib_delay = 0.3f, .gain = 1.2f};
// Sets no cutoff or vibrato, so both stay at Patch's defaults; long decay 1.2 over a low sustain.
inline constexpr Patch bell_lead{.osc = Osc::Fm, .fm_ratio = 3.5f, .fm_index = 2.5f, .fm_sustain = 0.3f, .fm_decay = 0.4f, .attack = 0.002f,
                                 .decay = 1.2f, .sustain = 0.25f, .release = 0.5f, .gain = 0.9f};
// The only lead with sub and drive, and the highest resonance, 0.35, of the leads.
inline constexpr Patch dark_lead{.osc = Osc::Saw, .sub = 0.3f, .attack = 0.01f, .decay = 0.4f, .sustain = 0.7f, .release = 0.12f, .cutoff = 1300.0f,
                                 .env_amount = 1.3f, .env_decay = 0.3f, .resonance = 0.35f, .key_track = 0.4f, .vib_depth = 0.2f, .vib_rate = 4.8f,
                                 .glide = 0.06f, .drive = 0.3f, .gain = 1.1f};

// Basses.
inline constexpr Patch tri_bass{.osc = Osc::Triangle, .sub = 0.0f, .attack = 0.003f, .decay = 0.2f, .sustain = 0.85f, .release = 0.04f, .gain = 1.1f};
// No gain given, so Patch's default applies; a fast filter envelope over cutoff 600.
inline constexpr Patch pulse_bass{.osc = Osc::Pulse, .duty = 0.5f, .attack = 0.003f, .decay = 0.12f, .sustain = 0.6f, .release = 0.04f,
                                  .cutoff = 600.0f, .env_amount = 1.5f, .env_decay = 0.08f, .resonance = 0.2f};
// The lowest cutoff (320), largest env_amount (2.6) and highest resonance (0.6) in the library.
inline constexpr Patch acid_bass{.osc = Osc::Saw, .attack = 0.003f, .decay = 0.15f, .sustain = 0.5f, .release = 0.04f, .cutoff = 320.0f,
                                 .env_amount = 2.6f, .env_decay = 0.12f, .resonance = 0.6f, .drive = 0.35f, .gain = 1.15f};
// FM at ratio 1 with a lower index, 2.2, than brass_lead.
inline constexpr Patch fm_bass{.osc = Osc::Fm, .fm_ratio = 1.0f, .fm_index = 2.2f, .fm_sustain = 0.6f, .fm_decay = 0.09f, .attack = 0.003f,
                               .decay = 0.2f, .sustain = 0.7f, .release = 0.05f, .gain = 1.0f};
// Sine with the longest bass release, 0.15, and the lowest explicit bass gain, 0.7.
inline constexpr Patch sub_bass{.osc = Osc::Sine, .attack = 0.01f, .decay = 0.4f, .sustain = 0.9f, .release = 0.15f, .drive = 0.25f, .gain = 0.7f};
// The most drive (0.5) among the basses, with sub at 0.5 under a 0.3 duty.
inline constexpr Patch grit_bass{.osc = Osc::Pulse, .duty = 0.3f, .sub = 0.5f, .attack = 0.003f, .decay = 0.15f, .sustain = 0.6f, .release = 0.05f,
                                 .cutoff = 500.0f, .env_amount = 2.0f, .env_decay = 0.1f, .resonance = 0.3f, .drive = 0.5f};

// Arpeggios and plucks.
inline constexpr Patch pulse_pluck{.osc = Osc::Pulse, .duty = 0.25f, .attack = 0.002f, .decay = 0.12f, .sustain = 0.25f, .release = 0.05f, .cutoff = 6500.0f};
// Its 2.5 gain is the highest set anywhere here, on a low 900 cutoff and short filter envelope.
inline constexpr Patch saw_pluck{.osc = Osc::Saw, .attack = 0.002f, .decay = 0.14f, .sustain = 0.1f, .release = 0.08f, .cutoff = 900.0f,
                                 .env_amount = 2.4f, .env_decay = 0.08f, .resonance = 0.3f, .key_track = 0.5f, .gain = 2.5f};
// FM at ratio 4 with short decay and release.
inline constexpr Patch bell_pluck{.osc = Osc::Fm, .fm_ratio = 4.0f, .fm_index = 2.0f, .fm_sustain = 0.2f, .fm_decay = 0.15f, .attack = 0.002f,
                                  .decay = 0.3f, .sustain = 0.1f, .release = 0.2f, .gain = 1.6f};
// Plain sine whose release matches its 0.25 decay.
inline constexpr Patch glass_pluck{.osc = Osc::Sine, .attack = 0.002f, .decay = 0.25f, .sustain = 0.15f, .release = 0.25f, .gain = 1.1f};

// Pads.
inline constexpr Patch saw_pad{.osc = Osc::SuperSaw, .unison = 3, .detune_cents = 12.0f, .spread = 0.8f, .attack = 0.25f, .decay = 1.0f,
                               .sustain = 0.8f, .release = 0.7f, .cutoff = 1700.0f, .key_track = 0.2f};
// Pulse pad with slow width modulation (pwm_rate 0.5) at gain 0.5.
inline constexpr Patch pwm_pad{.osc = Osc::Pulse, .duty = 0.35f, .pwm_depth = 0.2f, .pwm_rate = 0.5f, .attack = 0.2f, .decay = 1.0f,
                               .sustain = 0.8f, .release = 0.6f, .cutoff = 2000.0f, .gain = 0.5f};
// The slowest attack (0.5) and longest release (1.2) of all patches, with delayed light vibrato.
inline constexpr Patch string_pad{.osc = Osc::SuperSaw, .unison = 5, .detune_cents = 10.0f, .spread = 0.9f, .attack = 0.5f, .decay = 1.5f,
                                  .sustain = 0.85f, .release = 1.2f, .cutoff = 2300.0f, .vib_depth = 0.06f, .vib_rate = 4.5f, .vib_delay = 0.4f};
// FM at ratio 2 with a low 0.8 index.
inline constexpr Patch organ_pad{.osc = Osc::Fm, .fm_ratio = 2.0f, .fm_index = 0.8f, .fm_sustain = 0.8f, .attack = 0.05f, .decay = 0.5f,
                                 .sustain = 0.9f, .release = 0.3f, .gain = 0.6f};
// The widest supersaw detune, 18 cents, and the lowest pad cutoff, 900.
inline constexpr Patch dark_pad{.osc = Osc::SuperSaw, .unison = 3, .detune_cents = 18.0f, .spread = 0.8f, .attack = 0.4f, .decay = 1.0f,
                                .sustain = 0.8f, .release = 1.0f, .cutoff = 900.0f, .resonance = 0.2f};

// Chip chords.
inline constexpr Patch chip_chord{.osc = Osc::Pulse, .duty = 0.25f, .attack = 0.002f, .decay = 0.08f, .sustain = 0.5f, .release = 0.04f,
                                  .cutoff = 7000.0f, .chip_arp_hz = 50.0f};
// Same recipe as chip_chord but with duty 0.5 and chip_arp_hz 60 instead of 50.
inline constexpr Patch chip_square{.osc = Osc::Pulse, .duty = 0.5f, .attack = 0.002f, .decay = 0.1f, .sustain = 0.45f, .release = 0.04f,
                                   .cutoff = 5000.0f, .chip_arp_hz = 60.0f};

// Drum kits.
inline constexpr DrumKit chip_kit{.kick_start_hz = 200.0f, .kick_end_hz = 55.0f, .kick_decay = 0.22f, .kick_click = 0.3f, .snare_tone_hz = 220.0f,
                                  .snare_decay = 0.14f, .snare_snap = 0.8f, .hat_cutoff = 8000.0f, .hat_decay = 0.035f, .chip_noise = true};
// DrumKit members are likewise set in declared order; omitted ones keep DrumKit's defaults.
inline constexpr DrumKit punch_kit{.kick_start_hz = 170.0f, .kick_end_hz = 50.0f, .kick_decay = 0.32f, .kick_click = 0.6f, .snare_tone_hz = 190.0f,
                                   .snare_decay = 0.18f, .snare_snap = 0.65f, .hat_cutoff = 7500.0f, .hat_decay = 0.04f, .drive = 0.3f, .gain = 1.2f};
// Lowest kick_end_hz (44), most drive (0.5) and the lowest explicit gain (0.65) of the kits.
inline constexpr DrumKit heavy_kit{.kick_start_hz = 150.0f, .kick_end_hz = 44.0f, .kick_decay = 0.42f, .kick_click = 0.7f, .snare_tone_hz = 170.0f,
                                   .snare_decay = 0.24f, .snare_snap = 0.7f, .hat_cutoff = 6500.0f, .hat_decay = 0.05f, .drive = 0.5f, .gain = 0.65f};
// Softest click (0.2), highest hat cutoff (9000) and shortest hat decay (0.03) of the kits.
inline constexpr DrumKit soft_kit{.kick_start_hz = 120.0f, .kick_end_hz = 50.0f, .kick_decay = 0.3f, .kick_click = 0.2f, .snare_tone_hz = 200.0f,
                                  .snare_decay = 0.15f, .snare_snap = 0.5f, .hat_cutoff = 9000.0f, .hat_decay = 0.03f, .gain = 0.75f};
// Lowest kick start (110), longest kick decay (0.5) and sharpest snare_snap (0.9) of the kits.
inline constexpr DrumKit march_kit{.kick_start_hz = 110.0f, .kick_end_hz = 55.0f, .kick_decay = 0.5f, .kick_click = 0.3f, .snare_tone_hz = 240.0f,
                                   .snare_decay = 0.16f, .snare_snap = 0.9f, .hat_cutoff = 7000.0f, .hat_decay = 0.04f, .drive = 0.1f, .gain = 1.2f};

}  // namespace tav::assetgen::audio::patches
