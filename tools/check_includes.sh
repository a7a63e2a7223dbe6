#!/usr/bin/env bash
# Fails when an #include goes against the game's layers:
#   engine  <-  shell  <-  apps (framework, then one folder per app)  <-  app
# - engine/ includes no header of the game;
# - shell/ and fx/ include no header of apps/ or app/, except plain text tables (...Textos.h);
# - apps/framework/ includes no app's header except text tables (each lock reads its app's);
# - an app (apps/chat/, apps/media/<app>/, apps/docs/<app>/) includes its own folder,
#   apps/framework/, fx/, shell/, engine/ and any text table, never another app's header;
#   an app reaches the shell only through MobileController::controller, never `telefono`;
# - every app's file lives in its own folder: nothing directly under apps/media/ or apps/docs/;
# - the game (shell/, apps/, fx/, app/) includes no header of the libraries the engine wraps
#   (SDL, SQLite, SQLiteCpp, pugixml, FFmpeg), but app/main.cpp's SDL_main.h.
# - FFmpeg is included only by the media module (engine/mediamodule/), which the engine loads.
# Prints every fault as file:line and exits non-zero when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

faults=0
fault() {
  echo "$1: $2" >&2
  faults=$((faults + 1))
}

# The folder of the app a file belongs to (apps/chat/, apps/docs/notes/ ...), empty for others.
app_folder() {
  case "$1" in
    apps/chat/*) echo "apps/chat/" ;;
    apps/media/*/* | apps/docs/*/*) echo "$1" | cut -d/ -f1-3 | sed 's#$#/#' ;;
    *) echo "" ;;
  esac
}

is_text_table() {
  [[ "$1" =~ ^apps/.*Textos\.h$ ]]
}

while IFS= read -r file; do
  case "$file" in
    apps/media/*/* | apps/docs/*/*) ;;
    apps/media/* | apps/docs/*)
      fault "$file" "an app's file belongs in its app's folder (apps/media/<app>/, apps/docs/<app>/)"
      ;;
  esac
  own=$(app_folder "$file")
  while IFS=: read -r line target; do
    target=${target#*\"}
    target=${target%%\"*}
    where="$file:$line"
    case "$file" in
      engine/*)
        case "$target" in
          engine/*) ;;
          shell/* | apps/* | fx/* | app/* | Respuestas.h)
            fault "$where" "the engine includes no game header ($target)" ;;
        esac
        ;;
      shell/* | fx/*)
        case "$target" in
          app/*) fault "$where" "${file%%/*}/ includes nothing of app/ ($target)" ;;
          apps/*) is_text_table "$target" ||
            fault "$where" "${file%%/*}/ includes no app header but text tables ($target)" ;;
          fx/*) [[ "$file" == fx/* ]] || fault "$where" "shell/ includes nothing of fx/ ($target)" ;;
        esac
        ;;
      apps/framework/*)
        case "$target" in
          app/*) fault "$where" "apps/ includes nothing of app/ ($target)" ;;
          apps/framework/*) ;;
          apps/*) is_text_table "$target" ||
            fault "$where" "the app framework includes no app header but text tables ($target)" ;;
        esac
        ;;
      apps/*)
        case "$target" in
          app/*) fault "$where" "apps/ includes nothing of app/ ($target)" ;;
          apps/framework/*) ;;
          apps/*)
            if [[ "$target" != "$own"* ]] && ! is_text_table "$target"; then
              fault "$where" "an app includes no other app's header ($target); apps meet through the shell's services"
            fi
            ;;
        esac
        ;;
    esac
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(git ls-files --cached --others --exclude-standard -- engine shell apps fx app |
  grep -E '\.(h|cpp)$')

# The libraries the engine wraps stay inside it.
while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  line=${rest%%:*}
  [[ "$file" == app/main.cpp && "$rest" == *"<SDL_main.h>"* ]] && continue
  fault "$file:$line" "game code includes no library the engine wraps (${rest#*:})"
done < <(git grep --untracked -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(SDL|sqlite3|SQLiteCpp|pugixml|libav|libsw)' \
  -- shell apps fx app || true)

# FFmpeg is the media module's alone: the engine loads it only when a clip or camera needs it.
while IFS= read -r hit; do
  fault "${hit%%:*}:$(echo "$hit" | cut -d: -f2)" "only engine/mediamodule/ includes FFmpeg"
done < <(git grep --untracked -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(libav|libsw)' \
  -- . ':!engine/mediamodule' || true)

# The shell's whole object is for its own screens; apps see its services only.
while IFS= read -r hit; do
  fault "${hit%%:*}:$(echo "$hit" | cut -d: -f2)" "an app uses MobileController::controller, not telefono"
done < <(git grep --untracked -n 'MobileController::telefono' -- apps fx || true)

if [ "$faults" -gt 0 ]; then
  echo "$faults include(s) against the layers; see docs/ARCHITECTURE.md" >&2
  exit 1
fi
echo "includes follow the layers"
