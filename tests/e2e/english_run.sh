#!/usr/bin/env bash
# English runs read in English: the documents, log and console of failing
# walls (a seismic T-wall, a gravity wall under French rules in tonnes) and
# the error lines of refused data (decimal comma, empty element, on real,
# integer, logical and word elements; with KOB_MOTS_CLES, the keyword reader's
# too) hold no French but the texts kept in French in every language, each
# where it stands (french_left.py names them). The data's own texts are
# written without accents, so that any accent left comes from the program.
set -u
: "${KOB:?path of the kob program}" "${EXAMPLES:?examples folder}" "${EXE:?exe folder}"

source "$(dirname "$0")/checks.sh"
scan="$(dirname "$0")/french_left.py"
cp -r "$EXE" "$work/exe"

# english_copy <folder> <data file> [sed program]: the data, accents dropped.
english_copy() {
  mkdir -p "$work/$1"
  iconv -f utf-8 -t ascii//TRANSLIT "$2" | sed -e "${3:-}" > "$work/$1/$1.kob"
}

# no_french <label> <files...>: none of the files holds French.
no_french() {
  local label=$1; shift
  local left
  left=$(python3 "$scan" "$@") || fail "$label: French in an English run: $left"
}

# Failing walls: every document, the log and the console.
for name in mur_te_sismique mur_poids_francais; do
  english_copy "$name" "$EXAMPLES/$name/$name.kob"
  d="$work/$name"
  (cd "$d" && env -u LANG OS=LINUX "$KOB" "$name.kob" en </dev/null >console.out 2>&1)
  check "$name: status" 0 "$?"
  grep -q 'INSTABLE' "$d/${name}_NDC_fichiers/${name}_NDC_Criteres"*.txt || fail "$name: no failing criterion"
  no_french "$name" "$d/console.out" "$d/$name.LOG" "$d/${name}_NDC.txt" "$d/${name}_NDC.html" \
    "$d/${name}_NDC_fichiers/"*.txt "$d/${name}_NDC_fichiers/"*.html
done

# refused <label> <program> <data> <line>: the run stops with LINE, in English,
# on the console, in the log and in both error files, and nothing in French.
refused() {
  local label=$1 program=$2 data=$3 line=$4 d base
  d=$(dirname "$data"); base=$(basename "$data" .kob)
  (cd "$d" && env -u LANG OS=LINUX "$program" "$base.kob" en </dev/null >console.out 2>&1)
  check "$label: status" 1 "$?"
  local where
  for where in console.out "$base.LOG" "${base}_NDC_fichiers/${base}_ERR.txt"; do
    iconv -f latin1 -t utf-8 "$d/$where" | grep -qxF -- " $line" ||
      iconv -f latin1 -t utf-8 "$d/$where" | grep -qxF -- "$line" ||
      fail "$label: [$line] not in $where"
  done
  no_french "$label" "$d/console.out" "$d/$base.LOG" "$d/${base}_NDC_fichiers/${base}_ERR.txt" \
    "$d/${base}_NDC_fichiers/${base}_ERR.html"
}

# rows <program> <data>: one refused run per line "label#sed program#line".
rows() {
  local program=$1 data=$2 label edit line
  while IFS='#' read -r label edit line; do
    english_copy "$label" "$data" "$edit"
    cmp -s <(iconv -f utf-8 -t ascii//TRANSLIT "$data") "$work/$label/$label.kob" && fail "$label: data unchanged"
    refused "$label" "$program" "$work/$label/$label.kob" "$line"
  done
}

rows "$KOB" "$EXAMPLES/mur_te/mur_te.kob" <<'EOF'
real-comma#s|<HAUTEUR>4.0</HAUTEUR>|<HAUTEUR>4,0</HAUTEUR>|#ERROR : Value refused for the element KOB/VOILE/HAUTEUR : « 4,0 » is not a number (decimal separator: point)
real-empty#s|<PHI>35.0</PHI>|<PHI/>|#ERROR : empty element : SOLS/CARAFONDATION/PHI
integer-comma#s|<NUMERO>1</NUMERO>|<NUMERO>1,001</NUMERO>|#ERROR : Value refused for the element CHARGEMENTS/REMBLAIAMONT/NUMERO : « 1,001 » : whole number expected
integer-empty#s|<NUMERO>1</NUMERO>|<NUMERO></NUMERO>|#ERROR : empty element : CHARGEMENTS/REMBLAIAMONT/NUMERO
logical-empty#s|<ISPERSONNALISE>false</ISPERSONNALISE>|<ISPERSONNALISE/>|#ERROR : empty element : PONDERATION/ISPERSONNALISE
logical-word#s|<ISPERSONNALISE>false</ISPERSONNALISE>|<ISPERSONNALISE>faux</ISPERSONNALISE>|#ERROR : Value refused for the element PONDERATION/ISPERSONNALISE : « faux » : accepted values : true, false
word-empty#s|<TYPEPROGRAMME>KOB_TE</TYPEPROGRAMME>|<TYPEPROGRAMME/>|#ERROR : empty element : ACCUEIL/TYPEPROGRAMME
EOF

# The keyword reader (a program built with KOB_KEYWORD_DATA), on the
# keyword twin of an example: a decimal comma, a keyword left without value.
if [ -n "${KOB_MOTS_CLES:-}" ]; then
  : "${TWINS:?keyword twins folder}"
  rows "$KOB_MOTS_CLES" "$TWINS/mur_te_eurocodes.kob" <<'EOF'
keyword-comma#s/^  HAUTEUR 5.0 LONGUEURPLOT 1.0/  HAUTEUR 5,0 LONGUEURPLOT 1.0/#ERROR LINE 25 : UNREADABLE NUMBER :5,0
keyword-no-value#s/^  HAUTEUR 5.0 LONGUEURPLOT 1.0/  HAUTEUR LONGUEURPLOT 1.0/#ERROR : Wall height is not given
EOF
fi

finish english_run
