#!/usr/bin/env bash
# Runs the built program on the shipped examples and on failing data files:
# the documents and error files a run leaves, its lines and its exit status.
set -u
: "${KOB:?path of the kob program}" "${EXAMPLES:?path of the examples folder}" "${GOLDEN:?reviewed recalls}" \
  "${GOLDEN_NOTES:?reviewed notes}" "${DATA:?data files of the tests}"

source "$(dirname "$0")/checks.sh"

# case_folder <name> <source example>: a fresh folder holding <name>.kob.
case_folder() {
  local d="$work/$1"
  rm -rf "$d"; mkdir -p "$d"
  cp "$EXAMPLES/$2/$2.kob" "$d/$1.kob"
  echo "$d"
}

# --- every shipped example, recall only -------------------------------------
for dir in "$EXAMPLES"/*/; do
  name=$(basename "$dir")
  d=$(case_folder "$name" "$name")
  run_kob "$d" "$name.kob" fr RAPPEL
  check "$name: status" 0 "$status"
  notes="$d/${name}_NDC_fichiers"
  [ -e "$notes/${name}_ERR.txt" ] && fail "$name: error files deleted after a run without error"
  [ -e "$notes/${name}_ERR.html" ] && fail "$name: error HTML deleted"
  for f in "$notes/${name}_RAP.txt" "$notes/${name}_RAP.html" "$d/${name}_NDC.txt" "$d/${name}_NDC.html" \
           "$notes/${name}_NDC_Efforts.txt" "$notes/${name}_NDC_Aciers.html"; do
    [ -f "$f" ] || fail "$name: $(basename "$f") opened"
  done
  # The recall of a recall-only run in French, as reviewed.
  for ext in txt html; do
    cmp -s "$notes/${name}_RAP.$ext" "$GOLDEN/$name.fr.$ext" || fail "$name: recall .$ext differs from the reviewed one"
  done
  html_messages=$(xmllint --html --noout "$notes/${name}_RAP.html" 2>&1 | grep 'error' | grep -v 'misplaced <head>')
  check "$name: HTML recall" "" "$html_messages"
  [ -f "$notes/svg/Geometrie.svg" ] || fail "$name: wall drawing"
  for svg in "$notes"/svg/*.svg; do
    xmllint --noout "$svg" 2>/dev/null || fail "$name: $(basename "$svg") is not well-formed"
  done
  seismic=$(ls "$notes" | grep -c '_Seisme_')
  case $name in
    *sismique*) check "$name: seismic notes of cases 2 and 3" 16 "$seismic" ;;
    *) check "$name: no seismic notes" 0 "$seismic" ;;
  esac
done

# --- every shipped example, full run -----------------------------------------
# html_complaints <file>: xmllint's errors and warnings, but the misplaced head
# of the documents' header.
html_complaints() {
  xmllint --html --noout "$1" 2>&1 | grep -E ' (error|warning) : ' | grep -v 'misplaced <head>'
}
for dir in "$EXAMPLES"/*/; do
  name=$(basename "$dir")
  d=$(case_folder "$name" "$name")
  run_kob "$d" "$name.kob" fr
  notes="$d/${name}_NDC_fichiers"
  [ -f "$notes/svg/Geometrie.svg" ] || fail "$name full run: wall drawing"
  check "$name full run: status" 0 "$status"
  [ -e "$notes/${name}_ERR.txt" ] && fail "$name full run: error files deleted"
  suffixes=("")
  case $name in *sismique*) suffixes+=(_Seisme_Asc _Seisme_Dsc) ;; esac
  # The closing line once per run, seismic or not, and never in the log.
  check "$name full run: one closing line" 1 \
    "$(grep -c '^Fusion des NDC / creation NDC generale effectuees$' <<<"$out")"
  check "$name full run: no closing line in the log" 0 \
    "$(grep -c 'Fusion des NDC' "$d/$name.LOG")"
  # A T-wall has a steel note per design case, a gravity wall none.
  kinds=(Efforts Criteres Sections)
  case $name in mur_te*) kinds+=(Aciers) ;; esac
  for suffix in "${suffixes[@]}"; do
    for kind in "${kinds[@]}"; do
      for ext in txt html; do
        [ -s "$notes/${name}_NDC_${kind}${suffix}.$ext" ] || fail "$name: ${kind}${suffix}.$ext written"
      done
    done
    case $name in
      mur_te*)
        # The SLS stresses in the static case only.
        if [ -z "$suffix" ]; then
          contains "$name: stress table" "Contraintes maximales aux ELS (MPa)" "$(cat "$notes/${name}_NDC_Aciers.txt")"
        else
          lacks "$name: no stress table${suffix}" "Contraintes maximales" \
            "$(cat "$notes/${name}_NDC_Aciers${suffix}.txt")"
        fi ;;
      *) [ -e "$notes/${name}_NDC_Aciers${suffix}.txt" ] && fail "$name: no steel note${suffix}" ;;
    esac
    # The text notes as reviewed; KOB_WRITE_GOLDEN=1 rewrites the reviewed
    # copies: read the diff before committing.
    for kind in "${kinds[@]}"; do
      note="${name}_NDC_${kind}${suffix}.txt"
      [ -n "${KOB_WRITE_GOLDEN:-}" ] && cp "$notes/$note" "$GOLDEN_NOTES/$note"
      cmp -s "$notes/$note" "$GOLDEN_NOTES/$note" || fail "$name: $note differs from the reviewed one"
    done
  done
  # Index of the general note: the recall and the notes of the static case,
  # the notes of each seismic case.
  check "$name: index entries" $((1 + ${#kinds[@]} * ${#suffixes[@]})) \
    "$(grep -c "^<li type='square'>" "$d/${name}_NDC.html")"
  for html in "$d/${name}_NDC.html" "$notes"/*.html; do
    check "$name: $(basename "$html") valid HTML" "" "$(html_complaints "$html")"
  done
done

# --- a T-wall stem too thin to be reinforced ---------------------------------
# An 8 m stem 0.25 m thick in blocks of 2.5 m, compressed steel not counted,
# in kN and in tonnes (voile_mince_t), in French and in English: the steel
# note names the stem base and section 4, each with the combination it
# carries least of (the quasi-permanent one), its design forces and the
# reason; section 5, higher, is reinforced and not named. The forces are
# those of the sections note, and in tonnes the kN ones / 10.
declare -A rows
for twin in voile_mince voile_mince_t; do
  for lang in fr en; do
    d="$work/$twin.$lang"; mkdir -p "$d"
    cp "$DATA/$twin.kob" "$d/"
    run_kob "$d" "$twin.kob" "$lang"
    check "$twin $lang: status" 0 "$status"
    steel="$d/${twin}_NDC_fichiers/${twin}_NDC_Aciers"
    text=$(iconv -f latin1 -t utf-8 "$steel.txt")
    html=$(iconv -f latin1 -t utf-8 "$steel.html")
    check "$twin $lang: steel note valid HTML" "" "$(html_complaints "$steel.html")"
    if [ "$lang" = fr ]; then
      title="SECTIONS NON FERRAILLABLES"; names="Base du voile;4"; state="ELS Q-Perm"; combination="EC : ELS G"
      pieces=("Efforts de calcul pour un plot de longueur (m) : 2.50"
              "Sections non ferraillables et combinaison déterminante"
              "Motif : La zone comprimée dépasse la section sans aciers comprimés. AUGMENTEZ son épaisseur.")
    else
      title="REINFORCEMENT IMPOSSIBLE"; names="Foot of the wall;4"; state="SLS Q-Perm"; combination="EC : SLS G"
      pieces=("Design forces for a stage of length (m) : 2.50"
              "Sections that cannot be reinforced and governing combination"
              "Reason : The compression zone exceeds the section without compressed steel. INCREASE its thickness.")
    fi
    for piece in "1. $title" "${pieces[@]}"; do contains "$twin $lang: text" "$piece" "$text"; done
    for piece in "$title</h2>" "${pieces[@]}"; do
      contains "$twin $lang: HTML" "$(sed 's/é/\&#233;/g; s/è/\&#232;/g' <<<"$piece")" "$html"
    done
    # The named sections: name | combination | limit state | N | M, in the
    # table that names them (the steel tables follow it).
    got=$(awk -F'|' -v s="$state" '/Sections non ferraillables et|Sections that cannot be reinforced and/ { on = 1 }
      /^(Motif|Reason) :/ { on = 0 }
      on && $3 ~ s { for (i = 1; i <= 3; i++) gsub(/^ +| +$/, "", $i); print $1 ";" $2 ";" $4 + 0 ";" $5 + 0 }' <<<"$text")
    check "$twin $lang: named sections" "$names" "$(cut -d';' -f1 <<<"$got" | paste -sd';')"
    check "$twin $lang: governing combinations" "$combination;$combination" "$(cut -d';' -f2 <<<"$got" | paste -sd';')"
    rows[$twin.$lang]=$(cut -d';' -f3,4 <<<"$got")
    # The same rows in HTML.
    check "$twin $lang: HTML rows" 2 "$(sed -n '1,/Motif :\|Reason :/p' <<<"$html" | grep -c "<TD>$combination</TD>")"
    contains "$twin $lang: HTML stem base" "<TD>$(cut -d';' -f1 <<<"$names")</TD>" "$html"
    while IFS=';' read -r n m; do
      contains "$twin $lang: HTML N" "<TD>$(printf '%10.2f' "$n")</TD>" "$html"
      contains "$twin $lang: HTML M" "<TD>$(printf '%10.2f' "$m")</TD>" "$html"
    done <<<"${rows[$twin.$lang]}"
  done
  check "$twin: the same forces in both languages" "${rows[$twin.fr]}" "${rows[$twin.en]}"
  # Each named section's forces in the sections note, on its combination's row.
  sections=$(iconv -f latin1 -t utf-8 "$work/$twin.fr/${twin}_NDC_fichiers/${twin}_NDC_Sections.txt")
  while IFS=';' read -r n m; do
    grep -qE "\| +EC : ELS G \| +$(printf '%.2f' "$n") \| +[-0-9.]+ \| +$(printf '%.2f' "$m")\$" <<<"$sections" ||
      fail "$twin: N $n and M $m are not those of the sections note"
  done <<<"${rows[$twin.fr]}"
done
# Tonnes: the kN figures / 10, to the printing's resolution (0.005 t, and
# 0.005 kN).
paste -d';' <(echo "${rows[voile_mince.fr]}") <(echo "${rows[voile_mince_t.fr]}") |
  while IFS=';' read -r n m n_t m_t; do
    awk -v a="$n" -v b="$m" -v c="$n_t" -v e="$m_t" 'function off(x, y) { return x - 10 * y > 0.055 || 10 * y - x > 0.055 }
      BEGIN { exit off(a, c) || off(b, e) }' || fail "tonnes: [$n_t $m_t] are not [$n $m] / 10"
  done
contains "thin stem: index label" "      SECTIONS NON FERRAILLABLES" "$(cat "$work/voile_mince.fr/voile_mince_NDC.html")"

# --- the English steel note: the metre run and the bars in English ----------
d=$(case_folder english_steel mur_te)
run_kob "$d" english_steel.kob en
check "English steel note: status" 0 "$status"
steel=$(iconv -f latin1 -t utf-8 "$d/english_steel_NDC_fichiers/english_steel_NDC_Aciers.txt")
contains "English steel note: block length" "Design forces for a stage of length (m) : 1.00" "$steel"
contains "English steel note: steel per metre" "The reinforcement is given per metre of width." "$steel"
contains "English steel note: bar table" "Reinforcement quantity by section (bars/m width)" "$steel"
check "English steel note: no French ml or HA" "" "$(grep -Ew 'ml|HA' <<<"$steel")"

# --- the thrust on a rectangular gravity wall: Rankine ------------------------
# 0.5 x Ka x gamma x h^2 = 0.5 x 1/3 x 18 x 3.0^2 = 27 kN towards the front, at
# h/3 = 1.0 m above the base, whose middle O is at the level of A.
d="$work/rankine"; mkdir -p "$d"
cp "$DATA/mur_poids_rectangulaire.kob" "$d/"
run_kob "$d" mur_poids_rectangulaire.kob fr
check "rectangular gravity wall: status" 0 "$status"
# The rows of the SLS upstream-thrust table: number | title | H | V | M about A | M about O.
rows=$(LC_ALL=C awk -F'|' '
  /Pouss.e du sol amont . l.ELS *$/ { table = 1; next }
  table && rows && NF == 0 { exit }
  table && $1 ~ /^ *[0-9]+ *$/ { print $3, $4, $5, $6; rows++ }
' "$d/mur_poids_rectangulaire_NDC_fichiers/mur_poids_rectangulaire_NDC_Efforts.txt")
check "rectangular gravity wall: one row per SLS combination" 2 "$(grep -c . <<<"$rows")"
while read -r h v m m_o; do
  awk -v h="$h" -v v="$v" -v m="$m" -v m_o="$m_o" 'function off(x, y) { return x - y > 0.01 || y - x > 0.01 }
    BEGIN { exit off(h, -27) || off(v, 0) || off(m, 27) || off(m_o, 27) }' ||
    fail "rectangular gravity wall: SLS upstream thrust [$h $v $m $m_o], expected [-27.00 0.00 27.00 27.00]"
done <<<"$rows"

# --- a batch of two: the second example as if it ran alone -----------------
# The same wall with and without earthquake: nothing of the first example's
# seismic cases may reach the second's documents.
batch() {
  local root=$1; shift
  mkdir -p "$root/bin"
  for name in "$@"; do
    mkdir -p "$root/Projets/$name"
    cp "$EXAMPLES/$name/$name.kob" "$root/Projets/$name/"
    echo "$name" >> "$root/Projets/A_Liste_Exemples.txt"
  done
  out=$(cd "$root/bin" && env -u LANG OS=LINUX "$KOB" </dev/null 2>&1)
  status=$?
}
batch "$work/batch" mur_te_sismique mur_te_eurocodes
check "batch of two: status" 0 "$status"
batch "$work/alone" mur_te_eurocodes
check "second example alone: status" 0 "$status"
diff -r "$work/batch/Projets/mur_te_eurocodes" "$work/alone/Projets/mur_te_eurocodes" >/dev/null ||
  fail "batch of two: the second example's documents differ from those of its run alone"

# --- the seismic decision does not depend on the recall switch --------------
d=$(case_folder norecall mur_te_sismique)
sed -i 's|</affaire>|  <EDITIONRESULTATS><SORTIRRAPPELDONNEE>false</SORTIRRAPPELDONNEE></EDITIONRESULTATS>\n</affaire>|' "$d/norecall.kob"
mkdir -p "$d/Images"
echo '<svg xmlns="http://www.w3.org/2000/svg"/>' > "$d/Images/Kob_Te.svg"
echo '<svg xmlns="http://www.w3.org/2000/svg"/>' > "$d/Images/Kob_Poids.svg"
echo '<svg xmlns="http://www.w3.org/2000/svg"/>' > "$d/Images/Formule_Annexe_F_EN_1998_5.svg"
run_kob "$d" norecall.kob fr RAPPEL
check "recall off: status" 0 "$status"
check "recall off: recall empty" "" "$(cat "$d/norecall_NDC_fichiers/norecall_RAP.txt")"
check "recall off: still three design cases" 16 "$(ls "$d/norecall_NDC_fichiers" | grep -c '_Seisme_')"
check "pictures copied for a seismic T-wall" "Formule_Annexe_F_EN_1998_5.svg Kob_Te.svg" \
  "$(ls "$d/norecall_NDC_fichiers/svg" | grep -v Geometrie | grep -v Chgmt | xargs)"

d=$(case_folder cohesive mur_te_sismique)
sed -i 's|<TYPESOLFONDATION>SOL_FROTTANT</TYPESOLFONDATION>|<TYPESOLFONDATION>SOL_COHERENT_FROTTANT</TYPESOLFONDATION>|' "$d/cohesive.kob"
run_kob "$d" cohesive.kob fr RAPPEL
check "cohesive-frictional soil: status" 0 "$status"
check "cohesive-frictional soil: one design case" 0 "$(ls "$d/cohesive_NDC_fichiers" | grep -c '_Seisme_')"

# --- the verdict of each design case ---------------------------------------------
# full_run <label> <folder> <base> [language]: sets out and log, both in UTF-8.
full_run() {
  run_kob "$2" "$3.kob" "${4:-fr}"
  check "$1: status" 0 "$status"
  out=$(iconv -f latin1 -t utf-8 <<<"$out")
  log=$(iconv -f latin1 -t utf-8 "$2/$3.LOG")
}
# verdict_lines <text>: the lines of the verdicts and of the cases not calculated.
verdict_lines() { grep -E '^ (Cas statique|Séisme ascendant|Séisme descendant|Static case), |^ (Critère le plus|Worst criterion)|^ (Cas sismiques|Seismic cases) ' <<<"$1"; }

# A T-wall failing bearing: the count and the worst criterion, with its figures
# as the criteria note prints them, on the console after the notes of the case
# and in the log.
d=$(case_folder failing mur_te_eurocodes)
full_run "failing wall" "$d" failing
expected=" Cas statique, critères INSTABLES : 20 / 76
 Critère le plus défavorable : Poinçonnement à l'ELU, combinaison n° 12060 (EC : ELU Q  1 Rmb_Amont min (Wmax)) : valeur calculée 327.18 kN, valeur admissible 231.11 kN"
check "failing wall: console" "$expected" "$(verdict_lines "$out")"
check "failing wall: log" "$expected" "$(verdict_lines "$log")"
contains "failing wall: the note shows the worst row" \
  "12060 |  EC : ELU Q  1 Rmb_Amont min (Wmax) |                 327.18 |            231.11 | INSTABLE" \
  "$(iconv -f latin1 -t utf-8 "$d/failing_NDC_fichiers/failing_NDC_Criteres.txt")"
check "failing wall: after the notes of the case" "Note de calcul des quantites d'acier effectuee" \
  "$(grep -B2 '^ Cas statique, critères' <<<"$out" | head -n 1)"
# Then one line per failing table of the criteria note, in the log as on the
# console, right after the worst criterion.
tables=" Poinçonnement à l'ELS : 8 / 8, pire n° 11020 : 313.60 > 252.23 kN
 Poinçonnement à l'ELU : 12 / 20, pire n° 12060 : 327.18 > 231.11 kN"
check "failing wall: failing tables on the console" "$tables" "$(grep -A2 '^ Critère le plus' <<<"$out" | tail -n 2)"
check "failing wall: failing tables in the log" "$tables" "$(grep -A2 '^ Critère le plus' <<<"$log" | tail -n 2)"

# A passing wall says nothing of its criteria.
d=$(case_folder passing mur_te)
full_run "passing wall" "$d" passing
check "passing wall: console" "" "$(verdict_lines "$out")"
check "passing wall: log" "" "$(verdict_lines "$log")"

# A seismic wall passing its static case and failing its seismic bearing and
# sliding in both seismic ones; the bearing is the further from holding.
d=$(case_folder seismic mur_te_sismique)
full_run "seismic wall" "$d" seismic
check "seismic wall: one verdict per failing case" \
  "$(printf ' Séisme ascendant, critères INSTABLES : 10 / 15\n Séisme descendant, critères INSTABLES : 10 / 15')" \
  "$(verdict_lines "$log" | grep INSTABLES)"
contains "seismic wall: worst criterion" \
  " Critère le plus défavorable : Poinçonnement à l'ELU sismique, combinaison n° 12020" "$log"

# Seismic cases asked for and dropped: said once, with the reason, after the
# cases calculated.
d="$work/french_seismic"; mkdir -p "$d"
sed 's|</JUSTIFICATION>|</JUSTIFICATION><SEISME><SEISME>true</SEISME><COEFFICIENTSISMIQUEHORIZONTAL>0.1</COEFFICIENTSISMIQUEHORIZONTAL></SEISME>|' \
  "$EXAMPLES/mur_poids_francais/mur_poids_francais.kob" > "$d/fs.kob"
full_run "French rules with earthquake" "$d" fs
check "French rules with earthquake: said last" \
  " Cas sismiques demandés non calculés : le séisme n'est pas traité avec les règles françaises" \
  "$(verdict_lines "$log" | tail -n 1)"
check "French rules with earthquake: said once" 1 "$(grep -c 'Cas sismiques demand' <<<"$out")"
check "French rules with earthquake: no seismic notes" 0 "$(ls "$d/fs_NDC_fichiers" | grep -c '_Seisme_')"
d=$(case_folder cohesive_full mur_te_sismique)
sed -i 's|<TYPESOLFONDATION>SOL_FROTTANT</TYPESOLFONDATION>|<TYPESOLFONDATION>SOL_COHERENT_FROTTANT</TYPESOLFONDATION>|' "$d/cohesive_full.kob"
full_run "cohesive-frictional soil, English" "$d" cohesive_full en
check "cohesive-frictional soil: said" \
  " Seismic cases asked for, not calculated : no earthquake on a cohesive and frictional foundation soil" \
  "$(verdict_lines "$log")"

# --- failing data files -------------------------------------------------------
# expect_failure <label> <folder> <base> <error line>
expect_failure() {
  local label=$1 d=$2 base=$3 line=$4
  run_kob "$d" "$base.kob" fr RAPPEL
  check "$label: status" 1 "$status"
  contains "$label: console line" " $line" "$out"
  contains "$label: console end" " Une erreur est survenue ! Consultez le fichier Erreur : xxx_ERR.html" "$out"
  contains "$label: log" "$line" "$(cat "$d/$base.LOG")"
  local err="$d/${base}_NDC_fichiers/${base}_ERR"
  local where; where=" $(cd "$d" && pwd -P)/${base}_NDC_fichiers/${base}_ERR.html"
  check "$label: console names the error file last" "$where" "$(tail -n 1 <<<"$out")"
  check "$label: log names the error file last" "$where" "$(tail -n 1 "$d/$base.LOG")"
  contains "$label: error file" "$line" "$(cat "$err.txt" 2>/dev/null)"
  contains "$label: error file ends" "==> EXECUTION ABANDONNEE" "$(cat "$err.txt" 2>/dev/null)"
  contains "$label: error HTML ends" "<p>==&#62; EXECUTION ABANDONNEE</p>" "$(cat "$err.html" 2>/dev/null)"
}

d="$work/missing"; mkdir -p "$d"
absent="$(cd "$d" && pwd -P)/absent.kob"
expect_failure "missing data file" "$d" absent "ERREUR : Impossible d'ouvrir le fichier de donnees XML : $absent (No such file or directory)"
check "missing data file: the line once in the error file, with its absolute path" \
  "ERREUR : Impossible d'ouvrir le fichier de donnees XML : $absent (No such file or directory)
==> EXECUTION ABANDONNEE" "$(cat "$d/absent_NDC_fichiers/absent_ERR.txt")"

d=$(case_folder notype mur_te)
sed -i 's|<TYPEPROGRAMME>KOB_TE</TYPEPROGRAMME>||' "$d/notype.kob"
expect_failure "no wall type" "$d" notype "ERREUR : Type de mur non d$(printf '\351')fini : ACCUEIL/TYPEPROGRAMME"

d=$(case_folder soil mur_te)
sed -i '/<CARAFONDATION>/,/<\/CARAFONDATION>/s|<PHI>[^<]*</PHI>|<PHI>75.0</PHI>|' "$d/soil.kob"
expect_failure "foundation soil out of range" "$d" soil \
  "ERREUR : Angle de frottement interne du sol de fondation trop eleve : SOLS/CARAFONDATION/PHI : 75.00 > 60.00$(printf '\260')"
[ -f "$d/soil_NDC_fichiers/soil_RAP.txt" ] || fail "foundation soil: the recall files are written before the stop"

d=$(case_folder height mur_te)
sed -i '0,/<HAUTEUR>[^<]*<\/HAUTEUR>/s||<HAUTEUR>-1.0</HAUTEUR>|' "$d/height.kob"
expect_failure "stem height out of range" "$d" height "ERREUR : Hauteur du voile incorrecte : KOB/VOILE/HAUTEUR : -1.00 <= 0.00 m"

# --- an English run --------------------------------------------------------------
d=$(case_folder english mur_te_sismique)
run_kob "$d" english.kob en RAPPEL
check "English run: status" 0 "$status"
contains "English run: banner" "FILE : english" "$out"
contains "English recall" "DATA SUMMARY" "$(cat "$d/english_NDC_fichiers/english_RAP.txt")"

d=$(case_folder many mur_te_eurocodes)
loading=$(sed -n '/<TETEVOILE>/,/<\/TETEVOILE>/p' "$d/many.kob" | tr -d '\n')
extra=""
for i in $(seq 2 21); do extra+=$(sed "s|<NUMERO>1</NUMERO>|<NUMERO>$i</NUMERO>|" <<<"$loading"); done
sed -i "s|</CHARGEMENTS>|$extra</CHARGEMENTS>|" "$d/many.kob"
expect_failure "more than 20 loadings" "$d" many "ERREUR : Nombre de chargements superieur a 20"

# --- recall only: data the full run refuses before its first case -----------
# label|example|sed program. Each file is run in full and recall only, in two
# folders under one base name, in French and in English. The recall-only run
# writes the recall and the drawings, then stops as the full run does: its
# error lines on the console and in the log, then the message and the path of
# its error file; the same error files and the same files left; status 1.
# A valid file's recall-only run is checked with every example above.
refused_before_cases=(
  "static-slope|mur_te_eurocodes|0,/<HAUTEUR>1.5</s#<HAUTEUR>1.5<#<HAUTEUR>2.5<#"
  "seismic-slope|mur_te_sismique|0,/<HAUTEUR>0.6</s#<HAUTEUR>0.6<#<HAUTEUR>1.3<#"
  "cover-and-bar|mur_te|s#<ENROBAGE>0.05<#<ENROBAGE>0.09<#;s#<DIAMETREARMATURE>0.016<#<DIAMETREARMATURE>0.1<#"
  "water-at-vertex|mur_te|s#</COTETERRE>#</COTETERRE><COTEEAU><AMONT>4.5</AMONT></COTEEAU>#"
  "cu-not-given|mur_te|s#>SOL_DRAINE<#>SOL_NON_DRAINE<#"
  "tau-not-given|mur_te_sismique|s#>SOL_DRAINE<#>SOL_NON_DRAINE<#;s#<TAU_CYCLIQUE_NON_DRAINEE>60.0<#<TAU_CYCLIQUE_NON_DRAINEE>0.0<#"
  # A search that can make no trial: a key of 0.70 m, below 0.15 x the 4.75 m
  # footing typed but not below 0.15 x Bmax = 0.675 m; a base wider than H.
  "key-above-bmax|mur_te_semelle_beche|/<BECHE>/,/<\/BECHE>/s#<HAUTEUR>0.3<#<HAUTEUR>0.7<#;s#<TALON>1.2<#<TALON>3.6<#"
  "base-above-h|mur_poids_optimisation|s#<BAS>1.75</BAS>#<BAS>3.2</BAS>#"
)
error_lines_of() { grep -a '^ *\(ERREUR\|ERROR\) :' <<<"$1"; }
for row in "${refused_before_cases[@]}"; do
  IFS='|' read -r label example program <<<"$row"
  for lang in fr en; do
    l="recall only, $label, $lang"
    full="$work/refused/$label-$lang/full" recall="$work/refused/$label-$lang/recall"
    mkdir -p "$full" "$recall"
    sed -e "$program" "$EXAMPLES/$example/$example.kob" > "$full/m.kob"
    cmp -s "$EXAMPLES/$example/$example.kob" "$full/m.kob" && fail "$l: the sed program changed nothing"
    cp "$full/m.kob" "$recall/m.kob"
    run_kob "$full" m.kob "$lang"
    check "$l: the full run refuses" 1 "$status"
    full_out=$out
    run_kob "$recall" m.kob "$lang" RAPPEL
    check "$l: status" 1 "$status"
    expected=$(error_lines_of "$full_out")
    [ -n "$expected" ] || fail "$l: the full run printed no error line"
    check "$l: console, the full run's error lines" "$expected" "$(error_lines_of "$out")"
    check "$l: log, the full run's error lines" "$(error_lines_of "$(cat "$full/m.LOG")")" \
      "$(error_lines_of "$(cat "$recall/m.LOG")")"
    message=" Une erreur est survenue ! Consultez le fichier Erreur : xxx_ERR.html"
    [ "$lang" = en ] && message=" An error occurred ! Please visit the error file : xxx_ERR.html"
    where=" $(cd "$recall" && pwd -P)/m_NDC_fichiers/m_ERR.html"
    check "$l: console ends naming the error file" "$message"$'\n'"$where" "$(tail -n 2 <<<"$out")"
    check "$l: log ends naming the error file" "$message"$'\n'"$where" "$(tail -n 2 "$recall/m.LOG")"
    for ext in txt html; do
      cmp -s "$full/m_NDC_fichiers/m_ERR.$ext" "$recall/m_NDC_fichiers/m_ERR.$ext" ||
        fail "$l: error file .$ext differs from the full run's"
    done
    check "$l: the files the full run leaves" "$(cd "$full" && find . | sort)" "$(cd "$recall" && find . | sort)"
    [ -s "$recall/m_NDC_fichiers/m_RAP.txt" ] || fail "$l: recall written"
    [ -s "$recall/m_NDC_fichiers/m_RAP.html" ] || fail "$l: HTML recall written"
    [ -s "$recall/m_NDC_fichiers/svg/Geometrie.svg" ] || fail "$l: wall drawing"
  done
done

finish driver
