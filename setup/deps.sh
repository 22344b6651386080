#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test; quick when all are there.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config ccache git
  liballegro4-dev libx11-dev libasound2-dev libfreetype-dev fonts-dejavu-core x11-utils
  libgtest-dev libgmock-dev libbenchmark-dev liblua5.4-dev lua5.4
  xvfb xdotool x11-apps imagemagick clang
)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
