#!/usr/bin/env bash
# Installs the Debian packages the game, its content build and its tests need (only those missing).
set -euo pipefail
packages=(
  build-essential cmake pkg-config git
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libpng-dev
  libsqlite3-dev libsqlitecpp-dev sqlite3 libpugixml-dev
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
  libavdevice-dev
  libglm-dev librsvg2-bin fonts-dejavu-core ffmpeg
  libgtest-dev libgmock-dev libbenchmark-dev clang-format
  clang libclang-rt-14-dev
  desktop-file-utils appstream dpkg-dev file python3
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
