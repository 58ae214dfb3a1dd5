#!/usr/bin/env bash
# Plays the built game as a player would: a real X window under Xvfb with a window manager, real
# key events from xdotool, and the game's own screenshots. Walks from the start-up question through
# the title into an easy game, fires, pauses, takes screenshots, switches to full screen and back,
# and quits with Escape. Every wait has a time limit; a failure says what was seen and keeps the
# pictures and logs.
#
# Usage: tests/x11_smoke.sh [BUILD_DIR]          (default: build/ beside this folder)
# SMOKE_CONFIRM_KEY names the key that confirms and fires (default z); give one the game does not
# know to watch the test fail.
set -uo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$repo/build}" 2>/dev/null && pwd) || { echo "x11 smoke: no build folder ${1:-$repo/build}"; exit 1; }
confirm=${SMOKE_CONFIRM_KEY:-z}
png_check=$repo/tests/x11_smoke_png.py
question_caption='フルスクリーンで起動しますか？'
started=$SECONDS

say() { printf 'x11 smoke [%3ds] %s\n' $((SECONDS - started)) "$*"; }

# The start-up question box draws its text with the X server's own fonts.
bash "$repo/scripts/deps.sh" xvfb xfonts-base xdotool openbox || { say "cannot install xvfb, xdotool and openbox"; exit 1; }
for tool in Xvfb xdotool openbox python3 timeout; do
  command -v "$tool" >/dev/null || { say "missing $tool"; exit 1; }
done
# The interpreter itself: a version manager's wrapper can cost a second on every call.
python=$(python3 -c 'import sys; print(sys.executable)') || { say "python3 does not run"; exit 1; }
for f in tavirna data/.baked Option replay; do
  [[ -e $build/$f ]] || { say "$build/$f is missing: build the game (with its baked data) first"; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/tavirna-x11-smoke.XXXXXX")
game=$work/game
mkdir -p "$game"
cp -a "$build/tavirna" "$build/data" "$build/Option" "$build/replay" "$game/"
ln -s Option "$game/option"
rm -f "$game/Option/keys.dat"  # the walk presses the default keys, whatever a player rebound in build/

xvfb_pid='' wm_pid='' game_pid=''
cleanup() {
  # Only what this script started, youngest first.
  for pid in $game_pid $wm_pid $xvfb_pid; do
    kill -0 "$pid" 2>/dev/null && kill "$pid" 2>/dev/null
  done
  for pid in $game_pid $wm_pid $xvfb_pid; do
    for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && kill -KILL "$pid" 2>/dev/null
  done
  wait 2>/dev/null
}
trap cleanup EXIT
trap 'say "stopped by a signal"; exit 124' INT TERM

fail() {
  say "FAIL: $*"
  say "pictures and logs kept in $work"
  if [[ -s $work/game.log ]]; then
    say "the game's last output:"
    tail -n 15 "$work/game.log" | sed 's/^/    /'
  fi
  exit 1
}

# wait_for SECONDS WHAT COMMAND...: polls COMMAND every 0.1 s until it succeeds.
wait_for() {
  local limit=$1 what=$2 deadline
  shift 2
  deadline=$((SECONDS + limit))
  until "$@"; do
    ((SECONDS < deadline)) || fail "waited ${limit}s for $what"
    sleep 0.1
  done
}

game_running() { [[ -n $game_pid ]] && kill -0 "$game_pid" 2>/dev/null; }
require_game() { game_running || fail "the game ended early, $1"; }

xdo() { timeout 5 xdotool "$@"; }

# A press a game that polls once a frame cannot miss.
press() {
  local k
  for k in "$@"; do
    require_game "before key $k"
    xdo keydown "$k" sleep 0.15 keyup "$k" || fail "xdotool could not press $k"
    sleep 0.1
  done
}

active_window_name() { xdo getactivewindow getwindowname 2>/dev/null; }

# The game window's size as WxH.
window_size() { xdo getwindowgeometry "$game_window" 2>/dev/null | awk '/Geometry:/ {print $2}'; }

game_has_focus() { [[ $(xdo getactivewindow 2>/dev/null) == "$game_window" ]]; }
focus_game() {
  game_has_focus && return
  xdo windowactivate --sync "$game_window" >/dev/null 2>&1
  wait_for 5 "the game window to take the keyboard focus" game_has_focus
}

# screenshot NAME: F12 until the game writes a new PNG (it watches the key only once it has
# loaded), kept as NAME.png.
screenshot_count() { find "$game/screenshots" -name '*.png' 2>/dev/null | wc -l; }
newest_screenshot() { find "$game/screenshots" -name '*.png' -printf '%T@ %p\n' | sort -n | tail -n 1 | cut -d' ' -f2-; }
screenshot() {
  local name=$1 before deadline=$((SECONDS + 15))
  before=$(screenshot_count)
  until (($(screenshot_count) > before)); do
    ((SECONDS < deadline)) || fail "F12 gave no screenshot '$name' in $game/screenshots within 15s"
    press F12
    for _ in {1..20}; do (($(screenshot_count) > before)) && break; sleep 0.1; done
  done
  cp "$(newest_screenshot)" "$work/$name.png"
}

# look NAME EXPECTATION ARGS...: the screenshot must match; prints what it shows either way.
look() {
  local name=$1 meaning=$2 report
  shift 2
  report=$("$python" "$png_check" "$work/$name.png" "$@") || { echo "$report"; fail "the $name screenshot does not show $meaning"; }
  say "$name: ${report#"$work/$name.png: "}"
}

# --- an X server on a free display, a window manager, the game ---------------------------------
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -ardelay 5000 >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
wait_for 10 "Xvfb to name its display" test -s "$work/display"
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY
say "Xvfb on $DISPLAY, work folder $work"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
wm_ready() { xdo get_desktop >/dev/null 2>&1; }
wait_for 10 "openbox to manage the screen" wm_ready

(cd "$game" && SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy exec ./tavirna) >"$work/game.log" 2>&1 &
game_pid=$!

question_shown() { [[ $(active_window_name) == "$question_caption" ]]; }
wait_for 15 "the start-up question box" question_shown
require_game "while asking the start-up question"
xdo key Escape || fail "xdotool could not answer the start-up question"  # No: start in a window
say "answered the start-up question (windowed)"

game_window=
find_game_window() { game_window=$(xdo search --onlyvisible --name '^Tavirna$' 2>/dev/null | head -n 1); [[ -n $game_window ]]; }
wait_for 10 "the game window 'Tavirna'" find_game_window
windowed_size=$(window_size)
[[ $windowed_size == 640x480 ]] || fail "the game window is $windowed_size, want 640x480"
focus_game

# --- from the logo to an easy game ---------------------------------------------------------------
# sees NAME ARGS...: whether screenshot NAME passes the checks; what it shows is left in $seen.
sees() {
  local name=$1
  shift
  seen=$("$python" "$png_check" "$work/$name.png" "$@")
  local status=$?
  echo "[$((SECONDS - started))s] $seen" >>"$work/looks.log"
  return $status
}

# walk_until SECONDS WHAT CHECK...: confirm, pressed every second or two, moves the game on (it
# ends the story and the stage's introduction, skips the title's intro, picks START) until a
# screenshot passes CHECK. A press is never sent once CHECK holds, so none is spent past it.
walk_until() {
  local limit=$1 what=$2 deadline presses=0
  shift 2
  deadline=$((SECONDS + limit))
  for ((n = 1; ; n++)); do
    screenshot "walk-$n"
    "$@" "walk-$n" && { say "$what after $presses presses of $confirm"; return; }
    ((SECONDS < deadline)) || fail "did not reach $what within ${limit}s ($presses presses of $confirm); the last screenshot: $seen"
    press "$confirm"
    ((presses++))
    sleep 0.5
  done
}

# The level page: white text on each of its lines, "LEVEL SELECTION" at (156, 64), then "EASY",
# "NORMAL", "HARD" and "INSANE" at x 172, 64 pixels apart from y 128.
level_page() {
  sees "$1" --region 156,64,456,88 --region 172,128,252,152 --region 172,192,292,216 --region 172,256,252,280 \
    --region 172,320,292,344 --min-white-percent 5 --max-white-percent 40
}
# A stage: the panel's warp gauge, full and cyan, from (496, 267) to (626, 275).
stage_running() { sees "$1" --pixel 500,271,0,255,255,60 --pixel 560,271,0,255,255,60 --pixel 620,271,0,255,255,60; }

sleep 2  # the boot logo, the loading and the logo screen take two or three seconds
walk_until 30 "the level page" level_page
press Up  # the level page opens on NORMAL; one up is EASY
screenshot level
# The white cursor ">" stands at x 156 in front of the chosen level's line, EASY at y 128.
look level "the cursor on EASY" --region 156,128,176,152 --min-white-percent 3
look level "NORMAL without the cursor" --region 156,192,176,216 --max-white-percent 1
walk_until 20 "a running stage" stage_running

# --- play: fire for a few seconds, a screenshot of the field, pause ----------------------------
xdo keydown "$confirm" || fail "xdotool could not hold $confirm"
sleep 4
require_game "while firing"
screenshot play
xdo keyup "$confirm"
look play "a lively play field" --region 0,0,480,480 --min-colours 40 --max-dark-percent 90
# The score, right-aligned on the panel at y 121, has a second digit once the shots have hit something.
look play "a score of ten or more, as shots that hit give" --region 586,120,616,144 --min-white-percent 5

press p
sleep 0.5
screenshot paused
look paused "the pause box's gold frame" --pixel 80,250,184,145,58,40 --pixel 240,172,184,145,58,40
require_game "after the pause"

# --- full screen and back ------------------------------------------------------------------------
# toggle_to SIZE WHAT: F11, then the window must become SIZE within five seconds.
toggle_to() {
  local want=$1 what=$2 deadline=$((SECONDS + 5))
  press F11
  until [[ $(window_size) == "$want" ]]; do
    ((SECONDS < deadline)) || fail "F11 did not $what: the window is $(window_size), want $want"
    sleep 0.1
  done
  say "F11: the window is $want"
  focus_game
}
toggle_to 800x600 "make the window fill the 800x600 screen"
toggle_to "$windowed_size" "bring the window back to its size"

# --- Escape ends the game ------------------------------------------------------------------------
xdo keydown Escape || fail "xdotool could not hold Escape"
ended() { ! game_running; }
wait_for 10 "Escape to end the game" ended
xdo keyup Escape 2>/dev/null
wait "$game_pid"
game_exit=$?
game_pid=''
[[ $game_exit -eq 0 ]] || fail "the game ended with exit code $game_exit, want 0"

say "Escape ended the game with exit code 0; passed in $((SECONDS - started)) s"
rm -rf "$work"
