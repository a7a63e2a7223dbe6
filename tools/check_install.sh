#!/usr/bin/env bash
# Checks the game as a player installs it: the desktop entry and the metainfo validate, and the game
# installed by `cmake --install`, by the .deb and by the .tar.gz starts through the desktop entry's
# Exec line (with --offscreen added), plays a short script, and plays the weather clip (its media
# module found in the install). Usage: tools/check_install.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
src=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

desktop-file-validate "$src/packaging/linux/zorvik2.desktop"
appstreamcli validate --no-net --pedantic "$src/packaging/linux/io.zorvik.Zorvik2.metainfo.xml" >/dev/null

# Starts the game of an install under PREFIX as the desktop would, and checks it reached the phone.
play_installed() {
  local prefix=$1 what=$2
  local entry="$prefix/share/applications/zorvik2.desktop"
  [ -f "$entry" ] || { echo "check_install: $what has no desktop entry" >&2; exit 1; }
  local exec_line
  exec_line=$(sed -n 's/^Exec=//p' "$entry" | head -n1)
  [ -n "$(ls "$prefix"/share/icons/hicolor/256x256/apps/zorvik2.png)" ]
  [ -f "$prefix/share/metainfo/io.zorvik.Zorvik2.metainfo.xml" ]
  local out
  # The game must find its content from its own location: run it from an unrelated folder. One
  # launch plays the intro, unlocks the phone onto its home screen and opens the weather app.
  out=$(cd "$work" && PATH="$prefix/bin:$PATH" $exec_line --offscreen --data-dir "$work/data-$what" \
          --lang en --script "$src/tests/data/install/play.txt" 2>"$work/log-$what") || {
    cat "$work/log-$what" >&2; echo "check_install: $what: the game failed" >&2; exit 1; }
  # The home screen came (visible #IconoRunner: true), and the weather clip plays: the media
  # module is found from the installed game, and the clip has not failed (its failure brings the
  # app's alert at once).
  if [[ "$out" != $'true\nfalse\n'*' media=loaded '* ]]; then
    cat "$work/log-$what" >&2
    echo "check_install: $what: expected the home screen, then the weather clip playing (no alert," \
      "media=loaded), got: $out" >&2
    exit 1
  fi
  echo "check_install: $what starts from its desktop entry, plays and plays a clip"
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
play_installed "$work/prefix" "cmake --install"

(cd "$build" && cpack -G "DEB;TGZ" >/dev/null)
deb=$(ls -t "$build"/zorvik2_*.deb | head -n1)
depends=$(dpkg-deb -f "$deb" Depends)
# FFmpeg's packages come from the media module's needs, not the game's.
for lib in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0 \
    libavcodec libavformat libavdevice libswscale; do
  case "$depends" in
    *"$lib"*) ;;
    *) echo "check_install: the .deb does not depend on $lib (Depends: $depends)" >&2; exit 1 ;;
  esac
done
dpkg-deb -x "$deb" "$work/deb"
play_installed "$work/deb/usr" ".deb"

tgz=$(ls -t "$build"/zorvik2-*.tar.gz | head -n1)
mkdir -p "$work/tgz"
tar -xzf "$tgz" -C "$work/tgz" --strip-components=1
play_installed "$work/tgz" ".tar.gz"
