// The keyboard's key for each input bit: the player may bind down, left, right, up, fire, warp
// and buttons 3 to 8 to any key the game can name, except the keys with fixed meanings
// (Escape, Space, P, Tab, F11, F12). Key numbers are those of IsKeyDown.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tav {

constexpr int bound_input_count = 12;
using KeyBinding = std::array<int, bound_input_count>;

// Cursor keys, Z, X, C, A, S, D, Q, W.
constexpr KeyBinding default_key_binding{208, 203, 205, 200, 44, 45, 46, 30, 31, 32, 16, 17};

extern KeyBinding key_binding;

// The key's name as the menus show it, or nothing for a key the game cannot name.
std::optional<std::string_view> key_name(int code);
bool key_can_be_bound(int code);
// Every key bindable and none used twice.
bool binding_is_valid(const KeyBinding& binding);
// Binds input i to the key; an input that had the key takes input i's old key instead.
void bind_key(KeyBinding& binding, int input, int code);
// Hands key_binding to the platform.
void apply_key_binding();

// The inputs by their place in the binding.
enum BoundInput : int { bound_down, bound_left, bound_right, bound_up, bound_fire, bound_warp };

// What the hints call an input: its key as bound, with the pad's button after it while a pad is
// plugged in and read ("Z", "Z/PAD A").
std::string input_label(int input);
// The four directions together: "ARROWS" for the cursor keys, else the four keys up, left, down,
// right ("W/A/S/D"), with "/D-PAD" while a pad is read.
std::string movement_label();
// Two directions of a menu's cursor: "UP/DOWN" or "LEFT/RIGHT" as bound ("W/S" for other keys).
std::string direction_pair_label(int first, int second);

}  // namespace tav
