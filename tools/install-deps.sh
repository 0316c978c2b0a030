#!/usr/bin/env bash
# Installs, with apt-get, whatever of the build and run dependencies is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-image-formats-plugins qt6-qpa-plugins
  qt6-translations-l10n
  libgl1-mesa-dev libsodium-dev libzip-dev libxlsxwriter-dev
  libgtest-dev googletest
  fonts-nanum xvfb xauth imagemagick poppler-utils sqlite3
  libqt6sql6-psql libpq-dev postgresql-15
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "설치할 패키지: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
