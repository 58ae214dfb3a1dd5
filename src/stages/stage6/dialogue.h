// Stage 6's dialogue: one entry per line picture of the stage's dialogue sheet, in sheet order.
// Empty until the stage's commander is written.
#pragma once

#include <span>
#include <string_view>

#include "present/dialogue_voice.h"

namespace tav {

inline constexpr std::string_view stage6_commander = "";
inline constexpr std::span<const DialogueText> stage6_dialogue_text{};

}  // namespace tav
