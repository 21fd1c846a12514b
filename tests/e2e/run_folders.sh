#!/usr/bin/env bash
# The folders a run writes into are its own. An earlier notes folder that
# cannot be emptied stops the run, naming the entry in the way and the
# system's reason, and no earlier note stays beside a success; the notes
# folder, svg/ and Images_Source_UTL/ are made new by the run, so that a
# link standing there, or planted while the run is under way, sends nothing
# outside; a search run whose writing fails at any write leaves beside the
# kept wall's recall only the kept wall's drawings.
set -u
: "${KOB:?path of the kob program}" "${EXAMPLES:?path of the examples folder}"

source "$(dirname "$0")/checks.sh"

# fresh <label> <example>: a folder of its own holding the example's data.
fresh() {
  rm -rf "$work/$1"; mkdir -p "$work/$1"; cp "$EXAMPLES/$2/$2.kob" "$work/$1/"; (cd "$work/$1" && pwd -P)
}

files_of() { (cd "$1" && find . ! -type d ! -name '*.LOG' | sort); }

cannot_create=$' ERREUR : Impossible de cr\xe9er le dossier : '
link_stands=' : un lien symbolique occupe ce nom ; supprimez-le ou renommez-le, puis relancez le calcul'
outside="$work/outside"; mkdir -p "$outside"; echo "outside" > "$outside/kept.txt"
untouched_outside() {  # <label>
  check "$1: nothing made outside" "kept.txt" "$(ls -A "$outside")"
  check "$1: nothing changed outside" "outside" "$(cat "$outside/kept.txt")"
}

# --- an earlier notes folder that cannot be emptied ---------------------------
# The earlier run was a seismic wall (or a wall in tonnes); the folder holds
# a read-only folder of the user's own with a file in it, which the user
# running the program cannot delete. Run as that user (root deletes
# anything: the run is then made as nobody), the run stops before writing
# anything in the folder, naming that file, the system's reason and what to
# do; once the folder is writable, the run is whole and no earlier note stays.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  if command -v setpriv >/dev/null && nobody=$(id -u nobody 2>/dev/null); then
    as_user=(setpriv --reuid="$nobody" --regid="$(id -g nobody)" --clear-groups)
  else
    echo "SKIP: notes folder not emptied: run as root without setpriv or a user nobody to run as"
  fi
fi
if [ "$(id -u)" -ne 0 ] || [ ${#as_user[@]} -gt 0 ]; then
  # The program and the folders where another user can reach them.
  chmod 755 "$work"
  mkdir -p "$work/bin" && cp "$KOB" "$work/bin/kob" && chmod 755 "$work/bin/kob"
  user_run() {  # <folder> <arguments...>: as run_kob, as that user
    local folder=$1; shift
    out=$(cd "$folder" && "${as_user[@]}" env -u LANG -u LC_ALL -u LC_CTYPE OS=LINUX "$work/bin/kob" "$@" </dev/null 2>&1)
    status=$?
  }
  for case in "mur_te_sismique mur_te fr kN" "mur_poids_francais mur_poids_francais fr tonnes" \
              "mur_te_sismique mur_te en kN"; do
    read -r earlier now lang units <<<"$case"
    label="not emptied, $earlier then $now, $units, $lang"
    d=$(fresh "not_emptied_${earlier}_$lang" "$earlier"); chmod 777 "$d"
    ref=$(fresh "emptied_ref_${now}_$lang" "$now"); chmod 777 "$ref"
    user_run "$ref" "$now.kob" "$lang"
    check "$label: the reference run" 0 "$status"
    user_run "$d" "$earlier.kob" "$lang"
    check "$label: the earlier run" 0 "$status"
    notes="$d/${earlier}_NDC_fichiers"
    # The user's own folder, made read-only by the user.
    "${as_user[@]}" sh -c 'mkdir "$1/0_garde" && echo mine > "$1/0_garde/garde.txt" && chmod 555 "$1/0_garde"' _ "$notes"
    ln -s "$outside" "$notes/svg/lien"
    # The data now describe another wall, under the same name.
    cp "$EXAMPLES/$now/$now.kob" "$d/$earlier.kob"
    user_run "$d" "$earlier.kob" "$lang"
    check "$label: status" 1 "$status"
    if [ "$lang" = fr ]; then
      line=" ERREUR : Impossible de vider l'ancien dossier des notes : $notes/0_garde/garde.txt (Permission denied) ; "$'supprimez cette entr\xe9e ou donnez le droit de la supprimer, puis relancez le calcul'
    else
      line=" ERROR : Unable to empty the earlier notes folder : $notes/0_garde/garde.txt (Permission denied) ; delete this entry or give the right to delete it, then run again"
    fi
    check "$label: the one error line" "$line" "$(grep -a '^ \(ERREUR\|ERROR\) :' <<<"$out")"
    contains "$label: the line in the log" "$line" "$(cat "$d/$earlier.LOG")"
    check "$label: nothing left but the entry in the way" "./0_garde
./0_garde/garde.txt" "$(cd "$notes" && find . -mindepth 1 | sort)"
    check "$label: no general note" "" "$(cd "$d" && ls | grep '_NDC\.')"
    untouched_outside "$label"
    "${as_user[@]}" chmod 755 "$notes/0_garde"
    user_run "$d" "$earlier.kob" "$lang"
    check "$label, folder writable: status" 0 "$status"
    check "$label, folder writable: the documents of the wall the data describe, no other" \
      "$(files_of "$ref" | sed "s/$now/WALL/g")" "$(files_of "$d" | sed "s/$earlier/WALL/g")"
    untouched_outside "$label, folder writable"
  done
fi

# --- links standing at the run's folders before it starts ---------------------
# svg/ a link to a folder outside in an earlier notes folder, the notes folder
# itself a link: each goes itself, the run is whole, nothing goes outside.
ref=$(fresh links_ref mur_te)
run_kob "$ref" mur_te.kob fr
check "links: the reference run" 0 "$status"
for planted in svg Images_Source_UTL; do
  d=$(fresh "before_$planted" mur_te)
  run_kob "$d" mur_te.kob fr
  rm -rf "$d/mur_te_NDC_fichiers/$planted" && ln -s "$outside" "$d/mur_te_NDC_fichiers/$planted"
  run_kob "$d" mur_te.kob fr
  check "$planted a link before the run: status" 0 "$status"
  [ -L "$d/mur_te_NDC_fichiers/$planted" ] && fail "$planted a link before the run: still a link"
  check "$planted a link before the run: the documents of a run alone" "$(files_of "$ref")" "$(files_of "$d")"
  untouched_outside "$planted a link before the run"
done

# --- links planted while the run is under way ---------------------------------
# The run stands still (SIGSTOP) at a moment of its writing while a link to a
# folder outside is planted at the name of one of its folders: the folder it
# made has gone (svg, empty, deleted; a full one moved away) or is not made
# yet (Images_Source_UTL). Nothing goes outside: what the run writes goes
# into the folder it made, or fails and is named; a folder it must make
# where a link stands stops it, naming what stands there and what to do.
err_moment="*/mur_te_ERR.txt.*.part"
# plant_during <label> <moment> <planting> <language>: mur_te run afresh in
# its folder d, the planting made while it stands still at the moment; run
# again where the run had gone past the moment before it stood still (the
# planting then fails), which a loaded machine may make happen. Sets d, how,
# status and lines.
plant_during() {
  local attempt
  for attempt in 1 2 3 4 5 6; do
    d=$(fresh "$1" mur_te)
    mapfile -t lines < <(python3 "$(dirname "$0")/plant_at.py" "$d" "$2" "$3" -- \
      env -u LANG -u LC_ALL -u LC_CTYPE OS=LINUX "$KOB" mur_te.kob "$4")
    read -r how status <<<"${lines[0]:-none}"
    [ "$how" = late ] || return 0
  done
}
for case in "svg_deleted:$err_moment:rmdir mur_te_NDC_fichiers/svg && ln -s $outside mur_te_NDC_fichiers/svg" \
            "svg_moved:*/svg/Geometrie.svg.*.part:mv mur_te_NDC_fichiers/svg mur_te_NDC_fichiers/ailleurs && ln -s $outside mur_te_NDC_fichiers/svg" \
            "notes_moved:*/svg/Geometrie.svg.*.part:mv mur_te_NDC_fichiers ailleurs && ln -s $outside mur_te_NDC_fichiers" \
            "logos:$err_moment:ln -sT $outside mur_te_NDC_fichiers/Images_Source_UTL"; do
  IFS=: read -r name moment planting <<<"$case"
  label="planted during the run: $name"
  plant_during "during_$name" "$moment" "$planting" fr
  check "$label: stopped part way" stopped "$how"
  untouched_outside "$label"
  errors=$(printf '%s\n' "${lines[@]:1}" | grep -a '^ ERREUR :')
  case $name in
    svg_deleted)
      check "$label: status" 1 "$status"
      contains "$label: the drawing named, not written" \
        $' ERREUR : Impossible d\'\xe9crire en entier le fichier : '"$d/mur_te_NDC_fichiers/svg/Geometrie.svg (No such file or directory)" "$errors" ;;
    svg_moved | notes_moved)
      # Written whole where the run made its folder, which was moved.
      check "$label: status" 0 "$status"
      [ -s "$d/ailleurs/svg/Geometrie.svg" ] || [ -s "$d/mur_te_NDC_fichiers/ailleurs/Geometrie.svg" ] ||
        fail "$label: the drawing not in the folder the run made" ;;
    logos)
      check "$label: status" 1 "$status"
      check "$label: the folder named with what stands there" \
        "$cannot_create$d/mur_te_NDC_fichiers/Images_Source_UTL (File exists)$link_stands" "$errors"
      ;;
  esac
done

# In English, the logos' folder.
plant_during during_logos_en "$err_moment" "ln -sT $outside mur_te_NDC_fichiers/Images_Source_UTL" en
check "planted during the run, in English: stopped part way" stopped "$how"
check "planted during the run, in English: the line" \
  " ERROR : Unable to create the folder : $d/mur_te_NDC_fichiers/Images_Source_UTL (File exists) : a symbolic link stands at this name ; delete or rename it, then run again" \
  "$(printf '%s\n' "${lines[@]:1}" | grep -a '^ ERROR :')"
untouched_outside "planted during the run, in English"

# --- what stands at a name the run needs --------------------------------------
# A fifo at the log's name: named, with what to do, and left as it is (a file
# at the notes folder's name: write_failures.sh).
d=$(fresh standing_fifo mur_te)
mkfifo "$d/mur_te.LOG"
run_kob "$d" mur_te.kob fr
check "a fifo at the log's name: status" 1 "$status"
check "a fifo at the log's name: the line" \
  $' ERREUR : Impossible d\'\xe9crire le journal : '"$d/mur_te.LOG (No such device or address) : "$'un tube nomm\xe9 (fifo) occupe ce nom ; supprimez-le ou renommez-le, puis relancez le calcul' \
  "$out"
[ -p "$d/mur_te.LOG" ] || fail "a fifo at the log's name: the fifo removed"

# --- a failing write at each write of a search run ----------------------------
# The library loaded before the program makes the n-th write to a document
# fail as on a full disk, for each n up to the writes of a whole run. Each run
# ends with status 1; beside a recall of the kept wall ("DESSIN DU KOB
# OPTIMISE") stand only the kept wall's drawings, and beside the typed wall's
# only the typed wall's, each as a whole run writes it.
if [ -z "${FAIL_WRITE:-}" ]; then
  echo "SKIP: failing writes of a search run: no library to make them (a sanitized build, whose runtime must come first)"
else
  example=mur_te_optimisation
  kept=$(fresh search_kept "$example")
  run_kob "$kept" "$example.kob" fr
  check "search, whole run: status" 0 "$status"
  typed=$(fresh search_typed "$example")
  run_kob "$typed" "$example.kob" fr RAPPEL
  check "search, recall only: status" 0 "$status"
  count_file="$work/writes"
  d=$(fresh search_count "$example")
  (cd "$d" && env -u LANG -u LC_ALL -u LC_CTYPE OS=LINUX LD_PRELOAD="$FAIL_WRITE" KOB_COUNT_WRITES="$count_file" \
    "$KOB" "$example.kob" fr </dev/null >/dev/null 2>&1)
  writes=$(cat "$count_file" 2>/dev/null || echo 0)
  [ "$writes" -gt 10 ] || fail "search: writes counted ($writes)"
  for n in $(seq 1 "$writes"); do fresh "search_fail_$n" "$example" >/dev/null; done
  seq 1 "$writes" | xargs -P 3 -I{} sh -c 'cd "$1/search_fail_$2" && env -u LANG -u LC_ALL -u LC_CTYPE OS=LINUX \
    LD_PRELOAD="$3" KOB_FAIL_WRITE=$2 "$4" "$5.kob" fr </dev/null >console 2>&1; echo $? > status' _ "$work" {} \
    "$FAIL_WRITE" "$KOB" "$example"
  for n in $(seq 1 "$writes"); do
    d="$work/search_fail_$n"; notes="$d/${example}_NDC_fichiers"
    label="search, write $n of $writes failing"
    if [ "$(cat "$d/status")" -eq 0 ]; then
      # A write to a document a run without error drops (an error file).
      check "$label: a run without error, its documents whole" \
        "$(files_of "$kept"; cd "$kept" && find . -type f ! -name '*.LOG' -exec md5sum {} + | sort)" \
        "$(files_of "$d" | grep -v '^./\(status\|console\)$'; cd "$d" && find . -type f ! -name '*.LOG' ! -name status ! -name console -exec md5sum {} + | sort)"
      continue
    fi
    contains "$label: the file named" $'Impossible d\'\xe9crire en entier le fichier' "$(cat "$d/console")"
    recalls=$(cat "$notes/${example}"_RAP.{txt,html} 2>/dev/null | iconv -f latin1 -t utf-8)
    ref=""
    grep -q 'DESSIN DU KOB OPTIMIS' <<<"$recalls" && ref=$kept
    grep -q 'DESSIN DU KOB :' <<<"$recalls" && ref=${ref:+both}${ref:-$typed}
    [ "$ref" = both ] && { fail "$label: recalls of both walls"; continue; }
    for f in "$notes"/svg/*; do
      [ -e "$f" ] || continue
      [ -n "$ref" ] || { fail "$label: drawing $(basename "$f") without a recall"; continue; }
      cmp -s "$f" "$ref/${example}_NDC_fichiers/svg/$(basename "$f")" ||
        fail "$label: $(basename "$f") is not the drawing of the wall its recall tells"
    done
  done
fi

finish "run folders"
