#include "persist/settings_files.h"

#include <filesystem>
#include <sstream>
#include <string>

#include "persist/persist.h"
#include "persist/safe_file.h"
#include "platform/window_scale.h"
#include "services/comforts.h"
#include "services/key_binding.h"
#include "services/sound.h"

namespace tav {

namespace {

constexpr OptionName music_file = "music.dat";
constexpr OptionName effects_file = "effects.dat";
constexpr OptionName keys_file = "keys.dat";
constexpr OptionName window_file = "window.dat";

int read_volume(OptionName name) {
  std::optional<int> v = read_int_file(option_file(name));
  return v && *v >= 0 && *v <= full_volume_setting ? *v : full_volume_setting;
}

// Exactly twelve numbers and nothing else, together a valid binding; otherwise nothing.
std::optional<KeyBinding> read_binding(const std::string& path) {
  // Twelve short numbers; anything past the first few hundred bytes is not ours.
  char head[512] = {};
  const auto got = read_regular_file(path, std::as_writable_bytes(std::span(head, sizeof head - 1)));
  if (!got) return std::nullopt;
  std::istringstream text(std::string(head, *got));
  KeyBinding binding{};
  for (int& code : binding)
    if (!(text >> code)) return std::nullopt;
  std::string rest;
  if (text >> rest) return std::nullopt;
  if (!binding_is_valid(binding)) return std::nullopt;
  return binding;
}

}  // namespace

void read_settings() {
  music_volume = read_volume(music_file);
  effect_volume = read_volume(effects_file);
  key_binding = read_binding(option_file(keys_file)).value_or(default_key_binding);
  std::optional<int> scale = read_int_file(option_file(window_file));
  window_scale_choice = scale && window_scale_choice_valid(*scale) ? *scale : window_scale_auto;
}

void write_volumes() {
  write_int_file(option_file(music_file), music_volume);
  write_int_file(option_file(effects_file), effect_volume);
}

void write_window_scale() { write_int_file(option_file(window_file), window_scale_choice); }

void write_key_binding() {
  std::string text;
  for (int code : key_binding) text += std::to_string(code) + " ";
  text.back() = '\n';
  write_file_safely(option_file(keys_file), std::as_bytes(std::span<const char>(text.data(), text.size())));
}

}  // namespace tav

namespace tav {

void ensure_option_folder() {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::is_directory("Option", ec) || fs::is_directory("option", ec)) return;
  fs::create_directory("Option", ec);
  if (ec) return;
  // A link left dangling by the deleted folder points at the new one again; anything else
  // named "option" is left alone.
  if (!fs::exists(fs::symlink_status("option", ec))) fs::create_directory_symlink("Option", "option", ec);
}

}  // namespace tav
