#!/usr/bin/env bash
# Times every shipped example: a full run and a recall-only run (RAPPEL), each
# run its own process in a fresh folder, five times each. Prints per example
# the median elapsed time of each kind, their ratio, the largest peak resident
# memory of each kind and the exit status of the full run.
#   bench.sh [program]          (default: build/kob, built when missing)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
kob=${1:-$here/build/kob}
runs=5

if [ ! -x "$kob" ]; then
  bash "$here/scripts/install_deps.sh"
  cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$here/build" --target kob -j "$(nproc)" >/dev/null
fi
[ -x /usr/bin/time ] || { echo "bench.sh needs /usr/bin/time (Debian package time)"; exit 1; }
kob=$(cd "$(dirname "$kob")" && pwd)/$(basename "$kob")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# one_run <name> <arguments...>: one process on a fresh copy of the example;
# prints its elapsed microseconds, its peak resident kilobytes and its status.
one_run() {
  local name=$1; shift
  local d="$work/$name"
  rm -rf "$d"
  mkdir -p "$d"
  cp "$here/examples/$name/$name.kob" "$d/"
  local start end status=0
  start=$(date +%s%N)
  (cd "$d" && OS=LINUX /usr/bin/time -f '%M' -o "$work/peak" "$kob" "$name.kob" fr "$@" \
     </dev/null >/dev/null 2>&1) || status=$?
  end=$(date +%s%N)
  echo "$(((end - start) / 1000)) $(tail -n 1 "$work/peak") $status"
}

# measure <name> <arguments...>: median microseconds, largest peak kilobytes
# and the status of the last of the five runs.
measure() {
  local times=() peak=0 t k s
  for _ in $(seq "$runs"); do
    read -r t k s < <(one_run "$@")
    times+=("$t")
    [ "$k" -gt "$peak" ] && peak=$k
  done
  echo "$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p") $peak $s"
}

printf '%-22s %10s %10s %7s %10s %11s %7s\n' example "full (s)" "recall (s)" ratio "full (MB)" "recall (MB)" status
for dir in "$here"/examples/*/; do
  name=$(basename "$dir")
  read -r full full_peak full_status < <(measure "$name")
  read -r recall recall_peak _ < <(measure "$name" RAPPEL)
  awk -v n="$name" -v f="$full" -v r="$recall" -v fp="$full_peak" -v rp="$recall_peak" -v s="$full_status" \
    'BEGIN { printf "%-22s %10.3f %10.3f %7.1f %10.1f %11.1f %7d\n", n, f / 1e6, r / 1e6, f / r, fp / 1024, rp / 1024, s }'
done
echo "Median of $runs runs each; status of the full run."
