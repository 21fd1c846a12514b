#!/usr/bin/env bash
# A program built to read keyword data files runs the keyword twin of an
# example to the very documents that the default program writes for the XML
# original: recall, notes and drawings, in French and in English; so does the
# twin in windows-1252 against the original in windows-1252, with the same
# warning, and both stop on the same lines without their ground levels. In a
# batch a failed keyword file leaves nothing behind for the next one.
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

# The twin in windows-1252 reads as the XML original in windows-1252: the same
# warning (each naming its own first line holding such a byte), the same
# documents, every accent kept, also where a capital É and the non-breaking
# space after it are a UTF-8 sequence (C9 A0, U+0260).
nbsp=$'\xC2\xA0'
title="MUR CÔTÉ${nbsp}: AMONT «${nbsp}CÔTÉ${nbsp}»"
for kind in xml mc; do
  [ "$kind" = xml ] && source="$EXAMPLES/$name/$name.kob" || source="$TWINS/$name.kob"
  sed "s|Mur de soutènement RD 12 - PR 4+250|$title|" "$source" | iconv -f utf-8 -t windows-1252 > "$work/$kind-1252.kob"
done
# The line number of the decoding warning, in the documents and on the console.
sans_ligne() { sed -E 's/(octet non valide en UTF-8 ligne|byte not valid in UTF-8 line) [0-9]+/\1 N/'; }
for lang in fr en; do
  run "$KOB" "$work/xml-1252.kob" "$work/xml-1252-$lang" "$lang" RAPPEL
  check "XML original in windows-1252 ($lang): status" 0 "$status"
  xml_console=$console
  run "$KOB_MOTS_CLES" "$work/mc-1252.kob" "$work/mc-1252-$lang" "$lang" RAPPEL
  check "keyword twin in windows-1252 ($lang): status" 0 "$status"
  warning=$(iconv -f latin1 -t utf-8 <<<"$console" | grep -a 'UTF-8 l')
  [ "$lang" = fr ] && expected=" Fichier de données : octet non valide en UTF-8 ligne 8 : fichier lu en windows-1252"
  [ "$lang" = en ] && expected=" Data file : byte not valid in UTF-8 line 8 : file read as windows-1252"
  check "keyword twin in windows-1252 ($lang): warning" "$expected" "$warning"
  check "keyword twin in windows-1252 ($lang): console" "$(sans_ligne <<<"$xml_console")" "$(sans_ligne <<<"$console")"
  notes="$name/${name}_NDC_fichiers"
  for f in "$work/xml-1252-$lang/$notes" "$work/mc-1252-$lang/$notes"; do
    find "$f" -type f \( -name '*.txt' -o -name '*.html' \) -exec sed -i -E \
      's/(octet non valide en UTF-8 ligne|byte not valid in UTF-8 line) [0-9]+/\1 N/' {} +
  done
  diff -r "$work/xml-1252-$lang/$notes" "$work/mc-1252-$lang/$notes" >/dev/null ||
    fail "keyword twin in windows-1252 ($lang): documents differ from the XML original's"
  contains "keyword twin in windows-1252 ($lang): accents kept" "Bureau d'études Vallée" \
    "$(iconv -f latin1 -t utf-8 "$work/mc-1252-$lang/$notes/${name}_RAP.txt")"
  contains "keyword twin in windows-1252 ($lang): title kept" "$title" \
    "$(iconv -f latin1 -t utf-8 "$work/mc-1252-$lang/$notes/${name}_RAP.txt")"
done

# A character outside windows-1252 in a text, or a letter the single bytes
# hold only in values, is named as in the XML file, and the text is the XML
# one's; in a comment it is not counted.
for c in "coche ✓ U+2713 remplacé par « ? »" "eszett ß U+00DF remplacé par un blanc"; do
  read -r label char code end <<<"$c"
  sed "1s/\$/ $char/; s/SOCIETE \"Bureau /SOCIETE \"Bureau $char /" "$TWINS/$name.kob" > "$work/mc-$label.kob"
  sed "s|<SOCIETE>Bureau |<SOCIETE>Bureau $char |" "$EXAMPLES/$name/$name.kob" > "$work/xml-$label.kob"
  for kind in xml mc; do
    program=$KOB; [ $kind = mc ] && program=$KOB_MOTS_CLES
    run "$program" "$work/$kind-$label.kob" "$work/$kind-$label" fr RAPPEL
    check "$kind with $char: status" 0 "$status"
    line=25; [ $kind = mc ] && line=8
    check "$kind with $char: warning" " Fichier de données : caractère $code ligne $line non représentable, $end" \
      "$(iconv -f latin1 -t utf-8 <<<"$console" | grep -a 'U+')"
  done
  rappel="$name/${name}_NDC_fichiers/${name}_RAP.txt"
  societe=$(grep -a "Bureau d'" "$work/xml-$label/$rappel")
  contains "keyword twin with $char: the text read" "$societe" "$(cat "$work/mc-$label/$rappel")"
done

# Without the ground levels both formats stop on the same lines.
sed '/<COTETERRE>/,/<\/COTETERRE>/d' "$EXAMPLES/$name/$name.kob" > "$work/xml-sans-terre.kob"
sed '/^BLOC COTETERRE/,/^FIN/d' "$TWINS/$name.kob" > "$work/mc-sans-terre.kob"
erreurs() { iconv -f latin1 -t utf-8 <<<"$console" | grep -a '^ ERR' | grep -av '_ERR\.html'; }
for lang in fr en; do
  run "$KOB" "$work/xml-sans-terre.kob" "$work/xml-sans-terre-$lang" "$lang"
  check "XML original without COTETERRE ($lang): status" 1 "$status"
  xml_errors=$(erreurs)
  run "$KOB_MOTS_CLES" "$work/mc-sans-terre.kob" "$work/mc-sans-terre-$lang" "$lang"
  check "keyword twin without COTETERRE ($lang): status" 1 "$status"
  check "keyword twin without COTETERRE ($lang): error lines" "$xml_errors" "$(erreurs)"
done
contains "without COTETERRE: the section named" "ERROR : section missing : SOLS/COTETERRE" "$xml_errors"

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
