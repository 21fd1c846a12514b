#!/usr/bin/env bash
# Builds the program (not the tests) and runs it on a shipped example:
#   run_example.sh [name [language [RAPPEL]]]     (default: mur_te fr, a full run)
# The example is copied to build/run/<name> so that the sources stay clean.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
name=${1:-mur_te}
shift || true
args=("$@")
[ ${#args[@]} -eq 0 ] && args=(fr)
bash "$here/scripts/install_deps.sh"
# A new build folder gets the optimised program without the tests (which
# would need the test packages); one already configured, by scripts/test.sh
# say, keeps its settings.
if [ -f "$here/build/CMakeCache.txt" ]; then
  cmake -S "$here" -B "$here/build" >/dev/null
else
  cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=Release -DKOB_TESTS=OFF >/dev/null
fi
cmake --build "$here/build" --target kob -j "$(nproc)"

work="$here/build/run/$name"
rm -rf "$work"
mkdir -p "$work"
cp -r "$here/examples/$name/." "$work/"
# The HTML documents inline the style sheets and script found in ../exe/ and
# show the logos and pictures copied from there.
rm -rf "$here/build/run/exe"
cp -r "$here/exe" "$here/build/run/exe"
cd "$work"
status=0
OS=${OS:-LINUX} "$here/build/kob" "$name.kob" "${args[@]}" </dev/null || status=$?
echo "Documents written in $work (exit status $status)"
general="$work/${name}_NDC.html"
recall="$work/${name}_NDC_fichiers/${name}_RAP.html"
# A recall-only run leaves the general note empty.
if [ -s "$general" ]; then echo "General note: $general"; fi
if [ -f "$recall" ]; then echo "Recall of the data: $recall"; fi
exit $status
