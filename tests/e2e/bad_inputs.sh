#!/usr/bin/env bash
# Bad data files and the error line each must print on the console, and how
# many times: a fault is reported once, saying what failed and where. The
# XML rows run the default program; the keyword rows run when KOB_MOTS_CLES
# names a program built to read keyword data files.
set -u
: "${KOB:?path of the default kob program}" "${EXAMPLES:?examples folder}" "${TWINS:?folder of the keyword twins}"

source "$(dirname "$0")/checks.sh"

# row <label> <program> <data file> <expected console line> <times> [language]:
# runs the program on a copy of the data (in French unless told), which must
# fail, and counts the line (UTF-8, without the console's leading blank).
# Every line of the form "ERREUR LIGNE" ("ERROR LINE") must be the expected one.
row() {
  local label=$1 program=$2 data=$3 line=$4 times=$5 lang=${6:-fr}
  local d="$work/$label" prefix='ERREUR LIGNE'
  [ "$lang" = en ] && prefix='ERROR LINE'
  mkdir -p "$d"
  cp "$data" "$d/m.kob"
  out=$(cd "$d" && env -u LANG OS=LINUX "$program" m.kob "$lang" </dev/null 2>&1)
  check "$label: status" 1 "$?"
  out=$(iconv -f latin1 -t utf-8 <<<"$out")
  check "$label: [$line] printed" "$times" "$(grep -cxF -- " $line" <<<"$out")"
  check "$label: lines naming a file line" "$(grep -c "^$prefix" <<<"$line")" \
    "$(grep -c "^ $prefix" <<<"$out")"
}

xml="$EXAMPLES/mur_te/mur_te.kob"
head -n 60 "$xml" > "$work/cut.kob"
sed 's|<TYPESOLFONDATION>[^<]*<|<TYPESOLFONDATION>SOL_ROCHEUX<|' "$xml" > "$work/rocheux.kob"
grep -q SOL_ROCHEUX "$work/rocheux.kob" || fail "the example has no TYPESOLFONDATION to change"

row xml-cut "$KOB" "$work/cut.kob" \
  "ERREUR : Fichier XML mal formé, ligne 60, colonne 23 : élément non fermé ou balise fermante sans balise ouvrante" 1
# The line that names the fault is the only one: no generic line after it.
row xml-cut-closing "$KOB" "$work/cut.kob" "ERREUR : Problème de chargement des classes" 0
row xml-refused-word "$KOB" "$work/rocheux.kob" \
  "ERREUR : Valeur refusée pour l'élément SOLS/CARAFONDATION/TYPESOLFONDATION : \"SOL_ROCHEUX\", valeurs admises : SOL_FROTTANT, SOL_COHERENT, SOL_COHERENT_FROTTANT" 1

# A file of the other format, or with another root element, says so.
sed 's|<affaire>|<AFFAIRE>|; s|</affaire>|</AFFAIRE>|' "$xml" > "$work/racine.kob"
grep -q '<AFFAIRE>' "$work/racine.kob" || fail "the example has no root to change"
row xml-root "$KOB" "$work/racine.kob" \
  "ERREUR : Élément racine « AFFAIRE » refusé : élément racine attendu : « affaire »" 1
row xml-root-en "$KOB" "$work/racine.kob" \
  "ERROR : Root element « AFFAIRE » refused : root element expected : « affaire »" 1 en
row xml-given-keywords "$KOB" "$TWINS/mur_te_eurocodes.kob" \
  "ERREUR : Fichier qui n'est pas au format XML : ce programme lit le XML ; les mots-clés se lisent avec -DKOB_KEYWORD_DATA=ON" 1
row xml-given-keywords-en "$KOB" "$TWINS/mur_te_eurocodes.kob" \
  "ERROR : File not in XML format : this program reads XML ; keyword files are read by the build with -DKOB_KEYWORD_DATA=ON" 1 en

# A decimal comma is refused by name, never read as the digits before it, in
# kN data and in tonne data alike; the log holds the same line.
tonnes="$EXAMPLES/mur_poids_francais/mur_poids_francais.kob"
sed 's|<TALON>1.8</TALON>|<TALON>2,4</TALON>|' "$xml" > "$work/virgule-kn.kob"
sed 's|<DENSITE>0.5</DENSITE>|<DENSITE>0,5</DENSITE>|' "$tonnes" > "$work/virgule-t.kob"
grep -q '<TALON>2,4' "$work/virgule-kn.kob" || fail "the kN example has no TALON to change"
grep -q '<DENSITE>0,5' "$work/virgule-t.kob" || fail "the tonne example has no DENSITE to change"
for c in "kn KOB/SEMELLE/LONGUEUR/TALON 2,4" "t CHARGEMENTS/REMBLAIAMONT/SURCHARGE/DENSITE 0,5"; do
  read -r units element text <<<"$c"
  line="ERREUR : Valeur refusée pour l'élément $element : « $text » n'est pas un nombre (séparateur décimal : point)"
  row "xml-comma-$units" "$KOB" "$work/virgule-$units.kob" "$line" 1
  check "xml-comma-$units: line in the log" 1 \
    "$(iconv -f latin1 -t utf-8 "$work/xml-comma-$units/m.LOG" | grep -cxF -- "$line")"
done

if [ -n "${KOB_MOTS_CLES:-}" ]; then
  twin="$TWINS/mur_te_eurocodes.kob"
  # edit <name> <sed script>: a copy of the twin changed by the script.
  edit() { sed "$2" "$twin" > "$work/$1.kob"; cmp -s "$twin" "$work/$1.kob" && fail "$1: twin unchanged"; }
  edit twice 's/^  HAUTEUR 5.0 LONGUEURPLOT 1.0/  HAUTEUR 5.0 HAUTEUR 6.0 LONGUEURPLOT 1.0/'
  edit wrong-word 's/^  FRUITAVANT 2.0/  DENSITE 2.0/'
  edit empty-head '/^BLOC CHG_TETE_VOILE/{n;d}'
  edit comma 's/^  HAUTEUR 5.0 LONGUEURPLOT 1.0/  HAUTEUR 5,0 LONGUEURPLOT 1.0/'
  # Line 66 with its INCLINAISON moved to column 201.
  awk 'NR == 66 { sub(/ INCLINAISON [0-9.]*$/, ""); $0 = sprintf("%-200sINCLINAISON 10", $0) } 1' "$twin" \
    > "$work/long-line.kob"
  row keyword-twice "$KOB_MOTS_CLES" "$work/twice.kob" "ERREUR LIGNE 25 : Redefiniton de valeur" 1
  row keyword-wrong-word "$KOB_MOTS_CLES" "$work/wrong-word.kob" "ERREUR LIGNE 27 : Erreur de syntaxe" 1
  row keyword-comma "$KOB_MOTS_CLES" "$work/comma.kob" "ERREUR LIGNE 25 : NOMBRE NON INTERPRETABLE :5,0" 1
  # A letter that a quoted string turns into a blank is kept in a number or a
  # word, refused as written, and not counted as replaced.
  edit stray-before 's/^  HAUTEUR 5.0 LONGUEURPLOT/  HAUTEUR ×5.0 LONGUEURPLOT/'
  edit stray-after 's/^  HAUTEUR 5.0 LONGUEURPLOT/  HAUTEUR 5.0ß LONGUEURPLOT/'
  edit stray-word 's/^BLOC PROGRAMME KOB_TE$/BLOC PROGRAMME KOB_TEß/'
  for c in "stray-before fr ERREUR LIGNE 25 : NOMBRE NON INTERPRETABLE :×5.0" \
           "stray-before en ERROR LINE 25 : UNREADABLE NUMBER :×5.0" \
           "stray-after fr ERREUR LIGNE 25 : NOMBRE NON INTERPRETABLE :5.0ß" \
           "stray-after en ERROR LINE 25 : UNREADABLE NUMBER :5.0ß" \
           "stray-word fr ERREUR LIGNE 3 : MOT ABSENT DU DICTIONNAIRE :KOB_TEß" \
           "stray-word en ERROR LINE 3 : WORD NOT IN THE DICTIONARY :KOB_TEß"; do
    read -r label lang line <<<"$c"
    row "keyword-$label-$lang" "$KOB_MOTS_CLES" "$work/$label.kob" "$line" 1 "$lang"
    check "keyword-$label-$lang: no character replaced" 0 \
      "$(grep -c 'U+00' <<<"$out")"
  done
  # A character nobody sees, copied into a number, is named after it.
  edit invisible 's/^  HAUTEUR 5.0 LONGUEURPLOT/  HAUTEUR 5.0\xc2\xa0 LONGUEURPLOT/'
  row keyword-invisible "$KOB_MOTS_CLES" "$work/invisible.kob" \
    $'ERREUR LIGNE 25 : NOMBRE NON INTERPRETABLE :5.0\xc2\xa0 : espace insécable (U+00A0) en position 4' 1
  row keyword-invisible-en "$KOB_MOTS_CLES" "$work/invisible.kob" \
    $'ERROR LINE 25 : UNREADABLE NUMBER :5.0\xc2\xa0 : non-breaking space (U+00A0) at position 4' 1 en
  row keyword-empty-head "$KOB_MOTS_CLES" "$work/empty-head.kob" \
    "ERREUR LIGNE 72 : Aucune valeur pour le chargement en tete de voile" 1
  row keyword-long-line "$KOB_MOTS_CLES" "$work/long-line.kob" \
    "ERREUR LIGNE 66 : Ligne trop longue, caractères lus par ligne : 200" 1
  # The second loading's SURCHARGE lines gone: its header line is named.
  edit no-surcharge '/^BLOC CHG_REMBLAI_AMONT 2/,/^FIN/{/SURCHARGE/d}'
  row keyword-no-surcharge "$KOB_MOTS_CLES" "$work/no-surcharge.kob" \
    "ERREUR LIGNE 65 : Aucune charge pour un chargement" 1
  row keyword-no-surcharge-en "$KOB_MOTS_CLES" "$work/no-surcharge.kob" "ERROR LINE 65 : No load for a loading" 1 en
  row keyword-given-xml "$KOB_MOTS_CLES" "$EXAMPLES/mur_te_eurocodes/mur_te_eurocodes.kob" \
    "ERREUR LIGNE 1 : Fichier au format XML : ce programme lit les mots-clés ; le XML se lit avec la construction par défaut" 1
  row keyword-given-xml-en "$KOB_MOTS_CLES" "$EXAMPLES/mur_te_eurocodes/mur_te_eurocodes.kob" \
    "ERROR LINE 1 : File in XML format : this program reads keyword files ; XML is read by the default build" 1 en
  # The XML example opened by a comment: its first markup is still the sign.
  { echo; echo "<!-- mur -->"; cat "$EXAMPLES/mur_te_eurocodes/mur_te_eurocodes.kob"; } > "$work/xml-comment.kob"
  row keyword-given-xml-comment "$KOB_MOTS_CLES" "$work/xml-comment.kob" \
    "ERREUR LIGNE 2 : Fichier au format XML : ce programme lit les mots-clés ; le XML se lit avec la construction par défaut" 1
fi

finish "bad input"
