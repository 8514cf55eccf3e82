#!/usr/bin/env bash
# Installs what building, running and testing the program need, on Debian.
set -euo pipefail

packages=(
  cmake g++ make libgtest-dev libbenchmark-dev
  libwxgtk3.2-dev libgtk-3-dev pkg-config
  xvfb xauth xdotool x11-apps imagemagick xclip fonts-dejavu-core adwaita-icon-theme
  clang libclang-rt-14-dev
  locales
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

# A locale whose decimal separator is a comma: the GUI tests run once under it,
# to show that numbers keep the point whatever the user's locale.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
