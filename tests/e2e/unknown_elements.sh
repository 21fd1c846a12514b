#!/usr/bin/env bash
# Elements the program does not know: each is named once on the console and
# once in the log with its parent, and the run goes on as if it were not
# there: same exit status, same figures. A misspelt element is such an
# element, so the user learns that the value was not read, the element it
# most likely meant and what the run took instead; the recall lists the
# warnings and the general note opens saying the data were read with them.
set -u
: "${KOB:?path of the kob program}" "${EXAMPLES:?examples folder}" "${DATA:?test data folder}"

source "$(dirname "$0")/checks.sh"

# run_copy <label> <data file>: a full calculation on a copy, in French. Sets
# d (its folder), status, out and log (both in UTF-8).
run_copy() {
  d="$work/$1"
  mkdir -p "$d"
  cp "$2" "$d/m.kob"
  run_kob "$d" m.kob fr
  out=$(iconv -f latin1 -t utf-8 <<<"$out")
  log=$(iconv -f latin1 -t utf-8 "$d/m.LOG")
}

# with_extras <data> <copy>: the data with a whole unknown section, an unknown
# element in a section and an unknown value beside AVAL and AMONT.
with_extras() {
  sed -e 's|</affaire>|  <MATERIAU><BETON><FCK>30</FCK></BETON></MATERIAU>\n</affaire>|' \
      -e 's|<SOLS>|<SOLS><COMMENTAIRE>remblai compacté</COMMENTAIRE>|' \
      -e 's|<COTETERRE>|<COTETERRE><AMONTT>9.9</AMONTT>|' "$1" > "$2"
}
# The examples have their MATERIAUX: MATERIAU is not taken for it.
extras=("élément inconnu MATERIAU dans affaire, ignoré"
        "élément inconnu COMMENTAIRE dans SOLS, ignoré"
        "élément inconnu AMONTT dans COTETERRE, ignoré")
closing="éléments inconnus ignorés : MATERIAU dans affaire, COMMENTAIRE dans SOLS, AMONTT dans COTETERRE"

# named <label> <line>: the line once on the console (after its blank) and
# once in the log, and no other warning of the kind.
named() {
  check "$1: console names [$2]" 1 "$(grep -cxF -- " $2" <<<"$out")"
  check "$1: log names [$2]" 1 "$(grep -cxF -- " $2" <<<"$log")"
}

# A T-wall in kN and a gravity wall in tonnes: warned about, then computed
# to the very documents of the original.
for name in mur_te mur_poids_francais; do
  run_copy "$name" "$EXAMPLES/$name/$name.kob"
  base_status=$status
  lacks "$name: no warning for the shipped example" "inconnu" "$out$log"
  with_extras "$EXAMPLES/$name/$name.kob" "$work/$name-extras.kob"
  run_copy "$name-extras" "$work/$name-extras.kob"
  check "$name with extras: status" "$base_status" "$status"
  for line in "${extras[@]}" "$closing"; do named "$name with extras" "$line"; done
  check "$name with extras: warnings" 4 "$(grep -c 'inconnu' <<<"$out")"
  check "$name with extras: closing line last" " $closing" "$(tail -n 1 <<<"$log")"
  diff -r -x 'm_RAP.*' "$work/$name/m_NDC_fichiers" "$d/m_NDC_fichiers" >/dev/null ||
    fail "$name with extras: notes differ from the original's"
  # The recall and the general note only gain the warnings.
  check "$name with extras: nothing of the original's recall changed" 0 \
    "$(diff "$work/$name/m_NDC_fichiers/m_RAP.txt" "$d/m_NDC_fichiers/m_RAP.txt" | grep -c '^<')"
  check "$name with extras: nothing of the original's general note changed" 0 \
    "$(diff "$work/$name/m_NDC.txt" "$d/m_NDC.txt" | grep -c '^<')"
  lacks "$name: no warning line in the original's general note" "avertissements" \
    "$(iconv -f latin1 -t utf-8 "$work/$name/m_NDC.txt")"
done

# A run that fails on its data still names the unknown elements, and fails
# with the same status and error line.
sed 's|<AMONT>4.5</AMONT>|<AMONT>9.0</AMONT>|' "$EXAMPLES/mur_te/mur_te.kob" > "$work/haute.kob"
run_copy haute "$work/haute.kob"
check "refused wall: status" 1 "$status"
error_line=$(grep '^ ERREUR' <<<"$out" | head -n 1)
[ -n "$error_line" ] || fail "refused wall: no error line"
with_extras "$work/haute.kob" "$work/haute-extras.kob"
run_copy haute-extras "$work/haute-extras.kob"
check "refused wall with extras: status" 1 "$status"
check "refused wall with extras: error line" "$error_line" "$(grep '^ ERREUR' <<<"$out" | head -n 1)"
for line in "${extras[@]}" "$closing"; do named "refused wall with extras" "$line"; done

# The misspelt water table of the issue's wall: the run goes on without it,
# and says so.
sed 's|COTEEAU>|COTEAU>|g' "$EXAMPLES/mur_te_eurocodes/mur_te_eurocodes.kob" > "$work/coteau.kob"
grep -q '<COTEAU>' "$work/coteau.kob" || fail "the example has no COTEEAU to misspell"
run_copy coteau "$work/coteau.kob"
check "misspelt COTEEAU: status" 0 "$status"
named "misspelt COTEEAU" \
  "élément inconnu COTEAU dans SOLS, ignoré : COTEEAU voulu ? aucun niveau d'eau, calcul sans eau"

# The recall's HTML paragraphs as UTF-8 text, one a line.
recall_paragraphs() {
  iconv -f latin1 -t utf-8 "$1" |
    python3 -c 'import html, re, sys; [print(html.unescape(p)) for p in re.findall(r"<p>(.*?)</p>", sys.stdin.read())]'
}

# Misspelt elements of a wall whose figures each of them moves: the warning
# names the element meant and the default taken; the line stands on the
# console, in the log, in the recall, and the general note opens on the
# warnings, linked to the recall; every note is that of the file written
# with the default (or without the element), in French and in English.
base="$DATA/talus_sismique.kob"
mkdir -p "$work/base" && cp "$base" "$work/base/m.kob" && run_kob "$work/base" m.kob fr

# misspelling <label> <sed: the misspelling> <sed: the defaulted file> <French
# warning> <English warning>
misspelling() {
  local label=$1 wrong=$2 ref=$3 fr=$4 en=$5 lang line opening r
  sed "$wrong" "$base" > "$work/$label-wrong.kob"
  cmp -s "$base" "$work/$label-wrong.kob" && fail "$label: the misspelling changed nothing"
  sed "$ref" "$base" > "$work/$label-ref.kob"
  for lang in fr en; do
    if [ $lang = fr ]; then
      line="élément inconnu $fr"; opening="Données lues avec des avertissements : 1, voir le rappel des données"
    else
      line="unknown element $en"; opening="Data read with warnings : 1, see the data summary"
    fi
    r="$work/$label-$lang-ref"; mkdir -p "$r"; cp "$work/$label-ref.kob" "$r/m.kob"; run_kob "$r" m.kob $lang
    lacks "$label $lang: the defaulted file reads without warning" "avertissements" \
      "$(iconv -f latin1 -t utf-8 "$r/m_NDC.txt")"
    d="$work/$label-$lang"; mkdir -p "$d"; cp "$work/$label-wrong.kob" "$d/m.kob"; run_kob "$d" m.kob $lang
    check "$label $lang: status" 0 "$status"
    out=$(iconv -f latin1 -t utf-8 <<<"$out"); log=$(iconv -f latin1 -t utf-8 "$d/m.LOG")
    named "$label $lang" "$line"
    check "$label $lang: recall line" 1 "$(recall_paragraphs "$d/m_NDC_fichiers/m_RAP.html" | grep -cxF -- "  $line")"
    check "$label $lang: general note opens on the warnings" "$opening" \
      "$(head -n 1 "$d/m_NDC.txt" | iconv -f latin1 -t utf-8)"
    contains "$label $lang: the opening line links to the recall" "<a href='m_NDC_fichiers/m_RAP.html'>" \
      "$(grep -a -m 1 '^<p><a' "$d/m_NDC.html")"
    diff -r -x 'm_RAP.*' "$r/m_NDC_fichiers" "$d/m_NDC_fichiers" >/dev/null ||
      fail "$label $lang: the notes are not those of the defaulted data"
  done
}

misspelling segments 's/SEGMENTREMBLAI>/SEGMENTREMBLAIS>/g' \
  '/<SEGMENTREMBLAI>/,/<\/GEOMETRIEREMBLAIAMONT>/c\      <SEGMENTREMBLAI><LONGUEUR>10</LONGUEUR><HAUTEUR>0</HAUTEUR></SEGMENTREMBLAI></GEOMETRIEREMBLAIAMONT>' \
  "SEGMENTREMBLAIS dans GEOMETRIEREMBLAIAMONT, ignoré : SEGMENTREMBLAI voulu ? aucun segment lu : un segment horizontal de 10 m" \
  "SEGMENTREMBLAIS in GEOMETRIEREMBLAIAMONT, ignored : SEGMENTREMBLAI meant? no segment read : one horizontal segment of 10 m"
misspelling kh 's/COEFFICIENTSISMIQUEHORIZONTAL>/COEFFICIENTSISMIQUEHORIZONTALE>/g' \
  's|<COEFFICIENTSISMIQUEHORIZONTAL>0.10<|<COEFFICIENTSISMIQUEHORIZONTAL>0<|' \
  "COEFFICIENTSISMIQUEHORIZONTALE dans SEISME, ignoré : COEFFICIENTSISMIQUEHORIZONTAL voulu ? kh = 0" \
  "COEFFICIENTSISMIQUEHORIZONTALE in SEISME, ignored : COEFFICIENTSISMIQUEHORIZONTAL meant? kh = 0"
misspelling butee 's/COEFFICIENTBUTEE>/COEFICIENTBUTEE>/g' '/COEFFICIENTBUTEE/d' \
  "COEFICIENTBUTEE dans CARAREMBLAIS, ignoré : COEFFICIENTBUTEE voulu ? 0 : aucune butée" \
  "COEFICIENTBUTEE in CARAREMBLAIS, ignored : COEFFICIENTBUTEE meant? 0 : no passive resistance"
misspelling extra 's|<DELTA0>|<REMARQUE>sable dense</REMARQUE><DELTA0>|' '' \
  "REMARQUE dans CARAREMBLAIS, ignoré" "REMARQUE in CARAREMBLAIS, ignored"

# Each misspelling matters: the wall as written gets other figures.
for label in segments kh butee; do
  ! diff -q <(cat "$work/base/m_NDC_fichiers/"m_NDC_Criteres*.txt) \
    <(cat "$work/$label-fr/m_NDC_fichiers/"m_NDC_Criteres*.txt) >/dev/null ||
    fail "$label: the misspelling moves no criterion of the fixture"
done

# With the recall switched off, the general note lists the warnings itself.
d="$work/no-recall"; mkdir -p "$d"
sed -e 's|</affaire>|<EDITIONRESULTATS><SORTIRRESULTATGLISSEMENT>true</SORTIRRESULTATGLISSEMENT></EDITIONRESULTATS></affaire>|' \
    -e 's/COEFFICIENTBUTEE>/COEFICIENTBUTEE>/g' "$base" > "$d/m.kob"
run_kob "$d" m.kob fr
check "no recall: status" 0 "$status"
check "no recall: the general note's opening lines" \
  "Données lues avec des avertissements : 1
  élément inconnu COEFICIENTBUTEE dans CARAREMBLAIS, ignoré : COEFFICIENTBUTEE voulu ? 0 : aucune butée" \
  "$(head -n 2 "$d/m_NDC.txt" | iconv -f latin1 -t utf-8)"

finish "unknown element"
