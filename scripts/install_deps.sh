#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing;
# with --tests, also the browser, the fonts (Arial's metrics) and the PDF tools
# of the printing test.
set -euo pipefail

packages=(g++ cmake make pkg-config libpugixml-dev libfmt-dev libgtest-dev libxml2-utils gfortran glpk-utils time python3)
[ "${1:-}" = --tests ] && packages+=(chromium fonts-liberation poppler-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
if ! "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; then
  "${sudo_cmd[@]}" apt-get update
  "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
