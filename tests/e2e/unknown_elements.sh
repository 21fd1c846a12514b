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

# Elements that only the other wall kind reads: each is named in one line
# with what it is for, the run is that of the file without them (the notes
# but the recall, which gains the lines), and the general note counts them.
# A key or an intermediate point of 0 by 0, or a rear drop of 0, is none:
# not named.
key='<BECHE><HAUTEUR>0.3</HAUTEUR><LARGEUR>0.4</LARGEUR></BECHE>'
footing='<SEMELLE><LONGUEUR><PATIN>0.5</PATIN><TALON>1.0</TALON></LONGUEUR></SEMELLE>'
steel='<MATERIAUX><ACIERPASSIF><FYK>400</FYK></ACIERPASSIF></MATERIAUX>'
point='<POINTINTERMEDIAIRE><HAUTEUR>0.1</HAUTEUR><LARGEUR>1.0</LARGEUR></POINTINTERMEDIAIRE>'
t_only="ACCUEIL/TYPEPROGRAMME : KOB_POIDS"
g_only="ACCUEIL/TYPEPROGRAMME : KOB_TE"
# label | example | sed adding the elements | French lines | English lines ("@"-separated)
while IFS='|' read -r label example add fr en; do
  IFS='@' read -r -a fr_lines <<<"$fr"
  IFS='@' read -r -a en_lines <<<"$en"
  sed "$add" "$EXAMPLES/$example/$example.kob" > "$work/$label.kob"
  for lang in fr en; do
    r="$work/$label-$lang-ref"; mkdir -p "$r"; cp "$EXAMPLES/$example/$example.kob" "$r/m.kob"; run_kob "$r" m.kob $lang
    d="$work/$label-$lang"; mkdir -p "$d"; cp "$work/$label.kob" "$d/m.kob"; run_kob "$d" m.kob $lang
    check "$label $lang: status" 0 "$status"
    out=$(iconv -f latin1 -t utf-8 <<<"$out"); log=$(iconv -f latin1 -t utf-8 "$d/m.LOG")
    if [ $lang = fr ]; then
      lines=("${fr_lines[@]}"); opening="Données lues avec des avertissements : ${#fr_lines[@]}, voir le rappel des données"
    else
      lines=("${en_lines[@]}"); opening="Data read with warnings : ${#en_lines[@]}, see the data summary"
    fi
    for line in "${lines[@]}"; do
      named "$label $lang" "$line"
      check "$label $lang: recall line [$line]" 1 \
        "$(recall_paragraphs "$d/m_NDC_fichiers/m_RAP.html" | grep -cxF -- "  $line")"
    done
    check "$label $lang: no other reading line" "${#lines[@]}" "$(grep -c 'ignor' <<<"$out")"
    check "$label $lang: general note opens on the warnings" "$opening" \
      "$(head -n 1 "$d/m_NDC.txt" | iconv -f latin1 -t utf-8)"
    diff -r -x 'm_RAP.*' "$r/m_NDC_fichiers" "$d/m_NDC_fichiers" >/dev/null ||
      fail "$label $lang: the notes are not those of the example"
    check "$label $lang: nothing of the example's general note changed" 0 \
      "$(diff "$r/m_NDC.txt" "$d/m_NDC.txt" | grep -c '^<')"
  done
done <<EOF_KINDS
gravity_with_t_elements|mur_poids_minimal|s#</VOILE>#</VOILE>$key$footing#;s#</affaire>#$steel</affaire>#|élément KOB/SEMELLE ignoré : semelle, lue pour un mur en T (KOB_TE) seulement ; $t_only@élément KOB/BECHE ignoré : bêche, lue pour un mur en T (KOB_TE) seulement ; $t_only@élément MATERIAUX/ACIERPASSIF ignoré : aciers, lus pour un mur en T (KOB_TE) seulement ; $t_only|element KOB/SEMELLE ignored : footing, read for a T-wall (KOB_TE) only ; $t_only@element KOB/BECHE ignored : shear key, read for a T-wall (KOB_TE) only ; $t_only@element MATERIAUX/ACIERPASSIF ignored : reinforcement, read for a T-wall (KOB_TE) only ; $t_only
t_wall_with_gravity_elements|mur_te|s#</VOILE>#<DENIVELEARRIERE>-0.2</DENIVELEARRIERE></VOILE>$point#|élément KOB/POINTINTERMEDIAIRE ignoré : point intermédiaire de la base, lu pour un mur poids (KOB_POIDS) seulement ; $g_only@élément KOB/VOILE/DENIVELEARRIERE ignoré : dénivelé arrière de la base, lu pour un mur poids (KOB_POIDS) seulement ; $g_only|element KOB/POINTINTERMEDIAIRE ignored : intermediate point of the base, read for a gravity wall (KOB_POIDS) only ; $g_only@element KOB/VOILE/DENIVELEARRIERE ignored : rear drop of the base, read for a gravity wall (KOB_POIDS) only ; $g_only
EOF_KINDS
# Zero dimensions stand for none: nothing to say.
for c in "mur_poids_minimal|s#</VOILE>#</VOILE><BECHE><HAUTEUR>0</HAUTEUR><LARGEUR>0.0</LARGEUR></BECHE>#" \
         "mur_te|s#</VOILE>#<DENIVELEARRIERE>0.0</DENIVELEARRIERE></VOILE><POINTINTERMEDIAIRE><HAUTEUR>0</HAUTEUR><LARGEUR>0</LARGEUR></POINTINTERMEDIAIRE>#"; do
  IFS='|' read -r example add <<<"$c"
  d="$work/zero-$example"; mkdir -p "$d"; sed "$add" "$EXAMPLES/$example/$example.kob" > "$d/m.kob"
  run_kob "$d" m.kob fr RAPPEL
  check "zero elements on $example: status" 0 "$status"
  lacks "zero elements on $example: nothing named" "ignor" "$out"
done

# Misspelt elements of a wall whose figures each of them moves: the warning
# names the element meant and the default taken; the line stands on the
# console, in the log, in the recall, and the general note opens on the
# warnings, linked to the recall; every note is that of the file written
# with the default (or without the element), in French and in English.
base="$DATA/talus_sismique.kob"
mkdir -p "$work/base" && cp "$base" "$work/base/m.kob" && run_kob "$work/base" m.kob fr

# warned <label> <sed: the data as written> <sed: the file with what the run
# took written> <French warning> <English warning> [<warnings in all, 1>]
warned() {
  local label=$1 wrong=$2 ref=$3 fr=$4 en=$5 count=${6:-1} lang line opening r
  sed "$wrong" "$base" > "$work/$label-wrong.kob"
  cmp -s "$base" "$work/$label-wrong.kob" && fail "$label: the misspelling changed nothing"
  sed "$ref" "$base" > "$work/$label-ref.kob"
  for lang in fr en; do
    if [ $lang = fr ]; then
      line=$fr; opening="Données lues avec des avertissements : $count, voir le rappel des données"
    else
      line=$en; opening="Data read with warnings : $count, see the data summary"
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
# misspelling <label> <sed: the misspelling> <sed: the defaulted file> <French
# warning> <English warning> [<warnings in all>], the warnings without their
# opening words
misspelling() { warned "$1" "$2" "$3" "élément inconnu $4" "unknown element $5" "${6:-1}"; }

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

# A misspelt copy of an element that may repeat, beside correct copies: the
# line says what is lost and the run is that of the file without the copy.
# A misspelt factor of a given combination: the line gives the value taken
# and the run is that of the file with that value written. Each element of
# the fixture stands on one line.
base="$DATA/repetes_personnalise.kob"
mkdir -p "$work/base2" && cp "$base" "$work/base2/m.kob" && run_kob "$work/base2" m.kob fr
check "repeated elements fixture: status" 0 "$status"
lost() {  # <label> <sed address of the copy's line> <sed: misspell it> <French line> <English line>
  misspelling "$1" "$2{$3}" "$2d" "$4" "$5"
}
lost segment '/<LONGUEUR>6.0</' 's/SEGMENTREMBLAI>/SEGMENTREMBLAIS>/g' \
  "SEGMENTREMBLAIS dans GEOMETRIEREMBLAIAMONT, ignoré : SEGMENTREMBLAI[1] voulu ? ce segment n'est pas lu" \
  "SEGMENTREMBLAIS in GEOMETRIEREMBLAIAMONT, ignored : SEGMENTREMBLAI[1] meant? this segment is not read"
lost section '/<ORDONNEE>1.5</' 's/ORDONNEE>/ORDONNE>/g' \
  "ORDONNE dans SECTIONSCALCUL, ignoré : ORDONNEE[1] voulu ? cette section n'est pas calculée" \
  "ORDONNE in SECTIONSCALCUL, ignored : ORDONNEE[1] meant? this section is not calculated"
lost strip '/<ABSCISSEDEBUT>2.0</' 's/SURCHARGE>/SURCHARGES>/g' \
  "SURCHARGES dans REMBLAIAMONT, ignoré : SURCHARGE[2] voulu ? cette surcharge n'est pas lue" \
  "SURCHARGES in REMBLAIAMONT, ignored : SURCHARGE[2] meant? this strip load is not read"
# A lost loading takes its factors with it: the second keeps its own.
misspelling loading '/<NUMERO>1<\/NUMERO><TYPECHARGEMENT>/s/REMBLAIAMONT>/REMBLAIAMONTS>/g' \
  '/<NUMERO>1<\/NUMERO><TYPECHARGEMENT>/d;s|<GAMMACHARGEMENTREMBLAIAMONT>[^<]*</GAMMACHARGEMENTREMBLAIAMONT>||' \
  "REMBLAIAMONTS dans CHARGEMENTS, ignoré : REMBLAIAMONT[1] voulu ? ce chargement n'est pas lu, ni ses facteurs des combinaisons données" \
  "REMBLAIAMONTS in CHARGEMENTS, ignored : REMBLAIAMONT[1] meant? this loading is not read, nor its factors in the given combinations"
lost combination '/<NUMERO>201</' 's|<COMBINAISON>|<COMBINAISONS>|;s|</COMBINAISON>|</COMBINAISONS>|' \
  "COMBINAISONS dans ELU, ignoré : COMBINAISON[1] voulu ? cette combinaison n'est pas calculée" \
  "COMBINAISONS in ELU, ignored : COMBINAISON[1] meant? this combination is not calculated"
# The factors go by rank: without the first, the second applies to loading 1.
copy='<GAMMACHARGEMENTREMBLAIAMONT>1.35</GAMMACHARGEMENTREMBLAIAMONT>'
misspelling factor_copy "/<NUMERO>201</s|$copy|<GAMMACHARGEMENTREMBLAIAMON>1.35</GAMMACHARGEMENTREMBLAIAMON>|" \
  "/<NUMERO>201</s|$copy||" \
  "GAMMACHARGEMENTREMBLAIAMON dans COMBINAISON, ignoré : GAMMACHARGEMENTREMBLAIAMONT[1] voulu ? ce facteur n'est pas lu : ceux qui le suivent passent au chargement d'avant" \
  "GAMMACHARGEMENTREMBLAIAMON in COMBINAISON, ignored : GAMMACHARGEMENTREMBLAIAMONT[1] meant? this factor is not read : those after it move to the loading before"

# factor <label> <element> <misspelt> <line of the combination> <value written in the reference> <FR default> <EN default>
factor() {
  local el=$2 bad=$3 at=$4 v=$5
  misspelling "$1" "$at s|<$el>\\([^<]*\\)</$el>|<$bad>\\1</$bad>|g" "$at s|<$el>[^<]*</$el>|<$el>$v</$el>|g" \
    "$bad dans COMBINAISON, ignoré : $el voulu ? $6" "$bad in COMBINAISON, ignored : $el meant? $7"
}
for f in GAMMAS3:GAMMAS33 GAMMAPOIDSKOB:GAMMAPOIDKOB GAMMAPOIDSTERRE:GAMMAPOIDSTERRES \
         GAMMAPOUSSEETERRE:GAMMAPOUSEETERRE GAMMAEAU:GAMMAEAUX GAMMACHARGEAVAL:GAMMACHARGEAVALE; do
  el=${f%%:*}; d=1.0; [ "$el" = GAMMACHARGEAVAL ] && d=0
  factor "$el" "$el" "${f##*:}" '/<NUMERO>201</' "$d" "$d" "$d"
done
# Its PERMANENT loading 1 left without a factor is said too.
misspelling loading_factors_elu \
  '/<NUMERO>201</s/GAMMACHARGEMENTREMBLAIAMONT>/GAMMACHARGEMENTREMBLAIAMON>/g' \
  '/<NUMERO>201</s|<GAMMACHARGEMENTREMBLAIAMONT>[^<]*<|<GAMMACHARGEMENTREMBLAIAMONT>0<|g' \
  "GAMMACHARGEMENTREMBLAIAMON dans COMBINAISON, ignoré : GAMMACHARGEMENTREMBLAIAMONT voulu ? 0 pour chaque chargement" \
  "GAMMACHARGEMENTREMBLAIAMON in COMBINAISON, ignored : GAMMACHARGEMENTREMBLAIAMONT meant? 0 for each loading" 2
# In a serviceability combination the PERMANENT loading 1 keeps 1.0.
misspelling loading_factors_els \
  '/<NUMERO>101</s/GAMMACHARGEMENTREMBLAIAMONT>/GAMMACHARGEMENTREMBLAIAMON>/g' \
  '/<NUMERO>101</s|>0.8<|>1.0<|;/<NUMERO>101</s|>0.7<|>0<|' \
  "GAMMACHARGEMENTREMBLAIAMON dans COMBINAISON, ignoré : GAMMACHARGEMENTREMBLAIAMONT voulu ? 1.0 pour chaque chargement PERMANENT, 0 pour chaque VARIABLE" \
  "GAMMACHARGEMENTREMBLAIAMON in COMBINAISON, ignored : GAMMACHARGEMENTREMBLAIAMONT meant? 1.0 for each PERMANENT loading, 0 for each VARIABLE one"

# Each of them matters: the fixture as written gets other notes.
for label in segment section strip loading combination factor_copy GAMMAS3 GAMMAPOIDSKOB GAMMAPOIDSTERRE \
             GAMMAPOUSSEETERRE GAMMAEAU GAMMACHARGEAVAL loading_factors_elu loading_factors_els; do
  ! diff -rq -x 'm_RAP.*' "$work/base2/m_NDC_fichiers" "$work/$label-fr/m_NDC_fichiers" >/dev/null ||
    fail "$label: the misspelling moves no figure of the fixture"
done

# The example with given combinations and a second backfill loading, each
# factor of the first marked: its first loading misspelt is not read and
# takes its factors with it, so the run is that of the file without that
# loading and its factors (the second loading keeps its own 0 in ELU 202, not
# the 1.5 written for the first).
python3 - "$EXAMPLES/mur_te_personnalise/mur_te_personnalise.kob" "$work/two_loadings.kob" <<'PY'
import re, sys
text = open(sys.argv[1], encoding="utf-8").read()
second = """    <REMBLAIAMONT>
      <NUMERO>2</NUMERO>
      <TYPECHARGEMENT>VARIABLE</TYPECHARGEMENT>
      <TITRECHARGEMENT>Stockage 20 kN/m2</TITRECHARGEMENT>
      <SURCHARGE>
        <NUMERO>1</NUMERO>
        <ABSCISSEDEBUT>1.0</ABSCISSEDEBUT>
        <ABSCISSEFIN>4.0</ABSCISSEFIN>
        <DENSITE>20.0</DENSITE>
        <INCLINAISON>0.0</INCLINAISON>
      </SURCHARGE>
    </REMBLAIAMONT>
"""
text = text.replace("    </REMBLAIAMONT>\n", "    </REMBLAIAMONT>\n" + second, 1)
own = iter(["0.0", "0.8", "1.35", "0.0", "0.0"])  # ELS 101, 102, ELU 201, 202, seismic 301
def mark(m):
    return (m.group(1) + m.group(2) + " <!-- chargement 1 -->\n" + m.group(1) +
            "<GAMMACHARGEMENTREMBLAIAMONT>" + next(own) + "</GAMMACHARGEMENTREMBLAIAMONT>")
text, n = re.subn(r"( *)(<GAMMACHARGEMENTREMBLAIAMONT>[^<]*</GAMMACHARGEMENTREMBLAIAMONT>)", mark, text)
assert n == 5 and text.count("<REMBLAIAMONT>") == 2
open(sys.argv[2], "w", encoding="utf-8").write(text)
PY
base="$work/two_loadings.kob"
misspelling first_loading_misspelt '0,/<REMBLAIAMONT>/s//<REMBLAIMONT>/;0,/<\/REMBLAIAMONT>/s//<\/REMBLAIMONT>/' \
  '0,/<\/REMBLAIAMONT>/{/<REMBLAIAMONT>/,/<\/REMBLAIAMONT>/d};/chargement 1 -->/d' \
  "REMBLAIMONT dans CHARGEMENTS, ignoré : REMBLAIAMONT[1] voulu ? ce chargement n'est pas lu, ni ses facteurs des combinaisons données" \
  "REMBLAIMONT in CHARGEMENTS, ignored : REMBLAIAMONT[1] meant? this loading is not read, nor its factors in the given combinations"
grep -q '<REMBLAIMONT>' "$work/first_loading_misspelt-wrong.kob" && grep -c '<REMBLAIAMONT>' "$work/first_loading_misspelt-wrong.kob" |
  grep -qx 1 || fail "first loading misspelt: not the first loading alone"

# The example as shipped, its only loading misspelt: no loading is read, and
# its factors apply to none.
base="$EXAMPLES/mur_te_personnalise/mur_te_personnalise.kob"
misspelling only_loading_misspelt '0,/<REMBLAIAMONT>/s//<REMBLAIMONT>/;0,/<\/REMBLAIAMONT>/s//<\/REMBLAIMONT>/' \
  '/<REMBLAIAMONT>/,/<\/REMBLAIAMONT>/d;/GAMMACHARGEMENTREMBLAIAMONT/d' \
  "REMBLAIMONT dans CHARGEMENTS, ignoré : REMBLAIAMONT voulu ? aucun chargement sur le remblai amont" \
  "REMBLAIMONT in CHARGEMENTS, ignored : REMBLAIAMONT meant? no loading on the upstream backfill"

# A given ultimate combination that leaves out the factor of a PERMANENT
# loading: the line names the combination, the loading and the factor taken,
# 0, and the run is that of the file giving 0.
permanent='s|<TYPECHARGEMENT>VARIABLE<|<TYPECHARGEMENT>PERMANENT<|'
warned permanent_left_out "$permanent;/<NUMERO>202</,/<\/COMBINAISON>/{/GAMMACHARGEMENTREMBLAIAMONT/d}" \
  "$permanent;/<NUMERO>202</,/<\/COMBINAISON>/s|<GAMMACHARGEMENTREMBLAIAMONT>1.5<|<GAMMACHARGEMENTREMBLAIAMONT>0<|" \
  "Combinaison ELU 202 (PONDERATION/ELU/COMBINAISON[2]) : GAMMACHARGEMENTREMBLAIAMONT non donné pour le chargement PERMANENT CHARGEMENTS/REMBLAIAMONT : facteur pris égal à 0" \
  "ULS combination 202 (PONDERATION/ELU/COMBINAISON[2]) : GAMMACHARGEMENTREMBLAIAMONT not given for the PERMANENT loading CHARGEMENTS/REMBLAIAMONT : factor taken as 0"
# The factor matters: with its 1.5 the criteria differ.
d="$work/permanent"; mkdir -p "$d"; sed "$permanent" "$base" > "$d/m.kob"; run_kob "$d" m.kob fr
! diff -q <(cat "$d/m_NDC_fichiers/"m_NDC_Criteres*.txt) \
  <(cat "$work/permanent_left_out-fr-ref/m_NDC_fichiers/"m_NDC_Criteres*.txt) >/dev/null ||
  fail "permanent left out: the factor 0 moves no criterion"

# The Culmann density of a 30 m stem: 10 a metre would pass 250 points and
# the default is lowered. A misspelt density is said, when read, to default
# to 10 or less; once calculated, the recall, its list and the end-of-run
# line give the density taken, and the run is that of the file giving it.
tall="0,/<HAUTEUR>4.0</s|<HAUTEUR>4.0<|<HAUTEUR>30.0<|;s|<AMONT>4.5<|<AMONT>30.5<|;s|<PATIN>0.8<|<PATIN>8<|"
tall="$tall;s|<TALON>1.8<|<TALON>14<|;s|<LONGUEUR>10.0</LONGUEUR>|<LONGUEUR>60.0</LONGUEUR>|"
sed "$tall;s/NOMBREPOINTSCULLMAN>/NOMBREPOINTSCULMAN>/g" "$EXAMPLES/mur_te/mur_te.kob" > "$work/tall-wrong.kob"
sed "$tall;/NOMBREPOINTSCULLMAN/d" "$EXAMPLES/mur_te/mur_te.kob" > "$work/tall-without.kob"
sed "$tall;s|<NOMBREPOINTSCULLMAN>10<|<NOMBREPOINTSCULLMAN>5<|" "$EXAMPLES/mur_te/mur_te.kob" > "$work/tall-5.kob"
recall_density() { iconv -f latin1 -t utf-8 "$1/m_NDC_fichiers/m_RAP.txt" | grep -a 'points de calcul sur le parement\|calculation point on the facing' | grep -ao '[0-9]*$'; }
for lang in fr en; do
  if [ $lang = fr ]; then
    said="élément inconnu NOMBREPOINTSCULMAN dans PARAMETRESAVANCES, ignoré : NOMBREPOINTSCULLMAN voulu ? 10 points par mètre (moins si le parement en passe 250)"
    taken="NOMBREPOINTSCULLMAN voulu ? 5 points par mètre (10 en donnent plus de 250 sur le parement)"
    stated="élément inconnu NOMBREPOINTSCULMAN dans PARAMETRESAVANCES, ignoré : $taken"
  else
    said="unknown element NOMBREPOINTSCULMAN in PARAMETRESAVANCES, ignored : NOMBREPOINTSCULLMAN meant? 10 points per metre (fewer if the facing passes 250)"
    taken="NOMBREPOINTSCULLMAN meant? 5 points per metre (10 give more than 250 on the facing)"
    stated="unknown element NOMBREPOINTSCULMAN in PARAMETRESAVANCES, ignored : $taken"
  fi
  for v in without 5 wrong; do
    d="$work/tall-$v-$lang"; mkdir -p "$d"; cp "$work/tall-$v.kob" "$d/m.kob"; run_kob "$d" m.kob $lang
    check "tall $v $lang: status" 0 "$status"
    check "tall $v $lang: the recall gives the density taken" 5 "$(recall_density "$d")"
  done
  d="$work/tall-wrong-$lang"
  out=$(iconv -f latin1 -t utf-8 <<<"$out"); log=$(iconv -f latin1 -t utf-8 "$d/m.LOG")
  named "tall $lang" "$said"
  check "tall $lang: recall line" 1 "$(recall_paragraphs "$d/m_NDC_fichiers/m_RAP.html" | grep -cxF -- "  $stated")"
  contains "tall $lang: end-of-run line" "NOMBREPOINTSCULMAN" "$(tail -n 1 <<<"$log")"
  contains "tall $lang: end-of-run line" "($taken)" "$(tail -n 1 <<<"$log")"
  diff -r -x 'm_RAP.*' "$work/tall-5-$lang/m_NDC_fichiers" "$d/m_NDC_fichiers" >/dev/null ||
    fail "tall $lang: the notes are not those of the file giving 5 a metre"
done
# A wall that holds 10 a metre is said, once calculated, to take 10.
sed 's/NOMBREPOINTSCULLMAN>/NOMBREPOINTSCULMAN>/g' "$EXAMPLES/mur_te/mur_te.kob" > "$work/short.kob"
run_copy short "$work/short.kob"
check "short wall: recall line" 1 "$(recall_paragraphs "$d/m_NDC_fichiers/m_RAP.html" | grep -cxF -- \
  "  élément inconnu NOMBREPOINTSCULMAN dans PARAMETRESAVANCES, ignoré : NOMBREPOINTSCULLMAN voulu ? 10 points par mètre")"

base="$DATA/talus_sismique.kob"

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
