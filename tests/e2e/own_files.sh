#!/usr/bin/env bash
# A run touches only what it makes. A second run of a data file while one
# runs in the same folder is refused and changes nothing; a temporary is made
# new whatever stands at its name, and nothing is written outside the run's
# folder; a search run stopped between its first recall and the kept wall's
# leaves no document of the typed wall under the kept wall's names.
set -u
: "${KOB:?path of the kob program}" "${EXAMPLES:?path of the examples folder}"

source "$(dirname "$0")/checks.sh"

# fresh <label> <example>: a folder of its own holding the example's data.
fresh() {
  rm -rf "$work/$1"; mkdir -p "$work/$1"; cp "$EXAMPLES/$2/$2.kob" "$work/$1/"; (cd "$work/$1" && pwd -P)
}

# same_documents <label> <folder> <reference folder>: every file of each
# folder is in the other, byte for byte (the log aside).
same_documents() {
  local label=$1 d=$2 ref=$3 f rel
  check "$label: the same files as a whole run" "$(cd "$ref" && find . -type f ! -name '*.LOG' | sort)" \
    "$(cd "$d" && find . -type f ! -name '*.LOG' | sort)"
  while IFS= read -r f; do
    rel=${f#"$d"/}
    cmp -s "$f" "$ref/$rel" || fail "$label: $rel differs from a whole run's"
  done < <(find "$d" -type f ! -name '*.LOG')
}

# --- two runs of one data file overlapped ------------------------------------
# The first stands still (SIGSTOP) once its forces note's temporary is made;
# the second runs whole meanwhile: it is refused with one line naming the data
# file and the running process, and changes nothing in the folder; the first,
# continued, ends as a run alone does. In kN and tonnes, French and English.
refused_fr=$' ERREUR : Calcul de ce fichier de donn\xe9es d\xe9j\xe0 en cours : '
refused_en=' ERROR : A run of this data file is already under way : '
for case in "mur_te fr processus" "mur_poids_francais fr processus" "mur_te en process"; do
  read -r example lang process <<<"$case"
  label="overlap $example $lang"
  ref=$(fresh "ref_${example}_$lang" "$example")
  run_kob "$ref" "$example.kob" "$lang"
  check "$label: a run alone" 0 "$status"
  # Run again where the first ended before the poller saw its temporary,
  # which a loaded machine may make happen.
  for attempt in 1 2 3 4 5 6; do
    d=$(fresh "overlap_${example}_$lang" "$example")
    # The locale unset for the program itself: the interpreter sets one of its own.
    mapfile -t lines < <(python3 "$(dirname "$0")/overlap.py" "$d" "*_NDC_Efforts.txt.*.part" -- \
      env -u LANG -u LC_ALL -u LC_CTYPE OS=LINUX "$KOB" "$example.kob" "$lang")
    [ "${lines[0]:-}" = ended ] || break
  done
  check "$label: the first stopped part way" stopped "${lines[0]:-}"
  check "$label: the second refused" "second 1" "${lines[2]:-}"
  check "$label: nothing of the first touched" untouched "${lines[3]:-}"
  [ "$lang" = fr ] && refused=$refused_fr || refused=$refused_en
  check "$label: the refusal line names the data file and the running process" \
    "$refused$d/$example.kob ($process N)" "$(sed 's/ [1-9][0-9]*)$/ N)/' <<<"${lines[4]:-}")"
  check "$label: one line said" 5 "${#lines[@]}"
  check "$label: the first ends as alone" "first 0" "${lines[1]:-}"
  same_documents "$label" "$d" "$ref"
  lacks "$label: the first's log tells no refusal" "$refused" "$(cat "$d/$example.LOG")"
done

# --- whatever stands at a temporary's name -----------------------------------
# The general note's temporary (unit 12), planted before the run: a link
# pointing outside the folder, dangling or to a file, goes itself; an empty
# folder goes; nothing outside is made or changed; the run is whole.
ref="$work/ref_mur_te_fr"
outside="$work/outside"; mkdir -p "$outside"; echo "outside" > "$outside/kept.txt"
for planted in dangling file empty_folder notes_link; do
  d=$(fresh "planted_$planted" mur_te)
  case $planted in
    dangling) ln -s "$outside/made.txt" "$d/mur_te_NDC.txt.12.part" ;;
    file) ln -s "$outside/kept.txt" "$d/mur_te_NDC.txt.12.part" ;;
    empty_folder) mkdir "$d/mur_te_NDC.txt.12.part" ;;
    notes_link) ln -s "$outside/notes" "$d/mur_te_NDC_fichiers" ;;
  esac
  run_kob "$d" mur_te.kob fr
  check "planted $planted: status" 0 "$status"
  [ -L "$d/mur_te_NDC.txt" ] && fail "planted $planted: the general note is a link"
  [ -L "$d/mur_te_NDC_fichiers" ] && fail "planted $planted: the notes folder is a link"
  check "planted $planted: nothing made outside" "kept.txt" "$(ls "$outside")"
  check "planted $planted: nothing changed outside" "outside" "$(cat "$outside/kept.txt")"
  same_documents "planted $planted" "$d" "$ref"
done

# A folder with files in it at the temporary's name: the run stops naming
# that folder (the path that exists) and the system's reason, and leaves it.
d=$(fresh planted_folder mur_te)
mkdir -p "$d/mur_te_NDC.txt.12.part/inside"
run_kob "$d" mur_te.kob fr
check "planted folder: status" 1 "$status"
check "planted folder: the line" \
  " ERREUR : Impossible d'ouvrir le fichier de note de calculs .txt : $d/mur_te_NDC.txt.12.part (Is a directory)" \
  "$(grep -a '^ ERREUR :' <<<"$out")"
[ -d "$d/mur_te_NDC.txt.12.part/inside" ] || fail "planted folder: the folder removed"
[ -e "$d/mur_te_NDC.txt" ] && fail "planted folder: a general note written"
run_kob "$d" mur_te.kob en
contains "planted folder in English: the line" \
  " ERROR : Unable to open the design calculation file .txt : $d/mur_te_NDC.txt.12.part (Is a directory)" "$out"

# --- a search run stopped between its first recall and the kept wall's -------
# The typed wall's recall and drawings are written first, then again for the
# wall the search keeps: a stop in between (SIGTERM or SIGINT as soon as the
# first recall is being written, or its drawing) leaves each document the
# whole run's or absent, never the typed wall's under the kept wall's names.
# SIGKILL leaves temporaries only.
for example in mur_te_optimisation mur_poids_optimisation; do
  whole=$(fresh "search_whole_$example" "$example")
  run_kob "$whole" "$example.kob" fr
  check "$example whole: status" 0 "$status"
  cases=()
  for sig in TERM INT KILL; do
    for moment in "*_RAP.html.*.part" "*/svg/Geometrie.svg.*.part"; do
      cases+=("$sig:$(fresh "search_${example}_${sig}_${#moment}" "$example"):$moment")
    done
  done
  mapfile -t ends < <(env -u LANG -u LC_ALL -u LC_CTYPE OS=LINUX \
    python3 "$(dirname "$0")/stop_at.py" "${cases[@]}" -- "$KOB" "$example.kob" fr)
  declare -A stopped=()
  for i in "${!cases[@]}"; do
    IFS=: read -r sig d moment <<<"${cases[$i]}"
    label="$example, $sig at $moment"
    read -r how status <<<"${ends[$i]:-none}"
    if [ "$how" = stopped ]; then
      stopped[$sig]=1
      # A run that ended just before the signal has status 0; else the signal's own.
      [ "$status" -eq 0 ] || check "$label: ended by the signal" $((128 + $(kill -l "$sig"))) "$status"
    fi
    while IFS= read -r f; do
      rel=${f#"$d"/}
      case "$rel" in
        "$example.kob" | "$example.LOG") ;;
        *.part) [ "$sig" = KILL ] || fail "$label: temporary $rel left" ;;
        *) cmp -s "$f" "$whole/$rel" || fail "$label: $rel is not the whole run's" ;;
      esac
    done < <(find "$d" -type f)
    lacks "$label: no recall of the typed wall" "$example" \
      "$(grep -l -a 'DESSIN DU KOB :' "$d/${example}_NDC_fichiers/${example}"_RAP.{txt,html} 2>/dev/null)"
    # A later run deletes what a run killed outright left.
    if [ "$sig" = KILL ]; then
      run_kob "$d" "$example.kob" fr
      check "$label, run again: status" 0 "$status"
      lacks "$label, run again: no temporary left" ".part" "$(cd "$d" && find . -type f)"
    fi
  done
  for sig in TERM INT KILL; do [ -n "${stopped[$sig]:-}" ] || fail "$example, $sig: no run stopped part way"; done
  unset stopped
done

finish "own files"
