// Rhythm patterns the composer draws from, one bar each, written as strings of sixteenth
// notes: 'x' starts a note (or hits a drum), '-' holds it, '.' is silence; 'o' in a hat line
// is an open hat. Melody rhythms are grouped by how busy they are.
#pragma once

#include <array>
#include <string_view>

namespace tav::assetgen::audio {

// Melody rhythms for 4/4 bars.
inline constexpr std::array<std::string_view, 7> rhythm_calm{{
    "x-------x-------", "x-----x-x-------", "x-----------x---", "x-------x---x---",
    "x---x---x-------", "x-----x---x-----", "x-------x-----x-",
}};
inline constexpr std::array<std::string_view, 10> rhythm_verse{{
    "x-x-x---x---x---", "x---x-x-x-------", "x-----x-x---x---", "x---x---x-x-x---",
    "..x-x-x-x---x---", "x-x---x-x---x-x-", "x---x-x---x-x---", "x-----x---x-x---",
    "x-x-x-x-x-------", "x--x--x-x---x---",
}};
inline constexpr std::array<std::string_view, 10> rhythm_hook{{
    "x-x-x-x-x-x-x---", "x-xxx-x-x-x-x---", "x--x--x-x--x--x-", "x-x--x--x-x-x---",
    "x-x-x-xxx---x---", "..x-x-x-x-x-x-x-", "x--x--x---x-x-x-", "xx-xx-x-x-x-x---",
    "x-x-x--x--x-x-x-", "x--x--x-x-x-xx--",
}};
inline constexpr std::array<std::string_view, 7> rhythm_cadence{{
    "x-x-x-----------", "x---x-----------", "x---------------", "x-x-x-x-x-------",
    "..x-x-x---------", "x-----x---------", "x--x--x---------",
}};

// Melody rhythms for 3/4 bars (twelve sixteenths).
inline constexpr std::array<std::string_view, 5> rhythm_waltz{{
    "x-----x-----", "x-------x---", "x---x---x---", "x-----x---x-", "x---x-x-x---",
}};
inline constexpr std::array<std::string_view, 3> rhythm_waltz_cadence{{
    "x---x-------", "x-----------", "x-x-x-------",
}};

struct GrooveLines {
    std::string_view kick, snare, hat;
};

// One bar per groove, indexed by Groove. Waltz is a 3/4 bar.
inline constexpr std::array<GrooveLines, 10> groove_lines{{
    {"x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x."},  // Rock
    {"x...x...x...x...", "....x.......x...", "x.o.x.o.x.o.x.o."},  // FourFloor
    {"x.........x..x..", "....x..x.x..x...", "x.x.x.x.x.x.x.x."},  // Breakbeat
    {"x.....x...x.....", "........x.......", "x.x.x.x.x.x.x.x."},  // HalfTime
    {"x.......x.......", "x..xx.x.x..xx.x.", "x...x...x...x..."},  // March
    {"x.xx..x.x.xx..x.", "....x.......x...", "x.x.x.x.x.x.x.x."},  // Gallop
    {"x.x...x.x.x...x.", "....x.......x...", "xxxxxxxxxxxxxxxx"},  // DoubleTime
    {"x..x..x.x.......", "....x.......x...", "x.x.x.x.x.x.x.x."},  // Pop
    {"x...........", "....x...x...", "x.x.x.x.x.x."},          // Waltz
    {"x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x."},  // Ballad
}};

}  // namespace tav::assetgen::audio
