#!/usr/bin/env bash
# A program built to read keyword data files runs the keyword twin of an
# example to the very documents that the default program writes for the XML
# original: recall, notes and drawings, in French and in English. In a batch
# a failed keyword file leaves nothing behind for the next one.
set -u
: "${KOB:?path of the default kob program}" "${KOB_MOTS_CLES:?path of the keyword kob program}" \
  "${EXAMPLES:?examples folder}" "${TWINS:?folder of the keyword twins}" "${EXE:?shipped exe folder}"

source "$(dirname "$0")/checks.sh"

name=mur_te_eurocodes

# run <program> <data file> <folder> <arguments...>: a run beside ../exe.
run() {
  local program=$1 data=$2 folder=$3; shift 3
  mkdir -p "$folder/$name"
  cp -r "$EXE" "$folder/exe"
  cp "$data" "$folder/$name/$name.kob"
  console=$(cd "$folder/$name" && env -u LANG OS=LINUX "$program" "$name.kob" "$@" </dev/null 2>&1)
  status=$?
}

for lang in fr en; do
  run "$KOB" "$EXAMPLES/$name/$name.kob" "$work/xml-$lang" "$lang" RAPPEL
  check "XML original ($lang): status" 0 "$status"
  xml_console=$console
  run "$KOB_MOTS_CLES" "$TWINS/$name.kob" "$work/mc-$lang" "$lang" RAPPEL
  check "keyword twin ($lang): status" 0 "$status"
  check "keyword twin ($lang): console" "$xml_console" "$console"
  notes="$name/${name}_NDC_fichiers"
  [ -f "$work/mc-$lang/$notes/${name}_RAP.txt" ] || fail "keyword twin ($lang): no recall written"
  diff -r "$work/xml-$lang/$notes" "$work/mc-$lang/$notes" >/dev/null ||
    fail "keyword twin ($lang): documents differ from the XML original's"
done

# A batch: a keyword file with a syntax error, then the twin.
projets="$work/batch/Projets"
mkdir -p "$projets/casse" "$projets/$name" "$work/batch/run"
cp -r "$EXE" "$work/batch/exe"  # beside the folder the batch runs in
printf 'BLOC VOILE\n  HAUTEUR 5.0 LONGUEURPLOT\n  EPAISSEUR HAUT 0.3 BAS ! 0.45\nFIN\n' > "$projets/casse/casse.kob"
cp "$TWINS/$name.kob" "$projets/$name/"
printf 'casse RAPPEL\n%s RAPPEL\n' "$name" > "$projets/A_Liste_Exemples.txt"
console=$(cd "$work/batch/run" && env -u LANG OS=LINUX "$KOB_MOTS_CLES" </dev/null 2>&1)
check "batch with a broken file: status" 1 "$?"
contains "batch: the broken file's line" "LIGNE 3" "$console"
diff -r "$work/xml-fr/$name/${name}_NDC_fichiers" "$projets/$name/${name}_NDC_fichiers" >/dev/null ||
  fail "batch: the twin's documents differ after a broken file"

finish "keyword twin"
