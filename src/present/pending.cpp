// Placeholders for presentation-module names other modules already use; the owner replaces them.
#include "present/present.h"

namespace tav {

std::uint8_t dialogue_flag_a = 0;
std::uint8_t dialogue_flag_b = 0;

}  // namespace tav
