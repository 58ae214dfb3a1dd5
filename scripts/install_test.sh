#!/usr/bin/env bash
# The game as a player installs it. Usage: scripts/install_test.sh [BUILD_DIR] (default build).
#  1. `cmake --install` into a staging folder (DESTDIR), then the installed game runs from there, from
#     another working folder with a fresh HOME, for a few hundred frames: its saves must appear in the
#     player's data home and nothing may change under the install. The installed companion must
#     find the installed data and play the sample replay as the build tree's companion does.
#  2. When the build tree holds the Debian package (scripts/package.sh): its files and dependencies.
#  3. With TAVIRNA_APT_TEST=1, as root: the package installed with apt, the game run from /usr, the
#     package removed again, leaving nothing behind.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "install test: $*" >&2
  exit 1
}
must_exist() { for f in "$@"; do [ -e "$f" ] || fail "missing $f"; done; }
# Every file under a folder with its size, time and mode: a run of the game must not change it.
snapshot() { (cd "$1" && find . -printf '%p %s %T@ %m %l\n' | sort); }

# Runs the game at $1 (an executable) from an empty folder with HOME=$3 (and the extra environment
# given after it) until it has shown 300 frames, then asks it to quit as the window manager would.
# Meanwhile it must hold a file of its data folder $2 open (the music streams from its file).
run_game() {
  local exe=$1 data=$2 home=$3
  shift 3
  local elsewhere=$work/elsewhere frames=$work/frames.log
  rm -rf "$elsewhere" "$frames"
  mkdir -p "$elsewhere" "$home"
  (cd "$elsewhere" && exec env -i PATH="$PATH" HOME="$home" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
     TAVIRNA_FRAME_LOG="$frames" "$@" "$exe") &
  local pid=$! count=0 reads_data=0
  for _ in $(seq 120); do
    sleep 0.5
    kill -0 "$pid" 2>/dev/null || fail "$exe ended early"
    for fd in /proc/"$pid"/fd/*; do
      [[ "$(readlink "$fd" 2>/dev/null)" == "$data"/* ]] && reads_data=1
    done
    count=$(wc -l <"$frames" 2>/dev/null || echo 0)
    [ "$count" -ge 300 ] && [ "$reads_data" = 1 ] && break
  done
  kill -TERM "$pid"
  local status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "$exe ended with status $status"
  echo "$exe ran $count frames"
  [ "$count" -ge 300 ] || fail "only $count frames in a minute"
  [ "$reads_data" = 1 ] || fail "$exe never opened a file of $data"
  [ -z "$(ls -A "$elsewhere")" ] || fail "the game wrote into its working folder: $(ls -A "$elsewhere")"
}

# The saves a first start leaves in $1, with the sample replay restored from the data folder $2.
check_saves() {
  local saves=$1 data=$2
  must_exist "$saves/Option" "$saves/screenshots" "$saves/replay/easy" "$saves/replay/normal" \
    "$saves/replay/hard" "$saves/replay/insane"
  [ "$(readlink "$saves/option")" = Option ] || fail "$saves/option does not point at Option"
  cmp -s "$saves/Option/mihon.rpy" "$data/mihon.rpy" || fail "the sample replay was not restored into $saves"
  echo "created in a fresh home:"
  (cd "$(dirname "$(dirname "$(dirname "$saves")")")" && find . -mindepth 1 | sort | sed 's/^/  /')
}

# ---- 1. cmake --install into a staging folder ---------------------------------------------------
stage=$work/stage
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
usr=$stage/usr
must_exist "$usr/games/tavirna" "$usr/games/tavirna-replay" "$usr/games/tavirna-render" \
  "$usr/share/games/tavirna/data/mihon.rpy" "$usr/share/games/tavirna/data/jiki.bmp" \
  "$usr/share/games/tavirna/data/2x/jiki.png" "$usr/share/applications/tavirna.desktop" "$usr/share/doc/tavirna/LICENSE" "$usr/share/doc/tavirna/README.md" \
  "$usr/share/doc/tavirna/copyright"
for size in 16 22 24 32 48 64 128 256; do must_exist "$usr/share/icons/hicolor/${size}x${size}/apps/tavirna.png"; done
[ ! -e "$usr/share/games/tavirna/data/.baked" ] || fail "the bake stamp was installed"
"$usr/games/tavirna" --version | grep -Eq '^tavirna [0-9]+\.[0-9]+\.[0-9]+' || fail "tavirna --version"
"$usr/games/tavirna-replay" --version | grep -Eq '^tavirna-replay [0-9]+\.[0-9]+\.[0-9]+' || fail "tavirna-replay --version"

before=$(snapshot "$stage")
run_game "$usr/games/tavirna" "$usr/share/games/tavirna/data" "$work/home"
check_saves "$work/home/.local/share/tavirna" "$usr/share/games/tavirna/data"
run_game "$usr/games/tavirna" "$usr/share/games/tavirna/data" "$work/home2" XDG_DATA_HOME="$work/xdg"
must_exist "$work/xdg/tavirna/Option/mihon.rpy"
[ ! -e "$work/home2/.local" ] || fail "saves went to ~/.local although XDG_DATA_HOME was set"

# The installed companion plays the installed sample replay as the build tree's does.
installed=$(cd "$work" && "$usr/games/tavirna-replay" run "$usr/share/games/tavirna/data/mihon.rpy" --difficulty normal --last-stage 2)
built=$("$build/tavirna-replay" run "$build/data/mihon.rpy" --difficulty normal --last-stage 2)
[ "$installed" = "$built" ] || fail "installed companion: $installed, build tree: $built"
echo "installed companion: $installed"
[ "$(snapshot "$stage")" = "$before" ] || fail "something under the install changed"
echo "nothing written under the install"

# ---- 2. the Debian package ----------------------------------------------------------------------
shopt -s nullglob
debs=("$build"/tavirna_*.deb)
[ ${#debs[@]} -gt 0 ] || {
  echo "no package in $build (scripts/package.sh makes one): package checks skipped"
  exit 0
}
deb=${debs[0]}
echo "$(basename "$deb"): $(du -h "$deb" | cut -f1)"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-mixer-2.0-0; do
  [[ "$depends" == *"$lib"* ]] || fail "the package does not depend on $lib"
done
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for f in ./usr/games/tavirna ./usr/games/tavirna-replay ./usr/games/tavirna-render \
  ./usr/share/games/tavirna/data/mihon.rpy ./usr/share/games/tavirna/data/font.dds ./usr/share/games/tavirna/data/2x/font.png \
  ./usr/share/applications/tavirna.desktop ./usr/share/icons/hicolor/48x48/apps/tavirna.png \
  ./usr/share/doc/tavirna/copyright; do
  grep -qxF "$f" <<<"$contents" || fail "the package lacks $f"
done
# Files only: the listing names the 2x folder too.
[ "$(grep -c '^./usr/share/games/tavirna/data/.*[^/]$' <<<"$contents")" -eq \
  "$(find "$build/data" -type f ! -name .baked | wc -l)" ] || fail "the package's data differs from the build's"

# ---- 3. apt install, play, apt remove ----------------------------------------------------------
[ "${TAVIRNA_APT_TEST:-0}" = 1 ] || exit 0
apt=(env DEBIAN_FRONTEND=noninteractive apt-get -y -qq)
[ "$(id -u)" -eq 0 ] || apt=(sudo "${apt[@]}")
! dpkg -s tavirna >/dev/null 2>&1 || fail "tavirna is already installed on this machine; not touching it"
trap '"${apt[@]}" remove tavirna >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
"${apt[@]}" install "$deb" >/dev/null
run_game /usr/games/tavirna /usr/share/games/tavirna/data "$work/apt-home"
check_saves "$work/apt-home/.local/share/tavirna" /usr/share/games/tavirna/data
"${apt[@]}" remove tavirna >/dev/null
for gone in /usr/games/tavirna /usr/share/games/tavirna /usr/share/doc/tavirna /usr/share/applications/tavirna.desktop; do
  [ ! -e "$gone" ] || fail "$gone is left after apt remove"
done
must_exist "$work/apt-home/.local/share/tavirna/Option"
echo "apt install, play and remove: only the player's saves are left"
