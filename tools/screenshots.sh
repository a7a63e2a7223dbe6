#!/usr/bin/env bash
# Renders every screen of the game in both languages into a folder, through the offscreen driver:
# boot, intro, lock, home, every app locked (with its clue panel) and unlocked, the gates' alerts,
# the chat list and a conversation, settings, both endings.
# Usage: tools/screenshots.sh [BUILD_DIR] [OUT_DIR]   (defaults: build/release, screenshots)
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$src/build/release}" && pwd)
out=${2:-$src/screenshots}
game="$build/zorvik2"
[ -x "$game" ] || { echo "screenshots: no game at $game (build it first)" >&2; exit 1; }
command -v sqlite3 >/dev/null || { echo "screenshots: needs the sqlite3 tool" >&2; exit 1; }
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
size=${ZV_SHOT_SIZE:-540x960}
failures=0

# seed DIR KEY=VALUE...: saved progress before a launch (whole numbers, else text).
seed() {
  local dir=$1; shift
  mkdir -p "$dir"
  local sql="CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER, text_value TEXT);"
  for kv in "$@"; do
    local k=${kv%%=*} v=${kv#*=}
    if [[ $v =~ ^-?[0-9]+$ ]]; then
      sql+="INSERT OR REPLACE INTO prefs VALUES ('$k', 0, $v, NULL);"
    else
      sql+="INSERT OR REPLACE INTO prefs VALUES ('$k', 1, NULL, '$v');"
    fi
  done
  sqlite3 "$dir/prefs.db" "$sql"
}

# play DIR SCRIPT [ARGS...]: one launch; a failed command is reported, the other shots go on.
play() {
  local dir=$1 script=$2; shift 2
  printf '%s' "$script" > "$work/script.txt"
  if ! "$game" --offscreen --size "$size" --data-dir "$dir" --script "$work/script.txt" "$@" \
      > "$work/out.txt" 2> "$work/log.txt"; then
    grep '^error:' "$work/out.txt" >&2 || tail -n 5 "$work/log.txt" >&2
    failures=$((failures + 1))
  fi
}

open_phone=$'waitscene 1\ndown 0 #HuellaIzquierda\ndown 1 #HuellaDerecha\nwait 0.5\nup 0\nup 1\nwait 0.5\n'
# The app icons of the home screen, read from its layout (the exit and promo icons do not open apps).
icons=$(grep -o 'name="Icono[A-Za-z0-9]*"' "$build/content/layouts/home.xml" | sed 's/name="\(.*\)"/\1/' |
        grep -v -e IconoSalir -e IconoZorvik3 | sort -u)
unlocked=(ZV2_GALERIA=1 ZV2_NOTAS=1 ZV2_DOCUMENTOS=1 ZV2_RECETAS=1 ZV2_MUSICA=1 ZV2_DROPBOX=1
          ZV2_TELEFONO=1 ZV2_MAPAS=1 ZV2_CORREO=1 ZV2_INTERNET=1 ZV2_AJUSTES_INTERNO=1
          MANZANOTA=1 TAREOTA=1 MOSTABLE_ZB2=1 DROPBOX_BLOQUEADO2=1)
victim=$(sed -n 's/.*id="VICTIMA"[^>]*solucion_es="\([^"]*\)".*/\1/p' "$src/content/answers.xml" | head -n1)
victim=${victim:-diana}

play "$work/boot" $'frames 3\nshot '"$out"$'/boot.png\nquit\n'

for lang in es en; do
  idx=0; [ "$lang" = en ] && idx=1
  play "$work/intro-$lang" $'waitscene 1\nwait 4\nshot '"$out/intro-$lang.png"$'\nquit\n' --lang "$lang"

  seed "$work/start-$lang" IDIOMA_SELECCIONADO=$idx ZV2_INIT=1
  seed "$work/open-$lang" IDIOMA_SELECCIONADO=$idx ZV2_INIT=1 "${unlocked[@]}"
  play "$work/start-$lang" $'waitscene 1\nwait 0.5\nshot '"$out/lock-$lang.png"$'\ntap #PistaBloqueo\nwait 0.5\nshot '"$out/lock-clues-$lang.png"$'\nquit\n'
  play "$work/start-$lang" "$open_phone"$'shot '"$out/home-$lang.png"$'\nquit\n'
  # Each app in a launch of its own, from a copy of the saved progress, so that nothing one app
  # leaves on screen (an alert, a keyboard) shows in the next one's picture.
  for icon in $icons; do
    app=$(echo "${icon#Icono}" | tr '[:upper:]' '[:lower:]')
    for state in locked open; do
      from="$work/start-$lang"; [ $state = open ] && from="$work/open-$lang"
      rm -rf "$work/run"; cp -r "$from" "$work/run"
      script="$open_phone""tap #$icon"$'\nwait 1\nshot '"$out/$app-$state-$lang.png"$'\nvisible #Pista\nquit\n'
      # The camera app looks through a clip of the game's own, as a phone's camera would.
      play "$work/run" "$script" --camera "$build/content/video/weather.webm"
      # The clue panel of the app (or of its lock), where the open screen has a clue button.
      if [ $state = locked ] && [ "$(tail -n1 "$work/out.txt")" = true ]; then
        play "$work/run" "$open_phone""tap #$icon"$'\nwait 1\ntap #Pista\nwait 0.5\nshot '"$out/$app-clues-$lang.png"$'\nquit\n'
      fi
    done
  done
  rm -rf "$work/run"; cp -r "$work/open-$lang" "$work/run"
  play "$work/run" "$open_phone"$'tap #IconoWitzapp\nwait 1\ntap #ChatJulia\nwait 1.5\nshot '"$out/chat-conversation-$lang.png"$'\nquit\n'

  for ending in good bad; do
    name=$victim; [ $ending = bad ] && name=nadie
    seed "$work/end-$ending-$lang" IDIOMA_SELECCIONADO=$idx ZV2_INIT=1 QT_GAMES_ZV2=1 "ZV_USER=$name"
    play "$work/end-$ending-$lang" $'waitscene 1\nwait 7\nshot '"$out/ending-$ending-$lang.png"$'\nquit\n'
  done
done

echo "screenshots: $(ls "$out"/*.png | wc -l) pictures in $out"
[ "$failures" -eq 0 ] || { echo "screenshots: $failures launches reported errors" >&2; exit 1; }
