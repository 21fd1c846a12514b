#!/usr/bin/env bash
# Times every shipped example and benchmark input (tests/bench): a full run
# and a recall-only run (RAPPEL), each run its own process in a fresh folder,
# five pairs each, the full and the recall run of a pair one after the other
# so that a change of machine load falls on both. Prints per example the
# median elapsed time of each kind with its min-max, the median cpu time
# (user + system) of each kind, the ratios of the medians, the largest peak
# resident memory of each kind, the instructions of one full run (perf when
# the machine counts them, else callgrind; they do not depend on the machine's
# load) and the exit status of the full run.
#   bench.sh [program]          (default: build/kob, built when missing)
# KOB_BENCH_INSTRUCTIONS=0 leaves the instruction count out.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
kob=${1:-$here/build/kob}
runs=5

bash "$here/scripts/install_deps.sh" --bench
if [ ! -x "$kob" ]; then
  configure=(-DCMAKE_BUILD_TYPE=Release -DKOB_TESTS=OFF)
  [ -f "$here/build/CMakeCache.txt" ] && configure=()
  cmake -S "$here" -B "$here/build" "${configure[@]}" >/dev/null
  cmake --build "$here/build" --target kob -j "$(nproc)" >/dev/null
fi
[ -x /usr/bin/time ] || { echo "bench.sh needs /usr/bin/time (Debian package time)"; exit 1; }
kob=$(cd "$(dirname "$kob")" && pwd)/$(basename "$kob")

counter=none
if [ "${KOB_BENCH_INSTRUCTIONS:-1}" != 0 ]; then
  if perf stat -e instructions -x, true 2>&1 | grep -q '^[0-9]'; then
    counter=perf
  elif command -v valgrind >/dev/null; then
    counter=callgrind
  fi
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# fresh <name>: a fresh folder holding a copy of the example (or of the
# benchmark input tests/bench/<name>.kob); prints its path.
fresh() {
  local d="$work/$1" data="$here/examples/$1/$1.kob"
  [ -f "$data" ] || data="$here/tests/bench/$1.kob"
  rm -rf "$d"
  mkdir -p "$d"
  cp "$data" "$d/"
  echo "$d"
}

# one_run <name> <arguments...>: one process on a fresh copy of the example;
# prints its elapsed and cpu milliseconds, its peak resident kilobytes and its
# status.
one_run() {
  local name=$1; shift
  local d status=0 start end
  d=$(fresh "$name")
  start=$(date +%s%N)
  (cd "$d" && OS=LINUX /usr/bin/time -f '%U %S %M' -o "$work/time" "$kob" "$name.kob" fr "$@" \
     </dev/null >/dev/null 2>&1) || status=$?
  end=$(date +%s%N)
  awk -v w="$(((end - start) / 1000000))" -v s="$status" \
    '{ printf "%d %d %d %d\n", w, ($1 + $2) * 1000, $3, s }' "$work/time"
}

# instructions <name>: the instructions of one full run, or "-".
instructions() {
  local name=$1 d
  d=$(fresh "$name")
  case $counter in
    perf)
      (cd "$d" && OS=LINUX perf stat -e instructions -x, -o "$work/perf" "$kob" "$name.kob" fr \
         </dev/null >/dev/null 2>&1) || true
      grep -m1 'instructions' "$work/perf" | cut -d, -f1 ;;
    callgrind)
      (cd "$d" && OS=LINUX valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" \
         "$kob" "$name.kob" fr </dev/null >/dev/null 2>"$work/callgrind.log") || true
      sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/callgrind.log" | tail -n 1 ;;
    *) echo - ;;
  esac
}

# stats <values...>: median, min and max.
stats() {
  printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)], v[1], v[NR] }'
}

printf '%-22s %20s %20s %9s %9s %6s %6s %8s %8s %14s %6s\n' example "full wall (s)" "recall wall (s)" \
  "full cpu" "rec. cpu" "ratio" "cpu r." "full MB" "rec. MB" instructions status
# The shipped examples, then the benchmark inputs (mur_te_N_chargements: mur_te
# with 1, 8 and 16 variable backfill loadings, for the growth with the load cases).
for name in $(basename -a "$here"/examples/*/) $(basename -s .kob "$here"/tests/bench/*.kob); do
  full_wall=() full_cpu=() recall_wall=() recall_cpu=() full_peak=0 recall_peak=0 full_status=0
  for _ in $(seq "$runs"); do
    read -r w c k s < <(one_run "$name")
    full_wall+=("$w"); full_cpu+=("$c"); full_status=$s
    [ "$k" -gt "$full_peak" ] && full_peak=$k
    read -r w c k s < <(one_run "$name" RAPPEL)
    recall_wall+=("$w"); recall_cpu+=("$c")
    [ "$k" -gt "$recall_peak" ] && recall_peak=$k
  done
  read -r fw fw_min fw_max < <(stats "${full_wall[@]}")
  read -r rw rw_min rw_max < <(stats "${recall_wall[@]}")
  read -r fc _ _ < <(stats "${full_cpu[@]}")
  read -r rc _ _ < <(stats "${recall_cpu[@]}")
  count=$(instructions "$name")
  awk -v n="$name" -v fw="$fw" -v fa="$fw_min" -v fb="$fw_max" -v rw="$rw" -v ra="$rw_min" -v rb="$rw_max" \
      -v fc="$fc" -v rc="$rc" -v fp="$full_peak" -v rp="$recall_peak" -v i="${count:--}" -v s="$full_status" '
    function ratio(a, b) { return b > 0 ? sprintf("%.1f", a / b) : "-" }
    BEGIN {
      printf "%-22s %6.2f (%5.2f-%5.2f) %6.2f (%5.2f-%5.2f) %9.2f %9.2f %6s %6s %8.1f %8.1f %14s %6d\n",
        n, fw / 1e3, fa / 1e3, fb / 1e3, rw / 1e3, ra / 1e3, rb / 1e3, fc / 1e3, rc / 1e3,
        ratio(fw, rw), ratio(fc, rc), fp / 1024, rp / 1024, i, s
    }'
done
echo "Median (min-max) of $runs pairs, full and recall run alternated; cpu = user + system;"
echo "instructions of one full run ($counter); status of the full run."
