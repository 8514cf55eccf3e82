#!/usr/bin/env bash
# Installs what building, running and testing the program need, on Debian.
set -euo pipefail

packages=(
  cmake g++ make libgtest-dev libbenchmark-dev
  libwxgtk3.2-dev
  xvfb xauth xdotool x11-apps imagemagick xclip fonts-dejavu-core adwaita-icon-theme
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
