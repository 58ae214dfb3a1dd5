/*
 * Names keys by their numbers, edits and checks bindings, and builds the hint labels the menus
 * show. key_binding holds the keys in use; bind_key swaps keys so an edit never leaves one key on
 * two inputs, binding_is_valid checks a whole binding, and apply_key_binding passes the array to
 * the platform. The labels read key_binding directly and add pad names only while keyboard_only is
 * off and pad 1's hats read without error.
 */
#include "services/key_binding.h"

#include <algorithm>

#include "platform/platform.h"
#include "services/run_state.h"

namespace tav {

KeyBinding key_binding = default_key_binding;

namespace {

struct KeyName {
  int code;
  std::string_view name;
};

// A code missing from this table, such as 84 to 86, has no name, so key_can_be_bound rejects it.
constexpr auto key_names = std::to_array<KeyName>({
    {1, "ESC"},      {2, "1"},       {3, "2"},       {4, "3"},       {5, "4"},        {6, "5"},
    {7, "6"},        {8, "7"},       {9, "8"},       {10, "9"},      {11, "0"},       {12, "-"},
    {13, "="},       {14, "BACKSPACE"}, {15, "TAB"}, {16, "Q"},      {17, "W"},       {18, "E"},
    {19, "R"},       {20, "T"},      {21, "Y"},      {22, "U"},      {23, "I"},       {24, "O"},
    {25, "P"},       {26, "["},      {27, "]"},      {28, "ENTER"},  {29, "LEFT CTRL"}, {30, "A"},
    {31, "S"},       {32, "D"},      {33, "F"},      {34, "G"},      {35, "H"},       {36, "J"},
    {37, "K"},       {38, "L"},      {39, ";"},      {40, "'"},      {41, "`"},       {42, "LEFT SHIFT"},
    {43, "\\"},      {44, "Z"},      {45, "X"},      {46, "C"},      {47, "V"},       {48, "B"},
    {49, "N"},       {50, "M"},      {51, ","},      {52, "."},      {53, "/"},       {54, "RIGHT SHIFT"},
    {55, "PAD *"},   {56, "LEFT ALT"}, {57, "SPACE"}, {58, "CAPS LOCK"}, {59, "F1"},  {60, "F2"},
    {61, "F3"},      {62, "F4"},     {63, "F5"},     {64, "F6"},     {65, "F7"},      {66, "F8"},
    {67, "F9"},      {68, "F10"},    {69, "NUM LOCK"}, {70, "SCROLL LOCK"}, {71, "PAD 7"}, {72, "PAD 8"},
    {73, "PAD 9"},   {74, "PAD -"},  {75, "PAD 4"},  {76, "PAD 5"},  {77, "PAD 6"},   {78, "PAD +"},
    {79, "PAD 1"},   {80, "PAD 2"},  {81, "PAD 3"},  {82, "PAD 0"},  {83, "PAD ."},   {87, "F11"},
    {88, "F12"},     {156, "PAD ENTER"}, {157, "RIGHT CTRL"}, {181, "PAD /"}, {184, "RIGHT ALT"}, {199, "HOME"},
    {200, "UP"},     {201, "PAGE UP"}, {203, "LEFT"}, {205, "RIGHT"}, {207, "END"},   {208, "DOWN"},
    {209, "PAGE DOWN"}, {210, "INSERT"}, {211, "DELETE"},
});

constexpr std::array<int, 6> fixed_keys{key_escape, key_space, key_p, key_tab, key_f11, key_f12};

// Buttons 1 to 8 as a game controller labels them.
constexpr std::array<std::string_view, 8> pad_button_names{"A", "B", "X", "Y", "LB", "RB", "BACK", "START"};

// Only ReadPadHats' return value matters here; the hat angles it fills are ignored.
bool pad_is_read() {
  int hats[4];
  return progress.keyboard_only == 0 && ReadPadHats(pad_1, hats) == 0;
}

// A key the table cannot name shows as "?".
std::string key_label(int input) { return std::string(key_name(key_binding[input]).value_or("?")); }

}  // namespace

std::optional<std::string_view> key_name(int code) {
  for (const KeyName& k : key_names)
    if (k.code == code) return k.name;
  return std::nullopt;
}

bool key_can_be_bound(int code) {
  return key_name(code).has_value() && std::find(fixed_keys.begin(), fixed_keys.end(), code) == fixed_keys.end();
}

bool binding_is_valid(const KeyBinding& binding) {
  for (int i = 0; i < bound_input_count; ++i) {
    if (!key_can_be_bound(binding[i])) return false;
    // Comparing each entry only with the earlier ones checks each pair once; the first repeat
    // fails the binding.
    for (int j = 0; j < i; ++j)
      if (binding[j] == binding[i]) return false;
  }
  return true;
}

void bind_key(KeyBinding& binding, int input, int code) {
  if (input < 0 || input >= bound_input_count || !key_can_be_bound(code)) return;
  // With fire on Z (44) and warp on X (45), binding fire to 45 first gives warp 44, then fire 45.
  // Rebinding an input to its own key changes nothing.
  for (int& other : binding)
    if (other == code) other = binding[input];
  binding[input] = code;
}

void apply_key_binding() { SetPadKeys(key_binding.data()); }

std::string input_label(int input) {
  if (input < 0 || input >= bound_input_count) return "?";
  std::string label = key_label(input);
  if (pad_is_read()) {
    // Inputs from bound_fire (4) on map to buttons 0 to 7, so fire shows "PAD A", warp "PAD B" and
    // input 11 "PAD START".
    if (input >= bound_fire)
      label += "/PAD " + std::string(pad_button_names[static_cast<std::size_t>(input - bound_fire)]);
    else
      label += "/D-PAD";
  }
  return label;
}

std::string movement_label() {
  // Only the four direction entries are compared with the defaults; the labels then go up, left,
  // down, right.
  const bool arrows = std::equal(key_binding.begin(), key_binding.begin() + 4, default_key_binding.begin());
  std::string label = arrows ? "ARROWS"
                             : key_label(bound_up) + "/" + key_label(bound_left) + "/" + key_label(bound_down) + "/" +
                                   key_label(bound_right);
  if (pad_is_read()) label += "/D-PAD";
  return label;
}

std::string direction_pair_label(int first, int second) {
  return key_label(first) + "/" + key_label(second);
}

}  // namespace tav
