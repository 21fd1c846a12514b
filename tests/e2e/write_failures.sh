#!/usr/bin/env bash
# Documents the disk cannot take whole. A file-size limit stands in for a full
# disk, with SIGXFSZ ignored so that a write fails as it does there (and at its
# default, as a user's shell has it): the run ends with status 1, each file not
# written whole is named with its absolute path and the system's reason, and
# nothing cut stays under a document's name. So too for a picture that cannot
# be copied, a notes folder that cannot be made, and a run killed part way.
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

# fresh <label> [example]: a folder of its own holding the example's data (mur_te).
fresh() {
  local example=${2:-mur_te}
  rm -rf "$work/$1"; mkdir -p "$work/$1"; cp "$EXAMPLES/$example/$example.kob" "$work/$1/"; (cd "$work/$1" && pwd -P)
}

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

# --- a file-size limit with its signal at its default: the write past it fails
# and is told, the run is not killed -----------------------------------------
d=$(fresh xfsz)
out=$(cd "$d" && env --default-signal=XFSZ \
        bash -c 'ulimit -f 30 && exec env -u LANG -u LC_ALL -u LC_CTYPE OS=LINUX "$0" mur_te.kob fr' "$KOB" </dev/null 2>&1)
status=$?
check "30 KiB, signal at default: status" 1 "$status"
line=" ERREUR : $write_line $d/mur_te_NDC_fichiers/mur_te_NDC_Efforts.txt (File too large)"
contains "30 KiB, signal at default: the forces note named" "$line" "$out"
contains "30 KiB, signal at default: line in the log" "${line# }" "$(cat "$d/mur_te.LOG")"
[ -e "$d/mur_te_NDC_fichiers/mur_te_NDC_Efforts.txt" ] && fail "30 KiB, signal at default: the cut forces note stays"
left_whole "30 KiB, signal at default" "$d"

# --- a picture the notes point to whose source cannot be read: an
# input/output error while reading it (this process's memory read from
# address 0), told as a source not read, naming it --------------------------
for case in "mur_te_sismique Formule_Annexe_F_EN_1998_5.svg" "mur_te Kob_Te.svg"; do
  read -r example picture <<<"$case"
  d=$(fresh "picture_$example" "$example")
  mkdir "$d/Images" && ln -s /proc/self/mem "$d/Images/$picture"
  run_kob "$d" "$example.kob" fr
  check "$picture not copied: status" 1 "$status"
  check "$picture not copied: one line names its source" \
    " ERREUR : Impossible de lire le fichier : $d/Images/$picture (Input/output error)" \
    "$(grep -a '^ ERREUR :' <<<"$out")"
  lacks "$picture not copied: not said done" "creation NDC generale effectuees" "$out"
  [ -e "$d/${example}_NDC_fichiers/svg/$picture" ] && fail "$picture not copied: a file stays under its name"
  # The error file wraps its long lines.
  contains "$picture not copied: line in the error file" "Images/$picture(Input/outputerror)" \
    "$(tr -d ' \n' <"$d/${example}_NDC_fichiers/${example}_ERR.txt")"
done
d=$(fresh picture_english)
mkdir "$d/Images" && ln -s /proc/self/mem "$d/Images/Kob_Te.svg"
run_kob "$d" mur_te.kob en
check "picture not copied, in English: the line" " ERROR : Unable to read the file : $d/Images/Kob_Te.svg (Input/output error)" \
  "$(grep -a '^ ERROR :' <<<"$out")"

# --- the notes folder cannot be made (a plain file of its name): the folder
# named with the system's reason, status 1, no line pointing into it ----------
for lang in fr en; do
  d=$(fresh "plain_file_$lang")
  echo "not a folder" > "$d/mur_te_NDC_fichiers"
  run_kob "$d" mur_te.kob "$lang"
  check "notes folder a file ($lang): status" 1 "$status"
  if [ "$lang" = fr ]; then line=$' ERREUR : Impossible de cr\xe9er le dossier : '"$d/mur_te_NDC_fichiers (File exists) : un fichier occupe ce nom ; supprimez-le ou renommez-le, puis relancez le calcul"
  else line=" ERROR : Unable to create the folder : $d/mur_te_NDC_fichiers (File exists) : a file stands at this name ; delete or rename it, then run again"; fi
  check "notes folder a file ($lang): the line" "$line" "$(grep -a '^ \(ERREUR\|ERROR\) :' <<<"$out")"
  lacks "notes folder a file ($lang): no line points into it" "mur_te_NDC_fichiers/" "$out"
  contains "notes folder a file ($lang): line in the log" "$line" "$(cat "$d/mur_te.LOG")"
  check "notes folder a file ($lang): the file left as it was" "not a folder" "$(cat "$d/mur_te_NDC_fichiers")"
  check "notes folder a file ($lang): nothing written" "mur_te.LOG mur_te.kob mur_te_NDC_fichiers" \
    "$(cd "$d" && ls | tr '\n' ' ' | sed 's/ $//')"
done

# --- killed part way: each document is whole under its name or absent --------
# The run is stopped at moments of its writing, each seen from the files it
# has made: the first temporary (the documents just opened), the wall drawn
# (the notes open), a case's notes closed (the general note being merged).
# SIGTERM and SIGINT leave no temporary and end the run as the signal does;
# SIGKILL, which no program can catch, may leave temporaries only, which the
# next run deletes.
d=$(fresh killed_whole mur_poids_minimal)
run_kob "$d" mur_poids_minimal.kob fr
check "whole run to kill: status" 0 "$status"
whole=$d
cases=()
for sig in TERM INT KILL; do
  for moment in "*.part" "*/svg/Geometrie.svg" "*_NDC_Efforts.html"; do
    cases+=("$sig:$(fresh "killed_${sig}_${#moment}" mur_poids_minimal):$moment")
  done
done
mapfile -t ends < <(env -u LANG -u LC_ALL -u LC_CTYPE OS=LINUX \
  python3 "$(dirname "$0")/stop_at.py" "${cases[@]}" -- "$KOB" mur_poids_minimal.kob fr)
declare -A stopped=()
for i in "${!cases[@]}"; do
  IFS=: read -r sig d moment <<<"${cases[$i]}"
  read -r how status <<<"${ends[$i]:-none}"
  label="$sig at $moment"
  if [ "$how" = stopped ]; then
    stopped[$sig]=1
    # A run that ended just before the signal has status 0; else the signal's own.
    [ "$status" -eq 0 ] || check "$label: ended by the signal" $((128 + $(kill -l "$sig"))) "$status"
  fi
  while IFS= read -r f; do
    rel=${f#"$d"/}
    case "$rel" in
      mur_poids_minimal.kob | mur_poids_minimal.LOG) ;;
      *.part) [ "$sig" = KILL ] || fail "$label: temporary $rel left" ;;
      *) cmp -s "$f" "$whole/$rel" || fail "$label: $rel left cut or changed" ;;
    esac
  done < <(find "$d" -type f)
  # A later run deletes what a run killed outright left.
  if [ "$sig" = KILL ]; then
    run_kob "$d" mur_poids_minimal.kob fr
    check "$label, run again: status" 0 "$status"
    lacks "$label, run again: no temporary left" ".part" "$(cd "$d" && find . -type f)"
  fi
done
for sig in TERM INT KILL; do [ -n "${stopped[$sig]:-}" ] || fail "$sig: no run stopped part way"; done

finish "write failure"
