#!/usr/bin/env bash
# Installs the Debian packages that are missing: by default only what building
# and running the program need; with --tests, also what the tests need (the
# test framework, the reference programs, clang for the second compiler's
# build, the browser, the fonts with Arial's metrics and the PDF tools of the
# printing test); with --bench, what the benchmark needs.
#   install_deps.sh [--tests] [--bench]
set -euo pipefail

packages=(g++ cmake make pkg-config libpugixml-dev libfmt-dev)
for option in "$@"; do
  case "$option" in
    --tests) packages+=(libgtest-dev libxml2-utils gfortran glpk-utils time python3 clang
                        chromium fonts-liberation poppler-utils) ;;
    --bench) packages+=(time valgrind) ;;
    *) echo "install_deps.sh: unknown option $option (--tests, --bench)" >&2; exit 2 ;;
  esac
done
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
