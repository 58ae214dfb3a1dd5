// The screen cycle and the stage loop. The order of one stage frame lives in run_stage_frame and
// nowhere else; every step is one call into the module that owns it.
#include "shell/shell.h"

#include "bosses/bosses.h"
#include "bullets/bullets.h"
#include "objects/effects.h"
#include "objects/fixed_math.h"
#include "objects/object.h"
#include "persist/game_folders.h"
#include "persist/persist.h"
#include "persist/settings_files.h"
#include "platform/platform.h"
#include "player/player.h"
#include "player/shots_items.h"
#include "present/present.h"
#include "scenes/scenes.h"
#include "services/comforts.h"
#include "services/graphics.h"
#include "services/input.h"
#include "services/key_binding.h"
#include "shell/pause.h"
#include "shell/theatre.h"
#include "shell/training_room.h"
#include "services/sound.h"
#include "stage/ground_objects.h"
#include "stage/stage.h"
#include "stage/stage_profile.h"

namespace tav {

StageFrameWatch stage_frame_watch;

namespace {

constexpr int ship_start_y = 122880;            // 120 px below the centre
constexpr int companion_offset = 61440;         // 60 px
constexpr int companion_hidden_y = 307200;      // below the field: it hides while anything threatens
constexpr int companion_start_y = 245760;

bool leave_requested() { return IsKeyDown(key_escape) || window_closed || escape_request; }

}  // namespace

// Every list but the ship's, in the order the stage start and end both use.
void clear_stage_lists() {
  clear_list(bosses);
  clear_list(enemies);
  clear_all_shots();
  clear_list(bullets);
  clear_list(child_bullets);
  clear_list(effects);
  clear_list(items);
  clear_list(popups);
  clear_list(scenery);
  clear_list(bombs);
  clear_list(ground_objects);
}

namespace {

void move_companion() {
  const GameObject& ship = player_list.master;
  int tx = run_state.companion_x, ty = companion_hidden_y;
  if (enemy_field.quiet_frame == 1) {
    tx = ship.x + companion_offset;
    ty = ship.y - companion_offset;
  }
  run_state.companion_x += (tx - run_state.companion_x) / 32;
  run_state.companion_y += (ty - run_state.companion_y) / 32;
}

void count_boss_time_down() {
  if (enemy_field.boss_phase >= 1 && enemy_field.boss_phase <= 9 && boss_state.gauge_hp_max[0] + boss_state.gauge_hp_max[1] > 0 && run_state.clear_count == 0 &&
      boss_state.boss_count > 0 && enemy_field.boss_time > 0)
    enemy_field.boss_time -= 1;
}

// The last boss's shock ring costs every life at once, shield or not.
void test_shock_ring() {
  if (run_state.shock_ring_x >= 10000) return;
  run_state.shock_ring_radius = std::min(run_state.shock_ring_radius + 16, 2400);
  const GameObject& ship = player_list.master;
  long long px = (ship.x + 245760) / 1024, py = (ship.y + 245760) / 1024;
  long long dx = px - run_state.shock_ring_x, dy = py - run_state.shock_ring_y;
  if (dx * dx + dy * dy < static_cast<long long>(run_state.shock_ring_radius) * run_state.shock_ring_radius) {
    run_state.hit_count += 1;
    kill_player(10);
  }
}

void run_world_updates() {
  update_player();
  update_dialogue();
  enemy_field.quiet_frame = 1;
  update_bosses();
  update_enemies();
  update_shots();
  update_bullets(0);
  update_bullets(1);
  update_effects();
  update_items();
  update_ground_objects();
  update_labels(popups);
  if (stage_profile(stage).scenery_falls) update_labels(scenery);
  update_bombs();
  move_companion();
  count_boss_time_down();
  test_shock_ring();
}

void handle_stage_cleared() {
  const bool wins_costume = stage_profile(stage).clear_wins_costume;
  run_state.stage_over = 1;
  stage += 1;
  switch (play_mode) {
    case Normal:
      if (progress.furthest_stage[difficulty] < stage) {
        progress.furthest_stage[difficulty] = static_cast<std::int16_t>(stage);
        if (wins_costume) win_costume_item(0);
        if (stage > stage_count) win_costume_item(1);
      }
      if (stage > stage_count) {
        run_state.game_result = 2;
        stage = 0;
      }
      break;
    case Replay:
      if (stage > stage_count) {
        run_state.game_result = 2;
        stage = 0;
      }
      break;
    case Demo:
      if (stage > demo_last_stage) {
        run_state.game_result = 0;
        stage = 0;
      }
      break;
    case Practice:
      run_state.game_result = 1;
      stage = 0;
      break;
    default:
      break;
  }
}

// After a frame: leaving by key or window, stopping a playback, the clear sequence.
// Returns false when the frame loop must end at once.
bool handle_frame_end_rules() {
  if (IsKeyDown(key_escape) || IsKeyDown(key_space) || window_closed) {
    run_state.stage_over = 1;
    stage = 0;
    return false;
  }
  if (play_mode == Replay || play_mode == Demo) {
    if (read_screen_input() & input_button1) {
      if (playback_latch == 0) {
        playback_latch = 1;
        run_state.stage_over = 1;
        stage = 0;
        return false;
      }
    } else {
      playback_latch = 0;
    }
  }
  apply_clear_rules();
  return true;
}

// While a replay or the demo plays, the fast-forward key shows one frame in four; the others
// run in full and are only not shown.
int fast_forward_phase = 0;

bool frame_is_fast_forwarded() {
  if ((play_mode != Replay && play_mode != Demo) || !fast_forward_held()) {
    fast_forward_phase = 0;
    return false;
  }
  fast_forward_phase = (fast_forward_phase + 1) % fast_forward_frames;
  return fast_forward_phase != 0;
}

// The introduction of a stage; returns false when the game must end here.
bool run_stage_introduction() {
  if (play_mode == Replay) return true;
  auto aborted = [] { return window_closed || escape_request || skip_request; };
  int transform = run_cut_scene(stage);
  if (!aborted() && transform == 1) run_transformation();
  if (aborted()) {
    stage = 0;
    run_state.stage_over = 1;
    return false;
  }
  return true;
}

// A completed game closes the tale (scene 7), then shows the closing picture unless the player
// left the epilogue with Escape or Space.
void run_epilogue() {
  run_cut_scene(7);
  if (!leave_requested() && !skip_request) run_ending();
}

}  // namespace

void win_costume_item(int slot) {
  bool insane = difficulty == 3;
  int first = insane ? 16 : 4;
  int count = insane ? 4 : 12;
  int tries = insane ? 5 : 12;
  int c = first + mod(random(), count);
  for (int i = 0; i < tries; ++i) {
    if (progress.costume_owned[c] == 0) {
      progress.costume_owned[c] = 1;
      costume_new[slot] = static_cast<std::int16_t>(c);
      return;
    }
    c += 1;
    if (c >= first + count) c = first;
  }
}

void reset_run() {
  clear_list(player_list);
  reset_player_for_run();
  enemy_field.field_clear_timer = 0;
  enemy_field.bullet_clear_timer = 0;
  reset_boss_state();
  enemy_field.boss_phase = 10;
  replay_pos = replay_header_end;
  reset_presentation_for_run();
}

void reset_stage() {
  run_state.nearest_bullet_px = 640;
  run_state.companion_x = companion_offset;
  run_state.companion_y = companion_start_y;
  clear_stage_lists();
  reset_score_tint();
  field_half_w = 240;
  field_half_h = 240;
  reset_stage_clock();
  reset_presentation_for_stage();
  enemy_field = {};
  reset_boss_state();
  run_state.clear_count = 0;
  run_state.game_result = 0;
}

void start_stage_frames() {
  setup_stage_images(stage);
  select_music_set(stage);
  play_music_slot(0);
  start_stage_simulation();
}

void start_stage_simulation() {
  seed_random(1);
  extend_banner_pos = 483;
  run_state.shock_ring_x = run_state.shock_ring_y = 10000;
  run_state.shock_ring_radius = 0;
  reset_player_for_stage();
}

void apply_clear_rules() {
  if (run_state.clear_count > 240) player_state.invulnerable_timer = 10;
  if (run_state.clear_count > clear_sequence_frames) handle_stage_cleared();
}

void simulate_stage_frame() {
  run_state.nearest_bullet_px = 640;
  if (run_state.clear_count <= 250) {
    if (player_state.warp_timer > 0)
      update_player();  // the world is frozen while a warp runs
    else
      run_world_updates();
  }
  if (stage >= 1) draw_stage();
}

void enter_stage() {
  escape_request = 0;
  skip_request = 0;
  reset_dialogue_flags();
  fire_latch = 1;
  playback_latch = 1;  // the press that chose a replay is usually still held
  player_state.stage_frame = 0;
  run_state.stage_over = 0;
}

void run_stage_frame() {
  if (theatre_open() && !theatre_before_frame()) return;  // the theatre showed a held picture instead
  if (training_open() && !training_before_frame()) return;
  if (pause_requested()) {
    run_pause();  // no update runs and no input byte is taken while paused
    if (run_state.stage_over) return;
  }
  simulate_stage_frame();
  if (stage_frame_watch.frame_drawn) stage_frame_watch.frame_drawn();
  if (theatre_open()) theatre_frame_drawn();
  if (training_open()) training_frame_drawn();
  const bool shown = !frame_is_fast_forwarded() && !stage_frame_watch.unshown;
  if ((shown ? end_frame() : end_unshown_frame()) < 0) return;
  handle_frame_end_rules();
  if (theatre_open()) theatre_frame_done();
  if (stage_frame_watch.frame_done) stage_frame_watch.frame_done();
}

void end_stage() {
  clear_stage_lists();
  run_roulette();
}

namespace {

void play_stages() {
  while (stage > 0) {
    enter_stage();
    if (!run_stage_introduction()) return;
    reset_stage();
    start_stage_frames();
    begin_training();
    end_pause_request();
    pausing_allowed = true;
    while (run_state.stage_over == 0) run_stage_frame();
    pausing_allowed = false;
    end_training();
    if (window_closed) player_state.death_timer = 1;  // the frame end leaves the ship's part to the stage loop
    end_pause_request();
    end_stage();
    if (window_closed || escape_request) return;
  }
}

}  // namespace

void run_stage_loop() {
  open_theatre();
  play_stages();
  close_theatre();
}

void save_progress() {
  if (play_mode == Normal) {
    if (player_state.player_score > progress.high_score[difficulty] && (run_state.game_result == 1 || run_state.game_result == 2)) {
      progress.high_score[difficulty] = player_state.player_score;
      write_high_score(difficulty);
    }
    write_costume_files();
  }
  write_furthest_stage();
}

bool start_up() {
  SetWindowTitle("Tavirna");
  if (AskYesNo("FULL SCREEN GO", "フルスクリーンで起動しますか？") != 1) {
    SetWindowed(1);
    SetWindowResizable(1, 1);
  }
  theatre_enabled = true;  // replays and the demo are watched in the theatre
  SetKitLogFile(0);
  // The settings come first: the window opens at the size the player chose.
  read_settings();
  SetWindowScale(window_scale_choice);
  if (StartKit() != 0) return false;
  SetScreenMode(640, 480, 32, 60);
  show_boot_logo();
  SetTransparentColour(255, 0, 255);
  load_start_up_images();
  ensure_option_folder();
  remove_save_leftovers();
  restore_sample_replay();
  read_options();
  apply_key_binding();
  build_tables();
  int held = read_screen_input();
  fire_latch = (held & input_button1) ? 1 : 0;
  reset_title_for_start_up();
  difficulty = 1;
  set_sound_cooldowns();
  load_sound_effects();
  return true;
}

void run_shell() {
  while (quit_requested == 0 && escape_request == 0) {
    run_logo_screen();
    escape_request = 0;
    skip_request = 0;
    fire_latch = 1;
    play_mode = Normal;
    run_cut_scene(0);
    if (leave_requested()) return;
    empty_replay_list();
    escape_request = 0;
    skip_request = 0;
    fire_latch = 1;
    run_title();
    empty_replay_list();
    if (leave_requested()) return;
    seed_random(1);
    if (quit_requested) return;
    reset_run();
    if (stage > 0) run_stage_loop();
    if (leave_requested()) return;
    save_progress();
    if (run_state.game_result == 1) {
      run_results_screen(0);
    } else if (run_state.game_result == 2) {
      run_results_screen(play_mode == Normal ? 1 : 0);
      if (play_mode == Normal) run_epilogue();
    }
    if (leave_requested()) return;
  }
}

void shut_down() {
  release_images();
  select_music_set(100);
  DeleteAllSounds();
  EndKit();
}

}  // namespace tav
