// One parameter set per sound effect of the game, in the order of the game's sound table
// (index 0 and 18 hold no sound). The file names are the game's, case included.
// Loud, frequent sounds (shots, hits, enemy fire) are kept short and dry; explosions
// get a low body and a noise crack; pickups rise; menu sounds are clean blips.
#pragma once

#include "sfx_synth.h"

#include <array>

namespace tav::assetgen::audio {

using W = SfxWave;

// clang-format off
inline constexpr std::array<SfxDef, 36> sfx_table{{
    // file, layers, layer count, peak dBFS, game volume
    {"hit.wav", {{
        {.wave = W::Noise, .freq_hz = 2400, .sustain = 0.004f, .punch = 0.6f, .decay = 0.035f, .hpf_hz = 2200, .gain = 0.8f, .seed = 11},
        {.wave = W::Square, .freq_hz = 1500, .slide = -4.0f, .duty = 0.25f, .sustain = 0.0f, .decay = 0.03f, .lpf_hz = 6000, .gain = 0.45f},
    }}, 2, -5.0f, 8900},
    {"bak1.wav", {{
        {.wave = W::Noise, .freq_hz = 700, .sustain = 0.08f, .punch = 0.9f, .decay = 1.0f, .decay_curve = 2.5f, .lpf_hz = 3500, .lpf_sweep = -1.8f, .seed = 21},
        {.wave = W::Sine, .freq_hz = 95, .freq_min_hz = 32, .slide = -1.6f, .sustain = 0.05f, .decay = 0.55f, .gain = 0.9f},
        {.wave = W::Noise, .freq_hz = 2756, .sustain = 0.015f, .punch = 1.0f, .decay = 0.14f, .hpf_hz = 1500, .gain = 0.5f, .seed = 22},
    }}, 3, -1.0f, 10200},
    {"tekitama.wav", {{
        {.wave = W::Square, .freq_hz = 1150, .slide = -4.5f, .duty = 0.25f, .sustain = 0.008f, .decay = 0.07f, .lpf_hz = 5000, .hpf_hz = 250},
    }}, 1, -1.0f, 7700},
    {"jikitama.wav", {{
        {.wave = W::Square, .freq_hz = 900, .slide = -2.8f, .duty = 0.125f, .duty_sweep = 2.0f, .attack = 0.001f, .sustain = 0.0f, .decay = 0.055f, .lpf_hz = 6000, .lpf_sweep = -3.0f, .hpf_hz = 350},
        {.wave = W::Noise, .freq_hz = 2756, .sustain = 0.0f, .decay = 0.014f, .hpf_hz = 3000, .gain = 0.3f, .seed = 41},
    }}, 2, -8.0f, 9800},
    {"bak2.wav", {{
        {.wave = W::Noise, .freq_hz = 900, .sustain = 0.03f, .punch = 1.0f, .decay = 0.42f, .decay_curve = 2.2f, .lpf_hz = 4500, .lpf_sweep = -3.0f, .seed = 51},
        {.wave = W::Square, .freq_hz = 170, .freq_min_hz = 40, .slide = -3.0f, .duty = 0.5f, .sustain = 0.0f, .decay = 0.2f, .lpf_hz = 2500, .gain = 0.45f},
        {.wave = W::Sine, .freq_hz = 75, .freq_min_hz = 35, .slide = -1.2f, .sustain = 0.02f, .decay = 0.26f, .gain = 0.7f},
    }}, 3, -2.0f, 10600},
    {"bak3.wav", {{
        {.wave = W::Noise, .freq_hz = 420, .sustain = 0.15f, .punch = 1.0f, .decay = 1.6f, .decay_curve = 2.2f, .lpf_hz = 2800, .lpf_sweep = -1.0f, .seed = 61},
        {.wave = W::Sine, .freq_hz = 62, .freq_min_hz = 28, .slide = -0.7f, .sustain = 0.08f, .decay = 1.0f, .gain = 1.0f},
        {.wave = W::Noise, .freq_hz = 1300, .sustain = 0.3f, .decay = 0.8f, .lpf_hz = 6000, .gain = 0.35f, .delay = 0.12f, .seed = 62},
    }}, 3, -1.0f, 10600},
    {"cursol.wav", {{
        {.wave = W::Square, .freq_hz = 1319, .arp_ratio = 1.498f, .arp_time = 0.022f, .duty = 0.5f, .sustain = 0.035f, .decay = 0.035f, .lpf_hz = 7000},
    }}, 1, -12.0f, 10000},
    {"shot.wav", {{
        {.wave = W::Square, .freq_hz = 1500, .slide = -4.0f, .duty = 0.25f, .sustain = 0.0f, .decay = 0.045f, .lpf_hz = 7000, .hpf_hz = 600},
    }}, 1, -6.0f, 8800},
    {"gure.wav", {{
        {.wave = W::Noise, .freq_hz = 700, .sustain = 0.02f, .punch = 0.6f, .decay = 0.35f, .lpf_hz = 2200, .lpf_sweep = -2.0f, .seed = 91},
        {.wave = W::Sine, .freq_hz = 130, .freq_min_hz = 40, .slide = -2.0f, .sustain = 0.01f, .decay = 0.2f, .gain = 0.8f},
    }}, 2, -3.0f, 9900},
    {"power.wav", {{
        {.wave = W::Square, .freq_hz = 660, .slide = 4.0f, .duty = 0.25f, .repeat = 0.085f, .sustain = 0.17f, .decay = 0.12f, .lpf_hz = 8000},
        {.wave = W::Triangle, .freq_hz = 1320, .slide = 4.0f, .repeat = 0.085f, .sustain = 0.17f, .decay = 0.12f, .gain = 0.35f},
    }}, 2, -6.0f, 10400},
    {"maxim.wav", {{
        {.wave = W::Square, .freq_hz = 1047, .duty = 0.25f, .sustain = 0.05f, .decay = 0.08f, .lpf_hz = 8000, .gain = 0.8f},
        {.wave = W::Square, .freq_hz = 1319, .duty = 0.25f, .sustain = 0.05f, .decay = 0.08f, .lpf_hz = 8000, .gain = 0.8f, .delay = 0.065f},
        {.wave = W::Square, .freq_hz = 2093, .vib_depth = 0.25f, .vib_rate = 9, .duty = 0.25f, .sustain = 0.08f, .decay = 0.3f, .lpf_hz = 8000, .delay = 0.13f},
    }}, 3, -4.0f, 10400},
    {"bonus.wav", {{
        {.wave = W::Square, .freq_hz = 988, .arp_ratio = 1.335f, .arp_time = 0.065f, .duty = 0.5f, .sustain = 0.1f, .decay = 0.25f, .lpf_hz = 7500},
        {.wave = W::Triangle, .freq_hz = 1976, .arp_ratio = 1.335f, .arp_time = 0.065f, .sustain = 0.1f, .decay = 0.25f, .gain = 0.35f},
    }}, 2, -6.0f, 10400},
    {"gun.wav", {{
        {.wave = W::Noise, .freq_hz = 1500, .sustain = 0.005f, .punch = 0.5f, .decay = 0.09f, .lpf_hz = 3200, .lpf_sweep = -4.0f, .seed = 131},
        {.wave = W::Square, .freq_hz = 230, .freq_min_hz = 50, .slide = -4.0f, .duty = 0.5f, .sustain = 0.0f, .decay = 0.07f, .lpf_hz = 2000, .gain = 0.6f},
    }}, 2, -6.0f, 9600},
    {"ext.wav", {{
        // A rising G-B-D-G arpeggio over a held low G.
        {.wave = W::Square, .freq_hz = 784, .arp_ratio = 1.26f, .arp_time = 0.07f, .duty = 0.5f, .sustain = 0.13f, .decay = 0.03f, .lpf_hz = 7000, .gain = 0.8f},
        {.wave = W::Square, .freq_hz = 1175, .vib_depth = 0.2f, .vib_rate = 7, .arp_ratio = 1.335f, .arp_time = 0.07f, .duty = 0.5f, .sustain = 0.3f, .decay = 0.4f, .lpf_hz = 7000, .gain = 0.8f, .delay = 0.14f},
        {.wave = W::Triangle, .freq_hz = 392, .sustain = 0.5f, .decay = 0.35f, .gain = 0.6f},
    }}, 3, -3.0f, 10400},
    {"laser.wav", {{
        {.wave = W::Saw, .freq_hz = 1800, .slide = -1.2f, .vib_depth = 0.5f, .vib_rate = 30, .sustain = 0.07f, .decay = 0.12f, .lpf_hz = 5000, .resonance = 0.5f},
        {.wave = W::Square, .freq_hz = 900, .slide = -1.2f, .duty = 0.1f, .sustain = 0.07f, .decay = 0.12f, .lpf_hz = 5000, .gain = 0.4f},
    }}, 2, -6.0f, 9900},
    {"RocketSht.wav", {{
        {.wave = W::Noise, .freq_hz = 1200, .attack = 0.01f, .sustain = 0.06f, .decay = 0.16f, .lpf_hz = 800, .lpf_sweep = 3.0f, .resonance = 0.6f, .seed = 161},
        {.wave = W::Square, .freq_hz = 200, .slide = 2.0f, .duty = 0.3f, .sustain = 0.02f, .decay = 0.1f, .lpf_hz = 2500, .gain = 0.3f},
    }}, 2, -4.0f, 8700},
    {"bomber.wav", {{
        {.wave = W::Saw, .freq_hz = 120, .slide = 3.5f, .sustain = 0.15f, .decay = 0.2f, .lpf_hz = 1500, .lpf_sweep = 2.0f, .resonance = 0.4f},
        {.wave = W::Noise, .freq_hz = 800, .sustain = 0.1f, .decay = 0.3f, .lpf_hz = 1200, .lpf_sweep = 2.0f, .gain = 0.7f, .seed = 171},
    }}, 2, -3.0f, 9900},
    {"decide.wav", {{
        {.wave = W::Square, .freq_hz = 880, .arp_ratio = 2.0f, .arp_time = 0.05f, .duty = 0.5f, .sustain = 0.1f, .decay = 0.12f, .lpf_hz = 8000},
        {.wave = W::Triangle, .freq_hz = 440, .arp_ratio = 2.0f, .arp_time = 0.05f, .sustain = 0.1f, .decay = 0.12f, .gain = 0.5f},
    }}, 2, -8.0f, 9900},
    {"ruret.wav", {{
        {.wave = W::Square, .freq_hz = 1760, .duty = 0.5f, .sustain = 0.01f, .decay = 0.03f, .lpf_hz = 8000},
        {.wave = W::Metal, .freq_hz = 4000, .sustain = 0.0f, .decay = 0.02f, .hpf_hz = 2000, .gain = 0.3f},
    }}, 2, -8.0f, 9900},
    {"jikitama2.wav", {{
        {.wave = W::Square, .freq_hz = 440, .freq_min_hz = 80, .slide = -3.0f, .duty = 0.5f, .duty_sweep = -3.0f, .sustain = 0.0f, .decay = 0.07f, .lpf_hz = 3500, .hpf_hz = 120},
        {.wave = W::Noise, .freq_hz = 1800, .sustain = 0.0f, .decay = 0.04f, .lpf_hz = 2500, .gain = 0.5f, .seed = 211},
    }}, 2, -10.0f, 9800},
    {"jikilaser.wav", {{
        {.wave = W::Square, .freq_hz = 2600, .slide = -6.0f, .duty = 0.125f, .sustain = 0.0f, .decay = 0.06f, .lpf_hz = 8000, .hpf_hz = 400},
    }}, 1, -6.0f, 8800},
    {"boomeran.wav", {{
        {.wave = W::Triangle, .freq_hz = 700, .slide = 1.0f, .vib_depth = 3.0f, .vib_rate = 25, .sustain = 0.02f, .decay = 0.08f},
        {.wave = W::Noise, .freq_hz = 2756, .sustain = 0.02f, .decay = 0.08f, .lpf_hz = 3000, .resonance = 0.6f, .gain = 0.3f, .seed = 231},
    }}, 2, -6.0f, 8800},
    {"blade.wav", {{
        {.wave = W::Noise, .freq_hz = 2756, .attack = 0.03f, .sustain = 0.03f, .decay = 0.07f, .lpf_hz = 1500, .lpf_sweep = 3.0f, .resonance = 0.7f, .hpf_hz = 300, .seed = 241},
    }}, 1, -5.0f, 8800},
    {"drill.wav", {{
        {.wave = W::Metal, .freq_hz = 400, .vib_depth = 1.0f, .vib_rate = 40, .attack = 0.005f, .sustain = 0.1f, .decay = 0.04f, .lpf_hz = 2500},
        {.wave = W::Square, .freq_hz = 95, .duty = 0.2f, .attack = 0.005f, .sustain = 0.1f, .decay = 0.04f, .lpf_hz = 1500, .gain = 0.5f},
    }}, 2, -4.0f, 8000},
    {"saw.wav", {{
        {.wave = W::Saw, .freq_hz = 320, .vib_depth = 0.5f, .vib_rate = 18, .attack = 0.005f, .sustain = 0.1f, .decay = 0.04f, .lpf_hz = 3500, .resonance = 0.5f},
        {.wave = W::Noise, .freq_hz = 2756, .attack = 0.005f, .sustain = 0.1f, .decay = 0.04f, .hpf_hz = 3000, .gain = 0.3f, .seed = 261},
    }}, 2, -4.0f, 8000},
    {"boost.wav", {{
        {.wave = W::Noise, .freq_hz = 300, .attack = 0.01f, .sustain = 0.1f, .decay = 0.05f, .lpf_hz = 700, .resonance = 0.3f, .seed = 271},
        {.wave = W::Saw, .freq_hz = 55, .vib_depth = 1.0f, .vib_rate = 12, .attack = 0.01f, .sustain = 0.1f, .decay = 0.05f, .lpf_hz = 400, .gain = 0.7f},
    }}, 2, -7.0f, 10000},
    {"docking.wav", {{
        {.wave = W::Metal, .freq_hz = 900, .sustain = 0.01f, .punch = 0.8f, .decay = 0.15f, .lpf_hz = 4000},
        {.wave = W::Square, .freq_hz = 140, .freq_min_hz = 50, .slide = -1.0f, .duty = 0.4f, .sustain = 0.02f, .decay = 0.3f, .lpf_hz = 1200, .gain = 0.8f},
        {.wave = W::Sine, .freq_hz = 660, .vib_depth = 0.1f, .vib_rate = 5, .sustain = 0.0f, .decay = 0.6f, .gain = 0.3f},
    }}, 3, -2.0f, 10500},
    {"dengeki.wav", {{
        {.wave = W::Metal, .freq_hz = 1500, .vib_depth = 6.0f, .vib_rate = 50, .sustain = 0.08f, .decay = 0.08f, .hpf_hz = 800},
        {.wave = W::Saw, .freq_hz = 110, .vib_depth = 2.0f, .vib_rate = 60, .sustain = 0.05f, .decay = 0.15f, .lpf_hz = 3000, .resonance = 0.5f, .gain = 0.5f},
    }}, 2, -4.0f, 8700},
    {"tekitama2.wav", {{
        {.wave = W::Noise, .freq_hz = 900, .attack = 0.02f, .sustain = 0.05f, .decay = 0.15f, .lpf_hz = 1200, .lpf_sweep = 2.0f, .seed = 301},
        {.wave = W::Square, .freq_hz = 300, .slide = 1.5f, .duty = 0.3f, .sustain = 0.02f, .decay = 0.1f, .lpf_hz = 3000, .gain = 0.35f},
    }}, 2, -7.0f, 9900},
    {"bak4.wav", {{
        {.wave = W::Noise, .freq_hz = 500, .sustain = 0.06f, .punch = 1.2f, .decay = 0.85f, .decay_curve = 2.4f, .lpf_hz = 3500, .lpf_sweep = -2.0f, .seed = 311},
        {.wave = W::Sine, .freq_hz = 58, .freq_min_hz = 30, .slide = -0.8f, .sustain = 0.04f, .decay = 0.6f, .gain = 1.0f},
        {.wave = W::Metal, .freq_hz = 700, .sustain = 0.01f, .decay = 0.2f, .lpf_hz = 3000, .gain = 0.3f},
    }}, 3, -1.0f, 10600},
    {"bakudan.wav", {{
        {.wave = W::Noise, .freq_hz = 250, .attack = 0.005f, .sustain = 0.2f, .punch = 1.0f, .decay = 1.4f, .decay_curve = 2.2f, .lpf_hz = 1800, .lpf_sweep = -1.2f, .seed = 321},
        {.wave = W::Sine, .freq_hz = 46, .freq_min_hz = 25, .slide = -0.5f, .sustain = 0.1f, .decay = 1.1f, .gain = 1.2f},
        {.wave = W::Noise, .freq_hz = 2000, .sustain = 0.03f, .punch = 0.5f, .decay = 0.25f, .hpf_hz = 1000, .gain = 0.5f, .seed = 322},
    }}, 3, -1.0f, 10600},
    {"shock.wav", {{
        {.wave = W::Square, .freq_hz = 1046, .arp_ratio = 0.707f, .arp_time = 0.09f, .duty = 0.5f, .sustain = 0.12f, .decay = 0.25f, .lpf_hz = 6000},
        {.wave = W::Noise, .freq_hz = 2756, .sustain = 0.01f, .punch = 1.0f, .decay = 0.12f, .hpf_hz = 2000, .gain = 0.6f, .seed = 331},
        {.wave = W::Sine, .freq_hz = 80, .freq_min_hz = 30, .slide = -2.0f, .sustain = 0.02f, .decay = 0.3f, .gain = 0.9f},
    }}, 3, -2.0f, 10600},
    {"hyper.wav", {{
        {.wave = W::Saw, .freq_hz = 110, .slide = 2.5f, .attack = 0.3f, .sustain = 0.5f, .decay = 0.4f, .lpf_hz = 800, .lpf_sweep = 3.0f, .resonance = 0.6f},
        {.wave = W::Square, .freq_hz = 220, .slide = 2.5f, .vib_depth = 0.3f, .vib_rate = 6, .duty = 0.25f, .attack = 0.3f, .sustain = 0.5f, .decay = 0.4f, .lpf_hz = 5000, .gain = 0.4f},
        {.wave = W::Noise, .freq_hz = 2756, .attack = 0.4f, .sustain = 0.4f, .decay = 0.4f, .hpf_hz = 3000, .gain = 0.2f, .seed = 341},
    }}, 3, -2.0f, 10600},
    {"shield.wav", {{
        {.wave = W::Triangle, .freq_hz = 600, .slide = 2.2f, .vib_depth = 0.6f, .vib_rate = 14, .sustain = 0.2f, .decay = 0.2f},
        {.wave = W::Square, .freq_hz = 1200, .slide = 2.2f, .vib_depth = 0.6f, .vib_rate = 14, .duty = 0.15f, .sustain = 0.2f, .decay = 0.2f, .lpf_hz = 7000, .gain = 0.3f},
    }}, 2, -6.0f, 10600},
    {"warp.wav", {{
        {.wave = W::Sine, .freq_hz = 1800, .slide = -4.5f, .vib_depth = 1.0f, .vib_rate = 20, .sustain = 0.15f, .decay = 0.15f},
        {.wave = W::Noise, .freq_hz = 2756, .sustain = 0.15f, .decay = 0.15f, .lpf_hz = 2500, .lpf_sweep = -4.0f, .resonance = 0.7f, .gain = 0.4f, .seed = 361},
    }}, 2, -5.0f, 10600},
    {"earth_baku.wav", {{
        {.wave = W::Noise, .freq_hz = 150, .sustain = 0.25f, .punch = 0.8f, .decay = 1.3f, .lpf_hz = 900, .lpf_sweep = -1.0f, .seed = 371},
        {.wave = W::Sine, .freq_hz = 40, .freq_min_hz = 24, .slide = -0.4f, .sustain = 0.1f, .decay = 1.2f, .gain = 1.3f},
        {.wave = W::Noise, .freq_hz = 600, .sustain = 0.05f, .decay = 0.5f, .lpf_hz = 2000, .gain = 0.4f, .delay = 0.05f, .seed = 372},
    }}, 3, -1.0f, 10600},
}};
// clang-format on

static_assert(sfx_table.size() == 36, "every effect of the game's sound table, indices 1..37 less 18");

}  // namespace tav::assetgen::audio
