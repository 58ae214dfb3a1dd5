// The autopilot: a player that sees only what is on screen (the ship, bullets, enemies, bosses and
// items) and picks one input word per frame: it keeps firing, dodges the nearest threats, lines up
// under targets, collects items and warps when cornered. Its own choices come from its own
// generator, seeded per run; the game's generator is never touched.
#pragma once

#include <cstdint>

namespace tav::companion {

void seed_autopilot(std::uint32_t seed);
// The input word for the next frame, from the world as it stands now.
int autopilot_input();

}  // namespace tav::companion
