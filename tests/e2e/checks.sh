# Shared by the end-to-end scripts: a temporary work folder and the checks,
# which count failures instead of stopping at the first one.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# check <description> <expected> <actual>
check() { [ "$2" == "$3" ] || fail "$1: expected [$2], got [$3]"; }
contains() { grep -qF -- "$2" <<<"$3" || fail "$1: [$2] not in [$3]"; }
lacks() { ! grep -qF -- "$2" <<<"$3" || fail "$1: [$2] found in [$3]"; }
# run_kob <folder> <arguments...>: the program run in FOLDER, without LANG
# nor the other locale variables (a windows-1252 console); sets out (the
# console) and status.
run_kob() {
  local folder=$1; shift
  out=$(cd "$folder" && env -u LANG -u LC_ALL -u LC_CTYPE OS=LINUX "$KOB" "$@" </dev/null 2>&1)
  status=$?
}

# failed_run <label> <data> <sed program> [language]: the data made to fail,
# run in a folder of its own under $work; sets out (console, UTF-8), err
# (error file) and recall.
failed_run() {
  local d="$work/$1"; mkdir -p "$d"
  sed -e "$3" "$2" > "$d/$1.kob"
  run_kob "$d" "$1.kob" ${4:-}
  out=$(iconv -f latin1 -t utf-8 <<<"$out")
  err=$(iconv -f latin1 -t utf-8 "$d/$1_NDC_fichiers/$1_ERR.txt" 2>/dev/null)
  recall=$(iconv -f latin1 -t utf-8 "$d/$1_NDC_fichiers/$1_RAP.txt" 2>/dev/null)
}

# The error lines of the console (UTF-8), one a line, without their leading blank.
error_lines() { grep -a '^ \(ERREUR\|ERROR\) :' <<<"$out" | grep -av 'xxx_ERR.html' | sed 's/^ //'; }

# kept_line: the line of the dimensions kept, from the console and from the log
# of the run in FOLDER (both must hold it, once).
kept_line() {  # <label> <folder> <base>
  local from_log
  kept=$(iconv -f latin1 -t utf-8 <<<"$out" | grep -a '^ Solution retenue : ' | sed 's/^ Solution retenue : //')
  from_log=$(iconv -f latin1 -t utf-8 "$2/$3.LOG" | grep -a '^ Solution retenue : ' | sed 's/^ Solution retenue : //')
  check "$1: kept dimensions in the log as on the console" "$kept" "$from_log"
  check "$1: one kept-dimensions line" 1 "$(grep -c . <<<"$kept")"
}

# optimised_run <label> <data>: the optimisation DATA asks for, run on a copy.
# Checks what every optimised run shows: status 0, every trial before the one
# banner of the retained wall's calculation, the error files deleted, the
# recall rewritten once from its start, with the optimised drawing. Sets out,
# trials, notes (the notes folder) and recall (its UTF-8 text).
optimised_run() {
  local label=$1 data=$2
  local d="$work/$label"; mkdir -p "$d"
  local name; name=$(basename "$data" .kob)
  cp "$data" "$d/$name.kob"
  local start end
  start=$(date +%s%N)
  run_kob "$d" "$name.kob" fr
  end=$(date +%s%N)
  notes="$d/${name}_NDC_fichiers"
  check "$label: status" 0 "$status"
  trials=$(grep -c 'Itération n°' <<<"$(iconv -f latin1 -t utf-8 <<<"$out")")
  echo "$label: $trials trials, $(awk -v t=$((end - start)) 'BEGIN { printf "%.3f", t / 1e9 }') s"
  check "$label: banner once" 1 "$(grep -c '^                          Lancement Calcul Complet de la Solution$' <<<"$out")"
  local last_trial banner
  last_trial=$(grep -an 'ration n' <<<"$out" | tail -n 1 | cut -d: -f1)
  banner=$(grep -n 'Lancement Calcul Complet' <<<"$out" | cut -d: -f1)
  [ "${last_trial:-0}" -lt "${banner:-0}" ] || fail "$label: banner after the last trial"
  [ -e "$notes/${name}_ERR.txt" ] && fail "$label: error files deleted"
  recall=$(iconv -f latin1 -t utf-8 "$notes/${name}_RAP.txt")
  check "$label: recall has one title" 1 "$(grep -c 'Calcul      : ' <<<"$recall")"
  contains "$label: optimised wall drawn" "DESSIN DU KOB OPTIMIS" "$recall"
  [ -s "$notes/svg/Geometrie.svg" ] || fail "$label: wall drawing"
  kept_line "$label" "$d" "$name"
}

# The script's exit status: 1 when any check failed.
finish() {
  [ "$failures" -eq 0 ] && echo "all $1 checks passed"
  exit $((failures > 0))
}
