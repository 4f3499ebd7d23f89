#!/usr/bin/env bash
# Installs the Debian packages Scorvix needs to build, run and test, when any
# of them is missing. Safe to run again.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-svg-dev libqt6svg6-dev
  libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
)
# The validators of the menu entry and the AppStream metadata (a test runs them).
packages+=(desktop-file-utils appstream)
# The multimedia back end plays the sound cues.
packages+=(libqt6multimedia6 qt6-qpa-plugins)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
