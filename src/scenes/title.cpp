// The title: an intro (fade from black, white flashes, the portrait sliding aside), then the menu
// pages. Input is ignored while the intro's flash is bright, and every press must be released
// before it acts again, so a button held from the previous screen never picks a menu line.
#include "scenes/title.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "persist/persist.h"
#include "platform/platform.h"
#include "platform/window_scale.h"
#include "present/text.h"
#include "scenes/closet.h"
#include "scenes/closet_cuts.h"
#include "scenes/menu_input.h"
#include "scenes/scene_pictures.h"
#include "scenes/scenes.h"
#include "scenes/title_cuts.h"
#include "scenes/training.h"
#include "persist/settings_files.h"
#include "services/glyph_text.h"
#include "services/input.h"
#include "services/comforts.h"
#include "services/key_binding.h"
#include "services/run_state.h"
#include "services/sound.h"
#include "stage/stage.h"

namespace tav {

// Starts on NORMAL. enter_title never resets it, so each visit to the level page opens on the
// level chosen last time.
int last_difficulty = 1;
// Zero-based: the game starts at stage practice_stage + 1. enter_title and
// reset_title_for_start_up put it back to 0.
std::int16_t practice_stage = 0;

namespace {

// The order of these names must match MainItem, because the cursor index selects the action in
// update_main_page.
constexpr std::array<const char*, 6> main_items{"START", "REPLAY", "PRACTICE", "CLOSET", "CONFIG", "END"};
enum MainItem : int { item_start, item_replay, item_practice, item_closet, item_config, item_end };
constexpr std::array<const char*, 4> level_names{"EASY", "NORMAL", "HARD", "INSANE"};

constexpr int title_music_set = 0;
constexpr int title_music_slot = 3;
constexpr int stage_frame_cap = 160;
// fade falls by 16 each frame from 511 and stops at -512. Its value picks the overlay in
// draw_fades.
constexpr int fade_start = 511, fade_end = -512, fade_step = 16;
constexpr int flash_step = 8, glint_step = 16;
constexpr int logo_glint_frame = 112, subtitle_glint_frame = 128;
constexpr int portrait_intro_x = 180, portrait_slide_max = 180, portrait_slide_step = 20;
constexpr int dim = 96;
constexpr int practice_hit_count = 50;
constexpr int logo_fade_step = 51;

// The config page: the control rows, then the volumes, the key binding and the window size below them.
enum ConfigRow : int { row_pad, row_keyboard, row_music, row_effects, row_keys, row_window, config_rows };
// Indexed by ConfigRow. It gives the y of each row's name, its value and the cursor.
constexpr std::array<int, config_rows> config_row_y{176, 240, 304, 336, 368, 400};
constexpr std::array<const char*, config_rows> config_row_names{"PAD", "KEYBOARD", "MUSIC", "EFFECTS", "KEYS", "WINDOW"};
// Indexed by window_scale_choice. draw_config_page checks that the choice is valid before it reads
// from here.
constexpr std::array<const char*, window_scale_max + 1> window_scale_names{"AUTO", "1X", "2X", "3X", "4X"};
constexpr int config_value_x = 352;

// The key-binding list: one row per input, then the row that restores the defaults.
constexpr std::array<const char*, bound_input_count> bound_input_names{
    "DOWN", "LEFT", "RIGHT", "UP", "FIRE", "WARP", "BUTTON 3", "BUTTON 4", "BUTTON 5", "BUTTON 6", "BUTTON 7", "BUTTON 8"};
// The extra row is DEFAULT KEYS, at index bound_input_count.
constexpr int keys_rows = bound_input_count + 1;
constexpr int keys_top_y = 44, keys_row_px = 26, keys_name_x = 64, keys_key_x = 264;

// Each helper picks a cut of a loaded sheet with cut_of. The logo is cut 0 and the subtitle cut 1
// of the same sheet, and `white` switches to the white sheet used for the glints.
struct TitlePictures {
  std::array<LoadedPicture, title_cuts::pictures.size()> title;
  std::array<LoadedPicture, closet_cuts::pictures.size()> closet;

  int logo(bool white) const { return cut_of(title[white ? title_cuts::white_logo_sheet : title_cuts::logo_sheet], 0); }
  int subtitle(bool white) const {
    return cut_of(title[white ? title_cuts::white_logo_sheet : title_cuts::logo_sheet], 1);
  }
  int portrait(int i) const { return cut_of(title[title_cuts::portrait_sheet], i); }
  int caption(int i) const { return cut_of(title[title_cuts::caption_sheet_picture], i); }
  ClosetPictures closet_pictures() const {
    return {closet[closet_cuts::backdrop].whole, closet[closet_cuts::selection_frame].whole};
  }
};

// One value per visit: enter_title replaces it whole, so cursors, pages and intro timers never
// carry over from an earlier visit.
struct TitleState {
  int page = page_main;
  int main_cursor = 0;
  int level_cursor = 0;
  int replay_selection = 0;
  int replay_top = 0;
  int config_cursor = 0;
  int control_choice = 0;  // pad (0) or keyboard (1): the row of the two the cursor last stood on
  bool keys_open = false;  // the key-binding list is shown over the config page
  int keys_cursor = 0;
  bool waiting_for_key = false;
  int logo_alpha = 255;    // the logo gives way to the inner pages' text
  int idle = 0;
  int frame = 0;  // the intro clock: 0..160, main page only
  // The fade starts at 511, which draws the full black overlay (alpha 255) on the first frame.
  int fade = fade_start;
  int flash = 0;
  int slide = 0;
  int logo_glint = 0;
  int subtitle_glint = 0;
  bool leave = false;
};

// File-scope state shared by the update, draw and input functions below; each frame reads and
// changes it in place.
TitleState title;
TitlePictures pictures;

// ---- pictures ------------------------------------------------------------------------------------

void load_title_pictures() {
  // The caption sheet belongs to the graphics catalogue too; the title cuts two more strips of it.
  for (std::size_t i = 0; i < title_cuts::pictures.size(); ++i)
    if (i != title_cuts::logo_picture) pictures.title[i] = load_scene_picture(title_cuts::pictures[i]);
  // The closet's pictures load with the title's, so the closet page can draw at once. leave_title
  // releases both sets.
  for (std::size_t i = 0; i < closet_cuts::pictures.size(); ++i)
    pictures.closet[i] = load_scene_picture(closet_cuts::pictures[i]);
}

void release_title_pictures() {
  for (LoadedPicture& p : pictures.title) release_scene_picture(p);
  for (LoadedPicture& p : pictures.closet) release_scene_picture(p);
}

// ---- leaving and page changes --------------------------------------------------------------------

void go_to_main_page() {
  title.page = page_main;
  title.main_cursor = 0;
}

// Demo runs at difficulty 1 from stage 1, playing the sample replay.
void start_demo() {
  difficulty = 1;
  stage = 1;
  play_mode = Demo;
  load_replay(sample_replay_path());
  title.leave = true;
}

void quit_from_title() {
  // stage 0 together with quit_requested and stage_over tells the caller there is no stage to run.
  quit_requested = 1;
  run_state.stage_over = 1;
  stage = 0;
  title.leave = true;
}

void reset_idle() { title.idle = 0; }

// ---- pages ---------------------------------------------------------------------------------------

void update_main_page(const MenuPresses& p) {
  if (p.up || p.down) {
    // Adding 5 mod 6 steps up and adding 7 steps down, and both wrap: up from START (0) gives END
    // (5). If up and down come together, up wins.
    title.main_cursor = (title.main_cursor + (p.up ? 5 : 7)) % 6;
    play_effect(sound_cursor);
    reset_idle();
  }
  // idle only grows on the main page and any cursor move or confirm clears it, so the demo starts
  // after idle_demo_frames frames without a press.
  if (title.idle >= idle_demo_frames) {
    // Without a sample replay there is no game to show: the title waits on rather than playing
    // a record of nothing but padding.
    if (sample_replay_present()) {
      start_demo();
      return;
    }
    // Clearing idle here makes the check wait a full idle period again, rather than firing every
    // frame while no sample replay exists.
    reset_idle();
  }
  if (!p.confirm) return;
  play_effect(sound_decide);
  reset_idle();
  switch (title.main_cursor) {
    case item_start:
    case item_replay:
    case item_practice:
      stage = 1;
      // The mode is chosen now, but the level page decides what happens next.
      play_mode = title.main_cursor == item_start ? Normal : title.main_cursor == item_replay ? Replay : Practice;
      title.page = page_level;
      title.level_cursor = last_difficulty;
      break;
    case item_closet:
      title.page = page_closet;
      enter_closet();
      break;
    case item_config:
      title.page = page_config;
      break;
    case item_end:
      quit_from_title();
      break;
    default:
      break;
  }
}

void update_level_page(const MenuPresses& p) {
  if (p.up || p.down) {
    // Adding 3 mod 4 steps up, so up from EASY wraps to INSANE.
    title.level_cursor = (title.level_cursor + (p.up ? 3 : 5)) % 4;
    play_effect(sound_cursor);
  }
  // This runs every frame, not only on confirm, so backing out with cancel still keeps the level
  // the cursor rested on.
  difficulty = last_difficulty = title.level_cursor;
  if (p.confirm) {
    play_effect(sound_decide);
    stage = 1;
    switch (play_mode) {
      case Replay:
        list_replays();
        title.replay_selection = title.replay_top = 0;
        title.page = page_replay;
        break;
      case Practice:
        // A stage picked on a harder level may lie past this level's limit.
        practice_stage = static_cast<std::int16_t>(std::min<int>(practice_stage, progress.practice_limit[difficulty] - 1));
        title.page = page_practice;
        reset_training_menu();
        break;
      default:
        title.leave = true;
        break;
    }
  } else if (p.cancel) {
    play_effect(sound_decide);
    go_to_main_page();
  }
}

void update_practice_page(const MenuPresses& p) {
  // At least 1, so the stage wrap below stays in 0 to limit - 1 even when the level has no stage
  // open.
  int limit = std::max(1, progress.practice_limit[difficulty]);
  if (p.up || p.down) {  // the training room's rows below the stage
    training_move_row(p.up ? -1 : 1);
    play_effect(sound_cursor);
  }
  // Below the stage row, left and right change the training row's value. On the stage row they
  // step the stage and wrap: left from 0 gives limit - 1.
  if ((p.left || p.right) && training_row() > 0) {
    training_change_row(p.left ? -1 : 1);
    play_effect(sound_cursor);
  } else if (p.left || p.right) {
    int next = practice_stage + (p.left ? -1 : 1);
    if (next < 0) next = limit - 1;
    if (next > limit - 1) next = 0;
    practice_stage = static_cast<std::int16_t>(next);
    play_effect(sound_cursor);
  }
  if (p.confirm) {
    play_effect(sound_decide);
    // The game's stage numbers start at 1, while practice_stage starts at 0.
    stage = practice_stage + 1;
    play_mode = Practice;
    title.leave = true;
  } else if (p.cancel) {
    play_effect(sound_decide);
    go_to_main_page();
  }
}

void update_replay_page(const MenuPresses& p) {
  const int n = static_cast<int>(replay_list.size());
  if (n > 0 && (p.up || p.down)) {
    int& f = title.replay_selection;
    // Adding n keeps the sum positive before the mod: with n = 5, up from 0 gives (5 + 0 - 1) % 5
    // = 4.
    f = (n + f + (p.up ? -1 : 1)) % n;
    // These two lines keep the selection inside the replay_rows_visible window: a move below it
    // makes it the last visible row, and a move above it makes it the top row.
    if (f >= title.replay_top + replay_rows_visible) title.replay_top = f - (replay_rows_visible - 1);
    if (f < title.replay_top) title.replay_top = f;
    play_effect(sound_decide);
  }
  if (p.confirm) {
    play_effect(sound_decide);
    if (n > 0) {
      // The path comes from the current difficulty and the chosen entry's name.
      load_replay(listed_replay_path(difficulty, replay_list[title.replay_selection].name));
      title.leave = true;
    } else {
      // With an empty list, confirm drops back to Normal play from stage 1 and returns to the main
      // page.
      play_mode = Normal;
      stage = 1;
      go_to_main_page();
    }
  } else if (p.cancel) {
    play_effect(sound_decide);
    go_to_main_page();
  }
}

void change_volume(int& volume, int by) {
  // Clamped to 0..full_volume_setting, then applied and saved on every step, so nothing is lost if
  // the page is left at once.
  volume = std::clamp(volume + by, 0, full_volume_setting);
  apply_volumes();
  write_volumes();
}

// Left and right step through AUTO and the multiples this desktop has room for; a larger choice
// kept from a larger desktop stays until the player steps down from it.
void change_window_scale(int by) {
  int largest = largest_window_scale_here();
  // The choice is capped to this desktop's largest before stepping. Kept 4 with a largest of 2:
  // right gives 3, clamped to 2, which is a move the wrong way and is refused, so 4 stays. Left
  // gives 1 and is taken.
  int next = std::clamp(std::min(window_scale_choice, largest) + by, window_scale_auto, largest);
  // Only a step in the pressed direction is applied, so a refused or zero step neither resizes the
  // window nor writes the setting.
  if ((next - window_scale_choice) * by <= 0) return;
  window_scale_choice = next;
  SetWindowScale(window_scale_choice);
  write_window_scale();
}

void update_keys_list(const MenuPresses& p) {
  if (title.waiting_for_key) {
    // 0 means no key this frame. A key that cannot be bound is ignored and the list keeps waiting.
    int code = ReadKeyPress();
    if (code == 0 || !key_can_be_bound(code)) return;
    bind_key(key_binding, title.keys_cursor, code);
    apply_key_binding();
    write_key_binding();
    title.waiting_for_key = false;
    set_menu_latches(read_screen_input());  // the new key, still held, must not act at once
    play_effect(sound_decide);
    return;
  }
  if (p.up || p.down) {
    // Adding keys_rows - 1 steps up and wraps from the first input to DEFAULT KEYS.
    title.keys_cursor = (title.keys_cursor + (p.up ? keys_rows - 1 : 1)) % keys_rows;
    play_effect(sound_cursor);
  }
  if (p.confirm) {
    play_effect(sound_decide);
    // The last row restores every input at once and saves it.
    if (title.keys_cursor == bound_input_count) {
      key_binding = default_key_binding;
      apply_key_binding();
      write_key_binding();
    } else {
      ReadKeyPress();  // forget keys pressed before the question
      title.waiting_for_key = true;
    }
  } else if (p.cancel) {
    play_effect(sound_decide);
    title.keys_open = false;
  }
}

void update_config_page(const MenuPresses& p) {
  // While the key list is open, it takes all input; its cancel closes only the list, not the
  // config page.
  if (title.keys_open) return update_keys_list(p);
  int& c = title.config_cursor;
  if (p.up || p.down) {
    c = (c + (p.up ? config_rows - 1 : 1)) % config_rows;
    // Simply moving onto the pad or keyboard row chooses it. The choice is saved when the page is
    // left.
    if (c == row_pad || c == row_keyboard) title.control_choice = c;
    play_effect(sound_cursor);
  }
  if ((p.left || p.right) && (c == row_music || c == row_effects)) {
    change_volume(c == row_music ? music_volume : effect_volume, p.left ? -1 : 1);
    play_effect(sound_cursor);  // heard at the new effect volume
  }
  if ((p.left || p.right) && c == row_window) {
    change_window_scale(p.left ? -1 : 1);
    play_effect(sound_cursor);
  }
  if (p.confirm && c == row_keys) {
    play_effect(sound_decide);
    title.keys_open = true;
    title.keys_cursor = 0;
    return;
  }
  // Fire leaves from the two control rows only: on a volume row it would throw the player out of
  // the page they are adjusting.
  if (p.cancel || (p.confirm && (c == row_pad || c == row_keyboard))) {
    play_effect(sound_decide);
    // 0 means pad and keys, 1 means keys only, the same values enter_title reads back.
    progress.keyboard_only = static_cast<std::int16_t>(title.control_choice);
    write_keyboard_only();
    go_to_main_page();
  }
}

void update_page(const MenuPresses& p) {
  switch (title.page) {
    case page_main:
      update_main_page(p);
      break;
    case page_level:
      update_level_page(p);
      break;
    case page_practice:
      update_practice_page(p);
      break;
    case page_replay:
      update_replay_page(p);
      break;
    case page_closet:
      // update_closet returns true when the closet is to be left.
      if (update_closet(p)) go_to_main_page();
      break;
    case page_config:
      update_config_page(p);
      break;
    default:
      break;
  }
}

// ---- drawing -------------------------------------------------------------------------------------

// The inner pages write where the logo and its subtitle stand: the logo fades out while they show
// and back in on the main page.
void draw_backdrop_and_logo() {
  DrawImage(0, 0, pictures.title[title_cuts::backdrop].whole, 1);
  // The alpha moves 51 per frame toward its target, so the logo fades from 255 to 0 in 5 frames.
  int target = title.page == page_main ? 255 : 0;
  title.logo_alpha = title.logo_alpha < target ? std::min(target, title.logo_alpha + logo_fade_step)
                                               : std::max(target, title.logo_alpha - logo_fade_step);
  if (title.logo_alpha == 0) return;
  // At full opacity blending is switched off. It is reset after the two draws so later images are
  // not affected.
  SetBlendMode(title.logo_alpha < 255 ? blend_alpha : blend_none, title.logo_alpha);
  DrawImage(title_cuts::logo_x, title_cuts::logo_y, pictures.logo(false), 1);
  DrawImage(title_cuts::subtitle_x, title_cuts::subtitle_y, pictures.subtitle(false), 1);
  SetBlendMode(blend_none, 0);
}

void draw_main_menu() {
  // Items stand 24 px apart from y 276. The cursor sits 16 px left of the names, on the current
  // row.
  for (int i = 0; i < static_cast<int>(main_items.size()); ++i) draw_text(100, 276 + 24 * i, main_items[i]);
  draw_text(84, 276 + 24 * title.main_cursor, ">");
}

void draw_main_page() {
  // During the intro the first portrait shows until the fade passes below -255; then the second
  // one slides right by slide px.
  if (title.frame <= intro_last_frame) {
    if (title.fade < -255)
      DrawImage(portrait_intro_x + title.slide, 0, pictures.portrait(1), 1);
    else
      DrawImage(portrait_intro_x, 0, pictures.portrait(0), 1);
    return;
  }
  // After the intro the portrait rests at its full slide, x 360.
  DrawImage(portrait_intro_x + portrait_slide_max, 0, pictures.portrait(1), 1);
  draw_main_menu();
}

// ---- hints ---------------------------------------------------------------------------------------

// Two lines for each hint strip, naming the keys as they are bound now.
using HintLines = std::array<std::string, 2>;

HintLines play_controls_hint() {
  return {movement_label() + ": MOVE   P: PAUSE", "WARP: JUMP TO YOUR GHOST"};
}

HintLines fire_and_warp_hint() {
  return {input_label(bound_fire) + ": FIRE, DECIDE", input_label(bound_warp) + ": WARP, BACK"};
}

HintLines config_row_hint() {
  const std::string fire = input_label(bound_fire), warp = input_label(bound_warp);
  switch (title.config_cursor) {
    case row_pad: return {fire + ": USE PAD AND KEYS", warp + ": KEEP, LEAVE"};
    case row_keyboard: return {fire + ": USE KEYS ONLY", warp + ": KEEP, LEAVE"};
    case row_music:
    case row_effects: return {direction_pair_label(bound_left, bound_right) + ": VOLUME", warp + ": LEAVE"};
    case row_window: return {direction_pair_label(bound_left, bound_right) + ": WINDOW SIZE", warp + ": LEAVE"};
    default: return {fire + ": CHANGE KEYS", warp + ": LEAVE"};
  }
}

HintLines keys_list_hint() {
  if (title.waiting_for_key) return {"PRESS THE NEW KEY", ""};
  const std::string fire = input_label(bound_fire), warp = input_label(bound_warp);
  if (title.keys_cursor == bound_input_count) return {fire + ": DEFAULT KEYS", warp + ": BACK"};
  return {fire + ": CHANGE THIS KEY", warp + ": BACK"};
}

// The left strip says what this page's keys do; the right one teaches the controls of play, except
// on the config page, where it says how to move between the rows.
std::array<HintLines, 2> page_hints() {
  // Outside the config page both strips come from fixed key hints. On it, the left strip follows
  // the row under the cursor or the key list.
  if (title.page != page_config) return {fire_and_warp_hint(), play_controls_hint()};
  const HintLines rows{direction_pair_label(bound_up, bound_down) + ": CHOOSE A ROW",
                       title.keys_open ? "A KEY IN USE SWAPS PLACES" : ""};
  return {title.keys_open ? keys_list_hint() : config_row_hint(), rows};
}

void draw_inner_page_frame() {
  SetDrawBrightness(dim, dim, dim);
  DrawImage(portrait_intro_x + portrait_slide_max, 0, pictures.portrait(1), 1);
  SetDrawBrightness(255, 255, 255);
  // The replay list's 29 rows reach the bottom of the screen.
  if (title.page == page_replay) return;
  DrawImage(title_cuts::hint_strip_x[0], title_cuts::hint_strip_y, pictures.caption(0), 1);
  DrawImage(title_cuts::hint_strip_x[1], title_cuts::hint_strip_y, pictures.caption(1), 1);
  const std::array<HintLines, 2> hints = page_hints();
  for (std::size_t i = 0; i < hints.size(); ++i) {
    const std::array<std::string_view, 2> lines{hints[i][0], hints[i][1]};
    // An empty second line is left out, so the box gets only the first line.
    const std::span<const std::string_view> shown(lines.data(), lines[1].empty() ? 1 : 2);
    draw_lines_in_box(shown, title_cuts::hint_text_box(static_cast<int>(i)), title_cuts::hint_text_max_scale);
  }
}

void draw_number_text(int x, int y, int value) { draw_text(x, y, std::to_string(value)); }

// The last digit centred at (302, 188), each further digit 24 pixels to its left.
void draw_practice_stage_number(int number) {
  // For 12: n = 2, '1' is drawn at x 268 and '2' at x 292, both at y 176.
  std::string digits = std::to_string(number);
  const int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) draw_text(302 - 10 - 24 * (n - 1 - i), 188 - 12, std::string(1, digits[i]));
}

void draw_config_page() {
  for (int i = 0; i < config_rows; ++i) draw_text(172, config_row_y[i], config_row_names[i]);
  draw_number_text(config_value_x, config_row_y[row_music], music_volume);
  draw_number_text(config_value_x, config_row_y[row_effects], effect_volume);
  // The control the game will read once the page is left.
  draw_text(config_value_x, config_row_y[title.control_choice == 1 ? row_keyboard : row_pad], "ON");
  // An invalid choice shows no name, so the names array is never read out of range.
  if (window_scale_choice_valid(window_scale_choice))
    draw_text(config_value_x, config_row_y[row_window], window_scale_names[window_scale_choice]);
  draw_text(156, config_row_y[title.config_cursor], ">");
}

void draw_keys_list() {
  draw_text(keys_name_x, keys_top_y - 36, "KEYS");
  for (int i = 0; i < keys_rows; ++i) {
    int y = keys_top_y + keys_row_px * i;
    if (i == bound_input_count) {
      draw_text(keys_name_x, y, "DEFAULT KEYS");
      continue;
    }
    draw_text(keys_name_x, y, bound_input_names[i]);
    if (title.waiting_for_key && title.keys_cursor == i)
      draw_text(keys_key_x, y, "PRESS A KEY");
    else
      draw_text(keys_key_x, y, key_name(key_binding[i]).value_or("?"));
  }
  draw_text(keys_name_x - 16, keys_top_y + keys_row_px * title.keys_cursor, ">");
}

void draw_inner_page() {
  switch (title.page) {
    case page_level:
      draw_text(156, 64, "LEVEL SELECTION");
      for (int i = 0; i < 4; ++i) draw_text(172, 128 + 64 * i, level_names[i]);
      // Rows stand 64 px apart from y 128, so 64 * (cursor + 2) puts the cursor on the row: EASY
      // (0) is at y 128.
      draw_text(156, 64 * (title.level_cursor + 2), ">");
      break;
    case page_practice:
      draw_text(172, 176, "STAGE");
      draw_practice_stage_number(practice_stage + 1);
      if (training_row() == 0) draw_text(156, 176, ">");
      draw_training_rows(practice_stage + 1);
      break;
    case page_replay: {
      const int n = static_cast<int>(replay_list.size());
      if (n == 0) {
        draw_text(16, 3, "NOTHING");
        break;
      }
      for (int i = title.replay_top; i < std::min(n, title.replay_top + replay_rows_visible); ++i)
        draw_text(40, 16 * (replay_list[i].index - title.replay_top) + 3, replay_list[i].name);
      draw_text(16, 16 * (title.replay_selection - title.replay_top) + 3, ">");
      break;
    }
    case page_closet:
      draw_closet(pictures.closet_pictures());
      break;
    case page_config:
      if (title.keys_open)
        draw_keys_list();
      else
        draw_config_page();
      break;
    default:
      break;
  }
}

void draw_full_screen(int blend, int amount, int r, int g, int b) {
  SetBlendMode(blend, amount);
  // Covers the whole 640 x 480 screen, then switches blending off again.
  DrawRectangle(0, 0, 640, 480, MakeColour(r, g, b), 1);
  SetBlendMode(blend_none, 0);
}

void draw_added(int x, int y, int handle, int strength) {
  // Additive drawing brightens what lies below by `strength`; this is how the white logo glints
  // are drawn.
  SetBlendMode(blend_add, strength);
  DrawImage(x, y, handle, 1);
  SetBlendMode(blend_none, 0);
}

// Glints, the fade in from black and the white bloom, the menu's opening flash.
void draw_fades() {
  if (title.logo_glint > 0) {
    draw_added(title_cuts::logo_x, title_cuts::logo_y, pictures.logo(true), title.logo_glint);
    // Each glint loses 16 per frame, so one starting at 255 lasts 16 frames.
    title.logo_glint = std::max(0, title.logo_glint - glint_step);
  }
  if (title.subtitle_glint > 0) {
    draw_added(title_cuts::subtitle_x, title_cuts::subtitle_y, pictures.subtitle(true), title.subtitle_glint);
    title.subtitle_glint = std::max(0, title.subtitle_glint - glint_step);
  }

  // Phases: from 511 to 256 black covers the screen with alpha fade - 256; from 255 to 0 nothing
  // is drawn; from -1 to -255 white rises; from -256 to -511 white falls back to 0.
  if (title.fade > 255) draw_full_screen(blend_alpha, title.fade - 256, 0, 0, 0);
  else if (title.fade <= -1 && title.fade >= -255) draw_full_screen(blend_add, -title.fade, 255, 255, 255);
  else if (title.fade <= -256 && title.fade >= -511) draw_full_screen(blend_add, title.fade + 511, 255, 255, 255);
  // 511 - 16k first drops below -510 at k = 64, where it is clamped to -512; from then on the
  // portrait slides.
  title.fade = std::max(fade_end, title.fade - fade_step);
  // 20 px per frame reaches the 180 px limit in 9 frames.
  if (title.fade < -510) title.slide = std::min(portrait_slide_max, title.slide + portrait_slide_step);

  if (title.flash > 0) {
    // The flash starts at 255 and loses 8 per frame. Input stays ignored while it is above 128,
    // that is for its first 16 frames.
    draw_full_screen(blend_add, title.flash, 255, 255, 255);
    // Drawn after the white so the portrait stays clear of the flash.
    DrawImage(portrait_intro_x + portrait_slide_max, 0, pictures.portrait(1), 1);
    // The menu reads through the flash too, as the portrait does.
    if (title.page == page_main && title.frame > intro_last_frame) draw_main_menu();
    title.flash = std::max(0, title.flash - flash_step);
  }
}

// ---- one frame -----------------------------------------------------------------------------------

MenuPresses read_title_input() {
  // Before the intro ends, only confirm is read. It jumps the clock to the intro's last frame and
  // acts on no page.
  if (title.frame < intro_last_frame) {
    MenuPresses p = read_menu_presses();
    if (p.confirm) title.frame = intro_last_frame;  // skips the intro; the press is used up
    return {};
  }
  // On the frame equal to intro_last_frame no press is read at all. After it, presses count only
  // once the flash has dimmed to 128.
  if (title.frame > intro_last_frame && title.flash <= 128) return read_menu_presses();
  return {};
}

void run_title_frame() {
  MenuPresses presses = read_title_input();
  update_page(presses);
  // Once leaving, the frame draws nothing and end_frame is not called.
  if (title.leave) return;

  draw_backdrop_and_logo();
  if (title.page == page_main) {
    title.idle = std::min(idle_demo_frames, title.idle + 1);
    draw_main_page();
    // The frame only rises and stops at 160, so each of these triggers fires at most once per
    // visit.
    if (title.frame == intro_last_frame + 1) title.flash = 255;
    if (title.frame == logo_glint_frame) title.logo_glint = 255;
    if (title.frame == subtitle_glint_frame) title.subtitle_glint = 255;
    title.frame = std::min(stage_frame_cap, title.frame + 1);
  } else {
    draw_inner_page_frame();
    draw_inner_page();
  }
  draw_fades();

  // Leaving by end_frame failing, the window closing or Escape all take the same quit path as END.
  if (end_frame() < 0 || window_closed || IsKeyDown(key_escape)) {
    quit_from_title();
    return;
  }
  // Space resets the mode to Normal at stage 1 and backs out of the level, practice and replay
  // pages. The other pages stay as they are.
  if (IsKeyDown(key_space)) {
    stage = 1;
    play_mode = Normal;
    if (title.page == page_level || title.page == page_practice || title.page == page_replay) go_to_main_page();
  }
  // The stage stays still behind the title.
  stage_clock.scroll_distance = stage_clock.scroll_fraction = 0;
  stage_clock.far_layer_fraction = stage_clock.near_layer_fraction = stage_clock.ground_fraction = 0;
  enemy_field.boss_phase = 10;
  enemy_field.field_clear_timer = 0;
}

void enter_title() {
  run_state.hit_count = 0;
  run_state.game_result = 0;
  run_state.stage_over = 0;
  setup_stage_images(0);
  load_title_pictures();
  costume_new = {-1, -1};
  // A fresh state every visit: page, cursors, fade and flash start over.
  title = TitleState{};
  // The config cursor starts on the saved control row, and that row is shown as ON.
  title.config_cursor = title.control_choice = progress.keyboard_only != 0 ? 1 : 0;
  select_music_set(title_music_set);
  play_music_slot(title_music_slot);
  practice_stage = 0;
}

void leave_title() {
  // Practice runs start with a hit count of 50; other modes keep the 0 set by enter_title.
  if (play_mode == Practice) run_state.hit_count = practice_hit_count;
  release_title_pictures();
}

}  // namespace

void reset_title_for_start_up() {
  practice_stage = 0;
  // The latches take whatever is held at start-up, so it does not count as a press on the first
  // title frame.
  set_menu_latches(read_screen_input());
}

// Blocks until a page sets leave. The mode, stage and difficulty chosen here are what it hands
// back through the globals.
void run_title() {
  enter_title();
  while (!title.leave) run_title_frame();
  leave_title();
}

}  // namespace tav
