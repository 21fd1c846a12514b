#!/usr/bin/env bash
# Documents the disk cannot take whole. A file-size limit stands in for a full
# disk, with SIGXFSZ ignored so that a write fails as it does there: the run
# ends with status 1, each file not written whole is named with its absolute
# path and the system's reason, and nothing cut stays under a document's name.
set -u
: "${KOB:?path of the kob program}" "${EXAMPLES:?path of the examples folder}"

source "$(dirname "$0")/checks.sh"

# limited_run <folder> <limit in KiB> <args...>: the program under the limit
# (the console is a pipe, which the limit does not reach); sets out and status.
limited_run() {
  local folder=$1 limit=$2; shift 2
  out=$(cd "$folder" && ulimit -f "$limit" && trap '' XFSZ &&
        env -u LANG -u LC_ALL -u LC_CTYPE OS=LINUX "$KOB" "$@" </dev/null 2>&1)
  status=$?
}

fresh() { rm -rf "$work/$1"; mkdir -p "$work/$1"; cp "$EXAMPLES/mur_te/mur_te.kob" "$work/$1/"; (cd "$work/$1" && pwd -P); }

# The run without a limit: what a whole document holds.
whole=$(fresh whole)
run_kob "$whole" mur_te.kob fr
check "unlimited run status" 0 "$status"

# Every document a limited run left in FOLDER is the whole one, but for the
# log, the error files and the general note, which an error run writes apart.
left_whole() {  # <label> <folder>
  local f rel
  while IFS= read -r f; do
    rel=${f#"$2"/}
    case "$rel" in mur_te.kob | mur_te.LOG | mur_te_NDC.txt | mur_te_NDC.html | */mur_te_ERR.*) continue ;; esac
    cmp -s "$f" "$whole/$rel" || fail "$1: $rel left cut or changed"
  done < <(find "$2" -type f)
}

write_line=$'Impossible d\'\xe9crire en entier le fichier :'

# --- the general note passes 100 KiB -----------------------------------------
d=$(fresh limit100)
limited_run "$d" 100 mur_te.kob fr
check "100 KiB: status" 1 "$status"
line=" ERREUR : $write_line $d/mur_te_NDC.txt (File too large)"
check "100 KiB: one line names the general note" "$line" "$(grep -aF "$write_line" <<<"$out")"
lacks "100 KiB: not said done" "creation NDC generale effectuees" "$out"
contains "100 KiB: the end of a failed run" "Une erreur est survenue" "$out"
[ -e "$d/mur_te_NDC.txt" ] && fail "100 KiB: the cut general note stays"
contains "100 KiB: line in the log" "${line# }" "$(cat "$d/mur_te.LOG")"
contains "100 KiB: line in the error file" "${line# }" "$(cat "$d/mur_te_NDC_fichiers/mur_te_ERR.txt")"
left_whole "100 KiB" "$d"

# In English.
d=$(fresh english)
limited_run "$d" 100 mur_te.kob en
check "100 KiB in English: status" 1 "$status"
contains "100 KiB in English: line" " ERROR : Unable to write the whole file : $d/mur_te_NDC.txt (File too large)" "$out"

# --- the forces note passes 20 KiB: the run stops there ------------------------
d=$(fresh limit20)
limited_run "$d" 20 mur_te.kob fr
check "20 KiB: status" 1 "$status"
check "20 KiB: both halves of the note named" \
  " ERREUR : $write_line $d/mur_te_NDC_fichiers/mur_te_NDC_Efforts.txt (File too large)
 ERREUR : $write_line $d/mur_te_NDC_fichiers/mur_te_NDC_Efforts.html (File too large)" \
  "$(grep -aF "$write_line" <<<"$out")"
lacks "20 KiB: the note not said done" "Note de calcul des efforts effectuee" "$out"
for f in txt html; do
  [ -e "$d/mur_te_NDC_fichiers/mur_te_NDC_Efforts.$f" ] && fail "20 KiB: the cut forces note ($f) stays"
done
left_whole "20 KiB" "$d"

# --- nothing can be written: every file named, the log on the console ---------
d=$(fresh limit0)
limited_run "$d" 0 mur_te.kob fr
check "0 KiB: status" 1 "$status"
for f in mur_te_NDC_fichiers/mur_te_RAP.txt mur_te_NDC_fichiers/mur_te_RAP.html mur_te_NDC.txt mur_te_NDC.html \
         mur_te_NDC_fichiers/mur_te_ERR.txt mur_te_NDC_fichiers/mur_te_ERR.html; do
  contains "0 KiB: $f named" " ERREUR : $write_line $d/$f (File too large)" "$out"
done
check "0 KiB: the log named last" $' ERREUR : Impossible d\'\xe9crire le journal : '"$d/mur_te.LOG (File too large)" \
  "$(tail -n 1 <<<"$out")"
lacks "0 KiB: no error file pointed to" "xxx_ERR.html" "$out"
check "0 KiB: no file left" "mur_te.kob" "$(cd "$d" && find . -type f | sed 's|^\./||')"

finish "write failure"
