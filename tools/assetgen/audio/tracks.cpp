// The game's twenty tracks. Each stage theme runs over a minute before it loops and has its
// own key, tempo and mood (dawn harbour bright, plateau gritty, canyon airy, fleet marching,
// foundry ticking, citadel dark); boss themes are faster and denser; the scenes, jingles and
// the ending are quieter and end cleanly.
#include "tracks.h"

#include "patches.h"

#include <array>

namespace tav::assetgen::audio {

namespace {

namespace p = patches;
using M = MelodyStyle;
// Single-letter aliases for the Part bit flags, so each section's parts mask can be written as a
// short OR such as L | B | A | D. The masks are plain sums of these bits: stage 1's opening
// section B | A | P | D is 4 + 8 + 16 + 64 = 92, and OR-ing all seven gives 0x7f, the same as
// PartsAll. A section that leaves .parts out keeps the default PartsAll. Because every alias is a
// constant, each OR of them is also a constant that fits in 16 bits, so it can initialise
// SectionDef::parts inside the braces.
constexpr uint16_t L = PartLead, H = PartHarmony, B = PartBass, A = PartArp, P = PartPad, C = PartChip, D = PartDrums;

// clang-format off
constexpr std::array<TrackDef, 20> tracks{{
    // Stage 1: harbour coast at dawn. Bright and heroic, D major.
    {.file = "stage1.ogg", .loop = true, .bpm = 150, .tonic = 62, .mode = Mode::Major, .beats_per_bar = 4, .seed = 101,
     .lead = p::square_lead, .harmony = p::pulse_lead, .bass = p::tri_bass, .arp = p::pulse_pluck, .pad = p::saw_pad, .chip = p::chip_chord,
     .kit = p::punch_kit, .groove = Groove::Rock, .bass_style = BassStyle::Octave8, .arp_style = ArpStyle::Up16,
     .lead_center = 74, .harmony_steps = -2, .reverb = 0.8f, .delay = 0.8f, .duck = 0.25f, .loudness_db = -16.5f,
     .sections = {{
        {.chords = "1 5 4 5", .parts = B | A | P | D, .melody = M::None, .drums = 1},
        {.chords = "1 5 6 4 1 5 4 5", .parts = L | B | A | D, .melody = M::Verse, .theme = 1},
        {.chords = "6 4 1 5 6 4 2 5", .parts = L | B | P | C | D, .melody = M::Verse, .theme = 2},
        {.chords = "4 5 3 6 4 5 1 1", .parts = L | H | B | A | P | D, .melody = M::Hook, .theme = 3, .drums = 3},
        {.chords = "1 5 6 4 1 5 4 5", .parts = L | B | A | C | D, .melody = M::Verse, .theme = 1},
        {.chords = "6 4 5 5", .parts = L | A | P | D, .melody = M::Long, .theme = 4, .drums = 1},
        {.chords = "4 5 3 6 4 5 1 1", .parts = L | H | B | A | P | C | D, .melody = M::Hook, .theme = 3, .drums = 3},
        {.chords = "1 5 4 5", .parts = B | A | C | D, .melody = M::None},
     }}, .section_count = 8, .ending_bars = 0},

    // Stage 2: fortress plateau. Gritty galloping rock, E dorian.
    {.file = "stage2.ogg", .loop = true, .bpm = 138, .tonic = 52, .mode = Mode::Dorian, .beats_per_bar = 4, .seed = 202,
     .lead = p::saw_lead, .harmony = p::saw_lead, .bass = p::grit_bass, .arp = p::saw_pluck, .pad = p::pwm_pad, .chip = p::chip_square,
     .kit = p::heavy_kit, .groove = Groove::Gallop, .bass_style = BassStyle::Gallop, .arp_style = ArpStyle::Broken8,
     .lead_center = 71, .harmony_steps = -7, .reverb = 0.6f, .delay = 0.6f, .duck = 0.2f, .loudness_db = -16.0f,
     .sections = {{
        {.chords = "1 1 7 7", .parts = B | C | D, .melody = M::None},
        {.chords = "1 7 4 1 1 7 4 5m", .parts = L | B | A | D, .melody = M::Verse, .theme = 1},
        {.chords = "3 7 1 1 3 7 4 4", .parts = L | B | P | C | D, .melody = M::Verse, .theme = 2},
        {.chords = "4 1 7 1 4 1 7 7", .parts = L | H | B | A | P | D, .melody = M::Hook, .theme = 3, .drums = 3},
        {.chords = "1 7 4 1 1 7 4 5m", .parts = L | B | A | C | D, .melody = M::Verse, .theme = 1},
        {.chords = "1 - 7 - 4 - 5m -", .parts = L | P | A | D, .melody = M::Long, .theme = 4, .drums = 1},
        {.chords = "4 1 7 1 4 1 7 7", .parts = L | H | B | A | P | C | D, .melody = M::Hook, .theme = 3, .drums = 3},
     }}, .section_count = 7, .ending_bars = 0},

    // Stage 3: cloud canyon. Airy and quick, F lydian with glassy arpeggios.
    {.file = "stage3.ogg", .loop = true, .bpm = 160, .tonic = 53, .mode = Mode::Lydian, .beats_per_bar = 4, .seed = 303,
     .lead = p::pulse_lead, .harmony = p::flute_lead, .bass = p::fm_bass, .arp = p::glass_pluck, .pad = p::string_pad, .chip = p::chip_chord,
     .kit = p::soft_kit, .groove = Groove::FourFloor, .bass_style = BassStyle::Octave8, .arp_style = ArpStyle::UpDown16,
     .lead_center = 74, .harmony_steps = -2, .reverb = 1.0f, .delay = 1.0f, .duck = 0.35f, .loudness_db = -16.5f,
     .sections = {{
        {.chords = "1 2 1 2", .parts = A | P | D, .melody = M::None, .drums = 1},
        {.chords = "1 2 6 3 1 2 5 5", .parts = L | B | A | P | D, .melody = M::Verse, .theme = 1},
        {.chords = "6 5 1 2 6 5 2 2", .parts = L | B | A | C | D, .melody = M::Verse, .theme = 2},
        {.chords = "1 2 3 6 1 2 5 5", .parts = L | H | B | A | P | D, .melody = M::Hook, .theme = 3, .drums = 3},
        {.chords = "6 3 5 1 6 3 2 2", .parts = L | A | P | D, .melody = M::Long, .theme = 4, .drums = 1},
        {.chords = "1 2 3 6 1 2 5 5", .parts = L | H | B | A | P | C | D, .melody = M::Hook, .theme = 3, .drums = 3},
        {.chords = "1 2 1 2", .parts = B | A | P | D, .melody = M::None},
     }}, .section_count = 7, .ending_bars = 0},

    // Stage 4: the fleet at sea. A brass march in G minor.
    {.file = "stage4.ogg", .loop = true, .bpm = 126, .tonic = 55, .mode = Mode::Minor, .beats_per_bar = 4, .seed = 404,
     .lead = p::brass_lead, .harmony = p::brass_lead, .bass = p::pulse_bass, .arp = p::pulse_pluck, .pad = p::string_pad, .chip = p::chip_square,
     .kit = p::march_kit, .groove = Groove::March, .bass_style = BassStyle::Drive8, .arp_style = ArpStyle::Broken8,
     .lead_center = 72, .harmony_steps = -2, .reverb = 0.8f, .delay = 0.4f, .duck = 0.1f, .loudness_db = -16.5f,
     .sections = {{
        {.chords = "1 1 6 5M", .parts = B | P | C | D, .melody = M::None},
        {.chords = "1 6 7 1 1 4 5M 5M", .parts = L | B | A | D, .melody = M::Verse, .theme = 1},
        {.chords = "6 7 3 3 6 7 5M 5M", .parts = L | B | P | C | D, .melody = M::Verse, .theme = 2},
        {.chords = "1 6 3 7 4 1 5M 1", .parts = L | H | B | A | P | D, .melody = M::Hook, .theme = 3, .drums = 3},
        {.chords = "4 4 1 1 6 6 5M 5M", .parts = L | P | A | D, .melody = M::Long, .theme = 4, .drums = 1},
        {.chords = "1 6 3 7 4 1 5M 1", .parts = L | H | B | A | P | C | D, .melody = M::Hook, .theme = 3, .drums = 3},
     }}, .section_count = 6, .ending_bars = 0},

    // Stage 5: the clockwork foundry. Ticking and syncopated, C-sharp minor.
    {.file = "stage5.ogg", .loop = true, .bpm = 172, .tonic = 61, .mode = Mode::Minor, .beats_per_bar = 4, .seed = 505,
     .lead = p::thin_lead, .harmony = p::pulse_lead, .bass = p::acid_bass, .arp = p::pulse_pluck, .pad = p::organ_pad, .chip = p::chip_chord,
     .kit = p::punch_kit, .groove = Groove::Breakbeat, .bass_style = BassStyle::Syncopated, .arp_style = ArpStyle::Alberti,
     .lead_center = 73, .harmony_steps = -7, .reverb = 0.6f, .delay = 0.7f, .duck = 0.3f, .loudness_db = -16.0f,
     .sections = {{
        {.chords = "1 1 6 7", .parts = A | C | D, .melody = M::None, .drums = 1},
        {.chords = "1 6 7 1 1 6 4 5M", .parts = L | B | A | D, .melody = M::Verse, .theme = 1},
        {.chords = "4 5 1 6 4 5 3 5M", .parts = L | B | P | C | D, .melody = M::Verse, .theme = 2},
        {.chords = "6 7 1 1 6 7 5M 5M", .parts = L | H | B | A | P | D, .melody = M::Hook, .theme = 3, .drums = 3},
        {.chords = "1 - 6 - 4 - 5M -", .parts = L | P | A | D, .melody = M::Long, .theme = 4, .drums = 1},
        {.chords = "6 7 1 1 6 7 5M 5M", .parts = L | H | B | A | P | C | D, .melody = M::Hook, .theme = 3, .drums = 3},
        {.chords = "1 6 7 1 1 6 4 5M", .parts = L | B | A | C | D, .melody = M::Verse, .theme = 1},
     }}, .section_count = 7, .ending_bars = 0},

    // Stage 6, first music: the approach to the citadel. Slow, heavy, B phrygian.
    {.file = "stage6_2.ogg", .loop = true, .bpm = 118, .tonic = 59, .mode = Mode::Phrygian, .beats_per_bar = 4, .seed = 606,
     .lead = p::dark_lead, .harmony = p::dark_lead, .bass = p::grit_bass, .arp = p::bell_pluck, .pad = p::dark_pad, .chip = p::chip_square,
     .kit = p::heavy_kit, .groove = Groove::HalfTime, .bass_style = BassStyle::Syncopated, .arp_style = ArpStyle::Sparkle,
     .lead_center = 67, .harmony_steps = -7, .reverb = 1.0f, .delay = 0.6f, .duck = 0.3f, .loudness_db = -17.0f,
     .sections = {{
        {.chords = "1 2 1 2 1 2 7 7", .parts = A | P | D, .melody = M::None, .drums = 1},
        {.chords = "1 2 1 7 1 2 3 2", .parts = L | B | P | D, .melody = M::Verse, .theme = 1},
        {.chords = "6 7 1 1 6 7 2 2", .parts = L | B | A | D, .melody = M::Verse, .theme = 2},
        {.chords = "1 2 6 7 1 2 4 2", .parts = L | H | B | A | P | D, .melody = M::Hook, .theme = 3, .drums = 3},
        {.chords = "4 - 6 - 2 - 1 -", .parts = L | P | A | D, .melody = M::Long, .theme = 4, .drums = 1},
        {.chords = "1 2 6 7 1 2 4 2", .parts = L | H | B | A | P | C | D, .melody = M::Hook, .theme = 3, .drums = 3},
     }}, .section_count = 6, .ending_bars = 0},

    // Stage 6, second music (after the transformation): fast and defiant, F-sharp harmonic minor.
    {.file = "stage6_1.ogg", .loop = true, .bpm = 164, .tonic = 54, .mode = Mode::HarmonicMinor, .beats_per_bar = 4, .seed = 616,
     .lead = p::super_lead, .harmony = p::saw_lead, .bass = p::acid_bass, .arp = p::saw_pluck, .pad = p::string_pad, .chip = p::chip_square,
     .kit = p::heavy_kit, .groove = Groove::DoubleTime, .bass_style = BassStyle::Pulse16, .arp_style = ArpStyle::Up16,
     .lead_center = 73, .harmony_steps = -2, .reverb = 0.7f, .delay = 0.6f, .duck = 0.3f, .loudness_db = -15.5f,
     .sections = {{
        {.chords = "1 6 4 5", .parts = B | A | D, .melody = M::None},
        {.chords = "1 6 3M b7 1 6 4 5", .parts = L | B | A | D, .melody = M::Verse, .theme = 1},
        {.chords = "4 5 3M 6 4 5 1 1", .parts = L | B | P | C | D, .melody = M::Verse, .theme = 2},
        {.chords = "6 b7 3M 1 6 b7 5 5", .parts = L | H | B | A | P | D, .melody = M::Hook, .theme = 3, .drums = 3},
        {.chords = "1 6 3M b7 1 6 4 5", .parts = L | B | A | C | D, .melody = M::Verse, .theme = 1},
        {.chords = "6 b7 3M 1 6 b7 5 5", .parts = L | H | B | A | P | C | D, .melody = M::Hook, .theme = 3, .drums = 3},
     }}, .section_count = 6, .ending_bars = 0},

    // Boss (stages 1, 2, 3, 5): galloping, A harmonic minor.
    {.file = "boss.ogg", .loop = true, .bpm = 170, .tonic = 57, .mode = Mode::HarmonicMinor, .beats_per_bar = 4, .seed = 707,
     .lead = p::super_lead, .harmony = p::square_lead, .bass = p::grit_bass, .arp = p::pulse_pluck, .pad = p::saw_pad, .chip = p::chip_chord,
     .kit = p::punch_kit, .groove = Groove::Gallop, .bass_style = BassStyle::Gallop, .arp_style = ArpStyle::UpDown16,
     .lead_center = 72, .harmony_steps = -7, .reverb = 0.6f, .delay = 0.5f, .duck = 0.25f, .loudness_db = -15.5f,
     .sections = {{
        {.chords = "1 1 6 5", .parts = B | C | D, .melody = M::None, .drums = 3},
        {.chords = "1 6 4 5 1 6 7d 5", .parts = L | B | A | D, .melody = M::Verse, .theme = 1, .drums = 3},
        {.chords = "4 4 1 1 6 6 5 5", .parts = L | H | B | P | D, .melody = M::Verse, .theme = 2},
        {.chords = "6 b7 1 1 6 b7 5 5", .parts = L | H | B | A | P | C | D, .melody = M::Hook, .theme = 3, .drums = 3},
        {.chords = "1 6 4 5 1 6 7d 5", .parts = L | B | A | C | D, .melody = M::Verse, .theme = 1, .drums = 3},
     }}, .section_count = 5, .ending_bars = 0},

    // Boss of stage 4: the battleship. Brass over a breakbeat, D harmonic minor.
    {.file = "boss4.ogg", .loop = true, .bpm = 176, .tonic = 50, .mode = Mode::HarmonicMinor, .beats_per_bar = 4, .seed = 808,
     .lead = p::brass_lead, .harmony = p::brass_lead, .bass = p::acid_bass, .arp = p::saw_pluck, .pad = p::string_pad, .chip = p::chip_square,
     .kit = p::heavy_kit, .groove = Groove::Breakbeat, .bass_style = BassStyle::Syncopated, .arp_style = ArpStyle::Up16,
     .lead_center = 71, .harmony_steps = -2, .reverb = 0.7f, .delay = 0.4f, .duck = 0.3f, .loudness_db = -15.5f,
     .sections = {{
        {.chords = "1 1 6 6", .parts = B | A | D, .melody = M::None, .drums = 3},
        {.chords = "1 1 b7 b7 6 6 5 5", .parts = L | B | A | D, .melody = M::Verse, .theme = 1},
        {.chords = "4 5 1 6 2d 5 1 5", .parts = L | B | P | C | D, .melody = M::Verse, .theme = 2},
        {.chords = "6 b7 3M 6 4 5 1 1", .parts = L | H | B | A | P | D, .melody = M::Hook, .theme = 3, .drums = 3},
        {.chords = "1 1 b7 b7 6 6 5 5", .parts = L | H | B | A | C | D, .melody = M::Verse, .theme = 1, .drums = 3},
     }}, .section_count = 5, .ending_bars = 0},

    // Boss of stage 6 (three forms and the last fight): the fastest, C harmonic minor.
    {.file = "boss6.ogg", .loop = true, .bpm = 184, .tonic = 48, .mode = Mode::HarmonicMinor, .beats_per_bar = 4, .seed = 909,
     .lead = p::super_lead, .harmony = p::dark_lead, .bass = p::acid_bass, .arp = p::saw_pluck, .pad = p::dark_pad, .chip = p::chip_square,
     .kit = p::heavy_kit, .groove = Groove::DoubleTime, .bass_style = BassStyle::Pulse16, .arp_style = ArpStyle::UpDown16,
     .lead_center = 72, .harmony_steps = -7, .reverb = 0.7f, .delay = 0.5f, .duck = 0.3f, .loudness_db = -15.0f,
     .sections = {{
        {.chords = "1 b2 1 5", .parts = B | C | D, .melody = M::None, .drums = 3},
        {.chords = "1 6 b2 5 1 6 4 5", .parts = L | B | A | D, .melody = M::Verse, .theme = 1, .drums = 3},
        {.chords = "4 5 6 1 4 5 5 5", .parts = L | H | B | P | D, .melody = M::Verse, .theme = 2},
        {.chords = "6 b2 5 1 6 b2 5 5", .parts = L | H | B | A | P | C | D, .melody = M::Hook, .theme = 3, .drums = 3},
        {.chords = "1 - b2 -", .parts = L | P | A | D, .melody = M::Long, .theme = 4, .drums = 1},
        {.chords = "6 b2 5 1 6 b2 5 5", .parts = L | H | B | A | P | C | D, .melody = M::Hook, .theme = 3, .drums = 3},
     }}, .section_count = 6, .ending_bars = 0},

    // Story scenes: gentle and hopeful, B-flat major.
    {.file = "gogohdemo.ogg", .loop = false, .bpm = 104, .tonic = 58, .mode = Mode::Major, .beats_per_bar = 4, .seed = 1001,
     .lead = p::flute_lead, .harmony = p::bell_pluck, .bass = p::tri_bass, .arp = p::bell_pluck, .pad = p::string_pad, .chip = p::chip_chord,
     .kit = p::soft_kit, .groove = Groove::Ballad, .bass_style = BassStyle::Walk, .arp_style = ArpStyle::Broken8,
     .lead_center = 74, .harmony_steps = -2, .reverb = 1.0f, .delay = 0.7f, .duck = 0.0f, .loudness_db = -19.0f,
     .sections = {{
        {.chords = "1 5 6 3 4 1 2 5", .parts = L | B | A | P | D, .melody = M::Long, .theme = 1, .drums = 1},
        {.chords = "4 5 3 6 2 5 1 1", .parts = L | H | B | A | P | D, .melody = M::Verse, .theme = 2},
        {.chords = "1 5 6 3 4 1 2 5", .parts = L | B | A | P | D, .melody = M::Long, .theme = 1, .drums = 2},
     }}, .section_count = 3, .ending_bars = 2},

    // Story scene of stage 4: a sea shanty waltz, D mixolydian.
    {.file = "gogohdemo4.ogg", .loop = false, .bpm = 96, .tonic = 50, .mode = Mode::Mixolydian, .beats_per_bar = 3, .seed = 1002,
     .lead = p::brass_lead, .harmony = p::flute_lead, .bass = p::tri_bass, .arp = p::glass_pluck, .pad = p::string_pad, .chip = p::chip_chord,
     .kit = p::soft_kit, .groove = Groove::Waltz, .bass_style = BassStyle::Waltz, .arp_style = ArpStyle::Waltz,
     .lead_center = 71, .harmony_steps = -2, .reverb = 0.9f, .delay = 0.3f, .duck = 0.0f, .loudness_db = -19.0f,
     .sections = {{
        {.chords = "1 4 1 7 1 4 7 1", .parts = L | B | A | P | D, .melody = M::Verse, .theme = 1, .drums = 1},
        {.chords = "4 4 1 1 7 7 5m 5m", .parts = L | H | B | A | P | D, .melody = M::Verse, .theme = 2},
        {.chords = "1 4 1 7 1 4 7 1", .parts = L | H | B | A | P | D, .melody = M::Verse, .theme = 1},
     }}, .section_count = 3, .ending_bars = 2},

    // Cut-scene loop before stages 2 and 4: uneasy and expectant, F minor.
    {.file = "demo24.ogg", .loop = true, .bpm = 112, .tonic = 53, .mode = Mode::Minor, .beats_per_bar = 4, .seed = 1003,
     .lead = p::bell_lead, .harmony = p::flute_lead, .bass = p::fm_bass, .arp = p::pulse_pluck, .pad = p::pwm_pad, .chip = p::chip_chord,
     .kit = p::soft_kit, .groove = Groove::Pop, .bass_style = BassStyle::Long, .arp_style = ArpStyle::Broken8,
     .lead_center = 72, .harmony_steps = -2, .reverb = 1.0f, .delay = 0.9f, .duck = 0.1f, .loudness_db = -19.0f,
     .sections = {{
        {.chords = "1 6 7 1 1 6 4 5M", .parts = L | B | A | P | D, .melody = M::Long, .theme = 1, .drums = 1},
        {.chords = "4 5 1 6 4 5 5M 5M", .parts = L | B | A | P | D, .melody = M::Verse, .theme = 2},
        {.chords = "1 6 7 1 1 6 4 5M", .parts = L | H | B | A | P | D, .melody = M::Long, .theme = 1},
     }}, .section_count = 3, .ending_bars = 0},

    // Opening, first pages: a slow rise out of the dark, E minor.
    {.file = "op01.ogg", .loop = false, .bpm = 90, .tonic = 52, .mode = Mode::Minor, .beats_per_bar = 4, .seed = 1101,
     .lead = p::flute_lead, .harmony = p::bell_pluck, .bass = p::sub_bass, .arp = p::glass_pluck, .pad = p::dark_pad, .chip = p::chip_chord,
     .kit = p::soft_kit, .groove = Groove::Ballad, .bass_style = BassStyle::Long, .arp_style = ArpStyle::Sparkle,
     .lead_center = 71, .harmony_steps = -2, .reverb = 1.0f, .delay = 0.8f, .duck = 0.0f, .loudness_db = -20.0f,
     .sections = {{
        {.chords = "1 6 4 5", .parts = A | P, .melody = M::None, .drums = 0},
        {.chords = "1 6 3 7 1 6 4 5", .parts = L | B | A | P | D, .melody = M::Long, .theme = 1, .drums = 1},
        {.chords = "6 7 1 1", .parts = L | H | B | A | P | D, .melody = M::Verse, .theme = 2},
     }}, .section_count = 3, .ending_bars = 2},

    // Opening, the flashing page: a short burst of alarm, E phrygian.
    {.file = "op02.ogg", .loop = false, .bpm = 140, .tonic = 52, .mode = Mode::Phrygian, .beats_per_bar = 4, .seed = 1102,
     .lead = p::dark_lead, .harmony = p::dark_lead, .bass = p::grit_bass, .arp = p::saw_pluck, .pad = p::dark_pad, .chip = p::chip_square,
     .kit = p::heavy_kit, .groove = Groove::DoubleTime, .bass_style = BassStyle::Pulse16, .arp_style = ArpStyle::Up16,
     .lead_center = 68, .harmony_steps = -7, .reverb = 0.8f, .delay = 0.5f, .duck = 0.2f, .loudness_db = -17.0f,
     .sections = {{
        {.chords = "1 2 1 2", .parts = L | H | B | A | P | C | D, .melody = M::Tune, .theme = 1, .drums = 3,
         .tune = "1:2 1:2 2:4 1:2 1:2 7,:4 2:2 2:2 3:4 2:2 1:2 7,:4 5:4 4:4 3:4 2:4 1:4 2:4 3:4 2:4"},
     }}, .section_count = 1, .ending_bars = 1},

    // Title and transformation: the heroine's theme, C major.
    {.file = "op03.ogg", .loop = false, .bpm = 144, .tonic = 60, .mode = Mode::Major, .beats_per_bar = 4, .seed = 1103,
     .lead = p::super_lead, .harmony = p::square_lead, .bass = p::pulse_bass, .arp = p::pulse_pluck, .pad = p::saw_pad, .chip = p::chip_chord,
     .kit = p::punch_kit, .groove = Groove::Rock, .bass_style = BassStyle::Octave8, .arp_style = ArpStyle::Up16,
     .lead_center = 74, .harmony_steps = -2, .reverb = 0.8f, .delay = 0.6f, .duck = 0.2f, .loudness_db = -16.5f,
     .sections = {{
        {.chords = "4 5", .parts = L | H | B | P | D, .melody = M::Tune, .theme = 1, .drums = 2,
         .tune = "1:2 2:2 3:2 4:2 6:4 4:4 5:2 6:2 7:2 1':2 2':8"},
        {.chords = "1 5 6 4 1 5 4 5", .parts = L | B | A | P | D, .melody = M::Hook, .theme = 2},
        {.chords = "4 5 3 6 2 5 1 1", .parts = L | H | B | A | P | C | D, .melody = M::Hook, .theme = 3, .drums = 3},
     }}, .section_count = 3, .ending_bars = 2},

    // Opening interlude: a bright little jingle, G major.
    {.file = "opcm.ogg", .loop = false, .bpm = 152, .tonic = 55, .mode = Mode::Major, .beats_per_bar = 4, .seed = 1104,
     .lead = p::pulse_lead, .harmony = p::thin_lead, .bass = p::tri_bass, .arp = p::pulse_pluck, .pad = p::pwm_pad, .chip = p::chip_chord,
     .kit = p::chip_kit, .groove = Groove::Pop, .bass_style = BassStyle::Octave8, .arp_style = ArpStyle::Up16,
     .lead_center = 72, .harmony_steps = -2, .reverb = 0.7f, .delay = 0.6f, .duck = 0.1f, .loudness_db = -17.0f,
     .sections = {{
        {.chords = "1 4 5 1", .parts = L | H | B | A | C | D, .melody = M::Tune, .theme = 1,
         .tune = "1:2 3:2 5:2 1':4 5:2 6:2 5:2 4:4 6:2 1':2 6:4 4:4 5:2 7:2 2':2 5:2 7:4 5:4 1':4 5:2 3:2 1:8"},
     }}, .section_count = 1, .ending_bars = 1},

    // Stage clear: a short victory fanfare, E-flat major.
    {.file = "clear.ogg", .loop = false, .bpm = 132, .tonic = 63, .mode = Mode::Major, .beats_per_bar = 4, .seed = 1201,
     .lead = p::square_lead, .harmony = p::pulse_lead, .bass = p::tri_bass, .arp = p::pulse_pluck, .pad = p::saw_pad, .chip = p::chip_chord,
     .kit = p::chip_kit, .groove = Groove::Rock, .bass_style = BassStyle::Octave8, .arp_style = ArpStyle::Up16,
     .lead_center = 74, .harmony_steps = -2, .reverb = 0.8f, .delay = 0.3f, .duck = 0.0f, .loudness_db = -17.0f,
     .sections = {{
        {.chords = "1 b6/b7", .parts = L | H | B | P | D, .melody = M::Tune, .theme = 1, .drums = 1,
         .tune = "5,:2 1:2 3:2 5:4 3:2 5:4 b6:4 1':2 b6:2 b7:4 2':4"},
     }}, .section_count = 1, .ending_bars = 1},

    // Game over: sombre and short, D minor.
    {.file = "gameover.ogg", .loop = false, .bpm = 72, .tonic = 50, .mode = Mode::Minor, .beats_per_bar = 4, .seed = 1202,
     .lead = p::flute_lead, .harmony = p::bell_pluck, .bass = p::sub_bass, .arp = p::glass_pluck, .pad = p::string_pad, .chip = p::chip_chord,
     .kit = p::soft_kit, .groove = Groove::Ballad, .bass_style = BassStyle::Long, .arp_style = ArpStyle::Broken8,
     .lead_center = 64, .harmony_steps = -2, .reverb = 1.0f, .delay = 0.3f, .duck = 0.0f, .loudness_db = -20.0f,
     .sections = {{
        {.chords = "1 6/5M", .parts = L | B | P, .melody = M::Tune, .theme = 1, .drums = 0,
         .tune = "5:4 4:4 3:4 2:4 1:6 7,:2 #7,:8"},
     }}, .section_count = 1, .ending_bars = 2},

    // Ending: calm and warm, E major.
    {.file = "tkend.ogg", .loop = false, .bpm = 84, .tonic = 52, .mode = Mode::Major, .beats_per_bar = 4, .seed = 1301,
     .lead = p::flute_lead, .harmony = p::bell_lead, .bass = p::sub_bass, .arp = p::glass_pluck, .pad = p::string_pad, .chip = p::chip_chord,
     .kit = p::soft_kit, .groove = Groove::Ballad, .bass_style = BassStyle::Long, .arp_style = ArpStyle::Broken8,
     .lead_center = 71, .harmony_steps = -2, .reverb = 1.0f, .delay = 0.6f, .duck = 0.0f, .loudness_db = -20.0f,
     .sections = {{
        {.chords = "1 4", .parts = A | P, .melody = M::None, .drums = 0},
        {.chords = "1 5 6 3 4 1 4 5", .parts = L | B | A | P | D, .melody = M::Long, .theme = 1, .drums = 1},
        {.chords = "4 5 3 6 2 5 1 1", .parts = L | H | B | A | P | D, .melody = M::Long, .theme = 2, .drums = 1},
     }}, .section_count = 3, .ending_bars = 2},
}};
// clang-format on

}  // namespace

// Hands out a read-only view of the twenty TrackDefs in the order they are listed here. The view
// points straight at the file-scope constexpr array and copies no TrackDef. That array has static
// storage, so the span stays valid for the whole run of the program, and callers may keep it.
// Callers only see the tracks through this function, because the array sits in an unnamed
// namespace. Adding a track means raising the array's size of 20 together with the new entry, or
// the brace list will not compile.
std::span<const TrackDef> music_tracks() { return tracks; }

}  // namespace tav::assetgen::audio
